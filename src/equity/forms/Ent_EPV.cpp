/*
 * Enters, posts, shows and reverses an equity bill. For a new bill the header is picked first,
 * then the lines are typed; a sale line opens the lot panel, whose choice is staged under the
 * window's token mToken and sets the line's rate and amount. Calc_Click checks the staged lots,
 * adds the profit-and-loss lines and opens Save, and Save_Click writes header, lines and token in
 * one transaction. Load shows a stored bill in the same controls, where Save posts it as it stands
 * and Reverse undoes it. The mode and the user's rights together decide which buttons work.
 */
#include "equity/forms/Ent_EPV.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Menu_Tree.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "app/kit/UserControl1.h"
#include "banking/core/Voucher_Lines.h"
#include "documents/core/Jv_Who.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Frm_Story.h"
#include "documents/forms/Line_Grid.h"
#include "documents/forms/Reversal_Panel.h"
#include "banking/forms/Reversal_Request.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Lots.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "equity/forms/Sell_Lot_Panel.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Typed_Figure.h"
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
#include "platform/ui/Panel_Room.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"
#include "server/Closed_Equity_Years.h"
#include "server/Document_Codes.h"
#include "server/Weighted_Holdings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

using namespace orv::ui;
using namespace orv::equity;
namespace col = orv::entry::col;
using orv::typed::Kind;

namespace {

QString Paise_Text(qint64 paise) { return orv::money::PaiseText(paise); }

// A row of the grid as the save takes it, converted here at the grid's
// edge. The amount, the shares and the rate are read as their cells took
// them: one that is not a plain number is refused, never booked by its
// leading digits; the tax figures are the tax dialog's.
Bill_Line Bill_Line_Of(const QStringList& cells) {
    const orv::vouchers::Line l = orv::entry::From_Cells(cells, orv::entry::Amount_Layout::Amount);
    orv::vouchers::Refuse_Junk(l, {col::ContractDate, col::Amount, col::Shares, col::Rate});
    Bill_Line b;
    b.srNo = l.srNo;
    b.glCode = l.glCode;
    b.location = l.location;
    b.team = l.team;
    b.drCr = orv::entry::Side_Letter(l.side);
    b.particulars = l.particulars;
    b.side = l.equity.trade;
    b.inventory = l.gl.inventory == QLatin1String("Y");
    b.amountPaise = l.amount;
    b.dealType = l.gl.formType;
    b.marginType = l.equity.marginType;
    // A line without a security gives an empty text, not 0.
    b.securityId = l.security ? QString::number(*l.security) : QString();
    b.employee = l.employee;
    b.expenseType = l.expenseType;
    b.refGl = l.refGl;
    b.equityId = l.equity.equityId;
    b.qty = l.equity.shares;
    b.rate = l.equity.rate;
    b.contractDate = l.equity.contractDate;
    b.taxType = l.taxType;
    b.taxCode = l.tax.code;
    b.taxablePaise = l.tax.taxable;
    b.taxPercent = l.tax.percent;
    // The whole converted line goes along too, beside the fields picked out above.
    b.cells = l;
    return b;
}

// The grid's rows as the save takes them: from the first down to the first
// without a GL code.
std::vector<Bill_Line> Bill_Lines_Of(const VSFlexGrid& g) {
    std::vector<Bill_Line> lines;
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, col::GLCode).isEmpty(); ++r) {
        QStringList cells;
        // The list gets col::Count cells whatever the grid's width; a column the grid lacks is
        // read as empty, so each cell keeps its place by column number.
        for (int c = 0; c < col::Count; ++c) cells << (c < g.Cols() ? g.TextMatrix(r, c) : QString());
        lines.push_back(Bill_Line_Of(cells));
    }
    return lines;
}

// "You are about to save this document." and its warning: true on Yes.
bool Confirm_Save() {
    return MsgBox(QStringLiteral("You are about to save this document.\rThis will post the document and you will not be "
                                 "able to\rmake changes of whatsoever nature.\rDo you want to Proceed?"),
                  vbYesNo) == vbYes;
}

// Runs a save or a posting in one transaction, run again whole when a
// deadlock between clients ended it (the bill is written from the form's
// values as they stand); a failure is worded the way a save reports one,
// after its rollback; a refusal goes on as it stands.
bool Run_Bill_Save(const std::function<void(orv::db::Connection&)>& write) {
    Save_Flow flow;
    flow.write = write;
    // With retry on, the write can run more than once. It must therefore depend on values that
    // stay put and assign its results anew, as the callers do with saved and posted, and not add
    // to them.
    flow.retry = true;
    Word_Save_Error(flow);
    return flow.Run();
}

} // namespace

// Finder mode 0 enters and 2 reverses; any other value, 1 for instance, opens the bill to look at.
Ent_EPV::Mode Ent_EPV::Mode_Of_Finder_Mode(long finderMode) {
    switch (finderMode) {
    case 0: return Mode::Enter;
    case 2: return Mode::Reverse;
    default: return Mode::View;
    }
}

Ent_EPV::Ent_EPV() : Document_Form({QStringLiteral("FndEPV_Equity"), {}}) {
    setWindowTitle(QStringLiteral("Enter Bill - Equity"));
    // Build comes before Watch_Typing, because the frame handed to the watch, rev_.Frame_Reverse,
    // is made in Build.
    Build();
    Watch_Typing(QStringLiteral("bill"), {rev_.Frame_Reverse});
}

Ent_EPV::~Ent_EPV() = default;

