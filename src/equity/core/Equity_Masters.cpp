#include "equity/core/Equity_Masters.h"

#include "equity/core/Equity_Carry_Forward.h"
#include "equity/core/Equity_Lots.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"
#include "server/Closed_Equity_Years.h"
#include "server/Posting.h"

namespace orv::equity {

orv::typed::Kind Equity_Id_Kind() {
    return orv::typed::Kind::Of_Column(QStringLiteral("ZB_EQUITYMST"), QStringLiteral("EM_ID"))
        .Range(orv::money::Figure{1, 0}, orv::money::Figure{Max_Equity_Id, 0});
}

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

bool Equity_Type_In_Use(Connection& c, const QString& type) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_EQUITY_TRX WHERE ET_EQUITYTYPE = ?"
                           " UNION ALL SELECT 1 FROM ZB_FIN_TRXMAIN WHERE TM_EQUITYTYPE = ?"),
            {type, type});
    return rs.RecordCount() > 0;
}

bool Delete_Equity_Type(Connection& c, const QString& type) {
    orv::db::Transaction trx(c);
    // Under the lock of the type's row: a lot written meanwhile waits on it
    // or is seen here.
    Recordset row(c);
    row.Open(QStringLiteral("SELECT EQ_TYPE FROM ZB_EQUITY_TYPES WHERE EQ_TYPE = ?") + c.ForUpdate(), {type});
    if (row.RecordCount() == 0)
        throw DbError(Lot_Refused, QStringLiteral("Equity type %1 is no longer on file").arg(type));
    if (Equity_Type_In_Use(c, type)) return false;
    c.Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TYPES WHERE EQ_TYPE = ?"), {type});
    trx.Commit();
    return true;
}

std::vector<Index_Year> Cost_Inflation_Index(Connection& c) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EI_FIN_YEAR, ET_INDEX FROM ZB_EQUITY_INDEX ORDER BY EI_FIN_YEAR"));
    std::vector<Index_Year> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs["EI_FIN_YEAR"].Int(), orv::typed::Shown_Figure(rs["ET_INDEX"].Str())});
    return out;
}

void Save_Cost_Inflation_Index(Connection& c, const std::vector<Index_Year>& years) {
    c.Execute(QStringLiteral("DELETE FROM ZB_EQUITY_INDEX"));
    for (const Index_Year& y : years)
        orv::db::Row(QStringLiteral("ZB_EQUITY_INDEX"))
            .Set({{"EI_FIN_YEAR", QString::number(y.year)}, {"ET_INDEX", orv::typed::Figure_Text(y.index)}})
            .Insert(c);
}

std::optional<orv::money::Figure> Index_Of_Year(Connection& c, int year) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ET_INDEX FROM ZB_EQUITY_INDEX WHERE EI_FIN_YEAR = ?"), {QString::number(year)});
    if (rs.RecordCount() == 0) return std::nullopt;
    return rs["ET_INDEX"].Figure();
}

QString First_Open_Equity_Year(Connection& c, int company) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MIN(o.GC_YEAR) AS LOWEST FROM ZB_FIN_CALENDER o WHERE o.GC_COMPANY = ? AND NOT ") +
                orv::server::Equity_Year_Closed_Sql(QStringLiteral("o.GC_COMPANY"), QStringLiteral("o.GC_YEAR"),
                                                    Close_Group),
            {company});
    return rs.RecordCount() ? rs["LOWEST"].Str() : QString();
}

QStringList Closed_Groups_Of_Year(Connection& c, int company, const QString& year) {
    QStringList closed;
    for (const QString& group : orv::server::Equity_Year_Groups)
        if (orv::server::Equity_Year_Closed(c, company, year, group)) closed << group;
    return closed;
}

namespace {

[[noreturn]] void Closed_Already(int company, const QString& year) {
    throw DbError(Lot_Refused, QStringLiteral("The equity year %1 of company %2 is closed already").arg(year).arg(company));
}

} // namespace

void Close_Equity_Year(Connection& c, int company, const QString& year) {
    // The year's days: one span, or its carry could not be told.
    Recordset days(c);
    days.Open(QStringLiteral("SELECT DISTINCT GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER"
                             " WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
              {company, year});
    if (days.RecordCount() == 0)
        throw DbError(Lot_Refused, QStringLiteral("Company %1 has no year %2").arg(company).arg(year));
    if (days.RecordCount() > 1)
        throw DbError(Lot_Refused, QStringLiteral("The calendar's rows of year %1 of company %2 give it different days: "
                                                  "mend them in Define Calendar, then close the year")
                                       .arg(year)
                                       .arg(company));
    if (orv::server::Equity_Year_Closed(c, company, year, Close_Group)) Closed_Already(company, year);
    // The investments valued at weighted average are handed on as their
    // carry at cost would hand them on, before the year closes: their
    // carry locks their holdings before the lot table, as every writer does.
    {
        try {
            Carry_Investments_At_Close(c, company, days["GC_YEAR_START_DATE"].Date(), days["GC_YEAR_END_DATE"].Date());
        } catch (const orv::db::Refusal& e) {
            // Told as the close tells a failure, what the carry knows below.
            orv::db::Refusal refused(QStringLiteral("Error : ") + e.text, orv::ui::vbCritical);
            const QString why = QStringLiteral("Closing the equity year carries the investments (group 01), valued at "
                                               "weighted average, forward at cost first, and they cannot be carried.");
            refused.Informative(e.informative.isEmpty() ? why : why + QLatin1Char(' ') + e.informative);
            throw refused;
        }
    }
    // The lot table first, as the year-end carry takes it: a save of a
    // trade of the year, which reads the year's status after it wrote its
    // rows, is done before the year closes, or sees it closed.
    c.LockTableForWrite(QStringLiteral("ZB_EQUITY_TRX"));
    // Read again under the table's lock: a close or a carry that committed
    // meanwhile closed it.
    if (orv::server::Equity_Year_Closed(c, company, year, Close_Group, c.ForUpdate())) Closed_Already(company, year);
    orv::server::Close_Equity_Year_Groups(c, company, year, orv::server::Equity_Year_Groups);
}

void Close_Equity_Year_Again_On_Deadlock(Connection& c, int company, const QString& year) {
    orv::server::Run_Again_On_Transient_Failure(c, [&] { Close_Equity_Year(c, company, year); });
}

} // namespace orv::equity
