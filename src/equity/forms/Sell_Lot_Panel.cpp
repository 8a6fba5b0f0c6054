#include "equity/forms/Sell_Lot_Panel.h"

#include "app/App_Conn.h"
#include "app/Posting.h"
#include "app/kit/Form_Utilities.h"
#include "banking/core/Document_Kinds.h"
#include "banking/core/Voucher_Lines.h"
#include "banking/forms/Reversal_Request.h"
#include "documents/forms/Reversal_Panel.h"
#include "equity/core/Equity_Lots.h"
#include "platform/db/DbError.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/Money.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Guard_Event.h"
#include "app/kit/Document_Rights.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/Panel_Room.h"
#include "platform/ui/VSFlexGrid.h"

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace orv::ui;
using orv::typed::Kind;
using orv::typed::Shown_Figure;

namespace orv::equity {

namespace {
// The lot rows (the Total row among them) the panel holds in view: at least
// three lots and the Total, at most a screenful.
constexpr int Least_Lot_Rows = 4, Most_Lot_Rows = 10;

namespace lot = orv::entry::lot;

QString Paise_Text(qint64 paise) { return orv::money::PaiseText(paise); }
// A cell's amount as the panel shows it, to the paisa.
QString Two(const QString& cell) { return orv::money::PaiseText(orv::money::Shown_Paise(cell)); }
// A quantity the panel or a lot wrote into a cell, as written.
orv::money::Figure Shown_Qty(const VSFlexGrid& g, int row, int col) { return Shown_Figure(g.TextMatrix(row, col)); }

} // namespace

// A quantity is weighed in the ten-thousandths a lot keeps (Share_Units); a
// typed one against its lot's balance exactly first (Figure_Compare), so
// that one past what 64 bits hold in ten-thousandths is refused as past the
// balance.
using orv::money::Share_Units;

QString Share_Text(qint64 units) {
    namespace grid = orv::ui::grid;
    return grid::Decimal_Text(
        grid::Leading_Decimal(orv::typed::Figure_Text(orv::money::Figure{units, orv::money::Share_Scale})));
}

Sell_Lot_Panel::Sell_Lot_Panel(QWidget& form, QVBoxLayout& outer, VSFlexGrid& grid, Sale_Line line)
    : grid_(grid), sale_(std::move(line)) {
    Frame_Eqt_Sell = Named(new QGroupBox(&form), "Frame_Eqt_Sell");
    // The lots on the left, the sale's amount, rate and OK beside them: the
    // boxes never take the lots' room.
    auto* box = new QGridLayout(Frame_Eqt_Sell);
    lbl_head = Named(new QLabel(Frame_Eqt_Sell), "lbl_head");
    box->addWidget(lbl_head, 0, 0, 1, 2);
    VSF_Eqt_Sell = Named(new VSFlexGrid(Frame_Eqt_Sell), "VSF_Eqt_Sell");
    VSF_Eqt_Sell->SetCols(lot::Count);
    VSF_Eqt_Sell->SetFixedCols(0);
    VSF_Eqt_Sell->SetFormatString(QStringLiteral("|Sr No|Contract Date|Org.Pur.Dt|>Eqt. Quantity|>Eqt. Rate|>Balance Qty."
                                                 "|>Balance Amt.|>Sold Qty.|>Cost|Trx Id"));
    VSF_Eqt_Sell->SetColHidden(lot::SrNo, true);
    VSF_Eqt_Sell->SetColHidden(lot::TrxId, true);
    // The quantity taken from a lot, in the ten-thousandths a lot keeps
    // shares in; a negative one is refused below in the panel's own words.
    VSF_Eqt_Sell->SetColKind(lot::Sold, Kind::Quantity(4).Signed());
    // Three lots and the Total row in view, whatever the window's size.
    VSF_Eqt_Sell->setMinimumHeight(VSF_Eqt_Sell->Height_For_Rows(Least_Lot_Rows));
    box->addWidget(VSF_Eqt_Sell, 1, 0);
    auto* side = new QVBoxLayout;
    Form_Rows sums(Frame_Eqt_Sell);
    // The proceeds in paise, the rate as the line and the lots keep it.
    Txt_Sell_Amt = sums.Money("Txt_Sell_Amt", QStringLiteral("Sell Amount"), {},
                              Kind::Amount().Message(QStringLiteral("Invalid Sell Amount")));
    Txt_Sell_Rate = sums.Typed("Txt_Sell_Rate", QStringLiteral("Sell Rate"),
                               Kind::Of_Column(QStringLiteral("ZB_EQUITY_TRX"), QStringLiteral("ET_RATE"))
                                   .Message(QStringLiteral("Invalid Sell Rate")));
    side->addLayout(sums.Layout());
    side->addStretch(1);
    auto* okButton = Named(new QPushButton(QStringLiteral("OK"), Frame_Eqt_Sell), "Cmd_OK");
    side->addWidget(okButton);
    box->addLayout(side, 1, 1);
    box->setColumnStretch(0, 1);
    box->setRowStretch(1, 1);
    Frame_Eqt_Sell->setVisible(false);
    outer.addWidget(Frame_Eqt_Sell, 1);
    // The lines keep the panel's room, so that it opens whole at the
    // window's own size: open, it takes all of it but the lines' headings
    // and two rows.
    lbl_head->setMinimumHeight(lbl_head->fontMetrics().height());
    Panel_Room::Of(grid_).Add(*Frame_Eqt_Sell, outer.spacing());

    On(okButton, &QPushButton::clicked, Frame_Eqt_Sell, [this] { Ok_Click(); });
    On(VSF_Eqt_Sell, &VSFlexGrid::BeforeEdit, Frame_Eqt_Sell, [this](int row, int c, bool& cancel) {
        if (row < VSF_Eqt_Sell->FixedRows() || row >= Total_Row() || (c != lot::Tick && c != lot::Sold)) cancel = true;
    });
    On(VSF_Eqt_Sell, &VSFlexGrid::ValidateEdit, Frame_Eqt_Sell, [this](int row, int c, bool& cancel) {
        // The column's kind has refused what is no quantity before this.
        if (c != lot::Sold || VSF_Eqt_Sell->EditText().trimmed().isEmpty()) return;
        const orv::money::Figure qty = Typed_Edit_Figure(*VSF_Eqt_Sell, lot::Sold);
        if (orv::money::Figure_Compare(qty, Shown_Qty(*VSF_Eqt_Sell, row, lot::BalQty)) > 0) {
            MsgBox(QStringLiteral("Entered Quantity Exceeds Balance Quantity"));
            cancel = true;
        } else if (qty.digits < 0) {
            MsgBox(QStringLiteral("Sold Qty. must be above 0"));
            cancel = true;
        }
    });
    On(VSF_Eqt_Sell, &VSFlexGrid::AfterEdit, Frame_Eqt_Sell, [this](int row, int c) { After_Edit(row, c); });
    On(VSF_Eqt_Sell, &VSFlexGrid::AfterSort, Frame_Eqt_Sell, [this](int, int) { Keep_Total_Row_Last(); });
    // The box typed last decides: the proceeds give the rate, the rate the
    // proceeds; a box left unchanged recomputes nothing.
    On_Validate(Txt_Sell_Amt, [this](bool&) { Amount_Left(); });
    On_Validate(Txt_Sell_Rate, [this](bool&) { Rate_Left(); });
}

int Sell_Lot_Panel::Total_Row() const { return VSF_Eqt_Sell->Rows() - 1; }

bool Sell_Lot_Panel::Is_Open() const { return Frame_Eqt_Sell->isVisible(); }

void Sell_Lot_Panel::Mark_Total_Row() {
    auto& p = *VSF_Eqt_Sell;
    const int total = Total_Row();
    p.SetCell(Grid_Cell::Checked, total, lot::Tick, 0);
    p.SetTextMatrix(total, lot::Contract, QStringLiteral("Total"));
    // The row is known as the totals by its data, which a sort carries along.
    p.SetRowData(total, true);
    for (int c : {lot::Contract, lot::Sold, lot::Cost}) {
        p.SetCell(Grid_Cell::Fore_Color, total, c, QColor(Qt::blue));
        p.SetCell(Grid_Cell::Font_Bold, total, c, true);
    }
}

void Sell_Lot_Panel::Open(orv::entry::Line_Grid& lines, int company, qint64 equityId, const QDate& contractDate, int srNo,
                          const QString& group, qint64 token, const QString& head) {
    auto& p = *VSF_Eqt_Sell;
    lines.Load_Equity_Lots(p, company, equityId, contractDate, srNo, group, token);
    // Lots left out and lots this form has already taken whole are not
    // offered; the totals take the last row.
    for (int r = p.Rows() - 1; r >= p.FixedRows(); --r)
        if (p.TextMatrix(r, lot::TrxId).isEmpty() || Share_Units(Shown_Qty(p, r, lot::BalQty)) <= 0) p.RemoveItem(r);
    p.SetRows(p.Rows() + 1);
    const int total = Total_Row();
    for (int r = p.FixedRows(); r < total; ++r) {
        p.SetTextMatrix(r, lot::BalAmt, Two(p.TextMatrix(r, lot::BalAmt)));
        p.SetTextMatrix(r, lot::Cost, Two(p.TextMatrix(r, lot::Cost)));
    }
    Mark_Total_Row();
    Totals();
    lbl_head->setText(head);
    Txt_Sell_Amt->clear();
    Txt_Sell_Rate->clear();
    sellAmount_ = 0;
    sellRate_ = 0;
    typedLast_ = Typed_Box::None;
    // Every lot and the Total row in view, up to a screenful (more lots
    // scroll): a Total row is never cut in half by the rows above it.
    p.setMinimumHeight(p.Height_For_Rows(std::clamp(p.Rows() - p.FixedRows(), Least_Lot_Rows, Most_Lot_Rows)));
    Frame_Eqt_Sell->setVisible(true);
    Frame_Eqt_Sell->raise();
    if (total > p.FixedRows()) p.Select(1, lot::Tick);
    Try_Set_Focus(&p);
}

void Sell_Lot_Panel::Open_Line(orv::entry::Line_Grid& lines, int line, int company, const QString& group,
                               qint64 token, const QString& head) {
    namespace col = orv::entry::col;
    line_ = line;
    company_ = company;
    token_ = token;
    Open(lines, company, Typed_Whole(grid_, line, col::Equity), Typed_Date(grid_, line, col::ContractDate),
         static_cast<int>(orv::typed::Shown_Whole(grid_.TextMatrix(line, col::SrNo))), group, token, head);
    // A rate typed on the line before its lots is the sale's: the proceeds
    // follow the shares ticked at it.
    if (Typed_Figure(grid_, line, col::Rate).digits != 0) {
        Txt_Sell_Rate->setText(grid_.TextMatrix(line, col::Rate).trimmed());
        sellRate_ = Typed_Figure(Txt_Sell_Rate).Units(4);
        typedLast_ = Typed_Box::Rate;
    }
    // The panel takes the room of the lines: they keep their headings and
    // two rows in view, the line being sold from on top.
    grid_.SetTopRow(line);
    grid_.setEnabled(false);
}

void Sell_Lot_Panel::Close() {
    // Closed, the panel's room is kept for its least rows again.
    VSF_Eqt_Sell->setMinimumHeight(VSF_Eqt_Sell->Height_For_Rows(Least_Lot_Rows));
    Frame_Eqt_Sell->setVisible(false);
    Txt_Sell_Amt->clear();
    Txt_Sell_Rate->clear();
    grid_.setEnabled(true);
    typedLast_ = Typed_Box::None;
    line_ = -1;
}

void Sell_Lot_Panel::Chosen(const Choice& choice) {
    namespace col = orv::entry::col;
    const int line = line_;
    if (!choice.lots.empty() && line >= grid_.FixedRows()) {
        Sale_Allocation s;
        s.token = token_;
        s.srNo = static_cast<int>(orv::typed::Shown_Whole(grid_.TextMatrix(line, col::SrNo)));
        s.company = company_;
        s.contractDate = Typed_Date(grid_, line, col::ContractDate);
        s.equityId = Typed_Whole(grid_, line, col::Equity);
        sale_.fill(line, s);
        // The lots a sale line takes are staged for the document's save:
        // part of entering it, asked as the kind's Save.
        const Document_Action_Scope saving(&grid_, Document_Action::Save);
        Stage_Chosen_Sale(s, choice);
        grid_.SetTextMatrix(line, col::Shares, Share_Text(choice.units));
        grid_.SetTextMatrix(line, col::SellAmount, Paise_Text(choice.proceedsPaise));
        sale_.write(line, choice);
    }
    grid_.setEnabled(true);
    sale_.totals();
    line_ = -1;
}

void Sell_Lot_Panel::After_Edit(int row, int c) {
    auto& p = *VSF_Eqt_Sell;
    if (row < p.FixedRows() || row >= Total_Row()) return;
    const bool ticked = p.Cell(Grid_Cell::Checked, row, lot::Tick).toInt() == 1;
    if (c == lot::Tick) {
        if (ticked) {
            p.SetTextMatrix(row, lot::Sold, Share_Text(Share_Units(Shown_Qty(p, row, lot::BalQty))));
            p.SetTextMatrix(row, lot::Cost, Two(p.TextMatrix(row, lot::BalAmt)));
        } else {
            p.SetTextMatrix(row, lot::Sold, QString());
        }
    } else if (c == lot::Sold) {
        // Its share of the open cost, exactly; the whole balance takes the
        // whole open cost, to the paisa.
        p.SetTextMatrix(row, lot::Cost,
                        Paise_Text(Taken_Cost_Paise(orv::money::Shown_Paise(p.TextMatrix(row, lot::BalAmt)),
                                                    Typed_Figure(p, row, lot::Sold), Shown_Qty(p, row, lot::BalQty))));
    } else {
        return;
    }
    if (Share_Units(Typed_Figure(p, row, lot::Sold)) == 0) {
        p.SetTextMatrix(row, lot::Cost, QStringLiteral("0.00"));
        p.SetCell(Grid_Cell::Checked, row, lot::Tick, 2);
    }
    Totals();
}

void Sell_Lot_Panel::Totals() {
    auto& p = *VSF_Eqt_Sell;
    qint64 units = 0, cost = 0;
    const int total = Total_Row();
    for (int r = p.FixedRows(); r < total; ++r) {
        if (p.Cell(Grid_Cell::Checked, r, lot::Tick).toInt() != 1) continue;
        units += Share_Units(Typed_Figure(p, r, lot::Sold));
        cost += orv::money::Shown_Paise(p.TextMatrix(r, lot::Cost));
    }
    p.SetTextMatrix(total, lot::Sold, Share_Text(units));
    p.SetTextMatrix(total, lot::Cost, Paise_Text(cost));
    Follow_Typed_Box();
}

// The box typed last decides, also when the shares ticked change: the
// proceeds follow a rate typed, the rate proceeds typed, so that the sale's
// shares, rate and proceeds agree whatever was ticked after.
void Sell_Lot_Panel::Follow_Typed_Box() {
    const orv::money::Figure qty = Shown_Qty(*VSF_Eqt_Sell, Total_Row(), lot::Sold);
    const bool shares = Share_Units(qty) != 0;
    if (typedLast_ == Typed_Box::Rate) {
        const auto proceeds = shares ? orv::money::ProductPaise(qty, orv::money::Figure{sellRate_, 4}) : std::nullopt;
        Txt_Sell_Amt->setText(proceeds ? Paise_Text(*proceeds) : QString());
        sellAmount_ = proceeds.value_or(0);
    } else if (typedLast_ == Typed_Box::Amount && shares) {
        const auto rate = Per_Share_Rate(sellAmount_, qty);
        Txt_Sell_Rate->setText(rate ? orv::typed::Figure_Text(*rate) : QString());
        sellRate_ = Typed_Figure(Txt_Sell_Rate).Units(4);
    }
}

void Sell_Lot_Panel::Keep_Total_Row_Last() {
    auto& p = *VSF_Eqt_Sell;
    for (int r = p.FixedRows(); r < p.Rows(); ++r) {
        if (!p.RowData(r).toBool() || r == p.Rows() - 1) continue;
        p.RemoveItem(r);
        p.SetRows(p.Rows() + 1);
        Mark_Total_Row();
        Totals();
        return;
    }
}

// Each box by its kind, which has refused what is no amount or rate before
// these run.
void Sell_Lot_Panel::Amount_Left() {
    const qint64 amount = Typed_Paise(Txt_Sell_Amt);
    const orv::money::Figure qty = Shown_Qty(*VSF_Eqt_Sell, Total_Row(), lot::Sold);
    if (amount != sellAmount_ && Share_Units(qty) != 0) {
        // The proceeds over the shares, to four decimals, rounded once.
        const auto rate = Per_Share_Rate(amount, qty);
        Txt_Sell_Rate->setText(rate ? orv::typed::Figure_Text(*rate) : QString());
        sellRate_ = Typed_Figure(Txt_Sell_Rate).Units(4);
    }
    if (amount != sellAmount_) typedLast_ = Typed_Box::Amount;
    sellAmount_ = amount;
}

void Sell_Lot_Panel::Rate_Left() {
    const orv::money::Figure rate = Typed_Figure(Txt_Sell_Rate);
    if (rate.Units(4) != sellRate_) {
        // The proceeds are the exact product of the quantity and the rate as
        // typed; a product too wide for an amount gives no proceeds to book.
        const auto proceeds =
            orv::money::ProductPaise(Shown_Figure(VSF_Eqt_Sell->TextMatrix(Total_Row(), lot::Sold)), rate);
        Txt_Sell_Amt->setText(proceeds ? Paise_Text(*proceeds) : QString());
        sellAmount_ = proceeds.value_or(0);
        typedLast_ = Typed_Box::Rate;
    }
    sellRate_ = rate.Units(4);
}

void Sell_Lot_Panel::Ok_Click() {
    auto& p = *VSF_Eqt_Sell;
    const int total = Total_Row();
    Choice choice;
    for (int r = p.FixedRows(); r < total; ++r)
        if (p.Cell(Grid_Cell::Checked, r, lot::Tick).toInt() == 1)
            choice.lots.push_back({orv::typed::Shown_Whole(p.TextMatrix(r, lot::TrxId)), Typed_Figure(p, r, lot::Sold),
                                   orv::money::Shown_Paise(p.TextMatrix(r, lot::Cost))});
    // The rate goes on the bill's line as typed. A text the boxes' kinds
    // refuse ("Invalid Sell Rate", "Invalid Sell Amount") stops here too.
    const orv::money::Figure rate = Typed_Figure(Txt_Sell_Rate);
    const qint64 proceeds = Typed_Paise(Txt_Sell_Amt);
    using orv::db::Refusal;
    if (!choice.lots.empty()) {
        if (rate.digits == 0) throw Refusal(QStringLiteral("Enter Sell Rate"), vbInformation).Focus(Txt_Sell_Rate);
        if (proceeds == 0) throw Refusal(QStringLiteral("Enter Sell Amount"), vbInformation).Focus(Txt_Sell_Amt);
    }
    choice.rate = rate;
    choice.rateText = Txt_Sell_Rate->text().trimmed();
    choice.proceedsPaise = proceeds;
    for (const auto& l : choice.lots) {
        choice.units += Share_Units(l.qty);
        choice.costPaise += l.costPaise;
    }
    Chosen(choice);
    Close();
}

bool Is_Sale_Line(const VSFlexGrid& grid, int row) {
    namespace col = orv::entry::col;
    return grid.TextMatrix(row, col::InventoryFlag) == QLatin1String("Y") &&
           grid.TextMatrix(row, col::PurchaseSell) == QLatin1String("Sell");
}

bool Lots_To_Choose(const VSFlexGrid& grid, int row) {
    namespace col = orv::entry::col;
    auto T = [&](int cc) { return grid.TextMatrix(row, cc); };
    return Is_Sale_Line(grid, row) && !T(col::ContractDate).isEmpty() && !T(col::Equity).isEmpty() &&
           T(col::UpdateFlag) != QLatin1String("U") && T(col::PrLossFlag) != QLatin1String("Y") &&
           Shown_Figure(T(col::Shares)).digits == 0;
}

void Stage_Chosen_Sale(Sale_Allocation sale, const Sell_Lot_Panel::Choice& choice) {
    sale.rate = choice.rate;
    sale.proceedsPaise = choice.proceedsPaise;
    sale.lots = choice.lots;
    // Staged first, all lots or none: the line is filled only then.
    Stage_Sale(App_Conn(), sale);
}

void Drop_Staged_Of_Deleted_Lines(const VSFlexGrid& grid, qint64 token) {
    const Document_Action_Scope saving(&grid, Document_Action::Save);  // as they were staged
    QSet<int> lines;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, orv::entry::col::SrNo).isEmpty())
            lines.insert(static_cast<int>(orv::typed::Shown_Whole(grid.TextMatrix(r, orv::entry::col::SrNo))));
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT DISTINCT ET_SRNO_MAIN FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN = ?"), {token});
    for (; !rs.Eof(); rs.MoveNext())
        if (!lines.contains(rs["ET_SRNO_MAIN"].Int())) Drop_Staged(App_Conn(), token, rs["ET_SRNO_MAIN"].Int());
}

