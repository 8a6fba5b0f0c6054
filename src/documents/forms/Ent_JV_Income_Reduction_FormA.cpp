/*
 * Builds and posts the journal for the gap between the brokerage a deal calls for and the
 * brokerage received. The client is picked and the deal number typed; leaving that box looks the
 * deal up, typing the amount received works out the differences, Create JV turns them into grid
 * lines, and Save posts these. Ids travel in widget tags: the client's number, the deal's
 * transaction id and the company. A new deal or received amount drops the lines already built, so
 * they do not outlive the figures they came from.
 */
#include "documents/forms/Ent_JV_Income_Reduction_FormA.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Segments.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "documents/core/Form_A_Reduction.h"
#include "documents/core/Jv_Doc.h"
#include "documents/forms/Doc_Actions.h"
#include "documents/forms/Line_Grid.h"
#include "documents/reports/Rep_JV_Print.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::form_a;
using orv::db::Refusal;
using orv::jv::Doc_Stage;
namespace jcol = orv::entry::col;
using orv::typed::Kind;

namespace {

// A figure the form worked out or read from the deal and shows, in paise.
qint64 Shown(const QLineEdit* box) { return orv::ui::Shown_Paise(box); }

// Remembers the deal number when its box gets the focus.
class Focus_Memo : public QObject {
public:
    // The memo is held by reference, so the caller's string has to stay valid while focus events
    // can arrive. The box becomes the filter's parent and deletes it, which is why the constructor
    // below can create one without keeping a pointer.
    Focus_Memo(QLineEdit* box, QString& memo) : QObject(box), memo_(memo) { box->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) memo_ = static_cast<QLineEdit*>(o)->text();
        // False lets the event through, so the box still takes the focus as usual.
        return false;
    }

private:
    QString& memo_;
};

} // namespace

