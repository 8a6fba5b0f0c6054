/*
 * Fills the supplier window from ZB_SUPLMST, saves it back together with the supplier's lists, and
 * runs the approval as a step of its own. Loading and saving both go through fields_, which ties a
 * control to its column in one place. Populate settles mode_, approval_, the lock on the code and
 * which buttons work, and the save relies on these later, so a code has to pass through Check_Code
 * or cmd_sup_Click before its supplier is changed. approveMode_, taken when the form loads,
 * separates entering suppliers that wait for approval from approving them.
 */
#include "parties/forms/Mst_Supl.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "parties/forms/Party_Fields.h"
#include "parties/core/Party_Rules.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/SSTab.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

const QString Title = QStringLiteral("Define Supplier");

// The description is the first column and the code the second. Cmd_Cat_Click and cmdCompType_Click
// pass column numbers to their pick that count on this order, so the two have to change together.
// Inactive entries and the '00' entry cannot be picked, though a supplier that already holds such
// a code can still be loaded.
QString Sundry_By_Desc_Sql() {
    return QStringLiteral("SELECT SM_DESC Description, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                          "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC");
}

} // namespace

Mst_Supl::Mst_Supl() {
    setWindowTitle(Title);
    auto* outer = new QVBoxLayout(this);

    // The stamps, the approval's beneath them, at the top of the right-hand
    // column: above the supplier's rows they make the window too tall for a
    // laptop's screen.
    auto* right = new QVBoxLayout;
    stamps_ = new Stamp_Box(*this, *right);
    auto* approvedRow = new QHBoxLayout;
    approvedRow->addStretch(1);
    approvedRow->addWidget(new QLabel(QStringLiteral("Approved : "), this));
    Lbl_Approved_By = Named(new QLabel(this), "Lbl_Approved_By");
    Lbl_Approved_Date = Named(new QLabel(this), "Lbl_Approved_Date");
    approvedRow->addWidget(Lbl_Approved_By);
    approvedRow->addWidget(Lbl_Approved_Date);
    right->addLayout(approvedRow);

    // The upper part: the supplier's identity and address, then the tax
    // status, team and location beside them.
    auto* upper = new QHBoxLayout;
    Form_Rows main(this);
    const Pick_Row code = main.Pick("txt_sup_code", "cmd_sup", QStringLiteral("Supplier Code"), {.max = 6});
    txt_sup_code = code.box;
    cmd_sup = code.button;
    chk_active = main.Check("chk_active", QStringLiteral("Active"));
    Lbl_Approved = Named(new QLabel(QStringLiteral("Not Approved"), this), "Lbl_Approved");
    main.Add(Lbl_Approved);
    // The active box and the approval beside the code rather than on rows of
    // their own: the window then fits a laptop's screen.
    auto* activeRow = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(chk_active), static_cast<QWidget*>(Lbl_Approved)}) {
        // Check and Add have already placed both widgets on rows of the grid. They are taken out
        // of it first, because a widget belongs to one layout at a time; they stay children of the
        // window throughout.
        main.Layout()->removeWidget(w);
        activeRow->addWidget(w);
    }
    // Row 0 is the row of the supplier code, the first one added to main.
    main.Layout()->addLayout(activeRow, 0, 3);
    txt_sup_name = main.Text("txt_sup_name", QStringLiteral("Supplier Name"), {.max = 100});
    txt_sup_name->setMinimumWidth(320);
    main.Add(orv::parties::Address_Frame(this, Txt_Add));
    // Boxes made with this setting cannot be typed in and are skipped by the focus, so their
    // content comes from the pick button beside them or from a loaded supplier. The same setting
    // serves the team, location, category, tax code and GST state further down.
    const Box shown{.readOnly = true, .noFocus = true};
    const Pick_Row state = main.Pick("Txt_State", "Cmd_State", QStringLiteral("State"), shown);
    Txt_State = state.box;
    Cmd_State = state.button;
    Txt_Pin = main.Text("Txt_Pin", QStringLiteral("Pin "), {.max = 6});
    upper->addLayout(main.Layout(), 1);
    Form_Rows side(this);
    const auto status = side.Options(QString(), {{"OptCompany", QStringLiteral("Company")}, {"optOther", QStringLiteral("Other")}});
    OptCompany = status[0];
    optOther = status[1];
    const Pick_Row team = side.Pick("txt_team", "cmd_team", QStringLiteral("Team"), shown);
    txt_team = team.box;
    cmd_team = team.button;
    const Pick_Row loc = side.Pick("txt_loc", "cmd_loc", QStringLiteral("Location"), shown);
    txt_loc = loc.box;
    cmd_loc = loc.button;
    right->addLayout(side.Layout());
    right->addStretch(1);
    upper->addLayout(right);
    outer->addLayout(upper);

    // The tabs.
    SSTab1 = Named(new SSTab(this), "SSTab1");
    QWidget* general = SSTab1->Add_Tab(QStringLiteral("General"));
    auto* generalRow = new QHBoxLayout(general);
    Form_Rows g(general);
    const Pick_Row cat = g.Pick("Txt_Cat", "Cmd_Cat", QStringLiteral("Category"), shown);
    Txt_Cat = cat.box;
    Cmd_Cat = cat.button;
    const Pick_Row comp = g.Pick("txtCompType", "cmdCompType", QStringLiteral("Company Type"), shown);
    txtCompType = comp.box;
    cmdCompType = comp.button;
    txt_cst = g.Text("txt_cst", QStringLiteral("CST  No"), {.max = 40});
    txt_Local = g.Text("txt_Local", QStringLiteral(" LST No"), {.max = 40});
    Txt_Phone = g.Text("Txt_Phone", QStringLiteral("Phone Number"), {.max = 80});
    txt_Email = g.Text("txt_Email", QStringLiteral("Email"), {.max = 25});
    Txt_Contact_Person = g.Text("Txt_Contact_Person", QStringLiteral("Contact Person"), {.max = 100});
    const Pick_Row related = g.Pick("txt_related_party", "cmd_related_party", QStringLiteral("Related Party"), shown,
                                    "txt_related_pname");
    txt_related_party = related.box;
    txt_related_pname = related.desc;
    cmd_related_party = related.button;
    Cmd_Pay_To = Named(new QPushButton(QStringLiteral("&Pay To"), general), "Cmd_Pay_To");
    g.Add(Cmd_Pay_To);
    generalRow->addLayout(g.Layout(), 1);
    Fra_Sister = Named(new QGroupBox(QStringLiteral("Sister Company"), general), "Fra_Sister");
    auto* fs = new QVBoxLayout(Fra_Sister);
    VSF_Sister = Named(new VSFlexGrid(Fra_Sister), "VSF_Sister");
    VSF_Sister->setMinimumHeight(120);
    fs->addWidget(VSF_Sister);
    generalRow->addWidget(Fra_Sister);

    QWidget* tax = SSTab1->Add_Tab(QStringLiteral("Tax Details"));
    auto* tl = new QHBoxLayout(tax);
    auto* wht = new QGroupBox(QStringLiteral("Witholding Tax "), tax);
    Form_Rows w(wht, true);
    txt_pan_girno = w.Text("txt_pan_girno", QStringLiteral("PAN GIR No"), {.max = 40});
    Chk_tds_Reqd = w.Check("Chk_tds_Reqd", QStringLiteral("Required"));
    const Pick_Row taxCode = w.Pick("txt_TaxCode", "cmdTaxCode", QStringLiteral("Tax Code"), shown, "txt_TaxDesc");
    txt_TaxCode = taxCode.box;
    txt_TaxDesc = taxCode.desc;
    cmdTaxCode = taxCode.button;
    tl->addWidget(wht);
    auto* stx = new QGroupBox(QStringLiteral("Service Tax"), tax);
    Form_Rows st(stx, true);
    Chk_Service_Tax_Mand = st.Check("Chk_Service_Tax_Mand", QStringLiteral("Required"));
    Txt_Serv_Tax_No = st.Text("Txt_Serv_Tax_No", QStringLiteral("Regn. No."), {.max = 100});
    tl->addWidget(stx);
    auto* gst = new QGroupBox(QStringLiteral("GST"), tax);
    Form_Rows gs(gst, true);
    const Pick_Row gstState = gs.Pick("Txt_GstStatecode", "Cmd_GstStatecode", QStringLiteral("GST State"), shown,
                                      "Txt_GstStateName");
    Txt_GstStatecode = gstState.box;
    Txt_GstStateName = gstState.desc;
    Cmd_GstStatecode = gstState.button;
    Txt_GSTIN = gs.Text("Txt_GSTIN", QStringLiteral("GSTIN"), {.max = 40});
    // A GSTIN's fifteen characters show whole.
    Txt_GSTIN->setMinimumWidth(Txt_GSTIN->fontMetrics().horizontalAdvance(QStringLiteral("27WWWWW0000W1ZW")) + 16);
    Chk_Comp = gs.Check("Chk_Comp", QStringLiteral("Composition"));
    Chk_ForceRCM = gs.Check("Chk_ForceRCM", QStringLiteral("Force RCM"));
    tl->addWidget(gst);

    QWidget* papers = SSTab1->Add_Tab(QStringLiteral("Supportings Required For Cheque Approval"));
    auto* pl = new QVBoxLayout(papers);
    auto* frm = Named(new QGroupBox(papers), "Frm_Supporting");
    auto* fl = new QVBoxLayout(frm);
    VSF_Supporting = Named(new VSFlexGrid(frm), "VSF_Supporting");
    VSF_Supporting->setMinimumHeight(160);
    fl->addWidget(VSF_Supporting);
    pl->addWidget(frm);
    outer->addWidget(SSTab1, 1);

    // The pay-to names are edited in a frame of this window, not in a dialog. It is hidden when
    // the form loads, shown by Cmd_Pay_To and hidden again by Cmd_Ok. Ok stores nothing: the names
    // reach the database with the supplier's own save, through Save_PayTO.
    Fra_PayTO = Named(new QGroupBox(this), "Fra_PayTO");
    auto* pt = new QVBoxLayout(Fra_PayTO);
    Vsf_PayTo = Named(new VSFlexGrid(Fra_PayTO), "Vsf_PayTo");
    Vsf_PayTo->setMinimumHeight(140);
    pt->addWidget(Vsf_PayTo);
    Cmd_Ok = Named(new QPushButton(QStringLiteral("&Ok"), Fra_PayTO), "Cmd_Ok");
    pt->addWidget(Cmd_Ok, 0, Qt::AlignRight);
    outer->addWidget(Fra_PayTO);

    Button_Strip strip(this, *outer);
    cmd_save = strip.Add("cmd_save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    cmd_print = strip.Add("cmd_print", "PRINT", QStringLiteral("Print"), [this] { cmd_print_Click(); });
    cmdSlabA = strip.Add("cmdSlabA", "LISTING", QStringLiteral("Refund Slab A"), [this] { Show_Slabs(1); });
    cmdSlabB = strip.Add("cmdSlabB", "LISTING", QStringLiteral("Refund Slab B"), [this] { Show_Slabs(2); });
    Cmd_Approve = strip.Add("Cmd_Approve", "TICK", QStringLiteral("Approve"), [this] { Cmd_Approve_Click(); });
    Cmd_Listing = strip.Add("Cmd_Listing", "LISTING", QStringLiteral("Listing"), [this] { Cmd_Listing_Click(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // The position in this array is the tab order, since the loop below links each control to the
    // one before it, beginning with txt_sup_code to cmd_sup. A new control has to be entered here
    // to get a defined place. The GST controls come after Close, so the keyboard reaches them
    // last.
    QWidget* order[] = {txt_sup_code, cmd_sup, chk_active, txt_sup_name, Txt_Add[0], Txt_Add[1], Txt_Add[2],
                        Txt_Add[3], Txt_Add[4], Cmd_State, Txt_Pin, OptCompany, optOther, cmd_team, cmd_loc, txt_cst,
                        txt_Local, Cmd_Cat, cmdCompType, Txt_Phone, txt_Email, Txt_Contact_Person, cmd_related_party,
                        Cmd_Pay_To, Chk_Service_Tax_Mand, Txt_Serv_Tax_No, Chk_tds_Reqd, txt_pan_girno, cmdTaxCode,
                        cmd_save, cmd_print, cmdSlabA, cmdSlabB, Cmd_Approve, Cmd_Listing, Cmd_Clear, Cmd_Close,
                        Cmd_GstStatecode, Txt_GSTIN, Chk_Comp, Chk_ForceRCM};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // The filter records the code as the focus enters the box. Without it Check_Code would have no
    // earlier text to compare with.
    txt_sup_code->installEventFilter(this);
    On_Validate(txt_sup_code, [this](bool& cancel) { Check_Code(cancel); });
    On(cmd_sup, &QPushButton::clicked, this, [this] { cmd_sup_Click(); });
    On(Cmd_State, &QPushButton::clicked, this, [this] {
        orv::parties::Pick_It_State(Txt_State);
    });
    On(cmd_team, &QPushButton::clicked, this, [this] { orv::parties::Pick_Team(txt_team); });
    On(cmd_loc, &QPushButton::clicked, this, [this] { orv::parties::Pick_Location(txt_loc); });
    On(Cmd_Cat, &QPushButton::clicked, this, [this] { Cmd_Cat_Click(); });
    On(cmdCompType, &QPushButton::clicked, this, [this] { cmdCompType_Click(); });
    On(cmd_related_party, &QPushButton::clicked, this,
       [this] { orv::parties::Pick_Related_Party(txt_related_party, txt_related_pname); });
    On(cmdTaxCode, &QPushButton::clicked, this, [this] { orv::parties::Pick_Tds_Tax_Code(txt_TaxCode, txt_TaxDesc); });
    On(Cmd_GstStatecode, &QPushButton::clicked, this, [this] {
        orv::parties::Pick_Pair(Txt_GstStatecode, Txt_GstStateName,
                                QStringLiteral("SELECT GS_STATE_CODE Code, GS_STATE_NAME Name FROM ZB_GST_STATE_MST "
                                               "ORDER BY CAST(GS_STATE_CODE AS INTEGER)"),
                                {}, QStringLiteral("Select GST State"));
    });
    // Any change of the tick, by the user or by the form, empties the number.
    On(Chk_Service_Tax_Mand, &QCheckBox::toggled, this, [this](bool) { Txt_Serv_Tax_No->clear(); });
    On(Cmd_Pay_To, &QPushButton::clicked, this, [this] {
        Fra_PayTO->show();
        Fra_PayTO->raise();
        Vsf_PayTo->setFocus();
    });
    On(Cmd_Ok, &QPushButton::clicked, this, [this] { Fra_PayTO->hide(); });

    // The lists' grids.
    On(Vsf_PayTo, &VSFlexGrid::EnterCell, this,
       [this] { Add_Blank_Row_If_Last_Filled(*Vsf_PayTo, Vsf_PayTo->Row(), supl_lists::payto::Name); });
    // Asked both on entering a cell and after an edit, so that filling the last row makes the next
    // blank one available without a separate button. The name column decides whether a row counts
    // as filled. The supporting papers below work the same way.
    On(Vsf_PayTo, &VSFlexGrid::AfterEdit, this,
       [this](int row, int) { Add_Blank_Row_If_Last_Filled(*Vsf_PayTo, row, supl_lists::payto::Name); });
    On(Vsf_PayTo, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == vbKeyDelete) Delete_Row(*Vsf_PayTo, supl_lists::payto::Name);
    });
    On(VSF_Supporting, &VSFlexGrid::EnterCell, this,
       [this] { Add_Blank_Row_If_Last_Filled(*VSF_Supporting, VSF_Supporting->Row(), supl_lists::paper::Name); });
    On(VSF_Supporting, &VSFlexGrid::AfterEdit, this,
       [this](int row, int) { Add_Blank_Row_If_Last_Filled(*VSF_Supporting, row, supl_lists::paper::Name); });
    On(VSF_Supporting, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == vbKeyDelete) Delete_Row(*VSF_Supporting, supl_lists::paper::Name);
    });
    // Refusing each edit keeps free text out of the sister companies; the user adds them through
    // Pick_Sister_Company, reached here with F9.
    On(VSF_Sister, &VSFlexGrid::BeforeEdit, this, [](int, int, bool& cancel) { cancel = true; });
    On(VSF_Sister, &VSFlexGrid::EnterCell, this, [this] { Sister_EnterCell(); });
    On(VSF_Sister, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == vbKeyF9) Pick_Sister_Company();
    });
    // Both declarations come last because they hand over the control pointers themselves: fields_
    // receives the boxes and save_ receives cmd_save, so these must have been created by now.
    Declare_Fields();
    Declare_Save();
}