// Creates the controls from top to bottom and then connects them. The handlers reach lines_, which
// is made near the end, so nothing before that point may set off a handler that uses it, such as a
// change of TxtSupplier's text.
void Ent_EPV::Build() {
    auto* outer = new QVBoxLayout(this);
    auto* titles = new QHBoxLayout;
    titles->addWidget(Named(new QLabel(QStringLiteral("Equity"), this), "Label15"));
    titles->addWidget(Named(new QLabel(QStringLiteral("Bill - Equity"), this), "Label4"));
    outer->addLayout(titles);

    auto* top = new QHBoxLayout;
    fraHead = Named(new QGroupBox(this), "fraHead");
    Form_Rows head(fraHead, true);
    const Pick_Row company = head.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                      {.max = 5, .readOnly = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    cmdCompany = company.button;
    ctlPeriod = Named(new UserControl1(fraHead), "ctlPeriod");
    // A saved bill's period shows in the picker's place: one row holds
    // whichever of the two is shown.
    Txt_Period = Named(new QLineEdit(fraHead), "Txt_Period");
    Txt_Period->setMaxLength(10);
    Txt_Period->setReadOnly(true);
    Txt_Period->setFocusPolicy(Qt::NoFocus);
    head.Layout()->addWidget(Txt_Period, head.Row(), 1);
    head.Add(ctlPeriod, QStringLiteral("Period"));
    const Pick_Row type = head.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.max = 10, .readOnly = true});
    txtTrxType = type.box;
    txtVoucherNo = head.Text("txtVoucherNo", QStringLiteral("Voucher No"), {.max = 10});
    // A number typed for a barrel that is not numbered automatically.
    Set_Kind(txtVoucherNo, Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_DOCNO")).Required());
    dtpVoucherDate = head.Date("dtpVoucherDate", QStringLiteral("Date"));
    const Pick_Row group = head.Pick("txtEquityGroup", "cmdEquityGroup", QStringLiteral("Equity Group"), {.readOnly = true});
    txtEquityGroup = group.box;
    cmdEquityGroup = group.button;
    const Pick_Row eqType = head.Pick("txtEquityType", "cmdEquityType", QStringLiteral("Type"), {.readOnly = true});
    txtEquityType = eqType.box;
    cmdEquityType = eqType.button;
    const Pick_Row demat = head.Pick("Txt_Demat_AC", "Cmd_Demat_AC", QStringLiteral("Demat A/C"), {.readOnly = true});
    Txt_Demat_AC = demat.box;
    top->addWidget(fraHead);

    auto* right = new QVBoxLayout;
    auto* fraBill = Named(new QGroupBox(this), "Frame1");
    Form_Rows bill(fraBill, true);
    const Pick_Row exch = bill.Pick("TxtStockExchange", "CmdStockExchange", QStringLiteral("Stock Exch"), {.readOnly = true});
    TxtStockExchange = exch.box;
    TxtBillNo = bill.Text("TxtBillNo", QStringLiteral("Bill No"), {.max = 25});
    TxtVallanNo = bill.Text("TxtVallanNo", QStringLiteral("Vallan No"), {.max = 15});
    dtpBillDate = bill.Date("dtpBillDate", QStringLiteral("Bill Date"));
    Chk_Offmarket_YN = bill.Check("Chk_Offmarket_YN", QStringLiteral("OffMarket"));
    right->addWidget(fraBill);
    auto* fraOrg = Named(new QGroupBox(this), "Frame2");
    Form_Rows org(fraOrg, true);
    DTP_orgpur_date = org.Date("DTP_orgpur_date", QStringLiteral("Org.Purchase Date"), true);
    org.Add(Named(new QLabel(QStringLiteral("Specify in case of Split/Conversion"), fraOrg), "Label20"));
    right->addWidget(fraOrg);
    top->addLayout(right);

    auto* fraClient = Named(new QGroupBox(this), "fraClient");
    Form_Rows client(fraClient, true);
    const Pick_Row broker = client.Pick("TxtSupplier", "CmdSupplier", QStringLiteral("Broker"), {.readOnly = true});
    TxtSupplier = broker.box;
    const Pick_Row payTo = client.Pick("Txt_PayTo", "Cmd_PayTo", QStringLiteral("Pay To"), {.max = 60, .readOnly = true});
    Txt_PayTo = payTo.box;
    Chk_Borrow = client.Check("Chk_Borrow", QStringLiteral("Borrowing Trx"));
    const Pick_Row borrow = client.Pick("Txt_BTrxid", "Cmd_BTrxid", QStringLiteral("Borrowing DealNo"), {.readOnly = true});
    Txt_BTrxid = borrow.box;
    Cmd_BTrxid = borrow.button;
    txtParticulars = client.Text("txtParticulars", QStringLiteral("Particulars"), {.max = 500});
    txtNetAmount = client.Text("txtNetAmount", QStringLiteral("Net Amount"), {.max = 20, .readOnly = true});
    txtNetDrCr = client.Text("txtNetDrCr", QString(), {.max = 1, .readOnly = true});
    txtStatus = client.Text("txtStatus", QStringLiteral("Status"), {.max = 60, .readOnly = true, .noFocus = true});
    top->addWidget(fraClient);
    outer->addLayout(top);

    VSFEquity = Named(new VSFlexGrid(this), "VSFEquity");
    VSFEquity->setMinimumHeight(VSFEquity->fontMetrics().height() * 6 + 24);
    outer->addWidget(VSFEquity, 1);
    // The lot panel and the story open under the lines, in the room they
    // keep for them: the header's boxes keep theirs.
    Build_Sell_Panel(*outer);
    Frame3 = Named(new QGroupBox(QStringLiteral("Story"), this), "Frame3");
    auto* story = new QHBoxLayout(Frame3);
    Txt_Story = Named(new QPlainTextEdit(Frame3), "Txt_Story");
    // A few lines in view; a longer story scrolls.
    Txt_Story->setMinimumHeight(Txt_Story->fontMetrics().lineSpacing() * 3 + 2 * Txt_Story->frameWidth() +
                                static_cast<int>(2 * Txt_Story->document()->documentMargin()));
    story->addWidget(Txt_Story, 1);
    auto* storyClose = Named(new QPushButton(QStringLiteral("Close"), Frame3), "Cmd_story_close");
    story->addWidget(storyClose, 0, Qt::AlignBottom);
    Frame3->setVisible(false);
    outer->addWidget(Frame3);
    Panel_Room::Of(*VSFEquity).Add(*Frame3, outer->spacing());

    Button_Strip strip(this, *outer);
    // A stored bill has an id and shows its story in the separate window. A bill not yet stored
    // has mTrxId 0 and uses the panel under the lines, whose text goes out with the save.
    strip.Add("Cmd_story", "STORY", QStringLiteral("Story"), [this] {
        if (mTrxId != 0) Instance<Frm_Story>().Show_Story(mTrxId);
        else Frame3->setVisible(true);
    });
    cmdReferences = strip.Add("cmdReferences", "SHOWDET", QStringLiteral("References"), [this] {
        Ent_Referances::Populate(*VSFEquity, VSFEquity->Row(), QDate(), QString(), QString(), QString(), 0, QString());
    });
    CmdCalc = strip.Add("CmdCalc", "RUN", QStringLiteral("Calc P && L"), [this] { Calc_Click(); });
    CmdReverse = strip.Add("CmdReverse", "RUN", QStringLiteral("Reverse"), [this] { Reverse_Click(); });
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), Action(Document_Action::Save, [this] { Save_Click(); }));
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    auto* who = Named(new QPushButton(QStringLiteral("?"), this), "CmdWho");
    who->setFixedWidth(who->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);
    titles->addWidget(who);

    // The story is held to a width of 500 as Text_Width measures it. Setting the cut text fires
    // this handler a second time, which then finds the text within the limit and ends there.
    On(Txt_Story, &QPlainTextEdit::textChanged, this, [this] {
        const QString story = Txt_Story->toPlainText();
        if (orv::db::Text_Width(story) > 500) Txt_Story->setPlainText(orv::db::Text_Head(story, 500));
    });

    frm_who = Named(new QGroupBox(this), "frm_who");
    auto* whoBox = new QHBoxLayout(frm_who);
    Lbl_User = Named(new QLabel(frm_who), "Lbl_User");
    whoBox->addWidget(Lbl_User, 1);
    auto* whoClose = Named(new QPushButton(QStringLiteral("X"), frm_who), "cmd_who_close");
    whoBox->addWidget(whoClose);
    frm_who->setVisible(false);
    outer->addWidget(frm_who);

    rev_ = Add_Reversal_Panel(*this, *outer, Action(Document_Action::Reverse, [this] { Reverse_Ok_Click(); }),
                              QStringLiteral("Select Period for Reversed Exp. Pur.Voucher"), "Label22");

    On(cmdCompany, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(type.button, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    On(cmdEquityGroup, &QPushButton::clicked, this, [this] { Equity_Group_Click(); });
    On(cmdEquityType, &QPushButton::clicked, this, [this] { Equity_Type_Click(); });
    On(demat.button, &QPushButton::clicked, this, [this] { Demat_Click(); });
    On(exch.button, &QPushButton::clicked, this, [this] {
        Pick_Into(TxtStockExchange,
                  QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 18 AND SM_CODE <> '00'"
                                 " AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                  {}, QStringLiteral("Select Stock Exchange"), 2, 1, 1);
    });
    On(broker.button, &QPushButton::clicked, this, [this] { Supplier_Click(); });
    On(payTo.button, &QPushButton::clicked, this, [this] { Pay_To_Click(); });
    On(Cmd_BTrxid, &QPushButton::clicked, this, [this] { Borrow_Click(); });
    // The clicked signal comes from the user and not from setChecked, so code that unticks the box
    // has to switch the button off itself, as Reset_Bill_Entry does. Unticking also drops the
    // borrowing deal already picked.
    On(Chk_Borrow, &QCheckBox::clicked, this, [this] {
        Cmd_BTrxid->setEnabled(Chk_Borrow->isChecked());
        if (!Chk_Borrow->isChecked()) Txt_BTrxid->clear();
    });
    On(TxtSupplier, &QLineEdit::textChanged, this,
       [this](const QString&) { lines_->Set_Header_Party(Tag(TxtSupplier), QStringLiteral("S")); });
    // The document numbers depend on the year of the period, so they are looked up again when the
    // user leaves it. Without a transaction type there is nothing to look up.
    On(ctlPeriod, &UserControl1::LostFocus, this, [this] {
        if (!txtTrxType->text().isEmpty()) Barrel_Refresh();
    });
    On(storyClose, &QPushButton::clicked, this, [this] { Frame3->setVisible(false); });
    On(who, &QPushButton::clicked, this, [this] { frm_who->setVisible(true); });
    On(whoClose, &QPushButton::clicked, this, [this] { frm_who->setVisible(false); });

    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFEquity);
    orv::entry::Line_Form_Hooks hooks;
    // The line grid asks for these values through the hook, so they are read from the header as it
    // stands at that moment. systemLine is filled from the current row's profit-and-loss flag, and
    // stays unset when the current row is the heading or out of range.
    hooks.args = [this] {
        orv::entry::Line_Args a;
        a.company = Company();
        a.headerPartyType = QStringLiteral("S");
        a.docCode = QString::number(orv::server::Bill_Doc_Code);
        const int r = VSFEquity->Row();
        if (r >= VSFEquity->FixedRows() && r < VSFEquity->Rows())
            a.systemLine = VSFEquity->TextMatrix(r, col::PrLossFlag);
        a.equityType = Tag(txtEquityType);
        return a;
    };
    hooks.show_totals = [this] { Show_Totals(); };
    // The year check looks at the header's company, group and year and not at the line, so it is
    // made on the first line alone. There both tests must pass; on later lines the agreement to a
    // change of side decides.
    hooks.before_validate = [this](int row, int c) {
        return (row != VSFEquity->FixedRows() || Check_Equity_Year_Closed()) && lines_->Side_Change_Agreed(row, c);
    };
    // The row is given its equity group first, because the balance check that follows is about
    // that group's holding. Choosing "Sell" also puts the line on the credit side.
    hooks.after_validate = [this](int row, int c, bool& cancel) {
        // The balance of a sale is the bill's group's: the header holds it.
        VSFEquity->SetTextMatrix(row, col::EquityGroup, VSFEquity->Tag());
        lines_->Check_Equity_Balance(row, c, cancel, Company());
        if (c == col::PurchaseSell && VSFEquity->EditText() == QLatin1String("Sell"))
            VSFEquity->SetTextMatrix(row, col::DrCr, QStringLiteral("C"));
    };
    hooks.total_box = txtNetAmount;
    lines_->Wire(hooks);
    // After the grid's own handlers: the form's sale-line rules.
    On(VSFEquity, &VSFlexGrid::EnterCell, this, [this] { Enter_Line_Cell(); });
    On(VSFEquity, &VSFlexGrid::BeforeEdit, this, [this](int row, int c, bool& cancel) {
        if (row >= VSFEquity->FixedRows() && Line_Cell_Locked(row, c)) cancel = true;
    });
    // Works out the amount of a line that is neither a sale nor taxed, after its shares or rate
    // were edited. A sale gets its amount from the lot panel. For example, 3 shares at 10.333 make
    // 30.999, stored as 31.00. If no product can be formed the amount is emptied.
    On(VSFEquity, &VSFlexGrid::AfterEdit, this, [this](int row, int c) {
        if ((c == col::Shares || c == col::Rate) && VSFEquity->TextMatrix(row, col::TaxType).isEmpty() &&
            VSFEquity->TextMatrix(row, col::PurchaseSell) != QLatin1String("Sell")) {
            // Both cells were read strictly when they were left; the amount
            // is their exact product, rounded once to the paisa.
            const std::optional<qint64> amount = orv::money::ProductPaise(Typed_Figure(*VSFEquity, row, col::Rate),
                                                                          Typed_Figure(*VSFEquity, row, col::Shares));
            VSFEquity->SetTextMatrix(row, col::Amount, amount ? orv::money::PlainPaiseText(*amount) : QString());
            // The amount was set by code and not typed, so the totals are brought up to date by
            // hand here.
            lines_->Update_Grid_Totals(row, col::Amount, QString(), 0);
            Show_Totals();
        }
    });
    // The particulars may hold several lines: the rows grow to show them.
    On(VSFEquity, &VSFlexGrid::SelChange, this, [this] {
        VSFEquity->SetAutoSizeMode(1);
        VSFEquity->AutoSize(col::Particulars);
    });
    // This handler is connected after the line grid's own. On Delete, the lots staged for lines no
    // longer in the grid are dropped; then a sale line left without a side is put back on credit.
    On(VSFEquity, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == vbKeyDelete) Drop_Deleted_Lines();
        const int r = VSFEquity->Row();
        if (r >= VSFEquity->FixedRows() && r < VSFEquity->Rows() && VSFEquity->TextMatrix(r, col::DrCr).isEmpty() &&
            VSFEquity->TextMatrix(r, col::PurchaseSell) == QLatin1String("Sell"))
            VSFEquity->SetTextMatrix(r, col::DrCr, QStringLiteral("C"));
    });
}

