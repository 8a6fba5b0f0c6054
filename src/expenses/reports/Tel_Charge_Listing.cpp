/*
 * Reads telephone charges with their authority's supplier name and GL codes from the database, and
 * prints them as a paged text report. Query_Tel_Charge_Listing returns flat rows sorted by
 * authority; Write_Tel_Charge_Listing passes such rows to a Listing_Writer, which finds the groups
 * by comparing neighbouring rows and so depends on that sort order. The writer holds the open
 * file, the page number and the count of lines used on the page. Its heading has to come before
 * the body, and End comes last because it closes the file.
 */
#include "expenses/reports/Tel_Charge_Listing.h"

#include "app/Text_Reports.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/shell/Report_Text.h"

#include <QLocale>

namespace orv::expenses {

namespace {
constexpr int Width = 147;       // columns 4 to 150
constexpr int Page_Lines = 65;   // 13 heading lines and 52 body lines
const QString Firm = QStringLiteral("Velmont & Company ");
const QString Title = QStringLiteral("Authoritywise Telephone Charges Listing");

class Listing_Writer {
public:
    Listing_Writer(const QString& path, const QString& authorityText, const QDateTime& runDate)
        : f_(path), authority_(authorityText.trimmed()) {
        run_ = QStringLiteral("Run Date : ") + QLocale::c().toString(runDate, QStringLiteral("dd-MMM-yyyy HH:mm"));
    }

    void Heading() {
        const QString pad(3, QLatin1Char(' '));
        f_.Print_Line();
        f_.Print_Coded_Line(g_PrnCondensedOn);
        const int c = Centre_Blanks(Firm, Width);
        f_.Print(pad);
        Go_To_Column(f_, c);
        f_.Print_Coded_Line(g_PrnBoldOn + Firm);
        f_.Print(pad);
        Go_To_Column(f_, c);
        f_.Print_Coded_Line(QString(Firm.size(), QLatin1Char('-')) + g_PrnBoldOff);
        f_.Print(pad);
        Go_To_Column(f_, Centre_Blanks(Title, Width));
        f_.Print_Line(Title);
        // The run date text has 28 characters, as in "Run Date : 05-Apr-2004 09:30", so this gives
        // 150 - 28 = 122. The page number uses the same column and stands under it.
        const int runColumn = 150 - static_cast<int>(run_.size());
        f_.Print(pad);
        Go_To_Column(f_, runColumn);
        f_.Print_Line(run_);
        f_.Print(pad + QStringLiteral("Authority : ") + orv::shell::Printable_Text(authority_));
        Go_To_Column(f_, runColumn);
        f_.Print_Line(QStringLiteral("Page No : ") + QString::number(page_));
        f_.Print_Line(pad + QString(Width, QLatin1Char('_')));
        f_.Print_Line();
        // The captions are spaced by hand over the columns that Body and Charge go to: the GL
        // caption starts at 45 and is 22 wide, and two blanks later the charge type starts at 69.
        // Move a column in both places.
        f_.Print_Line(pad + QStringLiteral("Authority                                ------ GL Code -------  Charge Type Description                  Charge Name"));
        f_.Print_Line(pad + QStringLiteral("                                           Cr   Exp   Rec  Dep.                                                    "));
        f_.Print_Line(pad + QString(Width, QLatin1Char('_')));
        f_.Print_Line();
        // Equals the number of lines printed above; a line added to the heading must be counted
        // here, or the pages run too long.
        lines_ = 13;
        ++page_;
    }

    // Before every body line: a full page ends with a form feed and the
    // next page's heading.
    void Page_Check() {
        // The count runs from 13 after a heading to 65 after 52 body lines; the next call finds 66
        // > 65, starts a page and leaves the count at 14.
        if (lines_ + 1 > Page_Lines) {
            f_.Print_Coded_Line(g_PrnFormFeed);
            Heading();
        }
        ++lines_;
    }

    // Ends the printed line, so whatever belongs to its left must be printed first.
    void Charge(const Tel_Charge_Listing_Row& r) {
        Go_To_Column(f_, 69);
        f_.Print(orv::shell::Printable_Text(r.typeName));
        Go_To_Column(f_, 110);
        f_.Print_Line(orv::shell::Printable_Text(r.chargeName));
    }

