/*
 * Writes the text that several outstanding reports have in common: page headings, bill and
 * settlement lines, group totals and the final total. A report supplies its own heading callback,
 * which runs at each page break and is expected to add its lines to the shared counter. Page_Check
 * only tests whether lines fit; counting them is a separate step. An item line is built in stages:
 * its start is left open, the amount ends it, and the remaining particulars follow below. Amounts
 * are whole paise, with debits positive and credits negative in the balances.
 */
#include "parties/reports/Item_Report.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "platform/db/Connection.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

namespace orv::parties {

namespace {
// A negative count, from a text wider than its field, gives no blanks.
QString Blanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char(' ')); }
const int kPiece = 40;
} // namespace

// Today comes from the database server and is read once, so the date that ages count to and its
// text in the headings cannot fall on different days.
Run_Setting::Run_Setting(const Outstanding_Criteria& k) {
    const QDate today = App_Conn().ServerNow().date();
    reference = Age_Reference_Date(k.periodBound, today);
    referenceText = Age_Reference_Text(k.periodBound, today);
    companyName = Get_Company_Name(k.company);
}

// Prints nothing yet. The heading callback runs only from Page_Break, so the first page's heading
// is left to the caller.
Item_Report::Item_Report(const QString& path, std::function<void(Item_Report&)> heading)
    : runDate(Run_Date_Text()), file_(std::make_unique<orv::shell::Report_File>(path)), heading_(std::move(heading)) {}

// Defined here because the header only forward-declares Report_File, and unique_ptr needs the
// complete type to delete it.
Item_Report::~Item_Report() = default;

// At 66 lines a check for 2 still fits, since 68 is allowed; at 67 it breaks. The count itself
// does not change unless the page does.
void Item_Report::Page_Check(int k) {
    if (lines + k > kPageLines) Page_Break();
}

void Item_Report::Page_Break() {
    file_->Print_Coded_Line(g_PrnFormFeed);
    // Reset before the heading runs, because the heading adds its own lines to this counter.
    lines = 1;
    heading_(*this);
}

void Item_Report::Go_To(int column) { Go_To_Column(*file_, column); }

// Leaves the line open after the particulars. The caller prints the amount to end it, and only
// then passes the returned pieces to Continuations.
QStringList Item_Report::Item_Start(const QString& marker, const Item_Line& line, const QString& particulars,
                                    bool settlement) {
    QStringList pieces = Wrap_Text(orv::shell::Printable_Text(particulars), kPiece);
    // Empty particulars still need one piece, which is padded to 40 so that the amount keeps its
    // column.
    if (pieces.isEmpty()) pieces << QString();
    for (QString& p : pieces) p = orv::shell::Printable_Text(p).leftJustified(kPiece, QLatin1Char(' '));
    // Once a long narration has been written, every later line of its kind
    // stands one column further right.
    bool& gap = settlement ? settlementGap_ : billGap_;
    // Tests the whole text, not the wrapped piece: 20 characters set the flag although they fit in
    // one piece. Bills and settlements have a flag each, and neither is reset during the report.
    if (particulars.size() > 19) gap = true;
    const QString date = line.docDate.isValid() ? line.docDate.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    const QString type = orv::shell::Printable_Text(line.trxType);
    // Date and blanks take 13 characters together: 10 and 3 with a date, 0 and 13 without one.
    file_->Print_Coded(Margin() + marker + type + Blanks(7 - type.size()) + line.docNo + Blanks(7 - line.docNo.size()) + date +
                 g_PrnCondensedOn + Blanks(11 - date.size() + 2) + pieces.first() + g_PrnCondensedOff +
                 (gap ? QStringLiteral(" ") : QString()));
    pieces.removeFirst();
    return pieces;
}

void Item_Report::Continuations(const Item_Line& line, const QStringList& pieces) {
    for (const QString& piece : pieces) {
        // Asks for more room than the piece needs: at 64 lines it still prints, at 65 it goes to a
        // new page.
        Page_Check(4);
        ++lines;
        file_->Print_Coded_Line(Margin() + QLatin1Char(' ') + Blanks(15 - line.trxType.size()) + Blanks(18 - line.docNo.size()) +
                          g_PrnCondensedOn + Blanks(3) + piece + g_PrnCondensedOff);
    }
}

// The sign shows only as CR behind the field, so -12345 paise prints as 123.45CR with its digits
// in line with a debit's. The line is not counted here.
void Item_Report::Total_Line(int blanks, const QString& label, qint64 paise) {
    file_->Print_Coded_Line(Margin() + Blanks(blanks) + g_PrnBoldOn + label + Amount_Text(std::abs(paise), 14) +
                      (paise < 0 ? QStringLiteral("CR") : QString()) + g_PrnBoldOff);
}

