/*
 * Enters, shows and prints one borrowing deal: its header, its interest periods and its share
 * trades. An edit in a grid fills the derived cells at once, and a save works them out again from
 * the typed cells. A new deal passes through Validate_Deal, Write and the saved step, while
 * Populate brings in a stored one. Both paths end with the header locked and mode_ at "U", so that
 * the next save goes to the deal in mBorrowTrxid; Clear leads back to a new deal. savedId_,
 * savedPeriods_, savedTrades_ and worked_ carry results from Write to the saved step.
 */
#include "equity/forms/Enter_Borrowing_Transactions.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/View_Print.h"
#include "equity/reports/Borrowing_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "equity/core/Borrowing_Deals.h"
#include "equity/core/Stock_Movement.h"
#include "platform/db/DbError.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// The columns of the periods grid and of the trades grid; each grid's "U"
// of a saved row stands hidden last.
enum { pFrom, pTo, pDays, pRate, pAmount, pInterest, pFlag };
// The order matters beyond the headings. Validate_Deal takes eType to eMarket as the typed columns
// and Print_Report copies eType to eAmount, so a column moved or put in between changes what those
// ranges cover.
enum { eType, eDate, eShares, eMarket, eBorrow, eAmount, eFlag };
// The columns of the deal's ledger lines; the query's fields come in the
// same order.
namespace fin {
// Count stays last, for it sizes the grid and the arrays of headings and widths in Form_Load.
enum : int {
    Trx_Id, Trx_Type, Doc_No, Doc_Date, Sr_No, Gl_Code, Party, Particulars, Sale_Purchase, Shares, Rate, Amount, Dr_Cr,
    Count
};
}
// The C locale keeps the month names English whatever the machine's language: 5 March 2024 gives
// "05-Mar-2024". An invalid date gives an empty cell.
QString Date_Text(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }
// A figure or an amount as the grids show it: its exact decimals, no
// trailing zeros ("250000", "986.3", "262.5").
QString Num_Text(const orv::money::Figure& f) { return orv::money::Plain_Text(f); }
// The 2 is the number of decimals in the figure: 98630 paise stand for 986.30 and show as "986.3".
QString Paise_Cell(qint64 paise) { return Num_Text(orv::money::Figure{paise, 2}); }

// What each typed column holds, refused in the grid's own words ("Invalid "
// and the heading). The shares and rates are a lot's (four decimals, not
// negative); the interest rate a yearly percentage; the amount money, any
// number of either sign. The columns are of double precision; what the
// grids show and write is the exact figure.
void Set_Column_Kinds(VSFlexGrid& period, VSFlexGrid& equity) {
    // Reads the heading out of row 0, so the headings must be written before the kinds are set.
    const auto invalid = [](const VSFlexGrid& g, int col) { return QStringLiteral("Invalid ") + g.TextMatrix(0, col); };
    for (int c : {pFrom, pTo}) period.SetColKind(c, Kind::Date().Message(invalid(period, c), vbOKOnly));
    // At least one day, because a period counts both its ends. A 0 would put the To Date a day
    // before the From Date.
    period.SetColKind(pDays, Kind::Whole(1, 99999).Message(invalid(period, pDays), vbOKOnly));
    period.SetColKind(pRate, Kind::Percentage(4).Message(invalid(period, pRate), vbOKOnly));
    period.SetColKind(pAmount, Kind::Amount().Signed().Message(invalid(period, pAmount), vbOKOnly));
    equity.SetColKind(eDate, Kind::Date().Message(QStringLiteral("Invalid Date"), vbOKOnly));
    equity.SetColKind(eShares, Kind::Quantity(4).Message(invalid(equity, eShares), vbOKOnly));
    equity.SetColKind(eMarket, Kind::Rate(4).Message(invalid(equity, eMarket), vbOKOnly));
}

// Tests the digits alone, so 0 and 0.00 are alike. The callers take a zero as "not entered", which
// makes zero shares the end marker of the trades.
bool Zero(const VSFlexGrid& g, int row, int col) { return Typed_Figure(g, row, col).digits == 0; }

// Cuts the grid down to its heading row first, so that no row of an earlier deal survives, and
// ends with one empty row for typing. A width of 0 leaves the column's width alone.
void Layout_Grid(VSFlexGrid* g, const std::vector<std::pair<const char*, int>>& cols) {
    g->SetRows(1);
    g->SetCols(static_cast<int>(cols.size()));
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        g->SetTextMatrix(0, c, QLatin1String(cols[c].first));
        if (cols[c].second) g->SetColWidth(c, cols[c].second);
    }
    g->SetRows(2);
    g->SetTabBehavior(1);
    g->SetEditable(2);
    g->SetAllowUserResizing(1);
}

