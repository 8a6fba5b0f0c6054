#pragma once
#include "payroll/forms/Fbt_Form_Parts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// A quarter's FBT valuations over every FBT GL code, the entry point of FBT
// work: in calculate mode the first open quarter, whose GL rows open their
// valuation and which can be frozen; in view mode the frozen quarters.
class Rep_FBT_Valuation_Summary : public orv::ui::Form, public Fbt_Form_Parts {
    Q_OBJECT
public:
    Rep_FBT_Valuation_Summary();

    QLineEdit* Txt_Quarter = nullptr;
    QPushButton* Cmd_Quarter = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* cmd_Freeze = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Summary_Grid();
    void Pick_Company();
    void Pick_Year();
    void Pick_Quarter();
    void View();
    void Row_Chosen(int row);
    void Freeze();
    void Print();

    long mode_ = 0;  // 1 calculate, 2 view; fixed when the form opens
};
