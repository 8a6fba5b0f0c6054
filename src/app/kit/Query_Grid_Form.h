#pragma once
// What the grid queries (bank transactions and balances, the equity
// transaction summary) share: their grid PG below the parameters and, under
// it, View, Print, Export (the grid to Excel in the data folder), Clear and
// Close.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <functional>

namespace orv::ui {

class Query_Grid_Form : public orv::ui::Form {
    Q_OBJECT
public:
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Export = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    // The grid and the buttons, below what the layout holds; View and Print
    // run the form's own, Clear runs `clear`.
    void Add_Grid_And_Buttons(QVBoxLayout& outer, std::function<void()> clear);
    virtual void View() = 0;
    virtual void Print() = 0;
};

} // namespace orv::ui
