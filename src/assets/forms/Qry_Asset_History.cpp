/*
 * Shows one fixed asset on a set of tabbed pages and lets some of its details be amended, with a
 * separate save for the asset, its allocation, its computer set-up and its warranty. The
 * constructor builds the pages and declares the saves, and Form_Load prepares the grids with
 * saving off. Populate_Asset then does the work for one asset id: it clears the window, fills the
 * boxes from a single header query and runs the loaders for the grids and the cover. It also sets
 * assetId_ and found_, and the save buttons do nothing while found_ is false.
 */
#include "assets/forms/Qry_Asset_History.h"

#include "platform/db/Money.h"
#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SSTab.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// Index of the computer page, counted from 0 in the order the constructor adds the tabs: Financial
// 0, Transactions 1, Retirement 2, Allocational 3, Computer 4. Adding or moving a tab before it
// means changing this number too.
constexpr int kComputerPage = 4;

// A null amount shows as blank, which keeps "no figure" apart from a stored zero.
QString Amount_Text(const orv::db::Field& f) {
    return f.IsNull() ? QString() : orv::money::PaiseText(f.Paise());
}

QLineEdit* Shown(Form_Rows& rows, const char* name, const QString& caption) {
    return rows.Text(name, caption, {.readOnly = true});
}
} // namespace

// Builds the head and the tabs, with no data yet. Declare_Saves comes after the page builders, so
// the controls the pages own exist by the time it runs.
Qry_Asset_History::Qry_Asset_History() {
    setWindowTitle(QStringLiteral("Asset History"));
    auto* outer = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    head->addWidget(new QLabel(QStringLiteral("Asset"), this));
    Txt_Asset_Code = Named(new QLineEdit(this), "Txt_Asset_Code");
    Txt_Asset_Code->setReadOnly(true);
    Txt_Asset_Code->setMaximumWidth(90);
    Txt_Asset_Desc = Named(new QLineEdit(this), "Txt_Asset_Desc");
    head->addWidget(Txt_Asset_Code);
    head->addWidget(Txt_Asset_Desc, 1);
    auto* stamps = new QGridLayout();
    stamps->addWidget(new QLabel(QStringLiteral("Entry :"), this), 0, 0);
    stamps->addWidget(Lbl_Enterby = Named(new QLabel(this), "Lbl_Enterby"), 0, 1);
    stamps->addWidget(Lbl_EnterDate = Named(new QLabel(this), "Lbl_EnterDate"), 0, 2);
    stamps->addWidget(new QLabel(QStringLiteral("Update :"), this), 1, 0);
    stamps->addWidget(Lbl_UpdBy = Named(new QLabel(this), "Lbl_UpdBy"), 1, 1);
    stamps->addWidget(Lbl_UpdDate = Named(new QLabel(this), "Lbl_UpdDate"), 1, 2);
    head->addLayout(stamps);
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), "Cmd_Close");
    Set_Button_Picture(close, "CLOSE");
    head->addWidget(close);
    outer->addLayout(head);

    SSTab_Asset = Named(new SSTab(this), "SSTab_Asset");
    Build_Financial_Page(SSTab_Asset->Add_Tab(QStringLiteral("Financial History")));
    {
        QWidget* page = SSTab_Asset->Add_Tab(QStringLiteral("Transactions"));
        auto* l = new QVBoxLayout(page);
        VSF_Trans = Named(new VSFlexGrid(page), "VSF_Trans");
        l->addWidget(VSF_Trans, 1);
        auto* excel = Named(new QPushButton(QStringLiteral("Excel ..."), page), "Cmd_Trx_Excel");
        l->addWidget(excel, 0, Qt::AlignRight);
        On(excel, &QPushButton::clicked, this, [this] { Cmd_Trx_Excel_Click(); });
        // The tooltip gives the text of a Particulars cell. Entering a cell of another column
        // clears it, so an earlier text does not stay behind.
        On(VSF_Trans, &VSFlexGrid::EnterCell, this, [this] {
            VSF_Trans->SetToolTipText(VSF_Trans->Col() == history_trans::Particulars ? VSF_Trans->Text() : QString());
        });
    }
    {
        QWidget* page = SSTab_Asset->Add_Tab(QStringLiteral("Retirement Details"));
        auto* l = new QVBoxLayout(page);
        VSF_Retirement = Named(new VSFlexGrid(page), "VSF_Retirement");
        l->addWidget(VSF_Retirement, 1);
    }
    Build_Allocation_Page(SSTab_Asset->Add_Tab(QStringLiteral("Allocational Details")));
    Build_Computer_Page(SSTab_Asset->Add_Tab(QStringLiteral("Computer Specifications")));
    Build_Cover_Page(SSTab_Asset->Add_Tab(QStringLiteral("Warranty,Insurance && AMC Details")));
    outer->addWidget(SSTab_Asset, 1);
    Declare_Saves();
    On(close, &QPushButton::clicked, this, [this] { Unload(); });
    resize(1100, 675);
}

