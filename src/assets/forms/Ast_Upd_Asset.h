#pragma once
#include "platform/ui/Form.h"

class QLineEdit;
namespace orv::ui { class VSFlexGrid; }

// "Update Asset": lists the assets matching up to eight criteria and saves
// the identification numbers, aliases, teams and locations changed in the
// grid, in one transaction. Opened by its class name only.
class Ast_Upd_Asset : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Upd_Asset();

    // Lays the grid out afresh (Clear empties the boxes, then calls this).
    Q_INVOKABLE void set_default_value();

protected:
    void Form_Load() override;

private:
    void Init_Asset_Grid();
    void Cmd_View_Click();
    void Cmd_Save_Click();
    bool Validate_Asset_Rows();
    void Cmd_Emp_Click();
    void Grid_EnterCell();
    void Grid_KeyDown(int& keyCode, int shift);
    void Pick_Cell(int recType, const QString& title, int textCol, int codeCol, bool descFirst);

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_Emp = nullptr;
    QLineEdit* Txt_Asset_Code = nullptr;
    QLineEdit* Txt_Asset_Desc = nullptr;
    QLineEdit* Txt_Team = nullptr;
    QLineEdit* Txt_Category_ID = nullptr;
    QLineEdit* Txt_Category_Desc = nullptr;
    QLineEdit* Txt_Location = nullptr;
    QLineEdit* Txt_Asset_Grp = nullptr;
    QLineEdit* Txt_Year_Of_Add = nullptr;
    orv::ui::VSFlexGrid* VSFG = nullptr;
};
