/*
 * Runs the income accrual journal screen on top of the shared Journal_Form, in a GST or a service
 * tax variant chosen once by gst_. The pickers fill header boxes and their tags, Calc_Accrual_Tax
 * turns those into income and tax figures, and Create_JV_Click writes the figures as debit and
 * credit lines plus one open "9999" line, then locks the header. Prepare_Save validates the result
 * and fills the header record for saving. An inverse travels the same way, marked by docKind_ 29
 * and inverseOf_. While mLoading is set no tax is worked out, so a loaded document keeps its
 * stored figures.
 */
#include "documents/forms/Accrual_Form.h"
#include "platform/db/Typed_Kind.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Menu_Tree.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "documents/core/Accrual_Tax.h"
#include "documents/core/Jv_Doc.h"
#include "documents/core/Jv_Who.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "documents/forms/Line_Grid.h"
#include "documents/reports/Rep_JV_Print.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"
#include "parties/core/Party_Rules.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::jv;
using namespace orv::accrual;
using orv::typed::Kind;

namespace {

// An amount the form worked out and shows in a box of its own (the income,
// a tax): 0 when empty.
qint64 Amount_Paise(const QString& text) { return orv::typed::Shown_Paise(text); }

// A GST amount or rate box as stored: a number, an empty box null.
QVariant Amount_Value(const QString& text) {
    // Blank is kept apart from zero: a box holding only spaces is stored as null, while a shown 0
    // is stored as the amount 0.
    return text.trimmed().isEmpty() ? QVariant() : orv::money::DbAmount(Amount_Paise(text));
}

// The income typed: the income line's amount, above 0, refused in the
// accrual's own words.
Kind Income_Kind() {
    // The limits of the box come from the database column itself, and the lower bound is the
    // figure 1 with two decimals, so 0.01 is the smallest income accepted.
    return Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_AMOUNT_ENTERED"))
        .At_Least(orv::money::Figure{1, 2})
        .Message(QString::fromLatin1(kInvalidIncome), 0);
}
// Rates are handled as whole thousandths of a percent, so 9 % is 9000 and is written out again as
// 9000 with three decimals. A rate that cannot be read is stored as null, just like an empty one.
QVariant Rate_Value(const QString& text) {
    const auto milli = Rate_Milli(text);
    return text.trimmed().isEmpty() || !milli ? QVariant() : QVariant(orv::typed::Figure_Text({*milli, 3}));
}

QLineEdit* Tax_Box(QWidget* parent, const char* name, bool readOnly = false, int width = 90) {
    auto* b = Named(new QLineEdit(parent), name);
    b->setReadOnly(readOnly);
    b->setMaximumWidth(width);
    return b;
}

constexpr const char* kNoGlCodes = "GL codes for Income accrual jv not defined in Transaction types, cannot create JV ";

} // namespace

namespace {

// A free function, because its result is passed to the Journal_Form constructor, at a time when no
// member of this form exists yet. It must therefore not depend on whether the form is the GST or
// the service tax one.
Journal_Kind Accrual_Kind() {
    Journal_Kind k;
    k.docCode = 25;
    k.finder = QStringLiteral("FndJV_IncAccr");
    // Only a posted accrual that stands is reversed or inverted, and
    // inverted once; an inverse is saved only where new ones are entered.
    k.actions = {.reversible = true, .inverseSavedOnlyInEnter = true, .invertsOnlyPosted = true};
    k.handOverProgram = QStringLiteral("JV-Income Accrual");
    k.handOverRefusal = QStringLiteral("You are not authorised to enter income accrual journals");
    k.saysMissing = false;
    k.gridLines = 4;
    return k;
}

} // namespace

// gst_ is set before Build runs, since Build_Header reads it to decide which boxes to create. The
// boxes of the other variant are not created, so code that touches a GST or a service tax box has
// to test gst_ first.
Accrual_Entry_Form::Accrual_Entry_Form(bool gst) : Journal_Form(Accrual_Kind()), gst_(gst) {
    setWindowTitle(QStringLiteral("Journal Voucher-Income Accrual"));
    Build();
}

Accrual_Entry_Form::~Accrual_Entry_Form() = default;

// ---------------------------------------------------------------- building the window

void Accrual_Entry_Form::Build() {
    // The order here is also the order on screen from top to bottom. Wire_Grid stands last because
    // it connects handlers to the lines grid, which has to exist by then.
    auto* outer = new QVBoxLayout(this);
    Add_Headings(*outer, "Label15", QStringLiteral("Journal Voucher"), "Label4", QStringLiteral("Income Accrual"));
    Build_Header(*outer);
    Add_Lines_Area(*outer);
    Build_Buttons(*outer);
    Add_Who_And_Reversal(*outer);
    Wire_Grid();
}

