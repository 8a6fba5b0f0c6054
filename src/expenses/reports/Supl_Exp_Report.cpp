/*
 * Writes supplier expenses as a paged text report, either one amount per row with group totals or
 * each line in full with two levels of totals. Write_Supl_Exp_Report builds a Supl_Exp_Writer,
 * whose Write prints the heading, the body of the chosen form and its footer, then closes the
 * file. Both bodies compare each row with the one before it to find where a group ends, so they
 * depend on the rows arriving ordered by the query's grouping. Sums are kept in whole paise, and
 * the grand total gathers in a member that the footer prints last.
 */
#include "expenses/reports/Supl_Exp_Report.h"

#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/shell/Report_Text.h"

#include <cmath>

namespace orv::expenses {

namespace {

const QString kFirm = QStringLiteral("Velmont & Company ");

// One writer serves one report: the page number and the grand total start with the object and are
// not reset by anything in it.
class Supl_Exp_Writer {
public:
    Supl_Exp_Writer(const Supl_Exp_Query& q, bool details, const Supl_Exp_Heading& h, const QString& path)
        : q_(q), details_(details), h_(h), file_(path), width_(details ? 86 : 127), margin_(details ? 3 : 10) {
        if (details) title_ = q.byGl ? QStringLiteral("GL Codewise Supplier Expense Details") : QStringLiteral("Supplierwise Expense Details");
        else title_ = q.byGl ? QStringLiteral("GL Codewise Supplier Expense Summary") : QStringLiteral("Supplierwise Expense Summary");
    }

    // A text that reaches past the wanted column is not cut. The next field moves to the same
    // column of a new line, so a long description pushes its amount down.
    void At(int column, const Coded_Text& text) {
        if (file_.Column() > column) file_.Print_Line();
        file_.Tab(column);
        file_.Print_Coded(text);
    }
    void End() { file_.Print_Line(); }
    // An amount right-aligned in its 15 characters; a wider one written whole.
    void Amount_At(int column, qint64 paise) { At(column, orv::money::PaiseText(paise).rightJustified(15)); }
    // Gives a column counted from the left edge, not from the margin, with halves going to the
    // even number. The 18-character firm name lands at (86 - 18) / 2 = 34 in the details and at
    // 54.5, so 54, in the summary.
    int Centring(const QString& text) const {
        return static_cast<int>(std::nearbyint((width_ - static_cast<int>(text.size())) / 2.0));
    }

    void Heading() {
        const int m = margin_;
        // The summary is 127 columns wide and turns on condensed print here; the details print a
        // blank line instead. Either way one line is used, which keeps the heading's height the
        // same for both forms.
        if (details_) End();
        else file_.Print_Coded_Line(g_PrnCondensedOn);
        At(m, QString());
        At(Centring(kFirm), g_PrnBoldOn + kFirm);
        End();
        At(m, QString());
        At(Centring(kFirm), QString(kFirm.size(), QLatin1Char('-')) + g_PrnBoldOff);
        End();
        At(m, QString());
        At(Centring(title_), title_);
        End();
        // With no GL code picked the line is still printed, only empty, and the supplier line
        // below works the same way. The heading therefore has a fixed height whatever the
        // selection.
        At(m, h_.glCode.isEmpty() ? QString()
                                  : QStringLiteral("GL Code : ") + h_.glCode.trimmed() + QStringLiteral(" - ") +
                                        orv::shell::Printable_Text(h_.glDesc).trimmed());
        End();
        At(m, h_.supplier.isEmpty() ? QString() : QStringLiteral("Supplier : ") + orv::shell::Printable_Text(h_.supplier).trimmed());
        const QString run = QStringLiteral("Run Date : ") + h_.runDate.toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
        // Places the run date so that it ends at the right edge. A text of 28 characters in the
        // details starts at 86 + 3 - 28 = 61, and the page number below starts at the same column.
        const int right = width_ + m - static_cast<int>(run.size());
        At(right, run);
        End();
        At(m, QStringLiteral("Date     : ") + Format_Sql_Date(h_.from) + QStringLiteral(" To ") + Format_Sql_Date(h_.to));
        At(right, QStringLiteral("Page No  : ") + QString::number(page_));
        End();
        At(m, QString(width_, QLatin1Char('-')));
        End();
        if (details_)
            At(m, QStringLiteral("TrxType Doc No Doc Date    Particulars                                       Amount"));
        else if (q_.byGl)
            At(m, QStringLiteral("GL Code GL Description                           Supplier Name") + QString(57, QLatin1Char(' ')) +
                      QStringLiteral("Amount"));
        else
            At(m, QStringLiteral("Supplier Name") + QString(48, QLatin1Char(' ')) + QStringLiteral("GL Code  GL Description") +
                      QString(36, QLatin1Char(' ')) + QStringLiteral("Amount"));
        End();
        At(m, QString(width_, QLatin1Char('-')));
        End();
        // These are the eleven lines just printed; adding or removing a heading line means
        // changing this number too. The page number is raised after printing, so the next heading
        // shows the next one.
        lines_ = 11;
        ++page_;
    }

