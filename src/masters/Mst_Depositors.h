#pragma once
#include "platform/ui/Form.h"

class QCheckBox;
class Stamp_Box;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Loan Depositor": the depositors, who lend money to the group's
// companies. A depositor is found through the search list (its code shows
// nowhere else), numbered at its first save, and grouped under a parent
// depositor (one that is its own parent). Its full name is made of the name
// and the source at every save.
class Mst_Depositors : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Depositors();

    // The next depositor code: 1 + the largest code on file, 1 for the first.
    int get_new_party_code();

protected:
    void Form_Load() override;

private:
    void Clear_Depositor_Form();
    void Load_Depositor();
    void Cmd_Code_Click();
    void cmd_save_Click();

    bool viewOnly_ = false;   // read once, when the form opens
    bool existing_ = false;

    QLineEdit* Txt_Code = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QPushButton* Cmd_Code = nullptr;
    QLineEdit* Txt_Source = nullptr;
    QLineEdit* txt_parent = nullptr;
    QPushButton* cmd_parent = nullptr;
    QLineEdit* Txt_Add[5] = {};
    QLineEdit* Txt_State = nullptr;
    QPushButton* Cmd_State = nullptr;
    QLineEdit* Txt_Pin = nullptr;
    QRadioButton* OptCompany = nullptr;
    QRadioButton* optOther = nullptr;
    QLineEdit* Txt_Pan = nullptr;
    QLineEdit* txt_related_party = nullptr;
    QLineEdit* txt_related_pname = nullptr;
    QPushButton* cmd_related_party = nullptr;
    QLineEdit* txt_team = nullptr;
    QPushButton* cmd_team = nullptr;
    QLineEdit* txt_loc = nullptr;
    QPushButton* cmd_loc = nullptr;
    QLineEdit* txtCompType = nullptr;
    QPushButton* cmdCompType = nullptr;
    QCheckBox* Chk_tds_Reqd = nullptr;
    QLineEdit* txt_TaxCode = nullptr;
    QPushButton* cmdTaxCode = nullptr;
    QLineEdit* txt_TaxDesc = nullptr;
    Stamp_Box* stamps_ = nullptr;
    QPushButton* cmd_save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
