#include "equity/forms/Ent_JV_Equity.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "banking/core/Voucher_Lines.h"
#include "banking/forms/Reversal_Request.h"
#include "documents/core/Jv_Doc.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "documents/forms/Line_Grid.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Jv.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "platform/db/Reckon.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "server/Document_Codes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::equity;
namespace col = orv::entry::col;

namespace {

QString Paise_Text(qint64 paise) { return orv::money::PaiseText(paise); }

Journal_Kind Equity_Kind() {
    Journal_Kind k;
    k.docCode = 19;
    k.finder = QStringLiteral("FndJV_Equity");
    // One mode enters a new journal and reverses a posted one; a report's
    // drill-down may open one for viewing only.
    k.actions = {.reversible = true, .reversesWhenEntered = true};
    k.opensToEnter = true;
    k.saysMissing = false;
    k.keepsFormWhenMissing = true;
    k.reversalCaption = QStringLiteral("Select Period for Reversed Journal Voucher");
    k.reversedNamesWho = true;
    k.saveQuestion = QStringLiteral("Are you sure?");
    k.savePosts = true;
    // No print of an equity journal is defined: the button does nothing.
    k.prints = false;
    return k;
}

} // namespace

Ent_JV_Equity::Ent_JV_Equity() : Journal_Form(Equity_Kind()) {
    setWindowTitle(QStringLiteral("Journal Voucher - Equity"));
    Build();
}

Ent_JV_Equity::~Ent_JV_Equity() = default;

void Ent_JV_Equity::Build() {
    auto* outer = new QVBoxLayout(this);
    Add_Headings(*outer, "Label4", QStringLiteral("Equity"), "Label15", QStringLiteral("Journal Voucher"));

    // The header frame, disabled while a saved journal is shown.
    Frame1 = Named(new QGroupBox(this), "fraHead");
    Form_Rows rows(Frame1, true);
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                       {.max = 5, .readOnly = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    const Pick_Row type = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.max = 10, .readOnly = true});
    txtTrxType = type.box;
    ctlPeriod = Named(new UserControl1(Frame1), "ctlPeriod");
    rows.Add(ctlPeriod, QStringLiteral("Period"));
    Txt_Period = rows.Text("Txt_Period", QString(), {.max = 10, .readOnly = true, .noFocus = true});
    dtpVoucherDate = rows.Date("dtpVoucherDate", QStringLiteral("Date"));
    txtVoucherNo = rows.Text("txtVoucherNo", QStringLiteral("JV No"), {.max = 10});
    // The header's particulars: the journal's narration box.
    Txt_Sec = rows.Text("txtParticulars", QStringLiteral("Particulars"), {.max = 500});
    outer->addWidget(Frame1);

    Add_Lines_Area(*outer, QStringLiteral("Total  :"));

    Button_Strip strip(this, *outer);
    Add_Buttons(strip, {Button::References, Button::Reverse, Button::Print, Button::Save, Button::Clear, Button::Close},
                "Lbl_Reverse");
    Add_Who_And_Reversal(*outer);
    Sell_Lot_Panel::Sale_Line sale;
    // The journal carries a sale's group, type, party and exchange on its line.
    sale.fill = [this](int line, Sale_Allocation& s) {
        auto T = [&](int cc) { return VSFTran->TextMatrix(line, cc); };
        s.group = T(col::EquityGroup);
        s.type = T(col::EquityType);
        s.broker = T(col::Party);
        s.stkExch = T(col::StkExch);
        s.vallanNo = T(col::VallanNo).trimmed();
        s.docDate = dtpVoucherDate->Value();
    };
    sale.write = [this](int line, const Sell_Lot_Panel::Choice& choice) {
        // The line takes the rate to two decimals, rounded once from the
        // figure typed (half away from zero), never through a double.
        const auto rate = orv::money::Reckoning(choice.rate).As_Figure(2);
        VSFTran->SetTextMatrix(line, col::Rate, rate ? orv::typed::Figure_Text(*rate) : QString());
        // A sale credits the inventory with the cost of its lots.
        VSFTran->SetTextMatrix(line, col::AmountDr, QString());
        VSFTran->SetTextMatrix(line, col::AmountCr, Paise_Text(choice.costPaise));
    };
    sale.totals = [this] {
        lines_->Calc_DrCr_Totals();
        Show_Totals();
    };
    sell_ = std::make_unique<Sell_Lot_Panel>(*this, *outer, *VSFTran, std::move(sale));

    On(company.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(type.button, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    Wire_Header(false);
    Wire_Grid();
    // Nothing to act on before a journal is entered or loaded.
    Show_Nothing_To_Act_On();
}

void Ent_JV_Equity::Wire_Grid() {
    orv::entry::Line_Form_Hooks hooks;
    hooks.args = [this] {
        orv::entry::Line_Args a;
        a.company = Company();
        a.headerPartyType = QStringLiteral("S");
        // An equity journal's grid takes the inventory GL codes shares are
        // bought on.
        a.docCode = QString::number(orv::server::Equity_Journal_Doc_Code);
        const int r = VSFTran->Row();
        if (r >= VSFTran->FixedRows() && r < VSFTran->Rows()) a.systemLine = VSFTran->TextMatrix(r, col::PrLossFlag);
        return a;
    };
    hooks.show_totals = [this] { Show_Totals(); };
    // The grid's equity checks read the group from its Tag: on this journal
    // each line names its own. Purchase/Sell edited empties what was typed
    // of the trade only when the user says so.
    hooks.before_validate = [this](int row, int c) {
        VSFTran->SetTag(VSFTran->TextMatrix(row, col::EquityGroup));
        return lines_->Side_Change_Agreed(row, c);
    };
    hooks.after_validate = [this](int row, int c, bool& cancel) {
        lines_->Check_Equity_Balance(row, c, cancel, Company());
    };
    hooks.total_box = Txt_Dr;
    lines_->Wire(hooks);
    On(VSFTran, &VSFlexGrid::EnterCell, this, [this] { Enter_Line_Cell(); });
    On(VSFTran, &VSFlexGrid::BeforeEdit, this, [this](int row, int c, bool& cancel) {
        if (row >= VSFTran->FixedRows() && Line_Cell_Locked(row, c)) cancel = true;
    });
    On(VSFTran, &VSFlexGrid::AfterEdit, this, [this](int row, int c) {
        auto T = [&](int cc) { return VSFTran->TextMatrix(row, cc); };
        // A purchase costs its shares at its rate.
        if ((c == col::Shares || c == col::Rate) && T(col::InventoryFlag) == QLatin1String("Y") &&
            T(col::PurchaseSell) == QLatin1String("Purchase")) {
            // Both cells were read strictly when they were left: their
            // exact product, rounded once to the paisa.
            const std::optional<qint64> amount = orv::money::ProductPaise(Typed_Figure(*VSFTran, row, col::Rate),
                                                                          Typed_Figure(*VSFTran, row, col::Shares));
            VSFTran->SetTextMatrix(row, col::AmountDr, amount ? Paise_Text(*amount) : QString());
            VSFTran->SetTextMatrix(row, col::AmountCr, QString());
        }
        if (c == col::Shares || c == col::Rate || c == col::AmountDr || c == col::AmountCr) {
            lines_->Update_Grid_Totals(row, c, QString(), 0);
            Show_Totals();
        }
    });
    On(VSFTran, &VSFlexGrid::SelChange, this, [this] {
        VSFTran->SetAutoSizeMode(1);
        VSFTran->AutoSize(col::Particulars);
    });
    On(VSFTran, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == vbKeyDelete) Drop_Staged_Of_Deleted_Lines(*VSFTran, mToken);
        if (keyCode == vbKeyF4 && VSFTran->Col() == col::Particulars && VSFTran->Row() >= VSFTran->FixedRows())
            VSFTran->SetTextMatrix(VSFTran->Row(), col::Particulars, Txt_Sec->text());
        Show_Totals();
    });
}

