#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Asset_Masters.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Define Sub-Locations": the locations with their first- and second-level
// sub-locations, kept in one outline.
class Ast_Mst_SubLoc : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Mst_SubLoc();

protected:
    void Form_Load() override;

private:
    void Init_SubLoc_Grid();
    int Add_SubLoc_Row(int row, const QString& name, const QString& shortName, const QString& active, int level,
                       const QString& loc, const QString& sub1, const QString& sub2, bool stored);
    void Load_SubLoc_Tree();
    void cmdAdd_Click();
    void Validate_SubLoc_Grid();
    std::vector<orv::assets::SubLoc_Row> Rows_Shown() const;
    void Declare_Save();
    void Show_Saved_Codes();

    orv::ui::Save_Flow save_;
    std::vector<orv::assets::SubLoc_Row> saved_;   // the rows as written, with their codes

    QLineEdit* txtLocation = nullptr;
    QLineEdit* Txt_ShortName = nullptr;
    orv::ui::VSFlexGrid* vsLoc = nullptr;
};
