/*
 * Reads the equity years that a company's calendar marks closed and uses them in two ways: to
 * choose the method that values a holding's row, and to refuse rows contracted in a closed year.
 * The method is worked out twice by the same rule, in C++ from years read beforehand and as SQL
 * text for queries over many rows, so a change to one side needs the same change on the other. The
 * refusal turns the closed years into a condition on the lot table, picks the first row that meets
 * it and throws in words that depend on whether the row is a reversal's copy.
 */
#include "server/Closed_Equity_Years.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "server/Row_Standing.h"
#include "server/Row_Words.h"
#include "server/Weighted_Holdings.h"

namespace orv::server {

QString Equity_Year_Status_Columns_Sql() {
    QStringList columns;
    for (const QString& g : Equity_Year_Groups) columns << Equity_Year_Status_Column(g);
    return columns.join(QStringLiteral(", "));
}

// The outer parentheses keep the ORs together: Read_Closed_Years puts this after "GC_COMPANY = ?
// AND", where bare ORs would let in the closed years of other companies.
QString Any_Equity_Year_Closed_Sql() {
    QStringList closed;
    for (const QString& g : Equity_Year_Groups) closed << Equity_Year_Status_Column(g) + QStringLiteral(" = 'C'");
    return QLatin1Char('(') + closed.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

using orv::db::Connection;
using orv::db::Recordset;

// DISTINCT folds the calendar's many rows of one year into one entry, as long as they agree on
// days and method; rows that differ give an entry each. The LEFT JOIN keeps a closed year even
// when the company's own row is not found.
std::vector<Closed_Equity_Year> Closed_Investment_Years(Connection& c, int company) {
    // The company's method stands in for a year closed before methods were
    // recorded.
    std::vector<Closed_Equity_Year> out;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE, GC_EQUITYYEAR_METHOD_01,"
                           " CP_EQUITY_PL_METHOD FROM ZB_FIN_CALENDER LEFT JOIN ZB_COMPANYMST ON CP_COMPANYID = GC_COMPANY"
                           " WHERE GC_COMPANY = ? AND GC_EQUITYYEAR_STATUS_01 = 'C' ORDER BY GC_YEAR_START_DATE"),
            {company});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString recorded = rs["GC_EQUITYYEAR_METHOD_01"].Str();
        out.push_back({rs["GC_YEAR"].Str(), rs["GC_YEAR_START_DATE"].Date(), rs["GC_YEAR_END_DATE"].Date(),
                       Valuation_Method::Of_Stored(recorded.isEmpty() ? rs["CP_EQUITY_PL_METHOD"].Str() : recorded, Wtavg_Group)});
    }
    return out;
}

Equity_Year_Methods Read_Equity_Year_Methods(Connection& c, int company) {
    return {Open_Year_Method(c, company), Closed_Investment_Years(c, company)};
}

namespace {

// A closed year that holds the day wins over the present method; an undated row finds no year and
// takes the present one. With the year 1 April 2023 to 31 March 2024 closed, a sale of 31 March
// 2024 is valued by that year's method and one of 1 April 2024 by m.now, unless its own year is
// closed too.
Valuation_Method Method_Of(const Equity_Year_Methods& m, const QString& group, const QDate& day) {
    // Only the investments are closed under a method, and only they are
    // ever weighted.
    if (group != Wtavg_Group) return Valuation_Method::First_In_First_Out();
    const Closed_Equity_Year* year = Closed_Year_Of(m.closed, day);
    return year ? year->method : m.now;
}

} // namespace

bool Equity_Year_Closed(Connection& c, int company, const QString& year, const QString& group, const QString& lock) {
    // The group becomes part of a column name below, so one outside the list is answered here,
    // before it reaches the SQL text.
    if (!Equity_Year_Groups.contains(group)) return false;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT %1 AS YEAR_STATUS FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?")
                    .arg(Equity_Year_Status_Column(group)) +
                lock,
            {company, year});
    bool closed = false;
    // One row marked "C" is enough, whatever the year's other rows say; a year without rows leaves
    // the answer false.
    for (; !rs.Eof(); rs.MoveNext()) closed = closed || rs["YEAR_STATUS"].Str() == QLatin1String("C");
    return closed;
}

QString Equity_Year_Of_Days(Connection& c, int company, const QDate& from, const QDate& to) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT GC_YEAR FROM ZB_FIN_CALENDER"
                           " WHERE GC_COMPANY = ? AND GC_YEAR_START_DATE = ? AND GC_YEAR_END_DATE = ?"),
            {company, from, to});
    // DISTINCT has already made one row of a year's many, so a second row here means another label
    // over the same days, and no label is chosen between them.
    return rs.RecordCount() == 1 ? rs["GC_YEAR"].Str() : QString();
}

