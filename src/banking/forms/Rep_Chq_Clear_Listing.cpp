/*
 * Lists the cleared lines of one bank account over a span of days and works out interest for days
 * the account is overdrawn. Picking a bank loads its dated limits into limits_; View then reads
 * the opening balance and the lines, carries balance_ from row to row and writes closing and
 * interest figures on the last row of a day. Those figures sit in columns that stay hidden until
 * Calculate_Interest uncovers them, and Print_Summary adds them up by day from the grid's cells.
 * So a bank is picked before View, and View runs before either of these. Balances are in paise,
 * negative when overdrawn.
 */
#include "banking/forms/Rep_Chq_Clear_Listing.h"

#include "banking/forms/Batch_Form_Kit.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "platform/db/Reckon.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

namespace {

// The columns of the listing; the table in Init_Listing_Grid follows them.
enum Col {
    // The values are grid column numbers from 0, and cCols, coming last, gives their count, 19. A
    // column put in here without its entry at the same place in the table shifts the later
    // headings off their figures.
    cClearDate, cChqNo, cChqDate, cChqType, cSlip, cTrxType, cDocNo, cParty, cAmount, cDrCr, cRate, cClosing, cInterest,
    cLimit, cRate1, cAddInterest, cRecoBy, cRecoDate, cEnteredBy, cCols
};
// The columns of the limits grid; the table in Init_Limits_Grid follows them.
namespace lim {
enum : int { From, To, Rate, Limit, Rate1, Count };
}
const QColor kRed(255, 0, 0);
// Keeps the month names in the printed summary English whatever the locale of the machine.
const QLocale kEnglish(QLocale::English);


} // namespace

