/*
 * Prints one bank account's reconciliation as fixed-column text and returns the number of pages.
 * Write fetches the uncleared lines once and runs Section over that list twice, for the "C" lines
 * and then for the "D" lines, with Detail laying out each entry. At places text by column, while
 * page_ and lineCount_ carry the paging: Heading sets the count, Section and Detail add to it, and
 * Page_Check compares it before more is printed. Code that prints further entries has to add to
 * lineCount_ as well, or the page breaks too late.
 */
#include "banking/reports/Reco_Statement.h"

#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "banking/core/Bank_Reco.h"
#include "platform/db/Money.h"
#include "platform/session/Business_Day.h"
#include "platform/shell/Report_Text.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

using orv::shell::Report_File;

namespace orv::banking {

namespace {

const QLocale kEnglish(QLocale::English);
// The width is shared: Centre_Gap works from the same 141, and the two titles in Heading, 29
// characters each, are indented by (141 - 29) / 2 = 56 blanks.
const QString kRule = QString(141, QLatin1Char('_'));

QString A15(qint64 paise) { return orv::money::PaiseText(paise).rightJustified(15); }
// Month names stay English whatever the machine's locale; an invalid date leaves its column blank.
QString Day_Text(const QDate& d, const char* format) { return d.isValid() ? kEnglish.toString(d, QLatin1String(format)) : QString(); }

// (141 - length) / 2, halves to the even neighbour.
int Centre_Gap(int length) { return static_cast<int>(std::nearbyint((141 - length) / 2.0)); }

class Statement {
public:
    Statement(const Reco_Statement_Input& in) : in_(in), file_(in.path) {}

    int Write() {
        Init_Printer_Codes();
        company_ = Get_Company_Name(in_.company);
        Heading();
        const auto lines = Uncleared_Lines(in_.glCode, in_.bankCode, in_.asOn);
        At(103, QStringLiteral("Balance as per book  : "));
        file_.Print_Line(A15(in_.bookBalance));
        file_.Print_Line();
        Section(lines, QStringLiteral("C"), QStringLiteral("Cheque issued but not presented."), 1);
        Section(lines, QStringLiteral("D"), QStringLiteral("Cheque reciept but not deposited."), 2);
        Page_Check();
        file_.Print_Line(QStringLiteral("  ") + kRule);
        file_.Print_Line();
        At(93, QStringLiteral("Balance as per bank statement            : "));
        file_.Print_Line(A15(in_.statementBalance));
        file_.Print_Line();
        // Month ends only: 29 Feb 2024 passes, 28 Feb 2024 does not. When Statement_Balance gives
        // nothing, 0 stands in, and the difference, printed without its sign, is then the whole
        // statement balance.
        if (in_.asOn.day() == in_.asOn.daysInMonth()) {
            const qint64 hardCopy = Statement_Balance(in_.bankCode, in_.asOn).value_or(0);
            file_.Print_Line();
            At(93, QStringLiteral("Balance as per bank statement (Hard copy): "));
            file_.Print_Line(A15(hardCopy));
            file_.Print_Line();
            At(93, QStringLiteral("Diff in bank Balances                    : "));
            file_.Print_Line(A15(std::llabs(in_.statementBalance - hardCopy)));
        }
        file_.Close();
        return page_;
    }

private:
    void At(int column, const Coded_Text& text) {
        // A text that has already run past the column sends the rest of the row to a new line, so
        // columns keep their places even after an overlong value.
        if (file_.Column() > column) file_.Print_Line();
        file_.Tab(column);
        file_.Print_Coded(text);
    }

    void Heading() {
        ++page_;
        // Equals the number of print calls below that end a line, the one with the condensed code
        // included; a heading line added or dropped means changing this too.
        lineCount_ = 16;
        const QString rundate = QStringLiteral("Rundate : ") + kEnglish.toString(orv::session::Business_Now(), QStringLiteral("dd-MMM-yyyy HH:mm"));
        const QString gap = QString(Centre_Gap(static_cast<int>(company_.size())), QLatin1Char(' '));
        file_.Print_Line();
        file_.Print_Coded_Line(orv::shell::Printer_Code::CondensedOn);
        file_.Print_Coded_Line(QStringLiteral("  ") + gap + g_PrnBoldOn + orv::shell::Printable_Text(company_) + g_PrnBoldOff);
        file_.Print_Line(QStringLiteral("  ") + gap + QString(company_.size(), QLatin1Char('-')));
        file_.Print_Coded_Line(QStringLiteral("  ") + QString(56, QLatin1Char(' ')) + g_PrnBoldOn + QStringLiteral("Bank Reconciliation Statement") + g_PrnBoldOff);
        file_.Print_Line();
        file_.Print_Coded_Line(QStringLiteral("  ") + QString(56, QLatin1Char(' ')) + g_PrnBoldOn + QStringLiteral("List of Unlinked Transactions") + g_PrnBoldOff);
        file_.Print_Line();
        file_.Print(QStringLiteral("  Bank Code  : ") + QString::number(in_.bankCode).leftJustified(4) + orv::shell::Printable_Text(in_.bankName));
        At(116, rundate);
        file_.Print_Line();
        file_.Print(QStringLiteral("  Date As on : ") + Day_Text(in_.asOn, "dd-MMM-yyyy"));
        At(116, QStringLiteral("Page No : %1").arg(page_));
        file_.Print_Line();
        file_.Print_Line(QStringLiteral("  ") + kRule);
        file_.Print_Line();
        file_.Print_Line(QStringLiteral("  Trx    DocNo  Doc Date  Client Name                    Narration                      CheqNo  CheqDate  Slip No           Amount   Clear Date"));
        file_.Print_Line();
        file_.Print_Line(QStringLiteral("  ") + kRule);
        file_.Print_Line();
    }