// Lays out the asset's details in two columns, the cost figures, the details that can be amended,
// and the two depreciation grids. Two Form_Rows share Frame_Asset as parent, and their layouts
// placed side by side make the columns.
void Qry_Asset_History::Build_Financial_Page(QWidget* page) {
    auto* l = new QGridLayout(page);
    Frame_Asset = Named(new QGroupBox(page), "Frame_Asset");
    auto* two = new QHBoxLayout(Frame_Asset);
    Form_Rows left(Frame_Asset), right(Frame_Asset);
    txtCompany = Shown(left, "txtCompany", QStringLiteral("Company"));
    Txt_Cap_Date = Shown(left, "Txt_Cap_Date", QStringLiteral("InService Date"));
    Txt_Year = Shown(left, "Txt_Year", QStringLiteral("Year"));
    Txt_Asset_Grp = Shown(left, "Txt_Asset_Grp", QStringLiteral("Asset Group"));
    Txt_Dep_Rate = Shown(left, "Txt_Dep_Rate", QStringLiteral("Rate"));
    txtCategory = Shown(left, "txtCategory", QStringLiteral("Category"));
    Txt_Quantity = Shown(right, "Txt_Quantity", QStringLiteral("Qty"));
    txtTaxBlock = Shown(right, "txtTaxBlock", QStringLiteral("Tax Block"));
    txtTeam = Shown(right, "txtTeam", QStringLiteral("Team"));
    Txt_Emp = Shown(right, "Txt_Emp", QStringLiteral("Employee"));
    txtLocation = Shown(right, "txtLocation", QStringLiteral("Location"));
    Txt_Subloc1 = Shown(right, "Txt_Subloc1", QStringLiteral("Sub-Location"));
    Txt_Subloc2 = Shown(right, "Txt_Subloc2", QString());
    two->addLayout(left.Layout());
    two->addLayout(right.Layout());
    l->addWidget(Frame_Asset, 0, 0, 1, 2);

    auto* cost = new QGroupBox(page);
    Form_Rows c(cost, true);
    Txt_LeaseID = Shown(c, "Txt_LeaseID", QStringLiteral("Lease Code"));
    Txt_Asset_Cost = Shown(c, "Txt_Asset_Cost", QStringLiteral("Asset Cost"));
    Txt_Acc_Deprn = Shown(c, "Txt_Acc_Deprn", QStringLiteral("Accum. Deprn"));
    Txt_WDV = Shown(c, "Txt_WDV", QStringLiteral("Net Book Value"));
    l->addWidget(cost, 1, 0);

    // These controls stand outside Frame_Asset because Form_Load disables that whole frame. Inside
    // it, the parent, identification number and tangible choice could not be changed.
    auto* own = new QWidget(page);
    Form_Rows o(own, true);
    const Pick_Row parent = o.Pick("Txt_Parent_Asset", "cmdParentAst", QStringLiteral("Parent Asset"), {.readOnly = true});
    Txt_Parent_Asset = parent.box;
    cmdParentAst = parent.button;
    Txt_Identification_No = o.Text("Txt_Identification_No", QStringLiteral("Identification No"), {.max = 30});
    Cmd_Build_ID = Named(new QPushButton(QStringLiteral("Build..."), own), "Cmd_Build_ID");
    o.Add(Cmd_Build_ID);
    const auto tangible = o.Options(QStringLiteral("Tangible"), {{"Opt_Tangible", "Yes"}, {"Opt_Intangible", "No"}});
    Opt_Tangible = tangible[0];
    Opt_Intangible = tangible[1];
    cmdSave = Named(new QPushButton(QStringLiteral("Save"), own), "cmdSave");
    o.Add(cmdSave);
    l->addWidget(own, 1, 1);

    auto* dep = Named(new QGroupBox(QStringLiteral("Depreciation"), page), "Frame_Dep");
    (new QVBoxLayout(dep))->addWidget(VSF_Depre = Named(new VSFlexGrid(dep), "VSF_Depre"));
    auto* cur = Named(new QGroupBox(QStringLiteral("Current Year Depreciation"), page), "Frame_Curr_Dep");
    (new QVBoxLayout(cur))->addWidget(VSF_Curr_Depre = Named(new VSFlexGrid(cur), "VSF_Curr_Depre"));
    l->addWidget(dep, 2, 0);
    l->addWidget(cur, 2, 1);

    On(cmdParentAst, &QPushButton::clicked, this, [this] { cmdParentAst_Click(); });
    On(Cmd_Build_ID, &QPushButton::clicked, this, [this] { Cmd_Build_ID_Click(); });
    // The handler tests found_ itself, in addition to Enable_Saves, so a click with no asset
    // loaded writes nothing. The other three save buttons follow the same pattern.
    On(cmdSave, &QPushButton::clicked, this, [this] {
        if (found_) saveAsset_.Run();
    });
}

