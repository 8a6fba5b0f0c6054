/*
 * Reads the expense types with their group descriptions, sorts them, and lays them out as a paged
 * text listing for a printer. Read_Exp_Type_Listing gives rows in group order, and
 * Write_Exp_Type_Listing hands such rows to a Listing_Writer, which prints the first heading, then
 * the body, then closes the file. The body sees a new group only as a change from the previous
 * row, so unsorted rows would repeat group headings. The heading must come before the body because
 * it sets the line count that page breaks rely on.
 */
#include "expenses/reports/ExpType_Listing.h"

#include "app/Text_Reports.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/shell/Report_Text.h"

#include <algorithm>
#include <cmath>

namespace orv::expenses {

namespace {

constexpr int kPageLines = 65;
// The line count restarts at this after each heading, which leaves 65 - 7 = 58 counted lines for
// the body of a page.
constexpr int kHeadingCount = 7;
const QString kFirm = QStringLiteral("Velmont & Company ");
const QString kTitle = QStringLiteral("Groupwise Listing Of Expense Types");

// Codes are numbers given out in turn; a code that is not one sorts after
// them, by its text.
bool Code_Before(const QString& a, const QString& b) {
    // By value 9 comes before 10, which a plain text comparison would reverse. Codes with equal
    // values fall through to the text, so the order stays definite.
    bool okA = false, okB = false;
    const qint64 na = orv::typed::Shown_Whole(a, &okA);
    const qint64 nb = orv::typed::Shown_Whole(b, &okB);
    if (okA != okB) return okA;
    if (okA && na != nb) return na < nb;
    return a < b;
}

// Under the default rounding mode nearbyint takes halves to the even number: width 50 and length
// 35 give 7.5 and so 8, length 37 gives 6.5 and so 6. A text wider than the width gets no indent.
int Half_Even(int width, int length) {
    return std::max(0, static_cast<int>(std::nearbyint((width - length) / 2.0)));
}

class Listing_Writer {
public:
    explicit Listing_Writer(const QString& path) : file_(path) {}

    void Page_Heading() {
        const QString pad(3, QLatin1Char(' '));
        const QString k(Half_Even(50, static_cast<int>(kFirm.size())), QLatin1Char(' '));
        file_.Print_Line();
        file_.Print_Coded_Line(pad + k + g_PrnBoldOn + kFirm);
        file_.Print_Coded_Line(pad + k + QString(kFirm.size(), QLatin1Char('-')) + g_PrnBoldOff);
        file_.Print_Line(pad + QString(Half_Even(50, static_cast<int>(kTitle.size())), QLatin1Char(' ')) + kTitle);
        file_.Print_Line();
        file_.Print_Line();
        lines_ = kHeadingCount;
    }

    void Check_Page_Break(int n) {
        if (lines_ + n > kPageLines) {
            file_.Print_Coded_Line(g_PrnFormFeed);
            Page_Heading();
        }
        lines_ += n;
    }

    // A field at a column: blanks up to it, or that column of the next line
    // when the line already reaches past it.
    void At(int column, const QString& text) {
        if (file_.Column() > column) file_.Print_Line();
        file_.Tab(column);
        file_.Print(text);
    }

    void Body(const std::vector<Exp_Type_Row>& rows) {
        QString previous;
        bool first = true;
        for (const Exp_Type_Row& r : rows) {
            if (first || r.group != previous) {
                Check_Page_Break(2);
                if (!first) {
                    Check_Page_Break(1);
                    file_.Print_Line();
                }
                // Trimmed before use because the dashes below are counted from this text.
                const QString desc = orv::shell::Printable_Text(r.groupDesc).trimmed();
                file_.Print_Coded_Line(QStringLiteral("   ") + g_PrnBoldOn + desc + g_PrnBoldOff);
                file_.Print_Coded_Line(QStringLiteral("   ") + g_PrnBoldOn + QString(desc.size(), QLatin1Char('-')) +
                                 g_PrnBoldOff);
            }
            Check_Page_Break(1);
            At(6, orv::shell::Printable_Text(r.code));
            At(13, orv::shell::Printable_Text(r.desc));
            file_.Print_Line();
            previous = r.group;
            first = false;
        }
    }

    void Close() { file_.Close(); }

private:
    orv::shell::Report_File file_;
    int lines_ = 0;
};

} // namespace

std::vector<Exp_Type_Row> Read_Exp_Type_Listing(orv::db::Connection& c, const QString& group) {
    QString sql = QStringLiteral(
        "SELECT E.EP_GROUP, S.SM_DESC, E.EP_EXPCODE, E.EP_DESC FROM ZB_FIN_EXPTYPES E "
        "JOIN ZB_SUNDRYMST S ON S.SM_RECTYPE = 29 AND S.SM_CODE = E.EP_GROUP");
    QVariantList values;
    if (!group.isEmpty()) {
        sql += QStringLiteral(" WHERE E.EP_GROUP = ?");
        values << group;
    }
    sql += QStringLiteral(" ORDER BY E.EP_GROUP");
    std::vector<Exp_Type_Row> rows;
    c.Walk(sql, values, [&](const orv::db::Row_Values& r) {
        rows.push_back({r["EP_GROUP"].Str(), r["SM_DESC"].Str(), r["EP_EXPCODE"].Str(), r["EP_DESC"].Str()});
    });
    // The query orders by group only. Sorting again puts the codes in numeric order and makes the
    // group order independent of the database's collation.
    std::stable_sort(rows.begin(), rows.end(), [](const Exp_Type_Row& a, const Exp_Type_Row& b) {
        if (a.group != b.group) return a.group < b.group;
        return Code_Before(a.code, b.code);
    });
    return rows;
}

void Write_Exp_Type_Listing(const std::vector<Exp_Type_Row>& rows, const QString& path) {
    Listing_Writer w(path);
    w.Page_Heading();
    w.Body(rows);
    w.Close();
}

} // namespace orv::expenses