void Accrual_Entry_Form::Build_Header(QVBoxLayout& outer) {
    Frame1 = Named(new QGroupBox(this), "Frame1");
    // Three columns: the document, the client and its note, the tax.
    auto* columns = new QHBoxLayout(Frame1);
    QWidget* col[3];
    for (auto*& c : col) {
        c = new QWidget(Frame1);
        columns->addWidget(c, 0, Qt::AlignTop);
    }
    Form_Rows rows(col[0], true);
    Form_Rows side(col[1], true);
    Form_Rows tax(col[2], true);
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                       {.max = 5, .readOnly = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    ctlPeriod = Named(new UserControl1(Frame1), "ctlPeriod");
    rows.Add(ctlPeriod, QStringLiteral("Period"));
    Txt_Period = rows.Text("Txt_Period", QString(), {.max = 10, .readOnly = true, .noFocus = true});
    const Pick_Row type = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.max = 6, .readOnly = true});
    txtTrxType = type.box;
    txtVoucherNo = rows.Text("txtVoucherNo", QStringLiteral("JV No"), {.max = 10});
    dtpVoucherDate = rows.Date("dtpVoucherDate", QStringLiteral("Date"));
    DTP = rows.Date("DTP", QStringLiteral("Calculation Date"));
    Txt_Sec = rows.Text("Txt_Sec", QStringLiteral("Narration"), {.max = 500});
    // headerInputs_ lists the controls that After_Reset enables and After_Inverse disables. It is
    // assigned here and only appended to further down, so a control added to the header later has
    // to be pushed after this line. The voucher number is not in it and is handled by itself in
    // After_Inverse.
    headerInputs_ = {company.button, ctlPeriod, type.button, dtpVoucherDate, DTP, Txt_Sec};

    QPushButton* sacButton = nullptr;
    QPushButton* clientButton = nullptr;
    if (gst_) {
        const auto opts = side.Options(QStringLiteral("SaleType"), {{"OPT_Saletype_GST", QStringLiteral("GST")},
                                                                    {"OPT_Saletype_RCM", QStringLiteral("RCM")},
                                                                    {"OPT_Saletype_Export", QStringLiteral("Export")}});
        OPT_Saletype_GST = opts[0];
        OPT_Saletype_RCM = opts[1];
        OPT_Saletype_Export = opts[2];
        const Pick_Row sac = side.Pick("txt_SAC", "Cmd_SAC", QStringLiteral("SAC"), {.max = 500, .readOnly = true});
        txt_SAC = sac.box;
        sacButton = sac.button;
        const Pick_Row client = side.Pick("txtClientDesc", "cmdClient", QStringLiteral("Client"), {.max = 100});
        txtClientDesc = client.box;
        clientButton = client.button;
        auto* ids = new QWidget(Frame1);
        auto* idl = new QHBoxLayout(ids);
        idl->setContentsMargins(0, 0, 0, 0);
        Lbl_GSTIN = Named(new QLabel(ids), "Lbl_GSTIN");
        lbl_Supplystate = Named(new QLabel(ids), "lbl_Supplystate");
        idl->addWidget(Lbl_GSTIN, 1);
        idl->addWidget(new QLabel(QStringLiteral("State : "), ids));
        idl->addWidget(lbl_Supplystate);
        side.Add(ids, QStringLiteral("GSTIN : "));
        Lbl_ClientAddress = Named(new QLabel(Frame1), "Lbl_ClientAddress");
        Lbl_ClientAddress->setWordWrap(true);
        side.Add(Lbl_ClientAddress);
        for (QWidget* w : std::initializer_list<QWidget*>{OPT_Saletype_GST, OPT_Saletype_RCM, OPT_Saletype_Export,
                                                          sacButton, txtClientDesc, clientButton})
            headerInputs_.push_back(w);
    }
    txt_Income_accr = tax.Typed("txt_Income_accr", QStringLiteral("Income tobe accrued"), Income_Kind(), {.width = 140});
    Chk_Incl = tax.Check("Chk_Incl", QStringLiteral("Inclusive"));
    Txt_Inc_Amt = tax.Text("Txt_Inc_Amt", QStringLiteral("Income"), {.max = 18, .width = 140, .readOnly = true});
    // A tax's rate and amount side by side.
    auto pair = [&](const QString& caption, QLineEdit*& rate, const char* rateName, QLineEdit*& amount,
                    const char* amountName) {
        // The two box pointers come in by reference, so this helper both creates the boxes and
        // stores them in the form's members. Both are read-only: their text comes from the
        // calculation, a picked type or a loaded document, not from the keyboard.
        auto* w = new QWidget(Frame1);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        rate = Tax_Box(w, rateName, true, 70);
        l->addWidget(rate);
        l->addWidget(new QLabel(QStringLiteral("%"), w));
        amount = Tax_Box(w, amountName, true, 120);
        l->addWidget(amount);
        l->addStretch();
        tax.Add(w, caption);
    };
    if (gst_) {
        pair(QStringLiteral("GST"), Txt_GST_Perc, "Txt_GST_Perc", Txt_TOT_GST, "Txt_TOT_GST");
        pair(QStringLiteral("CGST"), Txt_CGST_Perc, "Txt_CGST_Perc", Txt_CGST, "Txt_CGST");
        pair(QStringLiteral("SGST"), Txt_SGST_Perc, "Txt_SGST_Perc", Txt_SGST, "Txt_SGST");
        pair(QStringLiteral("IGST"), Txt_IGST_Perc, "Txt_IGST_Perc", Txt_IGST, "Txt_IGST");
    } else {
        pair(QStringLiteral("STax"), Txt_Stax_Perc, "Txt_Stax_Perc", Txt_STax, "Txt_STax");
        pair(QStringLiteral("Ed. Cess"), Txt_Cess_Perc, "Txt_Cess_Perc", Txt_Cess, "Txt_Cess");
        pair(QStringLiteral("Secondary Ed. Cess"), Txt_Cess_Serc_Perc, "Txt_Cess_Serc_Perc", Txt_Sec_Cess, "Txt_Sec_Cess");
        pair(QStringLiteral("SB Cess"), Txt_Cess_SB_Perc, "Txt_Cess_SB_Perc", Txt_SB_Cess, "Txt_SB_Cess");
        pair(QStringLiteral("KK Cess"), Txt_Cess_KK_Perc, "Txt_Cess_KK_Perc", Txt_KK_Cess, "Txt_KK_Cess");
    }
    Cmd_Create_JV = Named(new QPushButton(Frame1), "Cmd_Create_JV");
    Set_Button_Picture(Cmd_Create_JV, "RUN");
    tax.Add(Cmd_Create_JV, QString());
    tax.Add(Named(new QLabel(QStringLiteral("Create JV"), Frame1), "Lbl_Create_JV"));

    auto* frame2 = Named(new QGroupBox(QStringLiteral("Debit note Ref."), Frame1), "Frame2");
    Form_Rows dn(frame2, true);
    // The reference joins company, type, location and this number: it must
    // fit the line's bill number.
    txt_DN_No = dn.Text("txt_DN_No", QStringLiteral("No"), {.max = 20});
    const Pick_Row loc = dn.Pick("txt_Location", "cmd_Location", QStringLiteral("Location"), {.max = 5, .readOnly = true});
    txt_Location = loc.box;
    Txt_DN_Ref = dn.Text("Txt_DN_Ref", QString(), {.max = 50, .readOnly = true, .noFocus = true});
    if (gst_) {
        Lbl_HomeState = Named(new QLabel(frame2), "Lbl_HomeState");
        dn.Add(Lbl_HomeState, QStringLiteral("Home State : "));
    }
    // The debit note frame goes into the middle column in both variants. In the service tax form
    // it is the only thing there, as the sale type, SAC and client rows are built for GST alone.
    side.Add(frame2);
    outer.addWidget(Frame1);
    for (QWidget* w : std::initializer_list<QWidget*>{txt_Income_accr, Chk_Incl, Cmd_Create_JV, txt_DN_No, loc.button})
        headerInputs_.push_back(w);

    On(company.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(type.button, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    On(loc.button, &QPushButton::clicked, this, [this] { Location_Click(); });
    if (gst_) {
        On(clientButton, &QPushButton::clicked, this, [this] { Client_Click(); });
        On(sacButton, &QPushButton::clicked, this, [this] { Sac_Click(); });
        for (QRadioButton* o : {OPT_Saletype_GST, OPT_Saletype_RCM, OPT_Saletype_Export})
            On(o, &QRadioButton::clicked, this, [this] { Calc_Accrual_Tax(); });
    }
    On(Chk_Incl, &QCheckBox::clicked, this, [this] { Calc_Accrual_Tax(); });
    On(Cmd_Create_JV, &QPushButton::clicked, this, [this] { Create_JV_Click(); });
    On(dtpVoucherDate, &DTPicker::Change, this, [this] { Voucher_Date_Change(); });
    // This also runs when Voucher_Date_Change moves the calculation date from code, which is why
    // that method calls Calc_Date_Change itself only when the date did not move.
    On(DTP, &DTPicker::Change, this, [this] { Calc_Date_Change(); });
    On_Validate(txt_Income_accr, [this](bool& cancel) { Income_Lost_Focus(cancel); });
    // The reference is put together again once the number has been entered; the company, type and
    // location pickers do the same after their own change.
    On_Validate(txt_DN_No, [this](bool&) { Build_DN_Ref(); });
    Wire_Header();
}

void Accrual_Entry_Form::Build_Buttons(QVBoxLayout& outer) {
    auto* bar = new QHBoxLayout;
    outer.addLayout(bar);
    Button_Strip strip(this, *bar);
    Add_Buttons(strip, {Button::Close, Button::Clear, Button::Save, Button::Print, Button::Post, Button::Cancel,
                        Button::References, Button::Reverse});
    bar->addWidget(Add_Inverse_Frame("Label3"));
    // Nothing to act on before a document is entered or loaded.
    Show_Nothing_To_Act_On();
}

void Accrual_Entry_Form::Wire_Grid() {
    // No key works on the GL code: the lines are built, never typed. This
    // runs before the shared key handling, which then sees no key.
    On(VSFTran, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (VSFTran->Col() == jcol::GLCode && !openGlRows_.count(VSFTran->Row())) keyCode = 0;
    });
    On(VSFTran, &VSFlexGrid::KeyDownEdit, this, [this](int row, int c, int& keyCode, int) {
        if (c == jcol::GLCode && !openGlRows_.count(row)) keyCode = 0;
    });
    orv::entry::Line_Form_Hooks hooks;
    // The arguments are read afresh on each call, because company and transaction type can change
    // after the grid is wired. For a row in openGlRows_ the document code is left unset, so its
    // lookups are not narrowed to accruals.
    hooks.args = [this] {
        orv::entry::Line_Args a;
        a.company = orv::doc::Company_In(txtCompanyCode->text()).value();
        // A handed-over line without a GL code takes one as a journal line does.
        if (!openGlRows_.count(VSFTran->Row())) a.docCode = QStringLiteral("25");
        a.trxType = txtTrxType->text();
        return a;
    };
    hooks.link_party = [this](int row) {
        return std::pair{VSFTran->TextMatrix(row, jcol::PartyAppl), VSFTran->TextMatrix(row, jcol::Party)};
    };
    hooks.tax_taxable = [this](int row) { return Tax_Taxable(row); };
    Wire_Lines(hooks, true);
    // Amounts are typed on the "9999" line alone; no GL code anywhere.
    auto locked = [this](int row, int c) {
        // Rows handed over without a GL code are let through before the other tests, so on them
        // both the code and the amounts stay open. On the remaining rows the GL code is closed,
        // and an amount is open only where the code reads "9999".
        if (openGlRows_.count(row)) return false;
        return c == jcol::GLCode ||
               ((c == jcol::AmountDr || c == jcol::AmountCr) && VSFTran->TextMatrix(row, jcol::GLCode) != QLatin1String("9999"));
    };
    // This handler only turns editing off and never on. It is connected after Wire_Lines so that
    // it comes after whatever is set up there. The BeforeEdit handler below applies the same test
    // to the cell about to be edited, which covers an edit begun without entering the cell first.
    On(VSFTran, &VSFlexGrid::EnterCell, this, [this, locked] {
        if (VSFTran->Row() >= VSFTran->FixedRows() && locked(VSFTran->Row(), VSFTran->Col())) VSFTran->SetEditable(0);
    });
    On(VSFTran, &VSFlexGrid::BeforeEdit, this, [locked](int row, int c, bool& cancel) {
        if (row >= 1 && locked(row, c)) cancel = true;
    });
}

