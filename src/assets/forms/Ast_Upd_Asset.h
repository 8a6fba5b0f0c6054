#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Asset_Update.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <utility>
#include <vector>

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
    void Declare_Save();
    void Validate_Asset_Rows();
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
    orv::ui::Save_Flow save_;
    std::vector<std::pair<int, orv::assets::Asset_Update>> saving_;   // grid row, what the save writes
};