// The supplier's columns of ZB_SUPLMST, each once, in the order they are
// shown (the service tax tick before its number: a change of the tick
// empties the number).
void Mst_Supl::Declare_Fields() {
    using orv::db::Field;
    // Makes a description lookup for one record type. The numbers have to agree with the pick
    // lists: the category uses 23 here and in Cmd_Cat_Click, the company type 40 here and in
    // cmdCompType_Click. If they differed, a code picked from one list would come back after
    // loading with the description of another.
    auto sundry = [](int recType) { return [recType](const QString& code) { return Get_Sundry_Desc(recType, code); }; };
    fields_.Text(txt_sup_name, QStringLiteral("SM_NAME"));
    // The box index is one behind the column number: Txt_Add[0] belongs to SM_ADDL_1 and
    // Txt_Add[4] to SM_ADDL_5.
    for (int i = 0; i < 5; ++i) fields_.Text(Txt_Add[i], QStringLiteral("SM_ADDL_%1").arg(i + 1));
    // In this chain a coded box shows a description while the column holds the code. The tax
    // status treats whatever is not 'C' as Other, so a row with an empty status is shown as Other
    // and stored as 'O' at its next save. XM_TAXDESC has no function that reads it back from the
    // form: it comes from the join with ZB_TAXMST in Populate and is no column of the supplier's
    // table. SM_SUPPLIER_CODE and the approval columns are left out on purpose of the write steps,
    // which set them themselves.
    fields_.Coded(Txt_State, QStringLiteral("SM_STATE"), [](const QString& code) { return orv::parties::It_State_Desc(code); })
        .Text(Txt_Pin, QStringLiteral("SM_PIN"))
        .Text(txt_cst, QStringLiteral("SM_CST_NO"))
        .Text(txt_Local, QStringLiteral("SM_LST_NO"))
        .Coded(Txt_Cat, QStringLiteral("SM_CATEGORY"), sundry(23))
        .Text(txt_pan_girno, QStringLiteral("SM_IT_PAN"))
        .Coded(txtCompType, QStringLiteral("SM_COMPANY_TYPE"), sundry(40))
        .Add({QStringLiteral("SM_TAX_STATUS"),
              [this](const Field& f) { (f.Str() == QLatin1String("C") ? OptCompany : optOther)->setChecked(true); },
              [this] { return QVariant(OptCompany->isChecked() ? QStringLiteral("C") : QStringLiteral("O")); }, {}})
        .Code_And_Name(txt_related_party, txt_related_pname, QStringLiteral("SM_RELATED_PARTY"), Get_Related_Party_Name)
        .Text(txt_TaxCode, QStringLiteral("SM_TAX_CODE"), false)
        // Shown only: the tax code's description, read with the supplier.
        .Add({QStringLiteral("XM_TAXDESC"), [this](const Field& f) { txt_TaxDesc->setText(f.Str()); }, {}, {}})
        .Check(chk_active, QStringLiteral("SM_ACTIVE_YN"))
        .Coded(txt_team, QStringLiteral("SM_TEAM"), sundry(10))
        .Coded(txt_loc, QStringLiteral("SM_LOCATION"), sundry(6))
        .Text(Txt_Phone, QStringLiteral("SM_PHONE"))
        .Text(Txt_Contact_Person, QStringLiteral("SM_CONTACT_PERSON"))
        .Text(txt_Email, QStringLiteral("SM_EMAILID"))
        .Check(Chk_Service_Tax_Mand, QStringLiteral("SM_SERVICE_TAX_YN"))
        .Text(Txt_Serv_Tax_No, QStringLiteral("SM_SERVICE_TAX_NO"))
        .Check(Chk_tds_Reqd, QStringLiteral("SM_TDS_YN"))
        .Code_And_Name(Txt_GstStatecode, Txt_GstStateName, QStringLiteral("SM_GST_STATE"), Get_State_Name)
        .Text(Txt_GSTIN, QStringLiteral("SM_GSTIN"), false)
        .Check(Chk_Comp, QStringLiteral("SM_COMPOSITION_DEALER_YN"))
        .Check(Chk_ForceRCM, QStringLiteral("SM_FORCE_RCM_YN"));
}