// The grid shows the existing allocation, and the boxes below it take the new one. The pick boxes
// are read-only, so employee, team, location and sub-locations come from their buttons.
void Qry_Asset_History::Build_Allocation_Page(QWidget* page) {
    auto* l = new QVBoxLayout(page);
    l->addWidget(new QLabel(QStringLiteral("Existing Allocation >>"), page));
    VSF_Allocation = Named(new VSFlexGrid(page), "VSF_Allocation");
    l->addWidget(VSF_Allocation, 1);
    l->addWidget(new QLabel(QStringLiteral("Change Allocation To >>"), page));
    Form_Rows rows(page);
    // Just the box is kept as a member. Its button is found again by the name "Cmd_Emp" when the
    // click is connected below, so the two strings must stay the same; the sub-location buttons
    // work alike.
    Txt_Emp_New = rows.Pick("Txt_Emp_New", "Cmd_Emp", QStringLiteral("Employee"), {.readOnly = true}).box;
    const Pick_Row team = rows.Pick("txtTeam_New", "cmdTeam", QStringLiteral("Team"), {.readOnly = true});
    txtTeam_New = team.box;
    cmdTeam = team.button;
    const Pick_Row loc = rows.Pick("txtLocation_New", "cmdLocation", QStringLiteral("Location"), {.readOnly = true});
    txtLocation_New = loc.box;
    cmdLocation = loc.button;
    Txt_Subloc1_New = rows.Pick("Txt_Subloc1_New", "Cmd_Subloc1", QStringLiteral("Sub-Location-1"), {.readOnly = true}).box;
    Txt_Subloc2_New = rows.Pick("Txt_Subloc2_New", "Cmd_Subloc2", QStringLiteral("Sub-Location-2"), {.readOnly = true}).box;
    // Unlike the other dates of the window, this one is left out when Clear_Asset blanks the
    // pickers, so it keeps its value from one asset to the next.
    Dtp_wef = rows.Date("Dtp_wef", QStringLiteral("W.e.f."));
    Cmd_Save_Allocation = Named(new QPushButton(QStringLiteral("Save"), page), "Cmd_Save_Allocation");
    rows.Add(Cmd_Save_Allocation);
    l->addLayout(rows.Layout());

    On(Control<QPushButton>(QStringLiteral("Cmd_Emp")), &QPushButton::clicked, this, [this] { Cmd_Emp_Click(); });
    On(cmdTeam, &QPushButton::clicked, this, [this] {
        Pick_Lookup(txtTeam_New, 10, QStringLiteral("Select Team"), true);
    });
    On(cmdLocation, &QPushButton::clicked, this, [this] {
        Pick_Lookup(txtLocation_New, 6, QStringLiteral("Select Location"), true, true);
        // When the pick leaves no location code, both sub-locations lose their text and tag, so
        // neither remains without a location.
        if (Tag(txtLocation_New).isEmpty())
            for (QLineEdit* box : {Txt_Subloc1_New, Txt_Subloc2_New}) {
                box->clear();
                Set_Tag(box, QString());
            }
    });
    On(Control<QPushButton>(QStringLiteral("Cmd_Subloc1")), &QPushButton::clicked, this, [this] { Cmd_Subloc1_Click(); });
    On(Control<QPushButton>(QStringLiteral("Cmd_Subloc2")), &QPushButton::clicked, this, [this] { Cmd_Subloc2_Click(); });
    On(Cmd_Save_Allocation, &QPushButton::clicked, this, [this] {
        if (found_) saveAllocation_.Run();
    });
    On(VSF_Allocation, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { VSF_Allocation_KeyDown(key, shift); });
}

