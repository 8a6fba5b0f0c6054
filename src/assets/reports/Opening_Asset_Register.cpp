/*
 * Reads the assets of a company that carry depreciation of the year 2001 and prints them as a
 * fixed-width register with group and grand totals. The query returns its rows already sorted, and
 * the writer relies on that order, because it takes a group to be a run of adjacent rows with the
 * same group code. Amounts travel as whole paise and become text only when a line is laid out.
 * Each line is collected field by field in Lines and then handed to the report file, while a
 * running line count decides where a new page starts.
 */
#include "assets/reports/Opening_Asset_Register.h"

#include "app/Text_Reports.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/shell/Report_Text.h"

#include <algorithm>

namespace orv::assets {

// The depreciation is summed per DP_ID before the join, so several history rows of an asset do not
// multiply its line. That join is an inner one and drops assets without a 2001 row, whereas the
// two lookups are left joins and keep an asset whose group or location code is unknown.
std::vector<Opening_Register_Row> Query_Opening_Asset_Register(orv::db::Connection& c, int company) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT a.AH_ID, COALESCE(a.AH_ASSET_GRP, '0') AS GRP, COALESCE(g.SM_DESC, 'Group Not Defined') AS GRP_DESC, "
                "a.AH_ASSET_CODE, a.AH_SHORT_DESC, a.AH_SUPPLIER_NAME, "
                "COALESCE(l.SM_DESC, 'Location Not Defined') AS LOCATION_DESC, a.AH_IN_SERVICE_DATE, "
                "a.AH_BASIS_FLG, a.AH_DEPRE_RATE, a.AH_ASSET_COST, h.DEPRN "
                "FROM ZB_FA_ASSETS_HEADER a "
                "JOIN (SELECT DP_ID, %1 AS DEPRN FROM ZB_FA_DEPRE_HISTORY WHERE DP_YEAR = '2001' "
                " GROUP BY DP_ID) h ON h.DP_ID = a.AH_ID "
                "LEFT JOIN ZB_SUNDRYMST g ON g.SM_RECTYPE = 31 AND g.SM_CODE = a.AH_ASSET_GRP "
                "LEFT JOIN ZB_SUNDRYMST l ON l.SM_RECTYPE = 6 AND l.SM_CODE = a.AH_CHG_LOCATION "
                "WHERE a.AH_COMPANY = ?")
                .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("COALESCE(DP_AMOUNT, 0)"))),
            {company});
    std::vector<Opening_Register_Row> out;
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Opening_Register_Row r;
        r.id = rs["AH_ID"].Lng();
        r.group = rs["GRP"].Str();
        r.groupDesc = rs["GRP_DESC"].Str();
        r.code = rs["AH_ASSET_CODE"].Str();
        r.description = rs["AH_SHORT_DESC"].Str();
        r.supplier = rs["AH_SUPPLIER_NAME"].Str();
        r.location = rs["LOCATION_DESC"].Str();

        r.inService = rs["AH_IN_SERVICE_DATE"].Date();
        r.basis = rs["AH_BASIS_FLG"].Str();
        r.rate = rs["AH_DEPRE_RATE"].Figure();
        r.cost = rs["AH_ASSET_COST"].Paise();
        // The SQL has already turned the sum into paise, so it is read as a plain integer; the
        // cost above is a raw column and goes through Paise().
        r.deprn = rs["DEPRN"].Lng();
        out.push_back(std::move(r));
    }
    // Groups compare as text, so group "10" comes before "9", while codes compare by the number
    // Shown_Whole gives them. The id settles equal numbers, which keeps the order the same from
    // run to run.
    std::stable_sort(out.begin(), out.end(), [](const Opening_Register_Row& a, const Opening_Register_Row& b) {
        if (a.group != b.group) return a.group < b.group;
        const qint64 ca = orv::typed::Shown_Whole(a.code), cb = orv::typed::Shown_Whole(b.code);
        return ca != cb ? ca < cb : a.id < b.id;
    });
    return out;
}