Ent_JV_Income_Reduction_FormA::Ent_JV_Income_Reduction_FormA() {
    setWindowTitle(QStringLiteral("Income Reduction/Excess Received-Form A"));
    auto* outer = new QVBoxLayout(this);

    auto* top = Named(new QGroupBox(this), "Frame_Deal");
    Form_Rows tr(top, true);
    const Pick_Row client = tr.Pick("Txt_Client", "Cmd_Client", QStringLiteral("Client"), {.max = 100});
    Txt_Client = client.box;
    Txt_DealNo = tr.Text("Txt_DealNo", QStringLiteral("Deal No"), {.max = 20});
    Txt_Comp = tr.Text("Txt_Comp", QStringLiteral("Company"), {.readOnly = true, .noFocus = true});
    outer->addWidget(top);

    // Due, received and their difference: brokerage, tax, net.
    auto* figures = new QGridLayout;
    const QStringList rowsCaption = {QStringLiteral("Brokerage"), QStringLiteral("Service Tax"), QStringLiteral("Net Brokerage")};
    for (int r = 0; r < 3; ++r) figures->addWidget(new QLabel(rowsCaption[r], this), r + 1, 0);
    const char* frames[] = {"As Per Deal ", "Actual Recevied ", "Difference"};
    const char* names[3][3] = {{"Txt_Deal_Vev", "Txt_Deal_Stax", "Txt_Deal_NetVev"},
                               {"Txt_Act_Vev", "Txt_Act_Stax", "Txt_Act_NetVev"},
                               {"Txt_Diff_Vev", "Txt_Diff_Stax", "Txt_Diff_NetVev"}};
    // The first index is the column of figures (deal, received, difference), the second the row
    // (brokerage, tax, net), as in names. The layout takes row before column and gives its first
    // of each to the captions: boxes[1][0], the brokerage received, sits at row 1, column 2.
    QLineEdit* boxes[3][3];
    for (int f = 0; f < 3; ++f) {
        figures->addWidget(new QLabel(QString::fromLatin1(frames[f]), this), 0, f + 1);
        for (int r = 0; r < 3; ++r) {
            boxes[f][r] = Named(new QLineEdit(this), names[f][r]);
            // Only the brokerage received is typed: an amount, the number
            // typed, of either sign (the difference takes its side from it).
            boxes[f][r]->setReadOnly(!(f == 1 && r == 0));
            if (f == 1 && r == 0) Set_Kind(boxes[f][r], Kind::Amount().Signed());
            if (boxes[f][r]->isReadOnly()) boxes[f][r]->setFocusPolicy(Qt::NoFocus);
            figures->addWidget(boxes[f][r], r + 1, f + 1);
        }
    }
    Txt_Deal_Vev = boxes[0][0];
    Txt_Deal_Stax = boxes[0][1];
    Txt_Deal_NetVev = boxes[0][2];
    Txt_Act_Vev = boxes[1][0];
    Txt_Act_Stax = boxes[1][1];
    Txt_Act_NetVev = boxes[1][2];
    Txt_Diff_Vev = boxes[2][0];
    Txt_Diff_Stax = boxes[2][1];
    Txt_Diff_NetVev = boxes[2][2];
    outer->addLayout(figures);

    auto* jv = Named(new QGroupBox(QStringLiteral("Income Reduction JV"), this), "Frame_JV");
    Form_Rows jr(jv, true);
    ctlPeriod = Named(new UserControl1(jv), "ctlPeriod");
    jr.Add(ctlPeriod, QStringLiteral("Period"));
    const Pick_Row type = jr.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"),
                                  {.max = 10, .readOnly = true, .noFocus = true});
    txtTrxType = type.box;
    dtpVoucherDate = jr.Date("dtpVoucherDate", QStringLiteral("Date"));
    txtVoucherNo = jr.Typed("txtVoucherNo", QStringLiteral("JV No"),
                            Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_DOCNO")).Required());
    auto* createJv = Named(new QPushButton(QStringLiteral("Create JV"), jv), "Cmd_Create_JV");
    jr.Add(createJv);
    outer->addWidget(jv);

    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    VSFTran->setMinimumHeight(120);
    outer->addWidget(VSFTran, 1);
    // Made after VSFTran, which it works on, and before Wire and Layout_Grid, which go through it.
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);

    Button_Strip strip(this, *outer);
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Declare_Save();
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Reset(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_JV(journal_.trxId); });

    On(client.button, &QPushButton::clicked, this, [this] { Client_Click(); });
    // Lets Deal_Lost_Focus tell a changed number from a mere pass through the box.
    new Focus_Memo(Txt_DealNo, dealOnFocus_);
    On_Validate(Txt_DealNo, [this](bool&) { Deal_Lost_Focus(); });
    // Qt sends textChanged for changes made by code as well as by typing, so Received_Change also
    // runs when the box is cleared.
    On(Txt_Act_Vev, &QLineEdit::textChanged, this, [this] { Received_Change(); });
    On(type.button, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    On(createJv, &QPushButton::clicked, this, [this] { Create_JV_Click(); });

    // The GL codes and amounts come from Create JV alone.
    On(VSFTran, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (VSFTran->Col() == jcol::GLCode) keyCode = 0;
    });
    On(VSFTran, &VSFlexGrid::KeyDownEdit, this, [](int, int c, int& keyCode, int) {
        if (c == jcol::GLCode) keyCode = 0;
    });
    orv::entry::Line_Form_Hooks hooks;
    // Read at the time of each call, so the grid works with the company and type of that moment
    // and not with the empty ones of construction.
    hooks.args = [this] {
        orv::entry::Line_Args a;
        a.company = Tag(Txt_Comp).toInt();
        a.trxType = txtTrxType->text();
        return a;
    };
    // The form has no boxes for totals, so the hook is filled with a body that does nothing.
    hooks.show_totals = [] {};
    lines_->Wire(hooks);
    auto locked = [](int c) { return c == jcol::GLCode || c == jcol::AmountDr || c == jcol::AmountCr; };
    // Connected after Wire, so on this signal it has its say after a handler Wire may have
    // connected, and the locked columns end up closed. The BeforeEdit handler below is the second
    // barrier: it cancels an edit of these columns however it was started.
    On(VSFTran, &VSFlexGrid::EnterCell, this, [this, locked] {
        if (VSFTran->Row() >= VSFTran->FixedRows() && locked(VSFTran->Col())) VSFTran->SetEditable(0);
    });
    On(VSFTran, &VSFlexGrid::BeforeEdit, this, [locked](int row, int c, bool& cancel) {
        if (row >= 1 && locked(c)) cancel = true;
    });
}