// Ties the lot panel to this bill by three callbacks: fill gives it the header's values, write
// puts the chosen rate and amount into the line, and totals refreshes the net.
void Ent_EPV::Build_Sell_Panel(QVBoxLayout& outer) {
    Sell_Lot_Panel::Sale_Line sale;
    // The line number is ignored, since these values come from the header and are the same for all
    // sale lines.
    sale.fill = [this](int, Sale_Allocation& s) {
        s.group = Tag(txtEquityGroup);
        s.type = Tag(txtEquityType);
        s.broker = Tag(TxtSupplier);
        s.stkExch = Tag(TxtStockExchange);
        s.vallanNo = TxtVallanNo->text();
        s.billNo = TxtBillNo->text();
        s.docDate = dtpVoucherDate->Value();
        s.billDate = dtpBillDate->Value();
    };
    sale.write = [this](int line, const Sell_Lot_Panel::Choice& choice) {
        // Under the weighted average the line carries the proceeds, else the
        // cost of its lots: by the company's method as it stands now, kept
        // with the line for the save, which refuses the line if the method
        // changes before it commits.
        mPnlMethod = orv::server::Open_Year_Method(App_Conn(), Company());
        // This has to be asked before the next line records the current method for the line;
        // afterwards the two would agree and a change of method would go unseen.
        const bool again = Costed_At_Another_Method(line);
        costedAt_[orv::typed::Shown_Whole(VSFEquity->TextMatrix(line, col::SrNo))] = mPnlMethod;
        const bool wtavg = orv::server::Method_Of_Holding(mPnlMethod, Tag(txtEquityGroup)).Weighted();
        VSFEquity->SetTextMatrix(line, col::Rate, choice.rateText);
        // Take 100 shares bought at 50.00 and sold at 60.00. Under the weighted average the line
        // gets the proceeds, 6000.00; otherwise it gets the cost, 5000.00, and Calc P & L books
        // the difference from the sell amount on a line of its own.
        VSFEquity->SetTextMatrix(line, col::Amount, Paise_Text(wtavg ? choice.proceedsPaise : choice.costPaise));
        if (again) Calc_Again();
    };
    sale.totals = [this] {
        lines_->Update_Grid_Totals(VSFEquity->Row(), col::Amount, QString(), 0);
        Show_Totals();
    };
    sell_ = std::make_unique<Sell_Lot_Panel>(*this, outer, *VSFEquity, std::move(sale));
    Frame_Eqt_Sell = sell_->Frame_Eqt_Sell;
    Txt_Sell_Amt = sell_->Txt_Sell_Amt;
    Txt_Sell_Rate = sell_->Txt_Sell_Rate;
}

// ---------------------------------------------------------------- opening, reset, clear

void Ent_EPV::Withhold_Ungranted_Actions() {
    // This takes buttons away and gives none back, so it belongs after the code that enables them.
    // Reset_Bill_Entry, Clear_Click and Load each call it once their own enabling is done.
    Withhold_Ungranted(rights_, {.save = cmdSave, .reverse = CmdReverse, .references = cmdReferences});
    // The lines are worked out only for a bill the user may save.
    if (!rights_.save) CmdCalc->setEnabled(false);
}

void Ent_EPV::Form_Load() {
    // When Open_New or Load opened the window, they have set the rights already and modeGiven_
    // says so. Otherwise the mode comes from the finder that started the form.
    if (!modeGiven_) {
        mode_ = Mode_Of_Finder_Mode(g_FinderMode);
        rights_ = Open_Rights();
    }
    Center_Form(*this);
    // The token marks the sale lots this window stages before its bill has an id. The lot panel,
    // the checks in Calc_Click, the save and the dropping of staged lots all use the same one.
    mToken = New_Allocation_Token(App_Conn());
    const QDate today = Get_Server_Date().date();
    dtpVoucherDate->Set_Value(today);
    dtpBillDate->Set_Value(today);
    Reset_Bill_Entry();
    Layout_Grid();
    // A new bill cannot be saved until Calc_Click has checked the lots and enabled the button.
    cmdSave->setEnabled(false);
    cmdReferences->setEnabled(false);
}

