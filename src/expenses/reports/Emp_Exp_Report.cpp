/*
 * Prints employee expense lines as a paged, fixed-width report with totals at three levels. Write
 * puts out the first heading, then Body receives the lines one by one through a callback, prints
 * headings and totals when the employee or GL code differs from the line before, and adds up the
 * sums. Check_Page_Break counts lines about to be printed and starts a new page when they don't
 * fit. The groups come out right only if the lines arrive sorted by employee and then GL code,
 * since a group ends at the first different key.
 */
#include "expenses/reports/Emp_Exp_Report.h"

#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/shell/Report_Text.h"

#include <QHash>

#include <cmath>

namespace orv::expenses {

namespace {

constexpr int kWidth = 138;

// One writer makes one report: the page number and the grand total run on and are not reset. It
// keeps a reference to the heading, which must outlive it.
class Emp_Exp_Writer {
public:
    Emp_Exp_Writer(const Emp_Exp_Heading& h, const QString& path) : h_(h), file_(path) {}

    void At(int column, const Coded_Text& text) {
        if (file_.Column() > column) file_.Print_Line();
        file_.Tab(column);
        file_.Print_Coded(text);
    }
    void End() { file_.Print_Line(); }

    // An amount right-aligned in its 13 characters; a wider one written whole.
    void Amount_At(int column, qint64 paise) { At(column, orv::money::PaiseText(paise).rightJustified(13)); }

    int Centring(const QString& text) const {
        // Halves go to the even column under the default rounding mode: the 27-character title
        // gives 55.5 and starts at 56.
        return static_cast<int>(std::nearbyint((kWidth - static_cast<int>(text.size())) / 2.0));
    }

    void Heading() {
        const QString company = orv::shell::Printable_Text(h_.company);
        End();
        file_.Print_Coded_Line(g_PrnCondensedOn);
        At(7, QString());
        At(Centring(company), g_PrnBoldOn + company);
        End();
        At(7, QString());
        At(Centring(company), QString(company.size(), QLatin1Char('-')) + g_PrnBoldOff);
        End();
        At(7, QString());
        At(Centring(title_), title_);
        End();
        At(7, QStringLiteral("Date     : ") + Format_Sql_Date(h_.from) + QStringLiteral(" To ") + Format_Sql_Date(h_.to));
        const QString run = QStringLiteral("Run Date : ") + h_.runDate.toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
        // Right-aligned to column 144, the last one of the dashed rule, which runs 138 characters
        // from column 7.
        At(kWidth + 7 - static_cast<int>(run.size()), run);
        End();
        At(7, h_.employee.isEmpty() ? QString() : QStringLiteral("Employee : ") + orv::shell::Printable_Text(h_.employee));
        const QString page = QStringLiteral(" Page No : ") + QString::number(page_);
        At(kWidth + 7 - static_cast<int>(page.size()), page);
        End();
        At(7, QStringLiteral("Team     : ") + orv::shell::Printable_Text(h_.team) + QString(11, QLatin1Char(' ')) +
                  QStringLiteral("Location : ") + orv::shell::Printable_Text(h_.loc));
        End();
        At(7, QStringLiteral("GL Code  : ") + orv::shell::Printable_Text(h_.gl));
        End();
        Dashes();
        At(7, QStringLiteral("TrxType"));
        At(17, QStringLiteral("DOCNo"));
        At(25, QStringLiteral("DOC Date"));
        At(38, QStringLiteral("Team"));
        At(58, QStringLiteral("Location"));
        At(83, QStringLiteral("Particulars"));
        At(125, QStringLiteral("Amount"));
        At(140, QStringLiteral("Dr/Cr"));
        End();
        Dashes();
        // Set, not added, so the count starts afresh on each page. The page number moves on only
        // after it has been printed.
        lines_ = 14;
        ++page_;
    }
    void Dashes() {
        At(7, QString(kWidth, QLatin1Char('-')));
        End();
    }

    void Check_Page_Break(int n) {
        // Call this before printing the lines, as the form feed goes out at once. With 64 lines
        // used, one more makes 65 and stays on the page; with 65 used it makes 66 and starts a new
        // one, where the count becomes 14 + 1 - 1 = 14.
        if (n + lines_ >= 66) {
            file_.Print_Coded_Line(g_PrnFormFeed);
            Heading();
            lines_ += n - 1;
        } else {
            lines_ += n;
        }
    }

    // A total: its side and an empty line after it; a zero total leaves its
    // line open, the next item starting a new one.
    void Total(int column, const QString& label, qint64 total) {
        file_.Print_Coded(g_PrnBoldOn);
        At(column, label);
        // The sign shows only in the side letter: 38000 paise prints as 380.00 with D, -38000 as
        // 380.00 with C.
        Amount_At(125, total < 0 ? -total : total);
        if (total == 0) return;
        At(141, total > 0 ? QStringLiteral("D") : QStringLiteral("C"));
        file_.Print_Coded(g_PrnBoldOff);
        End();
        End();
    }

