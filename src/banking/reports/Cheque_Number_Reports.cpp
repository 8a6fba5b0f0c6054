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
    QString base = QStringLiteral("%1TM_SRNO = 0 AND %1TM_BANK_CODE IS NOT NULL AND %1TM_PERIOD >= ? AND %1TM_PERIOD <= ?");
    if (!includeReversal) base += QStringLiteral(" AND %1TM_REV_TRXID IS NULL");
    const QString flag = evenCount ? QStringLiteral("COUNT(*) % 2 = 0") : QStringLiteral("COUNT(DISTINCT TM_PARTYCODE) > 1");
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.TM_SRC_COMPANY, t.TM_BANK_CODE, t.TM_CHQCLEAR_DATE, t.TM_CHEQUE_NO, t.TM_CHEQUE_DATE, "
                           "t.TM_CHEQUE_TYPE, t.TM_PAYSLIP_DDNO, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_PARTYTYPE, t.TM_PARTYCODE, "
                           "t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_ENTERED_BY, t.TM_STATUS, t.TM_TRXID "
                           "FROM ZB_FIN_TRXMAIN t JOIN (SELECT TM_CHEQUE_NO AS CHQ FROM ZB_FIN_TRXMAIN WHERE ") +
                base.arg(QString()) + QStringLiteral(" GROUP BY TM_CHEQUE_NO HAVING ") + flag +
                QStringLiteral(") f ON t.TM_CHEQUE_NO = f.CHQ WHERE ") + base.arg(QStringLiteral("t.")) +
                QStringLiteral(" ORDER BY t.TM_CHEQUE_NO, t.TM_CHEQUE_DATE, t.TM_TRXID"),
            {from, to, from, to});
    std::vector<Monitored_Line> out;
    out.reserve(rs.RecordCount());
    QHash<QString, QString> names;  // one look-up per party
    for (; !rs.Eof(); rs.MoveNext()) {
        Monitored_Line l;
        l.company = rs[0].Int();
        l.bankCode = rs[1].Str();
        l.clearDate = rs[2].Date();
        l.chequeNo = rs[3].Str();
        l.chequeDate = rs[4].Date();
        const QString type = rs[5].Str();
        l.chequeType = type == QLatin1String("H") ? QStringLiteral("High Value")
                       : type == QLatin1String("O") ? QStringLiteral("Ordinary")
                                                    : QString();
        l.payInSlip = rs[6].Str();
        l.trxType = rs[7].Str();
        l.docNo = rs[8].Str();
        l.partyCode = rs[10].Str();
        const QString key = rs[9].Str() + QLatin1Char('\x1f') + l.partyCode;
        auto it = names.find(key);
        if (it == names.end()) it = names.insert(key, Get_Party_Name(rs[9].Str(), l.partyCode));
        l.partyName = *it;
        l.paise = rs[11].Paise();
        l.drCr = rs[12].Str();
        l.enteredBy = rs[13].Str();
        l.reversed = rs[14].Str() == QLatin1String("R");
        l.trxId = rs[15].Lng();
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
            const QString id = Cheque_Identity(rs[0].Str());
            bool ok = false;
            const qint64 n = id.size() <= 18 ? id.toLongLong(&ok) : 0;
            if (ok && !id.isEmpty() && id[0].isDigit()) used.push_back(n);
        }
    }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (; !books.Eof(); books.MoveNext()) {
        const qint64 first = books[0].Lng();
        const qint64 last = books[1].Lng();
        auto cursor = std::lower_bound(used.begin(), used.end(), first);
        const auto end = std::upper_bound(used.begin(), used.end(), last);
        if (cursor == end) continue;  // nothing of the book used
        out.push_back({true, QStringLiteral("Cheque Series from : %1 to : %2").arg(first).arg(last)});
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