    void Check_Page_Break(int n) {
        if (n + lines_ > 65) {
            file_.Print_Coded_Line(g_PrnFormFeed);
            Heading();
            lines_ += n - 1;
        } else {
            lines_ += n;
        }
    }

    // ---- Summary

    // A summary total ("Total" of a group, "Grand Total") between rules.
    void Summary_Total_Block(qint64 total, const QString& label = QStringLiteral("Total")) {
        // The block is three lines, rule, total and rule, which is what the group totals reserve
        // before calling it.
        At(121, QString(15, QLatin1Char('-')));
        End();
        file_.Print_Coded(g_PrnBoldOn);
        At(q_.byGl ? 60 : 81, label);
        Amount_At(q_.byGl ? 121 : 122, total);
        End();
        At(121, QString(15, QLatin1Char('-')));
        End();
    }

    int Summary_Body(orv::db::Connection& c) {
        const auto rows = Read_Supplier_Summary(c, q_);
        qint64 running = 0;
        QString prevParty, prevGl;
        bool first = true;
        for (const Supl_Exp_Row& r : rows) {
            // A long name is wrapped at 60 characters, and value(0) below gives an empty text
            // rather than failing if there are no pieces.
            const QStringList names = Wrap_Text(orv::shell::Printable_Text(r.name), 60);
            if (!q_.byGl) {
                if (first || r.party != prevParty) {
                    // A zero sum prints no total. This covers the first row, where nothing has
                    // been added yet, and also a group whose amounts cancel out, such as 500 and
                    // -500 paise.
                    if (running != 0) {
                        Check_Page_Break(3);
                        Summary_Total_Block(running);
                    }
                    running = 0;
                    Check_Page_Break(static_cast<int>(names.size()));
                    // The supplier's first GL code and amount share the line with the start of the
                    // name, and Gl_Amount ends that line. The rest of the name follows below, so
                    // the order of these calls matters.
                    At(10, names.value(0));
                    Gl_Amount(r);
                    for (int i = 1; i < names.size(); ++i) {
                        At(10, names[i]);
                        End();
                    }
                } else {
                    // Further GL codes of the same supplier are printed without repeating the
                    // name.
                    Check_Page_Break(1);
                    Gl_Amount(r);
                }
            } else {
                if (first || r.glCode != prevGl) {
                    if (running != 0) {
                        Check_Page_Break(3);
                        Summary_Total_Block(running);
                    }
                    running = 0;
                    Check_Page_Break(1);
                    // The line is left open on purpose: the group's first supplier and amount
                    // complete it. Later suppliers of the same GL code leave these columns blank.
                    At(10, r.glCode);
                    At(18, orv::shell::Printable_Text(r.glDesc));
                }
                if (r.hasName) {
                    Check_Page_Break(static_cast<int>(names.size()));
                    At(59, names.value(0));
                    Amount_At(120, r.amount);
                    End();
                    for (int i = 1; i < names.size(); ++i) {
                        At(59, names[i]);
                        End();
                    }
                } else {
                    Amount_At(120, r.amount);
                    End();
                }
            }
            running += r.amount;
            grand_ += r.amount;
            prevParty = r.party;
            prevGl = r.glCode;
            first = false;
        }
        // The last group has no following row to trigger its total, so it is closed here.
        if (running != 0) {
            Check_Page_Break(3);
            Summary_Total_Block(running);
        }
        return static_cast<int>(rows.size());
    }
    void Gl_Amount(const Supl_Exp_Row& r) {
        At(72, r.glCode);
        At(80, orv::shell::Printable_Text(r.glDesc));
        Amount_At(121, r.amount);
        End();
    }