// The rows below the first end marker that still hold something in the
// columns from `firstCol` to `lastCol`.
int Filled_Below(VSFlexGrid* g, int endRow, int firstCol, int lastCol) {
    // Starts at the end row itself, so a row with a date but no shares is found as well as one
    // further down. With shares in rows 1 and 2 and only a market rate in row 4, endRow is 3 and
    // the answer is 4. The answer 0 can mean "none" because row 0 is the heading.
    for (int r = endRow; r < g->Rows(); ++r)
        for (int c = firstCol; c <= lastCol; ++c)
            if (!Typed_Empty(*g, r, c)) return r;
    return 0;
}
} // namespace

// Builds the widgets first and wires them last: the wiring needs both grids and Declare_Save needs
// the Save button. The data layout of the grids waits for Form_Load.
Enter_Borrowing_Transactions::Enter_Borrowing_Transactions() {
    setWindowTitle(QStringLiteral("Borrowing Transactions"));
    auto* outer = new QVBoxLayout(this);

    Frame_Header = Named(new QGroupBox(this), "Frame_Header");
    {
        Form_Rows rows(Frame_Header, true);
        Txt_Trxid = rows.Text("Txt_Trxid", QStringLiteral("Borrowing Deal No"), {.width = 80, .readOnly = true});
        const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
        Txt_Company = company.box;
        Cmd_Company = company.button;
        const Pick_Row lendor = rows.Pick("Txt_Lendor_Code", "Cmd_Lendor", QStringLiteral("Lendor"), {.width = 80, .readOnly = true}, "Txt_Lendor_Name");
        Txt_Lendor_Code = lendor.box;
        Txt_Lendor_Name = lendor.desc;
        Cmd_Lendor = lendor.button;
        const Pick_Row eqt = rows.Pick("Txt_Eqt_Id", "Cmd_Eqt", QStringLiteral("Equity"), {.width = 80, .readOnly = true}, "Txt_Eqt_Desc");
        Txt_Eqt_Id = eqt.box;
        Txt_Eqt_Desc = eqt.desc;
        Cmd_Eqt = eqt.button;
    }
    outer->addWidget(Frame_Header);

    auto* middle = new QHBoxLayout;
    Frame_Close = Named(new QGroupBox(this), "Frame_Close");
    {
        Form_Rows rows(Frame_Close, true);
        const auto opts = rows.Options(QStringLiteral("Close Transaction"), {{"Opt_Yes", "Yes"}, {"Opt_No", "No"}});
        Opt_Yes = opts[0];
        Opt_No = opts[1];
        Txt_Closing_Remarks = rows.Text("Txt_Closing_Remarks", QStringLiteral("Closing Remarks"), {.max = 100, .upper = false});
    }
    middle->addWidget(Frame_Close, 1);
    auto* stock = Named(new QGroupBox(this), "Frame_Stock");
    {
        Form_Rows rows(stock, true);
        Lbl_Borrowed = Named(new QLabel(stock), "Lbl_Borrowed");
        Lbl_Sold = Named(new QLabel(stock), "Lbl_Sold");
        Lbl_Returned = Named(new QLabel(stock), "Lbl_Returned");
        rows.Add(Lbl_Borrowed, QStringLiteral("Quantity Borrowed     :"));
        rows.Add(Lbl_Sold, QStringLiteral("Quantity Sold            :"));
        rows.Add(Lbl_Returned, QStringLiteral("Quantity Returned     :"));
    }
    middle->addWidget(stock);
    outer->addLayout(middle);

    auto* grids = new QHBoxLayout;
    auto* period = Named(new QGroupBox(QStringLiteral("Transaction Period"), this), "Frame_Transaction");
    (new QVBoxLayout(period))->addWidget(VSF_Tran_Period = Named(new VSFlexGrid(period), "VSF_Tran_Period"));
    auto* equity = Named(new QGroupBox(QStringLiteral("Equity Details"), this), "Frame_Equity");
    (new QVBoxLayout(equity))->addWidget(VSF_Equity = Named(new VSFlexGrid(equity), "VSF_Equity"));
    grids->addWidget(period, 1);
    grids->addWidget(equity, 1);
    outer->addLayout(grids, 1);

    Frame_Fin = Named(new QGroupBox(QStringLiteral("Financial Transactions"), this), "Frame_Fin");
    {
        auto* v = new QVBoxLayout(Frame_Fin);
        v->addWidget(VSF_Fin = Named(new VSFlexGrid(Frame_Fin), "VSF_Fin"));
        Cmd_Close_Fin = Named(new QPushButton(Frame_Fin), "Cmd_Close_Fin");
        Picture_Button_Panel(Cmd_Close_Fin, "CLOSE", QStringLiteral("Close"));
        v->addWidget(Cmd_Close_Fin, 0, Qt::AlignRight);
    }
    outer->addWidget(Frame_Fin, 1);

    Button_Strip strip(this, *outer);
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Cmd_FinTrx = strip.Add("Cmd_FinTrx", "SHOWDET", QStringLiteral("Show Financial Trx"), [this] { Show_Fin_Trx(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_Report(false); });
    // In a button's text a single ampersand marks the shortcut key, so it is doubled to show as
    // one.
    Cmd_Cal_PL = strip.Add("Cmd_Cal_PL", "RUN", QStringLiteral("Calculate P && L"), [this] { Print_Report(true); });

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(); });
    On(Cmd_Lendor, &QPushButton::clicked, this, [this] {
        Pick_Two(Txt_Lendor_Code, Txt_Lendor_Name,
                 QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' ORDER BY SM_NAME"),
                 QStringLiteral("Select Lendor"));
    });
    On(Cmd_Eqt, &QPushButton::clicked, this, [this] {
        Pick_Two(Txt_Eqt_Id, Txt_Eqt_Desc,
                 QStringLiteral("SELECT EM_ID AS Code, EM_SHORTNAME AS Name FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME"),
                 QStringLiteral("Select Equity"));
    });
    On(Cmd_Close_Fin, &QPushButton::clicked, this, [this] { Frame_Fin->hide(); });
    Wire_Period_Grid();
    Wire_Equity_Grid();
    Declare_Save();
}

