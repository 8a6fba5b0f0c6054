#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Equity Stock Movement with Valuation": each equity's opening holding,
// purchases, sales with their cost and profit, and closing holding for a
// company, equity group and period, by the costs recorded on the sales; a
// saved valuation run can be shown in its place with its market figures.
class Rep_EquityStock_Movement : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_EquityStock_Movement();

    Q_INVOKABLE void Init_Movement_Grid();
    Q_INVOKABLE void Load_Valuation_Run();

protected:
    explicit Rep_EquityStock_Movement(bool weighted);
    void Form_Load() override;

private:
    void Build();
    void Set_Button_Pictures();
    void Set_Default_Dates();
    void Set_Default_Group();
    void Cmd_Comp_Click();
    void cmd_Eqt_Group_Click();
    void cmd_Eqt_Type_Click();
    void Cmd_Shs_Debn_Click();
    void Cmd_Name_Click();
    void CmdClear_Click();
    void cmdView_Click();
    void cmdPrint_Click();
    void cmdExport_Click();
    void Load_Run(int id);
    void Add_Screen_Totals(bool runTotals);
    void Add_Print_Totals(const QColor& grandColor, const QString& grandCaption);

    bool weighted_ = false;

    QLineEdit* Txt_Name = nullptr;
    QPushButton* Cmd_Name = nullptr;
    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QLineEdit* txt_Eqt_Group = nullptr;
    QPushButton* cmd_Eqt_Group = nullptr;
    QLineEdit* txt_Eqt_Type = nullptr;
    QPushButton* cmd_Eqt_Type = nullptr;
    QLineEdit* Txt_Shs_Debn = nullptr;
    QPushButton* Cmd_Shs_Debn = nullptr;
    orv::ui::VSFlexGrid* VSF_Stock_Val = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;
};

// "Equity Stock Movement (Wt.Avg.Method)": the same movement by weighted
// average, from the opening stock of the company's first calendar year.
class Rep_EquityStock_Movement_WAvg : public Rep_EquityStock_Movement {
    Q_OBJECT
public:
    Rep_EquityStock_Movement_WAvg();
};