namespace {

// Lines built field by field: a field placed at a column the line has
// already reached starts a new line at that column.
class Lines {
public:
    explicit Lines(orv::shell::Report_File& file) : file_(file) {}
    void Add(const Coded_Text& text) { line_ += text; }
    // Columns count from 1. With 12 characters in the line, At(16) adds 3 blanks and the text
    // starts in column 16; with 15 it adds none; with 16 the line is printed and the text starts
    // on a new one.
    void At(int column, const Coded_Text& text) {
        if (line_.size() >= column) {
            file_.Print_Coded_Line(line_);
            line_ = {};
        }
        line_ += QString(column - 1 - line_.size(), QLatin1Char(' '));
        line_ += text;
    }
    // Ends the line and returns how many lines it took.
    int End() {
        file_.Print_Coded_Line(line_);
        line_ = {};
        return 1;
    }

private:
    orv::shell::Report_File& file_;
    Coded_Text line_;
};

QString Amount(qint64 paise, int width) { return Format_Amount(orv::money::PaiseText(paise), width, QString()); }

// Eight blanks and 200 dashes end in column 208, which is also where the closing amount of an
// asset ends: 17 characters from column 192.
const QString kRule = QString(8, QLatin1Char(' ')) + QString(200, QLatin1Char('-'));

}  // namespace

