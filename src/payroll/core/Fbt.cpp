/*
 * Keeps a company's fringe benefit tax quarters and reckons the tax on the posted lines of one GL
 * code. Periods are held as first-of-month dates, so typed text, table values and comparisons
 * agree whatever day they carried. The calendar side loads four quarters, checks a typed month and
 * saves or freezes them; the valuation side lists the lines, sums the ticked ones and stores the
 * figures. The two sides meet in the quarter's freeze flag, which is tested before a month or a
 * valuation is written. Rules that fail throw a Refusal, and the functions that open their own
 * transaction commit only as their last database step.
 */
#include "payroll/core/Fbt.h"

#include "platform/db/Reckon.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Message_Box.h"

#include <QLocale>
#include <cmath>

namespace orv::payroll {

namespace {

// Drops the day so that comparisons go by month alone: 17 June 2007 becomes 1 June 2007. An
// invalid date stays invalid instead of turning into a real month.
QDate Month_Of(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate(); }

// A rule's refusal, worded as the FBT forms word every failure.
[[noreturn]] void Refuse(const QString& why) { throw orv::db::Refusal(QStringLiteral(" ERROR  : ") + why); }

} // namespace

QString Company_List_Sql() {
    return QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST ORDER BY CP_COMPANYID");
}

// GROUP BY folds the calendar's rows of a year into one, with the earliest start and the latest
// end among them. The order of the columns matters to callers that read them by number.
QString Fin_Year_List_Sql() {
    return QStringLiteral("SELECT GC_YEAR AS Year, MIN(GC_YEAR_START_DATE) AS Start_Date, MAX(GC_YEAR_END_DATE) AS End_Date, "
                          "MAX(GC_YEAR_STATUS) AS Status, MIN(GC_YEAR_START_DATE) AS Start FROM ZB_FIN_CALENDER "
                          "WHERE GC_COMPANY = ? GROUP BY GC_YEAR ORDER BY GC_YEAR");
}

// Takes whatever date the grid's parser accepts and drops its day. The parsed value is read only
// on success, so refused text gives an invalid date.
QDate Parse_Fbt_Month(const QString& text) {
    QDateTime when;
    return orv::ui::grid::Parse_Date(text, &when) ? Month_Of(when.date()) : QDate();
}

// The C locale keeps the month names English whatever the user's settings, so June 2007 is
// "Jun-2007" on every machine.
QString Fbt_Month_Text(const QDate& month) {
    return month.isValid() ? QLocale::c().toString(month, QStringLiteral("MMM-yyyy")) : QString();
}

std::vector<Fbt_Quarter> Load_Fbt_Quarters(orv::db::Connection& c, int company, const QString& year) {
    std::vector<Fbt_Quarter> out;
    // Seeds all four quarters as open and not stored. The result thus has four entries even for a
    // year without rows, and Save_Fbt_Calendar relies on that when it indexes by quarter number.
    for (int q = 1; q <= 4; ++q) out.push_back({q, {}, false, false});
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT FC_QUARTER, FC_UPTO_PERIOD, FC_FREEZE_YN FROM ZB_FIN_FBT_CALENDAR "
                           "WHERE FC_COMPANY = ? AND FC_YEAR = ? ORDER BY FC_QUARTER"),
            {company, year});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int q = rs["FC_QUARTER"].Int();
        // The number becomes an index into the four seeded entries, so a row outside 1 to 4 must
        // be passed over here.
        if (q < 1 || q > 4) continue;
        out[q - 1] = {q, Month_Of(rs["FC_UPTO_PERIOD"].Date()), rs["FC_FREEZE_YN"].Str() == QLatin1String("Y"), true};
    }
    return out;
}

// The first rule broken is the one reported. Neighbouring quarters may share a month: with the
// previous quarter up to Jun-2007, "Jun-2007" passes and "May-2007" is refused.
void Check_Upto_Month(const QString& typed, const QDate& above, const QDate& below, const QDate& yearStart,
                      const QDate& yearEnd) {
    using orv::db::Refusal;
    using namespace orv::ui;
    const QDate m = Parse_Fbt_Month(typed);
    if (!m.isValid()) throw Refusal(QStringLiteral(" Enter Valid Date."), vbCritical);
    // An invalid neighbour means that quarter has no month yet and sets no limit. The year's two
    // dates further down have no such exemption and must be given.
    if (above.isValid() && m < Month_Of(above))
        throw Refusal(QStringLiteral("Upto Date cannot be less than previous quarter's upto date. "), vbInformation);
    if (below.isValid() && m > Month_Of(below))
        throw Refusal(QStringLiteral("Upto Date cannot be more than next quarter's upto date."), vbInformation);
    if (m < Month_Of(yearStart) || m > Month_Of(yearEnd))
        throw Refusal(QStringLiteral("Date does not fall in selected year."), vbInformation);
}