// Builds the boxes of the computer set-up and registers them in computer_ with their columns.
// Populate_Asset loads computer_ from its own header query, so a box added here also needs its
// column in that SELECT.
void Qry_Asset_History::Build_Computer_Page(QWidget* page) {
    auto* l = new QVBoxLayout(page);
    Form_Rows rows(page);
    Txt_Config = rows.Text("Txt_Config", QStringLiteral("Configuration"), {.max = 40});
    Txt_CPU = rows.Text("Txt_CPU", QStringLiteral("CPU"), {.max = 40});
    Txt_Motherboard = rows.Text("Txt_Motherboard", QStringLiteral("Mother Board"), {.max = 40});
    TXT_HDD = rows.Text("TXT_HDD", QStringLiteral("Hard Disk"), {.max = 40});
    Txt_RAM = rows.Text("Txt_RAM", QStringLiteral("RAM"), {.max = 40});
    Txt_SMPS = rows.Text("Txt_SMPS", QStringLiteral("Cabinet with SMPS"), {.max = 40});
    Txt_Monitor = rows.Text("Txt_Monitor", QStringLiteral("Monitor"), {.max = 40});
    Txt_Srno = rows.Text("Txt_Srno", QStringLiteral("Sr.No of Computer"), {.max = 60});
    DTP_InstDate = rows.Date("DTP_InstDate", QStringLiteral("Installation Date"), true);
    DTP_PODate = rows.Date("DTP_PODate", QStringLiteral("Purchase Order Date"), true);
    DTP_Warrenty_validupto = rows.Date("DTP_Warrenty_validupto", QStringLiteral("Warrenty Valid upto"), true);
    DTP_AMC_StartDate = rows.Date("DTP_AMC_StartDate", QStringLiteral("AMC Start Date"), true);
    Txt_AssetType = rows.Pick("Txt_AssetType", "Cmd_AssetType", QStringLiteral("Asset Type"), {.readOnly = true}).box;
    Txt_VavorID = rows.Text("Txt_VavorID", QStringLiteral("Vavor ID"), {.max = 10});
    // The set-up is shown and saved from one list of its columns.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {Txt_Config, "AH_COMP_CONFIG"}, {Txt_CPU, "AH_COMP_CPU"}, {Txt_Motherboard, "AH_COMP_MOTHERBOARD"},
        {TXT_HDD, "AH_COMP_HDD"},       {Txt_RAM, "AH_COMP_RAM"}, {Txt_SMPS, "AH_COMP_SMPS"},
        {Txt_Monitor, "AH_COMP_MONITOR"}, {Txt_Srno, "AH_COMP_SRNO"}};
    for (const auto& [box, column] : texts) computer_.Text(box, QString::fromLatin1(column));
    const std::pair<DTPicker*, const char*> dates[] = {{DTP_InstDate, "AH_COMP_INSTALLDT"},
                                                       {DTP_PODate, "AH_COMP_PODT"},
                                                       {DTP_Warrenty_validupto, "AH_COMP_WARRENTYDT"},
                                                       {DTP_AMC_StartDate, "AH_COMP_AMCSTARTDT"}};
    // Each date is registered with one function to show the field and one to give the value back.
    // An empty picker gives an empty QVariant, so no invalid date is handed on. The [d = date]
    // capture copies the picker's pointer, because the functions run long after this loop has
    // ended.
    for (const auto& [date, column] : dates)
        computer_.Add({QString::fromLatin1(column), [d = date](const orv::db::Field& f) { d->Set_Value(f.Date()); },
                       [d = date] { return d->Value().isValid() ? QVariant(d->Value()) : QVariant(); }, {}});
    // The asset type is a coded field: the column holds the code, and the box shows the
    // description found under record type 51. The Cmd_AssetType button picks from that same type,
    // so the two numbers must change together.
    computer_.Coded(Txt_AssetType, QStringLiteral("AH_COMP_ASSETTYPE"), [](const QString& code) { return Get_Sundry_Desc(51, code); })
        .Text(Txt_VavorID, QStringLiteral("AH_COMP_DYTELID"));
    Cmd_Save_Comp = Named(new QPushButton(QStringLiteral("Save"), page), "Cmd_Save_Comp");
    rows.Add(Cmd_Save_Comp);
    l->addLayout(rows.Layout());
    l->addStretch(1);
    On(Control<QPushButton>(QStringLiteral("Cmd_AssetType")), &QPushButton::clicked, this, [this] {
        Pick_Lookup(Txt_AssetType, 51, QStringLiteral("Select Asset type"), true);
    });
    On(Cmd_Save_Comp, &QPushButton::clicked, this, [this] {
        if (found_) saveComp_.Run();
    });
}

