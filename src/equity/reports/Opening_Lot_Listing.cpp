/*
 * Prints a company's opening equity lots to a text file laid out in pages of 66 lines.
 * Write_Opening_Lot_Listing sets the printer codes, runs the query, prints the first heading and
 * hands the rows to Print_Lots, which walks them once and prints names, lots and totals. The
 * Listing object holds the page number and the count of lines used, and its Page_Break starts a
 * new page when a block would not fit. The printing helpers write straight to the shared
 * Report_File, which counts nothing for Listing, so a block's lines must be reported to Page_Break
 * before they are printed.
 */
#include "equity/reports/Opening_Lot_Listing.h"

#include "platform/db/Money.h"
#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace orv::equity {

using orv::shell::Fixed_Decimal_Text;
using orv::shell::Printable_Text;
using orv::shell::Report_File;

namespace {

constexpr int Page_Lines = 66;
// Must equal the number of lines Heading prints: blank, condensed code, name, underline, title,
// run date, page number, rule, blank, two lines of column words, rule, blank. A line added there
// without raising this figure makes the page count run short.
constexpr int Heading_Lines = 13;

// An invalid date prints as nothing. The English locale keeps the month names the same whatever
// the machine's regional settings are.
QString Day_Text(const QDate& d) {
    return d.isValid() ? QLocale(QLocale::English).toString(d, QStringLiteral("dd-MMM-yyyy")) : QString();
}

// A number right-aligned in a field of `width` starting at `column`; never cut.
void Put_Right(Report_File& f, int column, int width, const QString& text) {
    // A text longer than the width is printed whole and runs past the field on the right, so a
    // large figure spoils the alignment but loses no digit.
    f.Tab(column);
    f.Print(text.rightJustified(width));
}

// Lookup descriptions by the code taken as a number, as the listing has
// always matched them ("1" finds the code "01").
QString Lookup_By_Number(int recType, const QString& code) {
    // A code that is not a whole number gives an empty description without a query.
    bool ok = false;
    const qint64 n = orv::typed::Shown_Whole(code, &ok);
    if (!ok) return QString();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ?"), {recType});
    for (; !rs.Eof(); rs.MoveNext()) {
        bool codeOk = false;
        // The call on the left sets codeOk, so it has to stand before the test of codeOk. Stored
        // codes that are not numbers are passed over, and the first row that matches wins.
        if (orv::typed::Shown_Whole(rs["SM_CODE"].Str(), &codeOk) == n && codeOk) return rs["SM_DESC"].Str();
    }
    return QString();
}

// Keeps a reference to the report file, which must therefore outlive it. The company name is made
// printable once, here, so its length is also the length of its underline.
class Listing {
public:
    Listing(Report_File& f, const QString& company) : f_(f), company_(Printable_Text(company)) {}

    void Heading() {
        const QString indent = QStringLiteral("   ");
        f_.Print_Line();
        f_.Print_Coded_Line(g_PrnCondensedOn);
        // Centres the name in 215 columns, measured without the printer codes, which take no room
        // on paper. Dividing as double and rounding puts halves to the even number: the 22-letter
        // title below gives 193 / 2 = 96.5, so 96 blanks. A name wider than 215 gets no blanks.
        const int pad = static_cast<int>(std::nearbyint(static_cast<double>(215 - company_.size()) / 2.0));
        const QString lead = indent + QString(std::max(0, pad), QLatin1Char(' '));
        // Bold is switched on here and off only after the underline, so the two lines print alike.
        f_.Print_Coded_Line(lead + g_PrnBoldOn + company_);
        f_.Print_Coded_Line(lead + QString(company_.size(), QLatin1Char('-')) + g_PrnBoldOff);
        const QString title = QStringLiteral("Opening Equity Details");
        const int titlePad = static_cast<int>(std::nearbyint(static_cast<double>(215 - title.size()) / 2.0));
        f_.Print_Line(indent + QString(std::max(0, titlePad), QLatin1Char(' ')) + title);
        const QString run = QStringLiteral("Run Date : ") +
                            QLocale(QLocale::English).toString(orv::session::Business_Now(), QStringLiteral("dd-MMM-yyyy HH:mm"));
        f_.Print_Line(run.rightJustified(217));
        f_.Print_Line((QStringLiteral(" Page No : ") + QString::number(page_)).rightJustified(217));
        f_.Print_Line(indent + QString(215, QLatin1Char('-')));
        f_.Print_Line();
        Words({{4, "Equity Name"}, {118, "Pur/"}, {123, "Contract"}, {175, "No. Of"}, {195, "Original"}});
        Words({{4, "Broker"}, {45, "Stock Exchange"}, {61, "Vallan No"}, {77, "Equity Group"}, {118, "Sell"},
               {123, "Date"}, {135, "Bill No"}, {161, "Bill Date"}, {175, "Shares"}, {188, "Rate"},
               {195, "Buy Rate"}, {207, "Amount (Rs.)"}});
        f_.Print_Line(indent + QString(215, QLatin1Char('-')));
        f_.Print_Line();
        // Set, not added to, because the heading always begins a page. The page number goes up
        // after it has been printed, so the first page shows 1.
        lines_ = Heading_Lines;
        ++page_;
    }

