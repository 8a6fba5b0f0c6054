#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::db { class Connection; }

// "Equity Types": every equity type in one grid, with its group and the two
// GL codes its broker bills post to; Delete removes a type that nothing
// carries, Save writes the grid's rows in one transaction.
class Mst_Equity_Type : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Equity_Type();

protected:
    void Form_Load() override;

private:
    void Reset_Type_Grid();
    void Load_Equity_Types();
    void Check_Type_Rows();   // throws orv::db::Refusal
    int Last_Data_Row() const;

    void Grid_EnterCell();
    void Grid_LeaveCell();
    void Grid_BeforeEdit(int row, int col, bool& cancel);
    void Grid_ValidateEdit(int row, int col, bool& cancel);
    void Grid_KeyDown(int& keyCode, int shift);
    void Pick_List(int row, int col);
    void Delete_Row();
    void Declare_Save();
    void Write(orv::db::Connection& c);

    orv::ui::Save_Flow save_;
    QGroupBox* Frame1 = nullptr;
    orv::ui::VSFlexGrid* VSF_EqType = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
};
