/*
 * Drives one form as a general expense voucher, an EPV refund or an RCM invoice; refund_ and rcm_,
 * fixed at construction, decide which. Picks fill boxes whose text is for display while their tags
 * hold the codes that get stored. Opening goes through Start_New or Load, which set mode_ and
 * rights_ before the form loads, clear it, and then switch widgets on or off. Save_Click gathers
 * boxes, tags and grid lines into one Epv_Doc and writes it inside a Save_Flow; posting,
 * cancelling and reversing then work on the stored voucher through mTrxId. loaded_, dirty_ and
 * mTrxId together tell a new voucher, an edited one and a stored one apart.
 */
#include "expenses/forms/Ent_EPV_General.h"

#include "banking/forms/Voucher_Grid_Lines.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Menu_Tree.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Line_Grid.h"
#include "documents/forms/Reversal_Panel.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "banking/forms/Reversal_Request.h"
#include "expenses/reports/Epv_Print.h"
#include "platform/db/Money.h"
#include "expenses/core/Epv_Checks.h"
#include "expenses/core/Epv_Reversal.h"
#include "expenses/core/Epv_Save.h"
#include "expenses/core/Epv_Who.h"
#include "app/kit/Save_Flow.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "platform/session/Business_Day.h"
#include "tax/core/Gst_Items.h"
#include "tax/core/Gst_Voucher.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "parties/core/Party_Rules.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

using namespace orv::ui;
using namespace orv::expenses;

namespace {

// The party-type box, in its order: text and code.
const std::pair<const char*, const char*> kPartyTypes[] = {
    {"Supplier", "S"}, {"Employee", "E"}, {"Client", "C"}, {"Issuer", "I"}, {"Depositor", "D"}, {"Other Parties", "O"}};

// A GST state's name; empty for a code the state table does not hold.
QString State_Name(const QString& code) {
    // Callers pass tags and bill columns that may be empty, so an empty code is answered without a
    // query. Both this and an unmatched code give an empty name, which callers test for when an
    // earlier caption should stay.
    if (code.isEmpty()) return QString();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GS_STATE_NAME FROM ZB_GST_STATE_MST WHERE GS_STATE_CODE = ?"), {code});
    return rs.RecordCount() ? rs["GS_STATE_NAME"].Str() : QString();
}

} // namespace

// Any number other than 0, 1 or 2 falls to View, the mode in which the save, post, cancel and
// reverse handlers return at once. An unknown finder mode therefore opens the voucher for looking
// at.
Ent_EPV_General::Mode Ent_EPV_General::Mode_Of_Finder_Mode(long finderMode) {
    switch (finderMode) {
    case 0: return Ent_EPV_General::Mode::Enter;
    case 1: return Ent_EPV_General::Mode::Post_Cancel;
    case 2: return Ent_EPV_General::Mode::Reverse;
    default: return Ent_EPV_General::Mode::View;
    }
}

// The company is read from its box at each call, so there is no second copy to keep in step.
// Reset_Voucher and Inward_Click test the box for text before they call this.
int Ent_EPV_General::Company() const { return orv::doc::Company_In(txtCompanyCode->text()).value(); }

Ent_EPV_General::Ent_EPV_General() : Ent_EPV_General(Kind::General) {}

// refund_ and rcm_ are set in the initializer list because Build already reads them, for the
// caption and for the service type options that an invoice alone has.
Ent_EPV_General::Ent_EPV_General(Kind kind)
    : Document_Form({Finder_Of(kind), {}}), refund_(kind == Kind::Refund), rcm_(kind == Kind::Rcm) {
    setWindowTitle(refund_ ? QStringLiteral("EPV-Refund") : rcm_ ? QStringLiteral("RCM Invoice") : QStringLiteral("General EPV"));
    Build();
    // This has to follow Build: the reversal frame it is given is created there, together with the
    // rest of rev_.
    Watch_Typing(refund_ ? QStringLiteral("refund") : rcm_ ? QStringLiteral("invoice") : QStringLiteral("voucher"),
                 {rev_.Frame_Reverse});
    // The fields a refund lacks are hidden, not left out of Build, because Reset_Voucher,
    // Clear_Click and Load set many of them without asking which kind of form this is. Leaving
    // them unbuilt would make those pointers null.
    if (!refund_) return;
    // A refund carries no GST items, supply type, location or states.
    for (QWidget* w : std::initializer_list<QWidget*>{Fra_SupplyType, txt_location, Lbl_HomeState, txt_Partystate, lbl_GSTN,
                                                      FraGST, Cmd_GST, Txt_BillAmt, Txt_CGST, Txt_SGST, Txt_IGST, txt_Cess})
        w->setVisible(false);
    // These two buttons are not kept for this purpose as a list, so they are looked up by the
    // object names Build gave them; a name changed there must be changed here too.
    for (const char* name : {"cmd_location", "Cmd_PartyState"})
        if (auto* b = findChild<QWidget*>(QString::fromLatin1(name))) b->setVisible(false);
    // The captions belong to labels without pointers of their own, so they are matched by their
    // exact text. A caption reworded in Build, for instance a space put into "SupplyState", would
    // no longer match and would stay on a refund beside a hidden box.
    for (QLabel* l : findChildren<QLabel*>())
        for (const char* caption : {"Location", "SupplyState", "Supply Type", "Bill Amount", "CGST", "SGST", "IGST", "CESS"})
            if (l->text() == QLatin1String(caption)) l->setVisible(false);
}

Ent_EPV_General::~Ent_EPV_General() = default;

