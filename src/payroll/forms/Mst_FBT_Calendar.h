#pragma once
#include "app/kit/Save_Flow.h"
#include "payroll/forms/Fbt_Form_Parts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

#include <array>

// The FBT quarters of a company's financial year: up to which month each
// quarter reaches. Frozen quarters are shown, not edited.
class Mst_FBT_Calendar : public orv::ui::Form, public Fbt_Form_Parts {
    Q_OBJECT
public:
    Mst_FBT_Calendar();

    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Quarter_Grid();
    void Load_Quarters();
    void Pick_Company();
    void Pick_Year();
    void Declare_Save();
    bool Editable_Cell(int row, int col) const;

    QDate yearStart_, yearEnd_;
    // Whether each quarter (its row, 1 to 4) is frozen, as read: "Yes" under Freeze.
    std::array<bool, 5> frozen_{};
    orv::ui::Save_Flow save_;
};
