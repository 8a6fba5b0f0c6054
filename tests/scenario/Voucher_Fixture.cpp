// A voucher form for the line grid's scenarios: a header with what the
// voucher forms hand to their grid, the grid VSFTran, the total boxes the
// grid fills and the buttons a saved document enables.
#include "app/Action_Rights.h"
#include "Fixture_Forms.h"

#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace orv::scenario {

using namespace orv::ui;
namespace col = orv::entry::col;

// A form whose header boxes feed a Line_Grid through hooks. Lay_Out sets the grid up for the
// ticked boxes and Load_Document builds on it to show a stored document; both end in Show_Totals.
// Scenarios reach the controls by object name, so renaming one breaks the scenarios that use it.
class Scn_Voucher : public Form {
    Q_OBJECT
public:
    Scn_Voucher();

private:
    // A document being loaded starts with its buttons off: the load turns
    // on what a posted document offers.
    void Lay_Out(bool loading = false);
    void Show_Totals();
    orv::entry::Line_Args Args() const;
    void Load_Document();

    // Plain pointers: the form is the parent of these controls and deletes them.
    QLineEdit *Txt_Company, *Txt_PartyType, *Txt_PartyCode, *Txt_PartyName, *Txt_DocCode, *Txt_TrxType, *Txt_Year,
        *Txt_EquityType, *Txt_EquityGroup, *Txt_FormName, *Txt_Trxid;
    DTPicker* DTP_Date;
    QCheckBox *Chk_Journal, *Chk_Equity;
    QLineEdit *txtNetAmount, *txtNetDrCr, *Txt_Dr, *Txt_Cr, *txtAmtDrCr, *txtAmountAdjust;
    QPushButton *cmdReferences, *CmdReverse;
    VSFlexGrid* VSFTran;
    // Refers to the form and to VSFTran. As a member it is destroyed before the QWidget base
    // deletes the child widgets, so the grid it works on is still there when it goes.
    std::unique_ptr<orv::entry::Line_Grid> grid_;
};

namespace {
// Takes two layout columns, the caption in column and the control in column + 1, which is why
// callers step by two: 0, 2, 4, 6.
template <class W>
W* Add(QGridLayout* g, QWidget* parent, const char* name, const QString& caption, int row, int column) {
    auto* w = Named(new W(parent), name);
    g->addWidget(new QLabel(caption, parent), row, column);
    g->addWidget(w, row, column + 1);
    return w;
}
} // namespace

