#pragma once
#include "parties/forms/Party_Fields.h"
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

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
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void Cmd_Clear_Click();

    orv::ui::Save_Flow save_;   // view-only fixed when the form opens
    orv::ui::Record_Mode mode_ = orv::ui::Record_Mode::New;
    int savedCode_ = 0;         // the code the last save wrote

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
