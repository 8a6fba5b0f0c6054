/*
 * Lets a user define a fixed asset category or change a stored one: its name, basis, life, asset
 * group and GL codes. The mode_ field steers the form: "A" after a clear, "R" once a row has been
 * loaded or saved. Picking a category clears the form, puts the id in its box and loads the row by
 * that id. The depreciation rate is looked up from the basis and life whenever the user changes
 * either, while a load shows the stored rate. Saving goes through save_, whose check and write
 * steps both gather the category from the controls, and saving_ carries the written category on to
 * the step after the save.
 */
#include "assets/forms/Ast_Categories.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "assets/core/Asset_Masters.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "server/Asset_Depreciation.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Typed_Input.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

using namespace orv::ui;
using orv::typed::Kind;

// Builds the controls first, then the save steps, then the signal connections. The order matters
// because the later parts use the pointers that the earlier ones set.
Ast_Categories::Ast_Categories() {
    setWindowTitle(QStringLiteral("Define Asset Categories"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer);
    Form_Rows rows(this);
    const Pick_Row id = rows.Pick("txtCatID", "cmdCat", QStringLiteral("Cat. ID"), {.max = 10, .width = 80});
    txtCatID = id.box;
    cmdCat = id.button;
    cmdCat->setText(QStringLiteral("...."));
    txtCatName = rows.Text("txtCatName", QStringLiteral("Cat. Name"), {.max = 30});
    const auto basis = rows.Options(QStringLiteral("Basis "), {{"optCost", QStringLiteral("Cost")}, {"optWDV", QStringLiteral("WDV")}});
    optCost = basis[0];
    optWDV = basis[1];
    // Read-only because the rate is never typed, yet the text shown here is what Category_Shown
    // reads back for the save.
    txtDepRate = rows.Text("txtDepRate", QStringLiteral("Deprn. Rate"), {.width = 90, .readOnly = true});
    txtDepRate->setAlignment(Qt::AlignRight);
    const Pick_Row grp = rows.Pick("txtAssetGroup", "cmdAssetGroup", QStringLiteral("Asset Group"), {.readOnly = true});
    txtAssetGroup = grp.box;
    cmdAssetGroup = grp.button;
    txt_Life_YY = rows.Text("txt_Life_YY", QStringLiteral("Life of Asset: Years"), {.max = 3, .width = 60});
    txt_Life_MM = rows.Text("txt_Life_MM", QStringLiteral("Months"), {.max = 2, .width = 60});
    txt_Life_YY->setAlignment(Qt::AlignRight);
    txt_Life_MM->setAlignment(Qt::AlignRight);
    Set_Kind(txtCatID, Kind::Of_Column(QStringLiteral("ZB_FA_CATEGORIES"), QStringLiteral("FC_CATEGORY_ID")));
    // The life's columns, within the category's own bounds.
    const auto life = [](const char* column, int most, const char* message) {
        // The limit is a figure of scale 0, a whole number. Each box gets its own limit and its
        // own message through the one lambda.
        return Kind::Of_Column(QStringLiteral("ZB_FA_CATEGORIES"), QLatin1String(column))
            .At_Most(orv::money::Figure{most, 0})
            .Message(QLatin1String(message), vbCritical);
    };
    Set_Kind(txt_Life_YY, life("FC_ASSET_LIFE_YY", orv::assets::kMaxLifeYears, "Life in Years must be a whole number"));
    Set_Kind(txt_Life_MM, life("FC_ASSET_LIFE_MM", orv::assets::kMaxLifeMonths, "Life in Months must be from 0 to 11"));
    chk_active = rows.Check("chk_active", QStringLiteral("Active"));
    outer->addLayout(rows.Layout());

    auto* glFrame = Named(new QGroupBox(QStringLiteral("GL Codes"), this), "Frame_GL");
    Form_Rows gl(glFrame, true);
    const Pick_Row add = gl.Pick("txtAddition", "cmdAddition", QStringLiteral("Asset Cost"), {.max = 10, .readOnly = true});
    const Pick_Row dep = gl.Pick("txtDepre", "cmdDeprn", QStringLiteral("Depreciation"), {.max = 10, .readOnly = true});
    const Pick_Row acc = gl.Pick("txtAccumDeprn", "cmdAccumDeprn", QStringLiteral("Accum. Deprn."), {.max = 10, .readOnly = true});
    txtAddition = add.box;
    txtDepre = dep.box;
    txtAccumDeprn = acc.box;
    for (const auto* p : {&add, &dep, &acc}) p->button->setText(QStringLiteral("...."));
    outer->addWidget(glFrame);

    Button_Strip strip(this, *outer);
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Form(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // Must come after the button strip, since Declare_Save hands the cmdSave pointer to save_.
    Declare_Save();

    On(cmdCat, &QPushButton::clicked, this, [this] { cmdCat_Click(); });
    On(cmdAssetGroup, &QPushButton::clicked, this, [this] {
        Pick_Into(txtAssetGroup,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 31"
                                 " AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                  {}, QStringLiteral("Select Asset Group"));
    });
    On(add.button, &QPushButton::clicked, this, [this] { Pick_Gl(txtAddition); });
    On(dep.button, &QPushButton::clicked, this, [this] { Pick_Gl(txtDepre); });
    On(acc.button, &QPushButton::clicked, this, [this] { Pick_Gl(txtAccumDeprn); });
    // A radio button emits clicked when the user presses it, not on setChecked, so a clear or a
    // load can set the basis without starting a look-up.
    On(optCost, &QRadioButton::clicked, this, [this] { Look_Up_Rate(); });
    On(optWDV, &QRadioButton::clicked, this, [this] { Look_Up_Rate(); });
    // Unlike clicked, textChanged also fires when code sets the text. That is why Clear_Form and
    // Load_Category block the signals of these boxes.
    On(txt_Life_YY, &QLineEdit::textChanged, this, [this] { Look_Up_Rate(); });
    On(txt_Life_MM, &QLineEdit::textChanged, this, [this] { Look_Up_Rate(); });
}

void Ast_Categories::Form_Load() {
    // Fixed here, once: the menu's later choices do not reach an open form.
    save_.View_Only(g_ViewOnly == -1);
    Clear_Form();
    Center_Form(*this);
}

// Puts the form back to a new, active category on the cost basis. Tags are emptied along with
// texts, or the group code of the previous category would stay behind an empty box and be saved.
void Ast_Categories::Clear_Form() {
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        // Without the block, clearing the life boxes would run Look_Up_Rate in the middle of the
        // reset.
        QSignalBlocker block(box);
        box->clear();
        Set_Tag(box, QString());
    }
    optCost->setChecked(true);
    txtDepRate->setText(QStringLiteral("0"));
    mode_ = QStringLiteral("A");
    stamps_->Show_New();
    save_.Allow(true);
    chk_active->setChecked(true);
}

void Ast_Categories::Look_Up_Rate() {
    orv::money::Figure rate = orv::server::Asset_Depreciation_Rate(
        optCost->isChecked() ? QStringLiteral("C") : QStringLiteral("R"), Whole_Or_Zero(txt_Life_YY),
        Whole_Or_Zero(txt_Life_MM), 2);
    // Shown as a cell writes a number: "20", "12.5", "45.07".
    while (rate.scale > 0 && rate.digits % 10 == 0) {
        // Each pass drops one trailing zero and one decimal place together, so the value stays the
        // same. 2000 at scale 2 becomes 200 at scale 1, then 20 at scale 0, where the scale test
        // stops it before 20 turns into 2. 1250 at scale 2 ends as 125 at scale 1, and 4507 is
        // left alone.
        rate.digits /= 10;
        --rate.scale;
    }
    txtDepRate->setText(orv::typed::Figure_Text(rate));
}

void Ast_Categories::Pick_Gl(QLineEdit* box) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE AS Code, GM_GLDESC AS Name FROM ZB_GLMST WHERE GM_ACTIVE_YN = 'Y'"
                                 " ORDER BY GM_GLCODE"),
                  {}, App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
    const auto pick = Get_Lov_Object();
    // An empty pick leaves the account already in the box, whereas an empty pick of a category
    // clears the whole form.
    if (!pick.Get_Column_1().isEmpty()) box->setText(pick.Get_Column_1());
}