// Widgets are made first and signals connected near the end, so filling the party box or clearing
// the supply type here runs none of the handlers. The line grid helper comes after its grid, and
// its hooks after the boxes they read.
void Ent_EPV_General::Build() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Named(new QLabel(refund_ ? QStringLiteral("EPV - Refund")
                                      : rcm_  ? QStringLiteral("RCM Invoice")
                                              : QStringLiteral("EPV - General"),
                                      this),
                           "Label15"));

    fraHead = Named(new QGroupBox(this), "fraHead");
    Form_Rows head(fraHead, true);
    const Pick_Row company = head.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                      {.max = 5, .readOnly = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    cmdCompany = company.button;
    const Pick_Row type = head.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.max = 10, .readOnly = true});
    txtTrxType = type.box;
    cmdTrxType = type.button;
    txtVoucherNo = head.Typed("txtVoucherNo", QStringLiteral("Voucher No"),
                              orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_DOCNO")));
    dtpVoucherDate = head.Date("dtpVoucherDate", QStringLiteral("Date"));
    ctlPeriod = Named(new UserControl1(fraHead), "ctlPeriod");
    head.Add(ctlPeriod, QStringLiteral("Period"));
    // Txt_Period and ctlPeriod take turns: Reset_Voucher shows the control for a new voucher,
    // while Load hides it and shows the stored month here as text.
    Txt_Period = head.Text("Txt_Period", QString(), {.max = 10, .readOnly = true, .noFocus = true});

    // The header, the party and its bill, and the supply's states side by
    // side; the line grid and the GST frame below them.
    auto* top = new QHBoxLayout;
    auto* headColumn = new QVBoxLayout;
    headColumn->addWidget(fraHead);
    Form_Rows status(this);
    txtStatus = status.Text("txtStatus", QStringLiteral("Status"), {.max = 60, .readOnly = true, .noFocus = true});
    headColumn->addLayout(status.Layout());
    // The rows of this block are added further down, after the party frame, but its layout is
    // placed now so that they appear under the status in the left column.
    Form_Rows supply(this);
    headColumn->addLayout(supply.Layout());
    headColumn->addStretch(1);
    top->addLayout(headColumn, 1);

    fraClient = Named(new QGroupBox(this), "fraClient");
    Form_Rows party(fraClient, true);
    const Pick_Row inward = party.Pick("Txt_inward", "Cmd_Inward", QStringLiteral("Inward No"), {.max = 10, .readOnly = true});
    Txt_inward = inward.box;
    Cmd_Inward = inward.button;
    cmb_Party = Named(new QComboBox(fraClient), "cmb_Party");
    // The one-letter code travels as item data. The handler for a changed index copies it to the
    // box's tag, and it is that tag which the picks and the save read.
    for (const auto& [text, code] : kPartyTypes) cmb_Party->addItem(QString::fromLatin1(text), QString::fromLatin1(code));
    party.Add(cmb_Party, QStringLiteral("Party Type"));
    const Pick_Row partyName = party.Pick("txt_party", "cmd_party", QStringLiteral("Party Name"), {.max = 60});
    txt_party = partyName.box;
    cmd_party = partyName.button;
    const Pick_Row payTo = party.Pick("Txt_PayTo", "Cmd_PayTo", QStringLiteral("Pay To"), {.max = 60, .readOnly = true});
    Txt_PayTo = payTo.box;
    Cmd_PayTo = payTo.button;
    const Pick_Row gl = party.Pick("Txt_GLCode", "Cmd_GLCode", QStringLiteral("GL Code"), {.max = 10, .readOnly = true},
                                   "Txt_GLDesc");
    Txt_GLCode = gl.box;
    Txt_GLDesc = gl.desc;
    Cmd_GLCode = gl.button;
    Txt_Particulars = party.Text("Txt_Particulars", QStringLiteral("Particulars"), {.max = 500});
    Txt_BillNo = party.Text("Txt_BillNo", QStringLiteral("Bill No"), {.max = 25});
    DTP_BillDate = party.Date("DTP_BillDate", QStringLiteral("Date"), true);
    // The options come back in the order they are listed here, so index 0 is GST and index 3 is
    // Non-GST. Reordering the list means reordering the four assignments below with it.
    const auto options = party.Options(QStringLiteral("Supply Type"),
                                       {{"Opt_SuplType_GST", QStringLiteral("GST")},
                                        {"Opt_SuplType_Ex", QStringLiteral("Exempted")},
                                        {"Opt_SuplType_COMP", QStringLiteral("Composition")},
                                        {"Opt_SuplType_NGST", QStringLiteral("Non-GST")}},
                                       "Fra_SupplyType");
    Opt_SuplType_GST = options[0];
    Opt_SuplType_Ex = options[1];
    Opt_SuplType_COMP = options[2];
    Opt_SuplType_NGST = options[3];
    Fra_SupplyType = findChild<QGroupBox*>(QStringLiteral("Fra_SupplyType"));
    // Clear_Supply_Type touches all four radio buttons, so it can run no earlier than this, when
    // the last of them has been assigned.
    Clear_Supply_Type();
    const Pick_Row location = supply.Pick("txt_location", "cmd_location", QStringLiteral("Location"),
                                         {.max = 40, .readOnly = true});
    txt_location = location.box;
    Lbl_HomeState = Named(new QLabel(QStringLiteral("Home State"), this), "Lbl_HomeState");
    supply.Add(Lbl_HomeState);
    const Pick_Row state = supply.Pick("txt_Partystate", "Cmd_PartyState", QStringLiteral("SupplyState"),
                                      {.max = 40, .readOnly = true});
    txt_Partystate = state.box;
    lbl_GSTN = Named(new QLabel(QStringLiteral("GSTN"), this), "lbl_GSTN");
    supply.Add(lbl_GSTN);
    // The service type options exist on an invoice alone. Reset_Voucher, Load and Save_Click test
    // rcm_ before they touch them, because on the other two kinds nothing creates them here.
    if (rcm_) {
        // Under the supply state, where the left column has room: under the
        // supply type it made the window taller than a 1366x768 screen's area.
        const auto service = supply.Options(QStringLiteral("Service Type"),
                                           {{"Opt_RCM", QStringLiteral("RCM Service")},
                                            {"Opt_Import", QStringLiteral("Import ")},
                                            {"Opt_URD", QStringLiteral("URD")}},
                                           "Fra_ServiceType");
        Opt_RCM = service[0];
        Opt_Import = service[1];
        Opt_URD = service[2];
        Fra_ServiceType = findChild<QGroupBox*>(QStringLiteral("Fra_ServiceType"));
    }
    top->addWidget(fraClient, 1);
    outer->addLayout(top);

    auto* grids = new QHBoxLayout;
    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    // This keeps room for five lines of text plus 24 pixels. With a font 16 pixels high the grid
    // gets at least 16 * 5 + 24 = 104 pixels.
    VSFTran->setMinimumHeight(VSFTran->fontMetrics().height() * 5 + 24);
    grids->addWidget(VSFTran, 1);
    Build_Gst_Frame(*grids);
    outer->addLayout(grids, 1);

    // The net of the lines with its words, and the GST totals, a row each.
    auto* amounts = new QHBoxLayout;
    Form_Rows net(this), side(this);
    txtNetAmount = net.Text("txtNetAmount", QStringLiteral("Net Amount"), {.max = 20, .width = 140, .readOnly = true});
    txtNetDrCr = side.Text("txtNetDrCr", QString(), {.max = 1, .width = 30, .readOnly = true});
    Label1 = Named(new QLabel(this), "Label1");
    CmdWho = Named(new QPushButton(QStringLiteral("?"), this), "CmdWho");
    amounts->addLayout(net.Layout());
    amounts->addLayout(side.Layout());
    amounts->addWidget(Label1, 1);
    amounts->addWidget(CmdWho);
    outer->addLayout(amounts);
    auto* gstAmounts = new QHBoxLayout;
    const Box gstBox{.max = 25, .width = 120, .readOnly = true};
    // Each tuple carries the address of a member pointer, so writing through box sets Txt_BillAmt
    // and the others themselves. Each box gets a Form_Rows of its own, which puts the five side by
    // side and not under one another.
    for (auto [box, name, caption] : {std::tuple{&Txt_BillAmt, "Txt_BillAmt", "Bill Amount"},
                                      std::tuple{&Txt_CGST, "Txt_CGST", "CGST"}, std::tuple{&Txt_SGST, "Txt_SGST", "SGST"},
                                      std::tuple{&Txt_IGST, "Txt_IGST", "IGST"}, std::tuple{&txt_Cess, "txt_Cess", "CESS"}}) {
        Form_Rows one(this);
        *box = one.Text(name, QString::fromLatin1(caption), gstBox);
        gstAmounts->addLayout(one.Layout());
    }
    gstAmounts->addStretch(1);
    outer->addLayout(gstAmounts);
    // frm_who is created further down. The lambda captures the form and reads the member when
    // clicked, so the order does no harm.
    On(CmdWho, &QPushButton::clicked, this, [this] { frm_who->setVisible(true); });


    // The four buttons that change stored vouchers are wrapped in Action with the kind of act they
    // perform. Cancel goes as Post, matching Cancel_Click, which tests rights_.post: whoever may
    // post a voucher may cancel it.
    Button_Strip strip(this, *outer);
    CmdReverse = strip.Add("CmdReverse", "RUN", QStringLiteral("Reverse"), Action(Document_Action::Reverse, [this] { Reverse_Click(); }));
    cmdReferences = strip.Add("cmdReferences", "RUN", QStringLiteral("References"), [this] { References_Click(); });
    Cmd_GST = strip.Add("Cmd_GST", "RUN", QStringLiteral("GST Details"), [this] {
        FraGST->setVisible(true);
        FraGST->raise();
    });
    CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_Click(); });
    Cmd_Cancel = strip.Add("Cmd_Cancel", "CANCEL", QStringLiteral("Cancel"), Action(Document_Action::Post, [this] { Cancel_Click(); }));
    CmdPost = strip.Add("CmdPost", "TICK", QStringLiteral("Post"), Action(Document_Action::Post, [this] { Post_Click(); }));
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), Action(Document_Action::Save, [this] { Save_Click(); }));
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // Who entered, posted, updated and reversed the voucher.
    frm_who = Named(new QGroupBox(this), "frm_who");
    auto* who = new QHBoxLayout(frm_who);
    Lbl_User = Named(new QLabel(frm_who), "Lbl_User");
    auto* whoClose = Named(new QPushButton(QStringLiteral("X"), frm_who), "cmd_who_close");
    who->addWidget(Lbl_User, 1);
    who->addWidget(whoClose, 0, Qt::AlignTop);
    frm_who->setVisible(false);
    outer->addWidget(frm_who);
    On(whoClose, &QPushButton::clicked, this, [this] { frm_who->setVisible(false); });

    // Reversing takes two steps: the Reverse button opens this panel through Reverse_Click, and
    // the panel's own Ok runs Reverse_Ok_Click, which does the writing.
    rev_ = Add_Reversal_Panel(*this, *outer, Action(Document_Action::Reverse, [this] { Reverse_Ok_Click(); }));

    On(cmdCompany, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(cmdTrxType, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    // The bill, the location and the supply state may change the states and
    // the supply type that the GST items' rates follow.
    On(Cmd_Inward, &QPushButton::clicked, this, [this] {
        Inward_Click();
        // This line is also reached when no bill was picked, since Inward_Click then returns
        // normally. A Refusal thrown there skips it.
        if (!rcm_) Reapply_Gst_Rates();
    });
    On(Cmd_GLCode, &QPushButton::clicked, this, [this] { GL_Click(); });
    On(cmd_party, &QPushButton::clicked, this, [this] { Party_Click(); });
    On(Cmd_PayTo, &QPushButton::clicked, this, [this] { Pay_To_Click(); });
    On(location.button, &QPushButton::clicked, this, [this] {
        Location_Click();
        if (!rcm_) Reapply_Gst_Rates();
    });
    On(state.button, &QPushButton::clicked, this, [this] {
        // State codes are stored as text, so they are cast for the sort: as numbers 9 comes before
        // 10, while as text "10" would come before "9".
        Pick_Into(txt_Partystate,
                  QStringLiteral("SELECT GS_STATE_CODE, GS_STATE_NAME FROM ZB_GST_STATE_MST ORDER BY CAST(GS_STATE_CODE AS INTEGER)"), {},
                  QStringLiteral("Select Supply State"), 1, 2, 2);
        if (!rcm_) Reapply_Gst_Rates();
    });
    // clicked fires when the user presses an option and not when code calls setChecked. Load and
    // Clear_Supply_Type can therefore set these buttons without the rates being worked out again
    // over stored items.
    for (QRadioButton* o : {Opt_SuplType_GST, Opt_SuplType_Ex, Opt_SuplType_COMP, Opt_SuplType_NGST})
        On(o, &QRadioButton::clicked, this, [this] {
            // An invoice's rates follow the service picked, not a later
            // change of the supply type.
            if (!rcm_) Reapply_Gst_Rates();
        });
    // A bill outside GST has no GST breakup to enter: its panel goes (GST
    // Details shows it again, its rows as they were).
    On(Opt_SuplType_NGST, &QRadioButton::clicked, this, [this] {
        if (Opt_SuplType_NGST->isChecked()) FraGST->setVisible(false);
    });
    On(cmb_Party, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        // An index below zero means no entry is selected, so there is no code to copy and the tag
        // keeps what it had.
        if (i < 0) return;
        Set_Tag(cmb_Party, cmb_Party->itemData(i).toString());
        // Index 0 is Supplier in kPartyTypes, the one type for which Pay_To_Click offers a list.
        // Moving Supplier within that table would enable the button for another type.
        Cmd_PayTo->setEnabled(i == 0);
    });
    // The number range depends on the period's year as well as on the type, so it is looked up
    // again once the user leaves the period. Without a type there is no range to look up.
    On(ctlPeriod, &UserControl1::LostFocus, this, [this] {
        if (!txtTrxType->text().isEmpty()) Barrel_Refresh();
    });
    // The words hang on the box's change signal, so they follow the amount whether Show_Totals,
    // the line grid or Load put it there.
    On(txtNetAmount, &QLineEdit::textChanged, this, [this] {
        Label1->setText(Get_Amount_In_Words(orv::ui::Shown_Paise(txtNetAmount)));
    });

    // The helper works on VSFTran by reference and so is made after the grid.
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);
    orv::entry::Line_Form_Hooks hooks;
    // The arguments are put together at each call from what the form shows then. A company, date
    // or party changed after the wiring is thus seen by the grid without being handed over again.
    hooks.args = [this] {
        orv::entry::Line_Args a;
        a.company = Company();
        a.headerPartyType = Tag(cmb_Party);
        a.docCode = Doc_Code_Text();
        a.docDate = dtpVoucherDate->Value();
        a.docYear = ctlPeriod->year;
        a.headerPartyName = txt_party->text();
        a.trxType = txtTrxType->text();
        return a;
    };
    hooks.show_totals = [this] { Show_Totals(); };
    // The row number is ignored: whichever line asks, the answer is the header's party type and
    // code.
    hooks.link_party = [this](int) { return std::pair{Tag(cmb_Party), Tag(txt_party)}; };
    hooks.total_box = txtNetAmount;
    lines_->Wire(hooks);
    On(VSFTran, &VSFlexGrid::AfterEdit, this, [this](int, int) { dirty_ = true; });
    // F4 in a line's particulars takes the voucher's narration.
    On(VSFTran, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        // Lines start at row 1, as Prefill_Voucher fills them too, so F4 leaves row 0 alone.
        if (keyCode == vbKeyF4 && VSFTran->Col() == orv::entry::col::Particulars && VSFTran->Row() >= 1)
            VSFTran->SetTextMatrix(VSFTran->Row(), orv::entry::col::Particulars, Txt_Particulars->text());
    });
    // A line's rows grow to show its whole particulars.
    On(VSFTran, &VSFlexGrid::SelChange, this, [this] {
        if (VSFTran->Row() < 1 || VSFTran->TextMatrix(VSFTran->Row(), orv::entry::col::Particulars).isEmpty()) return;
        VSFTran->SetAutoSizeMode(1);
        VSFTran->AutoSize(orv::entry::col::Particulars);
    });
    // Narration_Key ignores every key but F9, so F9 is passed to it whatever key the pick handler
    // answered to.
    On_Pick_Key(Txt_Particulars, [this] { Narration_Key(vbKeyF9); });
}

