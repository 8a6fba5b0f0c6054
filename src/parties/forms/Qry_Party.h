#pragma once
#include "parties/core/Party_Ledger.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

namespace orv::parties { class Gl_Selection; }

// The columns of the query's grids, which its print copies from.
namespace qry_party {
// The party summary (vsf_party, two heading rows).
enum { pCode, pName, pOpDr, pOpCr, pDr, pCr, pClDr, pClCr, pCount };
// The ledger of one party (vsf_det).
enum {
    lTrxId, lType, lDocNo, lDate, lGl, lDesc, lChq, lChqDate, lDr, lCr, lDayClosing, lDocCode, lJvTrx, lStatus,
    lParticulars, lEnteredBy, lCount
};
} // namespace qry_party

// "Party OutStanding": each party's opening, debits, credits and closing
// over a range of days for one company, party type and set of GL codes;
// the ledger of one party with its day closings beneath; the document of a
// ledger line; prints and exports of both grids.
class Qry_Party : public orv::ui::Form {
    Q_OBJECT
public:
    Qry_Party();

    // Criteria
    QFrame* frame_main = nullptr;
    QLineEdit* txtComp = nullptr;
    QPushButton* cmdcomp = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* txt_glcode_from = nullptr;
    QPushButton* cmd_glcode_from = nullptr;
    QLineEdit* txt_partycd = nullptr;
    QPushButton* cmd_partycd = nullptr;
    orv::ui::DTPicker* dtp_fromdt = nullptr;
    orv::ui::DTPicker* dtp_todt = nullptr;
    QRadioButton* Opt_Bal = nullptr;
    QRadioButton* Opt_All = nullptr;
    QCheckBox* Chk_Reversal = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* Cmd_Close = nullptr;

    // Party summary
    QFrame* frame_party = nullptr;
    QLabel* lblParty = nullptr;
    orv::ui::VSFlexGrid* vsf_party = nullptr;
    QPushButton* cmd_print_party = nullptr;
    QPushButton* cmd_export_party = nullptr;
    QPushButton* cmd_vsf_party = nullptr;
    QPushButton* cmd_pty = nullptr;

    // Ledger of one party
    QFrame* frame_det = nullptr;
    QLabel* Lbl_GL = nullptr;
    orv::ui::VSFlexGrid* vsf_det = nullptr;
    QTextEdit* txt_particulars = nullptr;
    QPushButton* cmd_print_det = nullptr;
    QPushButton* cmd_export_det = nullptr;
    QPushButton* cmd_det = nullptr;
    QPushButton* cmd_vsf_det = nullptr;

    orv::ui::PrintGrid* PG = nullptr;

    // Lays out the GL selection grid.
    Q_INVOKABLE void init_grid();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    orv::parties::Gl_Selection* gls_ = nullptr;
    QString Print_Mode;

    QString Party_Type() const;
    orv::parties::Party_Query Criteria() const;

    void cmb_Party_Click();
    void Party_Pick();
    void cmd_View_Click();
    void Init_Party_Grid();
    void Fill_Party_Grid();
    void Return_To_Criteria();

    void Open_Ledger();
    void Show_Party_Ledger();
    void Init_Ledger_Grid();
    void Place_Ledger_Frame();
    void Close_Ledger();
    void Open_Line_Document();

    // Prints and exports (Qry_Party_Print.cpp)
    void Setup_Print_Grid();
    void Copy_Party_Grid();
    void Copy_Ledger_Grid(bool forExport);
    void Print_Grid(const QString& mode);
    void Export_Grid(const QString& mode);
};