    void Emp_Heading(const Emp_Exp_Line& l) {
        file_.Print_Coded(g_PrnBoldOn);
        At(8, QStringLiteral("Employee : "));
        At(20, l.empKey + QStringLiteral("   ") + orv::shell::Printable_Text(l.empName));
        file_.Print_Coded(g_PrnBoldOff);
        file_.Print(QStringLiteral(" Team : ") +
                    (l.empHasTeam ? orv::shell::Printable_Text(l.empTeamName) : QStringLiteral("No Team")) +
                    QStringLiteral(" Location : ") + orv::shell::Printable_Text(l.empLocName));
        End();
    }
    void Gl_Heading(const Emp_Exp_Line& l) {
        file_.Print_Coded(g_PrnBoldOn);
        At(8, QStringLiteral("GL Code  : "));
        At(20, l.glCode + QStringLiteral("   ") + orv::shell::Printable_Text(l.glDesc));
        file_.Print_Coded(g_PrnBoldOff);
        End();
    }
    // The detail line; gives the particulars' second line, if any.
    QString Detail(const Emp_Exp_Line& l, bool firstOfEmployee) {
        At(7, orv::shell::Printable_Text(l.trxType));
        At(17, l.docNo);
        At(25, Date_Text(l.docDate));
        const QString team = orv::shell::Printable_Text(l.teamName);
        // A missing team is spelled out on the employee's first line only; later lines leave the
        // column blank.
        At(38, team.isEmpty() && firstOfEmployee ? QStringLiteral("No Team") : team);
        At(58, orv::shell::Printable_Text(l.locName));
        // Most particulars fit one line: no need to wrap them.
        const QString text = orv::shell::Printable_Text(l.particulars).trimmed();
        const QStringList pieces = text.size() <= 40 ? QStringList{text} : Wrap_Text(text, 40);
        At(83, pieces.value(0).trimmed());
        Amount_At(125, l.amount);
        At(140, orv::shell::Printable_Text(l.drCr));
        End();
        return pieces.size() > 1 ? pieces[1].trimmed() : QString();
    }

    // A year holds few days and many lines: each day's text made once.
    const QString& Date_Text(const QDate& d) {
        // The returned reference points into the hash and may go stale at the next insert, so use
        // it at once and don't keep it.
        auto it = dates_.find(d);
        if (it == dates_.end()) it = dates_.insert(d, Format_Sql_Date(d));
        return *it;
    }

    int Body(orv::db::Connection& c, const Emp_Exp_Query& q) {
        int count = 0;
        qint64 glTotal = 0, empTotal = 0;
        QString prevKey, prevGl;
        Read_Emp_Expense_Lines(c, q, [&](const Emp_Exp_Line& l) {
            ++count;
            // The employee is tested before the GL code, because two employees can follow each
            // other with the same code. On the first line both sums are still zero, so no total
            // comes before the first heading.
            if (l.empKey != prevKey) {
                if (glTotal != 0) {
                    Check_Page_Break(1);
                    Total(105, QStringLiteral("GL Total"), glTotal);
                }
                glTotal = 0;
                if (empTotal != 0) {
                    Check_Page_Break(2);
                    Total(105, QStringLiteral("Emp Total"), empTotal);
                }
                empTotal = 0;
                Check_Page_Break(2);
                Emp_Heading(l);
                Gl_Heading(l);
                Check_Page_Break(1);
                second_ = Detail(l, true);
                glTotal = l.Net();
            } else if (l.glCode != prevGl) {
                // A new GL code under the same employee closes the GL sum alone; the employee sum
                // runs on.
                if (glTotal != 0) {
                    Check_Page_Break(1);
                    Total(105, QStringLiteral("GL Total"), glTotal);
                }
                Check_Page_Break(1);
                Gl_Heading(l);
                Check_Page_Break(1);
                second_ = Detail(l, false);
                glTotal = l.Net();
            } else {
                Check_Page_Break(1);
                second_ = Detail(l, false);
                glTotal += l.Net();
            }
            empTotal += l.Net();
            grand_ += l.Net();
            // The second line of the particulars is counted on its own, so it may fall on the next
            // page.
            if (!second_.isEmpty()) {
                Check_Page_Break(1);
                At(83, second_);
                End();
            }
            prevKey = l.empKey;
            prevGl = l.glCode;
        });
        // A group is closed only when the next one starts, so the last one is closed here, even if
        // its total is zero. Without lines there is no group to close.
        if (count > 0) {
            Check_Page_Break(1);
            Total(112, QStringLiteral("GL Total"), glTotal);
            Check_Page_Break(1);
            Total(105, QStringLiteral("Emp Total"), empTotal);
        }
        return count;
    }

    int Write(orv::db::Connection& c, const Emp_Exp_Query& q) {
        Heading();
        const int count = Body(c, q);
        Check_Page_Break(1);
        Dashes();
        Check_Page_Break(3);
        // Printed even when nothing was listed. A zero total leaves its line open, and the rule
        // ends it by starting back at column 7.
        Total(105, QStringLiteral("Grand Total"), grand_);
        Dashes();
        At(7, QStringLiteral("*** End Of Report ***"));
        End();
        file_.Print_Coded_Line(g_PrnCondensedOff);
        file_.Print_Coded_Line(g_PrnFormFeed);
        file_.Close();
        return count;
    }

private:
    const Emp_Exp_Heading& h_;
    orv::shell::Report_File file_;
    const QString title_ = QStringLiteral("Employee's Expenses Details");
    QString second_;
    int page_ = 1;
    int lines_ = 0;
    qint64 grand_ = 0;
    QHash<QDate, QString> dates_;
};

} // namespace

int Write_Emp_Exp_Details(orv::db::Connection& c, const Emp_Exp_Query& q, const Emp_Exp_Heading& h,
                          const QString& path) {
    Emp_Exp_Writer w(h, path);
    return w.Write(c, q);
}

} // namespace orv::expenses