// Sets out the warranty, the AMC and the insurance. The warranty has its own save button, while
// the current AMC and insurance are there to be read, with grids beside or below them for the
// earlier ones.
void Qry_Asset_History::Build_Cover_Page(QWidget* page) {
    auto* l = new QGridLayout(page);
    auto* warranty = Named(new QGroupBox(QStringLiteral("Warranty "), page), "fra_Warranty");
    Form_Rows w(warranty, true);
    chk_Warranty_YN = Named(new QCheckBox(QStringLiteral("Warranty"), warranty), "chk_Warranty_YN");
    cmd_Warranty_Save = Named(new QPushButton(QStringLiteral("Save"), warranty), "cmd_Warranty_Save");
    auto* head = new QHBoxLayout();
    head->addWidget(chk_Warranty_YN);
    head->addWidget(cmd_Warranty_Save);
    // The check box and its save button share one row. Form_Rows takes a widget here, so their
    // layout is wrapped in a plain holder without margins.
    auto* holder = new QWidget(warranty);
    holder->setLayout(head);
    head->setContentsMargins(0, 0, 0, 0);
    w.Add(holder);
    txt_Warranty_SrNo = w.Text("txt_Warranty_SrNo", QStringLiteral("Warranty SrNo"), {.max = 25});
    txt_Warranty_Supl = w.Text("txt_Warranty_Supl", QStringLiteral("Supplier"), {.max = 100});
    dtp_Warranty_From = w.Date("dtp_Warranty_From", QStringLiteral("From"), true);
    dtp_Warranty_To = w.Date("dtp_Warranty_To", QStringLiteral("To"), true);
    l->addWidget(warranty, 0, 0);

    auto* amc = Named(new QGroupBox(QStringLiteral("Current AMC "), page), "fra_AMC_Dtls");
    Form_Rows a(amc, true);
    txt_Amc_Supplier = a.Text("txt_Amc_Supplier", QStringLiteral("Supplier"), {.readOnly = true});
    txt_Amc_Status = a.Text("txt_Amc_Status", QStringLiteral("Status"), {.readOnly = true});
    // A contract without dates shows blank boxes, never an earlier asset's.
    dtp_AMC_From = a.Date("dtp_AMC_From", QStringLiteral("AMC From "), true);
    dtp_AMC_To = a.Date("dtp_AMC_To", QStringLiteral("To"), true);
    l->addWidget(amc, 0, 1);
    auto* earlierAmc = Named(new QGroupBox(QStringLiteral("Earlier AMC"), page), "fra_Earlier_AMC");
    (new QVBoxLayout(earlierAmc))->addWidget(vsf_AMC = Named(new VSFlexGrid(earlierAmc), "vsf_AMC"));
    l->addWidget(earlierAmc, 0, 2);

    auto* insu = Named(new QGroupBox(QStringLiteral("Current Insurance Policy"), page), "fra_Insurance_dtls");
    auto* two = new QHBoxLayout(insu);
    // Four sets of rows with the same parent, set side by side further down, make the four columns
    // of the policy.
    Form_Rows i1(insu), i2(insu), i3(insu), i4(insu);
    chk_InsuranceYN = i1.Check("chk_InsuranceYN", QStringLiteral("Insurance Required"));
    txt_Insu_Reason = i1.Text("txt_Insu_Reason", QStringLiteral("Reason"));
    Txt_Inv_Comp = i1.Text("Txt_Inv_Comp", QStringLiteral("Company"), {.readOnly = true});
    txt_Policy = i1.Text("txt_Policy", QStringLiteral("Policy No"), {.readOnly = true});
    Txt_SumInsured = i2.Text("Txt_SumInsured", QStringLiteral("Sum Insured"), {.readOnly = true});
    DTP_From = i2.Date("DTP_From", QStringLiteral("Dt From"), true);
    DTP_To = i2.Date("DTP_To", QStringLiteral("To"), true);
    Txt_Premium = i2.Text("Txt_Premium", QStringLiteral("Premium"), {.readOnly = true});
    Txt_Remarks = i3.Text("Txt_Remarks", QStringLiteral("Remarks"), {.readOnly = true});
    txt_MktRate_Src = i3.Text("txt_MktRate_Src", QStringLiteral("Market rate Source"), {.readOnly = true});
    Txt_MarketRate = i3.Text("Txt_MarketRate", QStringLiteral("Market rate"), {.readOnly = true});
    Dtp_Marketrate_ason = i4.Date("Dtp_Marketrate_ason", QStringLiteral("As On"), true);
    txt_Authorised_By = i4.Text("txt_Authorised_By", QStringLiteral("Authorised By"), {.readOnly = true});
    for (Form_Rows* rows : {&i1, &i2, &i3, &i4}) two->addLayout(rows->Layout());
    l->addWidget(insu, 1, 0, 1, 3);
    // What the page shows of the cover is never saved from here.
    for (QWidget* w : std::initializer_list<QWidget*>{chk_InsuranceYN, DTP_From, DTP_To, Dtp_Marketrate_ason, dtp_AMC_From,
                                                      dtp_AMC_To})
        w->setEnabled(false);
    auto* earlier = Named(new QGroupBox(QStringLiteral("Earlier Insurance Policies"), page), "fra_Earlier_Policy");
    (new QVBoxLayout(earlier))->addWidget(vsf_Insurance = Named(new VSFlexGrid(earlier), "vsf_Insurance"));
    l->addWidget(earlier, 2, 0, 1, 3);
    l->setRowStretch(2, 1);

    // toggled fires when the state changes and not for the state the box starts with, which is why
    // Form_Load also calls Warranty_Rule once.
    On(chk_Warranty_YN, &QCheckBox::toggled, this, [this] { Warranty_Rule(); });
    On(cmd_Warranty_Save, &QPushButton::clicked, this, [this] {
        if (found_) saveWarranty_.Run();
    });
}

