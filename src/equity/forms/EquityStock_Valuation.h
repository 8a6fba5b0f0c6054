#pragma once
#include "app/kit/Save_Flow.h"
#include "equity/core/Equity_Carry_Forward.h"
#include "equity/core/Equity_Valuation.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Valuation of Equity": a company's open lots of one equity group valued at
// the lower of cost or market, saved and reloaded by name, and carried into
// the next year at those values.
class EquityStock_Valuation : public orv::ui::Form {
    Q_OBJECT
public:
    EquityStock_Valuation();

    // The sheet's columns.
    enum Col {
        C_Link, C_Equity, C_Name, C_Contract, C_OrgDate, C_BillNo, C_BillDt, C_Qty, C_BookRate, C_StockVal,
        C_OrgRate, C_Market, C_Lower, C_Final, C_Remarks, C_FromTable, C_Diminution, C_Term, C_Portfolio,
        C_Count
    };

    Q_INVOKABLE void Init_Valuation_Grids();
    Q_INVOKABLE void Load_Valuation_By_Name();
    void Add_Valuation_Totals(orv::ui::VSFlexGrid& grid);
    // The lot rows of the sheet, read back from its cells.
    std::vector<orv::equity::Valuation_Row> Sheet_Rows() const;

protected:
    void Form_Load() override;

private:
    void cmdView_Click();
    void Declare_Save();
    void CmdClear_Click();
    void cmdPrint_Click();
    void cmdExport_Click();
    void Declare_Carry();
    void Cmd_Comp_Click();
    void cmd_Eqt_Group_Click();
    void Cmd_As_Ondate_Click();
    void Cmd_Name_Click();
    void Cmd_Category_Click();
    void cmd_ok_Click();
    void Load_Category_List();
    void Fill_Row(int row, const orv::equity::Valuation_Row& r);
    void Copy_To_Print();
    void Lock_Header(bool locked);
    void Check_Equity_Year();
    // The status bar tells why a valuation carried from is not saved again.
    void Tell_Carried();
    static QString Missing_Rate_Question(const std::vector<orv::equity::Valuation_Row>& rows);
    bool Lots_Without_Rate_Accepted(const std::vector<orv::equity::Valuation_Row>& rows);
    void Set_Group_Default();
    void Check_Header();   // throws orv::db::Refusal

    orv::ui::Save_Flow save_;
    // Update Stock with New Values: the carry of the sheet's lots, and what
    // it asks and tells.
    orv::ui::Save_Flow carry_;
    orv::equity::Carry_Request carryRequest_;
    std::vector<orv::equity::Valuation_Row> carryRows_;
    // The sheet's lots are a weighted holding's, at their shares of its cost.
    bool weighted_ = false;
    bool stored_ = false;   // a saved valuation is shown (its id in Txt_Name's Tag)
    qint32 savedId_ = 0;

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txt_Eqt_Group = nullptr;
    QPushButton* cmd_Eqt_Group = nullptr;
    QLineEdit* Txt_As_Ondate = nullptr;
    QPushButton* Cmd_As_Ondate = nullptr;
    QLineEdit* Txt_Category = nullptr;
    QPushButton* Cmd_Category = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QPushButton* Cmd_Name = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* Cmd_updValue = nullptr;
    orv::ui::VSFlexGrid* VSF_Stock_Val = nullptr;
    orv::ui::VSFlexGrid* VSF_Stock_Val_summ = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QFrame* Fra_Category = nullptr;
    orv::ui::VSFlexGrid* VSFg = nullptr;
    QCheckBox* Chk_select = nullptr;
    QStringList categories_;  // the chosen category codes
    QDate asOn_;              // the date of Txt_As_Ondate
};