void Enter_Borrowing_Transactions::Form_Load() {
    Center_Form(*this);
    Init_Deal_Grids();
    Set_Tag(Cmd_Cal_PL, QString());
    VSF_Fin->SetRows(1);
    VSF_Fin->SetCols(fin::Count);
    VSF_Fin->SetFixedRows(1);
    VSF_Fin->SetFixedCols(0);
    // The headings and widths follow the keys.
    const char* heads[fin::Count] = {"Trxid", "Trxtype", "Docno", "Docdate", "Sr. No", "GL Code", "Party", "Particulars",
                           "Sale/Purchase", "No.of Shares", "Rate", "Amount", "D/C"};
    // Zero stands at Trx_Id and Sr_No, the two columns hidden after the loop; no width is set for
    // them.
    const int widths[fin::Count] = {0, 675, 780, 960, 0, 660, 1575, 1755, 900, 960, 960, 1305, 390};
    for (int c = fin::Trx_Id; c < fin::Count; ++c) {
        VSF_Fin->SetTextMatrix(0, c, QLatin1String(heads[c]));
        if (widths[c]) VSF_Fin->SetColWidth(c, widths[c]);
    }
    VSF_Fin->SetColHidden(fin::Trx_Id, true);
    VSF_Fin->SetColHidden(fin::Sr_No, true);
    VSF_Fin->SetRows(50);
    VSF_Fin->SetEditable(0);
    Frame_Fin->hide();
    Opt_No->setChecked(true);
    // Both reports query by the stored deal's id. Lock_Header enables them once a deal has been
    // saved or loaded.
    Cmd_Print->setEnabled(false);
    Cmd_Cal_PL->setEnabled(false);
}

// Shared by Form_Load, Populate and Clear, so it must bring used grids back to their starting
// state as well as set up new ones. Set_Column_Kinds comes last, as its messages quote the
// headings laid out here.
void Enter_Borrowing_Transactions::Init_Deal_Grids() {
    // The tables follow the keys.
    Layout_Grid(VSF_Tran_Period, {{"From Date", 1035}, {"To Date", 1035}, {"No Of Days", 915}, {"Int. Rate", 810},
                                  {"Amount", 1080}, {"Interest", 960}, {"Update Flg", 0}});
    VSF_Tran_Period->SetColHidden(pFlag, true);
    for (int c : {pRate, pInterest, pAmount}) {
        VSF_Tran_Period->SetColFormat(c, QStringLiteral("0.00"));
        VSF_Tran_Period->SetColAlignment(c, 7);
    }
    // The mask has the shape Date_Text writes, two digits, three letters and four digits, so a
    // date put in by code can be edited again.
    for (int c : {pFrom, pTo}) VSF_Tran_Period->SetColEditMask(c, QStringLiteral("00-LLL-0000"));

    Layout_Grid(VSF_Equity, {{"Trade Type", 990}, {"Trade Date", 1005}, {"No Of Shares", 1050}, {"Market Rate", 990},
                             {"Borrowing Rate", 1185}, {"Amount", 1140}, {"Update Flg", 0}});
    VSF_Equity->SetColHidden(eFlag, true);
    for (int c : {eMarket, eBorrow, eAmount}) {
        VSF_Equity->SetColFormat(c, QStringLiteral("0.00"));
        VSF_Equity->SetColAlignment(c, 7);
    }
    VSF_Equity->SetColEditMask(eDate, QStringLiteral("00-LLL-0000"));
    // Show_Totals compares with these very words, and Validate_Deal refuses a type for which
    // Trade_Type_Code gives no code. A changed word has to be changed there too. "Ad Margin"
    // enters none of the three totals.
    VSF_Equity->SetColComboList(eType, QStringLiteral("Borrowing|Return|Ad Margin|Sale"));
    Set_Column_Kinds(*VSF_Tran_Period, *VSF_Equity);
}