void Mst_Supl::Form_Load() {
    Center_Form(*this);
    // Has to precede the choice of mode_ below, which asks save_ whether the form is view-only.
    save_.View_Only(g_ViewOnly == -1);
    // Copied here, so a later change of the global does not switch a window that is already open
    // from one use to the other.
    approveMode_ = g_ApproveMode == 1;
    mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
    SSTab1->Set_Tab(0);
    cmdSlabA->setEnabled(false);
    cmdSlabB->setEnabled(false);
    Fra_Sister->hide();
    Fra_PayTO->hide();
    Init_Sister_Grid();
    Init_PayTo_Grid();
    Init_Supporting_Grid();
    Show_New_Supplier_Stamps();
    Chk_Service_Tax_Mand->setChecked(false);
    optOther->setChecked(true);
    save_.Allow(true);
    Show_Active_Access();
    // Approve mode gets no proposed code: Show_Active_Access has just locked the box, and the
    // approver chooses an existing supplier from the list.
    if (!approveMode_) {
        Set_Code_Locked(false);
        // The form opens whether or not a code could be proposed.
        Guard([this] { Get_New_Supplier_Code(); }, vbOKOnly, this);
    }
    // No supplier is loaded yet, so there is nothing to approve. Populate enables the button once
    // it has read a row that is waiting.
    Cmd_Approve->setEnabled(false);
}