// The constructor needs this name for its base class, before refund_ and rcm_ are initialized, so
// it is worked out from the argument and not from the members.
QString Ent_EPV_General::Finder_Of(Kind kind) {
    return kind == Kind::Refund ? QStringLiteral("Fnd_EPV_Refund")
           : kind == Kind::Rcm  ? QStringLiteral("Fnd_RCM_Invoice")
                                : QStringLiteral("Fnd_EPV_General");
}

// Callers first enable buttons by mode and status, and this then takes away what the user was not
// granted. It has to come after such enabling: run earlier, a later setEnabled(true) would hand
// the button back. Print has no status rule and follows its right directly.
void Ent_EPV_General::Withhold_Ungranted_Actions() {
    CmdPrint->setEnabled(rights_.print);
    Withhold_Ungranted(rights_, {.save = cmdSave,
                                 .post = CmdPost,
                                 .cancel = Cmd_Cancel,
                                 .reverse = CmdReverse,
                                 .references = cmdReferences});
}

void Ent_EPV_General::Form_Load() {
    // Start_New and Load choose the mode and rights before they have the form loaded, and
    // modeGiven_ marks that. Without the test the finder's global mode would overwrite their
    // choice here.
    if (!modeGiven_) {
        mode_ = Mode_Of_Finder_Mode(g_FinderMode);
        rights_ = Open_Rights();
    }
    Center_Form(*this);
    dtpVoucherDate->Set_Value(orv::session::Business_Day());
    mglcode.clear();
    // The boxes are wiped before the grid is laid out, because Layout_Grid ends by writing the
    // totals into two of those boxes.
    Reset_Voucher();
    Layout_Grid();
}

void Ent_EPV_General::Open_New(Mode mode) {
    // A voucher typed and not saved is not thrown away unasked.
    if (May_Replace_Document()) Start_New(mode);
}

// Nothing is asked here; the caller has to settle that first, as Open_New does with
// May_Replace_Document and Prefill_Voucher with its own question. Mode, rights and modeGiven_ are
// set before Ensure_Loaded because Form_Load reads them.
void Ent_EPV_General::Start_New(Mode mode) {
    mode_ = mode;
    rights_ = Open_Rights();
    modeGiven_ = true;
    Ensure_Loaded();
    // Clear_Click enables the party and bill fields, so the disabling below has to come after it;
    // the other way round a new voucher would open with them editable.
    Clear_Click(true);
    // A new voucher or invoice takes its party and bill from the inward pick
    // alone; a refund may name its party itself.
    if (!refund_)
        for (QWidget* w : std::initializer_list<QWidget*>{cmb_Party, cmd_party, Txt_BillNo, DTP_BillDate})
            w->setEnabled(false);
    Show();
}

// Besides what the kit saw typed, a new voucher holding a picked bill or
// party, or lines handed over, is unsaved.
bool Ent_EPV_General::Holds_Unsaved_Typing() const {
    // The second test is for vouchers not yet stored. After a save mTrxId is set, and the party
    // still standing in its box no longer counts as unsaved input.
    return Document_Form::Holds_Unsaved_Typing() || (mTrxId == 0 && Holds_Unsaved_Input());
}

bool Ent_EPV_General::Holds_Unsaved_Input() const {
    // On a loaded voucher the boxes are full from the start, so their text proves nothing and
    // dirty_ alone decides. On a new one any filled box counts. Company and type are not looked
    // at, since Reset_Voucher carries them over to the next voucher.
    if (loaded_) return dirty_;
    if (dirty_) return true;
    for (const QLineEdit* box : {Txt_inward, txt_party, Txt_GLCode, Txt_Particulars})
        if (!box->text().isEmpty()) return true;
    return false;
}

// Lays the line grid out anew, then shows its totals and withholds ungranted buttons. Clear_Click
// and Form_Load run it after Reset_Voucher, so the party tag and the boxes read and written here
// are those of the fresh voucher.
void Ent_EPV_General::Layout_Grid(bool linkColumn) {
    lines_->Init_Entry_Grid();
    lines_->Set_Date_Control(dtpVoucherDate);
    lines_->Set_Header_Party(Tag(txt_party), QStringLiteral("S"));
    // Hidden: party type, party, stock exchange, vallan, equity type, margin
    // type, purchase/sell, contract date, shares and rate.
    lines_->Set_Grid_Columns({true, true, false, false, false, true, true, true, true, true, true, true, true, true});
    // The link column is the opening layout's (and a loaded voucher's); the
    // Clear button lays the grid out without it.
    VSFTran->SetColHidden(orv::entry::col::LinkDocNo, !linkColumn);
    // References stay off until Load finds lines of a posted document and turns them on again.
    cmdReferences->setEnabled(false);
    Show_Totals();
    Withhold_Ungranted_Actions();
}

void Ent_EPV_General::Reset_Voucher() {
    // Clear_Text_Boxes empties every text box on the form, so company and type are held here and
    // put back. A series of vouchers of one type can then be entered without picking them again.
    const QString company = txtCompanyCode->text(), name = txtCompanyDesc->text(), type = txtTrxType->text();
    Clear_Text_Boxes(*this);
    txtCompanyCode->setText(company);
    txtCompanyDesc->setText(name);
    txtTrxType->setText(type);
    txtStatus->setText(QStringLiteral("Not Posted"));
    Lbl_User->setText(g_UserShortName);
    // The range belongs to the voucher just left. If a type was carried over, Barrel_Refresh below
    // reads it again; otherwise the number counts as typed by hand until a type is picked.
    mBarrelStart = mBarrelEnd = mNextDocNo = {};
    mAutoNumber = QStringLiteral("N");
    loaded_ = false;
    // A fresh form can be saved in Enter mode alone. Load decides again for a stored voucher,
    // where status and mode both count.
    cmdSave->setEnabled(mode_ == Mode::Enter);
    CmdPost->setEnabled(false);
    Cmd_Cancel->setEnabled(false);
    CmdReverse->setEnabled(false);
    Withhold_Ungranted_Actions();
    ctlPeriod->setVisible(true);
    Txt_Period->setVisible(false);
    fraHead->setEnabled(true);
    // The period control is set up for the company first, because Barrel_Refresh on the next line
    // passes that control's year.
    if (!txtCompanyCode->text().isEmpty()) ctlPeriod->Init_Connection(Company());
    if (!txtTrxType->text().isEmpty()) Barrel_Refresh();
    // The party and bill fields start disabled here, Clear_Click then enables them, and Start_New
    // disables them again unless this is a refund. So they end up open after the Clear button and
    // on a new refund, and closed on a new voucher or invoice.
    cmb_Party->setEnabled(false);
    cmd_party->setEnabled(false);
    Txt_BillNo->setEnabled(false);
    DTP_BillDate->setEnabled(false);
    Cmd_Inward->setEnabled(true);
    Init_GST_Grid();
    FraGST->setVisible(!refund_);
    FraGST->raise();
    Cmd_GST->setEnabled(!refund_);
    Cmd_Save_GST->setVisible(false);
    lbl_saveGST->setVisible(false);
    if (rcm_) {
        // An invoice starts out as URD, so one of the three services is selected from the outset.
        Opt_URD->setChecked(true);
        Fra_ServiceType->setEnabled(true);
    }
}