// Bold starts on the first line and ends on the second, so the two belong together. Neither is
// counted here.
void Item_Report::Party_Header(const QString& name, const QString& code, const QString& glDesc, const QString& gl) {
    file_->Print_Coded_Line(Margin() + g_PrnBoldOn + QStringLiteral("Party : ") + orv::shell::Printable_Text(name) +
                      QStringLiteral(" (") + code + QLatin1Char(')'));
    file_->Print_Coded_Line(Margin() + QStringLiteral("GL Code  : ") + orv::shell::Printable_Text(glDesc) + QStringLiteral(" (") +
                      gl + QLatin1Char(')') + g_PrnBoldOff);
}

void Item_Report::Gl_Header(const QString& glDesc, const QString& gl) {
    file_->Print_Coded_Line(Margin() + g_PrnBoldOn + QStringLiteral("GL Code  : ") + orv::shell::Printable_Text(glDesc) +
                      QStringLiteral(" (") + gl + QLatin1Char(')') + g_PrnBoldOff);
}

void Item_Report::Heading_Top(bool firstPage, const Run_Setting& run, bool includeZero, const QString& party,
                              const QStringList* glCodes) {
    auto& f = *file_;
    if (firstPage) f.Print_Line();
    f.Print_Line(QString(30, QLatin1Char(' ')) + QStringLiteral("Party OutStanding As On : ") + run.referenceText);
    // Print leaves the line open, so the run date lands on this same line at column 65, with or
    // without the text.
    if (includeZero) f.Print(Margin() + QStringLiteral("Include Zero Balances"));
    Go_To(65);
    f.Print_Line(runDate);
    f.Print(Margin() + QStringLiteral("Party Code : ") + party.trimmed());
    if (glCodes) {
        Go_To(65);
        f.Print(QStringLiteral("GL Code  : ") + Quoted_Gl_List(*glCodes));
    }
    f.Print_Line();
    f.Print(Margin() + QStringLiteral("Company : ") + run.companyName);
    Go_To(65);
    // Prints the current page number; Heading_End raises it afterwards, so this has to run first.
    f.Print_Line(QStringLiteral("Page     : ") + QString::number(page));
}

// Each total is kept on one page with the blank line above it, but a break may fall between the GL
// total and the group's own.
void Item_Report::Close_Group(bool withGlTotal, qint64 glTotal, int blanks, const QString& label, qint64 total) {
    if (withGlTotal) {
        Page_Check(2);
        file_->Print_Line();
        Total_Line(51, QStringLiteral("GL Total "), glTotal);
        lines += 2;
    }
    Page_Check(3);
    file_->Print_Line();
    Total_Line(blanks, label, total);
    file_->Print_Line();
    lines += 3;
}

void Item_Report::Gl_Party_Totals(qint64 glTotal, qint64 partyTotal) {
    // Reserves 7 lines although 4 are printed, and leaves the counter as it was.
    Page_Check(7);
    file_->Print_Line();
    Total_Line(51, QStringLiteral("GL Total "), glTotal);
    file_->Print_Line();
    Total_Line(48, QStringLiteral("Party Total "), partyTotal);
}

void Item_Report::Finish(qint64 grandTotal) {
    file_->Print_Line(QStringLiteral(" ") + QString(88, QLatin1Char('_')));
    file_->Print_Line();
    Total_Line(48, QStringLiteral("Grand Total "), grandTotal);
    file_->Print_Coded_Line(g_PrnFormFeed);
    file_->Close();
}

// Settlements are read only once a bill has been found. The result turns true as the last step, so
// an error in reading or writing leaves it false.
bool Run_Item_Report(const std::function<std::vector<Item_Line>()>& bills, const std::function<Settlements()>& settlements,
                     const std::function<void(const std::vector<Item_Line>&, const Settlements&)>& write, QObject* form) {
    bool written = false;
    orv::ui::Guard([&] {
        const std::vector<Item_Line> found = bills();
        if (found.empty()) {
            orv::ui::MsgBox(QStringLiteral("There are no records satisfying the given criteria"), orv::ui::vbInformation);
            return;
        }
        write(found, settlements());
        written = true;
    }, orv::ui::vbOKOnly, form);
    return written;
}