// The approver sets a locked code active; anyone else enters a supplier
// that stays inactive until approved.
void Mst_Supl::Show_Active_Access() {
    if (approveMode_) {
        Set_Code_Locked(true);
        chk_active->setEnabled(true);
    } else {
        // The tick is removed as well as disabled, because chk_active is saved like any other
        // field: a tick left behind would store the supplier as active before its approval.
        chk_active->setChecked(false);
        chk_active->setEnabled(false);
    }
}

void Mst_Supl::Form_Activate() {
    if (Is_Mdi_Child()) Frame_Window()->showMaximized();
}

bool Mst_Supl::eventFilter(QObject* watched, QEvent* event) {
    // Passing through the box without a change then neither repeats the questions of Check_Code
    // nor loads the row over unsaved entries.
    if (watched == txt_sup_code && event->type() == QEvent::FocusIn) codeOnEntry_ = txt_sup_code->text();
    return Form::eventFilter(watched, event);
}

void Mst_Supl::Set_Code_Locked(bool locked) { txt_sup_code->setReadOnly(locked); }

void Mst_Supl::Show_Approved_Stamp(const QString& by, const QDateTime& when) {
    Lbl_Approved_By->setText(by);
    Lbl_Approved_Date->setText(Stamp_Text(when));
}

// The stamps and approval of a supplier not on file.
void Mst_Supl::Show_New_Supplier_Stamps() {
    stamps_->Show_New();
    Show_Approved_Stamp(QString(), QDateTime());
    Lbl_Approved->setText(QStringLiteral("Not Approved"));
    // Matches the 'N' that Write_Supplier_Row gives a new row, so after the first save the reload
    // step can judge the Approve button without reading the row again.
    approval_ = QStringLiteral("N");
}

