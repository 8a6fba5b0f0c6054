/*
 * Finds cheque numbers that are used suspiciously often or not at all. Monitored_Cheques leaves
 * counting and comparing to the database and only turns the rows it gets into report lines.
 * Missing_Cheques reads the used numbers of one account once, sorts them, and then steps through
 * the range of each cheque book beside that list. The two share no state and can be called in any
 * order.
 */
#include "banking/reports/Cheque_Number_Reports.h"

#include "app/Name_Lookups.h"
#include "banking/core/Cheque_Batches.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QHash>

#include <algorithm>

namespace orv::banking {

using orv::db::Recordset;

std::vector<Monitored_Line> Monitored_Cheques(orv::db::Connection& c, const QDate& from, const QDate& to, bool evenCount,
                                              bool includeReversal) {
    // One pass over the period's bank lines: each line carries its cheque
    // number's count and its lowest and highest party code (more than one
    // party exactly when the two differ; lines without a party add none).
    QString base = QStringLiteral("TM_SRNO = 0 AND TM_BANK_CODE IS NOT NULL AND TM_CHEQUE_NO IS NOT NULL "
                                  "AND TM_PERIOD >= ? AND TM_PERIOD <= ?");
    // Reversals are taken out before the window counts, so they change the result and not just the
    // list: a number on two lines, one of them with a TM_REV_TRXID, has N = 2 with reversals and N
    // = 1 without.
    if (!includeReversal) base += QStringLiteral(" AND TM_REV_TRXID IS NULL");
    // Tested in the outer query because a window result cannot be used in the WHERE of its own
    // level. Where no line of a number has a party, P1 and P2 are null, the comparison is not
    // true, and the number is left out.
    const QString flag = evenCount ? QStringLiteral("x.N % 2 = 0") : QStringLiteral("x.P1 <> x.P2");
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT x.TM_SRC_COMPANY, x.TM_BANK_CODE, x.TM_CHQCLEAR_DATE, x.TM_CHEQUE_NO, x.TM_CHEQUE_DATE, "
                           "x.TM_CHEQUE_TYPE, x.TM_PAYSLIP_DDNO, x.TM_TRXTYPE, x.TM_DOCNO, x.TM_PARTYTYPE, x.TM_PARTYCODE, "
                           "x.TM_AMOUNT_CONVERTED, x.TM_DRCR_FLG, x.TM_ENTERED_BY, x.TM_STATUS, x.TM_TRXID FROM ("
                           "SELECT TM_SRC_COMPANY, TM_BANK_CODE, TM_CHQCLEAR_DATE, TM_CHEQUE_NO, TM_CHEQUE_DATE, TM_CHEQUE_TYPE, "
                           "TM_PAYSLIP_DDNO, TM_TRXTYPE, TM_DOCNO, TM_PARTYTYPE, TM_PARTYCODE, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, "
                           "TM_ENTERED_BY, TM_STATUS, TM_TRXID, COUNT(*) OVER w AS N, MIN(TM_PARTYCODE) OVER w AS P1, "
                           "MAX(TM_PARTYCODE) OVER w AS P2 FROM ZB_FIN_TRXMAIN WHERE ") +
                base + QStringLiteral(" WINDOW w AS (PARTITION BY TM_CHEQUE_NO)) x WHERE ") + flag +
                QStringLiteral(" ORDER BY x.TM_CHEQUE_NO, CASE WHEN x.TM_CHEQUE_DATE IS NULL THEN 1 ELSE 0 END, x.TM_CHEQUE_DATE, x.TM_TRXID"),
            {from, to});
    std::vector<Monitored_Line> out;
    out.reserve(rs.RecordCount());
    QHash<QString, QString> names;  // one look-up per party
    for (; !rs.Eof(); rs.MoveNext()) {
        Monitored_Line l;
        l.company = rs["TM_SRC_COMPANY"].Int();
        l.bankCode = rs["TM_BANK_CODE"].Str();
        l.clearDate = rs["TM_CHQCLEAR_DATE"].Date();
        l.chequeNo = rs["TM_CHEQUE_NO"].Str();
        l.chequeDate = rs["TM_CHEQUE_DATE"].Date();
        const QString type = rs["TM_CHEQUE_TYPE"].Str();
        l.chequeType = type == QLatin1String("H") ? QStringLiteral("High Value")
                       : type == QLatin1String("O") ? QStringLiteral("Ordinary")
                                                    : QString();
        l.payInSlip = rs["TM_PAYSLIP_DDNO"].Str();
        l.trxType = rs["TM_TRXTYPE"].Str();
        l.docNo = rs["TM_DOCNO"].Str();
        l.partyCode = rs["TM_PARTYCODE"].Str();
        // The separator keeps pairs apart that would otherwise join to the same text, such as A
        // with BC and AB with C.
        const QString key = rs["TM_PARTYTYPE"].Str() + QLatin1Char('\x1f') + l.partyCode;
        auto it = names.find(key);
        if (it == names.end()) it = names.insert(key, Get_Party_Name(rs["TM_PARTYTYPE"].Str(), l.partyCode));
        l.partyName = *it;
        l.paise = rs["TM_AMOUNT_CONVERTED"].Paise();
        l.drCr = rs["TM_DRCR_FLG"].Str();
        l.enteredBy = rs["TM_ENTERED_BY"].Str();
        // Taken from TM_STATUS, whereas the includeReversal filter looks at TM_REV_TRXID.
        l.reversed = rs["TM_STATUS"].Str() == QLatin1String("R");
        l.trxId = rs["TM_TRXID"].Lng();
        out.push_back(std::move(l));
    }
    return out;
}