std::optional<qint64> Accrual_Entry_Form::Tax_Taxable(int row) const {
    // The built tax lines carry their amount and taxable value already; the
    // dialog serves the "9999" line and a line left without an amount, on
    // the income.
    const bool noAmount = Typed_Paise(*VSFTran, row, jcol::AmountDr) == 0 && Typed_Paise(*VSFTran, row, jcol::AmountCr) == 0;
    // A built tax line with 900.00 in debit gets no value here, so its own taxable amount stays.
    // The "9999" line gets the whole of Txt_Inc_Amt, 1000000 paise for an income of 10,000.00, and
    // 0 when that box is empty. A line counts as having no amount only when debit and credit are
    // both zero.
    if (VSFTran->TextMatrix(row, jcol::GLCode) != QLatin1String("9999") && !noAmount) return std::nullopt;
    return Amount_Paise(Txt_Inc_Amt->text());
}

// ---------------------------------------------------------------- opening, clearing

void Accrual_Entry_Form::Layout_Grid(bool linkShown) {
    Layout_Journal_Grid(*lines_, dtpVoucherDate);
    VSFTran->SetColHidden(jcol::LinkDocNo, !linkShown);
    VSFTran->SetColComboList(jcol::PartyType, QStringLiteral(" ; |S;Supplier|C;Client|E;Employee|D;Depositor|O;Other|I;Issuer"));
}

void Accrual_Entry_Form::Handed_Over(const std::vector<int>& rows) {
    // The set holds grid row numbers, not line identities. It is consulted by the key handlers,
    // the lookup arguments and the editing lock, and is emptied by After_Reset.
    for (int row : rows) openGlRows_.insert(row);
}

QList<QLineEdit*> Accrual_Entry_Form::Kept_Boxes() const {
    // What the type brings carries over to the next accrual too.
    return gst_ ? QList<QLineEdit*>{Txt_GST_Perc, txt_SAC} : QList<QLineEdit*>{Txt_Stax_Perc, Txt_Cess_Perc, Txt_Cess_Serc_Perc};
}

void Accrual_Entry_Form::After_Reset() {
    // Everything that belongs to one document is dropped here before the dates and tax are brought
    // up to date: open rows, client and state labels, the link to an inverted accrual and the
    // taxable base. A state left behind would enter the tax split of the next accrual.
    openGlRows_.clear();
    if (gst_)
        for (QLabel* l : {Lbl_HomeState, Lbl_GSTIN, lbl_Supplystate, Lbl_ClientAddress}) l->clear();
    // 28 marks an ordinary accrual and 29 an inverse. Prepare_Save copies the value into the
    // header record, and Inverse_Saved searches for 29, so the two numbers must stay in step with
    // that query.
    docKind_ = 28;
    inverseOf_ = 0;
    basePaise_ = 0;
    Frame1->setEnabled(true);
    for (QWidget* w : headerInputs_) w->setEnabled(true);
    // Changing a check box or radio button from code does not raise Qt's clicked signal, to which
    // the recalculation is connected. The tax is therefore worked out by hand after each such
    // change, here and for the sale type below.
    if (Chk_Incl->isChecked()) {
        Chk_Incl->setChecked(false);
        Calc_Accrual_Tax();
    }
    // Besides moving the calculation date, this refills all the service tax rates for the new
    // document's date, including the ones Kept_Boxes does not name.
    Voucher_Date_Change();
    if (gst_ && !OPT_Saletype_GST->isChecked()) {
        OPT_Saletype_GST->setChecked(true);
        Calc_Accrual_Tax();
    }
}