// Turns whatever goes wrong while a code is proposed into a refusal with its own heading.
// Form_Load catches it through Guard so that the form still opens; Cmd_Clear_Click lets it pass on
// to its caller.
void Mst_Supl::Get_New_Supplier_Code() {
    try {
        txt_sup_code->setText(orv::parties::Propose_Supplier_Code(App_Conn()));
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("Error in generating code : \n") + Error_Description(e));
    }
}

// Runs when the code box is left. Define mode insists on the leading S, approve mode merely asks
// about it, and a code that gets through is handed to Populate, known or not.
void Mst_Supl::Check_Code(bool& cancel) {
    const QString text = txt_sup_code->text();
    // This test stands before the comparison with the earlier text, so in define mode an unchanged
    // or empty code is refused too. The case counts: "s00123" does not start with 'S'. cancel is
    // set before the throw, since nothing after the throw would run.
    if (!approveMode_ && !text.startsWith(QLatin1Char('S'))) {
        cancel = true;
        throw orv::db::Refusal(QStringLiteral("Supplier Code should start with S "), vbCritical);
    }
    if (text == codeOnEntry_) return;
    // Recorded before the questions, so that validating the same text again returns above instead
    // of asking a second time.
    codeOnEntry_ = text;
    // The length is a warning, not a rule. "S12" has three characters and brings the question;
    // "S00123" has six and passes without one. Yes goes on with the short code, No empties the box
    // and loads nothing.
    if (text.trimmed().size() < 6 &&
        MsgBox(QStringLiteral("Supplier Code must be 6 digit\nDo you want to continue?"), vbYesNo) == vbNo) {
        txt_sup_code->clear();
        return;
    }
    // Define mode has already refused such a code above, so this question comes up in approve mode
    // only.
    if (!text.startsWith(QLatin1Char('S')) &&
        MsgBox(QStringLiteral("Supplier Code must start with S \nDo you want to continue?"), vbYesNo) == vbNo) {
        txt_sup_code->clear();
        return;
    }
    Populate();
}

