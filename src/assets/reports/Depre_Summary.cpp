/*
 * Gathers each asset's depreciation for a range of periods and prints it as a paged text report.
 * The query first sums the period rows into a map by asset id, then reads the asset headers and
 * joins the two in memory, keeping opening assets, additions or both. The writer takes those rows
 * in the order given and starts a new group whenever the group code changes, so it depends on the
 * query's ordering by group. Closing values are not stored but worked out on printing as opening
 * less depreciation.
 */
#include "assets/reports/Depre_Summary.h"

#include "assets/reports/Yearly_Asset_Register.h"

#include "platform/db/Money.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/shell/Report_Text.h"

#include <unordered_map>

namespace orv::assets {

namespace {

// Grouped from the paise themselves: four figures a line over thousands of
// lines, where a format read for each figure cost most of the report.
QString Amount17(qint64 paise) { return Grouped_Amount(paise).rightJustified(17); }

// Cuts as well as pads, so that a long description cannot push the figures to its right out of
// their columns.
QString Fit(const QString& text, int width) { return text.left(width).leftJustified(width); }

// As wide as an asset line: 69 characters up to the rate and four amounts of 17 make 137. A change
// to a column's width has to be carried over here and into the heading texts.
const QString kRule = QString(137, QLatin1Char('-'));

} // namespace

// An asset already retired is still read when its retirement date is on or after the first day of
// the From month.
std::vector<Summary_Asset> Query_Depre_Summary(orv::db::Connection& c, const Summary_Selection& s) {
    const orv::db::Sql_Filter own = Ownership_Filter(s.ownership, s.toEnd, QStringLiteral("a."));
    const QString sql = QStringLiteral(
        "SELECT COALESCE(a.AH_ASSET_GRP, '0') AS GRP, a.AH_ASSET_CODE, a.AH_LEASED_ID, a.AH_SHORT_DESC, a.AH_DEPRE_RATE, "
        "a.AH_WDV, a.AH_LEASE_CONVERSION_DATE, a.AH_ASSET_COST, a.AH_BASIS_FLG, COALESCE(m.SM_DESC, 'Not Defined') AS GRP_DESC, "
        "a.AH_OWNERSHIP_FLG, a.AH_IN_SERVICE_DATE, a.AH_ID "
        "FROM ZB_FA_ASSETS_HEADER a "
        "LEFT JOIN ZB_SUNDRYMST m ON m.SM_RECTYPE = 31 AND m.SM_CODE = a.AH_ASSET_GRP "
        "WHERE a.AH_COMPANY = ? AND (a.AH_RETIRE_FLG = 'N' OR (a.AH_RETIRE_FLG = 'Y' AND a.AH_RETIRE_DATE >= ?))%1 "
        "ORDER BY 1, a.AH_ASSET_CODE").arg(own.Sql());
    // The ownership condition is put in at the end of the WHERE clause, so its values follow the
    // company and the month.
    QVariantList values{s.company, s.fromMonth};
    values << own.Values();
    // Per asset: the range's depreciation, whether the range has rows, and
    // the open year's months before it (taken off the written-down value
    // held). Read apart and matched by asset: one pass over each table.
    struct Sums { qint64 deprn = 0, before = 0; bool inRange = false; };
    // Keyed by AH_ID, which the period rows carry as DP_ID.
    std::unordered_map<qint64, Sums> sums;
    // The first three values are the same month, one for each CASE in the order of the select
    // list; the company and the last month belong to the WHERE clause. Rows before the range are
    // read too, since the opening value needs them.
    orv::db::For_Each_Row(
        c,
        QStringLiteral("SELECT DP_ID, %1 AS DEPRE, "
                       "SUM(CASE WHEN DP_PERIOD >= ? THEN 1 ELSE 0 END) AS IN_RANGE, "
                       "%2 AS BEFORE_RANGE "
                       "FROM ZB_FA_DEPRE WHERE DP_COMPANY = ? AND DP_PERIOD <= ? GROUP BY DP_ID")
            .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN DP_PERIOD >= ? THEN COALESCE(DP_AMOUNT, 0) ELSE 0 END")),
                 orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN DP_PERIOD < ? THEN COALESCE(DP_AMOUNT, 0) ELSE 0 END"))),
        {s.fromMonth, s.fromMonth, s.fromMonth, s.company, s.toMonth}, [&](const orv::db::Row_Values& r) {
            // The count of rows in the range is kept apart from the amount, so that an asset whose
            // rows add up to 0 still differs from one that has no rows.
            sums[r["DP_ID"].Lng()] = {r["DEPRE"].Lng(), r["BEFORE_RANGE"].Lng(), r["IN_RANGE"].Lng() > 0};
        });
    std::vector<Summary_Asset> out;
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate inService = rs["AH_IN_SERVICE_DATE"].Date();
        const bool opening = inService.isValid() && inService < s.fromMonth;
        const auto found = sums.find(rs["AH_ID"].Lng());
        // An asset without period rows gets zero sums and counts as having none in the range.
        const Sums sum = found == sums.end() ? Sums{} : found->second;
        // An addition needs a depreciation row in the range besides its date; an opening asset is
        // listed without one. An asset with no in-service date is neither, and is left out under
        // each of the three choices.
        const bool addition = inService.isValid() && inService >= s.fromStart && inService <= s.toEnd && sum.inRange;
        const bool wanted = s.assets == Summary_Assets::Opening     ? opening
                            : s.assets == Summary_Assets::Additions ? addition
                                                                    : opening || addition;
        if (!wanted) continue;
        Summary_Asset a;
        a.group = rs["GRP"].Str();
        a.groupDesc = rs["GRP_DESC"].Str();
        a.code = rs["AH_ASSET_CODE"].Str();
        a.leasedId = rs["AH_LEASED_ID"].Str();
        a.description = rs["AH_SHORT_DESC"].Str();
        a.type = Ownership_At(rs["AH_OWNERSHIP_FLG"].Str(), rs["AH_LEASE_CONVERSION_DATE"].Date(), s.toEnd);
        a.inService = inService;
        a.wdvBasis = rs["AH_BASIS_FLG"].Str() == QLatin1String("R");
        a.rate = rs["AH_DEPRE_RATE"].Str();
        a.costPaise = rs["AH_ASSET_COST"].Paise();
        // With 900 held, 100 charged in the months before the range and 50 within it, the opening
        // is 800 and the report prints a closing value of 750.
        a.opWdvPaise = rs["AH_WDV"].Paise() - sum.before;
        a.deprnPaise = sum.deprn;
        out.push_back(a);
    }
    return out;
}