// ---------------------------------------------------------------- header pickers

void Accrual_Entry_Form::Company_Click() {
    Lov_Picker lov;
    auto* button = findChild<QPushButton*>(QStringLiteral("cmdCompany"));
    lov.Show_List(QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description, CP_SHORTNAME FROM ZB_COMPANYMST "
                                 "ORDER BY CP_COMPANYID"),
                  App_Conn(), 2, QStringLiteral("Select Company"), x() + button->x(), y() + button->y());
    const Lov_Picker pick = Get_Lov_Object();
    txtCompanyCode->setText(pick.Get_Column_1());
    txtCompanyDesc->setText(pick.Get_Column_2());
    // The short name goes into the tag because Build_DN_Ref takes the first part of the debit note
    // reference from there, not from the full name shown in the box.
    Set_Tag(txtCompanyDesc, pick.Get_Column_3());
    ctlPeriod->Init_Connection(orv::doc::Company_In(txtCompanyCode->text()).value());
    Build_DN_Ref();
}

void Accrual_Entry_Form::Location_Click() {
    // The GST form is filled in a fixed order, type, then location, then client, then income; each
    // step refuses until the earlier ones are there. The service tax form has no such order for
    // the location.
    if (gst_ && txtTrxType->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select transaction type"));
    }
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description, SM_SHORT_DESC FROM ZB_SUNDRYMST "
                                 "WHERE SM_RECTYPE = 6 AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                  App_Conn(), 2, QStringLiteral("Select Team"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    if (!gst_) {
        txt_Location->setText(pick.Get_Column_1());
        Build_DN_Ref();
        return;
    }
    // In the GST form the third column serves as the location's home state, which the tax split
    // needs. The test comes before any box is changed, so after a refusal the former location and
    // its state still belong together.
    if (pick.Get_Column_3().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("GST state is not attached to Location, cannot proceed"));
    }
    txt_Location->setText(pick.Get_Column_1());
    Lbl_HomeState->setText(pick.Get_Column_3());
    Build_DN_Ref();
    // A location changed after the client was picked changes the split.
    Calc_Accrual_Tax();
}