// Looks the code up without regard to case or outer blanks and sets the form for either outcome: a
// row found is shown for editing, no row means a new supplier. The left join keeps a supplier
// whose tax code is empty or has no entry of type 'D' in ZB_TAXMST; its description is then empty.
// An inner join would make that supplier look as if it were not on file, and a save would try to
// insert it again.
void Mst_Supl::Populate() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT S.*, X.XM_TAXDESC FROM ZB_SUPLMST S LEFT JOIN ZB_TAXMST X "
                           "ON X.XM_TAXCODE = S.SM_TAX_CODE AND X.XM_TAXTYPE = 'D' "
                           "WHERE UPPER(S.SM_SUPPLIER_CODE) = UPPER(?)"),
            {txt_sup_code->text().trimmed()});
    // With mode_ at New the next save inserts. The code is unlocked so that a mistyped one can be
    // corrected.
    if (rs.RecordCount() == 0) {
        mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
        Set_Code_Locked(false);
        Show_New_Supplier_Stamps();
        Cmd_Approve->setEnabled(false);
        if (approveMode_) {
            chk_active->setEnabled(true);
        } else {
            chk_active->setChecked(false);
            chk_active->setEnabled(false);
        }
        return;
    }
    auto str = [&rs](const char* column) { return rs[QLatin1String(column)].Str(); };
    // The stored spelling replaces the typed one, as the search ignores case: "S00a12" typed for a
    // row "S00A12" is shown as "S00A12".
    txt_sup_code->setText(str("SM_SUPPLIER_CODE"));
    fields_.Load(rs);
    if (!save_.Is_View_Only()) mode_ = Record_Mode::Edit;
    // Write_Supplier_Row takes the code for its WHERE clause from the box. Locking it ensures that
    // an edited supplier is written back to the row it was loaded from.
    Set_Code_Locked(true);
    Populate_Sister_Company();
    Populate_PayTo();
    Populate_Supporting();
    Show_Sister_Frame(str("SM_CATEGORY"));
    stamps_->Show_Row(rs, QStringLiteral("SM_"));
    Show_Approved_Stamp(str("SM_APPROVED_BY"), rs[QStringLiteral("SM_APPROVED_DATE")].DateTime());
    const QString approved = str("SM_APPROVED_YN");
    chk_active->setEnabled(approveMode_);
    // A row without an approval flag leaves the label and the buttons as
    // they were: it is neither waiting for approval nor approved.
    if (approved == QLatin1String("N") || approved == QLatin1String("Y")) {
        // In approve mode Save is allowed for both states, and Approve only for a supplier still
        // at 'N' when the form is not view-only. In define mode it is the state that decides on
        // Save: 'N' gives Allow(true), 'Y' gives Allow(false), and Approve stays disabled.
        const bool isApproved = approved == QLatin1String("Y");
        Lbl_Approved->setText(isApproved ? QStringLiteral("Approved") : QStringLiteral("Not Approved"));
        if (approveMode_) {
            Cmd_Approve->setEnabled(!isApproved && !save_.Is_View_Only());
            save_.Allow(true);
        } else {
            Cmd_Approve->setEnabled(false);
            save_.Allow(!isApproved);
        }
    } else if (!approveMode_) {
        Cmd_Approve->setEnabled(false);
    }
    // Kept exactly as read, an empty flag included. The reload step after a save compares it with
    // 'N', so a supplier without a flag does not get the Approve button there.
    approval_ = approved;
}

void Mst_Supl::Show_Sister_Frame(const QString& categoryCode) {
    Fra_Sister->setVisible(orv::parties::Is_Broker_Category(categoryCode));
    // Qt reports a widget as visible only when its parents are visible too. If another tab is in
    // front, the frame is marked to be shown but isVisible is still false, and the raise is
    // skipped.
    if (Fra_Sister->isVisible()) Fra_Sister->raise();
}

