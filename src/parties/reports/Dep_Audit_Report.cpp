/*
 * Lays out a depositor ledger as fixed-column text with printer codes, from audit data the caller
 * has already gathered. Write_Dep_Audit_Report creates a writer for one call; its Write prints the
 * first heading, then the body, then the closing codes. The body leaves an entry's last line open,
 * so that the balance of a day or depositor can still be added at its right end. The steps share
 * the report file with its cursor column and the line count that decides page breaks.
 */
#include "parties/reports/Dep_Audit_Report.h"

#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/shell/Report_Text.h"

#include <cmath>

namespace orv::parties {

namespace {

constexpr int kPageLines = 65;
constexpr int kHeadingLines = 14;
constexpr int kWidth = 146;
const QString kColumns = QStringLiteral(
    "Trx Type Doc No Doc Date    Particulars                                        Cheque No  Chq Date     "
    "Amount( Dr.)  Amount( Cr.)  Closing Bal.");

class Dep_Audit_Writer {
public:
    Dep_Audit_Writer(const Dep_Audit_Heading& h, const QString& path) : h_(h), file_(path) {}

    // A field at a column: blanks up to it, or the next line at that column
    // when the line is past it already.
    void At(int column, const Coded_Text& text) {
        if (file_.Column() > column) file_.Print_Line();
        file_.Tab(column);
        file_.Print_Coded(text);
    }
    void End_Line() { file_.Print_Line(); }

    // An amount right-aligned in its 13 characters. A longer one is written
    // whole: it reaches left into the blanks before its field, one blank
    // kept after whatever stands there, so that no digit is lost and no two
    // figures run together.
    void Amount_At(int column, qint64 paise) {
        // A 14-character amount for column 106 would start at 105, so that its last digit still
        // falls in column 118. Behind an 11-character cheque date, which fills 95 to 105, it
        // starts at 107 instead and runs to 120.
        const QString text = orv::money::PaiseText(paise);
        if (text.size() <= 13 || file_.Column() > column) {
            At(column, text.rightJustified(13));
            return;
        }
        At(std::max(file_.Column() + 1, column + 13 - static_cast<int>(text.size())), text);
    }
    void Balance(qint64 balance) {
        // The amount is printed without a sign, and the letter after it tells the side. Zero gets
        // C, just as a zero opening goes to the credit column.
        Amount_At(134, balance < 0 ? -balance : balance);
        const QString side = balance > 0 ? QStringLiteral("D") : QStringLiteral("C");
        // A 13-character amount from column 134 leaves the cursor at 147, so the side fits at 148
        // after a blank. After an amount that ran further, the side follows one blank behind it on
        // the same line.
        if (file_.Column() >= 148) file_.Print(QLatin1Char(' ') + side);
        else At(148, side);
        End_Line();
    }

    // A half is rounded to the even number in the default rounding mode: 21 characters give 62.5
    // and so 62 blanks, 23 give 61.5 and also 62. Text wider than the page gets no blanks.
    static int Centring(const QString& text) {
        const double half = (kWidth - static_cast<int>(text.size())) / 2.0;
        return std::max(0, static_cast<int>(std::nearbyint(half)));
    }

    // Prints the 14 lines of kHeadingLines when no field wraps. The constant has to follow a line
    // added or removed here, or the page breaks shift.
    void Page_Heading() {
        const QString pad(3, QLatin1Char(' '));
        file_.Print_Line();
        file_.Print_Coded_Line(g_PrnCondensedOn);
        const QString company = orv::shell::Printable_Text(h_.company);
        const QString offset(Centring(company), QLatin1Char(' '));
        file_.Print_Coded_Line(pad + offset + g_PrnBoldOn + company);
        file_.Print_Coded_Line(pad + offset + QString(company.size(), QLatin1Char('-')) + g_PrnBoldOff);
        file_.Print_Line(pad + QString(Centring(title_), QLatin1Char(' ')) + title_);
        file_.Print_Line();
        file_.Print_Line(pad + QStringLiteral(" Depositor : ") + orv::shell::Printable_Text(h_.depositor.trimmed()));
        const QString run = QStringLiteral("Run Date : ") + h_.runDate.toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
        // The run date text of 28 characters starts at column 121 and ends at 148. The page number
        // below starts at the same column.
        const int runColumn = 149 - static_cast<int>(run.size());
        file_.Print(pad + QStringLiteral("Date From : ") + Format_Sql_Date(h_.from) + QStringLiteral(" To ") +
                    Format_Sql_Date(h_.to));
        At(runColumn, run);
        End_Line();
        file_.Print(pad + QStringLiteral("GL Codes  : ") + h_.glCodes.trimmed());
        At(runColumn, QStringLiteral("Page No : ") + QString::number(page_));
        End_Line();
        file_.Print_Line(pad + QString(kWidth, QLatin1Char('-')));
        file_.Print_Line(pad + QStringLiteral("Depositor Name").leftJustified(143));
        file_.Print_Line(pad + kColumns);
        file_.Print_Line(pad + QString(kWidth, QLatin1Char('-')));
        file_.Print_Line();
        lines_ = kHeadingLines;
        ++page_;
    }

