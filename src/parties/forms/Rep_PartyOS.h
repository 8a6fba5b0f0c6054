#pragma once
#include "platform/ui/Form.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace orv::ui { class DTPicker; class VSFlexGrid; }
namespace orv::parties { class Gl_Selection; }

// "Party OutStanding Report": the outstanding items of one party type of a
// company, bill by bill ("Detail"), split by age at a number of days
// ("Summary") or in buckets of days ("Age Analysis"), written as AR.txt.
class Rep_PartyOS : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_PartyOS();
    ~Rep_PartyOS() override;

    QLineEdit* txtCompFrom = nullptr;
    QPushButton* cmdcompfrom = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* txtCustcode = nullptr;
    QPushButton* cmdCustcode = nullptr;
    QLabel* Label5 = nullptr;
    QFrame* fraGroup = nullptr;
    QLineEdit* txtGroup = nullptr;
    QPushButton* cmdGroup = nullptr;
    QLineEdit* txtGLFrom1 = nullptr;
    QPushButton* cmdGLFrom = nullptr;
    orv::ui::DTPicker* DTP_Period = nullptr;
    orv::ui::DTPicker* DTP_OutStanding = nullptr;
    QLineEdit* Txt_days = nullptr;
    QCheckBox* chkZeroBal = nullptr;
    QCheckBox* chk_FullPart = nullptr;
    QCheckBox* chk_reverse = nullptr;
    QRadioButton* opt_detail = nullptr;
    QRadioButton* opt_summary = nullptr;
    QRadioButton* opt_age = nullptr;
    QPushButton* cmd_Run = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QFrame* fra_to = nullptr;
    orv::ui::VSFlexGrid* VSFg = nullptr;
    QCheckBox* Chk_select = nullptr;
    QPushButton* cmd_ok = nullptr;

    // Lays out the empty GL grid.
    void init_grid();

protected:
    void Form_Load() override;

private:
    void cmb_Party_Click();
    void cmdCustcode_Click();
    void cmdGroup_Click();
    void cmd_Run_Click();

    orv::parties::Gl_Selection* gls_ = nullptr;
    QString mReportFile;
};