    void Body(const std::vector<Tel_Charge_Listing_Row>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const Tel_Charge_Listing_Row& r = rows[i];
            Page_Check();
            // Only the row just before is compared, so an authority whose rows were not adjacent
            // would get its name and codes again.
            if (i > 0 && r.authority == rows[i - 1].authority) {
                Charge(r);
                continue;
            }
            QStringList name;
            if (!r.authorityName.isEmpty()) name = Wrap_Text(orv::shell::Printable_Text(r.authorityName), 40);
            if (!name.isEmpty()) {
                Go_To_Column(f_, 4);
                f_.Print(name[0]);
            }
            const std::pair<int, const QString*> gls[] = {{45, &r.crGl}, {51, &r.expGl}, {57, &r.recGl}, {63, &r.depGl}};
            for (const auto& [column, code] : gls) {
                Go_To_Column(f_, column);
                f_.Print(orv::shell::Printable_Text(*code));
            }
            Charge(r);
            if (name.size() < 2) continue;
            // The name's second line stands beside the authority's next charge.
            Page_Check();
            Go_To_Column(f_, 4);
            f_.Print(name[1]);
            // Taking the next row here uses it up. With three charges and a two-line name, row 0
            // prints beside name[0], row 1 beside name[1], and the loop goes on at row 2, which
            // still matches row 1's authority.
            if (i + 1 < rows.size() && rows[i + 1].authority == r.authority) Charge(rows[++i]);
            else f_.Print_Line();
        }
    }

    void End() {
        f_.Print_Line(QStringLiteral("   ****End of Report****"));
        f_.Print_Coded_Line(g_PrnCondensedOff);
        f_.Print_Coded_Line(g_PrnFormFeed);
        f_.Close();
    }

private:
    orv::shell::Report_File f_;
    QString authority_, run_;
    int page_ = 1;
    int lines_ = 0;
};
} // namespace

std::vector<Tel_Charge_Listing_Row> Query_Tel_Charge_Listing(orv::db::Connection& c, const QString& authority) {
    QString sql = QStringLiteral(
        "SELECT a.TA_AUTHORITY, s.SM_NAME, a.TA_CRGL_CODE, a.TA_EXPGL_CODE, a.TA_RECOVERYGL_CODE, a.TA_DEPOSITGL_CODE, "
        "t.CT_NAME, a.TA_CHARGE_NAME FROM ZB_TEL_CHARGES a "
        "LEFT JOIN ZB_TEL_CHARGE_TYPES t ON t.CT_TYPE = a.TA_CHARGE_TYPE "
        "LEFT JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = a.TA_AUTHORITY");
    QVariantList values;
    if (!authority.isEmpty()) {
        sql += QStringLiteral(" WHERE a.TA_AUTHORITY = ?");
        values << authority;
    }
    orv::db::Recordset rs(c);
    // COALESCE keeps the null of a missing type out of the sort, since databases differ on where
    // nulls go.
    rs.Open(sql + QStringLiteral(" ORDER BY a.TA_AUTHORITY, COALESCE(t.CT_NAME, ''), a.TA_CHARGE_NAME"), values);
    std::vector<Tel_Charge_Listing_Row> rows;
    rows.reserve(rs.RecordCount());
    // The braces fill the row by position and its fields are all QString, so a swapped pair would
    // compile and print under the wrong caption.
    for (; !rs.Eof(); rs.MoveNext())
        rows.push_back({rs["TA_AUTHORITY"].Str(), rs["SM_NAME"].Str(), rs["TA_CRGL_CODE"].Str(), rs["TA_EXPGL_CODE"].Str(), rs["TA_RECOVERYGL_CODE"].Str(), rs["TA_DEPOSITGL_CODE"].Str(), rs["CT_NAME"].Str(),
                        rs["TA_CHARGE_NAME"].Str()});
    return rows;
}

void Write_Tel_Charge_Listing(const QString& path, const std::vector<Tel_Charge_Listing_Row>& rows,
                              const QString& authorityText, const QDateTime& runDate) {
    Listing_Writer w(path, authorityText, runDate);
    w.Heading();
    w.Body(rows);
    w.End();
}

} // namespace orv::expenses