void Ent_EPV_General::Clear_Click(bool linkColumn) {
    Clear_Supply_Type();
    Reset_Voucher();
    // A cleared form is a new voucher: nothing of the last party, bill or
    // state stays behind to be saved with it.
    mTrxId = 0;
    // These two flags go to the checks made at save. Left standing, they would carry the last
    // supplier's TDS and service tax marks over to the next party.
    mTdsFlag.clear();
    mServiceTaxFlag.clear();
    Lbl_HomeState->setText(QStringLiteral("Home State"));
    // The caption is what the user sees, but the tag is what the save stores, so both are reset.
    // The same goes for the GSTIN below.
    Set_Tag(Lbl_HomeState, QString());
    lbl_GSTN->setText(QStringLiteral("GSTN"));
    Set_Tag(lbl_GSTN, QString());
    // Inward_Click may have frozen this frame for the last supplier, so it is freed for the next
    // one.
    Fra_SupplyType->setEnabled(true);
    // After Clear a party may be picked directly, as well as from a bill.
    cmb_Party->setEnabled(true);
    cmd_party->setEnabled(true);
    Txt_BillNo->setEnabled(true);
    DTP_BillDate->setEnabled(true);
    Layout_Grid(linkColumn);
    // This comes last, after the form's own resetting of boxes, so that none of it is taken for
    // typing by the user.
    Forget_Typing();
}

void Ent_EPV_General::Clear_Supply_Type() {
    // An invoice opens on GST.
    if (rcm_) {
        // The buttons are auto-exclusive, so checking this one unchecks the other three.
        Opt_SuplType_GST->setChecked(true);
        return;
    }
    // No supply type until the user chooses one: the save asks for it.
    for (QRadioButton* o : {Opt_SuplType_GST, Opt_SuplType_Ex, Opt_SuplType_COMP, Opt_SuplType_NGST}) {
        // Qt does not let the checked button of an auto-exclusive group be unchecked, so
        // exclusivity is lifted for the moment of clearing and then restored. Without it the last
        // choice would remain and pass for one made on the new voucher.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// Where a pick list opens beside its button: the button's corner within the
// main window, in twips.
void Ent_EPV_General::Place_List_At(QWidget* button, int& left, int& top) const {
    const QPoint at = button->mapTo(button->window(), QPoint(0, 0));
    // Each axis uses its own resolution. A twip is 1/1440 inch, so at 96 dots per inch one pixel
    // is 15 twips and a button 100 pixels from the left gives 1500.
    left = orv::ui::grid::Pixels_To_Twips(at.x(), logicalDpiX());
    top = orv::ui::grid::Pixels_To_Twips(at.y(), logicalDpiY());
}

void Ent_EPV_General::Company_Click() {
    int left = 0, top = 0;
    Place_List_At(cmdCompany, left, top);
    orv::ui::Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST "
                                 "ORDER BY CP_COMPANYID"),
                  {}, App_Conn(), 2, QStringLiteral("Select Company"), left, top);
    const auto pick = Get_Lov_Object();
    txtCompanyCode->setText(pick.Get_Column(1));
    txtCompanyDesc->setText(pick.Get_Column(2));
    ctlPeriod->Init_Connection(Company());
    // Type, number, bill and party belong to the company chosen before.
    for (QLineEdit* box : {txtTrxType, txtVoucherNo, Txt_inward, txt_party, Txt_PayTo, Txt_BillNo}) {
        // Box and tag are cleared together: the party code, for one, lives in the tag, and left
        // behind it would be saved under the new company.
        box->clear();
        Set_Tag(box, QString());
    }
    // The range belonged to the type just cleared. It stays empty, with a typed number expected,
    // until a type of the new company is picked.
    mBarrelStart = mBarrelEnd = mNextDocNo = {};
    mAutoNumber = QStringLiteral("N");
    lbl_GSTN->setText(QStringLiteral("GSTN"));
    Set_Tag(lbl_GSTN, QString());
}

void Ent_EPV_General::Trx_Type_Click() {
    const auto pick = Pick_Into(txtTrxType,
                                QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION, TRX_NET_GLCODE FROM ZB_TRXTYPE "
                                               "WHERE TRX_COMPANY = ? AND TRX_DOCCODE = ? AND TRX_ACTIVE_YN = 'Y'"),
                                {Company(), Doc_Code_Text()}, QStringLiteral("Select Trx Type"), 1, 1, 2);
    if (pick.Chosen()) {
        // The tag takes the type's net GL code in place of the type itself. GL_Click uses it to
        // narrow its list, while the type is read from the box's text everywhere here.
        Set_Tag(txtTrxType, pick.Get_Column(3));
        Barrel_Refresh();
    }
}

// Works from the year, company and type standing on the form, so it has to run again whenever one
// of them has been replaced. Save_Click later goes by mAutoNumber to decide whether the number is
// read from the box.
void Ent_EPV_General::Barrel_Refresh() {
    Check_Doc_Barrel(txtVoucherNo, mBarrelStart, mBarrelEnd, mNextDocNo, mAutoNumber, ctlPeriod->year,
                     orv::doc::Company_In(txtCompanyCode->text()), txtTrxType->text());
}

// The flags and the GSTIN start out empty and are filled from the supplier master alone. Another
// type of party, or a supplier code not found, thus ends with none of them. The code and type are
// then handed to the grid as the header party.
void Ent_EPV_General::Set_Party_Marks(const QString& type, const QString& code) {
    mTdsFlag.clear();
    mServiceTaxFlag.clear();
    QString gstin;
    if (type == QLatin1String("S")) {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT SM_TDS_YN, SM_SERVICE_TAX_YN, SM_GSTIN FROM ZB_SUPLMST WHERE SM_SUPPLIER_CODE = ?"),
                {code});
        if (rs.RecordCount()) {
            // Only an exact Y sets a flag; a null or any other letter leaves it empty.
            if (rs["SM_TDS_YN"].Str() == QLatin1String("Y")) mTdsFlag = QStringLiteral("Y");
            if (rs["SM_SERVICE_TAX_YN"].Str() == QLatin1String("Y")) mServiceTaxFlag = QStringLiteral("Y");
            gstin = orv::parties::Copied_Gstin(rs["SM_GSTIN"].Str());
        }
    }
    // Every party pick sets the GSTIN or clears it: an employee after a
    // supplier carries none.
    Set_Tag(lbl_GSTN, gstin);
    lbl_GSTN->setText(gstin.isEmpty() ? QStringLiteral("GSTN") : QStringLiteral("GSTN : ") + gstin);
    lines_->Set_Header_Party(code, type);
}