Rep_Chq_Clear_Listing::Rep_Chq_Clear_Listing() {
    setWindowTitle(QStringLiteral("Cheque Clear Listing"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Form_Rows rows(this);
    const Pick_Row bank = orv::banking::Add_Reco_Bank_Pick(rows);
    txtBankCode = bank.box;
    cmdBank = bank.button;
    txtBankName = bank.desc;
    dtpFrom = rows.Date("dtpFrom", QStringLiteral("From"));
    dtpTo = rows.Date("dtpTo", QStringLiteral("To"));
    // The rate and limit boxes are for show: Pick_Bank fills them, while the interest is worked
    // out from limits_.
    txtIntRate = rows.Text("txtIntRate", QStringLiteral("Interest Rate"), {.width = 90, .readOnly = true, .noFocus = true});
    txtCrLimit = rows.Text("txtCrLimit", QStringLiteral("Credit Limit"), {.width = 120, .readOnly = true, .noFocus = true});
    txtAddIntRate = rows.Text("txtAddIntRate", QStringLiteral("Additional Interest Rate"), {.width = 90, .readOnly = true, .noFocus = true});
    // The buttons come back in the order of the list, so opts[0] is Detail and opts[1] is Summary.
    const auto opts = rows.Options(QString(), {{"optDetail", QStringLiteral("Detail")}, {"optSummary", QStringLiteral("Summary")}});
    optDetail = opts[0];
    optSummary = opts[1];
    top->addLayout(rows.Layout());
    vsfLimits = Named(new VSFlexGrid(this), "vsfLimits");
    top->addWidget(vsfLimits, 1);
    outer->addLayout(top);
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { View(); });
    cmdCalcInterest = strip.Add("cmdCalcInterest", "RUN", QStringLiteral("Calculate Interest"), [this] { Calculate_Interest(); });
    cmdPrint = strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    cmd_excel = strip.Add("cmd_excel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); });
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(cmdBank, &QPushButton::clicked, this, [this] { Pick_Bank(); });
}

void Rep_Chq_Clear_Listing::Form_Load() {
    Init_Listing_Grid();
    Init_Limits_Grid();
    // The day comes from the server, so a wrong clock on the workstation does not shift the period
    // offered.
    const QDate today = Get_Server_Date().date();
    dtpFrom->Set_Value(today);
    dtpTo->Set_Value(today);
}

void Rep_Chq_Clear_Listing::Init_Listing_Grid() {
    // This method hides the free function of the same name, so the call below needs its leading
    // "::"; without it the compiler would find only this method, which takes no arguments.
    VSFlexGrid& g = *PG->Inner_Grid;
    ::Init_Listing_Grid(g, {{"Chq.Clear Date", 1000, 11}, {"Chq.No", 1500, 15}, {"Chq.Date", 1000, 11}, {"Chq.Type", 1000, 10},
                            {"Pay in Slip", 800, 11}, {"Trx Type", 800, 6}, {"Doc No", 800, 6}, {"Party ", 1500, 20},
                            {"Amount", 1500, 15}, {"Dr/Cr", 600, 3}, {"Int.Rate", 1000, 10, true}, {"Day Closing", 1500, 15, true},
                            {"Interest", 1200, 10, true}, {"Cr. Limit", 1500, 15, true}, {"Int.Rate1", 1000, 10, true},
                            {"Additional Intrest", 1200, 10, true}, {"Reco By   ", 1200, 15}, {"Reco Date   ", 1400, 12},
                            {"Entered By ", -1, 8}});
    g.SetAllowUserResizing(3);
    g.SetColAlignment(cAmount, 7);
    g.SetColAlignment(cClosing, 7);
    g.SetColAlignment(cInterest, 7);
    g.SetColAlignment(cAddInterest, 7);
    g.SetSubtotalPosition(0);
}

void Rep_Chq_Clear_Listing::Init_Limits_Grid() {
    VSFlexGrid& g = *vsfLimits;
    ::Init_Listing_Grid(g, {{"From Date", 1000, 0}, {"To Date", 1000, 0}, {"Int. Rate", 1000, 0}, {"Cr. Limit", 1500, 0},
                            {"Ad.Int.Rate", 1000, 0}});
    g.SetAllowUserResizing(3);
}

void Rep_Chq_Clear_Listing::Pick_Bank() {
    const Lov_Picker pick = Pick_Into(txtBankCode,
                                      QStringLiteral("SELECT a.BA_BANKCODE AS Code, b.BM_BANKNAME AS BankName, a.BA_GLCODE_BNK, "
                                                     "a.BA_INT_RATE, a.BA_CR_LIMIT, a.BA_INT_RATE1 FROM ZB_FIN_BANK_ACCOUNTS a "
                                                     "JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID ORDER BY a.BA_BANKCODE"),
                                      {}, QStringLiteral("Select Bank"), 3, 1, 2);
    txtBankName->setText(pick.Get_Column_2());
    // A pick given up ends here, so the rates and the limits loaded for the earlier bank stay.
    if (!pick.Chosen()) return;
    txtIntRate->setText(pick.Get_Column_4());
    txtCrLimit->setText(pick.Get_Column_5());
    txtAddIntRate->setText(pick.Get_Column_6());
    Load_Bank_Limits(pick.Get_Column_1().toInt());
}

// Replaces limits_, the list that View and Day_Row search by date through Limit_On. The small grid
// only displays it; changing a cell there would not change the interest.
void Rep_Chq_Clear_Listing::Load_Bank_Limits(int bankCode) {
    limits_ = orv::banking::Bank_Limits(bankCode);
    limitsExist_ = !limits_.empty();
    Init_Limits_Grid();
    VSFlexGrid& g = *vsfLimits;
    // One row more than there are limits, for the headings: three limits make four rows, filled
    // from row 1.
    g.SetRows(1 + static_cast<int>(limits_.size()));
    int r = 1;
    for (const auto& l : limits_) {
        g.SetTextMatrix(r, lim::From, Format_Sql_Date(l.from));
        // A limit with no valid end date shows an empty To cell.
        g.SetTextMatrix(r, lim::To, l.to.isValid() ? Format_Sql_Date(l.to) : QString());
        g.SetTextMatrix(r, lim::Rate, orv::money::Plain_Text(l.rate));
        g.SetTextMatrix(r, lim::Limit, orv::money::PlainPaiseText(l.limit));
        g.SetTextMatrix(r, lim::Rate1, orv::money::Plain_Text(l.rate1));
        ++r;
    }
}

// Moves r_ to the next row and returns it; r_ is always the last row in use. The grid grows 64
// rows at a time, not with each row, so spare rows can remain and View cuts them off at the end.
int Rep_Chq_Clear_Listing::Add_Row() {
    VSFlexGrid& g = *PG->Inner_Grid;
    ++r_;
    if (r_ >= g.Rows()) g.SetRows(r_ + 64);
    return r_;
}

// Writes the closing balance and interest on a row from balance_. The row's date, limit and both
// rates must already be in its cells, because they are read back from there, and balance_ must
// already include the row's own amount.
void Rep_Chq_Clear_Listing::Day_Computation(int row) {
    VSFlexGrid& g = *PG->Inner_Grid;
    // the row's limit and rates as the listing wrote them
    const auto figure = [&g, row](int col) { return orv::typed::Shown_Figure(g.TextMatrix(row, col)); };
    const auto i =
        orv::banking::Interest_For_Day(balance_, figure(cRate), orv::typed::Shown_Paise(g.TextMatrix(row, cLimit)), figure(cRate1),
                                       orv::banking::Days_In_Year(orv::typed::Shown_Date(g.TextMatrix(row, cClearDate))));
    g.SetTextMatrix(row, cClosing, PaiseText(balance_));
    // Only a negative balance bears interest; a day in credit with the bank shows a plain 0.
    g.SetTextMatrix(row, cInterest, balance_ < 0 ? PaiseText(i.interest) : QStringLiteral("0"));
    g.SetTextMatrix(row, cAddInterest, PaiseText(i.additional));
}

// Adds a row for a day without cleared lines. balance_ is left as it is, so the day closes at the
// balance of the day before but is charged under the limit in force on its own date.
void Rep_Chq_Clear_Listing::Day_Row(const QDate& day) {
    VSFlexGrid& g = *PG->Inner_Grid;
    const int row = Add_Row();
    g.SetTextMatrix(row, cClearDate, Date_Cell_Text(day));
    const auto l = orv::banking::Limit_On(limits_, day);
    g.SetTextMatrix(row, cRate, orv::money::Plain_Text(l.rate));
    g.SetTextMatrix(row, cLimit, orv::money::PlainPaiseText(l.limit));
    g.SetTextMatrix(row, cRate1, orv::money::Plain_Text(l.rate1));
    // Without a positive rate the closing and interest cells stay empty, though the date and
    // limits are shown.
    if (l.rate.digits > 0) Day_Computation(row);
}

// Rebuilds the listing: opening row, days before the first line, the lines with the empty days
// between them, days after the last line, closing row. The refusal comes before the grid is
// touched, so an earlier listing survives it.
void Rep_Chq_Clear_Listing::View() {
    if (txtBankCode->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Bank Code"), vbInformation).Focus(cmdBank);
    }
    Wait_Cursor wait;
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetRedraw(false);
    g.Subtotal(1);
    // Two rows are kept, the headings and the opening balance. Row 1 is reused from the last run,
    // so its texts and bold type are cleared first.
    g.SetRows(2);
    for (int c = cClearDate; c < cCols; ++c) g.SetTextMatrix(1, c, QString());
    g.SetCell(Grid_Cell::Font_Bold, 1, cClearDate, 1, cCols - 1, QVariant());
    r_ = 1;
    // The lines are read by the GL code in the box's tag, not by the bank code it shows.
    const QString gl = Tag(txtBankCode);
    const QDate from = dtpFrom->Value(), to = dtpTo->Value();
    const qint64 opening = orv::banking::Cleared_Balance_Before(gl, from);
    g.SetTextMatrix(1, cChqNo, QStringLiteral("Opening Bal."));
    // The amount is shown without its sign and the side goes into Dr/Cr: an opening of -250000
    // paise appears as 2500 rupees with C. Zero counts as D.
    g.SetTextMatrix(1, cAmount, PaiseText(opening < 0 ? -opening : opening));
    g.SetTextMatrix(1, cDrCr, opening >= 0 ? QStringLiteral("D") : QStringLiteral("C"));
    g.SetCell(Grid_Cell::Font_Bold, 1, cClearDate, 1, cCols - 1, true);
    g.SetCell(Grid_Cell::Fore_Color, 1, cClearDate, 1, cCols - 1, kRed);
    balance_ = opening;
    orv::db::Recordset rs(App_Conn());
    // The upper bound is the day after To, exclusive, so lines with a time of day on the last date
    // are still found. The left join keeps a cleared line that has no matching main entry; its
    // Entered By is then blank. The order by date matters, because the loop finds the end of a day
    // by comparing neighbouring lines.
    rs.Open(QStringLiteral("SELECT c.TM_CHQCLEAR_DATE, c.TM_CHEQUE_NO, c.TM_CHEQUE_DATE, c.TM_CHEQUE_TYPE, c.TM_TRXTYPE, "
                           "c.TM_DOCNO, c.TM_AMOUNT_CONVERTED, c.TM_DRCR_FLG, c.TM_PARTY, c.TM_PAYSLIP_DDNO, c.TM_RECO_BY, "
                           "c.TM_RECO_DATE, t.TM_ENTERED_BY FROM ZB_FIN_CLEARTRX c LEFT JOIN ZB_FIN_TRXMAIN t "
                           "ON t.TM_TRXID = c.TM_TRXID AND t.TM_SRNO = c.TM_SRNO WHERE c.TM_GLCODE = ? "
                           "AND c.TM_CHQCLEAR_DATE >= ? AND c.TM_CHQCLEAR_DATE < ? ORDER BY c.TM_CHQCLEAR_DATE, c.TM_TRXID, c.TM_SRNO"),
            {gl, from, to.addDays(1)});  // both days included
    if (rs.RecordCount() == 0) {
        const qint64 n = std::llabs(from.daysTo(to));
        for (qint64 i = 0; n > 0 && i <= n; ++i) Day_Row(from.addDays(i));
        // r_ is the last row in use and rows count from 0, so this drops the spare rows Add_Row
        // made.
        g.SetRows(r_ + 1);
        g.SetRedraw(true);
        return;
    }
    // A first estimate that saves regrowing the grid: 10 lines from the 1st to the 5th give 10 + 4
    // + 8 = 22 rows. Add_Row extends it if it falls short.
    g.SetRows(rs.RecordCount() + static_cast<int>(from.daysTo(to)) + 8);
    QDate day = rs["TM_CHQCLEAR_DATE"].Date();
    // Days from the start of the period up to the first line carry the opening balance. With From
    // on the 1st and a first line on the 4th, rows for the 1st, 2nd and 3rd are added.
    for (QDate d = from; d < day; d = d.addDays(1)) Day_Row(d);
    const int count = rs.RecordCount();
    for (int i = 0; i < count; ++i, rs.MoveNext()) {
        day = rs["TM_CHQCLEAR_DATE"].Date();
        const int row = Add_Row();
        g.SetTextMatrix(row, cClearDate, Date_Cell_Text(day));
        g.SetTextMatrix(row, cChqNo, rs["TM_CHEQUE_NO"].Str());
        g.SetTextMatrix(row, cChqDate, Date_Cell_Text(rs["TM_CHEQUE_DATE"].Date()));
        const QString type = rs["TM_CHEQUE_TYPE"].Str();
        g.SetTextMatrix(row, cChqType, type == QLatin1String("H") ? QStringLiteral("High Value")
                                       : type == QLatin1String("O") ? QStringLiteral("Ordinary") : QString());
        g.SetTextMatrix(row, cTrxType, rs["TM_TRXTYPE"].Str());
        g.SetTextMatrix(row, cDocNo, rs["TM_DOCNO"].Str());
        g.SetTextMatrix(row, cParty, rs["TM_PARTY"].Str());
        const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        g.SetTextMatrix(row, cAmount, PaiseText(amount));
        g.SetTextMatrix(row, cDrCr, rs["TM_DRCR_FLG"].Str());
        g.SetTextMatrix(row, cSlip, rs["TM_PAYSLIP_DDNO"].Str());
        g.SetTextMatrix(row, cRecoBy, rs["TM_RECO_BY"].Str());
        g.SetTextMatrix(row, cRecoDate, Date_Cell_Text(rs["TM_RECO_DATE"].Date()));
        g.SetTextMatrix(row, cEnteredBy, rs["TM_ENTERED_BY"].Str());
        // The limit is the one in force on the clearing date, and its cells are filled before
        // Day_Computation reads them.
        const auto l = orv::banking::Limit_On(limits_, day);
        g.SetTextMatrix(row, cRate, orv::money::Plain_Text(l.rate));
        g.SetTextMatrix(row, cLimit, orv::money::PlainPaiseText(l.limit));
        g.SetTextMatrix(row, cRate1, orv::money::Plain_Text(l.rate1));
        // A debit raises the balance and any other flag lowers it: 50000 paise followed by a
        // credit of 80000 leaves -30000, an overdrawn account. This comes before the day is
        // closed, so the closing figure includes the line.
        balance_ += rs["TM_DRCR_FLG"].Str() == QLatin1String("D") ? amount : -amount;
        // With no limits loaded, neither closing figures nor the empty days between two lines are
        // written.
        if (!limitsExist_) continue;
        // The last line has no following one to look at, so it closes its day here; the days after
        // it are added below the loop.
        if (i == count - 1) {
            if (l.rate.digits > 0) Day_Computation(row);
            continue;
        }
        // The last line of a day closes it; the days without lines up to the next follow.
        rs.MoveNext();
        const QDate next = rs["TM_CHQCLEAR_DATE"].Date();
        // Steps back to the current line, as the loop's own MoveNext would otherwise pass over
        // one.
        rs.MovePrevious();
        if (next != day) {
            // Of several lines on one day only the last gets closing figures, so the day's
            // interest is counted once. If that day is the 3rd and the next line falls on the 6th,
            // rows for the 4th and 5th follow.
            Day_Computation(row);
            for (QDate d = day.addDays(1); d < next; d = d.addDays(1)) Day_Row(d);
        }
    }
    // day still holds the date of the last line, so this fills the period from the day after it
    // through To.
    for (QDate d = day.addDays(1); d <= to; d = d.addDays(1)) Day_Row(d);
    const int closing = Add_Row();
    g.SetTextMatrix(closing, cChqNo, QStringLiteral("Closing Bal."));
    g.SetTextMatrix(closing, cAmount, PaiseText(balance_ < 0 ? -balance_ : balance_));
    g.SetTextMatrix(closing, cDrCr, balance_ < 0 ? QStringLiteral("C") : QStringLiteral("D"));
    g.SetCell(Grid_Cell::Font_Bold, closing, cClearDate, closing, cCols - 1, true);
    g.SetCell(Grid_Cell::Fore_Color, closing, cClearDate, closing, cCols - 1, kRed);
    g.SetRows(r_ + 1);
    g.SetRedraw(true);
}

// Calculates nothing itself: View has already written the figures. It uncovers the three columns
// and has the grid total both kinds of interest.
void Rep_Chq_Clear_Listing::Calculate_Interest() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetColHidden(cClosing, false);
    g.SetColHidden(cInterest, false);
    g.SetColHidden(cAddInterest, false);
    g.SetSubtotalPosition(0);
    g.Subtotal(2, -1, cInterest, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true);
    g.Subtotal(2, -1, cAddInterest, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true);
}

void Rep_Chq_Clear_Listing::Print() {
    if (optSummary->isChecked()) {
        Print_Summary();
        return;
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // The print widths are those kept in each column's data, not the widths on the screen.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    PG->SetReport_Title(QStringLiteral("Cheque Clear Listing"));
    PG->SetHeading_Line(3, QStringLiteral("For ") + txtBankName->text());
    PG->SetHeading_Line(2, QStringLiteral("From ") + Format_Sql_Date(dtpFrom->Value()) + QStringLiteral(" To ") +
                               Format_Sql_Date(dtpTo->Value()));
    PG->SetPrint_Option(3);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\ChqClr.txt"));
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}

// Prints one line per day from the cells of the listing, with no new query, so it shows what the
// last View left in the grid. It builds on the same file name as the detailed print.
void Rep_Chq_Clear_Listing::Print_Summary() {
    VSFlexGrid& g = *PG->Inner_Grid;
    Init_Printer_Codes();
    const QString path = orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\ChqClr.txt"));
    orv::shell::Report_File f(path);
    int page = 1, lines = 6;
    const QString rule = QString(70, QLatin1Char('-'));
    auto heading = [&] {
        f.Tab(21);
        f.Print_Line(QStringLiteral("Cheque Clear Listing Summary"));
        f.Tab(3);
        f.Print_Line(QStringLiteral("Bank :") + orv::shell::Printable_Text(txtBankName->text()));
        f.Tab(3);
        f.Print_Line(QStringLiteral("From :") + Format_Sql_Date(dtpFrom->Value()) + QStringLiteral(" To :") +
                     Format_Sql_Date(dtpTo->Value()));
        f.Tab(3);
        f.Print_Line(QStringLiteral("Rundate :") + kEnglish.toString(orv::session::Business_Now(), QStringLiteral("dd-MMM-yyyy HH:mm")) +
                     QStringLiteral(" Page : %1").arg(page));
        // heading reads page by reference, so page must be raised before it is called for a new
        // page.
        f.Tab(3);
        f.Print_Line(rule);
        f.Tab(3);
        f.Print(QStringLiteral("Date"));
        f.Tab(23);
        f.Print(QStringLiteral("Closing Balance"));
        f.Tab(38);
        f.Print(QStringLiteral("    Interest"));
        f.Tab(53);
        f.Print_Line(QStringLiteral("Addn. Interest"));
        f.Tab(3);
        f.Print_Line(rule);
    };
    // The day's figures added from the cells in paise.
    auto amount = [](qint64 paise) { return PaiseText(paise).rightJustified(15); };
    heading();
    QString current;
    qint64 closing = 0, interest = 0, additional = 0, totalInterest = 0, totalAdditional = 0;
    bool any = false, pendingBreak = false;
    auto write = [&] {
        // The page break waits until there is another day to print. A page that fills up with the
        // last day is therefore not followed by one holding only headings and the total.
        if (pendingBreak) {
            f.Print_Coded_Line(g_PrnFormFeed);
            ++page;
            heading();
            lines = 6;
            pendingBreak = false;
        }
        f.Tab(3);
        f.Print(kEnglish.toString(orv::typed::Shown_Date(current), QStringLiteral("dd-MMM-yyyy")));
        // The amounts are padded on the left to 15 characters, the distance between the tabs at
        // 23, 38 and 53. A longer text is not cut and would run into the next column.
        f.Tab(23);
        f.Print(amount(closing));
        f.Tab(38);
        f.Print(amount(interest));
        f.Tab(53);
        f.Print_Line(amount(additional));
        totalInterest += interest;
        totalAdditional += additional;
        // The counter starts at 6 and the page is full at 66, so 60 days fit and the 61st opens a
        // new page.
        if (++lines >= 66) pendingBreak = true;
    };
    // Row 0 holds the headings and row 1 the opening balance. Later rows without a date, such as
    // the closing balance, are passed over by the date test.
    for (int r = 2; r < g.Rows(); ++r) {
        const QString text = g.TextMatrix(r, cClearDate);
        if (!orv::typed::Shown_Date(text).isValid()) continue;
        // A new date writes out the day before it. This must come before current is replaced, as
        // write prints the date in current.
        if (any && text != current) {
            write();
            closing = interest = additional = 0;
        }
        current = text;
        any = true;
        // Adding the closing balances of a day is right only because View fills that cell on the
        // day's last row alone: of three lines on one date, two have no figure and the third gives
        // the sum.
        closing += Shown_Cell_Paise(g, r, cClosing);
        interest += Shown_Cell_Paise(g, r, cInterest);
        additional += Shown_Cell_Paise(g, r, cAddInterest);
    }
    // The last day has no later date to set it off, so it is written here; with no dated row at
    // all only the totals follow.
    if (any) write();
    f.Tab(3);
    f.Print_Line(rule);
    f.Tab(3);
    f.Print(QStringLiteral("Total"));
    f.Tab(38);
    f.Print(amount(totalInterest));
    f.Tab(53);
    f.Print_Line(amount(totalAdditional));
    f.Tab(3);
    f.Print_Line(rule);
    // The file is closed before it is sent, so that the printer gets all of it.
    f.Close();
    Print_File(path);
    MsgBox(QStringLiteral("Report Generated & Printed"), vbInformation, QStringLiteral("Message"));
}

void Rep_Chq_Clear_Listing::Clear() {
    txtBankCode->clear();
    // Emptying the box does not empty its tag, where the GL code is kept, so the tag is cleared as
    // well.
    Set_Tag(txtBankCode, QString());
    for (QLineEdit* box : {txtBankName, txtIntRate, txtCrLimit, txtAddIntRate}) box->clear();
    optDetail->setChecked(true);
    Init_Listing_Grid();
    Init_Limits_Grid();
    const QDate today = Get_Server_Date().date();
    dtpFrom->Set_Value(today);
    dtpTo->Set_Value(today);
}
