/*
 * Prints a text report in two parts: asset additions in blocks by tax group, then a summary of
 * posted additions by GL code. Each part runs its own query, but both write to one report file and
 * share the page number and the line count. Lines are booked through Page_Break before they are
 * printed, and a heading resets the count. The blocks depend on the query's order by tax group,
 * because a change of group is what closes a block.
 */
#include "assets/reports/Tax_Additions.h"

#include "app/Text_Reports.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/shell/Report_Text.h"

#include <cmath>

namespace orv::assets {

namespace {

QString Amount(qint64 paise) { return Format_Amount(orv::money::PaiseText(paise), 13, QStringLiteral("2")); }

// The C locale gives English month names whatever the language of the machine.
QString Dd_Mmm_Yyyy(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

// Keeps references to the connection and the request, so both must outlive it; Write_Tax_Additions
// uses it as a temporary within one call.
class Writer {
public:
    Writer(orv::db::Connection& c, const QString& path, const Tax_Additions_Request& r) : c_(c), f_(path), r_(r) {}

    // The order is fixed: Blocks expects a detail heading already on the page, and Summary prints
    // its own. With no additions the report still has that first heading, followed by the summary.
    void Run() {
        page_ = 1;
        Detail_Heading();
        Blocks();
        Summary();
        f_.Print_Coded_Line(g_PrnCondensedOff);
        f_.Print_Coded_Line(g_PrnFormFeed);
        f_.Close();
    }

private:
    // Writes at a column; a line already past it goes on to the next line.
    void At(int col, const QString& text) {
        if (f_.Column() > col) f_.Print_Line();
        f_.Tab(col);
        f_.Print(text);
    }
    void Dash() { f_.Print_Line(QStringLiteral(" ") + QString(108, '-')); }
    void Rule(int width) { f_.Print_Line(QStringLiteral(" ") + QString(width, '_')); }
    // Blanks to put before a text so that it stands in the middle. A spare width of 35 gives 17.5
    // and so 18, and one of 37 gives 18.5 and also 18.
    static int Centre(int width, qsizetype length) {
        return static_cast<int>(std::nearbyint(static_cast<double>(width - length) / 2.0));  // half to even
    }
    // The blanks are computed from the bare name, so the printer codes do not shift it. Bold is
    // switched on before the name and off only after the underline, so both lines are bold.
    void Firm(int width) {
        const QString firm = QStringLiteral("Velmont & Company ");
        const int p = Centre(width, firm.size());
        f_.Print_Coded_Line(QStringLiteral(" ") + QString(p, ' ') + g_PrnBoldOn + firm);
        f_.Print_Coded_Line(QStringLiteral(" ") + QString(p, ' ') + QString(firm.size(), '-') + g_PrnBoldOff);
    }
    void Company_And_Page(int width) {
        const QString run = QStringLiteral("Run Date : ") + QLocale::c().toString(r_.runAt, QStringLiteral("dd-MMM-yyyy HH:mm"));
        f_.Print(QStringLiteral(" Company : ") + r_.companyName);
        // Starting at width + 1 less its length, the text ends in the last column: 20 characters
        // on a width of 108 take columns 89 to 108.
        At(width + 1 - static_cast<int>(run.size()), run);
        f_.Print_Line();
        const QString page = QStringLiteral(" Page No : ") + QString::number(page_);
        f_.Print(QStringLiteral(" Year : ") + r_.year);
        At(width + 1 - static_cast<int>(page.size()), page);
        f_.Print_Line();
    }

    void Detail_Heading() {
        f_.Print_Line();
        f_.Print_Coded_Line(g_PrnElite);
        Firm(108);
        const QString title = QStringLiteral("Tax Group wise Asset Additions");
        f_.Print_Line(QStringLiteral(" ") + QString(Centre(108, title.size()), ' ') + title);
        Company_And_Page(108);
        Rule(108);
        f_.Print_Line();
        f_.Print_Line(QStringLiteral(" ") + QStringLiteral("                                        Date of                                           Additions       "));
        f_.Print_Line(QStringLiteral(" ") + QStringLiteral("Asset Code and Description              Capitalization  GL Code   Asset Cost       On/Before         After"));
        f_.Print_Line(QStringLiteral(" ") + QString(81, ' ') + Dd_Mmm_Yyyy(r_.refDate) + QStringLiteral("   ") + Dd_Mmm_Yyyy(r_.refDate));
        Rule(108);
        f_.Print_Line();
        // Leaves 50 lines to book before the limit of 65 in Page_Break.
        lines_ = 15;
        // Raised after printing, so page_ holds the number of the next page.
        ++page_;
    }

    void Summary_Heading() {
        f_.Print_Line();
        f_.Print_Coded_Line(g_PrnCondensedOff);
        Firm(55);
        const QString title = QStringLiteral("GL Code wise Summary");
        f_.Print_Line(QStringLiteral(" ") + QString(Centre(55, title.size()), ' ') + title);
        Company_And_Page(55);
        Rule(55);
        f_.Print_Line();
        f_.Print_Line(QStringLiteral(" GLCode  Description                    Amount"));
        Rule(55);
        f_.Print_Line();
        lines_ = 12;
        ++page_;
    }

    // Books n lines that must stay together and has to be called before they are printed. At 63
    // lines, two more still fit, giving 65; three would give 66, so a new page starts and the
    // count goes on from its heading. The flag selects which heading that page gets.
    void Page_Break(int n, bool detail) {
        if (lines_ + n > 65) {
            f_.Print_Coded_Line(g_PrnFormFeed);
            if (detail) Detail_Heading();
            else Summary_Heading();
        }
        lines_ += n;
    }

    void Total_Line(const QString& caption, qint64 cost, qint64 before, qint64 after) {
        At(11, caption);
        At(66, Amount(cost));
        At(81, Amount(before));
        At(95, Amount(after));
        f_.Print_Line();
    }

    void Blocks() {
        // Inner joins: an asset shows only if it has a tax transaction whose group exists, and it
        // gets one line per such transaction.
        QString sql = QStringLiteral(
            "SELECT a.AH_ASSET_CODE, a.AH_SHORT_DESC, a.AH_IN_SERVICE_DATE, a.AH_ASSET_COST, a.AH_ADDITION_ACC, t.TA_ADDBC, "
            "t.TA_ADDAC, t.TA_ADD_FULL, t.TA_TAXGROUP, g.TG_DESC FROM ZB_FA_ASSETS_HEADER a "
            "JOIN ZB_FA_TAX_TRANSACTIONS t ON t.TA_ID = a.AH_ID JOIN ZB_FA_TAXGROUP g ON g.TG_TAXGROUP = t.TA_TAXGROUP "
            "WHERE a.AH_COMPANY = ? AND a.AH_YEAR = ?");
        QVariantList values{r_.company, r_.year};
        // The condition and its value are added together, which keeps placeholders and values in
        // step.
        if (!r_.ownership.isEmpty()) {
            sql += QStringLiteral(" AND a.AH_OWNERSHIP_FLG = ?");
            values << r_.ownership;
        }
        sql += QStringLiteral(" ORDER BY t.TA_TAXGROUP, a.AH_ASSET_CODE");
        orv::db::Recordset rs(c_);
        rs.Open(sql, values);
        if (rs.RecordCount() == 0) return;
        QString block;
        bool open = false;
        qint64 bCost = 0, bBefore = 0, bAfter = 0, gCost = 0, gBefore = 0, gAfter = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            Page_Break(1, true);
            // The flag open marks the first row; comparing codes alone would take a first group
            // with an empty code for a running block and print no caption.
            if (!open || rs["TA_TAXGROUP"].Str() != block) {
                if (open) {
                    // Closes the previous block with its total, then starts a new page for the
                    // next one.
                    Page_Break(3, true);
                    Dash();
                    Total_Line(block + QStringLiteral(" Total"), bCost, bBefore, bAfter);
                    Dash();
                    f_.Print_Coded_Line(g_PrnFormFeed);
                    Detail_Heading();
                }
                Page_Break(3, true);
                f_.Print_Line();
                f_.Print_Line(QStringLiteral(" ") + rs["TG_DESC"].Str());
                f_.Print_Line();
                // Only the block sums restart; the grand sums run on through all blocks.
                bCost = bBefore = bAfter = 0;
                block = rs["TA_TAXGROUP"].Str();
                open = true;
            }
            const QStringList desc = Wrap_Text(orv::shell::Printable_Text(rs["AH_SHORT_DESC"].Str()), 30);
            const qint64 cost = rs["AH_ASSET_COST"].Paise(), full = rs["TA_ADD_FULL"].Paise();
            qint64 before = rs["TA_ADDBC"].Paise(), after = rs["TA_ADDAC"].Paise();
            // A full addition replaces both stored parts and goes wholly to one side of the
            // reference date. With 5,000.00 in full, an asset in service on that very date shows
            // 5,000.00 before and 0 after.
            if (full != 0) {
                const bool onOrBefore = rs["AH_IN_SERVICE_DATE"].Date() <= r_.refDate;
                before = onOrBefore ? full : 0;
                after = onOrBefore ? 0 : full;
            }
            At(2, rs["AH_ASSET_CODE"].Str());
            At(11, desc.value(0));
            At(44, Dd_Mmm_Yyyy(rs["AH_IN_SERVICE_DATE"].Date()));
            At(58, rs["AH_ADDITION_ACC"].Str());
            At(66, Amount(cost));
            At(81, Amount(before));
            At(95, Amount(after));
            f_.Print_Line();
            // Each further description line is booked singly, so a long description can run on to
            // the next page.
            for (int i = 1; i < desc.size(); ++i) {
                Page_Break(1, true);
                At(11, desc[i]);
                f_.Print_Line();
            }
            bCost += cost;
            gCost += cost;
            bBefore += before;
            gBefore += before;
            bAfter += after;
            gAfter += after;
        }
        // No change of group follows the last block, so its total is printed here, after the loop.
        Page_Break(3, true);
        Dash();
        Total_Line(block + QStringLiteral(" Total"), bCost, bBefore, bAfter);
        Dash();
        Page_Break(3, true);
        Dash();
        Total_Line(QStringLiteral("Grand Total"), gCost, gBefore, gAfter);
        Dash();
        // Ends the last detail page, so that the summary heading comes on a page of its own.
        f_.Print_Coded_Line(g_PrnPica + g_PrnFormFeed);
    }

    void Summary() {
        // The summary counts its pages from 1 again.
        page_ = 1;
        Summary_Heading();
        orv::db::Recordset rs(c_);
        // Debits add and every other flag subtracts: 800.00 debit and 200.00 credit on one GL code
        // give 600.00. Only finalised postings that name an asset count.
        rs.Open(QStringLiteral("SELECT t.TM_GLCODE, g.GM_GLDESC, %1 AS AMOUNT FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                               "WHERE t.TM_YEAR = ? AND t.TM_SRC_COMPANY = ? AND t.TM_ASSET_ID IS NOT NULL AND t.TM_FINALISED_FLG = 'Y' "
                               "AND g.GM_ASSET_ADDITION = 'Y' GROUP BY t.TM_GLCODE, g.GM_GLDESC ORDER BY t.TM_GLCODE")
                    .arg(orv::money::Sum_Paise_Sql(
                        c_, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_CONVERTED ELSE -t.TM_AMOUNT_CONVERTED END"))),
                {r_.year, r_.company});
        if (rs.RecordCount() == 0) return;
        qint64 total = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            Page_Break(1, false);
            At(2, rs["TM_GLCODE"].Str());
            // Thirty characters from column 9 end in column 38, clear of the amount at 41.
            At(9, rs["GM_GLDESC"].Str().left(30));
            At(41, Amount(rs["AMOUNT"].Lng()));
            f_.Print_Line();
            total += rs["AMOUNT"].Lng();

        }
        Page_Break(3, false);
        Rule(55);
        At(41, Amount(total));
        f_.Print_Line();
        Rule(55);
    }

    orv::db::Connection& c_;
    orv::shell::Report_File f_;
    const Tax_Additions_Request& r_;
    int page_ = 1;
    // Lines booked on the current page, the heading included.
    int lines_ = 0;
};

} // namespace

void Write_Tax_Additions(orv::db::Connection& c, const QString& path, const Tax_Additions_Request& r) {
    Writer(c, path, r).Run();
}

} // namespace orv::assets
