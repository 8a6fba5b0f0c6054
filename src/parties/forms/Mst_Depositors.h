#pragma once
#include "parties/forms/Party_Fields.h"
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

class Stamp_Box;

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
    void Declare_Save();
    void Write(orv::db::Connection& c);

    orv::ui::Save_Flow save_;   // view-only fixed when the form opens
    orv::ui::Record_Mode mode_ = orv::ui::Record_Mode::New;
    QString savedCode_;         // the code the last save wrote

    Stamp_Box* stamps_ = nullptr;
    QLineEdit* Txt_Code = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QLineEdit* Txt_Source = nullptr;
    QLineEdit* txt_parent = nullptr;
    QLineEdit* Txt_Pan = nullptr;
    orv::parties::Party_Controls party_;
    QPushButton* cmd_save = nullptr;
};