void Ent_JV_Equity::Form_Load() {
    mToken = New_Allocation_Token(App_Conn());
    Journal_Form::Form_Load();
}

void Ent_JV_Equity::Form_Unload(bool&) {
    Run_As(Document_Action::Save, [this] { Drop_Staged_Of_Closing_Form(App_Conn(), mToken); });
}

void Ent_JV_Equity::Open_New() {
    const bool fresh = !Is_Loaded();
    Ensure_Loaded();
    if (fresh) Clear_Click();
    Show();
}

void Ent_JV_Equity::Populate(qint64 trxId) { Populate_JV(trxId, Jv_Mode::Enter); }

void Ent_JV_Equity::Layout_Grid(bool) {
    lines_->Init_Entry_Grid();
    lines_->Set_Date_Control(dtpVoucherDate);
    lines_->Set_Header_Party(QString(), QStringLiteral("S"));
    // Shown: the broker, the exchange and settlement, the equity columns.
    lines_->Set_Grid_Columns({true, false, true, true, true, true, false, false, false, false, false, false, false, false});
    for (int c : {col::Employee, col::Team, col::Location}) VSFTran->SetColHidden(c, true);
    lines_->Use_DrCr_Layout();
    for (int c : {col::AmountDr, col::AmountCr, col::Equity, col::EquityGroup}) VSFTran->SetColHidden(c, false);
    Show_Totals();
}

void Ent_JV_Equity::After_Reset() {
    Txt_Period->setVisible(false);
    loaded_ = false;
}

void Ent_JV_Equity::After_Clear() {
    // The lots chosen so far go with the lines; a choice in progress is
    // abandoned.
    Run_As(Document_Action::Save, [this] { Drop_Staged(App_Conn(), mToken); });
    sell_->Close();
}

// The company the header's box holds (its pick list wrote the id).
int Ent_JV_Equity::Company() const { return orv::doc::Company_In(txtCompanyCode->text()).value(); }