void Open_Lot_Reversal(const Reversal_Panel& panel, qint64 trxId, int company, const QString& periodText,
                       const QDate& docDate) {
    try {
        // A reversed document's lots are emptied and its party line settled
        // by the reversal: told as reversed, not by those.
        if (const auto reversed = Already_Reversed_Of(App_Conn(), trxId)) throw *reversed;
        if (const auto refusal = Reversal_Refusal_Of(App_Conn(), trxId)) throw *refusal;
        qint64 id = trxId;
        if (!Check_Doc_Reversible(orv::doc::Trx_Id(id))) return;
    } catch (const orv::db::DbError& e) {
        throw orv::db::Refusal(e.Description);  // the lot test's failure as it stands
    }
    panel.Open(company, periodText, docDate);
}

bool Reverse_Lot_Document(const Reversal_Panel& panel, qint64 trxId) {
    Bank_Reversal_Request r = Reversal_Request(trxId, *panel.rev_period, *panel.DTP_RevDate, *panel.Txt_Reason);
    const auto result = Reverse_Bank_Document(r);
    if (result.outcome == Bank_Reversal_Outcome::Input_Refused) {
        if (r.reason.trimmed().isEmpty()) Try_Set_Focus(panel.Txt_Reason);
        return false;
    }
    panel.Frame_Reverse->setVisible(false);
    // The window that reversed stays in front, whatever the closing box
    // handed the front to.
    if (auto* form = qobject_cast<orv::ui::Form*>(orv::ui::Owning_Form(panel.Frame_Reverse))) form->To_Front();
    return result.outcome == Bank_Reversal_Outcome::Reversed;
}

} // namespace orv::equity
