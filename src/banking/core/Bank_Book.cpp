#include "banking/core/Bank_Book.h"

#include "app/App_Conn.h"
#include "banking/core/Date_Cache.h"
#include "platform/db/Recordset.h"

using orv::db::Recordset;

namespace orv::banking {

namespace {


// The conditions both queries share, and their values.
QString Common_Conditions(const Book_Selection& s, QVariantList& values) {
    QString sql;
    if (s.fromDay.isValid()) {
        sql = QStringLiteral(" AND t.TM_BANK_CODE = ? AND t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ? "
                             "AND t.TM_BUDG_ACTUAL_FLG = 'A'");
        values << s.bankCode << s.fromDay << s.toDay.addDays(1);
    } else {
        sql = QStringLiteral(" AND t.TM_BANK_CODE = ? AND t.TM_PERIOD >= ? AND t.TM_PERIOD <= ? "
                             "AND t.TM_BUDG_ACTUAL_FLG = 'A'");
        values << s.bankCode << s.fromMonth << s.toMonth;
    }
    if (!s.docCode.isEmpty()) {
        sql += QStringLiteral(" AND x.TRX_DOCCODE = ?");
        values << s.docCode;
    }
    if (!s.includeReversal) sql += QStringLiteral(" AND (t.TM_REV_TRXID IS NULL OR t.TM_REV_TRXID = 0)");
    if (s.ownGlOnly) {
        sql += QStringLiteral(" AND t.TM_GLCODE = ?");
        values << s.bankGl;
        if (!s.contraGl.isEmpty()) {
            sql += QStringLiteral(" AND t.TM_GLCODE <> ?");
            values << s.contraGl;
        }
    }
    return sql;
}

const char* kJoins = " FROM ZB_FIN_TRXMAIN t JOIN ZB_TRXTYPE x ON x.TRX_TYPE = t.TM_TRXTYPE "
                     "AND x.TRX_COMPANY = t.TM_SRC_COMPANY LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE WHERE 1 = 1";

} // namespace

namespace {

const char* kLineColumns = "SELECT t.TM_TRXTYPE, x.TRX_DESCRIPTION, t.TM_TRXID, t.TM_SRNO, t.TM_DOCNO, t.TM_DOCDATE, "
                           "t.TM_PARTICULARS, t.TM_PARTYTYPE, t.TM_PARTYCODE, t.TM_STATUS, t.TM_CHEQUE_NO, "
                           "t.TM_CHEQUE_DATE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_GLCODE, g.GM_GLDESC, "
                           "t.TM_CHARGE_TEAM, t.TM_CHARGE_LOC, t.TM_CHARGE_COMPANY, t.TM_FINALISED_FLG, x.TRX_DOCCODE";

std::vector<Book_Line> Read_Lines(const QString& sql, const QVariantList& values);

} // namespace

std::vector<Book_Line> Daily_Book_Lines(const Book_Selection& s) {
    QVariantList values;
    QString sql = QLatin1String(kLineColumns) + QLatin1String(kJoins) + Common_Conditions(s, values);
    if (s.postedOnly) sql += QStringLiteral(" AND t.TM_FINALISED_FLG IN ('Y', 'C')");
    sql += QStringLiteral(" ORDER BY t.TM_DOCDATE, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_TRXID, t.TM_SRNO");
    return Read_Lines(sql, values);
}

std::vector<Book_Line> Bank_Book_Lines(const Book_Selection& s) {
    QVariantList values;
    QString sql = QLatin1String(kLineColumns) + QLatin1String(kJoins) + Common_Conditions(s, values);
    if (!s.cash) {
        sql += QStringLiteral(" AND t.TM_GLCODE <> ?");
        values << s.bankGl;
    } else if (!s.contraGl.isEmpty()) {
        sql += QStringLiteral(" AND t.TM_GLCODE <> ?");
        values << s.contraGl;
    }
    sql += QStringLiteral(" AND (t.TM_SRC_COMPANY = ? OR t.TM_SRC_COMPANY <> t.TM_CHARGE_COMPANY)");
    values << s.company;
    if (s.postedOnly) sql += QStringLiteral(" AND t.TM_FINALISED_FLG IN ('Y', 'C')");
    sql += QStringLiteral(" ORDER BY t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_DOCNO, t.TM_TRXID, t.TM_SRNO");
    return Read_Lines(sql, values);
}

namespace {

std::vector<Book_Line> Read_Lines(const QString& sql, const QVariantList& values) {
    Recordset rs(App_Conn());
    rs.Open(sql, values);
    std::vector<Book_Line> out;
    out.reserve(static_cast<size_t>(rs.RecordCount()));
    Date_Cache date;
    for (; !rs.Eof(); rs.MoveNext()) {
        Book_Line l;
        l.trxType = rs[0].Str();
        l.typeDesc = rs[1].Str();
        l.trxId = rs[2].Int();
        l.srNo = rs[3].Int();
        l.docNo = rs[4].IsNull() ? QString() : QString::number(rs[4].Lng());
        l.docDate = date(rs[5]);
        l.particulars = rs[6].Str();
        l.partyType = rs[7].Str();
        l.partyCode = rs[8].Str();
        l.reversed = rs[9].Str() == QLatin1String("R");
        l.chequeNo = rs[10].Str();
        l.chequeDate = date(rs[11]);
        l.amount = rs[12].Paise();
        l.drCr = rs[13].Str();
        l.glCode = rs[14].Str();
        l.glDesc = rs[15].Str();
        l.team = rs[16].Str();
        l.loc = rs[17].Str();
        l.chargeCompany = rs[18].Int();
        l.status = rs[19].Str();
        l.docCode = rs[20].Str();
        out.push_back(std::move(l));
    }
    return out;
}

} // namespace

std::vector<Book_Group> Bank_Book_Groups(const Book_Selection& s) {
    QVariantList values;
    QString sql = QStringLiteral("SELECT t.TM_TRXTYPE, x.TRX_DESCRIPTION, t.TM_SRC_COMPANY, t.TM_GLCODE, g.GM_GLDESC, "
                                 "t.TM_CHARGE_COMPANY, "
                                 "SUM(CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END), "
                                 "SUM(CASE WHEN t.TM_DRCR_FLG = 'C' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END)") +
                  QLatin1String(kJoins) + Common_Conditions(s, values);
    sql += QStringLiteral(" AND t.TM_SRC_COMPANY = ?");
    values << s.company;
    if ((s.cash || s.fromDay.isValid()) && !s.contraGl.isEmpty()) {
        sql += QStringLiteral(" AND t.TM_GLCODE <> ?");
        values << s.contraGl;
    }
    if (s.postedOnly) sql += QStringLiteral(" AND t.TM_FINALISED_FLG = 'Y'");
    sql += QStringLiteral(" GROUP BY t.TM_TRXTYPE, x.TRX_DESCRIPTION, t.TM_SRC_COMPANY, t.TM_GLCODE, g.GM_GLDESC, "
                          "t.TM_CHARGE_COMPANY ORDER BY t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_GLCODE, t.TM_CHARGE_COMPANY");
    Recordset rs(App_Conn());
    rs.Open(sql, values);
    std::vector<Book_Group> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({rs[0].Str(), rs[1].Str(), rs[2].Int(), rs[3].Str(), rs[4].Str(), rs[5].Int(), rs[6].Paise(),
                       rs[7].Paise()});
    return out;
}

Book_Range Period_Range(int company, const QDate& fromMonth, const QDate& toMonth) {
    Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT MIN(GS_PERIOD_START_DATE), MAX(GS_PERIOD_END_DATE) FROM ZB_FIN_PERIOD_STATUS "
                           "WHERE GS_COMPANY = ? AND GS_PERIOD >= ? AND GS_PERIOD <= ?"),
            {company, fromMonth, toMonth});
    if (rs.RecordCount() == 0 || rs[0].IsNull()) return {};
    return {rs[0].Date(), rs[1].Date()};
}

} // namespace orv::banking