    // One heading line: each word at its column.
    void Words(std::initializer_list<std::pair<int, const char*>> words) {
        f_.Print(QStringLiteral("   "));
        for (const auto& [column, word] : words) {
            f_.Tab(column);
            f_.Print(QString::fromLatin1(word));
        }
        f_.Print_Line();
    }

    void Page_Break(int n) {
        // With 60 lines counted, a block of 5 still fits (65 is below 66), while a block of 6 goes
        // to a new page whole instead of being split.
        if (lines_ + n < Page_Lines) {
            lines_ += n;
            return;
        }
        f_.Print_Coded_Line(g_PrnFormFeed);
        Heading();
    }

    // Prints three lines and does not count them; the caller passes them to Page_Break beforehand.
    // The amount stands at column 204, 15 wide, the same field as the lots' amounts, so the
    // figures line up.
    void Total_Block(const QString& caption, int captionColumn, qint64 paise) {
        Dashes();
        f_.Print(QStringLiteral("   "));
        f_.Tab(captionColumn);
        f_.Print(caption);
        Put_Right(f_, 204, 15, orv::money::PaiseText(paise));
        f_.Print_Line();
        Dashes();
    }

    void Dashes() {
        f_.Print(QStringLiteral("   "));
        f_.Tab(204);
        f_.Print_Line(QString(15, QLatin1Char('-')));
    }

