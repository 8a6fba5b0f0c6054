#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Capitalisation.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Capitalise Asset": the asset lines that posted vouchers staged for one
// company, completed and ticked in a worklist, then turned into assets of
// the register in one run; the worklist prints and exports.
class Ast_Capitalise : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Capitalise();

    // The name of a category ("C"), an asset by its code ("A") or a tax
    // group ("T"); empty text for an empty value, another kind or no row.
    Q_INVOKABLE QString Get_Description(const QString& value, const QString& kind);

protected:
    void Form_Load() override;

private:
    void Init_Asset_Grid();
    void Cmd_Company_Click();
    void Cmd_View_Click();
    void Chk_Select_All_Click();
    void Cmd_Clear_Click();
    void Declare_Save();
    void Collect_Ticked_Lines();
    void Cmd_Print_Click();
    void Cmd_Export_Click();
    void Grid_EnterCell();
    void Grid_ValidateEdit(int row, int col, bool& cancel);
    void Grid_AfterEdit(int row, int col);
    void Grid_KeyDown(int& keyCode);
    bool Can_Tick(int row) const;

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QCheckBox* Chk_Select_All = nullptr;
    orv::ui::VSFlexGrid* VSF_Asset = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Capitalize = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Export = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    orv::ui::Save_Flow save_;
    // The ticked lines the save capitalises, their grid rows, and the ids they got.
    std::vector<orv::assets::Cap_Line> lines_;
    std::vector<int> lineRows_;
    std::vector<qint32> ids_;
};