void Save_Fbt_Calendar(orv::db::Connection& c, int company, const QString& year, const std::vector<Fbt_Quarter>& quarters) {
    // Locked before the read, so that the stored and frozen flags found next still hold when the
    // rows are written.
    c.LockTableForWrite(QStringLiteral("ZB_FIN_FBT_CALENDAR"));
    const auto stored = Load_Fbt_Quarters(c, company, year);
    for (const auto& q : quarters) {
        // A quarter without a month is skipped, not cleared: a month stored earlier stays in the
        // table.
        if (!q.upto.isValid() || q.quarter < 1 || q.quarter > 4) continue;
        const auto& now = stored[q.quarter - 1];
        if (now.frozen) continue;  // a frozen quarter's month stays as it was frozen
        orv::db::Row r(QStringLiteral("ZB_FIN_FBT_CALENDAR"));
        r.Set(QStringLiteral("FC_UPTO_PERIOD"), Month_Of(q.upto));
        if (now.stored) {
            r.Update(c, QStringLiteral("FC_COMPANY = ? AND FC_YEAR = ? AND FC_QUARTER = ?"), {company, year, q.quarter});
        } else {
            // The open flag is written explicitly because Freeze_Fbt_Quarter matches only rows
            // whose flag is 'N'.
            r.Set({{"FC_COMPANY", company}, {"FC_YEAR", year}, {"FC_QUARTER", q.quarter}, {"FC_FREEZE_YN", "N"}});
            r.Insert(c);
        }
    }
}

void Freeze_Fbt_Quarter(orv::db::Connection& c, int company, const QString& year, int quarter, const QString& user) {
    if (company == 0) Refuse(QStringLiteral("Select Company"));
    if (year.isEmpty()) Refuse(QStringLiteral("Select Year"));
    if (quarter == 0) Refuse(QStringLiteral("Select Quarter"));
    orv::db::Transaction trx(c);
    // The test for an open quarter sits in the WHERE clause, so checking and freezing are one
    // statement. Of two users freezing the same quarter, the second finds no row with 'N' left and
    // gets a count of 0.
    const long n = orv::db::Row(QStringLiteral("ZB_FIN_FBT_CALENDAR"))
                       .Set({{"FC_FREEZE_YN", QStringLiteral("Y")}, {"FC_FREEZE_BY", user}, {"FC_FREEZE_DATE", c.ServerNow()}})
                       .Update_Any(c, QStringLiteral("FC_COMPANY = ? AND FC_YEAR = ? AND FC_QUARTER = ? AND FC_FREEZE_YN = 'N'"),
                                   {company, year, quarter});
    // Thrown before the commit. The count can't tell a frozen quarter from one never defined,
    // hence the wording that covers both.
    if (n != 1) Refuse(QStringLiteral("Quarter %1 is already frozen or not defined").arg(quarter));
    trx.Commit();
}

// Example: debits of 150000 and credits of 50000 paise leave a net of 100000; at 20 percent the
// valuation is 20000, and the tax on it 6732. The tax is taken on the valuation already rounded to
// whole paise, not on the net. Credits above the debits give a negative net, which is carried on
// as it is.
Fbt_Figures Fbt_Value(qint64 debits, qint64 credits, const orv::money::Figure& percent) {
    Fbt_Figures f;
    f.net = debits - credits;
    const std::optional<qint64> valuation = orv::money::Percent_Of_Paise(f.net, percent);
    // A valuation that doesn't fit leaves the tax empty too, so the single test on the tax covers
    // both figures.
    const std::optional<qint64> tax =
        valuation ? orv::money::Percent_Of_Paise(*valuation, orv::money::Figure{kFbtTaxRateBp, 2}) : std::nullopt;
    if (!tax) Refuse(orv::money::Too_Wide_Text(QStringLiteral("The valuation")));
    f.valuation = *valuation;
    f.tax = *tax;
    return f;
}

