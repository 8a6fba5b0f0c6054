#pragma once
#include "platform/ui/Form.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
namespace orv::ui { class DTPicker; class VSFlexGrid; }
namespace orv::parties { class Gl_Selection; }

// "Party OutStanding (Opening) Report": the opening items of one party type
// still staged for transfer into the ledger, written as AR.txt. The opening
// balance forms show it; it expects nothing of them.
class Rep_PartyOS_Op : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_PartyOS_Op();
    ~Rep_PartyOS_Op() override;

    QLineEdit* txtCompFrom = nullptr;
    QPushButton* cmdcompfrom = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* txtCustcode = nullptr;
    QPushButton* cmdCustcode = nullptr;
    QLineEdit* txtGLFrom1 = nullptr;
    QPushButton* cmdGLFrom = nullptr;
    orv::ui::DTPicker* DTP_Period = nullptr;
    QCheckBox* chkZeroBal = nullptr;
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
    void cmd_Run_Click();

    orv::parties::Gl_Selection* gls_ = nullptr;
    QString mReportFile;
};
