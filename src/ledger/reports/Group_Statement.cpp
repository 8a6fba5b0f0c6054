/*
 * Builds and prints the statement of a GL group, a tree of headings and GL codes with one or more
 * amount columns. Build_Column makes one collection of nodes per column; Write_Group_Statement
 * passes them to a Statement_Writer, which takes its rows from the first collection and looks up
 * the same levels in the others. It prints a block for a node's children, shorter levels before
 * longer ones, and collects the printed rows as workbook cells on the way. Gl_Codes_Outside_Group
 * is a separate query that shares no state with the writer.
 */
#include "ledger/reports/Group_Statement.h"

#include "app/Text_Reports.h"
#include "app/Ledger_Read.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/shell/Report_Text.h"

#include <QHash>

#include <cmath>

namespace orv::ledger {

using orv::glgroups::Group_Row;

// Amount i belongs to row i. The factor 100 turns paise into ten-thousandths, and Group_Node
// divides it out again: 12345 paise are kept as 1234500 and printed as 123.45.
cGroups Build_Column(const std::vector<Group_Row>& rows, const std::map<QString, qint64>& closings) {
    const std::vector<qint64> amounts = orv::glgroups::Node_Amounts(rows, closings);
    cGroups col;
    for (size_t i = 0; i < rows.size(); ++i)
        col.Add(rows[i].desc, rows[i].glCode, amounts[i] * 100, rows[i].parentLevel, rows[i].level);
    return col;
}

int Report_Length(int columns) {
    if (columns >= 4) return 136;
    if (columns == 3) return 124;
    if (columns == 2) return 104;
    return 84;
}

// The sign is dropped here; Group_Node marks the side of a GL code with Dr or Cr.
QString Statement_Amount(qint64 paise) {
    const quint64 a = static_cast<quint64>(paise < 0 ? -paise : paise);
    QString whole = QString::number(a / 100);
    // Commas go in from the right, so the positions still to come stay valid: 1234567 gets one at
    // 4, then one at 1, giving 1,234,567.
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
    return (whole + QStringLiteral(".%1").arg(a % 100, 2, 10, QLatin1Char('0'))).rightJustified(17, QLatin1Char(' '));
}

namespace {

// The columns fit together: codes from 4, descriptions from 14, amounts from 64, 84, 104 and 124.
// An amount's 17 characters and its " Dr" fill the step of 20 exactly.
constexpr int kGlCol = 4, kDescCol = 14, kFirstAmountCol = 64, kColumnStep = 20;

class Statement_Writer {
public:
    Statement_Writer(orv::shell::Report_File& f, const Statement_Heading& h, const std::vector<const cGroups*>& columns,
                     std::vector<QStringList>& exportRows)
        : f_(f), h_(h), cols_(columns), export_(exportRows) {
        // Needs at least one column. The lists hold plain pointers to the first collection's
        // nodes, which must stay alive and unchanged until the writing is done.
        for (const auto& c : *cols_.front()) children_[c->Parent()].push_back(c.get());
    }

