#pragma once
#include "documents/forms/Jv_Criteria.h"
#include "equity/forms/Ent_EPV.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

namespace orv::ui { class PrintGrid; }

// The way in to the equity broker bills: finds them by company, type,
// number, date, broker, who entered them and status, one line a bill, and
// opens the chosen one in the bill form in the menu's mode, or a new one.
class FndEPV_Equity : public orv::ui::Form, private Doc_Status_Filter {
    Q_OBJECT
public:
    FndEPV_Equity();
    ~FndEPV_Equity() override;

protected:
    void Form_Load() override;

private:
    void Init_Find_Grid();
    void Show_Filters(bool filters);
    void Find_Click();
    void Clear_Click();
    void New_Click();
    void Show_Click();

    Ent_EPV::Mode mode_ = Ent_EPV::Mode::View;  // the menu's, read once at load

    QWidget* Frame_Header = nullptr;
    QWidget* Frame_Grid = nullptr;
    std::unique_ptr<Jv_Criteria> criteria_;  // company, type, numbers, dates
    QLineEdit* TxtSupplier = nullptr;
    orv::ui::VSFlexGrid* Vsf1 = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