void Ent_JV_Equity::Company_Click() {
    const QString before = txtCompanyCode->text();
    const bool hasLines = !VSFTran->TextMatrix(VSFTran->FixedRows(), col::GLCode).isEmpty();
    const auto pick = Pick_Into(txtCompanyCode,
                                QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST "
                                               "ORDER BY CP_COMPANYID"),
                                {}, QStringLiteral("Select Company"), 1, 1, 2);
    const QString after = txtCompanyCode->text();
    if (after != before && !before.isEmpty() && hasLines &&
        MsgBox(QStringLiteral("Changing the company clears the lines. Continue?"), vbYesNo) != vbYes) {
        txtCompanyCode->setText(before);
        return;
    }
    txtCompanyDesc->setText(pick.Chosen() ? pick.Get_Column(2) : QString());
    ctlPeriod->Init_Connection(Company());
    if (after != before) {
        // A type, a number and the lots chosen belong to one company.
        txtTrxType->clear();
        txtVoucherNo->clear();
        mDocNo = {};
        mAutoGenerate = QStringLiteral("N");
        Layout_Grid(true);
        Run_As(Document_Action::Save, [this] { Drop_Staged(App_Conn(), mToken); });
    }
}

void Ent_JV_Equity::Trx_Type_Click() {
    const auto pick = Pick_Into(txtTrxType,
                                QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
                                               "AND TRX_DOCCODE = '%1' AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE")
                                    .arg(orv::server::Equity_Journal_Doc_Code),
                                {Company()}, QStringLiteral("Select Trx Type"), 1, 1, 2);
    if (pick.Chosen()) Barrel_Refresh();
}

void Ent_JV_Equity::Load_Fields(orv::db::Recordset&) {
    // The period as its month; the header's particulars are the user's to
    // type, never the first line's.
    Txt_Period->setVisible(true);
    Txt_Sec->clear();
    Set_Tag(Txt_Sec, QString());
}

void Ent_JV_Equity::After_Load() { loaded_ = true; }

bool Ent_JV_Equity::Line_Cell_Locked(int row, int c) const {
    auto T = [&](int cc) { return VSFTran->TextMatrix(row, cc); };
    if (T(col::UpdateFlag) == QLatin1String("U")) return false;
    if (!Is_Sale_Line(*VSFTran, row) || T(col::ContractDate).isEmpty() || T(col::Equity).isEmpty()) return false;
    // A sale's shares and cost come from its lots: once chosen the line
    // stands as it is.
    if (orv::typed::Shown_Figure(T(col::Shares)).digits != 0) return true;
    return c == col::BalanceQty;
}

void Ent_JV_Equity::Enter_Line_Cell() {
    const int r = VSFTran->Row(), c = VSFTran->Col();
    if (r < VSFTran->FixedRows() || r >= VSFTran->Rows() || c < 0) return;
    auto T = [&](int cc) { return VSFTran->TextMatrix(r, cc); };
    if (Line_Cell_Locked(r, c)) VSFTran->SetEditable(0);
    if (c != col::Shares || !Lots_To_Choose(*VSFTran, r) || T(col::EquityType).isEmpty() || loaded_ ||
        mode_ == Jv_Mode::View)
        return;
    // Headed by the equity type as the broker bill heads it.
    orv::db::Recordset type(App_Conn());
    type.Open(QStringLiteral("SELECT EQ_DESC FROM ZB_EQUITY_TYPES WHERE EQ_TYPE = ?"), {T(col::EquityType)});
    const QString desc = type.RecordCount() > 0 ? type["EQ_DESC"].Str() : QString();
    sell_->Open_Line(*lines_, r, Company(), T(col::EquityGroup), mToken,
                     QStringLiteral("Sell Details For : ") + desc + QStringLiteral(" ( ") + T(col::EquityType) +
                         QStringLiteral(" )"));
}

bool Ent_JV_Equity::Prepare_Save(orv::jv::Jv_Header& h, const orv::jv::Ledger_Lines& lines) {
    // Saving a shown journal writes a new one.
    h.amend = false;
    h.trxId = {};
    Validate_Equity_Jv(h, lines, loaded_).Throw_If_Refused();
    // Numbered next, before the lines' amounts are looked at.
    Read_Typed_Number(h);
    orv::jv::Check_Line_Amounts(lines).Throw_If_Refused();
    return true;
}

orv::doc::Doc_No Ent_JV_Equity::Write_Journal(orv::db::Connection& c, orv::jv::Jv_Header& h,
                                              const orv::jv::Ledger_Lines& lines) {
    return Write_Equity_Jv(c, h, lines, mToken);
}

void Ent_JV_Equity::Reverse_Click() {
    if (mode_ == Jv_Mode::View || mTrxId == 0 || !loaded_) return;
    Open_Lot_Reversal(reverse_, mTrxId, Company(), Txt_Period->text(), dtpVoucherDate->Value());
}

void Ent_JV_Equity::Reverse_Ok_Click() {
    if (mode_ == Jv_Mode::View || mTrxId == 0) return;
    if (Reverse_Lot_Document(reverse_, mTrxId)) txtStatus->setText(QStringLiteral("Reversed"));
}