std::vector<Missing_Row> Missing_Cheques(orv::db::Connection& c, int bankCode) {
    std::vector<Missing_Row> out;
    Recordset books(c);
    books.Open(QStringLiteral("SELECT BC_FROM_NO, BC_TO_NO, BC_BOOK_NO FROM ZB_FIN_CHEQUE_SERIES WHERE BC_BANKCODE = ? "
                              "ORDER BY BC_BOOK_NO"),
               {bankCode});
    if (books.RecordCount() == 0) return out;
    // The account's numbers by identity, read once: "000120" and "120" are
    // one cheque, a text that is not all digits is none of a book's.
    std::vector<qint64> used;
    {
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT DISTINCT TM_CHEQUE_NO FROM ZB_FIN_TRXMAIN WHERE TM_BANK_CODE = ? AND TM_CHEQUE_NO IS NOT NULL"),
                {bankCode});
        used.reserve(rs.RecordCount());
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString id = Cheque_Identity(rs["TM_CHEQUE_NO"].Str());
            if (const std::optional<qint64> n = Cheque_Number(id)) used.push_back(*n);
        }
    }
    std::sort(used.begin(), used.end());
    // DISTINCT compares texts, so "000120" and "120" both arrive and give 120 twice. The merge
    // below needs a sorted list without repeats: a second 120 would hold the cursor there, and the
    // used numbers after it would be listed as missing.
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (; !books.Eof(); books.MoveNext()) {
        const qint64 first = books["BC_FROM_NO"].Lng();
        const qint64 last = books["BC_TO_NO"].Lng();
        // cursor and end enclose the used numbers from first to last, both included, so an
        // untouched book is recognised without stepping through its range.
        auto cursor = std::lower_bound(used.begin(), used.end(), first);
        const auto end = std::upper_bound(used.begin(), used.end(), last);
        if (cursor == end) continue;  // nothing of the book used
        out.push_back({true, QStringLiteral("Cheque Series from : %1 to : %2").arg(first).arg(last)});
        // For a book from 101 to 105 with 102 and 104 used, the rows are the heading, 101, 103 and
        // 105. A fully used book gives its heading alone.
        for (qint64 n = first; n <= last; ++n) {
            if (cursor != end && *cursor == n) {
                ++cursor;
                continue;
            }
            out.push_back({false, QString::number(n)});
        }
    }
    return out;
}

} // namespace orv::banking