void Ast_Categories::cmdCat_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT FC_CATEGORY_ID AS ID, FC_CAT_NAME AS Name FROM ZB_FA_CATEGORIES ORDER BY FC_CATEGORY_ID"),
                  {}, App_Conn(), 2, QStringLiteral("Select Category"), 500, 500);
    const auto pick = Get_Lov_Object();
    if (pick.Get_Column_1().isEmpty()) {
        Clear_Form();
        Try_Set_Focus(cmdCat);
        return;
    }
    const QString id = pick.Get_Column_1();
    // The clear has to come before the id is set, because it empties txtCatID, and Load_Category
    // takes its key from that box.
    Clear_Form();
    txtCatID->setText(id);
    txtCatName->setText(pick.Get_Column_2());
    Load_Category();
}

void Ast_Categories::Load_Category() {
    orv::db::Recordset rs(App_Conn());
    // The inner join brings the group's description, so a row comes back only if the category's
    // group exists under record type 31. The group's active flag is not tested, so a category in
    // an inactive group still loads.
    rs.Open(QStringLiteral("SELECT C.*, S.SM_DESC FROM ZB_FA_CATEGORIES C JOIN ZB_SUNDRYMST S ON S.SM_RECTYPE = 31"
                           " AND S.SM_CODE = C.FC_ASSET_GRP WHERE C.FC_CATEGORY_ID = ?"),
            {Typed_Whole(txtCatID)});
    if (rs.RecordCount() == 0) {
        Clear_Form();
        return;
    }
    // The blocks last to the end of the method. Without them each setText would run a look-up, the
    // first with only half of the new life in place.
    QSignalBlocker b1(txt_Life_YY), b2(txt_Life_MM);
    mode_ = QStringLiteral("R");
    txtAddition->setText(rs[QStringLiteral("FC_ADDITION_ACC")].Str());
    txtDepre->setText(rs[QStringLiteral("FC_DEPRE_ACC")].Str());
    txtAccumDeprn->setText(rs[QStringLiteral("FC_ACCDEPRE_ACC")].Str());
    txtCatName->setText(rs[QStringLiteral("FC_CAT_NAME")].Str());
    txtAssetGroup->setText(rs[QStringLiteral("SM_DESC")].Str());
    // The box shows the description while its tag holds the code, and the code is what
    // Category_Shown passes on.
    Set_Tag(txtAssetGroup, rs[QStringLiteral("FC_ASSET_GRP")].Str());
    // Any stored basis other than "R" shows as Cost.
    if (rs[QStringLiteral("FC_BASIS_FLG")].Str() == QLatin1String("R"))
        optWDV->setChecked(true);
    else
        optCost->setChecked(true);
    txt_Life_YY->setText(rs[QStringLiteral("FC_ASSET_LIFE_YY")].Str());
    txt_Life_MM->setText(rs[QStringLiteral("FC_ASSET_LIFE_MM")].Str());
    chk_active->setChecked(rs[QStringLiteral("FC_ACTIVE_YN")].Str() == QLatin1String("Y"));
    stamps_->Show_Row(rs, QStringLiteral("FC_"));
    // The stored rate is what shows: ".50" for a half.
    QString rate = QStringLiteral("0.00");
    if (!rs[QStringLiteral("FC_DEPRE_RATE")].IsNull()) {
        rate = orv::money::PaiseText(rs[QStringLiteral("FC_DEPRE_RATE")].Figure().Units(2));
        // Drops the leading zero, so "0.50" becomes ".50" while "12.50" stays whole. A null rate
        // skips this and shows "0.00".
        if (rate.startsWith(QLatin1String("0."))) rate = rate.mid(1);
    }
    txtDepRate->setText(rate);
}

