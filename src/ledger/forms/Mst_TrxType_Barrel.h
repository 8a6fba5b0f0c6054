#pragma once
#include "app/kit/Save_Flow.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <utility>
#include <vector>

// "Transaction Type (Barrel)": the number barrels of one company and year,
// one grid row per active transaction type of the company, defined and
// amended together and saved in one transaction. A barrel that documents
// have used keeps its flag, start and next number; only its end number can
// be raised.
class Mst_TrxType_Barrel : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_TrxType_Barrel();

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    void Load_Barrels();
    bool Changeable(int row) const;
    bool Stored(int row) const;

    void Cmd_Comp_Click();
    void Year_Left();
    void Cmd_View_Click();
    void Cmd_Copy_Click();
    void Check_Barrels();   // throws the refusal of the first fault
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void CmdClear_Click();

    void Grid_BeforeEdit(int row, int col, bool& cancel);
    void Grid_EnterCell();
    void Grid_LeaveCell();
    void Grid_ValidateEdit(int row, int col, bool& cancel);
    void Grid_AfterEdit(int row, int col);
    void Grid_KeyDown(int& keyCode);

    orv::ui::Save_Flow save_;   // view-only fixed when the form opens
    std::vector<std::pair<int, Barrel_Edit>> written_;   // the rows the last save wrote
    QString gridYear_;

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* Txt_Year = nullptr;
    QRadioButton* Opt_Yes = nullptr;
    QRadioButton* Opt_No = nullptr;
    QLineEdit* Txt_StartNumber = nullptr;
    QLineEdit* Txt_EndNumber = nullptr;
    QLineEdit* Txt_NextNumber = nullptr;
    QPushButton* Cmd_Copy = nullptr;
    orv::ui::VSFlexGrid* Vsf = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;
};