std::vector<Fbt_Line> Query_Fbt_Lines(orv::db::Connection& c, int company, const QString& year, const QDate& from,
                                      const QDate& to, const QString& glCode) {
    // The left join keeps lines whose party isn't in the view. The last condition drops a reversed
    // line unless it is already marked 'Y', so a tick from an earlier save stays visible and can
    // be taken off. Both end months are included.
    QString sql = QStringLiteral(
        "SELECT t.TM_TRXID, t.TM_SRNO, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_PARTYCODE, p.PARTYNAME, "
        "t.TM_DRCR_FLG, t.TM_AMOUNT_CONVERTED, t.TM_PARTICULARS, t.TM_ENTERED_BY, t.TM_ENTRYDATE, t.TM_FBT_LINK, "
        "t.TM_REV_TRXID FROM ZB_FIN_TRXMAIN t "
        "LEFT JOIN VIEW_PARTYMST p ON p.PARTYTYPE = t.TM_PARTYTYPE AND p.PARTYCODE = t.TM_PARTYCODE "
        "WHERE t.TM_GLCODE = ? AND t.TM_FINALISED_FLG = 'Y' AND t.TM_SRC_COMPANY = ? AND t.TM_YEAR = ? "
        "AND t.TM_PERIOD >= ? AND t.TM_PERIOD <= ? AND t.TM_TRXTYPE <> 'MJV' "
        "AND (t.TM_REV_TRXID IS NULL OR t.TM_FBT_LINK = 'Y')");
    // In the order of the question marks above. The asset condition adds none, so this list serves
    // both forms of the statement.
    QVariantList values{glCode, company, year, Month_Of(from), Month_Of(to)};
    // Asset purchases count only for assets that carry the tax.
    if (glCode == QLatin1String("3893") || glCode == QLatin1String("3052"))
        sql += QStringLiteral(" AND t.TM_ASSET_ID IN (SELECT AH_ID FROM ZB_FA_ASSETS_HEADER WHERE AH_FBT_APPLICABLE = 'Y')");
    // Appended last, since the optional asset condition still belongs to the WHERE clause.
    sql += QStringLiteral(" ORDER BY t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO");
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    std::vector<Fbt_Line> out;
    // A quarter's lines of a GL: the columns are found once.
    const int trx = rs.FieldIndex(QStringLiteral("TM_TRXID")), srNo = rs.FieldIndex(QStringLiteral("TM_SRNO")),
              type = rs.FieldIndex(QStringLiteral("TM_TRXTYPE")), docNo = rs.FieldIndex(QStringLiteral("TM_DOCNO")),
              docDate = rs.FieldIndex(QStringLiteral("TM_DOCDATE")), party = rs.FieldIndex(QStringLiteral("TM_PARTYCODE")),
              name = rs.FieldIndex(QStringLiteral("PARTYNAME")), side = rs.FieldIndex(QStringLiteral("TM_DRCR_FLG")),
              amount = rs.FieldIndex(QStringLiteral("TM_AMOUNT_CONVERTED")),
              particulars = rs.FieldIndex(QStringLiteral("TM_PARTICULARS")), by = rs.FieldIndex(QStringLiteral("TM_ENTERED_BY")),
              entered = rs.FieldIndex(QStringLiteral("TM_ENTRYDATE")), link = rs.FieldIndex(QStringLiteral("TM_FBT_LINK")),
              reversal = rs.FieldIndex(QStringLiteral("TM_REV_TRXID"));
    for (; !rs.Eof(); rs.MoveNext()) {
        // Starts with both amounts at 0, and the side flag then fills one of them: "D" the debit,
        // anything else the credit. Write_Fbt_Valuation can therefore add both fields of a line
        // without looking at its side.
        Fbt_Line l;
        l.trxId = rs[trx].Lng();
        l.srNo = rs[srNo].Int();
        l.trxType = rs[type].Str();
        l.docNo = rs[docNo].Str();
        l.docDate = rs[docDate].DateTime().date();
        l.partyCode = rs[party].Str();
        l.partyName = rs[name].Str();
        (rs[side].Str() == QLatin1String("D") ? l.debit : l.credit) = rs[amount].Paise();
        l.particulars = rs[particulars].Str();
        l.enteredBy = rs[by].Str();
        l.entryDate = rs[entered].DateTime().date();
        l.ticked = rs[link].Str() == QLatin1String("Y");
        l.reversed = !rs[reversal].IsNull();
        out.push_back(l);
    }
    return out;
}

