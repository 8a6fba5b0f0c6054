#pragma once
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class Stamp_Box;
namespace orv::ui { class VSFlexGrid; }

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
    bool Validate_Codes();
    void Reset_Code_Grid();

    void Code_BeforeEdit(int row, int col, bool& cancel);
    void Code_EnterCell();
    void Code_ValidateEdit(int row, int col, bool& cancel);
    void Code_AfterEdit(int row, int col);
    void Code_CellButtonClick(int row, int col);
    void Set_Active_Text(int row);
    void cmdDelete_Click();
    void cmdSave_Click();
    void CmdClear_Click();

    bool viewOnly_ = false;
    bool existingType_ = false;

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