// Prepares the empty window: the grids are set up before a loader fills them, saving is off until
// an asset is found, and the first tab is in front. Frame_Asset is disabled because its boxes are
// there to be read.
void Qry_Asset_History::Form_Load() {
    Frame_Asset->setEnabled(false);
    init_DepreGrid();
    init_CurrDepreGrid();
    init_TransGrid();
    init_RetirementGrid();
    init_AllocationGrid();
    init_AMCgrid();
    init_GridInsurance();
    Warranty_Rule();
    Enable_Saves(false);
    SSTab_Asset->Set_Tab(0);
}

// Blanks the boxes, stamps and dates before another asset is shown, so a field the next asset
// lacks does not keep the last one's value. The grids are not touched here.
void Qry_Asset_History::Clear_Asset() {
    // The window's own boxes (Txt_...), not the editors inside grids and date boxes.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        // findChildren also returns line edits nested inside other controls, so the name decides.
        // The test ignores case because the names vary: txtCompany, Txt_Year and TXT_HDD all
        // match. A new box whose name does not begin with "txt" would not be cleared.
        if (!box->objectName().startsWith(QLatin1String("txt"), Qt::CaseInsensitive)) continue;
        box->clear();
        Set_Tag(box, QString());
    }
    for (QLabel* label : {Lbl_Enterby, Lbl_EnterDate, Lbl_UpdBy, Lbl_UpdDate}) label->clear();
    // A null date blanks the picker. Dtp_wef is passed over and keeps its date.
    for (DTPicker* d : findChildren<DTPicker*>())
        if (d != Dtp_wef) d->Set_Value(QDate());
    // Checking Intangible is how Tangible gets unchecked, since one button of an exclusive pair
    // stays checked. Populate_Asset then sets the pair from the asset's flag.
    Opt_Intangible->setChecked(true);
    chk_InsuranceYN->setChecked(false);
}

