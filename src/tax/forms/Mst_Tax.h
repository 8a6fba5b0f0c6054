#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Define Tax codes": the tax codes of one tax type (lookup record type 11)
// in one grid, each with its rate, optional GL code, validity dates and
// active flag. The grid is saved at once; deleting a saved code takes
// effect at once.
class Mst_Tax : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Tax();

protected:
    void Form_Load() override;

private:
    void Init_Tax_Grid();
    void Load_Tax_Codes();
    void Validate_Tax_Codes();   // throws orv::db::Refusal
    int Last_Coded_Line() const;
    void Blank_Line(int row);

    void cmdTaxType_Click();
    void Grid_EnterCell();
    void Grid_BeforeEdit(int row, int col, bool& cancel);
    void Grid_ValidateEdit(int row, int col, bool& cancel);
    void Grid_Key(int& keyCode, bool editing);
    void Pick_GL(int row);
    void Delete_Line();
    void Declare_Save();
    void Write(orv::db::Connection& c);

    orv::ui::Save_Flow save_;

    QLineEdit* txtTaxType = nullptr;
    QPushButton* cmdTaxType = nullptr;
    orv::ui::VSFlexGrid* Vsf1 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
};