Scn_Voucher::Scn_Voucher() {
    // The runner's own form: no program of the program's.
    Act_For(Acting_Without_Program(Unnamed_Write::Test_Harness));
    setWindowTitle(QStringLiteral("Voucher Lines"));
    resize(1100, 600);
    auto* g = new QGridLayout(this);
    Txt_Company = Add<QLineEdit>(g, this, "Txt_Company", QStringLiteral("Company"), 0, 0);
    Txt_PartyType = Add<QLineEdit>(g, this, "Txt_PartyType", QStringLiteral("Party Type"), 0, 2);
    Txt_PartyCode = Add<QLineEdit>(g, this, "Txt_PartyCode", QStringLiteral("Party"), 0, 4);
    Txt_PartyName = Add<QLineEdit>(g, this, "Txt_PartyName", QStringLiteral("Party Name"), 0, 6);
    Txt_DocCode = Add<QLineEdit>(g, this, "Txt_DocCode", QStringLiteral("Doc Code"), 1, 0);
    Txt_TrxType = Add<QLineEdit>(g, this, "Txt_TrxType", QStringLiteral("Trx Type"), 1, 2);
    Txt_Year = Add<QLineEdit>(g, this, "Txt_Year", QStringLiteral("Year"), 1, 4);
    DTP_Date = Add<DTPicker>(g, this, "DTP_Date", QStringLiteral("Date"), 1, 6);
    DTP_Date->Set_Check_Box(true);
    // An invalid QDate, so the form starts without a document date.
    DTP_Date->Set_Value(QDate());
    Txt_EquityType = Add<QLineEdit>(g, this, "Txt_EquityType", QStringLiteral("Equity Type"), 2, 0);
    Txt_EquityGroup = Add<QLineEdit>(g, this, "Txt_EquityGroup", QStringLiteral("Equity Group"), 2, 2);
    Txt_FormName = Add<QLineEdit>(g, this, "Txt_FormName", QStringLiteral("Form"), 2, 4);
    Txt_Trxid = Add<QLineEdit>(g, this, "Txt_Trxid", QStringLiteral("Document"), 2, 6);
    Chk_Journal = Named(new QCheckBox(QStringLiteral("Journal"), this), "Chk_Journal");
    Chk_Equity = Named(new QCheckBox(QStringLiteral("Equity"), this), "Chk_Equity");
    g->addWidget(Chk_Journal, 3, 0);
    g->addWidget(Chk_Equity, 3, 1);
    auto* load = Named(new QPushButton(QStringLiteral("Load"), this), "Cmd_Load");
    auto* clear = Named(new QPushButton(QStringLiteral("Clear"), this), "Cmd_Clear");
    auto* mark = Named(new QPushButton(QStringLiteral("Mark Saved"), this), "Cmd_Mark");
    auto* check = Named(new QPushButton(QStringLiteral("Check"), this), "Cmd_Check");
    // These two are members because Lay_Out and Load_Document switch them on and off; the other
    // buttons are only connected once, so locals will do.
    cmdReferences = Named(new QPushButton(QStringLiteral("References"), this), "cmdReferences");
    CmdReverse = Named(new QPushButton(QStringLiteral("Reverse"), this), "CmdReverse");
    g->addWidget(load, 3, 2);
    g->addWidget(clear, 3, 3);
    g->addWidget(mark, 3, 4);
    g->addWidget(check, 3, 5);
    g->addWidget(cmdReferences, 3, 6);
    g->addWidget(CmdReverse, 3, 7);

    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    // Spans columns 0 to 7, the four caption and control pairs of the rows above.
    g->addWidget(VSFTran, 4, 0, 1, 8);

    txtAmtDrCr = Add<QLineEdit>(g, this, "txtAmtDrCr", QStringLiteral("Adjust Dr/Cr"), 5, 0);
    txtAmountAdjust = Add<QLineEdit>(g, this, "txtAmountAdjust", QStringLiteral("Adjust"), 5, 2);
    txtNetAmount = Add<QLineEdit>(g, this, "txtNetAmount", QStringLiteral("Net"), 5, 4);
    txtNetDrCr = Add<QLineEdit>(g, this, "txtNetDrCr", QStringLiteral("Side"), 5, 6);
    Txt_Dr = Add<QLineEdit>(g, this, "Txt_Dr", QStringLiteral("Debit"), 6, 0);
    Txt_Cr = Add<QLineEdit>(g, this, "Txt_Cr", QStringLiteral("Credit"), 6, 2);
    // The totals are the program's, as on the vouchers: shown, never typed.
    for (QLineEdit* total : {txtNetAmount, txtNetDrCr, Txt_Dr, Txt_Cr}) total->setReadOnly(true);

    grid_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);
    // Needs every control above to exist: it reads the check boxes and header texts and writes the
    // total boxes through grid_.
    Lay_Out();
    orv::entry::Line_Form_Hooks hooks;
    // The hooks are called later, when the grid needs them, so they read the controls as they are
    // at that moment. They capture this, which is sound as the form owns the grid.
    hooks.args = [this] { return Args(); };
    hooks.show_totals = [this] { Show_Totals(); };
    hooks.header_side = [this] { return txtAmtDrCr->text(); };
    hooks.header_paise = [this] { return orv::typed::Shown_Paise(txtAmountAdjust->text()); };
    // The party comes from the line itself, not from the header boxes.
    hooks.link_party = [this](int row) {
        return std::make_pair(VSFTran->TextMatrix(row, col::PartyAppl), VSFTran->TextMatrix(row, col::Party));
    };
    // The box is looked at on each validation, so ticking Equity later takes effect without wiring
    // the grid again.
    hooks.after_validate = [this](int row, int c, bool& cancel) {
        if (Chk_Equity->isChecked()) grid_->Check_Equity_Balance(row, c, cancel, Txt_Company->text().toInt());
    };
    // Evaluated once, here, with Chk_Journal still unticked, so it gives txtNetAmount. Later
    // changes go through Set_Total_Box in Lay_Out.
    hooks.total_box = Chk_Journal->isChecked() ? Txt_Dr : txtNetAmount;
    grid_->Wire(hooks);

    auto party = [this] { grid_->Set_Header_Party(Txt_PartyCode->text(), Txt_PartyType->text()); };
    // editingFinished comes on Enter or when the box loses focus, and not from setText, so the
    // grid gets the finished code rather than each letter.
    On(Txt_PartyCode, &QLineEdit::editingFinished, this, party);
    On(Txt_PartyType, &QLineEdit::editingFinished, this, party);
    On(Txt_EquityGroup, &QLineEdit::editingFinished, this, [this] { VSFTran->SetTag(Txt_EquityGroup->text()); });
    // The lambda drops the signal's bool. Connected directly, the ticked state would arrive as
    // Lay_Out's loading argument and switch the References button off.
    On(Chk_Journal, &QCheckBox::toggled, this, [this] { Lay_Out(); });
    On(Chk_Equity, &QCheckBox::toggled, this, [this] { Lay_Out(); });
    On(clear, &QPushButton::clicked, this, [this] { Lay_Out(); });
    On(load, &QPushButton::clicked, this, [this] { Load_Document(); });
    On(mark, &QPushButton::clicked, this, [this] { grid_->Mark_Rows_Saved(); });
    On(check, &QPushButton::clicked, this, [this] {
        // The message after it appears only when this call returns normally, so a scenario can
        // take "Lines OK" as the sign that no line was refused.
        grid_->Refuse_Line_Gaps();
        MsgBox(QStringLiteral("Lines OK"));
    });
    On(cmdReferences, &QPushButton::clicked, this, [this] {
        Ent_Referances::Populate(*VSFTran, VSFTran->Row(), QDate(), QString(), QString(), QString(), 0);
    });
}