// Offers the company's bills that are neither booked nor rejected, then fills bill, party, states
// and location from the one picked. On a general voucher it ends by limiting the supply types to
// those the supplier allows.
void Ent_EPV_General::Inward_Click() {
    if (txtCompanyCode->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    // A bill picked earlier may have frozen the frame or barred two of its options. They are freed
    // before the list opens, so that one supplier's limits are not carried over to the next.
    Fra_SupplyType->setEnabled(true);
    Opt_SuplType_COMP->setEnabled(true);
    Opt_SuplType_GST->setEnabled(true);
    // The register holds supplier and employee bills; a bill whose party is
    // in neither master is not offered.
    orv::ui::Lov_Picker lov;
    // Headed in words, the inward date in the program's date shape (the
    // bill date, read back, stays as stored).
    lov.Show_List(QStringLiteral("SELECT b.IB_INWARD_NO AS \"Inward No\", ") + orv::banking::Day_Text_Sql(QStringLiteral("b.IB_INWARD_DATE")) +
                      QStringLiteral(
                      " AS \"Inward Date\", "
                      "COALESCE(s.SM_NAME, e.EM_NAME) AS \"Party Name\", b.IB_BILL_NO AS \"Bill No\", b.IB_BILL_DATE AS \"Bill Date\", "
                      "b.IB_PARTY_CODE, b.IB_PARTY_TYPE, b.IB_HOME_STATE, b.IB_PARTY_STATE, b.IB_LOCATION "
                      "FROM ZB_INWARD_BILLS b LEFT JOIN ZB_SUPLMST s ON b.IB_PARTY_TYPE = 'S' AND s.SM_SUPPLIER_CODE = "
                      "b.IB_PARTY_CODE LEFT JOIN ZB_EMPMST e ON b.IB_PARTY_TYPE = 'E' AND e.EM_EMP_CODE = b.IB_PARTY_CODE "
                      "WHERE b.IB_COMPANY = ? AND b.IB_TRXMAIN_ID IS NULL AND COALESCE(b.IB_REJECT_YN, 'N') = 'N' "
                      "AND COALESCE(s.SM_NAME, e.EM_NAME) IS NOT NULL ORDER BY b.IB_INWARD_NO"),
                  {Company()}, App_Conn(), 4, QStringLiteral("Select Inward"), 500, 500);
    // Columns count from 1 in the order of the SELECT: 4 is the bill number, 5 its date, 6 and 7
    // the party's code and type, 8 and 9 the two states, 10 the location. A column added in the
    // middle shifts all the numbers used below.
    const auto pick = Get_Lov_Object();
    if (!pick.Chosen()) {
        Txt_PayTo->clear();
        return;
    }
    Txt_inward->setText(pick.Get_Column(1));
    Txt_BillNo->setText(pick.Get_Column(4));
    QDateTime billDate;
    // A date that cannot be read becomes a null date, so the picker does not keep the date of the
    // bill picked before.
    DTP_BillDate->Set_Value(orv::ui::grid::Parse_Date(pick.Get_Column(5), &billDate) ? billDate.date() : QDate());
    const QString type = pick.Get_Column(7), code = pick.Get_Column(6);
    for (int i = 0; i < cmb_Party->count(); ++i)
        if (cmb_Party->itemData(i).toString() == type) cmb_Party->setCurrentIndex(i);
    // setCurrentIndex emits nothing when the index is already the current one, so the handler that
    // sets the tag may not run. The tag is therefore set here in any case.
    Set_Tag(cmb_Party, type);
    txt_party->setText(pick.Get_Column(3));
    Set_Tag(txt_party, code);
    // Pay To starts as the party's own name; for a supplier it can be changed afterwards through
    // Pay_To_Click.
    Txt_PayTo->setText(pick.Get_Column(3));
    // The home state: the bill's, unless its location names a state.
    Set_Tag(Lbl_HomeState, pick.Get_Column(8));
    Lbl_HomeState->setText(QStringLiteral("HomeState: ") + State_Name(pick.Get_Column(8)));
    txt_Partystate->setText(State_Name(pick.Get_Column(9)));
    Set_Tag(txt_Partystate, pick.Get_Column(9));
    Set_Tag(txt_location, pick.Get_Column(10));
    if (!pick.Get_Column(10).isEmpty()) {
        orv::db::Recordset loc(App_Conn());
        loc.Open(QStringLiteral("SELECT SM_DESC, SM_SHORT_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 AND SM_CODE = ?"),
                 {pick.Get_Column(10)});
        if (loc.RecordCount()) {
            txt_location->setText(loc["SM_DESC"].Str());
            // For a location the short description holds its state code, and it replaces the
            // bill's home state. With 27 on the bill and 29 on the location, 29 goes into the tag
            // and is what the save stores.
            Set_Tag(Lbl_HomeState, loc["SM_SHORT_DESC"].Str());
        }
    }
    // The caption follows the tag as it finally stands. If the code has no name in the state
    // table, the caption set above is kept.
    if (const QString name = State_Name(Tag(Lbl_HomeState)); !name.isEmpty()) Lbl_HomeState->setText(name);
    // This runs before the return for other party types, because an employee's bill has to clear
    // the marks and the GSTIN of a supplier picked earlier.
    Set_Party_Marks(type, code);
    if (type != QLatin1String("S")) return;
    // The supplier's TDS code is told first, on every kind of document.
    orv::db::Recordset tax(App_Conn());
    tax.Open(QStringLiteral("SELECT SM_TAX_CODE FROM ZB_SUPLMST WHERE SM_SUPPLIER_CODE = ?"), {code});
    if (tax.RecordCount() && !tax["SM_TAX_CODE"].Str().isEmpty())
        MsgBox(QStringLiteral("This supplier is TDS applicable,TaxCode : ") + tax["SM_TAX_CODE"].Str());
    // A refund has no supply type; an invoice's supplier is taxed under
    // reverse charge whatever its registration: no supply type is forced or
    // barred.
    if (refund_ || rcm_) return;
    // The supply types the supplier allows (the save checks them again).
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SM_GSTIN, SM_COMPOSITION_DEALER_YN, SM_FORCE_RCM_YN FROM ZB_SUPLMST "
                           "WHERE SM_SUPPLIER_CODE = ?"),
            {code});
    if (rs.RecordCount() == 0) return;
    // The first matching rule wins. A supplier under forced RCM gets no choice and a frozen frame,
    // so supplyTypeChosen stays false at the save. One without a GSTIN keeps Exempted and Non-GST.
    // A composition dealer is set to Composition and frozen there. Any other keeps all four
    // options.
    if (rs["SM_FORCE_RCM_YN"].Str() == QLatin1String("Y")) {
        MsgBox(Forced_Rcm_Message());
        Clear_Supply_Type();
        Fra_SupplyType->setEnabled(false);
    } else if (rs["SM_GSTIN"].Str().trimmed().isEmpty()) {
        Clear_Supply_Type();
        Opt_SuplType_COMP->setEnabled(false);
        Opt_SuplType_GST->setEnabled(false);
    } else if (rs["SM_COMPOSITION_DEALER_YN"].Str() == QLatin1String("Y")) {
        Opt_SuplType_COMP->setChecked(true);
        Fra_SupplyType->setEnabled(false);
    }
}

