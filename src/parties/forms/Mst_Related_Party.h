#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

class Stamp_Box;

// "Define Related Party": the short register of related parties, each
// under a code the user types. Leaving the code box (when its text changed)
// or picking from the list loads the party of that code; Save inserts a
// new code or renames a loaded one, then stays disabled until Clear.
class Mst_Related_Party : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Related_Party();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load_Related_Party();
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void Cmd_type_Click();
    void cmd_clear_Click();

    orv::ui::Save_Flow save_;   // view-only fixed when the form opens
    // Edit once a row of the code was loaded: Save updates it.
    orv::ui::Record_Mode mode_ = orv::ui::Record_Mode::New;
    QString codeOnEntry_;

    QLineEdit* txt_party_code = nullptr;
    QPushButton* Cmd_type = nullptr;
    QLineEdit* txt_party_name = nullptr;
    Stamp_Box* stamps_ = nullptr;
    QPushButton* cmd_save = nullptr;
    QPushButton* cmd_clear = nullptr;
    QPushButton* cmd_close = nullptr;
};