// Rows must come in the order of the query: a group split into two runs would be captioned and
// totalled twice. Without rows no heading is printed, only a grand total of zeros and the end
// line.
void Write_Opening_Asset_Register(const QString& path, const QString& companyName, const QDateTime& runAt,
                                  const std::vector<Opening_Register_Row>& rows) {
    Init_Printer_Codes();
    orv::shell::Report_File file(path);
    Lines out(file);
    const QString name = orv::shell::Printable_Text(companyName);
    const QString runDate = runAt.toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
    // Starting above the limit of 60 makes the first asset print a heading; page is still 0 then,
    // so no form feed goes before it.
    int lineCount = 77, page = 0;
    qint64 grandCost = 0, grandOpening = 0, grandDeprn = 0;
    // Captures by reference, so page has to be raised before the call for the new number to be
    // printed.
    auto heading = [&] {
        out.Add(g_PrnCondensedOn);
        out.At(orv::shell::Centred_Column(218, name.size()), name);
        out.End();
        file.Print_Line(QString(90, QLatin1Char(' ')) + QStringLiteral("FIXED ASSET REGISTER FOR THE YEAR ") +
                        QStringLiteral("2001"));
        out.At(187, QStringLiteral("    Page - ") + QString::number(page));
        out.End();
        out.At(187, QStringLiteral("Run Date - ") + runDate);
        out.End();
        file.Print_Coded_Line(g_PrnCondensedOn);
        file.Print_Line(kRule);
        file.Print_Line(QStringLiteral("        Asset Code and Description   ") +
                        QStringLiteral("          Name of Supplier           ") +
                        QStringLiteral("     Location                         In Servic") +
                        QStringLiteral("e  <Depreciation>      Gross Value   ") +
                        QStringLiteral("      Opening      Depreciation            Closing"));
        file.Print_Line(QString(115, QLatin1Char(' ')) + QStringLiteral("Date     Method    Rate") +
                        QString(28, QLatin1Char(' ')) + QStringLiteral("W.D.V.     for the Year             W.D.V."));
        file.Print_Line(kRule);
    };
    size_t i = 0;
    while (i < rows.size()) {
        const QString group = rows[i].group;
        const QString caption = QStringLiteral("GROUP : ") + orv::shell::Printable_Text(rows[i].groupDesc);
        qint64 cost = 0, opening = 0, deprn = 0;
        bool due = true;
        // Shares i with the outer loop and stops at the first row of the next group. It takes at
        // least one row each time, since group was read from rows[i], so the outer loop always
        // advances.
        for (; i < rows.size() && rows[i].group == group; ++i) {
            const Opening_Register_Row& r = rows[i];
            if (lineCount > 60) {
                if (page > 0) file.Print_Coded_Line(g_PrnFormFeed);
                ++page;
                heading();
                lineCount = 8;
                due = true;
            }
            // The caption and its underline are due at the start of a group and again after each
            // page break inside it.
            if (due) {
                for (const QString& text : {caption, QString(caption.size(), QLatin1Char('-'))}) {
                    out.Add(g_PrnCondensedOff + g_PrnBoldOn);
                    out.At(9, text);
                    out.Add(g_PrnBoldOff + g_PrnCondensedOn);
                    out.End();
                }
                lineCount += 2;
                due = false;
            }
            // Thirty characters from column 48 end in column 77, clear of the location at 80,
            // whose own thirty end in 109, before the date at 112.
            const QStringList supplier = Wrap_Text(orv::shell::Printable_Text(r.supplier), 30);
            const QStringList location = Wrap_Text(orv::shell::Printable_Text(r.location), 30);
            // A cost of 1,000.00 with 300.00 brought in gives 700.00 here and again in the closing
            // column.
            const qint64 rowOpening = r.cost - r.deprn;
            // Code "42" is padded to six places; a longer one keeps its first six characters, so
            // the description can start in column 16.
            out.At(9, r.code.rightJustified(6, QLatin1Char(' ')).left(6));
            out.At(16, orv::shell::Printable_Text(r.description));
            out.At(48, supplier.value(0));
            out.At(80, location.value(0));
            // An asset without a valid date gets 11 blanks, which bring the line exactly to the
            // method in column 123.
            out.At(112, (r.inService.isValid() ? r.inService.toString(QStringLiteral("dd-MMM-yyyy")) : QString())
                            .leftJustified(11, QLatin1Char(' ')));
            // Any basis other than "R", an empty one included, prints as SLM.
            out.At(123, r.basis == QLatin1String("R") ? QStringLiteral("   WDV") : QStringLiteral("   SLM"));
            out.At(129, Format_Amount(orv::money::PaiseText(r.rate.Units(2)), 10, QString()));
            out.At(139, Amount(r.cost, 17));
            out.At(156, Amount(rowOpening, 17));
            out.At(174, Amount(r.deprn, 17));
            out.At(192, Amount(r.cost - r.deprn, 17));
            lineCount += out.End();
            cost += r.cost;
            opening += rowOpening;
            deprn += r.deprn;
            // Piece 0 went out with the asset itself. With three supplier pieces and two of
            // location, k = 1 prints both and k = 2 the supplier alone.
            for (int k = 1; k < std::max(supplier.size(), location.size()); ++k) {
                if (k < supplier.size()) out.At(48, supplier[k]);
                if (k < location.size()) out.At(80, location[k]);
                out.Add(QStringLiteral(" "));
                lineCount += out.End();
            }
        }
        // The loop has moved i past the group, so its last row is rows[i - 1].
        const QString total = QStringLiteral("Total for Group ") + orv::shell::Printable_Text(rows[i - 1].groupDesc);
        // Makes the caption end in column 133, before the cost at 139: 20 characters start in
        // column 114. A very long group name starts in column 1 instead.
        out.At(std::max(1, 134 - static_cast<int>(total.size())), total);
        out.At(139, Amount(cost, 17));
        out.At(156, Amount(opening, 17));
        out.At(174, Amount(deprn, 17));
        out.At(192, Amount(cost - deprn, 17));
        out.End();
        file.Print_Line();
        lineCount += 2;
        grandCost += cost;
        grandOpening += opening;
        grandDeprn += deprn;
    }
    out.At(120, g_PrnBoldOn + QStringLiteral("GRAND TOTAL -->"));
    out.At(140, Amount(grandCost, 17));
    out.At(157, Amount(grandOpening, 17));
    out.At(175, Amount(grandDeprn, 17));
    out.At(193, Amount(grandCost - grandDeprn, 17));
    out.Add(g_PrnBoldOff);
    out.End();
    file.Print_Coded_Line(g_PrnCondensedOff);
    file.Print_Line();
    file.Print_Line();
    file.Print_Line(QStringLiteral("   *** End of Run ***"));
    file.Print_Line();
    file.Close();
}

}  // namespace orv::assets