// Line_Grid is a complete type in this file, which the unique_ptr in lines_ needs in order to
// destroy it.
Ent_JV_Income_Reduction_FormA::~Ent_JV_Income_Reduction_FormA() = default;

void Ent_JV_Income_Reduction_FormA::Form_Load() {
    Reset();
    Center_Form(*this);
}

void Ent_JV_Income_Reduction_FormA::Reset() {
    Reset_Form(*this);  // ends with set_default_value
}

// Lays out the line grid and thereby empties it; Drop_Lines and Create_JV_Click use it for that.
// The hidden columns and number formats come last, as adjustments to the debit and credit layout.
void Ent_JV_Income_Reduction_FormA::Layout_Grid() {
    lines_->Init_Entry_Grid();
    lines_->Set_Date_Control(dtpVoucherDate);
    lines_->Use_DrCr_Layout();
    for (int c : {int(jcol::LinkDocNo), int(jcol::StkExch), int(jcol::VallanNo), int(jcol::TaxCode)})
        VSFTran->SetColHidden(c, true);
    VSFTran->SetColFormat(jcol::AmountDr, QStringLiteral("0.00"));
    VSFTran->SetColFormat(jcol::AmountCr, QStringLiteral("0.00"));
}

void Ent_JV_Income_Reduction_FormA::set_default_value() {
    Layout_Grid();
    dtpVoucherDate->Set_Value(orv::session::Business_Day());
    Show_Stage(Doc_Stage::Cleared);
}

void Ent_JV_Income_Reduction_FormA::Show_Stage(Doc_Stage stage) { orv::jv::Show_Built_Stage(stage, Cmd_Save, Cmd_Print); }

void Ent_JV_Income_Reduction_FormA::Drop_Lines() {
    // Two rows with no GL code in the first line mean that nothing has been built, and the rebuild
    // is skipped. That matters because this runs at each change of the received amount. The stage
    // is set in either case.
    if (VSFTran->Rows() > 2 || !VSFTran->TextMatrix(1, jcol::GLCode).isEmpty()) Layout_Grid();
    Show_Stage(Doc_Stage::Lines_Dropped);
}

void Ent_JV_Income_Reduction_FormA::Client_Click() {
    // Saved before Reset empties the box, then put back, because it is the search text for the
    // list. Everything else belongs to the former client and is dropped.
    const QString typed = Txt_Client->text();
    Reset();
    Txt_Client->setText(typed);
    Pick_Into(Txt_Client,
              QStringLiteral("SELECT CM_NAME AS Client, CM_CLIENT_NO, CM_CONTACT_PERSON, CM_CONTACT_PHONE, CM_PAN_NO, "
                             "CM_ADV_DELIVERY_YN FROM ZB_CLIENTMST WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' ORDER BY CM_NAME"),
              {Like_Contains(typed.toUpper())}, QStringLiteral("Select Client"), 2, 1, 1);
}

