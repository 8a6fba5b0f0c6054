#include "banking/core/Bank_Book.h"

#include "app/App_Conn.h"
#include "platform/db/Recordset.h"

#include <QHash>

#include <map>
#include <tuple>

using orv::db::Recordset;

namespace orv::banking {

namespace {

// Type descriptions and document codes, and GL descriptions, read once a
// run: joining them on every line cost more than the lines themselves.
struct Type_Info {
    QString desc, docCode;
};
struct Book_Names {
    QHash<QString, Type_Info> types;  // "company|type"
    QHash<QString, QString> gls;

    static QString Key(int company, const QString& type) { return QString::number(company) + QLatin1Char('|') + type; }

    explicit Book_Names(const Book_Selection& s) {
        Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT TRX_COMPANY, TRX_TYPE, TRX_DESCRIPTION, TRX_DOCCODE FROM ZB_TRXTYPE"));
        for (; !rs.Eof(); rs.MoveNext()) {
            // A document code other than the one chosen drops the type's lines.
            if (!s.docCode.isEmpty() && rs["TRX_DOCCODE"].Str() != s.docCode) continue;
            types.insert(Key(rs["TRX_COMPANY"].Int(), rs["TRX_TYPE"].Str()),
                         {rs["TRX_DESCRIPTION"].Str(), rs["TRX_DOCCODE"].Str()});
        }
        Recordset g(App_Conn());
        g.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST"));
        for (; !g.Eof(); g.MoveNext()) gls.insert(g["GM_GLCODE"].Str(), g["GM_GLDESC"].Str());
    }
    // Null when the line's type is not one of its company's (or not of the
    // chosen document code): such a line is not in the book.
    const Type_Info* Type(int company, const QString& type) const {
        auto it = types.constFind(Key(company, type));
        return it == types.constEnd() ? nullptr : &*it;
    }
    QString Gl(const QString& code) const { return gls.value(code); }
};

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

const char* kFrom = " FROM ZB_FIN_TRXMAIN t WHERE 1 = 1";

} // namespace

namespace {

const char* kLineColumns = "SELECT t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_TRXID, t.TM_SRNO, t.TM_DOCNO, t.TM_DOCDATE, "
                           "t.TM_PARTICULARS, t.TM_PARTYTYPE, t.TM_PARTYCODE, t.TM_STATUS, t.TM_CHEQUE_NO, "
                           "t.TM_CHEQUE_DATE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_GLCODE, "
                           "t.TM_CHARGE_TEAM, t.TM_CHARGE_LOC, t.TM_CHARGE_COMPANY, t.TM_FINALISED_FLG";

std::vector<Book_Line> Read_Lines(const Book_Selection& s, const QString& sql, const QVariantList& values);

} // namespace

std::vector<Book_Line> Daily_Book_Lines(const Book_Selection& s) {
    QVariantList values;
    QString sql = QLatin1String(kLineColumns) + QLatin1String(kFrom) + Common_Conditions(s, values);
    if (s.postedOnly) sql += QStringLiteral(" AND t.TM_FINALISED_FLG IN ('Y', 'C')");
    sql += QStringLiteral(" ORDER BY t.TM_DOCDATE, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_TRXID, t.TM_SRNO");
    return Read_Lines(s, sql, values);
}

std::vector<Book_Line> Bank_Book_Lines(const Book_Selection& s) {
    QVariantList values;
    QString sql = QLatin1String(kLineColumns) + QLatin1String(kFrom) + Common_Conditions(s, values);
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
    return Read_Lines(s, sql, values);
}

namespace {

std::vector<Book_Line> Read_Lines(const Book_Selection& s, const QString& sql, const QVariantList& values) {
    const Book_Names names(s);
    std::vector<Book_Line> out;
    // The lines come by type (or by day and type): the previous line's type
    // is most often this one's, and is looked up again only when it changes.
    int lastCompany = 0;
    QString lastType;
    const Type_Info* lastInfo = nullptr;
    bool looked = false;
    // A year's book runs to hundreds of thousands of lines: walk them rather
    // than hold the result twice, reading each cell as the type it is.
    orv::db::For_Each_Row(App_Conn(), sql, values, [&](const orv::db::Row_Values& rs) {
        Book_Line l;
        l.trxType = rs["TM_TRXTYPE"].Str();
        l.srcCompany = rs["TM_SRC_COMPANY"].Int();
        if (!looked || l.srcCompany != lastCompany || l.trxType != lastType) {
            lastInfo = names.Type(l.srcCompany, l.trxType);
            lastCompany = l.srcCompany;
            lastType = l.trxType;
            looked = true;
        }
        const Type_Info* type = lastInfo;
        if (!type) return;
        l.typeDesc = type->desc;
        l.docCode = type->docCode;
        l.trxId = rs["TM_TRXID"].Int();
        l.srNo = rs["TM_SRNO"].Int();
        l.docNo = rs["TM_DOCNO"].IsNull() ? QString() : QString::number(rs["TM_DOCNO"].Lng());
        l.docDate = rs["TM_DOCDATE"].Date();
        l.particulars = rs["TM_PARTICULARS"].Str();
        l.partyType = rs["TM_PARTYTYPE"].Str();
        l.partyCode = rs["TM_PARTYCODE"].Str();
        l.reversed = rs["TM_STATUS"].Str() == QLatin1String("R");
        l.chequeNo = rs["TM_CHEQUE_NO"].Str();
        l.chequeDate = rs["TM_CHEQUE_DATE"].Date();
        l.amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        l.drCr = rs["TM_DRCR_FLG"].Str();
        l.glCode = rs["TM_GLCODE"].Str();
        l.glDesc = names.Gl(l.glCode);
        l.team = rs["TM_CHARGE_TEAM"].Str();
        l.loc = rs["TM_CHARGE_LOC"].Str();
        l.chargeCompany = rs["TM_CHARGE_COMPANY"].Int();
        l.status = rs["TM_FINALISED_FLG"].Str();
        out.push_back(std::move(l));
    });
    return out;
}

} // namespace

std::vector<Book_Group> Bank_Book_Groups(const Book_Selection& s) {
    QVariantList values;
    QString sql = QStringLiteral("SELECT t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_GLCODE, t.TM_CHARGE_COMPANY, "
                                 "SUM(CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END) AS DEBIT, "
                                 "SUM(CASE WHEN t.TM_DRCR_FLG = 'C' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END) AS CREDIT") +
                  QLatin1String(kFrom) + Common_Conditions(s, values);
    sql += QStringLiteral(" AND t.TM_SRC_COMPANY = ?");
    values << s.company;
    if ((s.cash || s.fromDay.isValid()) && !s.contraGl.isEmpty()) {
        sql += QStringLiteral(" AND t.TM_GLCODE <> ?");
        values << s.contraGl;
    }
    if (s.postedOnly) sql += QStringLiteral(" AND t.TM_FINALISED_FLG = 'Y'");
    sql += QStringLiteral(" GROUP BY t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_GLCODE, "
                          "t.TM_CHARGE_COMPANY ORDER BY t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_GLCODE, t.TM_CHARGE_COMPANY");
    const Book_Names names(s);
    Recordset rs(App_Conn());
    rs.Open(sql, values);
    std::vector<Book_Group> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString type = rs["TM_TRXTYPE"].Str();
        const int company = rs["TM_SRC_COMPANY"].Int();
        const Type_Info* info = names.Type(company, type);
        if (!info) continue;
        const QString gl = rs["TM_GLCODE"].Str();
        out.push_back({type, info->desc, company, gl, names.Gl(gl), rs["TM_CHARGE_COMPANY"].Int(), rs["DEBIT"].Paise(),
                       rs["CREDIT"].Paise()});
    }
    return out;
}

