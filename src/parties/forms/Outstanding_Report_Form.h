#pragma once
#include "parties/core/Open_Items.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

namespace orv::parties { class Gl_Selection; }

namespace orv::parties {

// What sets one bill-wise outstanding report form apart from another: its
// caption, the caption of the last party type, the filter it offers between
// the party and the period, and the writer it runs.
struct Outstanding_Report_Kind {
    enum class Filter {
        Gl_Codes,  // "GL Code From" (txtGLFrom1, cmdGLFrom) and its selection frame; required
        Security,  // "Security" (Txt_Sec, Cmd_Sec); blank for all
    };
    QString title;
    QString otherPartiesCaption;
    Filter filter = Filter::Gl_Codes;
    bool (*write)(const Outstanding_Criteria& k, bool includeZero, const QString& reportFile, QObject* form) = nullptr;
};

} // namespace orv::parties

// The form of a bill-wise outstanding report written as AR.txt: the company,
// the party type and party, the kind's filter, the period ("Upto Period",
// the month shown) and "Include Zero Balances", with Run, View, Print and
// Close. Run asks for a company (and, with the GL filter, a GL code). A kind
// with more to ask (the party outstanding report) lays its form out from the
// same parts and runs its own writers.
class Outstanding_Report_Form : public orv::ui::Form {
    Q_OBJECT
public:
    explicit Outstanding_Report_Form(const orv::parties::Outstanding_Report_Kind& kind);
    ~Outstanding_Report_Form() override;

    QLineEdit* txtCompFrom = nullptr;
    QPushButton* cmdcompfrom = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* txtCustcode = nullptr;
    QPushButton* cmdCustcode = nullptr;
    orv::ui::DTPicker* DTP_Period = nullptr;
    QCheckBox* chkZeroBal = nullptr;
    QPushButton* cmd_Run = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Close = nullptr;

    // The GL filter's (null on a form without it).
    QLineEdit* txtGLFrom1 = nullptr;
    QPushButton* cmdGLFrom = nullptr;
    QFrame* fra_to = nullptr;
    orv::ui::VSFlexGrid* VSFg = nullptr;
    QCheckBox* Chk_select = nullptr;
    QPushButton* cmd_ok = nullptr;

    // The security filter's (null on a form without it).
    QLineEdit* Txt_Sec = nullptr;
    QPushButton* Cmd_Sec = nullptr;

protected:
    // A kind that lays its rows out itself, from the parts below in their
    // order, its own rows between them.
    struct Own_Layout {};
    Outstanding_Report_Form(const orv::parties::Outstanding_Report_Kind& kind, Own_Layout) : kind_(kind) {}
    // The company, the party type and the party.
    void Add_Party_Rows(orv::ui::Form_Rows& rows);
    // The GL codes' pick (the selection frame comes with Add_Gl_Frame).
    void Add_Gl_Pick(orv::ui::Form_Rows& rows, const QString& caption);
    void Add_Period(orv::ui::Form_Rows& rows, const QString& caption);
    void Add_Zero_Balances(orv::ui::Form_Rows& rows);
    void Add_Gl_Frame(QVBoxLayout& outer);
    void Add_Buttons(QVBoxLayout& outer);

    // The report's month this month; the printer codes and the GL grid set up.
    void Form_Load() override;
    // Lays out the empty GL grid (a form with the GL filter).
    void Init_Gl_Grid();
    virtual void cmd_Run_Click();
    // Refuses a run without a company (or, with the GL filter, a GL code);
    // else the criteria of the shared rows, the period as picked.
    orv::parties::Outstanding_Criteria Run_Criteria() const;

    orv::parties::Gl_Selection* gls_ = nullptr;
    QString mReportFile;

private:
    const orv::parties::Outstanding_Report_Kind kind_;
};