// Looks up the typed deal for the client and fills the figures due. A refusal is thrown as a
// message after the boxes it concerns have been cleared.
void Ent_JV_Income_Reduction_FormA::Deal_Lost_Focus() {
    // The same number with a deal already behind it needs no work, and going on would throw away
    // built lines. With an empty tag the lookup runs even for an unchanged text, since no deal has
    // been found for it yet.
    if (Txt_DealNo->text() == dealOnFocus_ && !Tag(Txt_DealNo).isEmpty()) return;
    dealOnFocus_ = Txt_DealNo->text();
    Drop_Lines();
    const std::optional<Deal> deal = Find_Deal(Tag(Txt_Client), Txt_DealNo->text());
    if (!deal) {
        // The tags are emptied with the texts, so that no deal id or company of an earlier deal is
        // left for the save to pick up.
        for (QLineEdit* b : {Txt_DealNo, Txt_Deal_Vev, Txt_Deal_Stax, Txt_Deal_NetVev, Txt_Comp}) {
            b->clear();
            Set_Tag(b, QString());
        }
        throw Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    if (deal->status != QLatin1String("F")) {
        Txt_DealNo->clear();
        throw Refusal(QStringLiteral("Deal not yet confirmed"), vbInformation);
    }
    // The booking check and the save identify the deal by this transaction id, not by the number
    // typed.
    Set_Tag(Txt_DealNo, QString::number(deal->trxId));
    Txt_Deal_Vev->setText(Plain(deal->brokerage));
    Txt_Deal_Stax->setText(Plain(deal->serviceTax));
    // Subtracted in paise and only then turned into text: brokerage of 10000.00 with tax of
    // 1200.00 shows 8800.00.
    Txt_Deal_NetVev->setText(Plain(deal->brokerage - deal->serviceTax));
    // Has to be compared before the tag is overwritten below. An empty tag reads as 0, so the
    // first deal found normally counts as a change of company.
    if (Tag(Txt_Comp).toInt() != deal->company) {
        // A type and number belong to the company they were chosen for.
        txtTrxType->clear();
        txtVoucherNo->clear();
        journal_.autoGenerate.clear();
        journal_.docNo = {};
    }
    Set_Tag(Txt_Comp, QString::number(deal->company));
    Txt_Comp->setText(Get_Company_Name(deal->company));
    ctlPeriod->Init_Connection(deal->company);
    // The amount due has changed while the amount received may still stand in its box, so the
    // differences are worked out again.
    Received_Change();
}

void Ent_JV_Income_Reduction_FormA::Received_Change() {
    // Comes before the checks below, so that lines built from the former amount are gone even when
    // one of them refuses.
    Drop_Lines();
    if (Txt_Act_Vev->text().isEmpty()) return;
    if (Txt_Client->text().isEmpty()) throw Refusal(QStringLiteral("Select Client"), vbCritical);
    if (Txt_DealNo->text().isEmpty()) throw Refusal(QStringLiteral("Enter Deal Slip Number"), vbCritical);
    // Worked out as the received brokerage is typed: a text its kind refuses
    // (said when the box is left) works nothing out.
    if (Typed_Refused(Txt_Act_Vev)) return;
    const auto f = Work_Out(Shown(Txt_Deal_Vev), Shown(Txt_Deal_Stax), Shown(Txt_Deal_NetVev), Typed_Paise(Txt_Act_Vev));
    if (!f) return;
    Txt_Act_Stax->setText(Plain(f->actStax));
    Txt_Act_NetVev->setText(Plain(f->actNet));
    Txt_Diff_Vev->setText(Plain(f->diffVev));
    Txt_Diff_Stax->setText(Plain(f->diffStax));
    Txt_Diff_NetVev->setText(Plain(f->diffNet));
}

void Ent_JV_Income_Reduction_FormA::Trx_Type_Click() {
    // Types are asked for under document code 14. The company comes from the deal by way of the
    // tag, so a deal has to be found before a type can be picked.
    Pick_Journal_Type(txtTrxType, txtVoucherNo, Tag(Txt_Comp), "14", ctlPeriod->year, journal_);
}

void Ent_JV_Income_Reduction_FormA::Create_JV_Click() {
    const qint64 diffVev = Shown(Txt_Diff_Vev);
    if (diffVev == 0) throw Refusal(QStringLiteral("JV Cannot be created since difference in brokerage is 0"), vbCritical);
    if (txtTrxType->text().isEmpty()) throw Refusal(QStringLiteral("Select Trxtype"), vbCritical);
    // One journal stands per deal and client.
    if (Journal_Booked(Tag(Txt_DealNo).toInt(), Tag(Txt_Client))) throw Refusal(QString::fromLatin1(kAlreadyBooked), vbInformation);
    // Empties the grid first, so a second press replaces the lines and does not add to them.
    Layout_Grid();
    const Gls gls = Read_Gls();
    if (!gls.Complete()) {
        // The grid has already been emptied at this point, so the stage is set to match before the
        // refusal leaves the method.
        Show_Stage(Doc_Stage::Lines_Dropped);
        throw Refusal(QStringLiteral("System Parameters not defined"), vbOKOnly);
    }
    for (const Line& l : Build_Lines(gls, diffVev, Shown(Txt_Diff_Stax))) {
        VSFTran->SetRows(l.srNo + 1);
        Put_JV_Line(l.srNo, l.glCode, l.paise, l.side);
    }
    // Leaves a blank row under the last line: three lines end as five rows, heading included.
    VSFTran->SetRows(VSFTran->Rows() + 1);
    lines_->Calc_DrCr_Totals();
    Show_Stage(Doc_Stage::Lines_Built);
}

void Ent_JV_Income_Reduction_FormA::Put_JV_Line(int row, const QString& glCode, qint64 paise, const QString& side) {
    VSFlexGrid& g = *VSFTran;
    orv::db::Recordset rs(App_Conn());
    // Put_Built_Line fills the row and leaves the GL record in rs, from which the party kind is
    // read next. When it returns false, rs is not read.
    if (!Put_Built_Line(g, row, glCode, Plain(paise), side, rs)) return;
    const QString appl = rs["GM_PARTY_APPL"].Str();
    g.SetTextMatrix(row, jcol::PartyType, orv::entry::Party_Type_Name(appl));
}

// Gathers the header and the differences for both the check and the write; the typed number and
// the lines are added by the write alone. A tag left empty turns into 0 for the company and the
// deal id, which is how a missing choice reaches Validate_Entry.
Save_Input Ent_JV_Income_Reduction_FormA::Input() const {
    Save_Input in;
    in.company = Tag(Txt_Comp).toInt();
    in.trxType = txtTrxType->text();
    in.autoGenerate = journal_.autoGenerate;
    in.year = ctlPeriod->year;
    in.period = ctlPeriod->Period;
    in.suplNo = ctlPeriod->supl_no;
    in.periodStart = ctlPeriod->st_date;
    in.periodEnd = ctlPeriod->End_date;
    in.docDate = dtpVoucherDate->Value();
    in.clientNo = Tag(Txt_Client);
    in.clientText = Txt_Client->text();
    in.dealNoText = Txt_DealNo->text();
    in.dealTrxId = Tag(Txt_DealNo).toLongLong();
    in.diffVev = Shown(Txt_Diff_Vev);
    in.diffStax = Shown(Txt_Diff_Stax);
    return in;
}

void Ent_JV_Income_Reduction_FormA::Declare_Save() {
    save_.check = [this] {
        // Validate_Entry answers with a text and the icon to show it with; an empty text lets the
        // save go on.
        if (const auto [text, icon] = Validate_Entry(Input()); !text.isEmpty()) throw Refusal(text, icon);
    };
    save_.question = QStringLiteral("Are you sure ?");
    save_.write = [this](orv::db::Connection& c) {
        // Stands first and uses the save's own connection, so a hidden GL code ends the save
        // before the journal is gathered or written.
        lines_->Refuse_Hidden_Gl_Codes(c);
        Save_Input in = Input();
        in.typedNo = Typed_Journal_No(txtVoucherNo, journal_.autoGenerate);
        // The lines come from the grid and the differences from the boxes. They agree because
        // Drop_Lines empties the grid whenever the received amount or the deal changes.
        in.lines = lines_->Lines();
        const Save_Outcome out = Save_Journal(c, in);
        // Set only once Save_Journal has returned; if it throws, the written fields keep what they
        // held.
        journal_.writtenTrxId = out.trxId.value();
        journal_.writtenDocNo = out.docNo;
    };
    Close_Built_Save(save_, journal_, QStringLiteral("Record Saved & Posted"), txtVoucherNo,
                     [this] { Show_Stage(Doc_Stage::Saved); });
}