QString Equity_Year_Closed_Sql(const QString& company, const QString& year, const QString& group) {
    // The company and year go into the SQL as text, so anything but a column or "?" is thrown back
    // before the condition is built.
    if (!Is_Column_Or_Bound_Sql(company) || !Is_Column_Or_Bound_Sql(year) || !Equity_Year_Groups.contains(group))
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("A closed year is told by columns or bound values and a group of its own, not "
                                              "by \"%1\", \"%2\", \"%3\"")
                                   .arg(company, year, group),
                               QStringLiteral("Equity_Year_Closed_Sql"));
    // Where both are "?", the caller binds the company first and then the year, the order in which
    // they stand here.
    return QStringLiteral("EXISTS (SELECT 1 FROM ZB_FIN_CALENDER yc_year WHERE yc_year.GC_COMPANY = %1"
                          " AND yc_year.GC_YEAR = %2 AND yc_year.%3 = 'C')")
        .arg(company, year, Equity_Year_Status_Column(group));
}

Valuation_Method Method_Of_Day(const Equity_Year_Methods& m, const QString& group, const QDate& day) {
    return Method_Of(m, group, day);
}

Valuation_Method Method_Of_Day(const Equity_Year_Methods& m, const QString& group, const QDate& day, const Row_Facts& row) {
    // A carried lot opens the year after the day it is dated: the same test
    // Method_Of_Row_Sql puts to the row.
    const bool carriedLot = Is_Carried(row) && !row.sale;
    // A lot carried on 31 March 2024 is looked up on 1 April 2024, while the closing sale of the
    // same day, being a sale, keeps its own date. An undated row is passed on as it is and ends at
    // the present method.
    return Method_Of(m, group, carriedLot && day.isValid() ? day.addDays(1) : day);
}

Valuation_Method Method_Of_Day(Connection& c, int company, const QString& group, const QDate& day) {
    // The other groups are answered without reading the company or its calendar.
    if (group != Wtavg_Group) return Valuation_Method::First_In_First_Out();
    return Method_Of(Read_Equity_Year_Methods(c, company), group, day);
}

Valuation_Method Open_Year_Method(Connection& c, int company, const QString& lock) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = ?") + lock, {company});
    return rs.Eof() ? Valuation_Method::First_In_First_Out()
                    : Valuation_Method::Of_Stored(rs["CP_EQUITY_PL_METHOD"].Str(), Wtavg_Group);
}

// Builds a scalar subquery from three parts: whether the row is a carried lot, the day that
// decides its year, and the closed year holding that day. An empty ET_EQUITY_TRX is read as a
// blank, so that such a row still counts as no sale instead of making the test NULL.
QString Closed_Year_Method_Of_Row_Sql(const Connection& c, const QString& row) {
    // Carried_Row_Sql refuses anything but a name.
    const QString carriedLot =
        Carried_Row_Sql(row) + QStringLiteral(" AND COALESCE(%1.ET_EQUITY_TRX, ' ') <> 'S'").arg(row);
    // The day whose year values the row: a carried lot's the day after it.
    const QString day =
        c.isPostgres()
            ? QStringLiteral("(CASE WHEN %1 THEN %2.ET_EQCONTRACT_DATE + 1 ELSE %2.ET_EQCONTRACT_DATE END)").arg(carriedLot, row)
            : QStringLiteral("date(%2.ET_EQCONTRACT_DATE, CASE WHEN %1 THEN '+1 day' ELSE '+0 days' END)").arg(carriedLot, row);
    // Without PostgreSQL's date type the bounds go through date() like the row's day, so that
    // plain dates are compared on both sides and a time part cannot push the year's last day out
    // of it.
    const QString from = c.isPostgres() ? QStringLiteral("my_year.GC_YEAR_START_DATE") : QStringLiteral("date(my_year.GC_YEAR_START_DATE)");
    const QString to = c.isPostgres() ? QStringLiteral("my_year.GC_YEAR_END_DATE") : QStringLiteral("date(my_year.GC_YEAR_END_DATE)");
    // MAX brings the year's several calendar rows down to the single value a scalar subquery may
    // give, and passes over rows with no recorded method. When no row matches it gives NULL, which
    // lets the COALESCE of Method_Of_Row_Sql go on to the company's method.
    return QStringLiteral("(SELECT MAX(my_year.GC_EQUITYYEAR_METHOD_01) FROM ZB_FIN_CALENDER my_year"
                          " WHERE %1.ET_EQUITYGRP = '%2' AND my_year.GC_COMPANY = %1.ET_COMPANY"
                          " AND my_year.GC_EQUITYYEAR_STATUS_01 = 'C' AND %3 >= %4 AND %3 <= %5)")
        .arg(row, Wtavg_Group, day, from, to);
}