    // Called before a line or block is printed: a count of 64 still passes, 65 starts a new page.
    // Heading resets the count, so callers add their own lines after this call, not before.
    void Page_Check() {
        if (lineCount_ <= 64) return;
        file_.Print_Coded_Line(g_PrnFormFeed);
        Heading();
    }

    void Section(const std::vector<Bank_Line>& lines, const QString& side, const QString& title, int perLine) {
        qint64 total = 0;
        bool first = true;
        for (const auto& l : lines) {
            if (l.drCr != side) continue;
            if (first) {
                file_.Print_Coded_Line(g_PrnCondensedOff + g_PrnBoldOn + title + g_PrnBoldOff + g_PrnCondensedOn);
                file_.Print_Line();
                lineCount_ += 2;
                first = false;
            }
            Page_Check();
            // Counted from a fresh first page, 16 for the heading and 2 for the title, 47 one-row
            // entries fit at perLine 1 and 24 at perLine 2.
            lineCount_ += perLine;
            Detail(l);
            total += l.amount;
        }
        // A side without lines ends here with neither title nor total printed.
        if (total == 0) return;
        Page_Check();
        // Counts the rows of the total block, which "C" closes with an extra blank line. The check
        // just before keeps the block together on one page.
        lineCount_ += side == QLatin1String("C") ? 4 : 3;
        const QString dashes = QString(17, QLatin1Char('-'));
        At(127, dashes);
        file_.Print_Line();
        At(109, g_PrnBoldOn + QStringLiteral("Total    ") + g_PrnBoldOff);
        At(129, A15(std::llabs(total)) + QLatin1Char(' ') + side);
        file_.Print_Line();
        At(127, dashes);
        file_.Print_Line();
        if (side == QLatin1String("C")) file_.Print_Line();
    }

    void Detail(const Bank_Line& l) {
        const QStringList party = Wrap_Text(orv::shell::Printable_Text(l.partyName), 30);
        const QStringList narration = Wrap_Text(orv::shell::Printable_Text(l.particulars), 30);
        const QStringList cheque = Wrap_Text(orv::shell::Printable_Text(l.chequeNo), 7);
        const QStringList slip = Wrap_Text(orv::shell::Printable_Text(l.slipNo), 7);
        auto piece = [](const QStringList& p, int i) { return i < p.size() ? p[i].trimmed() : QString(); };
        At(3, orv::shell::Printable_Text(l.trxType));
        At(9, QLatin1Char(' ') + l.docNo + QLatin1Char(' '));
        At(17, Day_Text(l.docDate, "dd-MMM-yy"));
        At(27, piece(party, 0));
        At(58, piece(narration, 0));
        At(89, piece(cheque, 0));
        At(97, Day_Text(l.chequeDate, "dd-MMM-yy"));
        At(107, piece(slip, 0));
        At(115, A15(l.amount));
        At(131, l.drCr);
        At(134, Day_Text(l.clearDate, "dd/MMM/yy").toLower());
        file_.Print_Line();
        // The longest of the four wrapped texts decides the number of rows, and piece gives empty
        // text for the shorter ones. Section has counted the first row, so only the further rows
        // count here, and a page may break inside an entry.
        const int more = static_cast<int>(std::max({party.size(), narration.size(), cheque.size(), slip.size()}));
        for (int i = 1; i < more; ++i) {
            Page_Check();
            ++lineCount_;
            At(27, piece(party, i));
            At(58, piece(narration, i));
            At(89, piece(cheque, i));
            At(107, piece(slip, i));
            file_.Print_Line();
        }
    }

    // Held by reference, so the input must outlive the Statement; Write_Reco_Statement builds and
    // runs it within one expression.
    const Reco_Statement_Input& in_;
    Report_File file_;
    QString company_;
    int page_ = 0;
    int lineCount_ = 0;
};

} // namespace

int Write_Reco_Statement(const Reco_Statement_Input& in) { return Statement(in).Write(); }

} // namespace orv::banking
