#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Stamp_Box;

// "Look up codes": one record type of ZB_SUNDRYMST at a time. The header
// row (code "00") names the type; the grid holds its codes, and a save
// replaces the type's codes as a whole with every coded row of the grid.
class Mst_Sundry : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Sundry();

protected:
    void Form_Load() override;

private:
    void Init_Grids();
    void Show_Record_Types();
    void Pick_Record_Type();
    void Record_Type_Left();
    void Load_Record_Type();
    void Set_Group_Caption();
    int Record_Type() const;
    void Validate_Codes();   // throws the refusal of the first code at fault
    void Reset_Code_Grid();

    void Code_BeforeEdit(int row, int col, bool& cancel);
    void Code_EnterCell();
    void Code_ValidateEdit(int row, int col, bool& cancel);
    void Code_AfterEdit(int row, int col);
    void Code_CellButtonClick(int row, int col);
    void Set_Active_Text(int row);
    void cmdDelete_Click();
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void CmdClear_Click();

    orv::ui::Save_Flow save_;   // view-only fixed when the form opens
    bool existingType_ = false; // the record type's naming row is on file: Save updates it
    int savedCodes_ = 0;

    QLineEdit* txtRecordType = nullptr;
    QPushButton* cmdRecord = nullptr;
    QLineEdit* txtDescription = nullptr;
    orv::ui::VSFlexGrid* vsfRecType = nullptr;
    orv::ui::VSFlexGrid* vsfCode = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* cmdDelete = nullptr;
    Stamp_Box* stamps_ = nullptr;
};
