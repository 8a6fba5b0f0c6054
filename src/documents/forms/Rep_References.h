#pragma once
#include "documents/forms/Reference_Columns.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Additional Information": the posted lines of one GL code with the
// reference columns its flags ask for, sorted by period with a grand total;
// totals on any chosen column, printed as "RepRef.txt" or exported.
class Rep_References : public orv::ui::Form, public orv::refs::Reference_Selection {
    Q_OBJECT
public:
    Rep_References();

    void Set_Report_Headings();
    void Setup_Report_Grid();
    void Clear_Report_Subtotals();
    void Add_Report_Subtotals(bool grandOnly);

protected:
    void Form_Load() override;

private:
    void Hide_Rep_VM_Group1_Cols();
    void Show_Rep_VM_Group1_Cols();
    void Hide_Rep_VM_Group2_Cols();
    void Show_Rep_VM_Group2_Cols();
    void Hide_Rep_VM_Group3_Cols();
    void Show_Rep_VM_Group3_Cols();
    void Hide_Rep_Equity_Cols();
    void Set_Cols_Hidden(int from, int to, bool hidden);
    void Apply_Column_Kinds();
    void Restore_Column_Order();

    void Cmd_Company_Click();
    void Cmd_GLCode_Click();
    void cmdView_Click();
    void CmdClear_Click();
    void Cmd_Total_Click();
    void cmdPrint_Click();

    orv::ui::VSFlexGrid& Grid() const;

public:
    orv::ui::DTPicker* DTP_FromDt = nullptr;
    orv::ui::DTPicker* DTP_ToDt = nullptr;
    QCheckBox* Chk_Reversal = nullptr;
    QPushButton* Cmd_Total = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* CmdExport = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;
};