    // Called before the n lines are printed, and counts them at once. From 14 after a heading, 51
    // single lines reach 65 and the next one opens a new page.
    void Check_Page_Break(int n) {
        if (lines_ + n > kPageLines) {
            file_.Print_Coded_Line(g_PrnFormFeed);
            Page_Heading();
        }
        lines_ += n;
    }

    // Expects the lines grouped by parent and in date order within it. A parent that came back
    // later would get its name and its opening a second time.
    bool Body(const Depositor_Audit& a) {
        if (a.lines.empty()) return false;
        qint64 running = 0;
        const Depositor_Line* prev = nullptr;
        for (const Depositor_Line& l : a.lines) {
            Check_Page_Break(1);
            if (!prev || l.parentCode != prev->parentCode) {
                // The previous depositor is closed before running restarts; any later, the figure
                // would belong to the new one.
                if (prev) Balance(running);
                if (a.names.contains(l.parentCode)) {
                    Check_Page_Break(2);
                    End_Line();
                    At(4, g_PrnBoldOn + g_PrnUnderlineOn + orv::shell::Printable_Text(a.names.value(l.parentCode)) +
                              g_PrnBoldOff + g_PrnUnderlineOff);
                    End_Line();
                }
                running = 0;
                const auto opening = a.openings.constFind(l.parentCode);
                if (opening != a.openings.constEnd()) {
                    Check_Page_Break(1);
                    At(20, h_.from.toString(QStringLiteral("dd-MMM-yyyy")));
                    At(32, QStringLiteral("Opening Balance"));
                    // Above zero is a debit throughout: an opening of -50000 paise prints in the
                    // credit column, and a debit of 20000 then leaves running at -30000, shown
                    // with C.
                    if (*opening > 0) Amount_At(106, *opening);
                    else Amount_At(120, -*opening);
                    End_Line();
                    running = *opening;
                }
            }
            if (prev && l.docDate != prev->docDate) Balance(running);
            // When no balance has ended the previous entry's line, the cursor is past column 4 and
            // this call ends it.
            At(4, orv::shell::Printable_Text(l.trxType));
            // With its two blanks a number of up to 6 characters ends before column 20; a longer
            // one pushes the date to the next line.
            At(12, QLatin1Char(' ') + l.docNo + QLatin1Char(' '));
            At(20, l.docDate.toString(QStringLiteral("dd-MMM-yyyy")));
            const QString particulars = orv::shell::Printable_Text(l.particulars).trimmed();
            if (!particulars.isEmpty()) {
                const QStringList pieces = Wrap_Text(particulars, 50);
                At(32, pieces.value(0));
                // Cheque and amount go out before the further pieces, since they belong beside the
                // first one. A balance that follows then stands beside the last piece.
                First_Line_Fields(l, running);
                for (int i = 1; i < pieces.size(); ++i) {
                    Check_Page_Break(1);
                    At(32, pieces[i]);
                }
            } else {
                First_Line_Fields(l, running);
            }
            prev = &l;
        }
        Balance(running);
        return true;
    }

    // Prints the cheque and the amount, and moves the caller's running balance by the same amount.
    // A side other than D counts as a credit.
    void First_Line_Fields(const Depositor_Line& l, qint64& running) {
        if (!l.chequeNo.isEmpty()) At(84, orv::shell::Printable_Text(l.chequeNo));
        if (l.chequeDate.isValid()) At(95, l.chequeDate.toString(QStringLiteral("dd-MMM-yyyy")));
        if (l.drCr == QLatin1String("D")) {
            Amount_At(106, l.amount);
            running += l.amount;
        } else {
            Amount_At(120, l.amount);
            running -= l.amount;
        }
    }

    bool Write(const Depositor_Audit& a) {
        Page_Heading();
        const bool any = Body(a);
        if (file_.Column() > 1) End_Line();
        At(3, QStringLiteral("****End of Report****"));
        End_Line();
        // Ends the condensed print that the page headings switch on.
        file_.Print_Coded_Line(g_PrnCondensedOff);
        file_.Print_Coded_Line(g_PrnFormFeed);
        file_.Close();
        return any;
    }

private:
    // Held by reference, so the heading data has to outlive the writer.
    const Dep_Audit_Heading& h_;
    orv::shell::Report_File file_;
    const QString title_ = QStringLiteral("Deposits For Tax Audit");
    int page_ = 1;
    int lines_ = 0;
};

} // namespace

bool Write_Dep_Audit_Report(const Depositor_Audit& audit, const Dep_Audit_Heading& h, const QString& path) {
    Dep_Audit_Writer w(h, path);
    return w.Write(audit);
}

} // namespace orv::parties