QString Method_Of_Row_Sql(const Connection& c, const QString& row) {
    // A year closed for the investments holding that day gives its recorded
    // method (the company's when none was recorded); every other row the
    // company's method now.
    return QStringLiteral("COALESCE(%2, (SELECT my_company.CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST my_company"
                          " WHERE my_company.CP_COMPANYID = %1.ET_COMPANY))")
        .arg(row, Closed_Year_Method_Of_Row_Sql(c, row));
}

QString Weighted_Row_Sql(const Connection& c, const QString& row) {
    // The group has to be tested here as well: Method_Of_Row_Sql gives a row of any other group
    // the company's method, which may be the weighted one.
    return QStringLiteral("(%1.ET_EQUITYGRP = '%2' AND %3 = '%4')").arg(row, Wtavg_Group, Method_Of_Row_Sql(c, row), Wtavg_Method);
}

QString Sale_Cost_Sql(const Connection& c, const QString& row) {
    // Weighted_Row_Sql refuses anything but a name.
    return QStringLiteral("(CASE WHEN %1 THEN COALESCE(%2.ET_COST_WTAVG, 0) ELSE %2.ET_COST END)")
        .arg(Weighted_Row_Sql(c, row), row);
}

// Both end days belong to the year, and a year lacking either date holds no day. The pointer leads
// into the caller's vector, so it lasts only while that vector stands unchanged.
const Closed_Equity_Year* Closed_Year_Of(const std::vector<Closed_Equity_Year>& closed, const QDate& day) {
    for (const Closed_Equity_Year& y : closed)
        if (day.isValid() && y.start.isValid() && y.end.isValid() && day >= y.start && day <= y.end) return &y;
    return nullptr;
}

QDate Last_Closed_Day(const std::vector<Closed_Equity_Year>& closed) {
    QDate last;
    for (const Closed_Equity_Year& y : closed)
        if (y.end.isValid() && (!last.isValid() || y.end > last)) last = y.end;
    return last;
}

// Goes through the fixed list of groups, not the caller's, so a repeated group sets its column
// once and an unknown one is passed over.
void Close_Equity_Year_Groups(Connection& c, int company, const QString& year, const QStringList& groups) {
    QStringList set;
    QVariantList values;
    for (const QString& g : Equity_Year_Groups)
        if (groups.contains(g)) set << Equity_Year_Status_Column(g) + QStringLiteral(" = 'C'");
    // With no known group there would be nothing after SET, so no statement is run.
    if (set.isEmpty()) return;
    if (groups.contains(QStringLiteral("01"))) {
        // The method the investments were closed under stays with the year:
        // one closed before keeps what it was closed under.
        set << QStringLiteral("GC_EQUITYYEAR_METHOD_01 = COALESCE(GC_EQUITYYEAR_METHOD_01,"
                              " (SELECT CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = ?))");
        // This value belongs to the subquery in SET, which stands before the WHERE; closing "01"
        // therefore binds company, company, year, and any other group just company, year.
        values << company;
    }
    c.Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET ") + set.join(QStringLiteral(", ")) +
                  QStringLiteral(" WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
              values + QVariantList{company, year});
}

namespace {

// The company's closed years, each with its closed groups, as a condition
// on a lot row (ZB_EQUITY_TRX) and the values it binds.
struct Closed_Years_Filter {
    // Each condition takes its values from bound in the order they were added: two dates and then
    // one value for each closed group, so a year closed for "01" and "03" uses four.
    QStringList closedIn;
    QVariantList bound;
    std::vector<Closed_Equity_Year> years;  // each year's label and days
};

Closed_Years_Filter Read_Closed_Years(Connection& c, int company) {
    Closed_Years_Filter f;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE, %1"
                           " FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND %2")
                .arg(Equity_Year_Status_Columns_Sql(), Any_Equity_Year_Closed_Sql()),
            {company});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate start = rs["GC_YEAR_START_DATE"].Date(), end = rs["GC_YEAR_END_DATE"].Date();
        // A year without both dates cannot be put as a range of days, so it adds no condition.
        if (!start.isValid() || !end.isValid()) continue;
        QStringList groups;
        for (const QString& g : Equity_Year_Groups)
            if (rs[Equity_Year_Status_Column(g)].Str() == QLatin1String("C")) groups << g;
        QStringList marks(groups.size(), QStringLiteral("?"));
        f.closedIn << QStringLiteral("(ET_EQCONTRACT_DATE >= ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITYGRP IN (%1))")
                          .arg(marks.join(QStringLiteral(", ")));
        // The upper bound is the day after the year's end, tested with "<": for a year ending 31
        // March 2024 a contract date of that day still matches when it carries a time.
        f.bound << start << end.addDays(1);
        for (const QString& g : groups) f.bound << g;
        // The method stays at its default, because these entries serve only to word the year in
        // Closed_Place_Words.
        f.years.push_back({rs["GC_YEAR"].Str(), start, end, {}});
    }
    return f;
}