    void Summary_Footer() {
        Summary_Total_Block(grand_, QStringLiteral("Grand Total"));
        At(10, QStringLiteral("*** End Of Report ***"));
        End();
    }

    // ---- Details

    // A total: its side; a zero total leaves its line open.
    void Total(const QString& label, qint64 total) {
        file_.Print_Coded(g_PrnBoldOn);
        At(31, label);
        // The amount is printed without its sign and the side letter carries it: -2500 paise
        // appears as the amount of 2500 followed by C.
        Amount_At(72, total < 0 ? -total : total);
        if (total == 0) return;
        At(88, total > 0 ? QStringLiteral("D") : QStringLiteral("C"));
        file_.Print_Coded(g_PrnBoldOff);
        End();
    }
    void Group_Heading(const QString& label, const QString& code, const QString& name) {
        file_.Print_Coded(g_PrnBoldOn);
        At(4, label + code + QStringLiteral("  ") + orv::shell::Printable_Text(name) + g_PrnBoldOff);
        End();
    }
    void Supplier_Heading(const Supl_Exp_Row& r, const QString& label) { Group_Heading(label, r.party, r.name); }
    void Gl_Heading(const Supl_Exp_Row& r) { Group_Heading(QStringLiteral("GL Code  : "), r.glCode, r.glDesc); }

    void Detail(const Supl_Exp_Row& r) {
        Check_Page_Break(1);
        At(3, orv::shell::Printable_Text(r.trxType));
        At(11, r.docNo);
        At(18, Format_Sql_Date(r.docDate));
        QStringList pieces;
        if (r.hasParticulars) {
            // Wrapped at 40 characters, the text starting at column 30 stays clear of the amount
            // column at 71.
            pieces = Wrap_Text(orv::shell::Printable_Text(r.particulars), 40);
            At(30, pieces.value(0));
        }
        Amount_At(71, r.amount);
        At(87, orv::shell::Printable_Text(r.drCr));
        End();
        // Only the first piece stands beside the amount. Each further piece reserves its own line,
        // so long particulars can run over to the next page.
        for (int i = 1; i < pieces.size(); ++i) {
            Check_Page_Break(1);
            At(30, pieces[i]);
            End();
        }
    }

