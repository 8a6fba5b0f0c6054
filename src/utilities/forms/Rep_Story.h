#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Story Listing": the stories on row 0 of posted documents of one company
// or of all, in a range of document dates; a chosen row opens its document
// in the form of its kind.
class Rep_Story : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Story();

    void load_graphics();
    void init_grid();

protected:
    void Form_Load() override;

private:
    void Clear_Fields();
    void Cmd_Comp_Click();
    void Cmd_View_Click();
    void cmd_print_Click();
    void PG_Row_Chosen(int row);

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    orv::ui::DTPicker* dtpFrom = nullptr;
    orv::ui::DTPicker* dtpTo = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* cmd_print = nullptr;
    QPushButton* cmd_excel = nullptr;
    QPushButton* cmd_close = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