    Report_File& f_;
    QString company_;
    int page_ = 1;
    int lines_ = 0;
};

// An equity's name, underlined, above its lots.
void Print_Equity_Name(Report_File& f, Listing& report, const QString& name) {
    report.Page_Break(3);
    f.Print(QStringLiteral("   "));
    f.Tab(4);
    f.Print_Line(name);
    f.Print(QStringLiteral("   "));
    f.Tab(4);
    f.Print_Line(QString(name.size(), QLatin1Char('-')));
}

// One lot's line, the further lines of a long broker name under it.
void Print_Lot(Report_File& f, Listing& report, orv::db::Recordset& rs) {
    const QString broker = rs["ET_BROKER"].Str().trimmed();
    QStringList brokerLines;
    // Wrapping at 40 from column 4 keeps the name clear of the stock exchange at column 45.
    if (!broker.isEmpty()) brokerLines = Wrap_Text(Printable_Text(Get_Supplier_Name(broker)), 40);
    // The wrapped lines are counted before anything is printed, so a broker name of three lines
    // reserves three and the lot stays on one page. A lot without a broker still takes one line.
    report.Page_Break(std::max(1, static_cast<int>(brokerLines.size())));
    f.Print(QStringLiteral("   "));
    f.Tab(4);
    f.Print(brokerLines.isEmpty() ? QString(37, QLatin1Char(' ')) : brokerLines[0]);
    f.Tab(45); f.Print(Printable_Text(Lookup_By_Number(18, rs["ET_STKEXCH"].Str())));
    f.Tab(61); f.Print(Printable_Text(rs["ET_VALLANNO"].Str()));
    f.Tab(77); f.Print(Printable_Text(Lookup_By_Number(24, rs["ET_EQUITYGRP"].Str())));
    f.Tab(118);
    // A letter other than P or S leaves the column blank.
    f.Print(rs["ET_EQUITY_TRX"].Str() == QLatin1String("P") ? QStringLiteral("Pur")
            : rs["ET_EQUITY_TRX"].Str() == QLatin1String("S") ? QStringLiteral("Sell") : QString());
    f.Tab(123); f.Print(Day_Text(rs["ET_EQCONTRACT_DATE"].Date()));
    f.Tab(135); f.Print(Printable_Text(rs["ET_BILLNO"].Str()));
    f.Tab(161); f.Print(Day_Text(rs["ET_BILLDATE"].Date()));
    // The figures stored, printed from their decimal text (none as 0).
    const auto figure = [&](const char* column, int decimals) {
        const QString text = rs[column].IsNull() ? QStringLiteral("0") : rs[column].Str();
        // When the stored text cannot be brought to the wanted decimals, it is printed as it
        // stands.
        return Fixed_Decimal_Text(text, decimals).value_or(text);
    };
    Put_Right(f, 173, 8, figure("ET_QTY", 0));
    Put_Right(f, 182, 10, figure("ET_RATE", 2));
    // Unlike quantity and rate, a missing original rate stays blank, so it can be told from a rate
    // of 0.
    Put_Right(f, 193, 10, rs["ET_ORGPUR_RATE"].IsNull() ? QString() : figure("ET_ORGPUR_RATE", 2));
    Put_Right(f, 204, 15, orv::money::PaiseText(rs["ET_AMOUNT"].Paise()));
    f.Print_Line();
    for (int i = 1; i < brokerLines.size(); ++i) {
        f.Print(QStringLiteral("   "));
        f.Tab(4);
        f.Print_Line(brokerLines[i]);
    }
}

// The lots equity by equity, each equity's total under it, the grand total
// last.
void Print_Lots(Report_File& f, Listing& report, orv::db::Recordset& rs) {
    qint64 equityTotal = 0, grandTotal = 0;
    QString lastName;
    // Needed because lastName starts empty: a first lot whose equity has no name would otherwise
    // look like a continuation and get no heading.
    bool first = true;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString name = Printable_Text(rs["EM_SHORTNAME"].Str());
        // A change of name closes one equity and opens the next. Lots of 1,000.00 and 500.00 under
        // one name and 250.00 under the next give totals of 150000 and 25000 paise and a grand
        // total of 175000.
        if (first || name != lastName) {
            if (!first) {
                report.Page_Break(3);
                report.Total_Block(QStringLiteral("Total"), 161, equityTotal);
                equityTotal = 0;
            }
            Print_Equity_Name(f, report, name);
            lastName = name;
            first = false;
        }
        Print_Lot(f, report, rs);
        equityTotal += rs["ET_AMOUNT"].Paise();
        grandTotal += rs["ET_AMOUNT"].Paise();
    }
    // The last equity has no following name to trigger its total, so it is printed here. Seven
    // lines are two total blocks of three and the blank line between them, kept together on one
    // page.
    report.Page_Break(7);
    report.Total_Block(QStringLiteral("Total"), 161, equityTotal);
    f.Print_Line();
    report.Total_Block(QStringLiteral("Grand Total"), 161, grandTotal);
}

} // namespace

QString Opening_Lot_Listing_Path() { return orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\OpEqt.txt")); }

bool Write_Opening_Lot_Listing(int company, const QString& companyName) {
    // Has to come before the heading, which prints the codes from the global variables.
    Init_Printer_Codes();
    orv::db::Recordset rs(App_Conn());
    // The LEFT JOIN keeps lots whose equity has no master row. The order by equity id brings an
    // equity's lots together, which the change-of-name test in Print_Lots relies on.
    rs.Open(QStringLiteral("SELECT ET_EQUITY_ID, EM_SHORTNAME, ET_BROKER, ET_STKEXCH, ET_VALLANNO, ET_EQUITYGRP,"
                           " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_BILLNO, ET_BILLDATE, ET_QTY, ET_RATE,"
                           " ET_ORGPUR_RATE, ET_AMOUNT FROM ZB_EQUITY_TRX LEFT JOIN ZB_EQUITYMST ON EM_ID = ET_EQUITY_ID"
                           " WHERE ET_COMPANY = ? AND (ET_TRXID_MAIN IS NULL OR ET_TRXID_MAIN = 0)"
                           " AND ET_OPENING_YN = 'Y' ORDER BY ET_EQUITY_ID, ET_TRXID"),
            {company});
    Report_File f(Opening_Lot_Listing_Path());
    Listing report(f, companyName);
    report.Heading();
    const bool any = rs.RecordCount() > 0;
    if (!any) orv::ui::MsgBox(QStringLiteral("No Record Found"), orv::ui::vbExclamation, QStringLiteral("Warning "));
    else Print_Lots(f, report, rs);
    f.Print_Line(QStringLiteral("   ****End of Report****"));
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
    f.Close();
    // Shown after Close, so the user is told of the report once the file is finished.
    if (any) orv::ui::MsgBox(QStringLiteral("Report Created."), orv::ui::vbInformation);
    return any;
}

} // namespace orv::equity