void Ent_EPV::Form_Unload(bool&) {
    // Lots staged but never saved are dropped when the window closes, so they do not stay behind
    // under a token that no window uses any more.
    Run_As(Document_Action::Save, [this] { Drop_Staged_Of_Closing_Form(App_Conn(), mToken); });
    if (lines_) lines_->Set_Header_Party();
}

void Ent_EPV::Open_New() {
    // A form already open comes forward as it is, with the rights and mode
    // of what it shows.
    if (!Is_Loaded()) {
        // Rights and modeGiven_ are set before the form loads, as Form_Load would otherwise take
        // the mode from the last finder used. Clear_Click then works out the mode from the rights.
        rights_ = Open_Rights();
        modeGiven_ = true;
        Ensure_Loaded();
        Clear_Click();
    }
    Show();
}

// A new bill is entered by whoever may save bills, in whichever finder's
// window he starts it: the reversal finder's mode is that of the bills it
// shows, so a window that reversed a bill takes the next one after Clear.
// A user who holds only the reversal program, or a window opened to look,
// starts one to look at only.
Ent_EPV::Mode Ent_EPV::New_Bill_Mode() const { return rights_.save ? Mode::Enter : Mode::View; }

void Ent_EPV::Layout_Grid() {
    // The entry grid is laid out first and then adjusted: the date control, the broker as the
    // lines' party, the columns in view and last the equity column.
    lines_->Init_Entry_Grid();
    lines_->Set_Date_Control(dtpVoucherDate);
    lines_->Set_Header_Party(Tag(TxtSupplier), QStringLiteral("S"));
    // Shown: Form, Margin Type, Purchase/Sell, Contract Date, shares and rate.
    lines_->Set_Grid_Columns({true, true, true, true, false, true, true, false, false, false, false, false, true, true});
    VSFEquity->SetColHidden(col::Equity, false);
    Show_Totals();
}

void Ent_EPV::Reset_Bill_Entry() {
    // These boxes keep both text and tag over the clearing, so the next bill can go on with the
    // same company, type, group and demat account. The tag matters as much as the text, since the
    // save takes the codes from it.
    const QList<QLineEdit*> kept = {txtCompanyCode, txtCompanyDesc, txtTrxType, txtEquityType, txtEquityGroup, Txt_Demat_AC};
    QList<QPair<QString, QString>> keep;
    for (QLineEdit* b : kept) keep.append({b->text(), Tag(b)});
    Clear_Text_Boxes(*this);
    for (int i = 0; i < kept.size(); ++i) {
        kept[i]->setText(keep[i].first);
        Set_Tag(kept[i], keep[i].second);
    }
    Txt_Story->clear();
    rev_.Txt_Reason->clear();
    Txt_Sell_Amt->clear();
    Txt_Sell_Rate->clear();
    Chk_Borrow->setChecked(false);
    Cmd_BTrxid->setEnabled(false);
    fraHead->setEnabled(true);
    ctlPeriod->setVisible(true);
    Txt_Period->setVisible(false);
    if (!txtCompanyCode->text().isEmpty()) ctlPeriod->Init_Connection(Company());
    // loaded_ false and an empty form tag stand for a bill being typed; Load sets them to true and
    // "U". Save_Click goes by loaded_ to choose between writing a bill and posting a stored one.
    loaded_ = false;
    Set_Tag(this, QString());
    CmdCalc->setEnabled(mode_ == Mode::Enter);
    txtStatus->setText(QStringLiteral("Not Posted"));
    txtStatus->setToolTip(QString());
    Lbl_User->setText(g_UserShortName);
    // Zero means there is no stored bill: the reversal handlers return at once and Story opens the
    // panel instead of the window.
    mTrxId = 0;
    mAutoNumber = QStringLiteral("N");
    mNextDocNo = {};
    // With a kept transaction type the number is looked up again. This has to follow the reset of
    // mAutoNumber and mNextDocNo, which it fills, and the period set up above, whose year it
    // reads.
    if (!txtTrxType->text().isEmpty()) Barrel_Refresh();
    CmdReverse->setEnabled(false);
    DTP_orgpur_date->Set_Value(QDate());
    Withhold_Ungranted_Actions();
}

void Ent_EPV::Clear_Click() {
    // The mode is settled first, because Reset_Bill_Entry enables Calc P & L according to it.
    mode_ = New_Bill_Mode();
    Reset_Bill_Entry();
    Layout_Grid();
    // The grid's tag repeats the header's equity group. The line handler copies it into each row
    // it validates, so it must change whenever the group does.
    VSFEquity->SetTag(Tag(txtEquityGroup));
    Run_As(Document_Action::Save, [this] { Drop_Staged(App_Conn(), mToken); });
    sell_->Close();
    rev_.Frame_Reverse->setVisible(false);
    cmdReferences->setEnabled(false);
    cmdSave->setEnabled(false);
    CmdCalc->setEnabled(mode_ == Mode::Enter);
    Chk_Offmarket_YN->setChecked(false);
    cmdEquityGroup->setEnabled(true);
    cmdEquityType->setEnabled(true);
    Withhold_Ungranted_Actions();
    // The changes made above are the form's own and not the user's, so the record of typing is
    // emptied after them.
    Forget_Typing();
    // The methods are kept by line number, and a new bill's lines use the same numbers again; an
    // old entry would be taken for the new line's.
    costedAt_.clear();
}

// ---------------------------------------------------------------- header picks

// The company the header's box holds (its pick list wrote the id).
int Ent_EPV::Company() const { return orv::doc::Company_In(txtCompanyCode->text()).value(); }

void Ent_EPV::Company_Click() {
    // Clear_Click keeps the company box, so its text is noted here to tell later whether the pick
    // changed it. The bill is cleared before the list opens, which means that leaving the list
    // without a choice clears it too.
    const QString before = txtCompanyCode->text();
    Clear_Click();
    const auto pick = Pick_Into(txtCompanyCode,
                                QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description, CP_EQUITY_PL_METHOD"
                                               " FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                                {}, QStringLiteral("Select Company"), 1, 1, 2);
    txtCompanyDesc->setText(pick.Chosen() ? pick.Get_Column(2) : QString());
    mPnlMethod = orv::server::Valuation_Method::Of_Stored(pick.Chosen() ? pick.Get_Column(3) : QString(),
                                                          orv::server::Wtavg_Group);
    ctlPeriod->Init_Connection(Company());
    // The demat account and the transaction type are the company's own.
    if (txtCompanyCode->text() == before) return;
    for (QLineEdit* box : {Txt_Demat_AC, txtTrxType}) {
        box->clear();
        Set_Tag(box, QString());
    }
    mNextDocNo = {};
    mAutoNumber = QStringLiteral("N");
    txtVoucherNo->clear();
}

void Ent_EPV::Trx_Type_Click() {
    const auto pick = Pick_Into(txtTrxType,
                                QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ?"
                                               " AND TRX_DOCCODE = '%1' AND TRX_ACTIVE_YN = 'Y'")
                                    .arg(orv::server::Bill_Doc_Code),
                                {Company()}, QStringLiteral("Select Trx Type"), 1, 1, 2);
    if (pick.Chosen()) Barrel_Refresh();
}

void Ent_EPV::Equity_Group_Click() {
    // A type belongs to its group, so it is emptied before the group list opens, whether or not
    // another group is then chosen.
    txtEquityType->clear();
    Set_Tag(txtEquityType, QString());
    Pick_Into(txtEquityGroup,
              QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24 AND SM_CODE <> '00'"
                             " AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
              {}, QStringLiteral("Select Equity Group"), 2, 1, 2);
    VSFEquity->SetTag(Tag(txtEquityGroup));
}