void Scn_Voucher::Lay_Out(bool loading) {
    // First, because the column choices, Dr/Cr layout and total box set below are applied on top
    // of the fresh grid.
    grid_->Init_Entry_Grid();
    grid_->Set_Date_Control(DTP_Date);
    grid_->Set_Header_Party(Txt_PartyCode->text(), Txt_PartyType->text());
    if (Chk_Equity->isChecked()) {
        // The flags go by position, fourteen in both branches, so one left out or added shifts the
        // meaning of those after it. The SetColHidden calls come afterwards to have the last word
        // on their columns.
        grid_->Set_Grid_Columns({false, false, true, true, true, true, false, false, false, false, false, false,
                                 false, false});
        VSFTran->SetColHidden(col::EquityGroup, false);
        VSFTran->SetColHidden(col::Equity, false);
        VSFTran->SetColHidden(col::BalanceQty, false);
    } else {
        // As the journal voucher: party, issue series, form and deal shown.
        grid_->Set_Grid_Columns({false, false, true, false, false, false, true, true, true, true, true, true, true,
                                 true});
        VSFTran->SetColHidden(col::Security, false);
    }
    if (Chk_Journal->isChecked()) grid_->Use_DrCr_Layout();
    // Set again on each layout, since toggling Journal moves the total between the debit box and
    // the net box.
    grid_->Set_Total_Box(Chk_Journal->isChecked() ? Txt_Dr : txtNetAmount);
    VSFTran->SetColHidden(col::LinkDocNo, false);
    // On an empty voucher References is enabled at once; while loading it waits for Load_Document
    // to decide. Reverse starts disabled in both cases.
    cmdReferences->setEnabled(!loading);
    CmdReverse->setEnabled(false);
    VSFTran->SetTag(Txt_EquityGroup->text());
    Show_Totals();
}

// Copies what the grid has already computed; nothing is added up here. The grid also calls it
// through the show_totals hook.
void Scn_Voucher::Show_Totals() {
    txtNetAmount->setText(grid_->NetText());
    txtNetDrCr->setText(grid_->NetDrCr());
    Txt_Dr->setText(grid_->TotalDrText());
    Txt_Cr->setText(grid_->TotalCrText());
}

orv::entry::Line_Args Scn_Voucher::Args() const {
    orv::entry::Line_Args a;
    // An empty or non-numeric box gives company 0.
    a.company = Txt_Company->text().toInt();
    a.headerPartyType = Txt_PartyType->text();
    a.docCode = Txt_DocCode->text();
    a.docDate = DTP_Date->Value();
    a.docYear = Txt_Year->text();
    a.headerPartyName = Txt_PartyName->text();
    // The party code doubles as the employee code only for party type "E"; for other types the
    // employee code is empty.
    a.employeeCode = Txt_PartyType->text() == QLatin1String("E") ? Txt_PartyCode->text() : QString();
    a.equityType = Txt_EquityType->text();
    a.trxType = Txt_TrxType->text();
    return a;
}

void Scn_Voucher::Load_Document() {
    // Laying out first brings the grid and buttons back to their loading state, so a document that
    // doesn't load leaves both buttons disabled.
    Lay_Out(true);
    orv::db::Recordset rs;
    // The document number is bound to the placeholder, a text that is no number going in as 0, and
    // the lines come in the order of TM_SRNO.
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
            {Txt_Trxid->text().toLongLong()});
    // The fixture stands in for the entry forms, named by Txt_FormName: a
    // posted document offers its references (not on the debit-note form)
    // and, on the two general journal forms, its reversal.
    const QString form = Txt_FormName->text().isEmpty() ? QStringLiteral("Scn_Voucher") : Txt_FormName->text();
    // "Ent_JV" gets both buttons, "Upd_Debit_Note" neither, and an empty form name counts as
    // Scn_Voucher, which gets References only.
    if (grid_->Load_Doc_Into_Grid(rs)) {
        if (form != QLatin1String("Upd_Debit_Note"))
            cmdReferences->setEnabled(true);
        if (form == QLatin1String("Ent_JV_IAcc") || form == QLatin1String("Ent_JV"))
            CmdReverse->setEnabled(true);
    }
    // Lay_Out filled the total boxes before the rows were there, so they are refreshed after the
    // load.
    Show_Totals();
}

void Register_Voucher_Fixture() { Register_Form_Class<Scn_Voucher>(); }

} // namespace orv::scenario

#include "Voucher_Fixture.moc"