    // The outer group is the GL code or the supplier, as the query asks, and the inner group is
    // the other one. Both sums run side by side, and each is cleared when its own group ends.
    int Details_Body(orv::db::Connection& c) {
        int count = 0;
        qint64 inner = 0, outer = 0;
        QString prevParty, prevGl;
        const QString innerLabel = q_.byGl ? QStringLiteral("Supplier Total") : QStringLiteral("GL Total");
        const QString outerLabel = q_.byGl ? QStringLiteral("GL Total") : QStringLiteral("Supplier Total");
        // A group's total, once it has one, before the next group's heading.
        const auto closeInner = [&] {
            // A group that sums to zero gets no total here. Otherwise three lines are used: a
            // blank, the total and another blank.
            if (inner != 0) {
                Check_Page_Break(3);
                End();
                Total(innerLabel, inner);
                End();
            }
            inner = 0;
        };
        // Lines are handled one at a time as they are read, so the sums, the previous codes and
        // the count live outside the callback to last from one line to the next.
        Read_Supplier_Lines(c, q_, [&](const Supl_Exp_Row& r) {
            const QString outerCode = q_.byGl ? r.glCode : r.party;
            const QString innerCode = q_.byGl ? r.party : r.glCode;
            const QString prevOuter = q_.byGl ? prevGl : prevParty;
            const QString prevInner = q_.byGl ? prevParty : prevGl;
            // A new outer group ends the inner one as well, even if the inner code is unchanged.
            // Ordered by supplier, going from S1 with GL 200 to S2 with GL 200 prints the GL
            // total, then the supplier total, then both headings. The inner total must come first
            // because it belongs to the outer group being closed.
            if (count == 0 || outerCode != prevOuter) {
                closeInner();
                if (outer != 0) {
                    Check_Page_Break(2);
                    Total(outerLabel, outer);
                    End();
                }
                outer = 0;
                Check_Page_Break(2);
                if (q_.byGl) {
                    Gl_Heading(r);
                    Supplier_Heading(r, QStringLiteral("Supplier : "));
                } else {
                    Supplier_Heading(r, QStringLiteral("Supplier : "));
                    Gl_Heading(r);
                }
            } else if (innerCode != prevInner) {
                closeInner();
                Check_Page_Break(1);
                if (q_.byGl) Supplier_Heading(r, QStringLiteral("Supplier Code  : "));
                else Gl_Heading(r);
            }
            Detail(r);
            // The sums take Net(), whose sign Total turns into D or C, while the line itself shows
            // the amount with its own side.
            inner += r.Net();
            outer += r.Net();
            grand_ += r.Net();
            prevParty = r.party;
            prevGl = r.glCode;
            ++count;
        });
        // Closes the last groups. Unlike the totals between groups, both are printed here even
        // when zero.
        if (count > 0) {
            Check_Page_Break(4);
            End();
            Total(innerLabel, inner);
            // After a nonzero total this adds a blank line. A zero total has left its line open
            // past column 31, so the next total moves to a new line by itself.
            if (inner != 0) End();
            Total(outerLabel, outer);
        }
        return count;
    }

    void Details_Footer() {
        At(71, QString(15, QLatin1Char('-')));
        End();
        // If the grand total is zero its line stays open past column 71, and the rule that follows
        // starts a new line through At.
        Total(QStringLiteral("Grand Total"), grand_);
        At(71, QString(15, QLatin1Char('-')));
        End();
        At(3, QStringLiteral("*** End Of Report ***"));
        End();
    }

    int Write(orv::db::Connection& c) {
        // The first heading must precede the body, since it sets the line count for the page
        // breaks. The footer must follow the body, which builds the grand total.
        Heading();
        int count = 0;
        if (details_) {
            count = Details_Body(c);
            Details_Footer();
        } else {
            count = Summary_Body(c);
            Summary_Footer();
        }
        file_.Print_Coded_Line(g_PrnCondensedOff);
        file_.Print_Coded_Line(g_PrnFormFeed);
        file_.Close();
        return count;
    }

private:
    // The query and the heading are held by reference, so the caller's objects must outlive the
    // writer.
    const Supl_Exp_Query& q_;
    const bool details_;
    const Supl_Exp_Heading& h_;
    orv::shell::Report_File file_;
    const int width_, margin_;
    QString title_;
    int page_ = 1;
    int lines_ = 0;
    // In paise: the sum of the row amounts in the summary, and of Net() in the details.
    qint64 grand_ = 0;
};

} // namespace

int Write_Supl_Exp_Report(orv::db::Connection& c, const Supl_Exp_Query& q, bool details, const Supl_Exp_Heading& h,
                          const QString& path) {
    Supl_Exp_Writer w(q, details, h, path);
    return w.Write(c);
}

} // namespace orv::expenses