std::optional<Fbt_Saved> Load_Fbt_Valuation(orv::db::Connection& c, int company, const QString& year, int quarter,
                                            const QString& glCode) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT FV_NET_EXP, FV_VALUATION, FV_TAX_AMOUNT FROM ZB_FIN_FBT_VALUATION WHERE FV_COMPANY = ? "
                           "AND FV_YEAR = ? AND FV_QUARTER = ? AND FV_GLCODE = ?"),
            {company, year, quarter, glCode});
    if (rs.Eof()) return std::nullopt;
    // Keeps an empty column apart from a stored zero: null comes back as no value, 0 as 0 paise.
    auto get = [&](const char* column) {
        const orv::db::Field f = rs[QLatin1String(column)];
        return f.IsNull() ? std::optional<qint64>() : f.Paise();
    };
    return Fbt_Saved{get("FV_NET_EXP"), get("FV_VALUATION"), get("FV_TAX_AMOUNT")};
}

Fbt_Figures Write_Fbt_Valuation(orv::db::Connection& c, const Fbt_Valuation_Save& s) {
    // Only ticked lines count towards the figures, though every line passed in is marked further
    // down.
    qint64 dr = 0, cr = 0;
    for (const auto& [line, ticked] : s.lines)
        if (ticked) {
            dr += line.debit;
            cr += line.credit;
        }
    // Reckoned before any database work, so a figure too wide for its column is refused with
    // nothing touched.
    const Fbt_Figures f = Fbt_Value(dr, cr, s.percent);
    orv::db::Recordset q(c);
    // Reads the quarter with the connection's row-locking clause, so that a freeze can't slip in
    // between this test and the writes below. A quarter with no calendar row passes the test.
    q.Open(QStringLiteral("SELECT FC_FREEZE_YN FROM ZB_FIN_FBT_CALENDAR WHERE FC_COMPANY = ? AND FC_YEAR = ? AND FC_QUARTER = ?") +
               c.ForUpdate(),
           {s.company, s.year, s.quarter});
    if (!q.Eof() && q["FC_FREEZE_YN"].Str() == QLatin1String("Y")) Refuse(QStringLiteral("Quarter already frozen"));
    // Deleting first lets one insert serve both a first save and a repeated one, and leaves a
    // single row for the quarter and GL code.
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_FBT_VALUATION WHERE FV_COMPANY = ? AND FV_YEAR = ? AND FV_QUARTER = ? "
                             "AND FV_GLCODE = ?"),
              {s.company, s.year, s.quarter, s.glCode});
    orv::db::Row r(QStringLiteral("ZB_FIN_FBT_VALUATION"));
    r.Set({{"FV_COMPANY", s.company}, {"FV_YEAR", s.year}, {"FV_QUARTER", s.quarter}, {"FV_FROM_PERIOD", Month_Of(s.from)},
           {"FV_TO_PERIOD", Month_Of(s.to)}, {"FV_GLCODE", s.glCode}, {"FV_ENTERED_BY", s.user},
           {"FV_ENTRY_DATE", c.ServerNow()}});
    r.Set_Paise("FV_NET_EXP", f.net).Set_Paise("FV_VALUATION", f.valuation).Set_Paise("FV_TAX_AMOUNT", f.tax);
    r.Insert(c);
    // Unticked lines are written as 'N' rather than left alone, which clears a tick from an
    // earlier save. A reversed line unticked here no longer meets the condition in Query_Fbt_Lines
    // and is gone from the next listing.
    for (const auto& [line, ticked] : s.lines)
        orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set(QStringLiteral("TM_FBT_LINK"), ticked ? QStringLiteral("Y") : QStringLiteral("N"))
            .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), {line.trxId, line.srNo});
    return f;
}

// A refusal leaves this function before the commit, so the delete, the insert and the marks take
// effect together or not at all.
Fbt_Figures Save_Fbt_Valuation(orv::db::Connection& c, const Fbt_Valuation_Save& s) {
    orv::db::Transaction trx(c);
    const Fbt_Figures f = Write_Fbt_Valuation(c, s);
    trx.Commit();
    return f;
}

} // namespace orv::payroll