void Accrual_Entry_Form::Client_Click() {
    if (txtTrxType->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select transaction type"));
    }
    if (txt_Location->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Location"));
    }
    Lov_Picker lov;
    // The text typed in the client box narrows the list to names containing it, whatever the case,
    // since both sides are put in capitals. The escape sign in the query has to match the one
    // Like_Contains puts before wildcard characters.
    lov.Show_List(QStringLiteral("SELECT CM_CLIENT_NO AS Code, CM_NAME AS Client, CM_GST_STATE, CM_GSTIN, "
                                 "COALESCE(CM_ADDR1, '') || ' ' || COALESCE(CM_ADDR2, '') || ' ' || COALESCE(CM_ADDR3, '') "
                                 "|| ', ' || COALESCE(CM_CITY, '') || ' ' || COALESCE(CM_STATE, '') || '-' || "
                                 "COALESCE(CM_PIN, '') AS Address FROM ZB_CLIENTMST WHERE CM_ACTIVE_FLG = 'Y' "
                                 "AND UPPER(CM_NAME) LIKE ? ESCAPE '!' ORDER BY CM_NAME"),
                  {Like_Contains(txtClientDesc->text().toUpper())}, App_Conn(), 2,
                  QStringLiteral("Select Client"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // Without a choice the code, name, GSTIN and state go together, so no leftover state or number
    // of an earlier client stays beside an empty name.
    if (!pick.Chosen()) {
        Set_Tag(txtClientDesc, QString());
        txtClientDesc->clear();
        Lbl_GSTIN->clear();
        lbl_Supplystate->clear();
        Lbl_ClientAddress->setText(QStringLiteral("-"));
        return;
    }
    // The tag carries the client's code and the box only the name. The tax calculation and the
    // party column of the built lines take the code from the tag.
    Set_Tag(txtClientDesc, pick.Get_Column_1());
    txtClientDesc->setText(pick.Get_Column_2());
    Lbl_GSTIN->setText(orv::parties::Copied_Gstin(pick.Get_Column_4()));
    lbl_Supplystate->setText(pick.Get_Column_3());
    Lbl_ClientAddress->setText(pick.Get_Column_5());
    Calc_Accrual_Tax();
}

void Accrual_Entry_Form::Sac_Click() {
    Pick_Into(txt_SAC, QStringLiteral("SELECT SAC_CODE, SAC_DESC FROM ZB_GST_SAC_MST"), {}, QStringLiteral("Select SAC"));
}

void Accrual_Entry_Form::Trx_Type_Click() {
    Lov_Picker lov;
    if (gst_)
        lov.Show_List(QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION, TRX_SAC, TRX_GST_RATE FROM ZB_TRXTYPE "
                                     "WHERE TRX_COMPANY = ? AND TRX_DOCCODE = '25' AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
                      {orv::doc::Company_In(txtCompanyCode->text()).value()}, App_Conn(), 2, QStringLiteral("Select Trx Type"), 500, 500);
    else
        lov.Show_List(QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
                                     "AND TRX_DOCCODE = '25' AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
                      {orv::doc::Company_In(txtCompanyCode->text()).value()}, App_Conn(), 2, QStringLiteral("Select Trx Type"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    txtTrxType->setText(pick.Get_Column_1());
    if (pick.Chosen() && gst_) {
        const auto rate = Rate_Milli(pick.Get_Column_4());
        // A type whose rate is blank or cannot be read is taken out of the box again before the
        // refusal. Otherwise the location, client and income checks, which ask only whether a type
        // is present, would let the entry go on without a rate.
        if (pick.Get_Column_4().trimmed().isEmpty() || !rate) {
            txtTrxType->clear();
            throw orv::db::Refusal(QStringLiteral("GST % is not attached to transaction type"));
        }
        Txt_GST_Perc->setText(Rate_Text(*rate));
        // The type's own rate is kept in the tag, because Calc_Accrual_Tax overwrites the box with
        // the rate that came out of the calculation. Each new calculation starts from the tag, so
        // changing the sale type back and forth does not work from an already changed rate.
        Set_Tag(Txt_GST_Perc, Rate_Text(*rate));
        const QString sac = pick.Get_Column_3();
        // The code stays in the tag for saving, while the box shows its description. When the code
        // has no entry in the SAC table, the box keeps showing the code itself.
        Set_Tag(txt_SAC, sac);
        txt_SAC->setText(sac);
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT SAC_DESC FROM ZB_GST_SAC_MST WHERE SAC_CODE = ?"), {sac});
        if (rs.RecordCount() > 0) txt_SAC->setText(rs["SAC_DESC"].Str());
    }
    if (pick.Chosen()) Barrel_Refresh();
    Build_DN_Ref();
    // The type's rate reaches the amounts at once.
    if (pick.Chosen() && gst_) Calc_Accrual_Tax();
}

void Accrual_Entry_Form::Build_DN_Ref() {
    // With short name ABC, type T1, location 07 and number 12 the result is ABC/T1/07/12. Empty
    // parts keep their slashes, so the position of each part does not shift. Prepare_Save stores
    // this text as the bill number and Load_Fields shows it again.
    Txt_DN_Ref->setText(Tag(txtCompanyDesc) + QLatin1Char('/') + txtTrxType->text() + QLatin1Char('/') +
                        txt_Location->text() + QLatin1Char('/') + txt_DN_No->text());
}

void Accrual_Entry_Form::Voucher_Date_Change() {
    // The calculation date follows the document date.
    const QDate before = DTP->Value();
    DTP->Set_Value(dtpVoucherDate->Value());
    // A date that changes makes the picker raise Change, which already runs Calc_Date_Change. When
    // both dates were equal no signal comes, and the direct call makes sure the rates are filled
    // all the same, as on a fresh form.
    if (DTP->Value() == before) Calc_Date_Change();
}

void Accrual_Entry_Form::Calc_Date_Change() {
    // GST rates come with the transaction type and do not depend on this date; only the service
    // tax rates are looked up by it.
    if (gst_) return;
    const Stax_Rates r = Stax_Rates_On(DTP->Value());
    Txt_Stax_Perc->setText(Rate_Text(r.stax));
    // The tag holds a second service tax figure, which may differ from the rate shown.
    // Calc_Accrual_Tax hands both back to Calc_Stax, so whoever sets the box has to set the tag as
    // well.
    Set_Tag(Txt_Stax_Perc, Rate_Text(r.tag));
    Txt_Cess_Perc->setText(Rate_Text(r.cess));
    Txt_Cess_Serc_Perc->setText(Rate_Text(r.secCess));
    Txt_Cess_SB_Perc->setText(Rate_Text(r.sb));
    Txt_Cess_KK_Perc->setText(Rate_Text(r.kk));
    Calc_Accrual_Tax();
}

void Accrual_Entry_Form::Income_Lost_Focus(bool& cancel) {
    if (!gst_) {
        Calc_Accrual_Tax();
        return;
    }
    // The first missing item in the order of entry is the one named. The income is cleared before
    // the refusal, so that no amount stands in the box without the type, location and client its
    // tax depends on.
    const char* refusal = txtTrxType->text().isEmpty()      ? "Select transaction type"
                          : txt_Location->text().isEmpty()  ? "Select Location"
                          : txtClientDesc->text().isEmpty() ? "Select client"
                                                            : nullptr;
    if (refusal) {
        txt_Income_accr->clear();
        throw orv::db::Refusal(QString::fromLatin1(refusal));
    }
    // An income that is no amount the box's kind refused before this runs.
    (void)cancel;
    Calc_Accrual_Tax();
}

// ---------------------------------------------------------------- the tax and the lines

std::optional<qint64> Accrual_Entry_Form::Typed_Income() const {
    // An empty box is passed on as no income at all, not as zero, and it is left to the
    // calculation to tell the two apart.
    if (Typed_Empty(txt_Income_accr)) return std::nullopt;
    return Typed_Paise(txt_Income_accr);
}

bool Accrual_Entry_Form::Calc_Accrual_Tax() {
    // Collects the boxes, leaves the arithmetic to Calc_Stax or Calc_Gst, and spreads the result
    // over the boxes again. The answer is true only when an income amount came out, and
    // Create_JV_Click builds no lines without it. During loading the date and option changes still
    // arrive here, and this return keeps them from overwriting stored figures.
    if (mLoading) return false;
    // An income the box refused leaves the figures as they stand.
    if (Typed_Refused(txt_Income_accr)) return false;
    if (!gst_) {
        // The values are given by position: shown service tax rate, its tag, education cess,
        // secondary cess, SB and KK. An empty or unreadable rate counts as 0. Swapping two of them
        // would compile and quietly charge the wrong rate.
        const Stax_Rates r{Rate_Milli(Txt_Stax_Perc->text()).value_or(0), Rate_Milli(Tag(Txt_Stax_Perc)).value_or(0),
                           Rate_Milli(Txt_Cess_Perc->text()).value_or(0), Rate_Milli(Txt_Cess_Serc_Perc->text()).value_or(0),
                           Rate_Milli(Txt_Cess_SB_Perc->text()).value_or(0), Rate_Milli(Txt_Cess_KK_Perc->text()).value_or(0)};
        const Stax_Result s = Calc_Stax(r, Typed_Income(), Chk_Incl->isChecked());
        Txt_Inc_Amt->setText(s.incomeAmt);
        Txt_STax->setText(s.stax);
        Txt_Cess->setText(s.cess);
        Txt_Sec_Cess->setText(s.secCess);
        Txt_SB_Cess->setText(s.sb);
        Txt_KK_Cess->setText(s.kk);
        // The taxable base is kept in paise beside the boxes, because Create_JV_Click writes it on
        // the tax lines and it has no box of its own.
        basePaise_ = s.basePaise;
        return !s.incomeAmt.isEmpty();
    }
    Gst_Input in;
    // With neither RCM nor Export chosen the sale counts as GST.
    in.sale = OPT_Saletype_RCM->isChecked()      ? Sale_Type::Rcm
              : OPT_Saletype_Export->isChecked() ? Sale_Type::Export
                                                 : Sale_Type::Gst;
    in.clientCode = Tag(txtClientDesc);
    in.trxType = txtTrxType->text();
    in.typeRate = Tag(Txt_GST_Perc);
    in.income = Typed_Income();
    in.homeState = Lbl_HomeState->text();
    in.supplyState = lbl_Supplystate->text();
    in.inclusive = Chk_Incl->isChecked();
    const Gst_Result g = Calc_Gst(in);
    if (g.outcome == Gst_Result::Unchanged) return false;
    // The overall rate is shown even when a state is missing, but the split needs both states. In
    // that case the other boxes keep their former contents, and the false result stops lines from
    // being built from them.
    Txt_GST_Perc->setText(g.gstRate);
    if (g.outcome == Gst_Result::States_Missing) {
        MsgBox(QStringLiteral("Either Home state or Supply state is not available"));
        return false;
    }
    Txt_CGST_Perc->setText(g.cgstRate);
    Txt_SGST_Perc->setText(g.sgstRate);
    Txt_IGST_Perc->setText(g.igstRate);
    Txt_Inc_Amt->setText(g.incomeAmt);
    Txt_TOT_GST->setText(g.totalGst);
    Txt_CGST->setText(g.cgst);
    Txt_SGST->setText(g.sgst);
    Txt_IGST->setText(g.igst);
    basePaise_ = g.basePaise;
    return !g.incomeAmt.isEmpty();
}

// Missing input ends the click silently. Past that, the tax is worked out once more, the type's GL
// codes are read, a list of steps is made and each step with an amount becomes a grid line.
void Accrual_Entry_Form::Create_JV_Click() {
    if (txtTrxType->text().isEmpty() || (gst_ && Lbl_HomeState->text().isEmpty()) || Typed_Empty(txt_Income_accr))
        return;
    // Read by the box's kind: an income it refuses is said again here.
    Typed_Paise(txt_Income_accr);
    // The lines are built from the tax of the header as it stands now.
    if (!Calc_Accrual_Tax() || Txt_Inc_Amt->text().isEmpty()) return;

    orv::db::Recordset type(App_Conn());
    type.Open(QStringLiteral("SELECT * FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_TYPE = ?"),
              {orv::doc::Company_In(txtCompanyCode->text()).value(), txtTrxType->text()});
    if (type.RecordCount() == 0) {
        Frame1->setEnabled(false);
        return;
    }
    // The order of these names is what gl[0], gl[1] and so on refer to when the steps are made
    // below. The GST list goes in pairs, receivable then payable; the service tax list has all six
    // debit codes first and then the six credit codes. Moving a name means renumbering the steps.
    const char* const gstGls[] = {"TRX_INCOME_RECV_GL", "TRX_INCOME_GL",       "TRX_CGST_RECV_GL", "TRX_CGST_PAYABLE_GL",
                                  "TRX_SGST_RECV_GL",   "TRX_SGST_PAYABLE_GL", "TRX_IGST_RECV_GL", "TRX_IGST_PAYABLE_GL"};
    const char* const staxGls[] = {"TRX_INCOME_RECV_GL",     "TRX_STAX_RECV_GL",       "TRX_CESS_RECV_GL",
                                   "TRX_CESS_RECV_SEC_GL",   "TRX_CESS_SB_RECV_GL",    "TRX_CESS_KK_RECV_GL",
                                   "TRX_INCOME_GL",          "TRX_STAX_PAYABLE_GL",    "TRX_CESS_PAYABLE_GL",
                                   "TRX_CESS_SEC_PAYABLE_GL", "TRX_CESS_SB_PAYABLE_GL", "TRX_CESS_KK_PAYABLE_GL"};
    QStringList gl;
    if (gst_)
        for (const char* c : gstGls) gl << type[QLatin1String(c)].Str().trimmed();
    else
        for (const char* c : staxGls) gl << type[QLatin1String(c)].Str().trimmed();
    // A null string equals an empty one in Qt, so this finds any code that is blank after
    // trimming. One blank code refuses the whole journal, even where the tax it belongs to is
    // zero, and no line has been written by then.
    if (gl.contains(QString())) {
        throw orv::db::Refusal(QString::fromLatin1(kNoGlCodes));
    }
    const QString D = QStringLiteral("D"), C = QStringLiteral("C");
    const QString inc = Txt_Inc_Amt->text();
    auto tax = [&](const QString& glCode, QLineEdit* amount, const QString& side, QLineEdit* rate, qint64 taxable) {
        return Build_Step{glCode, amount->text(), side, true, taxable, rate->text()};
    };
    auto income = [&](const QString& glCode, const QString& side) { return Build_Step{glCode, inc, side, false, 0, {}}; };
    std::vector<Build_Step> steps;
    if (gst_) {
        // Each amount goes in twice, once in debit and once in credit, so the built lines balance
        // whichever taxes apply. The taxable value is given on the tax lines only.
        steps = {income(gl[0], D), income(gl[1], C),
                 tax(gl[2], Txt_CGST, D, Txt_CGST_Perc, basePaise_), tax(gl[3], Txt_CGST, C, Txt_CGST_Perc, basePaise_),
                 tax(gl[4], Txt_SGST, D, Txt_SGST_Perc, basePaise_), tax(gl[5], Txt_SGST, C, Txt_SGST_Perc, basePaise_),
                 tax(gl[6], Txt_IGST, D, Txt_IGST_Perc, basePaise_), tax(gl[7], Txt_IGST, C, Txt_IGST_Perc, basePaise_)};
    } else {
        // The cesses of education are charged on the service tax itself.
        const qint64 staxPaise = Amount_Paise(Txt_STax->text());
        // For an income of 10,000.00 with a service tax of 1,200.00, the two education cess lines
        // carry 120000 paise as their taxable value, while the service tax, SB and KK lines carry
        // the taxable base.
        steps = {income(gl[0], D),
                 tax(gl[1], Txt_STax, D, Txt_Stax_Perc, basePaise_),
                 tax(gl[2], Txt_Cess, D, Txt_Cess_Perc, staxPaise),
                 tax(gl[3], Txt_Sec_Cess, D, Txt_Cess_Serc_Perc, staxPaise),
                 tax(gl[4], Txt_SB_Cess, D, Txt_Cess_SB_Perc, basePaise_),
                 tax(gl[5], Txt_KK_Cess, D, Txt_Cess_KK_Perc, basePaise_),
                 income(gl[6], C),
                 tax(gl[7], Txt_STax, C, Txt_Stax_Perc, basePaise_),
                 tax(gl[8], Txt_Cess, C, Txt_Cess_Perc, staxPaise),
                 tax(gl[9], Txt_Sec_Cess, C, Txt_Cess_Serc_Perc, staxPaise),
                 tax(gl[10], Txt_SB_Cess, C, Txt_Cess_SB_Perc, basePaise_),
                 tax(gl[11], Txt_KK_Cess, C, Txt_Cess_KK_Perc, basePaise_)};
    }
    // The "9999" line is added with amount 0 for the user to fill in. It is the one line the zero
    // test below lets pass, and the one built line whose amounts the grid leaves open.
    steps.push_back(Build_Step{QStringLiteral("9999"), QStringLiteral("0"), D, false, 0, {}});
    // Filling starts at row 1 while new rows are appended at the end, so the two agree only when
    // the grid holds just its heading row at this point.
    int line = 0;
    for (const Build_Step& s : steps) {
        // Taxes that do not apply leave no line. With 10,000.00 income, 900.00 each of CGST and
        // SGST and no IGST, two income lines, four tax lines and the "9999" line are written, in
        // rows 1 to 7. The row number advances only for lines kept, so there are no gaps.
        if (Amount_Paise(s.amountText) == 0 && s.gl != QLatin1String("9999")) continue;
        VSFTran->SetRows(VSFTran->Rows() + 1);
        ++line;
        Fill_GL_Line(line, s);
        lines_->Update_Grid_Totals(line, jcol::AmountDr, QString(), 0);
        Show_Totals();
    }
    // With the header closed, the figures the lines were built from can no longer be changed under
    // them, and the button, which sits in the same frame, cannot build them a second time.
    // After_Reset opens the frame again.
    Frame1->setEnabled(false);
}

void Accrual_Entry_Form::Fill_GL_Line(int row, const Build_Step& s) {
    auto& g = *VSFTran;
    orv::db::Recordset rs(App_Conn());
    // Put_Built_Line also leaves the GL code's record in rs, from which the description and party
    // kind are read below. When it answers false there is no such record to read, and the rest of
    // the line is left alone.
    if (!Put_Built_Line(g, row, s.gl, orv::money::PlainPaiseText(Amount_Paise(s.amountText)), s.side, rs)) return;
    const QString appl = rs["GM_PARTY_APPL"].Str();
    g.SetTextMatrix(row, jcol::GLDesc, rs["GM_GLDESC"].Str());
    if (s.tax) {
        g.SetTextMatrix(row, jcol::TaxableAmt, orv::money::PlainPaiseText(s.taxablePaise));
        g.SetTextMatrix(row, jcol::TaxPerc, s.rate);
    }
    // A line whose GL code takes no party of another kind is the client's.
    const QString name = orv::entry::Party_Type_Name(appl);
    // With GST, a GL code of kind C or of no named kind gets the party type Client and the picked
    // client's code; another kind gets its name only, and the party remains to be chosen. The
    // service tax form has no client box, so it sets just the type name.
    const bool client = appl == QLatin1String("C") || name.isEmpty();
    if (gst_) {
        g.SetTextMatrix(row, jcol::PartyType, client ? QStringLiteral("Client") : name);
        if (client) g.SetTextMatrix(row, jcol::Party, Tag(txtClientDesc));
    } else {
        g.SetTextMatrix(row, jcol::PartyType, name);
    }
}

// ---------------------------------------------------------------- loading

void Accrual_Entry_Form::Populate_JV(qint64 trxId, int finderMode) {
    // The finder's number is first turned into a journal mode, and the rights asked for depend on
    // whether that mode is viewing.
    const Jv_Mode mode = Mode_Of_Finder_Mode(finderMode);
    Load(trxId, mode, true, Kind_Rights(mode == Jv_Mode::View));
}

void Accrual_Entry_Form::Before_Load() {
    // The header's figures are the document's: nothing is worked out again.
    mLoading = true;
}

void Accrual_Entry_Form::Load_Fields(orv::db::Recordset& rs) {
    // Moves the calculation date to the loaded document's date and, in the service tax form, fills
    // the rates of that date. No amounts follow, because mLoading stops the calculation. Beyond
    // this, the service tax form takes only the reference from the record here.
    Voucher_Date_Change();
    Txt_DN_Ref->setText(rs["TM_BILLNO"].Str());
    if (!gst_) return;
    Set_Tag(txtClientDesc, rs["TM_PARTYCODE"].Str());
    txtClientDesc->setText(Get_Party_Name(rs["TM_PARTYTYPE"].Str(), rs["TM_PARTYCODE"].Str()));
    Lbl_GSTIN->setText(rs["TM_PARTY_GSTIN"].Str());
    txt_Location->setText(rs["TM_HOME_LOCATION"].Str());
    Lbl_HomeState->setText(rs["TM_HOME_STATE"].Str());
    lbl_Supplystate->setText(rs["TM_PARTY_STATE"].Str());
    Lbl_ClientAddress->setText(rs["TM_SUPPLY_ADDRESS"].Str());
    // Both tag and box get the stored code; unlike after picking a type, no description is looked
    // up. The tag matters for saving again, as Prepare_Save reads the code from there.
    Set_Tag(txt_SAC, rs["TM_SAC_HSN_CODE"].Str());
    txt_SAC->setText(rs["TM_SAC_HSN_CODE"].Str());
    // An empty column leaves the box empty and not at 0.00, so that Amount_Value writes null back
    // when the document is saved again.
    auto amount = [&](const char* col) {
        const QString s = rs[QLatin1String(col)].Str();
        return s.isEmpty() ? QString() : orv::money::PlainPaiseText(rs[QLatin1String(col)].Paise());
    };
    // A stored rate that cannot be read is shown as it stands and not hidden; an empty one stays
    // empty.
    auto rate = [&](const char* col) {
        const auto m = Rate_Milli(rs[QLatin1String(col)].Str());
        return m && !rs[QLatin1String(col)].Str().isEmpty() ? Rate_Text(*m) : rs[QLatin1String(col)].Str();
    };
    Txt_Inc_Amt->setText(amount("TM_GST_TAXABLE_AMT"));
    Txt_CGST_Perc->setText(rate("TM_CGST_RATE"));
    Txt_CGST->setText(amount("TM_CGST_AMOUNT"));
    Txt_SGST_Perc->setText(rate("TM_SGST_RATE"));
    Txt_SGST->setText(amount("TM_SGST_AMOUNT"));
    Txt_IGST_Perc->setText(rate("TM_IGST_RATE"));
    Txt_IGST->setText(amount("TM_IGST_AMOUNT"));
    // R and E are the letters Prepare_Save writes for RCM and Export. Everything else, an empty
    // column included, is shown as GST.
    const QString sale = rs["TM_GST_SUPPLY_TYPE"].Str();
    (sale == QLatin1String("R") ? OPT_Saletype_RCM : sale == QLatin1String("E") ? OPT_Saletype_Export : OPT_Saletype_GST)
        ->setChecked(true);
}

Doc_Stage Accrual_Entry_Form::Loaded_Stage(const QString& flag, bool reversed) const {
    // The tests build on each other, so their order counts. Flag N is unposted whatever the
    // reversal says, and a flag that is neither N nor Y, such as C, gives Loaded_Other. The query
    // for a saved inverse is made only outside viewing, so an inverted accrual opened for viewing
    // has the stage Loaded_Posted.
    const bool posted = flag == QLatin1String("Y");
    // Only a posted accrual that stands is reversed (by the reversal
    // program) or inverted, and inverted once.
    return flag == QLatin1String("N") ? Doc_Stage::Loaded_Unposted
           : reversed && posted       ? Doc_Stage::Loaded_Reversed
           : !posted                  ? Doc_Stage::Loaded_Other
           : mode_ != Jv_Mode::View && Inverse_Saved(mTrxId) ? Doc_Stage::Loaded_Inverted
                                                             : Doc_Stage::Loaded_Posted;
}

void Accrual_Entry_Form::After_Load() { mLoading = false; }

bool Accrual_Entry_Form::Stands_For_Reversal() const {
    // A saved inverse does not stand in the way of a reversal; it only rules out another inverse.
    return stage_ == Doc_Stage::Loaded_Posted || stage_ == Doc_Stage::Loaded_Inverted;
}

// Reversed: neither reversed again nor inverted.
void Accrual_Entry_Form::After_Reversal() { Show_Stage(Doc_Stage::Reversed); }

bool Accrual_Entry_Form::Inverse_Saved(qint64 trxId) const {
    // Looks for lines of kind 29 that point at this accrual, leaving out its own lines. An inverse
    // that was cancelled (flag C) or reversed (status R) does not count, so the accrual may be
    // inverted again after that. Null flags are read as N, since a comparison with null would drop
    // those lines from the count. The count returns a row even when it is 0.
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 29 AND TM_LINK_TRXID = ? "
                           "AND TM_TRXID <> ? AND COALESCE(TM_FINALISED_FLG, 'N') <> 'C' AND COALESCE(TM_STATUS, 'N') <> 'R'"),
            {trxId, trxId});
    return rs["N"].Int() > 0;
}

// ---------------------------------------------------------------- save, post, cancel

bool Accrual_Entry_Form::Prepare_Save(Jv_Header& h, const Ledger_Lines& lines) {
    // False means the user answered No, while failed validation throws. The question comes after
    // validation, so it is asked only about a journal that can be saved, and the header record is
    // filled only after a Yes.
    Accrual_Check check;
    check.loaded = mTrxId != 0;   // Save is offered on a new accrual and a loaded unposted one
    check.gst = gst_;
    check.docDate = dtpVoucherDate->Value();
    check.periodStart = ctlPeriod->st_date;
    check.periodEnd = ctlPeriod->End_date;
    check.company = txtCompanyCode->text();
    check.trxType = txtTrxType->text();
    if (gst_) {
        check.sacCode = Tag(txt_SAC);
        check.supplyState = lbl_Supplystate->text();
    }
    check.lines = lines;
    Validate_Accrual(check).Throw_If_Refused();
    if (MsgBox(QStringLiteral("Are you sure ?"), vbYesNo) != vbYes) return false;
    Read_Typed_Number(h);

    // Decides whether the document is saved as an accrual (28) or an inverse (29); the value was
    // set by After_Reset or Inverse_Lines_Made.
    h.jvTrx = docKind_;
    h.billNo = Txt_DN_Ref->text();
    if (gst_) {
        const QString supply = lbl_Supplystate->text();
        // These are largely the columns Load_Fields reads back, so a change to one side needs the
        // other. The client's state is written as both party and bill-to state, and blank amounts
        // and rates go in as null.
        h.lineColumns = {{QStringLiteral("TM_HOME_LOCATION"), txt_Location->text()},
                         {QStringLiteral("TM_HOME_STATE"), Lbl_HomeState->text()},
                         {QStringLiteral("TM_PARTY_STATE"), supply},
                         {QStringLiteral("TM_BILLTO_STATE"), supply},
                         {QStringLiteral("TM_SUPPLY_ADDRESS"), Lbl_ClientAddress->text().trimmed()},
                         {QStringLiteral("TM_SUPPLY_TYPE"), QStringLiteral("S")},
                         {QStringLiteral("TM_SAC_HSN_CODE"), Tag(txt_SAC)},
                         {QStringLiteral("TM_EREF_NO"), QVariant()},
                         {QStringLiteral("TM_PARTY_GSTIN"), Lbl_GSTIN->text()},
                         {QStringLiteral("TM_GST_TAXABLE_AMT"), Amount_Value(Txt_Inc_Amt->text())},
                         {QStringLiteral("TM_CGST_RATE"), Rate_Value(Txt_CGST_Perc->text())},
                         {QStringLiteral("TM_CGST_AMOUNT"), Amount_Value(Txt_CGST->text())},
                         {QStringLiteral("TM_SGST_RATE"), Rate_Value(Txt_SGST_Perc->text())},
                         {QStringLiteral("TM_SGST_AMOUNT"), Amount_Value(Txt_SGST->text())},
                         {QStringLiteral("TM_IGST_RATE"), Rate_Value(Txt_IGST_Perc->text())},
                         {QStringLiteral("TM_IGST_AMOUNT"), Amount_Value(Txt_IGST->text())}};
        const QString sale = OPT_Saletype_RCM->isChecked()      ? QStringLiteral("R")
                             : OPT_Saletype_Export->isChecked() ? QStringLiteral("E")
                                                                : QStringLiteral("G");
        h.newLineColumns = {{QStringLiteral("TM_GST_SUPPLY_TYPE"), sale}};
    }
    if (inverseOf_ != 0) {
        // The accrual being inverted must still stand, and be inverted once:
        // read under lock, so that two users cannot both save an inverse.
        const qint64 source = inverseOf_;
        // The source id is captured as a copy, so the check does not depend on inverseOf_ still
        // being set when it runs. The form itself is captured by pointer and has to be alive at
        // that moment.
        h.check = [this, source](orv::db::Connection& c) {
            orv::db::Recordset rs(c);
            rs.Open(QStringLiteral("SELECT TM_FINALISED_FLG, TM_STATUS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO") +
                        c.ForUpdate(),
                    {source});
            // All lines of the source are looked at, and a single one that is not posted or is
            // reversed stops the save.
            for (; !rs.Eof(); rs.MoveNext())
                if (rs["TM_FINALISED_FLG"].Str() != QLatin1String("Y") || rs["TM_STATUS"].Str() == QLatin1String("R"))
                    throw orv::db::DbError(orv::db::ErrGeneric,
                                           QStringLiteral("The accrual has been reversed or is not posted. Cannot save its inverse"));
            // Asked again although Before_Inverse has asked already, because another user may have
            // saved an inverse while this one was being prepared. It follows the locking read so
            // that the answer is taken while the source lines are held.
            if (Inverse_Saved(source))
                throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("The inverse of this accrual is already saved"));
        };
    }
    return true;
}

// Ends the check for this document. Were the id kept, a later save of the same inverse would find
// the one just stored and be refused as a second inverse.
void Accrual_Entry_Form::After_Save() { inverseOf_ = 0; }

// ---------------------------------------------------------------- reversal and inverse

bool Accrual_Entry_Form::Before_Inverse() {
    // Tested before any line is turned round. The stage is shown before the refusal is thrown, so
    // the form already reflects the saved inverse when the message appears.
    if (!Inverse_Saved(mTrxId)) return true;
    Show_Stage(Doc_Stage::Loaded_Inverted);
    throw orv::db::Refusal(QStringLiteral("The inverse of this accrual is already saved"), vbInformation);
}

void Accrual_Entry_Form::Inverse_Lines_Made() {
    // Every line points back at the accrual it inverts.
    const QString link = txtTrxType->text() + QLatin1Char('/') + txtVoucherNo->text();
    // For type T1 and voucher 1024 every line gets the link T1/1024. The heading rows are skipped.
    for (int r = VSFTran->FixedRows(); r < VSFTran->Rows(); ++r) VSFTran->SetTextMatrix(r, jcol::LinkDocNo, link);
    // The accrual's id is taken from mTrxId, which must still be that of the source at this point.
    // A value other than 0 makes Prepare_Save attach the check under lock, and 29 marks the
    // document as an inverse when it is stored.
    inverseOf_ = mTrxId;
    docKind_ = 29;
}

void Accrual_Entry_Form::After_Inverse() {
    // The inverse keeps the accrual's figures: only its type, period and
    // date are chosen again.
    for (QWidget* w : headerInputs_) w->setEnabled(false);
    // The voucher number is not among headerInputs_, so it has to be closed separately.
    txtVoucherNo->setEnabled(false);
    // The type button, period and date are themselves in headerInputs_, so they can only be opened
    // after the loop above has closed the whole list.
    for (QWidget* w : std::initializer_list<QWidget*>{findChild<QPushButton*>(QStringLiteral("cmdTrxType")), ctlPeriod,
                                                      dtpVoucherDate})
        w->setEnabled(true);
}