// Both grids keep one empty row at the end and drop a row on Delete once confirmed.
void Enter_Borrowing_Transactions::Wire_Rows(VSFlexGrid* g, std::function<void()> removed) {
    On(g, &VSFlexGrid::EnterCell, this, [g] {
        // Stepping onto the last row adds another below it, so the user does not run out of rows.
        if (g->Row() == g->Rows() - 1) g->SetRows(g->Rows() + 1);
    });
    On(g, &VSFlexGrid::KeyDown, this, [g, removed](int& key, int) {
        // Leaves other keys alone and keeps the heading row from being deleted.
        if (key != vbKeyDelete || g->Row() < g->FixedRows()) return;
        if (MsgBox(QStringLiteral("Delete Entire Row ?"), vbYesNo) != vbYes) return;
        g->RemoveItem(g->Row());
        // Removing the only data row leaves just the heading, and one empty row is put back so
        // that row 1 still exists for typing.
        if (g->Rows() < 2) g->SetRows(2);
        // Called after the row has gone, so that totals taken here no longer count it.
        removed();
    });
}

// Fills in what follows from an edit as far as the row allows: two dates give the days, and with a
// rate and an amount as well the interest.
void Enter_Borrowing_Transactions::Wire_Period_Grid() {
    VSFlexGrid* g = VSF_Tran_Period;
    // The columns' kinds have refused what is no date or number before this.
    // What the edit sets off is worked out first and written only once it
    // all stands; a refusal undoes the edit (the grid puts the cell back).
    On(g, &VSFlexGrid::AfterEdit, this, [g](int row, int col) {
        const QString head = g->TextMatrix(0, col);
        // Only the edited cell is tested. The others may still be blank while the row is being
        // typed, and Validate_Deal asks for them at save time.
        if ((col == pFrom || col == pTo) && Typed_Empty(*g, row, col))
            throw orv::db::Refusal(head + QStringLiteral(" Cannot Be Blank"));
        if ((col == pRate || col == pAmount) && Zero(*g, row, col))
            throw orv::db::Refusal(head + QStringLiteral(" Cannot Be Blank"));
        // Days typed set the To Date; the days then follow the dates. The
        // period is worked out as the save works it out.
        orv::equity::Borrow_Period p;
        p.from = Typed_Date(*g, row, pFrom);
        p.to = Typed_Date(*g, row, pTo);
        // One less than the days typed, as the first day counts: 30 days from 01-Apr end on
        // 30-Apr. Without a From Date there is nothing to count from, and the To Date stays as it
        // is.
        if (col == pDays && p.from.isValid() && !Typed_Empty(*g, row, pDays))
            p.to = p.from.addDays(Typed_Whole(*g, row, pDays) - 1);
        p.rate = Typed_Figure(*g, row, pRate);
        p.amountPaise = Typed_Paise(*g, row, pAmount);
        const bool dated = p.from.isValid() && p.to.isValid();
        // Rate and amount must both be there, but the amount may be negative, hence the test
        // against zero and not for a positive value.
        const bool interest = dated && p.rate.digits != 0 && p.amountPaise != 0;
        // Either branch has to leave p.days set, since the days are written below for every dated
        // row.
        if (interest) orv::equity::Work_Out_Period(p, row);
        else if (dated) p.days = orv::equity::Period_Days(p.from, p.to);
        // Writes the date back in the one form the grid uses, however it was typed.
        if (col == pFrom || col == pTo) g->SetTextMatrix(row, col, Date_Text(Typed_Date(*g, row, col)));
        if (col == pDays && p.to.isValid()) g->SetTextMatrix(row, pTo, Date_Text(p.to));
        if (dated) g->SetTextMatrix(row, pDays, QString::number(p.days));
        if (interest) g->SetTextMatrix(row, pInterest, Paise_Cell(p.interestPaise));
    });
    On(g, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        // The interest is worked out and the flag is set by the program, so neither takes typing.
        if (col == pInterest || col == pFlag) cancel = true;
    });
    // Nothing is summed over the periods, so a removed row needs no follow-up.
    Wire_Rows(g, [] {});
}

// Works out a trade as it is typed. The borrowing rate follows from the market rate alone, while
// the amount needs the shares too, so a row can show a rate before it shows an amount.
void Enter_Borrowing_Transactions::Wire_Equity_Grid() {
    VSFlexGrid* g = VSF_Equity;
    // The columns' kinds have refused what is no date or number before this.
    // As in the periods: worked out first, written once it all stands.
    On(g, &VSFlexGrid::AfterEdit, this, [this, g](int row, int col) {
        if (col == eDate && Typed_Empty(*g, row, col)) throw orv::db::Refusal(QStringLiteral("Date Cannot Be Blank"));
        // A blank or zero entry is refused here only in the cell just edited, so the columns can
        // be filled in any order.
        if ((col == eShares || col == eMarket) && Zero(*g, row, col)) {
            throw orv::db::Refusal(g->TextMatrix(0, col) + QStringLiteral(" Cannot Be Blank"));
        }
        // The trade is worked out as the save works it out.
        orv::equity::Borrow_Trade t;
        t.marketRate = Typed_Figure(*g, row, eMarket);
        t.shares = Typed_Figure(*g, row, eShares);
        const bool rated = t.marketRate.digits != 0;
        if (rated) orv::equity::Work_Out_Trade(t, row);
        if (col == eDate) g->SetTextMatrix(row, col, Date_Text(Typed_Date(*g, row, col)));
        if (rated) g->SetTextMatrix(row, eBorrow, Num_Text(t.borrowRate));
        // Kept apart from the rate: with no shares yet there is no amount to show, and the cell is
        // left untouched.
        if (rated && t.shares.digits != 0 && t.borrowRate.digits != 0) g->SetTextMatrix(row, eAmount, Paise_Cell(t.depositPaise));
        // Runs after every accepted edit, since a change of trade type moves shares from one total
        // to another just as new shares do. A refusal above leaves the totals as they were.
        Show_Totals();
    });
    On(g, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col == eBorrow || col == eAmount || col == eFlag) cancel = true;
    });
    Wire_Rows(g, [this] { Show_Totals(); });
}

