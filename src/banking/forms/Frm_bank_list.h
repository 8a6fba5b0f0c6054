#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "List": the whole bank master in one wide grid, a row for each bank,
// account, signatory line, cheque book and dated limit together, printed as
// "Banklist.txt" or exported. It opens with the heading row alone; the
// grid is filled by Populate_Grid.
class Frm_bank_list : public orv::ui::Form {
    Q_OBJECT
public:
    Frm_bank_list();

    // Appends one row per record of the listing to the grid, which holds
    // its heading row alone.
    Q_INVOKABLE void Populate_Grid();

protected:
    void Form_Load() override;

private:
    void Init_Bank_List_Grid();
    void cmd_print_Click();

    orv::ui::PrintGrid* pg = nullptr;
};