    void Write() {
        const cGroups& tree = *cols_.front();
        // Zero means no length found yet, so empty levels do not count as the shortest. If no node
        // has a level, it stays 0 and the loop below prints no block.
        int shortest = 0, longest = 0;
        for (const auto& n : tree) {
            const int len = static_cast<int>(n->Level().size());
            if (!shortest || len < shortest) shortest = len;
            longest = std::max(longest, len);
        }
        f_.Print_Coded(g_PrnElite);
        Page_Heading();
        // Page_Heading does not touch the line count; each caller sets it afterwards.
        lines_ = 3;
        Statement_Heading_Lines();
        // The length of a level stands for its depth. With levels of 2, 4 and 6 characters the
        // loop also passes 3 and 5, where nothing is printed and no page is fed.
        for (int n = shortest; n <= longest && shortest; ++n) {
            // Group_Node writes the block while it is being tested, so every node of this length
            // must be visited; stopping at the first success would lose the other blocks.
            bool printed = false;
            for (const auto& node : tree)
                if (node->Level().size() == n && Group_Node(*node) > 0) printed = true;
            if (!printed) continue;
            Form_Feed_Line();
            if (n == longest) break;
            ++page_;
            Page_Heading();
            lines_ = 3;
        }
        f_.Print_Coded(g_PrnCondensedOff);
    }

private:
    void At(int column, const Coded_Text& text = {}) {
        Go_To_Column(f_, column);
        f_.Print_Coded(text);
    }
    // An amount of statement column k: a wider amount before it pushes it
    // along the line, never onto the next.
    void Amount_At(int k, const QString& text) {
        if (k == 0) At(Column_At(0), text);
        else {
            f_.Tab(Column_At(k));
            f_.Print(text);
        }
    }
    QString Date_Line() const {
        return h_.daily ? QStringLiteral("Date     : ") + h_.date.toString(QStringLiteral("dd-MMM-yyyy"))
                        : QStringLiteral("Period   : ") + h_.date.toString(QStringLiteral("MMM-yyyy"));
    }
    void Period_Line() {
        At(kGlCol, Date_Line() + QStringLiteral("  Suppliment : ") + h_.suplNo);
        f_.Print_Line();
    }
    void Page_Heading() {
        const int title = static_cast<int>(orv::shell::Printable_Text(h_.title).size());
        // Centres the title on column 66. In the default rounding mode a half goes to the even
        // number: 25 characters give 12 and start at 54, 27 give 14 and start at 52.
        At(66 - static_cast<int>(std::nearbyint(title / 2.0)), orv::shell::Printable_Text(h_.title));
        f_.Print_Line();
        At(kFirstAmountCol, QStringLiteral("Page - ") + QString::number(page_));
        f_.Print_Line();
        At(kGlCol, QStringLiteral("Company  : ") + h_.company);
        f_.Print_Line();
        Period_Line();
    }
    void Form_Feed_Line() {
        At(kGlCol, g_PrnFormFeed);
        f_.Print_Line();
    }
    // Rows are filled up to eight cells; the three leading cells and four amounts take seven.
    void Export(QStringList cells) {
        while (cells.size() < 8) cells << QString();
        export_.push_back(cells);
    }
    void Statement_Heading_Lines() {
        f_.Print_Line();
        At(kGlCol, QStringLiteral("Company  : ") + h_.company);
        f_.Print_Line();
        At(kGlCol, QStringLiteral("GL Group : ") + h_.group);
        f_.Print_Line();
        Period_Line();
        f_.Print_Line();
        if (h_.memo) {
            At(kGlCol, QStringLiteral("***** Memorundum JVs are Included *****"));
            f_.Print_Line();
        }
        At(kGlCol, QString(43, QLatin1Char('-')));
        f_.Print_Line();
        f_.Print_Line();
        lines_ += 7;
        const QString date = h_.daily ? h_.date.toString(QStringLiteral("dd-MMM-yyyy")) : h_.date.toString(QStringLiteral("MMM-yyyy"));
        Export({QString(), QStringLiteral("Company  : "), h_.company});
        Export({QString(), QStringLiteral("GL Group : "), h_.group});
        Export({QString(), h_.daily ? QStringLiteral("Date     : ") : QStringLiteral("Period   : "), date,
                QStringLiteral("  Suppliment : "), h_.suplNo});
        if (h_.memo) Export({QString(), QStringLiteral("***** Memorundum JVs are Included *****")});
        Export({});
    }
    // A daily statement prints one amount column, however many collections were passed.
    int Amount_Columns() const { return h_.daily ? 1 : static_cast<int>(cols_.size()); }
    static int Column_At(int k) { return kFirstAmountCol + kColumnStep * k; }
    QString Column_Heading(int k) const {
        // Throws when a column has no period, so columnPeriods must be as long as the columns; the
        // daily statement does not come here.
        return QStringLiteral("    ") + h_.columnPeriods.at(static_cast<size_t>(k)).toString(QStringLiteral("MMM.yyyy"));
    }
    void Page_Break(const cGroup& n) {
        // Breaks from 65 lines on and repeats the node's description, so that rows carried over
        // can still be placed.
        if (lines_ < 65) return;
        Form_Feed_Line();
        ++page_;
        Page_Heading();
        At(kGlCol, n.Description());
        f_.Print_Line();
        f_.Print_Line();
        lines_ = 5;
    }
    void Underline(bool gl) {
        if (gl) At(kGlCol, QString(10, QLatin1Char('-')));
        // The 70 dashes run from column 14 to 83, under the description and the first amount, so
        // the loop starts with the second amount at 84.
        At(kDescCol, QString(70, QLatin1Char('-')));
        for (int k = 1; k < Amount_Columns(); ++k) At(Column_At(k), QString(20, QLatin1Char('-')));
        f_.Print_Line();
    }
    void Block_Heading(const cGroup& n, bool gl) {
        Page_Break(n);
        At(kGlCol, n.Description());
        f_.Print_Line();
        f_.Print_Line();
        QStringList row{QString(), gl ? QStringLiteral("GL Code") : QString(), QStringLiteral("Description")};
        if (gl) At(kGlCol, QStringLiteral("GL Code"));
        At(kDescCol, QStringLiteral("Description"));
        if (h_.daily) {
            Go_To_Column(f_, kFirstAmountCol);
        } else {
            for (int k = 0; k < Amount_Columns(); ++k) {
                At(Column_At(k), Column_Heading(k));
                row << Column_Heading(k);
            }
        }
        f_.Print_Line();
        Underline(gl);
        lines_ += 5;
        Export({QString(), n.Description()});
        Export({});
        Export(row);
    }
    // Writes the block of the node's children; the number of children
    // printed (the daily statement: the number of children).
    int Group_Node(const cGroup& n) {
        // Nodes without a parent level are filed under the empty key; a node whose own level is
        // empty must not print them as its children.
        const auto found = children_.constFind(n.Level());
        if (found == children_.constEnd() || n.Level().isEmpty()) return 0;
        const std::vector<const cGroup*>& children = found.value();
        const int ncols = Amount_Columns();
        std::vector<qint64> totals(static_cast<size_t>(ncols), 0);
        int printed = 0;
        bool headed = false;
        bool gl = false;
        // The daily statement heads the block at once, so heading and totals appear even if every
        // child is left out. The period statement waits for the first child it prints, and a block
        // of empty codes leaves nothing.
        if (h_.daily) {
            gl = !children.front()->glcode().isEmpty();
            Block_Heading(n, gl);
            headed = true;
        }
        for (const cGroup* c : children) {
            std::vector<qint64> amounts(static_cast<size_t>(ncols), 0);
            std::vector<bool> has(static_cast<size_t>(ncols), true);
            bool allZero = true;
            for (int k = 0; k < ncols; ++k) {
                if (k == 0) {
                    amounts[0] = c->amount();
                } else {
                    // A level that a later column lacks is no error: its amount stays 0, and
                    // has[k] makes the cell a bare 0 instead of 0.00.
                    try {
                        amounts[k] = cols_[static_cast<size_t>(k)]->Item(c->Level())->amount();
                    } catch (const std::out_of_range&) {
                        has[k] = false;
                    }
                }
                if (amounts[k]) allZero = false;
            }
            // Only GL codes can be left out; a subheading with zero in every column keeps its row.
            const bool isGl = !c->glcode().isEmpty();
            // A GL code without an amount in any column is left out.
            if (isGl && allZero) continue;
            if (!headed) {
                gl = isGl;
                Block_Heading(n, gl);
                headed = true;
            }
            QStringList row{QString(), c->glcode(), c->Description()};
            At(kGlCol, c->glcode());
            At(kDescCol, c->Description());
            for (int k = 0; k < ncols; ++k) {
                // Back to paise: -1234500 becomes -12345 and prints as 123.45 Cr. Zero counts as
                // Dr.
                const qint64 paise = amounts[k] / 100;
                QString text;
                if (!has[k]) text = QStringLiteral("0").rightJustified(17, QLatin1Char(' '));
                else text = Statement_Amount(paise) + (isGl ? (paise < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr")) : QString());
                Amount_At(k, text);
                row << text;
                // Summed in ten-thousandths and divided once in the total line. Skipped codes are
                // zero in every column, so the totals lose nothing.
                totals[k] += amounts[k];
            }
            f_.Print_Line();
            Export(row);
            ++printed;
            // The row is counted after it is printed, so the break can fall before the totals,
            // which then stand under the repeated description.
            if (++lines_ > 64) Page_Break(n);
        }
        if (headed) {
            Underline(gl);
            QStringList row{QString(), QString(), QString()};
            for (int k = 0; k < ncols; ++k) {
                const QString text = Statement_Amount(totals[k] / 100);
                Amount_At(k, text);
                row << text;
            }
            f_.Print_Line();
            Underline(gl);
            lines_ += 3;
            Export(row);
        }
        // Counting children, not rows, makes Write end the page even after a daily block that has
        // only its heading and totals.
        return h_.daily ? static_cast<int>(children.size()) : printed;
    }

    orv::shell::Report_File& f_;
    const Statement_Heading& h_;
    const std::vector<const cGroups*>& cols_;
    std::vector<QStringList>& export_;
    // Filled once by the constructor. Group_Node holds a reference to one of its lists while
    // printing, so nothing may be inserted later.
    QHash<QString, std::vector<const cGroup*>> children_;  // by parent level, in collection order
    int page_ = 1;
    int lines_ = 0;
};

} // namespace

void Write_Group_Statement(orv::shell::Report_File& f, const Statement_Heading& h, const std::vector<const cGroups*>& columns,
                           std::vector<QStringList>& exportRows) {
    // Rows are appended to exportRows; what it already holds stays in front.
    Statement_Writer(f, h, columns, exportRows).Write();
}

std::vector<std::pair<QString, QString>> Gl_Codes_Outside_Group(orv::db::Connection& c, int company, int groupId,
                                                                const QDate& period, const QStringList& accTypes,
                                                                bool memo, const orv::db::Sql_Filter& glFilter) {
    // Without account types or a valid period the answer is empty and no query is run.
    if (accTypes.isEmpty() || !period.isValid()) return {};
    QVariantList types;
    for (const QString& t : accTypes) types << t;
    // A GL code whose dummy flag is not set is not listed, as it never was.
    Gl_Selection gls;
    gls.master = orv::db::In(QStringLiteral("GM_ACC_TYPE"), types);
    // The subquery looks at this group only, so a code that belongs to another group is still
    // listed.
    gls.master.And(orv::db::Sql_Filter::Literal("GM_DUMMY_FLG <> 'Y' AND NOT EXISTS (SELECT 1 FROM ZB_FIN_GLGROUPS "
                                  "WHERE GG_GROUPID = ? AND GG_GLCODE = GM_GLCODE)",
                   {groupId}));
    gls.master.And(glFilter);
    return Gls_With_Balance(c, company, period, period, gls, memo);
}

} // namespace orv::ledger