// Quantities by trade type over every row of the equity grid.
void Enter_Borrowing_Transactions::Show_Totals() {
    // In ten-thousandths, the shares column's four decimals.
    qint64 borrowed = 0, sold = 0, returned = 0;
    // Tells "no such trades" from a total of zero. With one Borrowing of 100 and nothing else,
    // sold and returned show zero; with no row of the three types all the labels stay blank.
    bool any = false;
    for (int r = 1; r < VSF_Equity->Rows(); ++r) {
        const QString type = VSF_Equity->TextMatrix(r, eType);
        // Whole ten-thousandths add up without rounding: 2.5 shares count as 25000.
        const qint64 n = orv::equity::Qty4(Typed_Figure(*VSF_Equity, r, eShares));
        if (type == QLatin1String("Borrowing")) borrowed += n, any = true;
        else if (type == QLatin1String("Sale")) sold += n, any = true;
        else if (type == QLatin1String("Return")) returned += n, any = true;
    }
    Lbl_Borrowed->setText(any ? orv::equity::Qty4_Text(borrowed) : QString());
    Lbl_Sold->setText(any ? orv::equity::Qty4_Text(sold) : QString());
    Lbl_Returned->setText(any ? orv::equity::Qty4_Text(returned) : QString());
}

// The leading :: reaches the free function of the same name; this member takes no argument.
void Enter_Borrowing_Transactions::Pick_Company() {
    ::Pick_Company(Txt_Company);
}

void Enter_Borrowing_Transactions::Pick_Two(QLineEdit* code, QLineEdit* name, const QString& sql, const QString& title) {
    Lov_Picker lov;
    lov.Show_List(sql, {}, App_Conn(), 2, title, 500, 500);
    // The choice is read from the shared picker object, not from the local one that showed the
    // list.
    const Lov_Picker pick = Get_Lov_Object();
    code->setText(pick.Get_Column_1());
    // Without a code the name is emptied too, so a name never stands beside a blank code.
    name->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
}

// Locking shuts the header and the closing choice and opens the two reports, and unlocking does
// the reverse. The grids and Save are not touched, so periods and trades of a stored deal can
// still be changed.
void Enter_Borrowing_Transactions::Lock_Header(bool locked) {
    Frame_Header->setEnabled(!locked);
    Frame_Close->setEnabled(!locked);
    Cmd_Print->setEnabled(locked);
    Cmd_Cal_PL->setEnabled(locked);
}

namespace {
// Throws at the first thing missing, so the checks after it can rely on those before.
[[noreturn]] void Refuse(const QString& message, QWidget* focus = nullptr) {
    throw orv::db::Refusal(message, vbInformation).Focus(focus);
}
} // namespace