void Ent_EPV::Equity_Type_Click() {
    if (txtEquityGroup->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Equity Group"), vbInformation).Focus(cmdEquityGroup);
    }
    const auto pick = Pick_Into(txtEquityType,
                                QStringLiteral("SELECT EQ_DESC, EQ_TYPE, EQ_GL_AP, EQ_GL_PL FROM ZB_EQUITY_TYPES"
                                               " WHERE EQ_GROUP = ? ORDER BY EQ_DESC"),
                                {Tag(txtEquityGroup)}, QStringLiteral("Select Equity Type"), 2, 1, 2);
    // The type brings two GL codes: EQ_GL_AP for the bill's net line and EQ_GL_PL for the
    // profit-and-loss lines that Calc_Click adds.
    mNetGLCode = pick.Chosen() ? pick.Get_Column(3) : QString();
    mPnlGLCode = pick.Chosen() ? pick.Get_Column(4) : QString();
    if (!pick.Chosen()) return;
    // A type without a net GL code is taken out of the box again before the refusal, so that
    // Validate_Bill cannot find it there. A missing profit-and-loss code is accepted here;
    // Calc_Click refuses it when a sale has a difference to book.
    if (mNetGLCode.isEmpty()) {
        txtEquityType->clear();
        Set_Tag(txtEquityType, QString());
        mPnlGLCode.clear();
        throw orv::db::Refusal(QStringLiteral("Net GL Code for the selected Equity Type not define, Cannot proceed"));
    }
    // Without a transaction type there is no barrel to look up yet.
    if (!txtTrxType->text().isEmpty()) Barrel_Refresh();
}

void Ent_EPV::Demat_Click() {
    if (txtCompanyCode->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    }
    // The box shows the account number while its tag holds DA_ACC_ID, which the save passes on as
    // dematAccId and Load puts back.
    Pick_Into(Txt_Demat_AC,
              QStringLiteral("SELECT DA_ACC_NO AS Acc_No, DA_DP_ID AS Dp_ID, DA_DP_NAME AS Dp_Name, DA_ACC_ID"
                             " FROM ZB_FIN_COMPANY_DEMAT_ACC WHERE DA_COMPANY = ?"),
              {Company()}, QStringLiteral("Select Demat Account"), 4, 1, 3);
}

void Ent_EPV::Supplier_Click() {
    const auto pick = Pick_Into(TxtSupplier,
                                QStringLiteral("SELECT SM_NAME, SM_SUPPLIER_CODE FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y'"
                                               " ORDER BY SM_NAME"),
                                {}, QStringLiteral("Select Supplier"), 2, 1, 2);
    // The broker's own name is the first proposal for Pay To, and Pay_To_Click can replace it with
    // another name kept for that broker. With no broker chosen the box is emptied.
    Txt_PayTo->setText(pick.Chosen() ? pick.Get_Column(1) : QString());
    lines_->Set_Header_Party(Tag(TxtSupplier), QStringLiteral("S"));
}

void Ent_EPV::Pay_To_Click() {
    if (Tag(TxtSupplier).isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Broker"), vbCritical);
    }
    Pick_Into(Txt_PayTo, QStringLiteral("SELECT SP_PAYTO AS PayTo FROM ZB_SUPLMST_PAYTO WHERE SP_SUPL_CODE = ?"),
              {Tag(TxtSupplier)}, QStringLiteral("Select PayTo"), 1, 1, 1);
}

void Ent_EPV::Borrow_Click() {
    // Offered are borrowings of this company that are still open, that is with EB_CLOSE_YN 'N'.
    Pick_Into(Txt_BTrxid,
              QStringLiteral("SELECT b.EB_TRXID, e.EM_SHORTNAME AS Equity, s.SM_NAME AS Lendor FROM ZB_EQUITY_BORROWING b"
                             " JOIN ZB_EQUITYMST e ON e.EM_ID = b.EB_EQUITY_ID"
                             " JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = b.EB_SUPPLIER_CODE"
                             " WHERE b.EB_COMPANY = ? AND b.EB_CLOSE_YN = 'N'"),
              {Company()}, QStringLiteral("Select Borrowing Transaction"), 1, 1, 3);
}

void Ent_EPV::Barrel_Refresh() {
    // Looks up the number range and the next number for the year, company and transaction type,
    // and fills the four m-members. It is run again when one of these changes, since the values
    // found belong to that combination alone.
    Check_Doc_Barrel(txtVoucherNo, mBarrelStart, mBarrelEnd, mNextDocNo, mAutoNumber, ctlPeriod->year,
                     orv::doc::Company_In(txtCompanyCode->text()), txtTrxType->text());
}

void Ent_EPV::Show_Totals() {
    txtNetAmount->setText(lines_->NetText());
    txtNetDrCr->setText(lines_->NetDrCr());
}

// ---------------------------------------------------------------- the lines

bool Ent_EPV::Check_Equity_Year_Closed() {
    if (txtCompanyCode->text().isEmpty()) {
        MsgBox(QStringLiteral("select Company"));
        return false;
    }
    const QString group = Tag(txtEquityGroup);
    if (group.isEmpty()) {
        MsgBox(QStringLiteral("Select equity Group"));
        return false;
    }
    // A group without a year status of its own has no year to close.
    if (!orv::server::Equity_Year_Groups.contains(group)) return true;
    orv::db::Recordset years(App_Conn());
    years.Open(QStringLiteral("SELECT GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ?"),
               {Company()});
    const qint64 current = orv::typed::Shown_Whole(ctlPeriod->year);
    qint64 earlier = 0;
    for (; !years.Eof(); years.MoveNext()) {
        const qint64 y = years["GC_YEAR"].Lng();
        // Keeps the highest year below the bill's. With 2021, 2022 and 2024 in the calendar and a
        // bill in 2024, this gives 2022: a gap does no harm, and the row order does not matter.
        if (y < current && y > earlier) earlier = y;
    }
    // In the company's first calendar year there is nothing earlier to close.
    if (earlier == 0) return true;
    if (orv::server::Equity_Year_Closed(App_Conn(), Company(), QString::number(earlier), group)) return true;

    MsgBox(QStringLiteral("Earlier year not closed for equity, cannot proceed"), vbOKOnly, QString(),
           QStringLiteral("Equity year %1 of group %2 is still open: close it first (Close Equity Year, or Update Stock "
                          "with New Values of Valuation of Equity for a company that values its stock)")
               .arg(QString::number(earlier), group));
    return false;
}

// Decides which cells of a row are closed to typing. Rows flagged "U" are closed altogether, and a
// profit-and-loss line leaves just its GL code open. A purchase line has no lock here, and a sale
// line goes by whether its shares are set.
bool Ent_EPV::Line_Cell_Locked(int row, int c) const {
    auto T = [&](int cc) { return VSFEquity->TextMatrix(row, cc); };
    if (T(col::UpdateFlag) == QLatin1String("U")) return true;
    if (T(col::PrLossFlag) == QLatin1String("Y")) return c != col::GLCode;
    if (!Is_Sale_Line(*VSFEquity, row)) return false;
    // A sale's shares, rate and amounts come from its allocation; once
    // allocated the line stands as it is. A rate typed before is the lot
    // panel's sell rate.
    if (orv::typed::Shown_Figure(T(col::Shares)).digits != 0) return true;
    // With shares still at 0, a sale line closes its balance, shares, amount and side. The rate
    // stays open, so a sell rate can be typed before the lots are chosen.
    return c == col::BalanceQty || c == col::Shares || c == col::Amount || c == col::DrCr;
}

void Ent_EPV::Enter_Line_Cell() {
    const int r = VSFEquity->Row(), c = VSFEquity->Col();
    if (r < VSFEquity->FixedRows() || r >= VSFEquity->Rows() || c < 0) return;
    // The grid's own handler for entering a cell has run by now, so switching editing off here has
    // the last word for a locked cell.
    if (Line_Cell_Locked(r, c)) VSFEquity->SetEditable(0);
    // Entering the shares cell of a sale opens the lot panel in place of typing. It does so when
    // lots are still to be chosen or were costed by another method, and just for a bill being
    // entered, not for a stored one.
    if (c == col::Shares && (Lots_To_Choose(*VSFEquity, r) || Costed_At_Another_Method(r)) && mode_ == Mode::Enter &&
        !loaded_)
        Open_Sell_Panel(r);
}

