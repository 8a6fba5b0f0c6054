#include "server/Tax_Depreciation.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Routines.h"

#include <map>

namespace orv::server {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;
using orv::db::Row;

namespace {

const QString kRun = QStringLiteral("Pkg_FA_Tax_Depreciation.CALCULATE_TAX_DEPRECIATION");

[[noreturn]] void Refuse(const QString& text) { throw DbError(-20001, text, kRun); }

struct Block {
    qint64 opening = 0, adjust = 0, addBefore = 0, addAfter = 0, deletions = 0;
    bool stored = false;
};

// The tax year of the company: its days, once its asset year is closed and
// its tax year open; and the reference date that halves the rate of a later
// addition, inside it.
struct Tax_Year {
    QDate start, end, ref;
};

Tax_Year Read_Tax_Year(Connection& c, const QString& year, int company) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MIN(GC_YEAR_START_DATE) AS MIN_GC_YEAR_START_DATE, MAX(GC_YEAR_END_DATE) AS "
                           "MAX_GC_YEAR_END_DATE, MIN(GC_ASSETYEAR_STATUS) AS MIN_GC_ASSETYEAR_STATUS, "
                           "MAX(GC_ASSETYEAR_STATUS) AS MAX_GC_ASSETYEAR_STATUS, MIN(GC_TAX_STATUS) AS MIN_GC_TAX_STATUS, "
                           "MAX(GC_TAX_STATUS) AS MAX_GC_TAX_STATUS FROM ZB_FIN_CALENDER "
                           "WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
            {company, year});
    Tax_Year y{rs["MIN_GC_YEAR_START_DATE"].Date(), rs["MAX_GC_YEAR_END_DATE"].Date(), {}};
    if (!y.start.isValid()) Refuse(QStringLiteral("Year %1 is not defined for company %2").arg(year).arg(company));
    if (rs["MIN_GC_ASSETYEAR_STATUS"].Str() != QLatin1String("C") || rs["MAX_GC_ASSETYEAR_STATUS"].Str() != QLatin1String("C"))
        Refuse(QStringLiteral("Asset year %1 is not closed, cannot calculate tax depreciation").arg(year));
    if (rs["MIN_GC_TAX_STATUS"].Str() != QLatin1String("O") || rs["MAX_GC_TAX_STATUS"].Str() != QLatin1String("O"))
        Refuse(QStringLiteral("Tax year %1 is not open, cannot calculate tax depreciation").arg(year));
    rs.Open(QStringLiteral("SELECT SP_TAX_REFDATE FROM ZB_FIN_SYSTEM_PARA"));
    y.ref = rs.RecordCount() ? rs["SP_TAX_REFDATE"].Date() : QDate();
    if (!y.ref.isValid()) Refuse(QStringLiteral("Reference date for Tax depreciation not defined in system parameters"));
    if (y.ref < y.start || y.ref > y.end)
        Refuse(QStringLiteral("Reference date for Tax depreciation %1 lies outside year %2").arg(y.ref.toString(Qt::ISODate), year));
    return y;
}

// The blocks the year stores, with their openings and adjustments.
std::map<QString, Block> Read_Blocks(Connection& c, const QString& year, int company) {
    std::map<QString, Block> blocks;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TD_TAXGROUP, TD_OPWDV, TD_WDV_ADJUST FROM ZB_FA_TAXGROUP_DEPRE WHERE TD_YEAR = ? AND TD_COMPANY = ?"),
            {year, company});
    for (; !rs.Eof(); rs.MoveNext()) {
        Block& b = blocks[rs["TD_TAXGROUP"].Str()];
        b.opening = rs["TD_OPWDV"].Paise();
        b.adjust = rs["TD_WDV_ADJUST"].Paise();
        b.stored = true;
    }
    return blocks;
}

// The year's additions, each under the side of the reference date it was
// put in service on, written again as the year's tax transactions.
void Add_Additions(Connection& c, const QString& year, int company, const QDate& ref, std::map<QString, Block>& blocks) {
    c.Execute(QStringLiteral("DELETE FROM ZB_FA_TAX_TRANSACTIONS WHERE TA_YEAR = ? AND TA_COMPANY = ?"), {year, company});
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AH_ID, AH_TAXBLOCK, AH_ASSET_COST, AH_IN_SERVICE_DATE FROM ZB_FA_ASSETS_HEADER "
                           "WHERE AH_COMPANY = ? AND AH_YEAR = ? AND AH_TAXBLOCK IS NOT NULL ORDER BY AH_ID"),
            {company, year});
    std::vector<Row> additions;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 cost = rs["AH_ASSET_COST"].Paise();
        const bool after = rs["AH_IN_SERVICE_DATE"].Date().isValid() && rs["AH_IN_SERVICE_DATE"].Date() > ref;
        Block& b = blocks[rs["AH_TAXBLOCK"].Str()];
        (after ? b.addAfter : b.addBefore) += cost;
        Row r(QStringLiteral("ZB_FA_TAX_TRANSACTIONS"));
        r.Set({{"TA_ID", rs["AH_ID"].Lng()},
               {"TA_YEAR", year},
               {"TA_COMPANY", company},
               {"TA_TAXGROUP", rs["AH_TAXBLOCK"].Str()}});
        r.Set_Paise("TA_ADDBC", after ? 0 : cost).Set_Paise("TA_ADDAC", after ? cost : 0).Set_Paise("TA_ADD_FULL", 0);
        additions.push_back(std::move(r));
    }
    for (size_t i = 0; i < additions.size(); i += 500) {
        std::vector<Row> part(additions.begin() + i, additions.begin() + std::min(additions.size(), i + 500));
        Row::Insert_All(c, part);
    }
}

