/*
 * Turns the posted lines of a GL code into report rows in two separate steps, a read and a fill.
 * The query copies its rows into a vector of Income_Line; the fill walks that vector once to count
 * the grid rows and once more to write them. The steps are tied by order: the fill opens a new
 * group whenever the party differs from that of the line before, so it counts on the query's
 * sorting. The grid has to be laid out by Init_Income_Grid first, as the fill addresses its
 * columns by the cols:: numbers.
 */
#include "documents/reports/Client_Income.h"

#include "app/kit/Listing_Kit.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/VSFlexGrid.h"

#include <QColor>
#include <QLocale>

namespace orv::income {

std::vector<Income_Line> Query_Client_Income(orv::db::Connection& c, const Income_Query& q) {
    // The party conditions stand after the fixed ones in the WHERE, so their values are appended
    // after the fixed values; the ? marks are filled by position.
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("t.TM_PARTYTYPE"), q.partyType);
    f.And_Equal(QStringLiteral("t.TM_PARTYCODE"), q.partyCode);
    orv::db::Recordset rs(c);
    // The inner join leaves out a line whose type has no ZB_TRXTYPE row for its source company.
    // Sorting by party code and then type keeps the lines of a party together, as the grouping in
    // Fill_Income_Grid needs.
    rs.Open(QStringLiteral("SELECT t.TM_TRXID, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_PARTYTYPE, t.TM_PARTYCODE, "
                           "t.TM_PARTICULARS, t.TM_DRCR_FLG, t.TM_AMOUNT_CONVERTED, t.TM_JVTRX, t.TM_ENTERED_BY, "
                           "t.TM_ENTRYDATE, t.TM_STATUS, CASE WHEN t.TM_STORY IS NULL THEN 0 ELSE 1 END AS HAS_STORY, "
                           "y.TRX_DOCCODE FROM ZB_FIN_TRXMAIN t "
                           "JOIN ZB_TRXTYPE y ON y.TRX_COMPANY = t.TM_SRC_COMPANY AND y.TRX_TYPE = t.TM_TRXTYPE "
                           "WHERE t.TM_CHARGE_COMPANY = ? AND t.TM_GLCODE = ? AND t.TM_FINALISED_FLG = 'Y' "
                           "AND t.TM_PERIOD >= ? AND t.TM_PERIOD <= ?") +
                f.Sql() +
                QStringLiteral(" ORDER BY CASE WHEN t.TM_PARTYCODE IS NULL THEN 1 ELSE 0 END, t.TM_PARTYCODE, "
                               "t.TM_PARTYTYPE, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_TRXID, t.TM_SRNO"),
            QVariantList{q.company, q.glCode, q.fromPeriod, q.toPeriod} + f.Values());
    std::vector<Income_Line> out;
    out.reserve(static_cast<size_t>(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        Income_Line l;
        l.trxId = rs["TM_TRXID"].Lng();
        l.trxType = rs["TM_TRXTYPE"].Str();
        l.docNo = rs["TM_DOCNO"].DocNo();
        l.docDate = rs["TM_DOCDATE"].Date();
        l.partyType = rs["TM_PARTYTYPE"].Str();
        l.partyCode = rs["TM_PARTYCODE"].Str();
        l.particulars = rs["TM_PARTICULARS"].Str();
        const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        // One side is set and the other keeps its 0, by which the fill chooses the column. A flag
        // other than D or C leaves both at 0.
        const QString side = rs["TM_DRCR_FLG"].Str();
        if (side == QLatin1String("D")) l.dr = amount;
        else if (side == QLatin1String("C")) l.cr = amount;
        l.jvTrx = rs["TM_JVTRX"].Str();
        l.enteredBy = rs["TM_ENTERED_BY"].Str();
        l.entryDate = rs["TM_ENTRYDATE"].DateTime();
        l.reversed = rs["TM_STATUS"].Str() == QLatin1String("R");
        l.story = rs["HAS_STORY"].Int() != 0;
        l.accrual = rs["TRX_DOCCODE"].Str().trimmed() == QLatin1String("25");
        out.push_back(std::move(l));
    }
    return out;
}

// A net of exactly 0 gets no suffix. With dr 100000 and cr 250000 the net is -150000, negated
// before formatting so that the text carries the suffix and no minus sign.
QString Net_Text(qint64 dr, qint64 cr) {
    const qint64 net = dr - cr;
    return net < 0 ? orv::money::PaiseText(-net) + QStringLiteral(" Cr") : orv::money::PaiseText(net);
}

namespace {
// The columns of the report grid; the line's id and generated kind hidden,
// with a spare hidden column between them.
namespace cols {
// These numbers are positions in the table of Init_Income_Grid: TrxId is 8, JvTrx is 10, and
// Count, 15, equals the number of entries there. A column added or moved here has to be added or
// moved there too.
enum : int {
    TrxType, DocNo, DocDate, Party, Particulars, AmountDr, AmountCr, NetAmount,
    TrxId, Spare, JvTrx, EnteredBy, EnteredDate, Story, Status, Count
};
}
} // namespace

void Init_Income_Grid(orv::ui::VSFlexGrid& g) {
    // The table follows the keys of cols::.
    Init_Listing_Grid(g, {{"TrxType", 1000, 5},
                          {"DocNo", 800, 8},
                          {"Doc Date", 1100, 10},
                          {"Party", 1000, 10, true},
                          {"Particulars", 3450, 30},
                          {"Amount Dr.", 1575, 13},
                          {"Amount Cr.", 1575, 13},
                          {"Net Amount", 1675, 13},
                          {"", 1000, 8, true},
                          {"", 1000, 8, true},
                          {"", 1000, 8, true},
                          {"Entered By", 1100, 10},
                          {"Entered Date", 1100, 10},
                          {"Story", 1000, 10},
                          {"Status", 1000, 10}});
    g.SetExplorerBar(5);
    for (int c : {cols::AmountDr, cols::AmountCr, cols::NetAmount}) g.SetColAlignment(c, 7);
}

void Fill_Income_Grid(orv::ui::VSFlexGrid& g, const std::vector<Income_Line>& lines,
                      const std::function<QString(const QString&, const QString&)>& partyName) {
    const QColor blue(Qt::blue), red(Qt::red);
    QString key;
    // When no line has a party code, the lines stand without a heading.
    bool anyParty = false;
    int groups = 0;
    // Counts the groups ahead so that the grid is sized once. This test has to split the lines
    // just as the key comparison in the writing loop does, or the rows set would not match the
    // rows written.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].partyCode.isEmpty()) anyParty = true;
        if (i == 0 || lines[i].partyType != lines[i - 1].partyType || lines[i].partyCode != lines[i - 1].partyCode) ++groups;
    }
    g.SetRedraw(false);
    // The column headings, the lines, one or two extra rows a group and the grand total. Five
    // lines of two parties with codes give 1 + 5 + 2 * 2 + 1 = 11 rows; three lines with neither
    // code nor type give 1 + 3 + 1 + 1 = 6.
    g.SetRows(lines.empty() ? 1 : 1 + static_cast<int>(lines.size()) + groups * (anyParty ? 2 : 1) + 1);
    // Row 0 holds the column headings, so writing starts at 1.
    int next = 1;
    auto add = [&next]() { return next++; };
    auto total = [&](const QString& caption, qint64 dr, qint64 cr) {
        const int r = add();
        g.SetTextMatrix(r, cols::Particulars, caption);
        g.SetTextMatrix(r, cols::AmountDr, orv::money::PaiseText(dr));
        g.SetTextMatrix(r, cols::AmountCr, orv::money::PaiseText(cr));
        g.SetTextMatrix(r, cols::NetAmount, Net_Text(dr, cr));
        g.SetIsSubtotal(r, true);
        g.SetCell(orv::ui::Grid_Cell::Fore_Color, r, cols::Particulars, r, cols::NetAmount, blue);
        g.SetCell(orv::ui::Grid_Cell::Font_Bold, r, cols::Particulars, r, cols::NetAmount, true);
    };
    qint64 partyDr = 0, partyCr = 0, grandDr = 0, grandCr = 0;
    bool open = false;
    for (const Income_Line& l : lines) {
        // Without the separator, type A with code BC and type AB with code C would give the same
        // key.
        const QString k = l.partyType + QLatin1Char('\x1f') + l.partyCode;
        if (!open || k != key) {
            // The finished party's total has to be written before its sums are cleared for the
            // next one.
            if (open) total(QStringLiteral("Total"), partyDr, partyCr);
            partyDr = partyCr = 0;
            open = true;
            key = k;
            if (anyParty) {
                const int h = add();
                g.SetTextMatrix(h, cols::Party, l.partyCode);
                g.SetTextMatrix(h, cols::Particulars,
                                l.partyType.isEmpty() ? QStringLiteral("No Party") : partyName(l.partyType, l.partyCode));
                g.SetCell(orv::ui::Grid_Cell::Fore_Color, h, cols::Particulars, blue);
                g.SetCell(orv::ui::Grid_Cell::Font_Bold, h, cols::Particulars, true);
            }
        }
        const int r = add();
        g.SetTextMatrix(r, cols::TrxType, l.trxType);
        g.SetTextMatrix(r, cols::DocNo, orv::doc::Doc_No_Text(l.docNo));
        g.SetTextMatrix(r, cols::DocDate, QLocale::c().toString(l.docDate, QStringLiteral("dd-MMM-yyyy")));
        g.SetTextMatrix(r, cols::Party, l.partyCode);
        g.SetTextMatrix(r, cols::Particulars, l.particulars);
        // A line with both sides at 0 shows its zero under Dr.
        g.SetTextMatrix(r, l.cr != 0 ? cols::AmountCr : cols::AmountDr, orv::money::PaiseText(l.cr != 0 ? l.cr : l.dr));
        g.SetTextMatrix(r, cols::TrxId, QString::number(l.trxId));
        g.SetTextMatrix(r, cols::JvTrx, l.jvTrx);
        g.SetTextMatrix(r, cols::EnteredBy, l.enteredBy);
        g.SetTextMatrix(r, cols::EnteredDate, QLocale::c().toString(l.entryDate.date(), QStringLiteral("dd-MMM-yyyy")));
        // A reversed line is only marked; its amounts still enter the totals below.
        if (l.reversed) g.SetTextMatrix(r, cols::Status, QStringLiteral("Reversed"));
        if (l.accrual) g.SetCell(orv::ui::Grid_Cell::Fore_Color, r, cols::TrxType, r, cols::Status, red);
        if (l.story) {
            g.SetTextMatrix(r, cols::Story, QStringLiteral("*"));
            g.SetCell(orv::ui::Grid_Cell::Fore_Color, r, cols::Story, red);
            g.SetCell(orv::ui::Grid_Cell::Font_Bold, r, cols::Story, true);
        }
        partyDr += l.dr;
        partyCr += l.cr;
        grandDr += l.dr;
        grandCr += l.cr;
    }
    // No later line follows to close the last party, so it is closed here. Without lines, open
    // stays false and no total is written, in step with the single row set above.
    if (open) {
        total(QStringLiteral("Total"), partyDr, partyCr);
        total(QStringLiteral("Grand Total"), grandDr, grandCr);
    }
    g.SetRedraw(true);
}

} // namespace orv::income