// Takes the bill back to the state before Calc P & L. The rows are walked from the last upwards,
// because removing a row moves those below it up by one and a downward walk would skip some.
void Ent_EPV::Calc_Again() {
    // The profit-and-loss lines Calc P & L worked out at the other method go:
    // the bill is worked out again, by Calc P & L, before it is saved.
    for (int r = VSFEquity->Rows() - 1; r >= VSFEquity->FixedRows(); --r)
        if (VSFEquity->TextMatrix(r, col::PrLossFlag) == QLatin1String("Y")) VSFEquity->RemoveItem(r);
    // One empty row is kept under the lines for further entry, as Calc_Click also does at its end.
    if (VSFEquity->Rows() <= VSFEquity->FixedRows() ||
        !VSFEquity->TextMatrix(VSFEquity->Rows() - 1, col::GLCode).isEmpty())
        VSFEquity->SetRows(VSFEquity->Rows() + 1);
    cmdSave->setEnabled(false);
    CmdCalc->setEnabled(rights_.save);
}

bool Ent_EPV::Costed_At_Another_Method(int row) const {
    // A sale line costed before the company's method changed opens its lots
    // again, to be costed by the method now, as the save's refusal says.
    if (!Is_Sale_Line(*VSFEquity, row) || VSFEquity->TextMatrix(row, col::UpdateFlag) == QLatin1String("U")) return false;
    const auto costed = costedAt_.find(orv::typed::Shown_Whole(VSFEquity->TextMatrix(row, col::SrNo)));
    // No entry means that no lots were costed for this line in this window, so there is nothing to
    // compare.
    if (costed == costedAt_.end()) return false;
    const QString group = Tag(txtEquityGroup);
    // The methods are compared as they apply to this group. If the company's method changes in a
    // way that leaves the group's holding valued as before, the line stays as it is.
    return orv::server::Method_Of_Holding(costed->second, group) !=
           orv::server::Method_Of_Holding(orv::server::Open_Year_Method(App_Conn(), Company()), group);
}

void Ent_EPV::Drop_Deleted_Lines() { Drop_Staged_Of_Deleted_Lines(*VSFEquity, mToken); }

// Closes the entry of lines. One pass checks all sale lines and a second adds a profit-and-loss
// line for each that has a difference, so a refusal leaves the grid as it was.
void Ent_EPV::Calc_Click() {
    if (MsgBox(QStringLiteral("Have you entered all entries in this bill"), vbYesNo) != vbYes) return;
    auto& g = *VSFEquity;
    int first = g.FixedRows();
    while (first < g.Rows() && !g.TextMatrix(first, col::GLCode).isEmpty()) ++first;
    // Every sale must have its shares allocated, and a difference needs the
    // type's profit-and-loss GL code: else the bill would not balance its
    // lots or would lose its P&L line.
    for (int r = g.FixedRows(); r < first; ++r) {
        if (g.TextMatrix(r, col::UpdateFlag) == QLatin1String("U") || !Is_Sale_Line(g, r)) continue;
        const int srNo = static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(r, col::SrNo)));
        // The staged lots are compared with the shares in the line as share units, so both sides
        // are in the same measure whatever way the figure was typed.
        if (orv::money::Share_Units(Staged_Quantity(App_Conn(), mToken, srNo)) !=
            orv::money::Share_Units(Typed_Figure(g, r, col::Shares))) {
            throw orv::db::Refusal(
                QStringLiteral("Sold lots of line %1 do not match its No.Of Shares: select the lots again").arg(srNo),
                vbInformation);
        }
        // The sell amount less the line's amount: above 0 is a profit, below 0 a loss. At 0 no
        // line is needed, and so no profit-and-loss GL code either.
        const qint64 diff = orv::money::Shown_Paise(g.TextMatrix(r, col::SellAmount)) - orv::money::Shown_Paise(g.TextMatrix(r, col::Amount));
        if (diff != 0 && mPnlGLCode.isEmpty()) {
            throw orv::db::Refusal(QStringLiteral("Profit & Loss GL Code for the selected Equity Type not define, Cannot proceed"));
        }
    }
    // New lines go in from the first row without a GL code, and next moves down with each one. The
    // loop still ends at first, so lines added here are not themselves examined.
    int next = first;
    for (int r = g.FixedRows(); r < first; ++r) {
        auto T = [&](int cc) { return g.TextMatrix(r, cc); };
        if (T(col::UpdateFlag) == QLatin1String("U") || !Is_Sale_Line(g, r)) continue;
        const qint64 diff = orv::money::Shown_Paise(g.TextMatrix(r, col::SellAmount)) - orv::money::Shown_Paise(g.TextMatrix(r, col::Amount));
        if (diff == 0) continue;
        if (next >= g.Rows()) g.SetRows(next + 1);
        // The numbering goes on from the row above: after a last line numbered 4 the new one gets
        // 5.
        const qint64 previous = next > g.FixedRows() ? orv::typed::Shown_Whole(g.TextMatrix(next - 1, col::SrNo)) : 0;
        // The row may be the entry row with something left in it, so it is emptied before it is
        // filled.
        for (int cc = 0; cc < g.Cols(); ++cc) g.SetTextMatrix(next, cc, QString());
        g.SetTextMatrix(next, col::SrNo, QString::number(previous + 1));
        g.SetTextMatrix(next, col::GLCode, mPnlGLCode);
        for (int cc : {col::Particulars, col::MarginType, col::PurchaseSell, col::ContractDate, col::Equity, col::BalanceQty})
            g.SetTextMatrix(next, cc, T(cc));
        // A sell amount of 6000.00 against 5000.00 gives a credit line of 1000.00. Against 6400.00
        // it gives a debit line of 400.00: the side carries the sign and the amount is always
        // positive.
        g.SetTextMatrix(next, col::DrCr, diff > 0 ? QStringLiteral("C") : QStringLiteral("D"));
        g.SetTextMatrix(next, col::Amount, Paise_Text(diff > 0 ? diff : -diff));
        // "N" keeps the line out of the inventory checks in Validate_Bill, which would otherwise
        // ask it for shares and a rate.
        g.SetTextMatrix(next, col::InventoryFlag, QStringLiteral("N"));
        // By this flag Line_Cell_Locked closes the line apart from its GL code, and Calc_Again
        // finds it to remove it.
        g.SetTextMatrix(next, col::PrLossFlag, QStringLiteral("Y"));
        ++next;
    }
    // The grid keeps one empty entry row below its lines.
    if (next >= g.Rows() || !g.TextMatrix(g.Rows() - 1, col::GLCode).isEmpty()) g.SetRows(g.Rows() + 1);
    cmdSave->setEnabled(rights_.save);
    CmdCalc->setEnabled(false);
    // Group and type stay fixed from here on, because the lines just added carry the GL code of
    // this type. Clear_Click frees them again.
    cmdEquityGroup->setEnabled(false);
    cmdEquityType->setEnabled(false);
    lines_->Update_Grid_Totals(g.Row(), col::Amount, QString(), 0);
    Show_Totals();
}

// ---------------------------------------------------------------- the lot panel

void Ent_EPV::Open_Sell_Panel(int line) {
    // The panel works on this one line, with the company and group it may take lots from and the
    // token under which they are staged.
    sell_->Open_Line(*lines_, line, Company(), Tag(txtEquityGroup), mToken,
                     QStringLiteral("Sell Details For : ") + txtEquityType->text() + QStringLiteral(" ( ") +
                         Tag(txtEquityType) + QStringLiteral(" )"));
}

// ---------------------------------------------------------------- save