// Where the row stands, as a refusal words it: its contract day, its closed
// year by its label (by its days where the calendar gives it none) and its
// group.
QString Closed_Place_Words(const std::vector<Closed_Equity_Year>& years, const QDate& day, const QString& group) {
    const Closed_Equity_Year* year = Closed_Year_Of(years, day);
    const QString yearWords =
        year ? Equity_Year_Words(year->year, year->start, year->end) : QStringLiteral("a year of the company's calendar");
    return QStringLiteral("contracted %1 is in %2, closed for group %3").arg(Day_Words(day), yearWords, group);
}

// A reversal's copies carry the contract dates of the rows they take back:
// the document reversed is named as the user knows it.
[[noreturn]] void Refuse_Reversal(Connection& c, const Row_Facts& r, const Closed_Year_Save& save, const QString& name,
                                  const QString& where) {
    QString document = save.document.isEmpty() ? QStringLiteral("document") : save.document;
    Recordset reversed(c);
    // The row belongs to the reversing document; the one it takes back is found as the document
    // whose TM_REV_TRXID names it. The row must therefore have a document. If none is found, the
    // refusal keeps the general word without a name.
    reversed.Open(QStringLiteral("SELECT DISTINCT TM_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_REV_TRXID = ?"),
                  {*r.document});
    if (!reversed.Eof()) {
        const qint64 id = reversed["TM_TRXID"].Lng();
        document += QLatin1Char(' ') + Document_Names(c, {id})[id];
    }
    throw orv::db::Refusal(Cannot_Reverse_Text)
        .Informative(QStringLiteral("%1 traded %2: the trade %3, and a trade of a closed year is not reversed")
                         .arg(Capitalised(document), name, where));
}

// A trade or an opening lot of a closed year; a lot moved, changed or
// re-dated out of one, whose old date is the closed one.
[[noreturn]] void Refuse_Trade(const Row_Facts& r, const Closed_Year_Save& save, const QString& name, const QString& where) {
    const QString row = r.opening ? QStringLiteral("The opening lot of %1").arg(name)
                        : save.document.isEmpty() ? QStringLiteral("The trade of %1").arg(name)
                                                  : QStringLiteral("The %1's trade of %2").arg(save.document, name);
    if (save.stood)
        throw orv::db::Refusal(Closed_Year_Trade_Text)
            .Informative(QStringLiteral("%1 %2: its old date is closed, so the lot is not moved, changed or re-dated "
                                        "out of that year")
                             .arg(row, where));
    throw orv::db::Refusal(Closed_Year_Trade_Text)
        .Informative(QStringLiteral("%1 %2: date it in an open equity year").arg(row, where));
}

} // namespace

// Only the first row by contract date and then ET_TRXID is named, however many are in closed
// years. A company without closed years costs one query and never reaches the lot table.
void Refuse_Rows_In_Closed_Equity_Years(Connection& c, int company, const orv::db::Sql_Filter& rows,
                                        const Closed_Year_Save& save) {
    const Closed_Years_Filter closed = Read_Closed_Years(c, company);
    if (closed.closedIn.isEmpty()) return;
    Recordset rs(c);
    // The values follow the text's order: company, the caller's filter, then the closed years. The
    // filter is joined straight after the company test and has to bring its own AND; the
    // parentheses round the years' conditions keep their ORs within the company and the filter.
    rs.Open(QStringLiteral("SELECT ET_EQUITY_ID, ET_EQUITYGRP, ET_EQCONTRACT_DATE, EM_SHORTNAME, ") +
                Row_Facts_Sql(QStringLiteral("ZB_EQUITY_TRX"), Reversal::Unread) +
                QStringLiteral(" FROM ZB_EQUITY_TRX LEFT JOIN ZB_EQUITYMST ON EM_ID = ET_EQUITY_ID WHERE ET_COMPANY = ?") +
                rows.Sql() + QStringLiteral(" AND (") + closed.closedIn.join(QStringLiteral(" OR ")) +
                QStringLiteral(") ORDER BY ET_EQCONTRACT_DATE, ET_TRXID"),
            QVariantList{company} + rows.Values() + closed.bound);
    if (rs.Eof()) return;
    const QString name = Equity_Words(rs["EM_SHORTNAME"].Str(), rs["ET_EQUITY_ID"].Lng());
    const QString where = Closed_Place_Words(closed.years, rs["ET_EQCONTRACT_DATE"].Date(), rs["ET_EQUITYGRP"].Str());
    const Row_Facts row = Read_Row_Facts(rs);
    // Refuse_Reversal does not return, so what reaches Refuse_Trade is a trade or a lot.
    if (Is_Reversal_Copy(row)) Refuse_Reversal(c, row, save, name, where);
    Refuse_Trade(row, save, name, where);
}

} // namespace orv::server
