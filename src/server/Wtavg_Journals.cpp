#include "server/Wtavg_Journals.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Weighted_Holdings.h"

#include <map>
#include <utility>
#include <vector>

namespace orv::server {

using orv::db::Connection;
using orv::db::Recordset;

std::set<qint64> Wtavg_Journal_Documents(Connection& c, int company) {
    const QVariantList params = company ? QVariantList{company} : QVariantList{};
    std::set<qint64> imported;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT ET_TRXID_MAIN FROM ZB_EQUITY_TRX_IMPORT WHERE ET_TRXID_MAIN IS NOT NULL%1")
                .arg(company ? QStringLiteral(" AND ET_COMPANY = ?") : QString()),
            params);
    for (; !rs.Eof(); rs.MoveNext()) imported.insert(rs["ET_TRXID_MAIN"].Lng());
    // The bills, by their broker line, with the reversal of a reversed one.
    rs.Open(QStringLiteral("SELECT DISTINCT b.TM_TRXID, b.TM_STATUS, b.TM_REV_TRXID FROM ZB_EQUITY_TRX e"
                           " JOIN ZB_COMPANYMST ON CP_COMPANYID = e.ET_COMPANY"
                           " JOIN ZB_FIN_TRXMAIN b ON b.TM_TRXID = e.ET_TRXID_MAIN AND b.TM_SRNO = 0"
                           " JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = b.TM_SRC_COMPANY AND x.TRX_TYPE = b.TM_TRXTYPE"
                           " WHERE e.ET_EQUITY_TRX = 'S' AND ") +
                Weighted_Years_Sql(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("e.ET_EQUITYGRP"),
                                   QStringLiteral("e.ET_COMPANY")) +
                QStringLiteral(" AND TRIM(x.TRX_DOCCODE) = '7'") +
                (company ? QStringLiteral(" AND e.ET_COMPANY = ?") : QString()),
            params);
    std::set<qint64> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 bill = rs["TM_TRXID"].Lng();
        if (imported.count(bill)) continue;
        out.insert(bill);
        if (rs["TM_STATUS"].Str() == QLatin1String("R") && !rs["TM_REV_TRXID"].IsNull()) out.insert(rs["TM_REV_TRXID"].Lng());
    }
    return out;
}

long Record_Written_PnL_Journals(Connection& c) {
    // Each journal's sale lines: their amount (a credit) less their rows'
    // weighted costs.
    struct Sale_Line {
        qint64 document = 0, line = 0;
        qint64 difference = 0;
    };
    std::map<qint64, std::vector<Sale_Line>> journals;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT e.ET_TRXID_PLJV, e.ET_TRXID_MAIN, e.ET_SRNO_MAIN, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, ") +
                orv::money::Sum_Paise_Sql(c, QStringLiteral("COALESCE(e.ET_COST_WTAVG, 0)")) +
                QStringLiteral(" AS COST FROM ZB_EQUITY_TRX e LEFT JOIN ZB_FIN_TRXMAIN t ON t.TM_TRXID = e.ET_TRXID_MAIN"
                               " AND t.TM_SRNO = e.ET_SRNO_MAIN WHERE e.ET_EQUITY_TRX = 'S' AND e.ET_TRXID_PLJV IS NOT NULL"
                               " AND e.ET_TRXID_MAIN IS NOT NULL GROUP BY e.ET_TRXID_PLJV, e.ET_TRXID_MAIN, e.ET_SRNO_MAIN,"
                               " t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG ORDER BY e.ET_TRXID_PLJV, e.ET_TRXID_MAIN, e.ET_SRNO_MAIN"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise() * (rs["TM_DRCR_FLG"].Str() == QLatin1String("C") ? 1 : -1);
        journals[rs["ET_TRXID_PLJV"].Lng()].push_back(
            {rs["ET_TRXID_MAIN"].Lng(), rs["ET_SRNO_MAIN"].Lng(), amount - rs["COST"].Lng()});
    }
    if (journals.empty()) return 0;
    std::map<qint64, std::vector<qint64>> numbers;  // each journal's line numbers, in order
    rs.Open(QStringLiteral("SELECT j.TM_TRXID, j.TM_SRNO FROM ZB_FIN_TRXMAIN j WHERE j.TM_TRXID IN (SELECT e.ET_TRXID_PLJV"
                           " FROM ZB_EQUITY_TRX e WHERE e.ET_EQUITY_TRX = 'S' AND e.ET_TRXID_PLJV IS NOT NULL)"
                           " ORDER BY j.TM_TRXID, j.TM_SRNO"));
    for (; !rs.Eof(); rs.MoveNext()) numbers[rs["TM_TRXID"].Lng()].push_back(rs["TM_SRNO"].Lng());
    std::vector<orv::db::Row> records;
    auto record = [&](qint64 journal, qint64 number, const Sale_Line& s) {
        records.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_PLJV_LINES"))
                              .Set({{"PJ_TRXID", journal}, {"PJ_SRNO", number}, {"PJ_TRXID_MAIN", s.document},
                                    {"PJ_SRNO_MAIN", s.line}}));
    };
    for (const auto& [journal, sales] : journals) {
        const auto n = numbers.find(journal);
        if (n == numbers.end()) continue;
        bool oneDocument = true;
        for (const Sale_Line& s : sales) oneDocument = oneDocument && s.document == sales.front().document;
        if (!oneDocument) continue;
        if (sales.size() == 1) {
            for (const qint64 number : n->second) record(journal, number, sales.front());
            continue;
        }
        std::vector<const Sale_Line*> moved;
        for (const Sale_Line& s : sales)
            if (s.difference != 0) moved.push_back(&s);
        if (2 * moved.size() != n->second.size()) continue;
        for (size_t k = 0; k < n->second.size(); ++k) record(journal, n->second[k], *moved[k / 2]);
    }
    if (!records.empty()) orv::db::Row::Insert_All(c, records);
    return static_cast<long>(records.size());
}

} // namespace orv::server
