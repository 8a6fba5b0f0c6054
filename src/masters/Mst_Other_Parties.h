#pragma once
#include "platform/ui/Form.h"

class QCheckBox;
class Stamp_Box;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Enter Other Parties": payees and payers that are neither clients,
// suppliers, employees nor depositors, with what tax deducted at source
// needs of them. A party is found through the search list and numbered at
// its first save.
class Mst_Other_Parties : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Other_Parties();

    // Loads the party whose code is in the hidden code box.
    void Populate();
    // 1 + the largest party code on file, 1 for the first.
    int get_new_party_code();
    // The pictures of the three buttons.
    void load_graphics();

protected:
    void Form_Load() override;

private:
    void Cmd_Code_Click();
    void cmd_save_Click();
    void Cmd_Clear_Click();

    bool viewOnly_ = false;   // read once, when the form opens
    bool existing_ = false;

    QLineEdit* Txt_Name = nullptr;
    QPushButton* Cmd_Code = nullptr;
    QLineEdit* Txt_Code = nullptr;
    QLineEdit* txt_type = nullptr;
    QPushButton* Cmd_type = nullptr;
    QLineEdit* txt_pan_gir_no = nullptr;
    QLineEdit* Txt_Add[5] = {};
    QLineEdit* Txt_State = nullptr;
    QPushButton* Cmd_State = nullptr;
    QLineEdit* Txt_Pin = nullptr;
    QRadioButton* OptCompany = nullptr;
    QRadioButton* optOther = nullptr;
    QLineEdit* txt_related_party = nullptr;
    QPushButton* cmd_related_party = nullptr;
    QLineEdit* txt_related_pname = nullptr;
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