// Makes sure that Write will find a full deal. Both grids are read from row 1 down to an end
// marker, the first row without shares or without a From Date, and Write stops at the same
// markers. A change to either rule has to be made in both places.
void Enter_Borrowing_Transactions::Validate_Deal() {
    // The tag is tested along with the text because Write takes the company's id from the tag.
    if (Txt_Company->text().isEmpty() || Tag(Txt_Company).isEmpty()) Refuse(QStringLiteral("Select Company"), Cmd_Company);
    if (Txt_Lendor_Name->text().isEmpty() || Txt_Lendor_Code->text().isEmpty()) Refuse(QStringLiteral("Select Lendor"), Cmd_Lendor);
    if (Txt_Eqt_Desc->text().isEmpty() || Txt_Eqt_Id->text().isEmpty()) Refuse(QStringLiteral("Select Equity"), Cmd_Eqt);

    VSFlexGrid* e = VSF_Equity;
    int r = 1;
    // Asked separately, since the loop below would end at once on an empty first row and let a
    // deal without trades through.
    if (Zero(*e, 1, eShares)) Refuse(QStringLiteral("Enter No Of Shares"));
    // r outlives the loop: it is then the end row, from which the rows below are searched and
    // which the message names.
    for (; r < e->Rows() && !Zero(*e, r, eShares); ++r) {
        if (Zero(*e, r, eMarket)) Refuse(QStringLiteral("Enter Market Rate"));
        if (!Typed_Date(*e, r, eDate).isValid()) Refuse(QStringLiteral("Enter Date"));
        if (orv::equity::Trade_Type_Code(e->TextMatrix(r, eType)).isEmpty()) Refuse(QStringLiteral("Select Trade Type"));
    }
    // Rows typed below the end would be dropped without a word.
    if (Filled_Below(e, r, eType, eMarket)) Refuse(QStringLiteral("Enter No Of Shares in line %1").arg(r));

    VSFlexGrid* p = VSF_Tran_Period;
    if (Typed_Empty(*p, 1, pFrom)) Refuse(QStringLiteral("Enter From Date"));
    for (r = 1; r < p->Rows() && !Typed_Empty(*p, r, pFrom); ++r) {
        const QDate from = Typed_Date(*p, r, pFrom), to = Typed_Date(*p, r, pTo);
        if (!to.isValid()) Refuse(QStringLiteral("Enter To Date"));
        // The same date at both ends passes and is a period of one day.
        if (to < from) Refuse(QStringLiteral("To Date cannot be before From Date"));
        if (Zero(*p, r, pRate)) Refuse(QStringLiteral("Enter Interset Rate"));
        if (Zero(*p, r, pAmount)) Refuse(QStringLiteral("Enter Amount"));
    }
    // The range ends at pAmount because interest and flag are not typed and say nothing about a
    // forgotten row.
    if (Filled_Below(p, r, pFrom, pAmount)) Refuse(QStringLiteral("Enter From Date in line %1").arg(r));
}

