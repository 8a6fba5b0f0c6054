#pragma once
#include "parties/core/Open_Items.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace orv::shell { class Report_File; }

// What the bill-by-bill outstanding reports (party, security-wise, opening)
// share: the report file with its page and line counts, the bill and
// settlement lines with their wrapped particulars, and the total lines.
namespace orv::parties {

// What a run knows before it writes: the date ages count to, its text in
// the headings, and the company's name (read once a run).
struct Run_Setting {
    explicit Run_Setting(const Outstanding_Criteria& k);
    QDate reference;
    QString referenceText, companyName;
};

class Item_Report {
public:
    static constexpr int kMargin = 2;
    static constexpr int kPageLines = 68;

    // Opens the report file (replaced only when the report completes);
    // `heading` writes a page heading and adds its lines to the count.
    Item_Report(const QString& path, std::function<void(Item_Report&)> heading);
    ~Item_Report();

    orv::shell::Report_File& File() { return *file_; }
    const QString runDate;  // "Run Date : " and the run's start, for the headings
    int lines = 1;   // the line counter of the page
    int page = 1;    // the number the next page heading prints

    // Breaks the page when `k` more lines would pass its end.
    void Page_Check(int k);
    // The form feed, the counter back to 1 and the heading of the new page.
    void Page_Break();
    // Moves to a column (from 1); a line already past it ends first.
    void Go_To(int column);
    QString Margin() const { return QString(kMargin, QLatin1Char(' ')); }

    // The first line of a bill or settlement line up to its amount (marker
    // " " or "*", type, number, date, the first particulars piece); the
    // further pieces come back for Continuations.
    QStringList Item_Start(const QString& marker, const Item_Line& line, const QString& particulars, bool settlement);
    // The pieces after the first, each after a page check of 4.
    void Continuations(const Item_Line& line, const QStringList& pieces);
    // "L" + the amount in `width` + "CR" when below 0, bold: a total line.
    void Total_Line(int blanks, const QString& label, qint64 paise);
    void Party_Header(const QString& name, const QString& code, const QString& glDesc, const QString& gl);
    // The first lines of a page heading: a blank line on the first page,
    // the as-on date, zero balances and the run date, the party code (and
    // the GL codes when given), the company and the page number.
    void Heading_Top(bool firstPage, const Run_Setting& run, bool includeZero, const QString& party,
                     const QStringList* glCodes);
    // The end of a page heading: the column titles, the page counted, and on
    // a page that continues a group that group's header between blank lines.
    // The counter grows by `headingLines` (the whole heading), 4 more with the
    // group's header.
    void Heading_End(bool continued, const std::function<void()>& groupHeader, int headingLines);
    // The totals that close a group (a party, a security): the GL total when
    // asked for, then the group's own total, each after a page check.
    void Close_Group(bool withGlTotal, qint64 glTotal, int blanks, const QString& label, qint64 total);
    // The GL total and the party total that end a party's bills, kept on
    // one page (a page check of 7) and not counted.
    void Gl_Party_Totals(qint64 glTotal, qint64 partyTotal);
    // The closing rule, the grand total and the form feed; the file is written.
    void Finish(qint64 grandTotal);
    void Gl_Header(const QString& glDesc, const QString& gl);
    // A bill's line as the opening and security-wise reports print it: its
    // start (marker " "), its amount, then Balance_Part with the balance's age
    // to `reference` when above 0 ("CR" before a credit bill's), and the
    // further pieces of its particulars.
    void Open_Bill_Line(const Item_Line& bill, const QString& particulars, qint64 balance, const QDate& reference);
    // A settlement's line as those reports print it: marker "*", its own
    // particulars or else the cheque (no date alone), its amount and "CR"
    // after a credit's, then the further pieces.
    void Open_Settlement_Line(const Item_Line& settlement);
    void Close();

private:
    std::unique_ptr<orv::shell::Report_File> file_;
    std::function<void(Item_Report&)> heading_;
    bool billGap_ = false, settlementGap_ = false;
};

// A run of a detail report: reads the bills and, when there are any, their
// settlements, and hands both to `write`; with no bill it says "There are
// no records satisfying the given criteria". An error is shown as "Error : "
// and its description. True when the report was written. The run is a step
// of the form's action that starts it (`form`, which it acts for).
bool Run_Item_Report(const std::function<std::vector<Item_Line>()>& bills, const std::function<Settlements()>& settlements,
                     const std::function<void(const std::vector<Item_Line>&, const Settlements&)>& write, QObject* form);

// A bill's balance in the opening and security-wise reports: a bill of any
// side but "D" is a credit; a settlement of any side but "C" a debit.
qint64 Open_Balance(const Item_Line& bill, const std::vector<Item_Line>& settlements);

// The balance, side and age after a bill's amount: the balance in 14 (a
// debit bill's) or 12, "CR" after it when below 0, then the age; `mark` goes
// before the balance ("CR" for a credit bill as a rule).
QString Balance_Part(bool debitBill, qint64 balance, int age, const QString& mark);
// Particulars when the line has none: the cheque number (not "0") and a
// blank, then the cheque date; without a number the date alone, or nothing
// when `dateAlone` is false.
QString Cheque_Text(const Item_Line& line, bool dateAlone = true);
// An amount as "0.00" right-aligned in `width` (never cut).
QString Amount_Text(qint64 paise, int width);
// The lines every page heading of these reports ends with.
void Column_Titles(orv::shell::Report_File& f);
// The run date and time as the headings show it.
QString Run_Date_Text();
// The GL codes chosen, each in single quotes, joined by commas.
QString Quoted_Gl_List(const QStringList& codes);

} // namespace orv::parties