void Ent_EPV_General::Party_Click() {
    // The flags are dropped before anything can refuse or return, so a pick that is broken off
    // does not leave the former party's marks for the save.
    mTdsFlag.clear();
    mServiceTaxFlag.clear();
    const QString type = Tag(cmb_Party);
    if (cmb_Party->currentIndex() < 0 || type.isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Party Type"), vbInformation);
    // The text typed in the party box acts as the filter, in upper case because the queries
    // compare it with UPPER of the name.
    const QString like = Like_Contains(txt_party->text().toUpper());
    QString sql, word;
    QVariantList values{like};
    if (type == QLatin1String("S")) {
        sql = QStringLiteral("SELECT SM_NAME, SM_SUPPLIER_CODE, SM_TAX_CODE, SM_TDS_YN, SM_SERVICE_TAX_YN FROM ZB_SUPLMST "
                             "WHERE SM_ACTIVE_YN = 'Y' AND UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE");
        word = QStringLiteral("Supplier");
    } else if (type == QLatin1String("E")) {
        if (txtCompanyCode->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        sql = QStringLiteral("SELECT EM_NAME AS Name, EM_EMP_CODE AS Code FROM ZB_EMPMST WHERE UPPER(EM_NAME) LIKE ? ESCAPE '!' "
                             "AND EM_ACTIVE_FLG = 'Y' AND EM_COMPANY = ? ORDER BY EM_EMP_CODE");
        // Values are bound in the order of the question marks: the name filter is already first in
        // the list, and the company follows for the second one.
        values << Company();
    } else if (type == QLatin1String("C")) {
        sql = QStringLiteral("SELECT CM_NAME AS Client, CM_CLIENT_NO AS Code, CM_TAXCODE, CM_TDS_YN FROM ZB_CLIENTMST "
                             "WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' AND CM_ACTIVE_FLG = 'Y' ORDER BY CM_NAME");
        word = QStringLiteral("Client");
    } else if (type == QLatin1String("I")) {
        sql = QStringLiteral("SELECT SC_SHORTNAME AS Security, SC_SECURITY_ID AS ID FROM ZB_SECURITYMST "
                             "WHERE SC_ACTIVE_YN = 'Y' AND UPPER(SC_SHORTNAME) LIKE ? ESCAPE '!' ORDER BY SC_SHORTNAME");
    } else if (type == QLatin1String("D")) {
        sql = QStringLiteral("SELECT DE_NAME AS Depositor, DE_CODE, DE_TAXCODE, DE_TDS_YN, DE_SHORTNAME FROM ZB_DEPOSITORS "
                             "ORDER BY DE_NAME");
        // This query lists all depositors and has no question mark, so the name filter must not be
        // passed along. The query for other parties does the same.
        values.clear();
        word = QStringLiteral("Depositor");
    } else {
        sql = QStringLiteral("SELECT OP_NAME AS Name, OP_PARTY_CODE, OP_TAXCODE, OP_TDS_YN FROM ZB_OTHER_PARTIES "
                             "ORDER BY OP_NAME");
        values.clear();
        word = QStringLiteral("Other Party");
    }
    // This follows the type actually searched for, in line with Pay_To_Click, which does nothing
    // for a party that is not a supplier.
    Cmd_PayTo->setEnabled(type == QLatin1String("S"));
    orv::ui::Lov_Picker lov;
    lov.Show_List(sql, values, App_Conn(), 1, QStringLiteral("Select Party"), 500, 500);
    const auto pick = Get_Lov_Object();
    // A pick broken off empties the party altogether, name, code and marks. Keeping the tag while
    // the name is gone would let a code be saved that nobody sees.
    if (!pick.Chosen()) {
        txt_party->clear();
        Set_Tag(txt_party, QString());
        Txt_PayTo->clear();
        Set_Party_Marks(type, QString());
        return;
    }
    txt_party->setText(pick.Get_Column(1));
    Set_Tag(txt_party, pick.Get_Column(2));
    // A depositor is paid under the short name in column 5 of its query; for the others the
    // party's name serves.
    Txt_PayTo->setText(type == QLatin1String("D") ? pick.Get_Column(5) : pick.Get_Column(1));
    // Set_Party_Marks clears both flags, so it has to run before the lines below that set them
    // from the pick. Afterwards it would wipe the TDS mark of a client, a depositor or another
    // party, which it does not look up itself.
    Set_Party_Marks(type, pick.Get_Column(2));
    // word is set just for the four queries that return a tax code in column 3 and a TDS flag in
    // column 4. Employees and securities have two columns and skip this. Column 5 means service
    // tax for a supplier but the short name for a depositor, hence the test on the type.
    if (!word.isEmpty()) {
        if (!pick.Get_Column(3).isEmpty())
            MsgBox(QStringLiteral("This ") + word + QStringLiteral(" is TDS applicable,TaxCode : ") + pick.Get_Column(3));
        if (pick.Get_Column(4) == QLatin1String("Y")) mTdsFlag = QStringLiteral("Y");
        if (type == QLatin1String("S") && pick.Get_Column(5) == QLatin1String("Y")) mServiceTaxFlag = QStringLiteral("Y");
    }
}

void Ent_EPV_General::Pay_To_Click() {
    // The payee names come from a table keyed by supplier code, so for another type there is
    // nothing to offer and the click is passed over without a message.
    if (Tag(cmb_Party) != QLatin1String("S")) return;
    if (Tag(txt_party).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Party"), vbCritical);
    Pick_Into(Txt_PayTo, QStringLiteral("SELECT SP_PAYTO AS PayTo FROM ZB_SUPLMST_PAYTO WHERE SP_SUPL_CODE = ?"),
              {Tag(txt_party)}, QStringLiteral("Select PayTo"), 1, 1, 1);
}

void Ent_EPV_General::Location_Click() {
    if (txtCompanyCode->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(cmdCompany);
    const auto pick = Pick_Into(txt_location,
                                QStringLiteral("SELECT SM_DESC, SM_CODE, SM_SHORT_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 "
                                               "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                                {}, QStringLiteral("Select Location"), 2, 1, 1);
    if (!pick.Chosen()) return;
    // As in Inward_Click, the location's short description is the home state's code. It is kept in
    // the tag even if the state table has no name for it; the caption then stays as it was.
    Set_Tag(Lbl_HomeState, pick.Get_Column(3));
    if (const QString name = State_Name(pick.Get_Column(3)); !name.isEmpty()) Lbl_HomeState->setText(name);
}

void Ent_EPV_General::GL_Click() {
    const auto pick = Pick_Into(Txt_GLCode,
                                QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_PARTY_APPL = ? "
                                               "AND GM_ACTIVE_YN = 'Y' AND GM_GLCODE LIKE ? ESCAPE '!' ORDER BY GM_GLCODE"),
                                // the type's own net GL code, as picked for it: itself only
                                {Tag(cmb_Party), Like_Code_Or_All(Tag(txtTrxType))},
                                QStringLiteral("Select Gl Code"), 1, 1, 2);
    Txt_GLCode->setText(pick.Chosen() ? pick.Get_Column(1) : QString());
    Txt_GLDesc->setText(pick.Chosen() ? pick.Get_Column(2) : QString());
    // Save_Click prefers mglcode to the box when both hold something, so the two are kept equal
    // here. A pick broken off empties both.
    mglcode = Txt_GLCode->text();
}

void Ent_EPV_General::Show_Totals() {
    txtNetAmount->setText(lines_->NetText());
    txtNetDrCr->setText(lines_->NetDrCr());
}

// Opened from the finder, the mode is the one the finder was started in. Open_Document instead
// derives it from the voucher's own status.
void Ent_EPV_General::Populate(qint64 trxId) { Load(trxId, Mode_Of_Finder_Mode(g_FinderMode), Open_Rights()); }

void Ent_EPV_General::Open_Document(qint64 trxId, bool viewOnly) {
    // What the voucher's status allows, and only what the user was granted:
    // entering, posting and cancelling, and reversing are programs of their own.
    Mode mode = Mode::View;
    const Document_Rights held = Open_Rights();
    const Document_Rights rights = viewOnly ? held.Looking_Only() : held;
    // The status is looked up just for a user who holds some right and did not ask merely to view.
    // N leads to Post_Cancel, in which Load also allows saving, and Y to Reverse; any other flag,
    // or no row at all, stays with View.
    if (!viewOnly && held.Any()) {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT TM_FINALISED_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0"), {trxId});
        const QString flag = rs.RecordCount() ? rs["TM_FINALISED_FLG"].Str() : QString();
        if (flag == QLatin1String("N")) mode = Mode::Post_Cancel;
        else if (flag == QLatin1String("Y")) mode = Mode::Reverse;
    }
    Load(trxId, mode, rights);
}

// Reads the voucher in one query ordered by serial number: the first row fills the header, the
// rest go to the line grid. The query comes before anything on the form is changed, so an id that
// does not match leaves the form as it was.
void Ent_EPV_General::Load(qint64 trxId, Mode mode, const Document_Rights& rights) {
    orv::db::Recordset rs(App_Conn());
    // The inner join to the transaction types, with this form's document code, keeps out other
    // kinds of document. The GL master is joined on the left, so a voucher whose GL code is not
    // found there still loads.
    rs.Open(QStringLiteral("SELECT t.*, g.GM_DUMMY_FLG, g.GM_PARTY_APPL, g.GM_GLDESC FROM ZB_FIN_TRXMAIN t "
                           "LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE JOIN ZB_TRXTYPE y "
                           "ON y.TRX_COMPANY = t.TM_SRC_COMPANY AND y.TRX_TYPE = t.TM_TRXTYPE AND y.TRX_DOCCODE = '") + Doc_Code_Text() +
                QStringLiteral("' WHERE t.TM_TRXID = ?") +
                (refund_ ? QStringLiteral(" AND t.TM_JVTRX = 27") : QString()) + QStringLiteral(" ORDER BY t.TM_SRNO"),
            {trxId});
    if (rs.RecordCount() == 0) return;  // not an expense purchase voucher: nothing touched
    // A voucher typed and not saved is not thrown away unasked.
    if (!May_Replace_Document()) return;
    // As in Start_New, these three must be in place before Ensure_Loaded, or Form_Load would take
    // the finder's mode.
    mode_ = mode;
    rights_ = rights;
    modeGiven_ = true;
    Ensure_Loaded();
    Show();
    Clear_Click(true);
    // Clear_Click has just set loaded_ to false and mTrxId to 0, so both are set after it. Earlier
    // they would be lost, and a later save would store a new voucher instead of updating this one.
    loaded_ = true;
    mTrxId = trxId;
    mNextDocNo = rs["TM_DOCNO"].DocNo();
    mglcode = rs["TM_GLCODE"].Str();
    txtCompanyCode->setText(rs["TM_SRC_COMPANY"].Str());
    txtCompanyDesc->setText(Get_Company_Name(rs["TM_SRC_COMPANY"].Int()));
    ctlPeriod->Period = rs["TM_PERIOD"].Date();
    ctlPeriod->year = rs["TM_YEAR"].Str();
    ctlPeriod->setVisible(false);
    Txt_Period->setVisible(true);
    Txt_Period->setText(Month_Text(rs["TM_PERIOD"].Date()));
    txtTrxType->setText(rs["TM_TRXTYPE"].Str());
    // A null inward number is shown as an empty box and not as 0, because Save_Click takes any
    // text in the box as a number to store.
    Txt_inward->setText(rs["TM_INWARD_NO"].IsNull() ? QString() : QString::number(rs["TM_INWARD_NO"].Lng()));
    Txt_GLCode->setText(mglcode);
    Txt_GLDesc->setText(rs["GM_GLDESC"].Str());
    txtVoucherNo->setText(orv::doc::Doc_No_Text(mNextDocNo));
    dtpVoucherDate->Set_Value(rs["TM_DOCDATE"].Date());
    const QString type = rs["TM_PARTYTYPE"].Str();
    for (int i = 0; i < cmb_Party->count(); ++i)
        if (cmb_Party->itemData(i).toString() == type) cmb_Party->setCurrentIndex(i);
    // Set by hand because an unchanged index fires no signal, and because a type missing from the
    // list would otherwise leave the last party's code in the tag.
    Set_Tag(cmb_Party, type);
    Set_Tag(txt_party, rs["TM_PARTYCODE"].Str());
    txt_party->setText(Get_Party_Name(type, rs["TM_PARTYCODE"].Str()));
    Txt_PayTo->setText(rs["TM_PAYTO"].Str());
    Txt_Particulars->setText(rs["TM_PARTICULARS"].Str());
    Txt_BillNo->setText(rs["TM_BILLNO"].Str());
    DTP_BillDate->Set_Value(rs["TM_BILLDATE"].Date());
    Set_Tag(Lbl_HomeState, rs["TM_HOME_STATE"].Str());
    Lbl_HomeState->setText(rs["TM_HOME_STATE"].Str().isEmpty() ? QStringLiteral("Home State")
                                                               : State_Name(rs["TM_HOME_STATE"].Str()));
    Set_Tag(txt_Partystate, rs["TM_PARTY_STATE"].Str());
    txt_Partystate->setText(State_Name(rs["TM_PARTY_STATE"].Str()));
    Set_Tag(txt_location, rs["TM_HOME_LOCATION"].Str());
    txt_location->setText(Get_Sundry_Desc(6, rs["TM_HOME_LOCATION"].Str()));
    Set_Tag(lbl_GSTN, rs["TM_PARTY_GSTIN"].Str());
    lbl_GSTN->setText(rs["TM_PARTY_GSTIN"].Str().isEmpty() ? QStringLiteral("GSTN")
                                                          : QStringLiteral("GSTN : ") + rs["TM_PARTY_GSTIN"].Str());
    const QString supply = rs["TM_GST_SUPPLY_TYPE"].Str();
    Opt_SuplType_COMP->setChecked(supply == QLatin1String("C"));
    Opt_SuplType_Ex->setChecked(supply == QLatin1String("E"));
    Opt_SuplType_NGST->setChecked(supply == QLatin1String("N"));
    // Whatever is not C, E or N shows as GST, and that includes the U which an invoice for a URD
    // service is stored with.
    Opt_SuplType_GST->setChecked(supply != QLatin1String("C") && supply != QLatin1String("E") &&
                                 supply != QLatin1String("N"));
    const QString flag = rs["TM_FINALISED_FLG"].Str();
    const bool reversed = rs["TM_STATUS"].Str() == QLatin1String("R");
    // A refund shows its posting status; its reversal refuses a second one.
    txtStatus->setText(reversed && !refund_ && !rcm_ ? QStringLiteral("Reversed") : Doc_Status_Text(flag));
    // The names are read from the record while it stands on the header row, so this has to come
    // before MoveNext. The same holds for the net amount and side taken below.
    Lbl_User->setText(Epv_Who_Text(rs));
    lines_->Set_Header_Party(rs["TM_PARTYCODE"].Str(), type);
    // The party line's stored amount and side stand for the net: the grid's
    // reload does not total the lines again.
    const QString net = orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()), side = rs["TM_DRCR_FLG"].Str();
    rs.MoveNext();
    if (!rs.Eof()) {
        // A posted document's references may be looked at.
        const bool posted = lines_->Load_Doc_Into_Grid(rs);
        if (posted) cmdReferences->setEnabled(true);
    }
    // These are written after the grid is filled, so the stored figures are the ones left standing
    // in the boxes.
    txtNetAmount->setText(net);
    txtNetDrCr->setText(side);
    // Filling the form may have looked like editing, so both marks are cleared once it is done.
    // Post_Click would otherwise refuse a voucher nobody had touched.
    dirty_ = false;
    Forget_Typing();
    // Company, type, number and date are fixed once a voucher is stored. The party, its payee and
    // the bill pick are closed along with them.
    fraHead->setEnabled(false);
    cmd_party->setEnabled(false);
    cmb_Party->setEnabled(false);
    Cmd_PayTo->setEnabled(false);
    Cmd_Inward->setEnabled(false);
    Fra_SupplyType->setEnabled(false);
    const bool posted = flag == QLatin1String("Y");
    const bool unposted = flag == QLatin1String("N");
    // Mode and status must both agree. An unposted voucher in Post_Cancel mode gets Save, Post and
    // Cancel but not Reverse; a posted one in Reverse mode gets Reverse alone. A refund already
    // reversed keeps its Reverse button, since its reversal does the refusing.
    cmdSave->setEnabled(unposted && mode_ != Mode::View);
    CmdPost->setEnabled(unposted && mode_ == Mode::Post_Cancel);
    Cmd_Cancel->setEnabled(unposted && mode_ == Mode::Post_Cancel);
    CmdReverse->setEnabled(posted && (!reversed || refund_) && mode_ == Mode::Reverse);
    Withhold_Ungranted_Actions();
    if (rcm_) Fra_ServiceType->setEnabled(false);
    if (refund_) return;
    // The items of a posted voucher may be corrected while its month is open.
    const bool gstSave = posted && !reversed && mode_ != Mode::View && rights_.save &&
                         !orv::tax::Voucher_Run_Closed(App_Conn(), trxId, false);
    // The button and its label go together; Reset_Voucher hid both, and they come back just for a
    // voucher whose items may be changed.
    Cmd_Save_GST->setVisible(gstSave);
    lbl_saveGST->setVisible(gstSave);
    Load_GST_Rows(trxId);
}

// Run after a save. In Enter mode Post and Cancel stay off, while in Post_Cancel mode they come
// on, so that changes just stored can be posted. Reverse is switched off here but not on; turning
// it on is left to Load, which knows the status.
void Ent_EPV_General::Set_Buttons_For_Mode() {
    CmdPost->setEnabled(mode_ == Mode::Post_Cancel);
    Cmd_Cancel->setEnabled(mode_ == Mode::Post_Cancel);
    if (mode_ != Mode::Reverse) CmdReverse->setEnabled(false);
    Withhold_Ungranted_Actions();
}

// Checks first, then builds the document, then writes, and changes the form's state after the
// write has succeeded. A refusal or a No on the way leaves everything typed in place.
void Ent_EPV_General::Save_Click() {
    if (mode_ == Mode::View || !rights_.save || !cmdSave->isEnabled()) return;
    // A refund asks its question before the checks. The other kinds ask further down, once the
    // checks have passed and their GST items are read.
    if (refund_) {
        g_JvTrx = kJvEpvRefund;
        if (MsgBox(QStringLiteral("Are you sure ?"), vbYesNo) != vbYes) return;
    }
    // Gaps between the lines are refused before the lines are read, so the list used for both the
    // checks and the write has no holes.
    lines_->Refuse_Line_Gaps();
    const std::vector<Line> lines = orv::vouchers::Read_Lines(*VSFTran);
    Epv_Form_Values v;
    // A refund's supply type group is hidden, so it counts as chosen; otherwise the check would
    // ask for something the user cannot see.
    v.supplyTypeChosen = refund_ || Opt_SuplType_GST->isChecked() || Opt_SuplType_Ex->isChecked() ||
                         Opt_SuplType_COMP->isChecked() || Opt_SuplType_NGST->isChecked();
    v.netDrCr = txtNetDrCr->text();
    v.loaded = loaded_;
    v.inwardRequired = !refund_;
    v.docDate = dtpVoucherDate->Value();
    v.periodStart = ctlPeriod->st_date;
    v.periodEnd = ctlPeriod->End_date;
    v.inwardNo = Txt_inward->text();
    v.company = txtCompanyCode->text();
    v.trxType = txtTrxType->text();
    v.partyName = txt_party->text();
    v.payTo = Txt_PayTo->text();
    v.glCode = Txt_GLCode->text();
    v.partyTypeText = cmb_Party->currentText();
    v.tdsFlag = mTdsFlag;
    v.serviceTaxFlag = mServiceTaxFlag;
    v.lines = lines;
    Epv_Check check = Check_Epv_Form(v);
    // The check can stop halfway with a question about TDS. On Yes the remaining checks are run,
    // and their outcome is treated below like that of a first pass; on No nothing is saved.
    if (check.kind == Epv_Check::Ask_Tds) {
        if (MsgBox(check.message, vbYesNo) != vbYes) return;
        check = Check_Epv_After_Tds(v);
    }
    if (check.kind == Epv_Check::Refuse) {
        orv::db::Refusal refusal(check.message, check.style, check.title);
        // A fault in a line sends the focus to the grid at the column concerned. Otherwise the
        // check may name a box to go to, and with neither the message stands alone.
        if (check.line >= 0) {
            VSFTran->SetCol(check.column);
            refusal.Focus(VSFTran);
        } else if (!check.focus.isEmpty()) {
            refusal.Focus(check.focus);
        }
        throw refusal;
    }
    std::vector<orv::tax::Gst_Item> gstItems;
    if (!refund_) {
        Read_Gst_Items(gstItems);
        if (MsgBox(QStringLiteral("Are you sure ?"), vbYesNo) != vbYes) return;
    }

    Epv_Doc d;
    // An id makes the write an update, an empty one a new voucher. loaded_ decides and not mTrxId,
    // so a voucher goes in as new unless it was opened through Load.
    d.trxId = loaded_ ? orv::doc::Trx_Id(mTrxId) : orv::doc::Trx_Id();
    d.company = Company();
    d.year = ctlPeriod->year;
    d.trxType = txtTrxType->text();
    d.suplNo = ctlPeriod->supl_no;
    d.period = ctlPeriod->Period;
    d.docDate = dtpVoucherDate->Value();
    d.autoNumber = mAutoNumber == QLatin1String("Y");
    // With automatic numbering typedDocNo is left unset, and the text in the number box is not
    // read at all.
    if (!d.autoNumber) d.typedDocNo = Typed_Doc_No(txtVoucherNo);
    d.glCode = mglcode.isEmpty() ? Txt_GLCode->text() : mglcode;
    d.particulars = Txt_Particulars->text();
    d.partyType = Tag(cmb_Party);
    d.partyCode = Tag(txt_party);
    d.partyName = txt_party->text();
    d.payTo = Txt_PayTo->text();
    d.billNo = Txt_BillNo->text();
    d.billDate = DTP_BillDate->Value();
    // Without a bill the number stays unset, which differs from a number of 0.
    if (!Txt_inward->text().isEmpty()) d.inwardNo = orv::ui::Shown_Whole(Txt_inward);
    d.homeState = Tag(Lbl_HomeState);
    d.partyState = Tag(txt_Partystate);
    d.location = Tag(txt_location);
    d.partyGstin = Tag(lbl_GSTN);
    d.supplyType = Opt_SuplType_COMP->isChecked() ? QStringLiteral("C")
                   : Opt_SuplType_Ex->isChecked() ? QStringLiteral("E")
                   : Opt_SuplType_NGST->isChecked() ? QStringLiteral("N")
                                                     : QStringLiteral("G");
    d.lines = lines;
    d.gstItems = std::move(gstItems);
    // An invoice stores its service in place of the supply type set above: U for URD, and G for
    // both RCM and Import. The supplier's supply check is switched off, since Inward_Click puts no
    // limits on an invoice either.
    if (rcm_) {
        d.docCode = kRcmDocCode;
        d.checkSupplierSupply = false;
        d.supplyType = Service_Type_Letter() == QLatin1String("U") ? QStringLiteral("U") : QStringLiteral("G");
    }
    // The hidden fields may still hold codes, for instance states and a location taken from a
    // picked bill, so they are cleared from the document before it is written.
    if (refund_) {
        d.jvTrx = kJvEpvRefund;
        d.withGst = false;
        d.inwardRequired = false;
        d.supplyType.clear();
        d.homeState.clear();
        d.partyState.clear();
        d.location.clear();
    }
    Saved_Voucher saved;
    Save_Flow flow;
    // The closure fills saved from inside the flow, which is why it captures by reference. The
    // hidden GL codes are checked over the same connection as the write and just before it; a
    // Refusal there means Write_Epv is not reached.
    flow.write = [&](orv::db::Connection& c) {
        lines_->Refuse_Hidden_Gl_Codes(c);
        saved = Write_Epv(c, d);
    };
    Word_Save_Failure(flow, QStringLiteral("\r\n"));
    if (!flow.Run()) return;
    // Only after the commit: a failed save leaves the lines as they were.
    lines_->Mark_Rows_Saved();
    dirty_ = false;
    Forget_Typing();
    // From here on the form stands for the stored voucher, so Post, Cancel and Print have an id to
    // work with.
    mTrxId = saved.trxId.value();
    mNextDocNo = saved.docNo;
    txtVoucherNo->setText(orv::doc::Doc_No_Text(saved.docNo));
    // The bill is booked: another one is picked only on a new document.
    Cmd_Inward->setEnabled(false);
    MsgBox(loaded_ ? QStringLiteral("Record Updated. ") : QStringLiteral("Record Saved. "), vbInformation,
           QStringLiteral("Message"));
    txtStatus->setText(QStringLiteral("Not Posted"));
    // loaded_ is still false after a first save, so a second one would build another new voucher.
    // The disabled button, which Save_Click tests at its top, prevents that.
    cmdSave->setEnabled(false);
    Set_Buttons_For_Mode();
}

void Ent_EPV_General::Post_Click() {
    // The handler tests mode and right itself and does not rely on the button being disabled. An
    // id of 0 means nothing is stored yet.
    if (mode_ != Mode::Post_Cancel || !rights_.post || mTrxId == 0) return;
    // What is posted is what is stored: edits not saved first are refused.
    if (dirty_) throw orv::db::Refusal(QStringLiteral("Save the changes before posting"), vbInformation);
    // False means the voucher was not posted, so the buttons and the status stay as they are.
    if (!Confirm_And_Post(orv::doc::Trx_Id(mTrxId))) return;
    CmdPost->setEnabled(false);
    Cmd_Cancel->setEnabled(false);
    cmdSave->setEnabled(false);
    txtStatus->setText(QStringLiteral("Posted"));
}

void Ent_EPV_General::Cancel_Click() {
    if (mode_ != Mode::Post_Cancel || !rights_.post || mTrxId == 0) return;
    if (MsgBox(QStringLiteral("Do you want to cancel this document?"), vbYesNo) != vbYes) return;
    // If this throws, the lines below are not reached and the voucher keeps its buttons and status
    // on the form.
    Cancel_Epv(mTrxId);
    MsgBox(QStringLiteral("Document Cancelled"));
    Cmd_Cancel->setEnabled(false);
    CmdPost->setEnabled(false);
    cmdSave->setEnabled(false);
    txtStatus->setText(QStringLiteral("Cancelled"));
}

void Ent_EPV_General::Reverse_Click() {
    if (mode_ != Mode::Reverse || !rights_.reverse || mTrxId == 0) return;
    // Nothing is written yet. The panel opens with the voucher's company, period and date, and its
    // Ok goes on in Reverse_Ok_Click.
    rev_.Open(Company(), Txt_Period->text(), dtpVoucherDate->Value());
}

void Ent_EPV_General::Reverse_Ok_Click() {
    // The conditions are tested again because Ok is a separate click, and the form's state may
    // have changed since the panel was opened.
    if (mode_ != Mode::Reverse || !rights_.reverse || mTrxId == 0) return;
    g_JvTrx = kJvEpvReversal;  // the journal this Ok writes
    if (!rev_.rev_period->Period.isValid()) throw orv::db::Refusal(No_Open_Period_Message(), vbInformation);
    Bank_Reversal_Request r = Reversal_Request(mTrxId, *rev_.rev_period, *rev_.DTP_RevDate, *rev_.Txt_Reason);
    // A reason of blanks alone is made truly empty, so the isEmpty test further down treats it
    // like one not given and moves the focus there.
    if (r.reason.trimmed().isEmpty()) r.reason.clear();
    const auto result = Reverse_Bank_Document(r);
    // On refused input the panel stays open with what was entered, so it can be corrected. Other
    // outcomes close it, and the status changes just for Reversed.
    if (result.outcome == Bank_Reversal_Outcome::Input_Refused) {
        if (r.reason.isEmpty()) Try_Set_Focus(rev_.Txt_Reason);
        return;
    }
    rev_.Frame_Reverse->setVisible(false);
    if (result.outcome != Bank_Reversal_Outcome::Reversed) return;
    txtStatus->setText(QStringLiteral("Reversed"));
    // The reversal took the GST items with it.
    Cmd_Save_GST->setVisible(false);
    lbl_saveGST->setVisible(false);
}

void Ent_EPV_General::Print_Click() {
    // Printing works from the stored voucher by its id, so one not yet saved has nothing to print.
    if (mTrxId == 0 || !rights_.print) return;
    const int i = cmb_Party->currentIndex();
    Print_EPV(mTrxId, i >= 0 ? cmb_Party->itemData(i).toString() : QString());
}

void Ent_EPV_General::References_Click() {
    // The asset part shows the header party's name as the supplier.
    Ent_Referances::Populate(*VSFTran, VSFTran->Row(), QDate(), QString(), txt_party->text(), QString(), 0, QString());
}

void Ent_EPV_General::Narration_Key(int keyCode) {
    if (keyCode != vbKeyF9) return;
    orv::ui::Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SN_TITLE AS Title, SN_NARRATION AS Narration FROM ZB_STD_NARRATIONS "
                                 "ORDER BY SN_TITLE"),
                  {}, App_Conn(), 2, QStringLiteral("Select Narration"), 500, 500);
    // The narration picked replaces the whole text of the particulars; it is not added to it.
    Txt_Particulars->setText(Get_Lov_Object().Get_Column(2));
}

// Fills a new voucher from values handed over and leaves it on the form unsaved, for the user to
// check and save. False means that the user lacks the save right or chose to keep the voucher
// already there; nothing on the form has changed then.
bool Ent_EPV_General::Prefill_Voucher(int company, const QString& supplierCode, const QString& glCode,
                                      const QVariantList& lines) {
    if (!Open_Rights().save) {
        MsgBox(QStringLiteral("You have no access to Expense Voucher"), vbExclamation);
        return false;
    }
    // A voucher on the form, loaded or typed, is not thrown away unasked.
    if (Is_Loaded() && (loaded_ || dirty_ || !Txt_inward->text().isEmpty() || !txt_party->text().isEmpty()) &&
        MsgBox(QStringLiteral("The voucher on the form will be cleared. Do you want to continue?"), vbYesNo + vbQuestion) !=
            vbYes)
        return false;
    // Start_New is called directly and not Open_New, because the question about the voucher on the
    // form has just been answered.
    Start_New(Mode::Enter);
    ctlPeriod->Init_Connection(company);
    txtCompanyCode->setText(QString::number(company));
    txtCompanyDesc->setText(Get_Company_Name(company));
    cmb_Party->setCurrentIndex(0);
    // Index 0 is often current already, in which case setting it emits no signal and would leave
    // the tag unset, so the type is tagged by hand.
    Set_Tag(cmb_Party, QStringLiteral("S"));
    Set_Tag(txt_party, supplierCode);
    txt_party->setText(Get_Party_Name(QStringLiteral("S"), supplierCode));
    Txt_PayTo->setText(txt_party->text());
    Set_Party_Marks(QStringLiteral("S"), supplierCode);
    mglcode = glCode;
    Txt_GLCode->setText(glCode);
    Txt_GLDesc->setText(Get_GL_Desc(glCode));
    namespace lc = orv::entry::col;
    int row = 1;
    for (const QVariant& v : lines) {
        const QVariantMap m = v.toMap();
        // Row r exists once the grid has r + 1 rows, because row 0 counts too. The count grows
        // only when needed, so rows already laid out are kept.
        if (VSFTran->Rows() <= row) VSFTran->SetRows(row + 1);
        const QString gl = m.value(QStringLiteral("GLCode")).toString();
        VSFTran->SetTextMatrix(row, lc::SrNo, QString::number(row));
        VSFTran->SetTextMatrix(row, lc::GLCode, gl);
        VSFTran->SetTextMatrix(row, lc::GLDesc, Get_GL_Desc(gl));
        VSFTran->SetTextMatrix(row, lc::Particulars, m.value(QStringLiteral("Particulars")).toString());
        VSFTran->SetTextMatrix(row, lc::Team, m.value(QStringLiteral("Team")).toString());
        VSFTran->SetTextMatrix(row, lc::Location, m.value(QStringLiteral("Location")).toString());
        // The amount is parsed and written back in the program's own form. Text that cannot be
        // read as money becomes zero.
        VSFTran->SetTextMatrix(row, lc::Amount,
                               orv::money::PaiseText(orv::money::ParsePaise(m.value(QStringLiteral("Amount")).toString())
                                                         .value_or(0)));
        VSFTran->SetTextMatrix(row, lc::DrCr, m.value(QStringLiteral("DrCr")).toString());
        // A line of a deal (the service tax on its brokerage) keeps the deal and its segment.
        if (m.contains(QStringLiteral("Form"))) VSFTran->SetTextMatrix(row, lc::Form, m.value(QStringLiteral("Form")).toString());
        VSFTran->SetTextMatrix(row, lc::DealNo, m.value(QStringLiteral("DealNo")).toString());
        VSFTran->SetTextMatrix(row, lc::DealId, m.value(QStringLiteral("DealId")).toString());
        // The account type is not among the values handed over, so it is looked up for each line's
        // GL code; a code not found leaves the cell as it is.
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT GM_ACC_TYPE FROM ZB_GLMST WHERE GM_GLCODE = ?"), {gl});
        if (rs.RecordCount()) VSFTran->SetTextMatrix(row, lc::AccType, rs["GM_ACC_TYPE"].Str());
        ++row;
    }
    // Leaves one empty row after the last line for further typing. With three lines row ends at 4,
    // so the grid gets five rows and row 4 is blank.
    if (VSFTran->Rows() <= row) VSFTran->SetRows(row + 1);
    // The net is worked out first, because Show_Totals merely copies the result into its boxes.
    lines_->Calc_Net_Balance();
    Show_Totals();
    // The lines did not come from typing, so they are marked unsaved here. Without this the
    // prefilled voucher could count as having nothing new in its lines.
    dirty_ = true;
    return true;
}