void Mst_Supl::cmd_sup_Click() {
    Lov_Picker lov;
    // Only the flag 'N' is marked in the Status column. Approved suppliers and those without a
    // flag both have an empty status in this list.
    lov.Show_List(QStringLiteral("SELECT SM_SUPPLIER_CODE Code, SM_NAME Name, "
                                 "CASE WHEN SM_APPROVED_YN = 'N' THEN 'Not Approved' ELSE NULL END Status, "
                                 "SM_ADDL_1, SM_ADDL_2, SM_ADDL_3, SM_CST_NO, SM_LST_NO, SM_CATEGORY, SM_IT_PAN, "
                                 "SM_COMPANY_TYPE, SM_TAX_STATUS FROM ZB_SUPLMST ORDER BY SM_NAME"),
                  App_Conn(), 3, QStringLiteral("Select Supplier"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    txt_sup_code->setText(pick.Get_Column_1());
    txt_sup_name->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    // The code came from the list and is loaded just below, so it is recorded as seen; Check_Code
    // then does not question or load it again.
    codeOnEntry_ = txt_sup_code->text();
    Populate();
    SSTab1->Set_Tab(0);
    // Whether the code box holds anything decides the rest. With an empty code the form goes back
    // to a new supplier and the box can be typed in; with a picked one it is locked for editing.
    // View-only forms keep the mode that Populate left.
    const bool picked = !txt_sup_code->text().isEmpty();
    if (!save_.Is_View_Only()) mode_ = picked ? Record_Mode::Edit : Record_Mode::New;
    Set_Code_Locked(picked);
}

// The category and company-type lists show the description first and keep
// the code behind it.
void Mst_Supl::Cmd_Cat_Click() {
    Pick_Into(Txt_Cat, Sundry_By_Desc_Sql(), {23}, QStringLiteral("Select Supplier category"), 2, 1, 1);
    // The box itself shows the description, while the broker test needs the code, which is kept in
    // the tag. The frame thus follows the chosen category at once, before a save.
    Show_Sister_Frame(Tag(Txt_Cat));
}

void Mst_Supl::cmdCompType_Click() {
    Pick_Into(txtCompType, Sundry_By_Desc_Sql(), {40}, QStringLiteral("Select Supplier category"), 2, 1, 1);
}

// The check step of the save. The first test that fails throws, so the user gets one message at a
// time and Write_Supplier_Row is not reached.
void Mst_Supl::Validate_Supplier() {
    using orv::db::Refusal;
    if (txt_sup_code->text().isEmpty()) throw Refusal(QStringLiteral("Enter Supplier Code"), vbCritical, Title);
    if (txt_sup_name->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Enter Supplier Name"), vbCritical, Title);
    if (Chk_Service_Tax_Mand->isChecked() && Txt_Serv_Tax_No->text().isEmpty())
        throw Refusal(QStringLiteral("Enter Service Tax Number"), vbCritical);
    if (Chk_tds_Reqd->isChecked() && txt_TaxCode->text().isEmpty()) throw Refusal(QStringLiteral("Enter taxcode "));
    // Goes by the tax code, not by the tick: a supplier with a tax code needs the PAN even if
    // Chk_tds_Reqd is off. With the tick on, the test above demands the tax code, and so in the
    // end the PAN as well.
    if (!txt_TaxCode->text().isEmpty() && txt_pan_girno->text().isEmpty())
        throw Refusal(QStringLiteral("Enter PAN GIR No"), vbCritical);
    // A GSTIN the GST register and the expense voucher's bill could not
    // name, or one without the state it is registered in, is refused; what
    // passes is stored as typed.
    const QString gstin = Txt_GSTIN->text().trimmed();
    // The GSTIN is optional, and a GST state chosen without one is accepted.
    if (gstin.isEmpty()) return;
    if (!orv::parties::Is_Gstin_Form(gstin))
        throw Refusal(QStringLiteral("Enter Valid GSTIN"), vbCritical, Title).Informative(orv::parties::Gstin_Form_Text());
    if (Txt_GstStatecode->text().isEmpty())
        throw Refusal(QStringLiteral("Select GST State"), vbCritical, Title)
            .Informative(QStringLiteral("The GSTIN %1 needs the GST State it is registered in (\"....\" beside GST State).")
                             .arg(gstin));
}

// fields_ supplies the columns shown on the form for both cases, and each branch adds its own
// stamps. mode_ chooses the branch, so it must still be what Populate or the clear set for this
// code.
void Mst_Supl::Write_Supplier_Row(orv::db::Connection& c, const QDateTime& now) {
    const QString code = txt_sup_code->text();
    orv::db::Row r(QStringLiteral("ZB_SUPLMST"));
    fields_.Fill(r);
    if (mode_ == Record_Mode::Edit) {
        // Define mode may change only a supplier still waiting for approval;
        // one approved since it was loaded is read again here, under a lock.
        if (!approveMode_) {
            // The row is read through c, the connection that also does the update, so that the
            // lock is held by the one that writes. A lock taken on another connection would make
            // this update wait for it instead of protecting it.
            orv::db::Recordset rs(c);
            rs.Open(QStringLiteral("SELECT SM_APPROVED_YN FROM ZB_SUPLMST WHERE UPPER(SM_SUPPLIER_CODE) = UPPER(?)") +
                        c.ForUpdate(),
                    {code.trimmed()});
            // A row that has disappeared passes this test, because the count is 0. The update
            // further down reports that case with its own message.
            if (rs.RecordCount() && rs["SM_APPROVED_YN"].Str() == QLatin1String("Y"))
                throw orv::db::Refusal(
                    QStringLiteral("Error : Supplier %1 has been approved: it is changed from Approve Supplier")
                        .arg(code.trimmed()));
        }
        // The approval and the entry stamps stay as they are.
        r.Set({{"SM_UPDATED_BY", g_UserShortName}, {"SM_UPDATED_DATE", now}});
        r.Update(c, QStringLiteral("UPPER(SM_SUPPLIER_CODE) = UPPER(?)"), {code.trimmed()},
                 QStringLiteral("Supplier %1 is no longer on file").arg(code.trimmed()));
        return;
    }
    // A new supplier starts at 'N' in approve mode as well; turning it to 'Y' is left to approve_.
    // The code is set only here and not through fields_, so an update does not touch it.
    r.Set({{"SM_APPROVED_YN", QStringLiteral("N")}, {"SM_ENTERED_BY", g_UserShortName}, {"SM_ENTERED_DATE", now},
           {"SM_SUPPLIER_CODE", code}})
        .Insert(c);
}

// Only stores the steps of the two flows; they run later, from Save and from Cmd_Approve_Click.
// Because they are called after this method has returned, they work on the members of the form and
// not on local variables.
void Mst_Supl::Declare_Save() {
    save_.button = cmd_save;
    save_.check = [this] { Validate_Supplier(); };
    save_.question = QStringLiteral("Are you sure ? ");
    save_.write = [this](orv::db::Connection& c) {
        // The supplier's row comes before its lists. If it has been approved meanwhile or is gone,
        // the refusal leaves this step before any of the three lists is written.
        Write_Supplier_Row(c, c.ServerNow());
        Save_Sister_Company();
        Save_PayTO();
        Save_Supporting();
    };
    save_.failed = [this] { stamps_->Clear_Update(); };
    save_.saved = [this] {
        // The write does not change mode_, so it still tells an update from an insert, and a new
        // supplier has no update stamp to show.
        if (mode_ == Record_Mode::Edit) stamps_->Show_Updated();
        // The supporting papers as stored, with the numbers given to new ones.
        Populate_Supporting();
    };
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Record Saved.");
    save_.messageTitle = Title;
    save_.reload = [this] {
        Set_Code_Locked(false);
        // All three conditions are needed. A waiting supplier saved in approve mode can be
        // approved straight away, while in define mode or on a view-only form the button stays off
        // whatever approval_ holds.
        Cmd_Approve->setEnabled(approveMode_ && !save_.Is_View_Only() && approval_ == QLatin1String("N"));
        // Form_Load and Cmd_Clear_Click switch the slab buttons off; after a save there is a
        // stored supplier whose code Show_Slabs can pass on.
        cmdSlabA->setEnabled(true);
        cmdSlabB->setEnabled(true);
    };

    // Approval is a save of its own: one conditional statement, so that a
    // supplier approved meanwhile by someone else is not approved (and
    // stamped) a second time. Its failure is shown as its description.
    approve_.write = [this](orv::db::Connection& c) {
        const QString code = txt_sup_code->text().trimmed();
        // Kept in a member so that the saved step can show the very time that was stored, without
        // reading the row again.
        approvedAt_ = c.ServerNow();
        // Only these four columns are written, so changes still unsaved in the boxes are not
        // stored by approving. If two approvers act on one supplier, the first update changes 1
        // row; the second no longer finds 'N', changes 0 and is refused. A missing row gives 0
        // too, which is why the message names both causes.
        if (orv::db::Row(QStringLiteral("ZB_SUPLMST"))
                .Set({{"SM_APPROVED_YN", QStringLiteral("Y")},
                      {"SM_APPROVED_BY", g_UserShortName},
                      {"SM_ACTIVE_YN", QStringLiteral("Y")},
                      {"SM_APPROVED_DATE", approvedAt_}})
                .Update_Any(c, QStringLiteral("UPPER(SM_SUPPLIER_CODE) = UPPER(?) AND SM_APPROVED_YN = 'N'"), {code}) != 1)
            throw orv::db::Refusal(QStringLiteral("Supplier %1 is not on file or is approved already").arg(code),
                                   vbCritical);
    };
    approve_.failureText = [](const std::exception& e) { return Error_Description(e); };
    approve_.failureStyle = vbCritical;
    // Brings the controls in line with what was written. Calling Populate instead would load the
    // whole row and replace entries the user has not saved yet.
    approve_.saved = [this] {
        chk_active->setChecked(true);
        chk_active->setEnabled(true);
        Lbl_Approved->setText(QStringLiteral("Approved"));
        approval_ = QStringLiteral("Y");
        Show_Approved_Stamp(g_UserShortName, approvedAt_);
        Cmd_Approve->setEnabled(false);
    };
}

void Mst_Supl::Cmd_Approve_Click() {
    // Repeats the conditions under which the button is enabled, so the rule does not rest on the
    // button's state alone.
    if (!approveMode_ || save_.Is_View_Only()) return;
    approve_.Run();
}

void Mst_Supl::Cmd_Clear_Click() {
    // The text and the tag go together. A coded box keeps its code in the tag, and emptying only
    // the text would leave the old supplier's code behind an empty box.
    for (QLineEdit* box : {txt_sup_code, txt_sup_name, txt_cst, txt_Local, txt_pan_girno, Txt_Pin, txt_Email, Txt_Phone,
                           Txt_Contact_Person, Txt_GSTIN, Txt_State, Txt_Cat, txtCompType, txt_related_party,
                           txt_related_pname, txt_TaxCode, txt_TaxDesc, Txt_GstStatecode, Txt_GstStateName}) {
        box->clear();
        Set_Tag(box, QString());
    }
    for (QLineEdit* box : Txt_Add) box->clear();
    Chk_Service_Tax_Mand->setChecked(false);
    // Needed besides the line above: toggled is sent only when the tick really changes, so with
    // the box already unticked the number would stay.
    Txt_Serv_Tax_No->clear();
    Chk_Comp->setChecked(false);
    Chk_ForceRCM->setChecked(false);
    SSTab1->Set_Tab(0);
    Set_Code_Locked(false);
    cmdSlabA->setEnabled(false);
    cmdSlabB->setEnabled(false);
    Fra_Sister->hide();
    VSF_Sister->SetRows(2);
    VSF_Sister->Clear(1, 1);
    Init_PayTo_Grid();
    Init_Supporting_Grid();
    Fra_PayTO->hide();
    Show_New_Supplier_Stamps();
    save_.Allow(true);
    Cmd_Approve->setEnabled(false);
    mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
    codeOnEntry_.clear();
    // Has to follow the unlocking of the code further up, because in approve mode it locks the box
    // again. In define mode it takes the active tick away for the new supplier.
    Show_Active_Access();
    // Stands last because it can throw and is not guarded here: if no code can be proposed, the
    // rest of the form is already cleared and an own code can be typed.
    if (!approveMode_) Get_New_Supplier_Code();
}

// The brokerage slab editor and the supplier listing belong to other
// areas; they are reached by name once the program has them.
void Mst_Supl::Show_Slabs(int set) {
    // A form that is not there gives null, and the button then does nothing. The call goes by name
    // through Qt's meta-object system, so the method's name and its argument types (int, QString,
    // QString) must match those of the target exactly; a mismatch shows up only at run time. The
    // set is 1 for slab A and 2 for slab B.
    if (Form* slabs = Form_By_Name(QStringLiteral("frmVevSlab")))
        QMetaObject::invokeMethod(slabs, "Show_Slabs", Q_ARG(int, set), Q_ARG(QString, txt_sup_code->text()),
                                  Q_ARG(QString, txt_sup_name->text()));
}

void Mst_Supl::Cmd_Listing_Click() {
    // As with the slabs, a listing form that cannot be found leaves the click without effect.
    if (Form* listing = Form_By_Name(QStringLiteral("Rep_Sulp_List"))) listing->Show();
}