// Group and grand totals are added up from paise, and the closing total is again opening less
// depreciation, so it agrees with the sum of the closing values above it.
void Write_Depre_Summary(const QString& path, const std::vector<Summary_Asset>& rows, const Summary_Heading& h) {
    orv::shell::Report_File f(path);
    int page = 0;
    qint64 gCost = 0, gWdv = 0, gDep = 0;
    const QString runDate = h.runDate.toString(QStringLiteral("dd.MM.yyyy"));
    // The index is moved on by the inner loop alone. That loop takes at least the first row, whose
    // group matches itself, so the outer loop cannot stand still.
    for (size_t i = 0; i < rows.size();) {
        const QString group = rows[i].group;
        const QString groupDesc = Fit(rows[i].groupDesc, 40);
        qint64 cost = 0, wdv = 0, dep = 0;
        // Any number above the limit tested below would do; it makes the group's first asset print
        // a heading.
        int lines = 77;  // each group begins a page
        for (; i < rows.size() && rows[i].group == group; ++i) {
            const Summary_Asset& a = rows[i];
            // Tested before an asset line is printed. The count restarts at 8 and lines go out up
            // to a count of 60, which gives 53 assets to a page. The form feed comes before each
            // page but the first, so the report does not open with a blank sheet.
            if (lines > 60) {
                if (page > 0) f.Print_Coded_Line(orv::shell::Printer_Code::FormFeed);
                ++page;
                f.Print_Line(QStringLiteral("Date - ") + runDate + QStringLiteral(" ]") + QString(30, ' ') + Fit(h.company, 40) +
                             QString(30, ' ') + QStringLiteral("[ Page - ") + QString::number(page).rightJustified(4));
                f.Print_Line();
                f.Print_Line(QStringLiteral("DEPRECIAITION SUMMARY ") + h.ownershipLabel + QStringLiteral(" FROM ") + h.fromText +
                             QStringLiteral("   TO ") + h.toText + QString(10, ' ') + QStringLiteral("GROUP : ") + groupDesc);
                f.Print_Line();
                f.Print_Line(kRule);
                f.Print_Line(QStringLiteral("Asset Code and Description               Type InService <Depreciation>     Gross "
                                            "Value         Op. WDV /     Depreciation         Closing"));
                f.Print_Line(QStringLiteral("                                                Date     Method  Rate           "
                                            "               Gross Value   for the Year          W.D.V."));
                f.Print_Line(kRule);
                // The number of lines the heading has just printed, blank ones and rules included;
                // it must change along with them.
                lines = 8;
            }
            const QString code = a.code + QStringLiteral("/") + a.leasedId + QStringLiteral(" ");
            // The rate is kept as text and turned into hundredths here, so that the paise
            // formatter can print it with two decimals.
            const QString rate = orv::money::PaiseText(orv::typed::Shown_Figure(a.rate).Units(2)).rightJustified(7);
            f.Print_Line(Fit(code, 10) + QStringLiteral(" ") + Fit(a.description, 30) + QStringLiteral(" ") + Fit(a.type, 5) +
                         QStringLiteral(" ") + Fit(a.inService.toString(QStringLiteral("dd/MM/yy")), 9) + QStringLiteral("  ") +
                         (a.wdvBasis ? QStringLiteral("WDV") : QStringLiteral("SLM")) + rate + Amount17(a.costPaise) +
                         Amount17(a.opWdvPaise) + Amount17(a.deprnPaise) + Amount17(a.opWdvPaise - a.deprnPaise));
            ++lines;
            cost += a.costPaise;
            wdv += a.opWdvPaise;
            dep += a.deprnPaise;
        }
        // Printed without a page test, so the total stays on the page of the group's last asset.
        f.Print_Line(QStringLiteral("        Total for Group ") + groupDesc + Amount17(cost) + Amount17(wdv) + Amount17(dep) +
                     Amount17(wdv - dep));
        f.Print_Line();
        gCost += cost;
        gWdv += wdv;
        gDep += dep;
    }
    // Without rows there is no heading, and the report consists of this line with zeros and the
    // closing lines.
    f.Print_Line(QString(47, ' ') + QStringLiteral("GRAND TOTAL ---->") + Amount17(gCost) + Amount17(gWdv) + Amount17(gDep) +
                 Amount17(gWdv - gDep));
    f.Print_Line();
    f.Print_Line();
    f.Print_Line();
    f.Print_Line(QStringLiteral("   *** End of Run ***"));
    f.Print_Line();
    f.Close();
}

} // namespace orv::assets