// The year's retirements leave their blocks at their sale values, under the
// block chosen at retirement (the asset's own when none was).
void Add_Deletions(Connection& c, int company, const Tax_Year& y, std::map<QString, Block>& blocks) {
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT COALESCE(NULLIF(r.FT_TAXGROUP, ''), a.AH_TAXBLOCK) AS TAX_BLOCK, %1 AS SALE_VALUE "
                "FROM ZB_FA_RETIREMENT r LEFT JOIN ZB_FA_ASSETS_HEADER a ON a.AH_ID = r.FT_ID "
                "WHERE r.FT_COMPANY = ? AND r.FT_RETIREMENT_DATE >= ? AND r.FT_RETIREMENT_DATE < ? "
                "GROUP BY COALESCE(NULLIF(r.FT_TAXGROUP, ''), a.AH_TAXBLOCK)")
                .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("r.FT_SALE_VALUE"))),
            {company, y.start, y.end.addDays(1)});
    for (; !rs.Eof(); rs.MoveNext())
        if (!rs["TAX_BLOCK"].Str().isEmpty()) blocks[rs["TAX_BLOCK"].Str()].deletions += rs["SALE_VALUE"].Lng();  // summed in paise
}

// A block's depreciation at its rate for the year, and its closing. Sale
// values come off the full-rate part first, then off the half-rate
// additions; a block never falls below nothing (a sale above the block's
// value is a gain outside it). full x rate / 100 + half x rate / 200 is
// (2 full + half) x rate / 200: one exact figure, rounded once.
std::pair<qint64, qint64> Block_Depreciation(const QString& group, const Block& b, const orv::money::Figure& rate) {
    const qint64 beforeSales = b.opening + b.adjust + b.addBefore;
    const qint64 full = std::max<qint64>(0, beforeSales - b.deletions);
    const qint64 half = std::max<qint64>(0, b.addAfter - std::max<qint64>(0, b.deletions - beforeSales));
    const std::optional<qint64> reckoned = orv::money::Reckoning(2 * full + half).Percent(rate).Over(2).Paise();
    if (!reckoned)
        Refuse(QStringLiteral("Tax depreciation of block %1 at %2 % is beyond the widest amount").arg(group, orv::typed::Figure_Text(rate)));
    return {*reckoned, full + half - *reckoned};
}

// The block's row of the year, and its opening of the next year when the
// calendar has one.
void Write_Block(Connection& c, const QString& year, const QString& next, int company, const QString& group, const Block& b) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TR_RATE FROM ZB_FA_TAXGROUP_RATES WHERE TR_TAXGROUP = ? AND TR_PYEAR = ?"), {group, year});
    if (rs.RecordCount() == 0 || rs["TR_RATE"].IsNull())
        Refuse(QStringLiteral("Tax depreciation rate of block %1 for year %2 not defined").arg(group, year));
    const orv::money::Figure rate = rs["TR_RATE"].Figure();
    const auto [depre, closing] = Block_Depreciation(group, b, rate);
    Row r(QStringLiteral("ZB_FA_TAXGROUP_DEPRE"));
    r.Set_Paise("TD_ADDITIONS", b.addBefore + b.addAfter).Set_Paise("TD_DELETIONS", b.deletions)
        .Set("TD_RATE", orv::typed::Figure_Text(rate)).Set_Paise("TD_DEPRE", depre).Set_Paise("TD_CLWDV", closing);
    if (b.stored) {
        r.Update(c, QStringLiteral("TD_TAXGROUP = ? AND TD_YEAR = ? AND TD_COMPANY = ?"), {group, year, company});
    } else {
        r.Set({{"TD_TAXGROUP", group}, {"TD_YEAR", year}, {"TD_COMPANY", company}}).Set_Paise("TD_OPWDV", 0).Set_Paise("TD_WDV_ADJUST", 0);
        r.Insert(c);
    }
    if (next.isEmpty()) return;
    Row o(QStringLiteral("ZB_FA_TAXGROUP_DEPRE"));
    o.Set_Paise("TD_OPWDV", closing);
    if (o.Update_Any(c, QStringLiteral("TD_TAXGROUP = ? AND TD_YEAR = ? AND TD_COMPANY = ?"), {group, next, company}) == 0) {
        o.Set({{"TD_TAXGROUP", group}, {"TD_YEAR", next}, {"TD_COMPANY", company}}).Set_Paise("TD_WDV_ADJUST", 0);
        o.Insert(c);
    }
}

} // namespace

void Calculate_Tax_Depreciation(Connection& c, const QString& year, int company) {
    const Tax_Year y = Read_Tax_Year(c, year, company);
    std::map<QString, Block> blocks = Read_Blocks(c, year, company);
    Add_Additions(c, year, company, y.ref, blocks);
    Add_Deletions(c, company, y, blocks);
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MIN(GC_YEAR) AS MIN_GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR > ?"),
            {company, year});
    const QString next = rs["MIN_GC_YEAR"].Str();
    for (const auto& [group, b] : blocks) Write_Block(c, year, next, company, group, b);
}

void Register_Tax_Depreciation_Routines() {
    RegisterRoutine(kRun, [](Connection& c, std::vector<orv::db::ProcParam>& p) {
        RequireParams(kRun, p, 2);
        Calculate_Tax_Depreciation(c, p[0].Value.toString().trimmed(), static_cast<int>(orv::db::Param_Whole(kRun, p, 1)));
    });
}

} // namespace orv::server