// The group header is called only on a continued page, so it may be empty otherwise. The 4 stands
// for two blank lines and a two-line header such as Party_Header prints; it is added whatever the
// header's real length.
void Item_Report::Heading_End(bool continued, const std::function<void()>& groupHeader, int headingLines) {
    Column_Titles(*file_);
    ++page;
    lines += headingLines;
    if (!continued) return;
    file_->Print_Line();
    groupHeader();
    file_->Print_Line();
    lines += 4;
}

void Item_Report::Open_Bill_Line(const Item_Line& bill, const QString& particulars, qint64 balance,
                                 const QDate& reference) {
    const bool debitBill = bill.drCr == QLatin1String("D");
    // Only a balance above zero with a valid due date gets an age; other bills show 0.
    const int age = balance > 0 && bill.dueDate.isValid() ? Printed_Age(Age_Days(bill.dueDate, QTime(), reference)) : 0;
    Page_Check(1);
    const QStringList more = Item_Start(QStringLiteral(" "), bill, particulars, false);
    File().Print_Line(Amount_Text(bill.amount, 12) +
                      Balance_Part(debitBill, balance, age, debitBill ? QString() : QStringLiteral("CR")));
    Continuations(bill, more);
    lines += 1;
}

void Item_Report::Open_Settlement_Line(const Item_Line& s) {
    Page_Check(1);
    // The last argument selects the settlements' own gap flag, so a long bill narration does not
    // shift these lines.
    const QStringList more = Item_Start(QStringLiteral("*"), s, s.particulars.isEmpty() ? Cheque_Text(s, false) : s.particulars, true);
    File().Print_Line(Amount_Text(s.amount, 12) + (s.drCr == QLatin1String("C") ? QStringLiteral("CR") : QString()));
    Continuations(s, more);
    lines += 1;
}

// A debit bill of 100000 paise with a credit settlement of 40000 leaves 60000; a credit bill of
// 50000 with a debit settlement of 20000 leaves -30000.
qint64 Open_Balance(const Item_Line& bill, const std::vector<Item_Line>& settlements) {
    qint64 balance = bill.drCr == QLatin1String("D") ? bill.amount : -bill.amount;
    for (const Item_Line& s : settlements) balance += s.drCr == QLatin1String("C") ? -s.amount : s.amount;
    return balance;
}

// What follows the amount is 8 characters wide on either branch: age 45 gives 4 blanks and " 45 ",
// or CR, 2 blanks and " 45 ". Likewise a CR mark and 12 characters fill the 14 of a debit bill. An
// age too long for its blanks widens the field.
QString Balance_Part(bool debitBill, qint64 balance, int age, const QString& mark) {
    const QString digits = QString::number(age);
    const int d = static_cast<int>(digits.size());
    const QString amount = Amount_Text(std::abs(balance), debitBill ? 14 : 12);
    const QString& side = mark;
    if (balance >= 0) return side + amount + Blanks(6 - d) + QLatin1Char(' ') + digits + QLatin1Char(' ');
    return side + amount + QStringLiteral("CR") + Blanks(4 - d) + QLatin1Char(' ') + digits + QLatin1Char(' ');
}

QString Cheque_Text(const Item_Line& line, bool dateAlone) {
    QString text;
    // The blank stays even when no date follows. It also means that a text that is not empty tells
    // the next line there was a number.
    if (!line.chequeNo.isEmpty() && line.chequeNo != QLatin1String("0")) text = line.chequeNo + QLatin1Char(' ');
    if (line.chequeDate.isValid() && (dateAlone || !text.isEmpty())) text += line.chequeDate.toString(QStringLiteral("dd/MM/yyyy"));
    return text;
}

QString Amount_Text(qint64 paise, int width) { return Amount_Field(paise, width); }

// Prints four lines, which the headingLines given to Heading_End has to include.
void Column_Titles(orv::shell::Report_File& f) {
    f.Print_Line(QStringLiteral(" ") + QString(91, QLatin1Char('_')));
    f.Print_Line();
    f.Print_Line(QStringLiteral("  Type    Doc No  Date        Particulars              Amount          Balance      Age"));
    f.Print_Line(QStringLiteral(" ") + QString(91, QLatin1Char('_')));
}

// Asks the server's clock at each call. Item_Report keeps the text from its constructor, so all
// its pages show the same time.
QString Run_Date_Text() { return QStringLiteral("Run Date : ") + Stamp_Text(App_Conn().ServerNow()); }

// Codes 100 and 200 give '100','200'; an empty list gives an empty text.
QString Quoted_Gl_List(const QStringList& codes) {
    QStringList quoted;
    for (const QString& code : codes) quoted << QLatin1Char('\'') + code + QLatin1Char('\'');
    return quoted.join(QLatin1Char(','));
}

} // namespace orv::parties