std::vector<Book_Group> Daily_Book_Groups(const Book_Selection& s, const std::vector<Book_Line>& lines) {
    // Bank_Book_Groups' conditions over the daily lines: the company's own
    // lines, the contra GL code left out, and posted means finalised alone.
    using Key = std::tuple<QString, int, QString, int>;
    std::map<Key, Book_Group> groups;
    for (const Book_Line& l : lines) {
        if (l.srcCompany != s.company) continue;
        if (!s.contraGl.isEmpty() && l.glCode == s.contraGl) continue;
        if (s.postedOnly && l.status != QLatin1String("Y")) continue;
        auto [it, added] = groups.try_emplace(Key{l.trxType, l.srcCompany, l.glCode, l.chargeCompany});
        Book_Group& g = it->second;
        if (added) g = {l.trxType, l.typeDesc, l.srcCompany, l.glCode, l.glDesc, l.chargeCompany, 0, 0};
        if (l.drCr == QLatin1String("D")) g.debit += l.amount;
        else if (l.drCr == QLatin1String("C")) g.credit += l.amount;
    }
    std::vector<Book_Group> out;
    out.reserve(groups.size());
    for (auto& [key, g] : groups) out.push_back(std::move(g));
    return out;
}

Book_Range Period_Range(int company, const QDate& fromMonth, const QDate& toMonth) {
    Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT MIN(GS_PERIOD_START_DATE) AS FIRST_DAY, MAX(GS_PERIOD_END_DATE) AS LAST_DAY "
                           "FROM ZB_FIN_PERIOD_STATUS "
                           "WHERE GS_COMPANY = ? AND GS_PERIOD >= ? AND GS_PERIOD <= ?"),
            {company, fromMonth, toMonth});
    if (rs.RecordCount() == 0 || rs["FIRST_DAY"].IsNull()) return {};
    return {rs["FIRST_DAY"].Date(), rs["LAST_DAY"].Date()};
}

} // namespace orv::banking