// Loads one asset by its id and shows the window. Ensure_Loaded comes first so that the window is
// set up before it is filled. Clearing comes before the query, so an id with no header row leaves
// blank boxes and not the previous asset's.
void Qry_Asset_History::Populate_Asset(qlonglong assetId) {
    Ensure_Loaded();
    assetId_ = assetId;
    Clear_Asset();
    // The names come through left joins, so an asset without a group, category, parent or tax
    // block is still found, with those names empty. The record type test belongs in the join: in
    // the WHERE clause it would drop assets whose group has no matching row. The header table is
    // joined to itself for the parent's description.
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral(
                "SELECT h.AH_ASSET_CODE, h.AH_SHORT_DESC, s.SM_DESC, h.AH_YEAR, h.AH_DEPRE_RATE, h.AH_IN_SERVICE_DATE,"
                " h.AH_PARENT_CODE, h.AH_QUANTITY, h.AH_ASSET_COST, h.AH_ACCUM_DEPRE, h.AH_WDV, h.AH_LEASED_ID,"
                " h.AH_ASSET_GRP, h.AH_ASSET_CAT_ID, h.AH_TAXBLOCK, h.AH_COMPANY, h.AH_CHG_LOCATION, h.AH_SUBLOC1,"
                " h.AH_SUBLOC2, h.AH_CHG_TEAM, h.AH_EMPLOYEE, h.AH_TANGIBLE_FLG, h.AH_ENTERED_BY, h.AH_ENTRY_DATE,"
                " h.AH_UPDATE_BY, h.AH_UPDATE_DATE, c.FC_CAT_NAME, h.AH_LA_ID, h.AH_COMP_CONFIG, h.AH_COMP_CPU,"
                " h.AH_COMP_MOTHERBOARD, h.AH_COMP_HDD, h.AH_COMP_RAM, h.AH_COMP_SMPS, h.AH_COMP_MONITOR, h.AH_COMP_SRNO,"
                " h.AH_COMP_INSTALLDT, h.AH_COMP_PODT, h.AH_COMP_WARRENTYDT, h.AH_COMP_AMCSTARTDT, h.AH_COMP_ASSETTYPE,"
                " h.AH_COMP_DYTELID, p.AH_SHORT_DESC AS PARENT_DESC, t.TG_DESC"
                " FROM ZB_FA_ASSETS_HEADER h"
                " LEFT JOIN ZB_SUNDRYMST s ON s.SM_RECTYPE = 31 AND s.SM_CODE = h.AH_ASSET_GRP"
                " LEFT JOIN ZB_FA_CATEGORIES c ON c.FC_CATEGORY_ID = h.AH_ASSET_CAT_ID"
                " LEFT JOIN ZB_FA_ASSETS_HEADER p ON p.AH_ASSET_CODE = h.AH_PARENT_CODE"
                " LEFT JOIN ZB_FA_TAXGROUP t ON t.TG_TAXGROUP = h.AH_TAXBLOCK"
                " WHERE h.AH_ID = ?"),
            {assetId});
    found_ = !rs.Eof();
    if (found_) {
        Txt_Asset_Code->setText(rs["AH_ASSET_CODE"].Str());
        Txt_Asset_Desc->setText(rs["AH_SHORT_DESC"].Str());
        Lbl_Enterby->setText(rs["AH_ENTERED_BY"].Str());
        Lbl_EnterDate->setText(Date_Cell_Text(rs["AH_ENTRY_DATE"].Date()));
        Lbl_UpdBy->setText(rs["AH_UPDATE_BY"].Str());
        Lbl_UpdDate->setText(Date_Cell_Text(rs["AH_UPDATE_DATE"].Date()));
        txtCompany->setText(Get_Company_Name(rs["AH_COMPANY"].Int()));
        Txt_Cap_Date->setText(Date_Cell_Text(rs["AH_IN_SERVICE_DATE"].Date()));
        Txt_Year->setText(rs["AH_YEAR"].Str());
        Txt_Asset_Grp->setText(rs["SM_DESC"].Str());
        Txt_Dep_Rate->setText(rs["AH_DEPRE_RATE"].Str());
        txtCategory->setText(rs["FC_CAT_NAME"].Str());
        // The box shows the name and the tag keeps the id. The tax block, team, employee and
        // location below are held the same way.
        Set_Tag(txtCategory, rs["AH_ASSET_CAT_ID"].Str());
        // A null quantity shows as blank and not as 0, and a stored one is shown without decimals.
        Txt_Quantity->setText(rs["AH_QUANTITY"].IsNull() ? QString() : QString::number(rs["AH_QUANTITY"].Figure().Units(0)));
        txtTaxBlock->setText(rs["TG_DESC"].Str());
        Set_Tag(txtTaxBlock, rs["AH_TAXBLOCK"].Str());
        txtTeam->setText(Get_Sundry_Desc(10, rs["AH_CHG_TEAM"].Str()));
        Set_Tag(txtTeam, rs["AH_CHG_TEAM"].Str());
        Txt_Emp->setText(Get_Party_Name(QStringLiteral("E"), rs["AH_EMPLOYEE"].Str()));
        Set_Tag(Txt_Emp, rs["AH_EMPLOYEE"].Str());
        txtLocation->setText(Get_Sundry_Desc(6, rs["AH_CHG_LOCATION"].Str()));
        Set_Tag(txtLocation, rs["AH_CHG_LOCATION"].Str());
        Txt_Subloc1->setText(Get_SubLoc1_Desc(rs["AH_SUBLOC1"].Str()));
        Txt_Subloc2->setText(Get_SubLoc2_Desc(rs["AH_SUBLOC2"].Str()));
        // A code that is empty or just spaces means no parent, and the box stays as Clear_Asset
        // left it.
        if (!rs["AH_PARENT_CODE"].Str().trimmed().isEmpty()) {
            Set_Tag(Txt_Parent_Asset, rs["AH_PARENT_CODE"].Str());
            Txt_Parent_Asset->setText(rs["PARENT_DESC"].Str());
        }
        Txt_LeaseID->setText(rs["AH_LEASED_ID"].Str());
        Txt_Asset_Cost->setText(Amount_Text(rs["AH_ASSET_COST"]));
        Txt_Acc_Deprn->setText(Amount_Text(rs["AH_ACCUM_DEPRE"]));
        Txt_WDV->setText(Amount_Text(rs["AH_WDV"]));
        Txt_Identification_No->setText(rs["AH_LA_ID"].Str());
        (rs["AH_TANGIBLE_FLG"].Str() == QLatin1String("T") ? Opt_Tangible : Opt_Intangible)->setChecked(true);
        // Fills the computer page from this same row, so it must come before rs is closed.
        computer_.Load(rs);
    }
    // The computer page belongs to assets of group "4". The code is trimmed first, so "4 " shows
    // the page while "14" hides it. found_ is tested first because without a row there is no field
    // to read.
    const bool computer = found_ && rs["AH_ASSET_GRP"].Str().trimmed() == QLatin1String("4");
    // Moves to the first tab before the page is hidden, so the tab in front is not one that is
    // about to disappear.
    if (!computer && SSTab_Asset->Tab() == kComputerPage) SSTab_Asset->Set_Tab(0);
    SSTab_Asset->Set_Tab_Visible(kComputerPage, computer);
    Cmd_Build_ID->setEnabled(false);
    Enable_Saves(found_);
    // The last field is read a few lines above, for the computer page. A new read from rs has to
    // go before this line.
    rs.Close();
    // The loaders run even when no header row was found. Clear_Asset leaves the grids alone, so
    // skipping the loaders would keep the previous asset's rows on screen under blank boxes.
    Run_Loader(&Qry_Asset_History::Populate_Depre);
    Run_Loader(&Qry_Asset_History::Populate_CurrDepre);
    Run_Loader(&Qry_Asset_History::Populate_Asset_Trans);
    Run_Loader(&Qry_Asset_History::Populate_Retirement);
    Populate_Allocation();
    Run_Loader(&Qry_Asset_History::Populate_Warranty_Insurance_AMC);
    Show();
}

// Switches the four saves together, so they follow one rule: off after Form_Load, then on or off
// with found_ after each Populate_Asset. A further save flow has to be added to this list to
// follow it too.
void Qry_Asset_History::Enable_Saves(bool on) {
    for (Save_Flow* flow : {&saveAsset_, &saveAllocation_, &saveComp_, &saveWarranty_}) flow->Allow(on);
}
