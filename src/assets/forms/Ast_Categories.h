#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Asset_Masters.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Stamp_Box;

// "Define Asset Categories": the group, basis, rate (worked out from the
// basis and the life), GL codes and life of each asset category.
class Ast_Categories : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Categories();

protected:
    void Form_Load() override;

private:
    void Clear_Form();
    void Look_Up_Rate();
    void cmdCat_Click();
    void Load_Category();
    void Pick_Gl(QLineEdit* box);
    void Declare_Save();
    orv::assets::Asset_Category Category_Shown() const;

    orv::ui::Save_Flow save_;
    orv::assets::Asset_Category saving_;   // what the save writes, its id once written
    QString mode_ = QStringLiteral("A");
    Stamp_Box* stamps_ = nullptr;

    QLineEdit* txtCatID = nullptr;
    QPushButton* cmdCat = nullptr;
    QLineEdit* txtCatName = nullptr;
    QRadioButton* optCost = nullptr;
    QRadioButton* optWDV = nullptr;
    QLineEdit* txtDepRate = nullptr;
    QLineEdit* txtAssetGroup = nullptr;
    QPushButton* cmdAssetGroup = nullptr;
    QLineEdit* txt_Life_YY = nullptr;
    QLineEdit* txt_Life_MM = nullptr;
    QCheckBox* chk_active = nullptr;
    QLineEdit* txtAddition = nullptr;
    QLineEdit* txtDepre = nullptr;
    QLineEdit* txtAccumDeprn = nullptr;
    QPushButton* cmdSave = nullptr;
};
