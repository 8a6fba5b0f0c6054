#pragma once
#include "parties/forms/Party_Fields.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class Stamp_Box;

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

    Stamp_Box* stamps_ = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QLineEdit* Txt_Code = nullptr;
    QLineEdit* txt_type = nullptr;
    QLineEdit* txt_pan_gir_no = nullptr;
    orv::parties::Party_Controls party_;
    QPushButton* cmd_save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