// Both the check and the write call this, so they work from the same reading of the controls.
orv::assets::Asset_Category Ast_Categories::Category_Shown() const {
    orv::assets::Asset_Category cat;
    // Outside mode "R" the id goes out as 0, whatever stands in the ID box.
    cat.id = mode_ == QLatin1String("R") ? static_cast<qint32>(Typed_Whole(txtCatID)) : 0;
    cat.name = txtCatName->text();
    cat.costBasis = optCost->isChecked();
    // The rate the look-up or the load wrote.
    cat.rate = orv::ui::Shown_Figure(txtDepRate);
    cat.assetGroup = Tag(txtAssetGroup);
    cat.additionAcc = txtAddition->text();
    cat.depreAcc = txtDepre->text();
    cat.accDepreAcc = txtAccumDeprn->text();
    // A blank life stays distinct from a typed 0: blank gives no value, 0 gives zero. The rate
    // look-up, in contrast, works with plain numbers for both parts.
    const auto life = [](const QLineEdit* box) {
        return Typed_Empty(box) ? std::nullopt : std::optional<int>(static_cast<int>(Typed_Whole(box)));
    };
    cat.lifeYears = life(txt_Life_YY);
    cat.lifeMonths = life(txt_Life_MM);
    cat.active = chk_active->isChecked();
    return cat;
}

void Ast_Categories::Declare_Save() {
    using orv::db::Refusal;
    const QString title = QStringLiteral("Define Category");
    save_.button = cmdSave;
    // The title is captured by value because it is local to Declare_Save, and the steps run long
    // after that returns.
    save_.check = [this, title] {
        if (txtCatName->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Enter Name"), vbCritical, title).Focus(txtCatName);
        // An empty text means the category passed; any other text is shown as the reason for
        // refusing the save.
        const QString refusal = orv::assets::Check_Category(App_Conn(), Category_Shown());
        if (!refusal.isEmpty()) throw Refusal(refusal, vbCritical, title);
    };
    save_.write = [this](orv::db::Connection& c) {
        orv::assets::Asset_Category cat = Category_Shown();
        orv::assets::Write_Category(c, cat, g_UserShortName);
        // Copied only after the write has returned, so the saved step can read the id from it, and
        // a write that throws leaves saving_ as it was.
        saving_ = cat;
    };
    save_.saved = [this] {
        // Read before mode_ changes below, since afterwards a new category could not be told from
        // an existing one.
        const bool isNew = mode_ != QLatin1String("R");
        txtCatID->setText(QString::number(saving_.id));
        // From here the form holds a stored row, so pressing Save again sends its id instead of 0.
        mode_ = QStringLiteral("R");
        if (!isNew) stamps_->Show_Updated();
    };
    save_.message = QStringLiteral("Records Saved ");
    save_.messageTitle = QStringLiteral("Define Categories");
}