// Hands save_ its steps. Write only puts results aside in members; the grids, the deal number and
// mode_ change in the saved step, so a failed save leaves the screen as typed.
void Enter_Borrowing_Transactions::Declare_Save() {
    save_.button = Cmd_Save;
    save_.check = [this] { Validate_Deal(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    orv::equity::Word_Save_Error(save_);
    save_.saved = [this] {
        // The grids show what was stored, the figures as worked out.
        for (int r = 1; r < savedPeriods_; ++r) {
            // Grid rows count from 1 and the vector from 0, and savedPeriods_ is the row after the
            // last one saved. Two periods give 3, so rows 1 and 2 take entries 0 and 1.
            const orv::equity::Borrow_Period& p = worked_.periods[static_cast<size_t>(r - 1)];
            VSF_Tran_Period->SetTextMatrix(r, pDays, QString::number(p.days));
            VSF_Tran_Period->SetTextMatrix(r, pInterest, Paise_Cell(p.interestPaise));
            VSF_Tran_Period->SetTextMatrix(r, pFlag, QStringLiteral("U"));
        }
        for (int r = 1; r < savedTrades_; ++r) {
            const orv::equity::Borrow_Trade& t = worked_.trades[static_cast<size_t>(r - 1)];
            VSF_Equity->SetTextMatrix(r, eBorrow, Num_Text(t.borrowRate));
            VSF_Equity->SetTextMatrix(r, eAmount, Paise_Cell(t.depositPaise));
            VSF_Equity->SetTextMatrix(r, eFlag, QStringLiteral("U"));
        }
        // Taken over only now. Had mode_ changed before a failed write, the next try would pass an
        // id that was never stored.
        mBorrowTrxid = savedId_;
        Txt_Trxid->setText(QString::number(mBorrowTrxid));
        mode_ = QStringLiteral("U");
    };
    save_.message = QStringLiteral("Record Saved. ");
    save_.messageTitle = QStringLiteral("Message");
    // Locks the header, so the company, lendor and equity of the stored deal can no longer be
    // changed, and opens the reports.
    save_.reload = [this] { Lock_Header(true); };
}

// Gathers the deal from the screen, works it out and stores it on the given connection. It relies
// on Validate_Deal having passed and does not check the rows again.
void Enter_Borrowing_Transactions::Write(orv::db::Connection& c) {
    orv::equity::Borrow_Deal d;
    // An id of 0 stands for a deal not stored yet; Write_Borrow_Deal returns the id to keep.
    d.trxid = mode_ == QLatin1String("U") ? mBorrowTrxid : 0;
    d.company = Tag(Txt_Company).toInt();
    d.supplier = Txt_Lendor_Code->text();
    // The equity's id as the pick list wrote it (an id of the equity master).
    d.equityId = static_cast<int>(orv::ui::Shown_Whole(Txt_Eqt_Id));
    d.closed = Opt_Yes->isChecked();
    d.remarks = Txt_Closing_Remarks->text();
    // Collects the periods and yields the row where it stopped, which the saved step uses as its
    // upper bound.
    savedPeriods_ = [&] {
        int r = 1;
        const VSFlexGrid& g = *VSF_Tran_Period;
        for (; r < g.Rows() && !Typed_Empty(g, r, pFrom); ++r) {
            // The days and the interest are worked out again from these,
            // never read from their cells.
            d.periods.push_back({Typed_Date(g, r, pFrom), Typed_Date(g, r, pTo), 0, Typed_Figure(g, r, pRate),
                                 Typed_Paise(g, r, pAmount), 0});
        }
        return r;
    }();
    // The same for the trades, but here a row without shares ends the list.
    savedTrades_ = [&] {
        int r = 1;
        const VSFlexGrid& g = *VSF_Equity;
        for (; r < g.Rows() && !Zero(g, r, eShares); ++r) {
            // ... and so are the borrowing rate and the deposit.
            d.trades.push_back({orv::equity::Trade_Type_Code(g.TextMatrix(r, eType)), Typed_Date(g, r, eDate),
                                Typed_Figure(g, r, eShares), Typed_Figure(g, r, eMarket), {}, 0});
        }
        return r;
    }();
    // Must come before the write, for the days, interest, borrowing rates and deposits are still
    // blank or zero in what was gathered.
    orv::equity::Work_Out_Deal(d);
    savedId_ = orv::equity::Write_Borrow_Deal(c, d);
    // Moved last, as d is not to be used afterwards. The saved step reads the worked out figures
    // from here and not from the database.
    worked_ = std::move(d);
}

// Opens the form on a stored deal. Every saved row is marked "U", and the form ends up in the same
// locked state as after a save.
void Enter_Borrowing_Transactions::Populate(qint64 trxid) {
    // First of all, so that the setup in Form_Load cannot run later and wipe out the deal put in
    // below.
    Ensure_Loaded();
    // Loaded before any box is touched, so an unknown number leaves what the form was showing.
    const auto deal = orv::equity::Load_Borrow_Deal(App_Conn(), trxid);
    // An entry point other forms call: it says so itself.
    if (!deal) {
        MsgBox(QStringLiteral("Borrowing deal %1 not found").arg(trxid), vbInformation);
        return;
    }
    Init_Deal_Grids();
    mBorrowTrxid = deal->trxid;
    Txt_Trxid->setText(QString::number(deal->trxid));
    mode_ = QStringLiteral("U");
    Set_Tag(Txt_Company, QString::number(deal->company));
    Txt_Company->setText(Get_Company_Name(deal->company));
    Txt_Lendor_Code->setText(deal->supplier);
    Txt_Lendor_Name->setText(Get_Supplier_Name(deal->supplier));
    Txt_Eqt_Id->setText(QString::number(deal->equityId));
    Txt_Eqt_Desc->setText(Get_Equity_Name(deal->equityId));
    Txt_Closing_Remarks->setText(deal->remarks);
    (deal->closed ? Opt_Yes : Opt_No)->setChecked(true);
    // One row for the heading and one for each period. An empty row for typing comes from
    // Wire_Rows when the user enters the last one.
    VSF_Tran_Period->SetRows(static_cast<int>(deal->periods.size()) + 1);
    int r = 1;
    for (const auto& p : deal->periods) {
        VSF_Tran_Period->SetTextMatrix(r, pFrom, Date_Text(p.from));
        VSF_Tran_Period->SetTextMatrix(r, pTo, Date_Text(p.to));
        VSF_Tran_Period->SetTextMatrix(r, pDays, QString::number(p.days));
        VSF_Tran_Period->SetTextMatrix(r, pRate, Num_Text(p.rate));
        VSF_Tran_Period->SetTextMatrix(r, pAmount, Paise_Cell(p.amountPaise));
        VSF_Tran_Period->SetTextMatrix(r, pInterest, Paise_Cell(p.interestPaise));
        // The r++ in this last call steps to the next row, so a further column has to be written
        // before it.
        VSF_Tran_Period->SetTextMatrix(r++, pFlag, QStringLiteral("U"));
    }
    VSF_Equity->SetRows(static_cast<int>(deal->trades.size()) + 1);
    r = 1;
    for (const auto& t : deal->trades) {
        // The stored code is turned into the word from the column's list; Show_Totals and
        // Trade_Type_Code work from that word.
        VSF_Equity->SetTextMatrix(r, eType, orv::equity::Trade_Type_Name(t.type));
        VSF_Equity->SetTextMatrix(r, eDate, Date_Text(t.date));
        VSF_Equity->SetTextMatrix(r, eShares, Num_Text(t.shares));
        VSF_Equity->SetTextMatrix(r, eMarket, Num_Text(t.marketRate));
        VSF_Equity->SetTextMatrix(r, eBorrow, Num_Text(t.borrowRate));
        VSF_Equity->SetTextMatrix(r, eAmount, Paise_Cell(t.depositPaise));
        VSF_Equity->SetTextMatrix(r++, eFlag, QStringLiteral("U"));
    }
    // Only once the trades stand in the grid, since the totals are read from its cells.
    Show_Totals();
    Lock_Header(true);
    Show();
}

// Readies the form for a new deal. With mode_ empty the next save passes the id 0 again. The
// company, lendor and equity keep their values and can be changed once the header is unlocked.
void Enter_Borrowing_Transactions::Clear() {
    Txt_Closing_Remarks->clear();
    Opt_No->setChecked(true);
    Init_Deal_Grids();
    // Also disables the two reports, as there is no stored deal behind the screen any more.
    Lock_Header(false);
    Set_Tag(Cmd_Cal_PL, QString());
    Lbl_Borrowed->clear();
    Lbl_Sold->clear();
    Lbl_Returned->clear();
    mode_.clear();
    mBorrowTrxid = 0;
    Txt_Trxid->clear();
}

// Lists the ledger lines booked under this deal, afresh at each call. Lines with serial number 0
// are left out, and the inner join leaves out a line whose party is not in the supplier table.
void Enter_Borrowing_Transactions::Show_Fin_Trx() {
    Wait_Cursor wait;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT t.TM_TRXID, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_SRNO, t.TM_GLCODE, s.SM_NAME, "
                           "t.TM_PARTICULARS, t.TM_EQUITY_TRX, t.TM_QTY, t.TM_RATE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG "
                           "FROM ZB_FIN_TRXMAIN t INNER JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = t.TM_PARTYCODE "
                           "WHERE t.TM_BORROW_ID = ? AND t.TM_SRNO <> 0 ORDER BY t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO"),
            {mBorrowTrxid});
    // Drops the lines of the previous call, or the blank rows set in Form_Load, and keeps the
    // heading.
    VSF_Fin->SetRows(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int r = VSF_Fin->Rows();
        VSF_Fin->SetRows(r + 1);
        for (int c = fin::Trx_Id; c < fin::Count; ++c) {
            // Field and column share the index c, so the SELECT list and the fin names must stay
            // in step.
            QString text = rs[c].IsNull() ? QString() : rs[c].Str();
            if (c == fin::Doc_Date && !rs[c].IsNull()) text = Date_Text(rs[c].Date());
            // Trimmed because the flag may come padded with blanks. Anything but S or P, a null
            // included, shows as an empty cell.
            if (c == fin::Sale_Purchase) text = text.trimmed() == QLatin1String("S") ? QStringLiteral("Sale")
                             : text.trimmed() == QLatin1String("P") ? QStringLiteral("Purchase") : QString();
            VSF_Fin->SetTextMatrix(r, c, text);
        }
    }
    VSF_Fin->SetRows(VSF_Fin->Rows() + 1);
    Frame_Fin->show();
}