void Ent_EPV::Validate_Bill() {
    // refuse throws, so the checks stop at the first that fails. That is why the focus, where it
    // is set, is moved before the call.
    const auto refuse = [](const QString& text, int style = vbInformation, const QString& title = QString()) {
        throw orv::db::Refusal(text, style, title);
    };
    if (txtNetDrCr->text().isEmpty()) refuse(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    // Load gives the period control a year and a period but no start or end date, so the date
    // range is tested for new bills only. Both end dates of the period are accepted.
    if (!loaded_ && (!ctlPeriod->st_date.isValid() || dtpVoucherDate->Value() < ctlPeriod->st_date ||
                     dtpVoucherDate->Value() > ctlPeriod->End_date))
        refuse(QStringLiteral("Document date not valid for selected Period."));
    if (txtCompanyCode->text().isEmpty()) {
        Try_Set_Focus(cmdCompany);
        refuse(QStringLiteral("Select Company"));
    }
    if (txtTrxType->text().isEmpty()) refuse(QStringLiteral("Select Transaction Type"));
    if (Tag(txtEquityGroup).isEmpty()) refuse(QStringLiteral("Select Equity Group"));
    if (Tag(txtEquityType).isEmpty()) refuse(QStringLiteral("Select Equity Type"));
    if (Tag(TxtSupplier).isEmpty()) {
        Try_Set_Focus(findChild<QWidget*>(QStringLiteral("CmdSupplier")));
        refuse(QStringLiteral("Select Supplier"));
    }
    if (Txt_PayTo->text().trimmed().isEmpty()) refuse(QStringLiteral("Enter PayTO"));
    if (Tag(TxtStockExchange).isEmpty()) {
        Try_Set_Focus(findChild<QWidget*>(QStringLiteral("CmdStockExchange")));
        refuse(QStringLiteral("Select Stock Exchange"));
    }
    auto& g = *VSFEquity;
    if (g.Rows() <= g.FixedRows() || g.TextMatrix(g.FixedRows(), col::GLCode).isEmpty())
        refuse(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    if (Chk_Borrow->isChecked() && Txt_BTrxid->text().isEmpty()) refuse(QStringLiteral("Select Borrowing transaction"), 0);
    for (int r = g.FixedRows(); r <= lines_->Last_Line_Row(); ++r) {
        auto T = [&](int cc) { return g.TextMatrix(r, cc).trimmed(); };
        // Vallan number, bill number and the equity cells are asked for as soon as one line
        // touches inventory. A bill made of other lines passes without them.
        if (T(col::InventoryFlag) != QLatin1String("Y")) continue;
        if (TxtVallanNo->text().trimmed().isEmpty()) {
            Try_Set_Focus(TxtVallanNo);
            refuse(QStringLiteral("Enter Vallan No."));
        }
        if (TxtBillNo->text().trimmed().isEmpty()) {
            Try_Set_Focus(TxtBillNo);
            refuse(QStringLiteral("Enter Bill No."));
        }
        if (T(col::ContractDate).isEmpty()) refuse(QStringLiteral("Enter Contract Date"));
        if (T(col::PurchaseSell).isEmpty()) refuse(QStringLiteral("Select Purchase / Sell"));
        if (T(col::Equity).isEmpty()) refuse(QStringLiteral("Select Equity"));
        if (T(col::Shares).isEmpty()) refuse(QStringLiteral("Enter No. of Shares"));
        if (T(col::Rate).isEmpty()) refuse(QStringLiteral("Enter Rate"));
        if (T(col::Amount).isEmpty()) refuse(QStringLiteral("Enter Amount"));
    }
}

void Ent_EPV::Save_Click() {
    // The conditions behind the button's state are tested once more here, so a save asked for by
    // another route is held to them too.
    if (mode_ == Mode::View || !rights_.save || !cmdSave->isEnabled()) return;
    Validate_Bill();
    // A stored bill branches off here, after the header checks but before anything that numbers or
    // writes a bill.
    if (loaded_) {
        Post_Loaded_Bill();
        return;
    }
    lines_->Refuse_Line_Gaps();
    // Measured against the server's date: a bill 30 days old passes without a story, one of 31
    // days needs it.
    if (dtpBillDate->Value().daysTo(Get_Server_Date().date()) > 30 && Txt_Story->toPlainText().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Bill is more than 30 days old, enter story"));
    }
    // The type's barrel for the bill's year, read again as its pick read it:
    // a type with none (a new year's, before TrxTypes gives it one) is
    // refused in the words the pick showed, not as an empty number box, and
    // one given meanwhile numbers the bill.
    Read_Doc_Barrel(nullptr, mBarrelStart, mBarrelEnd, mNextDocNo, mAutoNumber, ctlPeriod->year,
                    orv::doc::Company_In(txtCompanyCode->text()), txtTrxType->text());
    if (!Confirm_Save()) return;
    if (txtParticulars->text().isEmpty())
        txtParticulars->setText(QStringLiteral("Bill : ") + TxtBillNo->text() + QStringLiteral(" , Vallan : ") +
                                TxtVallanNo->text());
    // The bill is numbered next: a manual barrel's number is read now, by
    // the box's kind, once the checks are passed and the user said Yes.
    const bool autoNumber = mAutoNumber == QLatin1String("Y");
    const orv::doc::Doc_No typedDocNo = autoNumber ? orv::doc::Doc_No() : Typed_Doc_No(txtVoucherNo);

    // The header is copied from the controls before the transaction starts, so a run repeated
    // after a deadlock writes the same values.
    Bill_Doc b;
    b.company = Company();
    b.year = ctlPeriod->year;
    b.trxType = txtTrxType->text();
    b.suplNo = ctlPeriod->supl_no;
    b.period = ctlPeriod->Period;
    b.docDate = dtpVoucherDate->Value();
    b.autoNumber = autoNumber;
    b.typedDocNo = typedDocNo;
    b.broker = Tag(TxtSupplier);
    b.netGl = mNetGLCode;
    b.stkExch = Tag(TxtStockExchange);
    b.vallanNo = TxtVallanNo->text();
    b.billNo = TxtBillNo->text();
    b.equityType = Tag(txtEquityType);
    b.equityGroup = Tag(txtEquityGroup);
    b.billDate = dtpBillDate->Value();
    b.orgPurDate = DTP_orgpur_date->Value();
    b.dematAccId = Tag(Txt_Demat_AC);
    b.offMarket = Chk_Offmarket_YN->isChecked();
    b.borrowId = Txt_BTrxid->text();
    b.payTo = Txt_PayTo->text();
    b.particulars = txtParticulars->text();
    b.story = Txt_Story->toPlainText();
    // The token leads the save to the lots staged for this bill's sale lines.
    b.token = mToken;
    b.lines = Bill_Lines_Of(*VSFEquity);
    // Each sale line takes along the method its lots were costed by, found by its line number, so
    // the save can compare it with the method in force. Other lines go without one.
    for (Bill_Line& l : b.lines)
        if (const auto costed = costedAt_.find(l.srNo); costed != costedAt_.end() && l.side == QLatin1String("S"))
            l.costedAt = costed->second;
    Saved_Bill saved;
    if (!Run_Bill_Save([&](orv::db::Connection& c) {
            // The GL codes are checked on the save's own connection, before the bill is written. A
            // refusal here ends the save with nothing stored.
            lines_->Refuse_Hidden_Gl_Codes(c);
            saved = Write_Bill(c, b);
        }))
        return;
    // The id and number are taken over after the save has succeeded; on a failure the form still
    // stands as an unsaved bill and can be saved again.
    mTrxId = saved.trxId.value();
    mNextDocNo = saved.docNo;
    lines_->Mark_Rows_Saved();
    Forget_Typing();
    MsgBox(QStringLiteral("Record Saved & Posted. "), vbInformation, QStringLiteral("Message"));
    txtVoucherNo->setText(orv::doc::Doc_No_Text(saved.docNo));
    cmdSave->setEnabled(false);
    txtStatus->setText(QStringLiteral("Posted"));
}

void Ent_EPV::Post_Loaded_Bill() {
    // A stored bill not posted yet (an imported one) is posted as it stands:
    // it is never written a second time.
    if (!Confirm_Save()) return;
    bool posted = false;
    if (!Run_Bill_Save([&](orv::db::Connection& c) {
            lines_->Refuse_Hidden_Gl_Codes(c);
            posted = Write_Stored_Bill_Posting(c, mTrxId);
        }))
        return;
    // False means that the bill turned out to be posted already, for example from another window
    // since it was loaded. Save is switched off before the refusal, so it is not offered a second
    // time.
    if (!posted) {
        cmdSave->setEnabled(false);
        throw orv::db::Refusal(QStringLiteral("Document already posted"), vbInformation);
    }
    MsgBox(QStringLiteral("Record Saved & Posted. "), vbInformation, QStringLiteral("Message"));
    cmdSave->setEnabled(false);
    txtStatus->setText(QStringLiteral("Posted"));
    cmdReferences->setEnabled(true);
}

// ---------------------------------------------------------------- loading a saved bill

void Ent_EPV::Populate(qint64 trxId) { Load(trxId, mode_, Open_Rights()); }

void Ent_EPV::Open_Bill(qint64 trxId, Mode mode) { Load(trxId, mode, Open_Rights()); }

void Ent_EPV::Open_Document(qint64 trxId, bool viewOnly) {
    const Document_Rights held = Open_Rights();
    const Document_Rights rights = viewOnly ? held.Looking_Only() : held;
    Mode mode = Mode::View;
    // Someone who may reverse gets the reversal mode even if he may also save. He can still post
    // an unposted bill, because Load withholds Save for the mode View and for missing rights, not
    // for Reverse.
    if (!viewOnly && held.Any()) mode = held.reverse ? Mode::Reverse : Mode::Enter;
    Load(trxId, mode, rights);
}

// Shows a stored bill. The first record by TM_SRNO fills the header and the remaining ones go into
// the grid, both from the one query.
void Ent_EPV::Load(qint64 trxId, Mode mode, const Document_Rights& rights) {
    orv::db::Recordset rs(App_Conn());
    // The masters are joined outside: a line whose type or group is gone
    // still shows.
    rs.Open(QStringLiteral("SELECT t.*, c.CP_NAME, c.CP_EQUITY_PL_METHOD, s.SM_NAME AS BROKER_NAME,"
                           " g.SM_DESC AS GROUP_DESC, e.EQ_DESC FROM ZB_FIN_TRXMAIN t"
                           " LEFT JOIN ZB_COMPANYMST c ON c.CP_COMPANYID = t.TM_SRC_COMPANY"
                           " LEFT JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = t.TM_PARTYCODE"
                           " LEFT JOIN ZB_SUNDRYMST g ON g.SM_RECTYPE = 24 AND g.SM_CODE = t.TM_EQUITYGRP"
                           " LEFT JOIN ZB_EQUITY_TYPES e ON e.EQ_TYPE = t.TM_EQUITYTYPE"
                           " WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
            {trxId});
    // An unknown id leaves the window and the bill in it untouched, and no question is asked.
    if (rs.RecordCount() == 0) return;
    // A bill typed and not saved is not thrown away unasked.
    if (!May_Replace_Document()) return;
    rights_ = rights;
    modeGiven_ = true;
    Ensure_Loaded();
    Show();
    // Clearing works out a mode for a new bill, so the requested mode is set after it; the other
    // way round it would be lost.
    Clear_Click();
    mode_ = mode;
    ctlPeriod->setVisible(false);
    Txt_Period->setVisible(true);
    fraHead->setEnabled(false);
    mTrxId = trxId;
    const int company = rs["TM_SRC_COMPANY"].Int();
    txtCompanyCode->setText(rs["TM_SRC_COMPANY"].Str());
    txtCompanyDesc->setText(rs["CP_NAME"].Str());
    mPnlMethod = orv::server::Valuation_Method::Of_Stored(rs["CP_EQUITY_PL_METHOD"].Str(), orv::server::Wtavg_Group);
    ctlPeriod->year = rs["TM_YEAR"].Str();
    ctlPeriod->Period = rs["TM_PERIOD"].Date();
    Txt_Period->setText(Month_Text(rs["TM_PERIOD"].Date()));
    txtTrxType->setText(rs["TM_TRXTYPE"].Str());
    txtEquityGroup->setText(rs["GROUP_DESC"].Str());
    Set_Tag(txtEquityGroup, rs["TM_EQUITYGRP"].Str());
    VSFEquity->SetTag(rs["TM_EQUITYGRP"].Str());
    txtEquityType->setText(rs["EQ_DESC"].Str());
    Set_Tag(txtEquityType, rs["TM_EQUITYTYPE"].Str());
    Set_Tag(Txt_Demat_AC, rs["TM_DEMAT_ACC_ID"].Str());
    // An empty account id is not looked up, and the box then stays empty. The tag keeps the stored
    // id even when no number is found for it.
    Txt_Demat_AC->setText(rs["TM_DEMAT_ACC_ID"].Str().isEmpty()
                              ? QString()
                              : Get_Demat_Acc_No(App_Conn(), rs["TM_DEMAT_ACC_ID"].Str(), company));
    mNetGLCode = rs["TM_GLCODE"].Str();
    txtVoucherNo->setText(orv::doc::Doc_No_Text(rs["TM_DOCNO"].DocNo()));
    dtpVoucherDate->Set_Value(rs["TM_DOCDATE"].Date());
    // The tag is set before the text, because the change of text fires the handler that hands the
    // tag to the line grid as the party.
    Set_Tag(TxtSupplier, rs["TM_PARTYCODE"].Str());
    TxtSupplier->setText(rs["BROKER_NAME"].Str());
    txtParticulars->setText(rs["TM_PARTICULARS"].Str());
    txtNetAmount->setText(orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
    TxtBillNo->setText(rs["TM_BILLNO"].Str());
    dtpBillDate->Set_Value(rs["TM_BILLDATE"].Date());
    TxtVallanNo->setText(rs["TM_VALLANNO"].Str());
    txtNetDrCr->setText(rs["TM_DRCR_FLG"].Str());
    const QString flag = rs["TM_FINALISED_FLG"].Str();
    const bool posted = flag == QLatin1String("Y");
    // "N" and empty both count as not posted, "Y" as posted, and any other value shows as
    // cancelled.
    const bool unposted = flag == QLatin1String("N") || flag.isEmpty();
    txtStatus->setText(posted ? QStringLiteral("Posted") : unposted ? QStringLiteral("Not Posted") : QStringLiteral("Cancelled"));
    // A reversed bill shows who reversed it and when, in place of the status just set. The tooltip
    // repeats the text, which may be longer than the box.
    if (rs["TM_STATUS"].Str() == QLatin1String("R")) {
        const QString text = QStringLiteral("Reversed ") + rs["TM_REVERSED_BY"].Str() + QLatin1Char(' ') +
                             QLocale::c().toString(rs["TM_REVERSED_DATE"].Date(), QStringLiteral("dd-MMM-yyyy"));
        txtStatus->setText(text);
        txtStatus->setToolTip(text);
    }
    Lbl_User->setText(orv::jv::Who_Text(rs));
    Set_Tag(TxtStockExchange, rs["TM_STKEXCH"].Str());
    TxtStockExchange->setText(Get_Sundry_Desc(18, rs["TM_STKEXCH"].Str()));
    Chk_Offmarket_YN->setChecked(rs["TM_OFFMARKET_YN"].Str() == QLatin1String("Y"));
    Txt_PayTo->setText(rs["TM_PAYTO"].Str());
    Txt_Story->setPlainText(rs["TM_STORY"].Str());
    loaded_ = true;
    Set_Tag(this, QStringLiteral("U"));
    const QString net = txtNetAmount->text(), side = txtNetDrCr->text();
    // Moves past the header's record, so that the grid starts with the second. A bill of one
    // record leaves the grid without lines.
    rs.MoveNext();
    if (!rs.Eof()) lines_->Load_Doc_Into_Grid(rs);
    // The stored broker line's net stands, whatever the reload recomputed.
    txtNetAmount->setText(net);
    txtNetDrCr->setText(side);
    // Save on a stored bill means posting, so it is offered just for an unposted one that was not
    // opened to look at. Calc P & L stays off, as the stored lines are taken as they are.
    cmdSave->setEnabled(unposted && mode_ != Mode::View);
    CmdCalc->setEnabled(false);
    cmdReferences->setEnabled(posted);
    CmdReverse->setEnabled(mode_ == Mode::Reverse);
    Withhold_Ungranted_Actions();
    Forget_Typing();
}

// ---------------------------------------------------------------- reversal

void Ent_EPV::Reverse_Click() {
    // Needs all three: a window opened to reverse, the right to do it and a stored bill. Nothing
    // is reversed yet; the panel opens with the bill's period and date, and its OK goes on from
    // there.
    if (mode_ != Mode::Reverse || !rights_.reverse || mTrxId == 0) return;
    Open_Lot_Reversal(rev_, mTrxId, Company(), Txt_Period->text(), dtpVoucherDate->Value());
}

void Ent_EPV::Reverse_Ok_Click() {
    if (mode_ != Mode::Reverse || !rights_.reverse || mTrxId == 0) return;
    // The status changes when the reversal reports success; otherwise it stays as it was.
    if (Reverse_Lot_Document(rev_, mTrxId)) txtStatus->setText(QStringLiteral("Reversed"));
}
