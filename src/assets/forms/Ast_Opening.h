/*
 * Declares the entry window for a single opening asset. The input controls hold what the user
 * sees, Asset_Shown gives it back as an Opening_Asset, and saving and deleting each have a
 * Save_Flow of their own. The entry mode, asset year and record being saved are members, so they
 * last from one event to the next.
 */
#pragma once
#include "app/kit/Save_Flow.h"
#include "assets/core/Opening_Assets.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Opening Assets": the assets a company held before the system's first
// asset year, with the depreciation accumulated on them until then.
class Ast_Opening : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Opening();

protected:
    void Form_Load() override;
    // Qt calls this only for objects on which this form was installed as a filter. Returning true
    // stops the event there; returning false lets the watched control handle it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear_Opening_Form();
    void Propose_Next_Code();
    void cmdCompany_Click();
    void cmdAssetCode_Click();
    void cmdParentAst_Click();
    void cmdCategory_Click();
    void Pick_Lookup(QLineEdit* box, int recType, const QString& title);
    void Pick_GL_Code(QLineEdit* box);
    void Load_Opening_Asset(qint32 id);
    void Apply_Parent(const QString& code);
    void Compute_Asset_Year();
    void Compute_WDV();
    void Set_Basis(const QString& flag);
    void Validate_Opening_Asset();
    orv::assets::Opening_Asset Asset_Shown();
    void Declare_Save();

    QString entryMode_ = QStringLiteral("A");
    QString assetYear_;
    orv::ui::Save_Flow save_, delete_;
    orv::assets::Opening_Asset saving_;   // checked, then as written (its id and code)

    // All the control pointers from here down start as null, so no method may use one before it
    // has been assigned.
    QLineEdit* txtCompany = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit* txtAssetCode = nullptr;
    QLineEdit* txtParentAssetCode = nullptr;
    QPushButton* cmdParentAst = nullptr;
    QPushButton* cmdCategory = nullptr;
    QLineEdit* txtShortDesc = nullptr;
    QLineEdit* txtQuantity = nullptr;
    QLineEdit* txtSupplier = nullptr;
    orv::ui::DTPicker* dtpCaptDate = nullptr;
    QLineEdit* txtAssetCost = nullptr;
    QLineEdit* txtAccumDeprn = nullptr;
    QLineEdit* txtWDV = nullptr;
    QLineEdit* txtCategory = nullptr;
    QLineEdit* txtTaxBlock = nullptr;
    QPushButton* cmdTaxBlock = nullptr;
    QRadioButton* optTangible = nullptr;
    QRadioButton* optIntangible = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QLineEdit* txtDocNo = nullptr;
    orv::ui::DTPicker* dtpDocDate = nullptr;
    QLineEdit* txtTeam = nullptr;
    QPushButton* cmdTeam = nullptr;
    QLineEdit* txtLocation = nullptr;
    QPushButton* cmdLocation = nullptr;
    QLineEdit* txtDepRate = nullptr;
    QLineEdit* txtAssetGroup = nullptr;
    // Qt makes radio buttons under one parent exclude each other by default. This pair and
    // optTangible/optIntangible are separate choices, so they need different parents or button
    // groups.
    QRadioButton* optWDV = nullptr;
    QRadioButton* optCost = nullptr;
    QLineEdit* txtAstCostCode = nullptr;
    QPushButton* cmdAstCost = nullptr;
    QLineEdit* txtDeprnExpCode = nullptr;
    QPushButton* cmdDeprnExpCode = nullptr;
    QLineEdit* txtAccumDeprnCode = nullptr;
    QPushButton* cmdAccumDeprnCode = nullptr;
};