// The deal's transactions go straight to the printer; its profit and loss is
// offered for viewing first.
void Enter_Borrowing_Transactions::Print_Report(bool profitAndLoss) {
    Set_Tag(Cmd_Cal_PL, profitAndLoss ? QStringLiteral("PL") : QString());
    orv::equity::Borrow_Report_Deal d;
    d.dealNo = Txt_Trxid->text();
    d.company = Txt_Company->text();
    d.lendor = Txt_Lendor_Name->text();
    d.equity = Txt_Eqt_Desc->text();
    d.remarks = Txt_Closing_Remarks->text();
    d.closed = Opt_Yes->isChecked();
    d.borrowed = Lbl_Borrowed->text();
    d.sold = Lbl_Sold->text();
    d.returned = Lbl_Returned->text();
    for (int r = 1; r < VSF_Equity->Rows(); ++r) {
        QStringList cells;
        // Stops at eAmount, so the hidden flag stays out of the report; the periods likewise stop
        // at pInterest.
        for (int c = eType; c <= eAmount; ++c) cells << VSF_Equity->TextMatrix(r, c);
        d.trades.push_back(cells);
    }
    for (int r = 1; r < VSF_Tran_Period->Rows(); ++r) {
        QStringList cells;
        for (int c = pFrom; c <= pInterest; ++c) cells << VSF_Tran_Period->TextMatrix(r, c);
        d.periods.push_back(cells);
    }
    // Two names, so that one kind of report does not replace the other.
    const QString file = g_AppDataPath + (profitAndLoss ? QStringLiteral("\\BorrowPL.txt") : QStringLiteral("\\BorrowTr.txt"));
    try {
        // Lives only inside the try block, so the normal cursor is back before the viewer or a
        // message opens.
        Wait_Cursor wait;
        const auto lines = orv::equity::Query_Borrow_Lines(App_Conn(), mBorrowTrxid, profitAndLoss);
        // The time printed is the database server's, not this machine's, so reports from different
        // machines agree.
        const QDateTime now = App_Conn().ServerNow();
        if (profitAndLoss)
            orv::equity::Write_Borrow_PL(file, d, lines, now);
        else
            orv::equity::Write_Borrow_Transactions(file, d, lines, now);
    } catch (const orv::db::DbError& e) {
        // Handled ahead of the general case because the database error carries its own
        // Description. Both become a Refusal, and neither the viewer nor the printer is reached.
        throw orv::db::Refusal(e.Description, vbCritical);
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QString::fromLocal8Bit(e.what()), vbCritical);
    }
    if (profitAndLoss) {
        View_Print::show_dialog(file);
    } else {
        MsgBox(QStringLiteral("File Printed."), vbInformation);
        Print_File(file);
    }
}
