/*
 * Reads a bank or cash account's ledger lines for a span of months or days and sums them into
 * debit and credit groups. The public queries start from the same shared conditions, add their own
 * on GL code, company and posting, and bind their values in the order the question marks appear in
 * the SQL. Lines then pass through Read_Lines, which attaches descriptions from a Book_Names built
 * for that query and drops lines whose type it does not hold. Groups are summed by the server on
 * PostgreSQL and in memory otherwise, or from daily lines already read. Amounts stay whole paise
 * throughout.
 */
#include "banking/core/Bank_Book.h"

#include "app/App_Conn.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>

using orv::db::Recordset;

namespace orv::banking {

namespace {

// Type descriptions and document codes, and GL descriptions, read once a
// run: joining them on every line cost more than the lines themselves.
struct Type_Info {
    QString desc, docCode;
};
// Lookup tables built afresh for each query, since the types kept depend on the selection's
// document code.
struct Book_Names {
    QHash<QString, Type_Info> types;  // "company|type"
    QHash<QString, QString> gls;

    // The bar keeps company and type apart: company 1 with type "12" gives "1|12" and company 11
    // with type "2" gives "11|2", where plain joining would make both "112".
    static QString Key(int company, const QString& type) { return QString::number(company) + QLatin1Char('|') + type; }

    // Reads both tables whole. The document code filter works here and not in the ledger SQL: a
    // type left out of the table makes its lines fail the lookup later.
    explicit Book_Names(const Book_Selection& s) {
        Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT TRX_COMPANY, TRX_TYPE, TRX_DESCRIPTION, TRX_DOCCODE FROM ZB_TRXTYPE"));
        for (; !rs.Eof(); rs.MoveNext()) {
            // A document code other than the one chosen drops the type's lines.
            if (!s.docCode.isEmpty() && rs["TRX_DOCCODE"].Str() != s.docCode) continue;
            // A second row for the same company and type replaces the first.
            types.insert(Key(rs["TRX_COMPANY"].Int(), rs["TRX_TYPE"].Str()),
                         {rs["TRX_DESCRIPTION"].Str(), rs["TRX_DOCCODE"].Str()});
        }
        Recordset g(App_Conn());
        g.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST"));
        // GL codes are keyed without a company, so one description serves them all.
        for (; !g.Eof(); g.MoveNext()) gls.insert(g["GM_GLCODE"].Str(), g["GM_GLDESC"].Str());
    }
    // Null when the line's type is not one of its company's (or not of the
    // chosen document code): such a line is not in the book.
    const Type_Info* Type(int company, const QString& type) const {
        auto it = types.constFind(Key(company, type));
        // The pointer leads into the hash itself. It holds as long as this object lives and types
        // is not changed, which nothing does after the constructor.
        return it == types.constEnd() ? nullptr : &*it;
    }
    // An unknown code gives an empty description and the line stays in the book, unlike an unknown
    // type.
    QString Gl(const QString& code) const { return gls.value(code); }
};

// The conditions both queries share, and their values.
QString Common_Conditions(const Book_Selection& s, QVariantList& values) {
    // Appends to values in step with each question mark added to the text. A caller that adds
    // conditions has to put its SQL after this text and its values after these.
    QString sql;
    // A valid fromDay alone switches from months to days, so toDay has to be set with it.
    if (s.fromDay.isValid()) {
        sql = QStringLiteral(" AND t.TM_BANK_CODE = ? AND t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ? "
                             "AND t.TM_BUDG_ACTUAL_FLG = 'A'");
        // The end is the day after, exclusive, so a document date that carries a time on the last
        // day still counts: 1 to 31 March becomes from 1 March to before 1 April.
        values << s.bankCode << s.fromDay << s.toDay.addDays(1);
    } else {
        sql = QStringLiteral(" AND t.TM_BANK_CODE = ? AND t.TM_PERIOD >= ? AND t.TM_PERIOD <= ? "
                             "AND t.TM_BUDG_ACTUAL_FLG = 'A'");
        values << s.bankCode << s.fromMonth << s.toMonth;
    }
    // Both tests are needed: a comparison with 0 is not true for NULL and would lose those lines.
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

// The condition that is always true lets every later one begin with AND, whichever of them comes
// first.
const char* kFrom = " FROM ZB_FIN_TRXMAIN t WHERE 1 = 1";

} // namespace

namespace {

const char* kLineColumns = "SELECT t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_TRXID, t.TM_SRNO, t.TM_DOCNO, t.TM_DOCDATE, "
                           "t.TM_PARTICULARS, t.TM_PARTYTYPE, t.TM_PARTYCODE, t.TM_STATUS, t.TM_CHEQUE_NO, "
                           "t.TM_CHEQUE_DATE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_GLCODE, "
                           "t.TM_CHARGE_TEAM, t.TM_CHARGE_LOC, t.TM_CHARGE_COMPANY, t.TM_FINALISED_FLG";

// A year's lines read each cell by its place, found by its column's name
// once at the first line, rather than look the name up at every cell.
enum Line_Column {
    // Places in kLineNames, in the same order. A new column goes into the SELECT, this list before
    // kLineColumnCount, and the names; two names out of step would fill the wrong fields without
    // an error.
    kType = 0, kSrcCompany, kTrxId, kSrNo, kDocNo, kDocDate, kParticulars, kPartyType, kPartyCode, kRevStatus,
    kChequeNo, kChequeDate, kAmount, kDrCr, kGl, kTeam, kLoc, kChargeCompany, kFinalised, kLineColumnCount
};
const char* const kLineNames[kLineColumnCount] = {
    "TM_TRXTYPE", "TM_SRC_COMPANY", "TM_TRXID", "TM_SRNO", "TM_DOCNO", "TM_DOCDATE", "TM_PARTICULARS",
    "TM_PARTYTYPE", "TM_PARTYCODE", "TM_STATUS", "TM_CHEQUE_NO", "TM_CHEQUE_DATE", "TM_AMOUNT_CONVERTED",
    "TM_DRCR_FLG", "TM_GLCODE", "TM_CHARGE_TEAM", "TM_CHARGE_LOC", "TM_CHARGE_COMPANY", "TM_FINALISED_FLG"};

// Declared ahead because the two public line queries stand before its definition.
std::vector<Book_Line> Read_Lines(const Book_Selection& s, const QString& sql, const QVariantList& values);

} // namespace

std::vector<Book_Line> Daily_Book_Lines(const Book_Selection& s) {
    QVariantList values;
    QString sql = QLatin1String(kLineColumns) + QLatin1String(kFrom) + Common_Conditions(s, values);
    // Lines count as posted with flag Y or C, while the group queries take Y alone, so the groups
    // of a posted book need not add up to its lines.
    if (s.postedOnly) sql += QStringLiteral(" AND t.TM_FINALISED_FLG IN ('Y', 'C')");
    sql += QStringLiteral(" ORDER BY t.TM_DOCDATE, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_TRXID, t.TM_SRNO");
    return Read_Lines(s, sql, values);
}

std::vector<Book_Line> Bank_Book_Lines(const Book_Selection& s) {
    QVariantList values;
    QString sql = QLatin1String(kLineColumns) + QLatin1String(kFrom) + Common_Conditions(s, values);
    if (!s.cash) {
        // A line with a NULL GL code fails this comparison too and is left out.
        sql += QStringLiteral(" AND t.TM_GLCODE <> ?");
        values << s.bankGl;
    } else if (!s.contraGl.isEmpty()) {
        sql += QStringLiteral(" AND t.TM_GLCODE <> ?");
        values << s.contraGl;
    }
    // Keeps the company's own lines and any line whose source and charge companies differ. For
    // company 1, source 2 charged to 1 is kept, and so is source 2 charged to 3; source 2 charged
    // to 2 is dropped.
    sql += QStringLiteral(" AND (t.TM_SRC_COMPANY = ? OR t.TM_SRC_COMPANY <> t.TM_CHARGE_COMPANY)");
    values << s.company;
    if (s.postedOnly) sql += QStringLiteral(" AND t.TM_FINALISED_FLG IN ('Y', 'C')");
    sql += QStringLiteral(" ORDER BY t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_DOCNO, t.TM_TRXID, t.TM_SRNO");
    return Read_Lines(s, sql, values);
}

namespace {

// Runs the finished SQL and turns each row into a Book_Line, in the order the query gives. The
// selection itself serves only to build the names.
std::vector<Book_Line> Read_Lines(const Book_Selection& s, const QString& sql, const QVariantList& values) {
    const Book_Names names(s);
    std::vector<Book_Line> out;
    // The lines come by type (or by day and type): the previous line's type
    // is most often this one's, and is looked up again only when it changes.
    int lastCompany = 0;
    QString lastType;
    const Type_Info* lastInfo = nullptr;
    // Needed for the first row: with company 0 and an empty type it would match the starting
    // values and be dropped without a lookup.
    bool looked = false;
    // A year's book runs to hundreds of thousands of lines: walk them rather
    // than hold the result twice, reading each cell as the type it is.
    int at[kLineColumnCount];
    bool placed = false;
    orv::db::For_Each_Row(App_Conn(), sql, values, [&](const orv::db::Row_Values& rs) {
        if (!placed) {
            // The places come from the result's own column names, so the order of the SELECT list
            // does not matter, only that each name is in it.
            for (int k = 0; k < kLineColumnCount; ++k) at[k] = rs.Column(QLatin1String(kLineNames[k]));
            placed = true;
        }
        Book_Line l;
        l.trxType = rs[at[kType]].Str();
        l.srcCompany = rs[at[kSrcCompany]].Int();
        if (!looked || l.srcCompany != lastCompany || l.trxType != lastType) {
            lastInfo = names.Type(l.srcCompany, l.trxType);
            lastCompany = l.srcCompany;
            lastType = l.trxType;
            looked = true;
        }
        const Type_Info* type = lastInfo;
        // Leaves this row alone out; the walk goes on to the next.
        if (!type) return;
        l.typeDesc = type->desc;
        l.docCode = type->docCode;
        l.trxId = rs[at[kTrxId]].Lng();
        l.srNo = rs[at[kSrNo]].Int();
        // A NULL document number becomes an empty text, not "0".
        l.docNo = rs[at[kDocNo]].IsNull() ? QString() : QString::number(rs[at[kDocNo]].Lng());
        l.docDate = rs[at[kDocDate]].Date();
        l.particulars = rs[at[kParticulars]].Str();
        l.partyType = rs[at[kPartyType]].Str();
        l.partyCode = rs[at[kPartyCode]].Str();
        // Reversal is read from TM_STATUS, while the line's status field below holds
        // TM_FINALISED_FLG.
        l.reversed = rs[at[kRevStatus]].Str() == QLatin1String("R");
        l.chequeNo = rs[at[kChequeNo]].Str();
        l.chequeDate = rs[at[kChequeDate]].Date();
        l.amount = rs[at[kAmount]].Paise();
        l.drCr = rs[at[kDrCr]].Str();
        l.glCode = rs[at[kGl]].Str();
        l.glDesc = names.Gl(l.glCode);
        l.team = rs[at[kTeam]].Str();
        l.loc = rs[at[kLoc]].Str();
        l.chargeCompany = rs[at[kChargeCompany]].Int();
        l.status = rs[at[kFinalised]].Str();
        out.push_back(std::move(l));
    });
    return out;
}

} // namespace

// Gives the same groups by two ways, so a change to a condition, a key or the order has to hold
// for both. Debit and credit are summed apart and not netted: debits of 100.00 and 50.00 with a
// credit of 30.00 give 15000 and 3000.
std::vector<Book_Group> Bank_Book_Groups(const Book_Selection& s) {
    QVariantList values;
    // PostgreSQL sums the lines where they lie (by hash, no sort) and sends
    // the few groups alone; SQLite would sort every line of the year to
    // group them, so it sends the lines and they are summed here.
    const bool server = App_Conn().isPostgres();
    QString sql = QStringLiteral("SELECT t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_GLCODE, t.TM_CHARGE_COMPANY, ") +
                  (server ? QStringLiteral("%1 AS DEBIT, %2 AS CREDIT")
                                .arg(orv::money::Sum_Paise_Sql(
                                         App_Conn(), QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END")),
                                     orv::money::Sum_Paise_Sql(
                                         App_Conn(), QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'C' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END")))
                          : QStringLiteral("t.TM_DRCR_FLG, t.TM_AMOUNT_CONVERTED")) +
                  QLatin1String(kFrom) + Common_Conditions(s, values);
    // Stricter than the book's lines: another company's entries stay out even when they are
    // charged across companies.
    sql += QStringLiteral(" AND t.TM_SRC_COMPANY = ?");
    values << s.company;
    // The bank book over months keeps the contra code's lines even when a contra code is given.
    if ((s.cash || s.fromDay.isValid()) && !s.contraGl.isEmpty()) {
        sql += QStringLiteral(" AND t.TM_GLCODE <> ?");
        values << s.contraGl;
    }
    if (s.postedOnly) sql += QStringLiteral(" AND t.TM_FINALISED_FLG = 'Y'");
    const Book_Names names(s);
    if (server) {
        sql += QStringLiteral(" GROUP BY t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_GLCODE, t.TM_CHARGE_COMPANY "
                              "ORDER BY t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_GLCODE, t.TM_CHARGE_COMPANY");
        Recordset rs(App_Conn());
        rs.Open(sql, values);
        std::vector<Book_Group> out;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString type = rs["TM_TRXTYPE"].Str();
            const int company = rs["TM_SRC_COMPANY"].Int();
            const Type_Info* info = names.Type(company, type);
            if (!info) continue;
            const QString gl = rs["TM_GLCODE"].Str();
            out.push_back({type, info->desc, company, gl, names.Gl(gl), rs["TM_CHARGE_COMPANY"].Int(), rs["DEBIT"].Lng(),
                           rs["CREDIT"].Lng()});
        }
        return out;
    }
    // The groups sorted by type, source company, GL code and charge company,
    // NULLs first as SQLite puts them.
    constexpr qint64 kNullCharge = std::numeric_limits<qint64>::min();
    // Keeps NULL apart from an empty GL code and from any charge company number, as GROUP BY does
    // on the server.
    struct Key {
        QString type, gl;
        bool glNull;
        qint64 charge;  // kNullCharge for NULL
        bool operator==(const Key& o) const {
            return charge == o.charge && glNull == o.glNull && type == o.type && gl == o.gl;
        }
    };
    struct Key_Hash {
        size_t operator()(const Key& k) const { return qHash(k.type) ^ (qHash(k.gl) * 31) ^ size_t(k.charge * 1000003); }
    };
    std::unordered_map<Key, Book_Group, Key_Hash> sums;
    int lastCompany = 0;
    QString lastType;
    const Type_Info* lastInfo = nullptr;
    bool looked = false;
    orv::db::For_Each_Row(App_Conn(), sql, values, [&](const orv::db::Row_Values& rs) {
        const QString type = rs["TM_TRXTYPE"].Str();
        const int company = rs["TM_SRC_COMPANY"].Int();
        // These rows come without an ORDER BY, so types may alternate; that costs more lookups but
        // does not change the result.
        if (!looked || company != lastCompany || type != lastType) {
            lastInfo = names.Type(company, type);
            lastCompany = company;
            lastType = type;
            looked = true;
        }
        if (!lastInfo) return;
        const auto gl = rs["TM_GLCODE"];
        const auto charge = rs["TM_CHARGE_COMPANY"];
        Key k{type, gl.Str(), gl.IsNull(), charge.IsNull() ? kNullCharge : charge.Lng()};
        auto [it, added] = sums.try_emplace(k);
        Book_Group& g = it->second;
        // Only a new key fills in the descriptions and zero sums; a later row of the group must
        // not reset them.
        if (added) g = {type, lastInfo->desc, company, k.gl, names.Gl(k.gl), charge.Int(), 0, 0};
        const QString drCr = rs["TM_DRCR_FLG"].Str();
        // A line flagged neither D nor C adds nothing, yet its group still appears, as it does
        // with the server's CASE sums.
        if (drCr == QLatin1String("D")) g.debit += rs["TM_AMOUNT_CONVERTED"].Paise();
        else if (drCr == QLatin1String("C")) g.credit += rs["TM_AMOUNT_CONVERTED"].Paise();
    });
    std::vector<std::pair<Key, Book_Group*>> order;
    order.reserve(sums.size());
    // Sorts pointers in place of whole groups. An unordered_map does not move its elements, and
    // nothing is inserted from here on, so they stay valid until the groups are moved out below.
    for (auto& [k, g] : sums) order.emplace_back(k, &g);
    // Codes compared as the database compares them, byte by byte.
    std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const Key& x = a.first;
        const Key& y = b.first;
        if (x.type != y.type) return x.type.toUtf8() < y.type.toUtf8();
        // True when x is the NULL one, which puts it first. NULL charge companies lead in the same
        // way because kNullCharge is the smallest value: NULL, 1, 2.
        if (x.glNull != y.glNull) return x.glNull;
        if (x.gl != y.gl) return x.gl.toUtf8() < y.gl.toUtf8();
        return x.charge < y.charge;
    });
    std::vector<Book_Group> out;
    out.reserve(order.size());
    for (auto& [k, g] : order) out.push_back(std::move(*g));
    return out;
}

std::vector<Book_Group> Daily_Book_Groups(const Book_Selection& s, const std::vector<Book_Line>& lines) {
    // Bank_Book_Groups' conditions over the daily lines: the company's own
    // lines, the contra GL code left out, and posted means finalised alone.
    using Key = std::tuple<QString, int, QString, int>;
    // The map's key order is the order of the result: type, source company, GL code, charge
    // company.
    std::map<Key, Book_Group> groups;
    for (const Book_Line& l : lines) {
        if (l.srcCompany != s.company) continue;
        if (!s.contraGl.isEmpty() && l.glCode == s.contraGl) continue;
        // Daily lines read as posted still include flag C. Such a line is printed in the book but
        // stays out of these sums.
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

// Takes the outer edges of the matching period rows and does not look for gaps: April to June
// without a row for May still runs from April's first day to June's last.
Book_Range Period_Range(int company, const QDate& fromMonth, const QDate& toMonth) {
    Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT MIN(GS_PERIOD_START_DATE) AS FIRST_DAY, MAX(GS_PERIOD_END_DATE) AS LAST_DAY "
                           "FROM ZB_FIN_PERIOD_STATUS "
                           "WHERE GS_COMPANY = ? AND GS_PERIOD >= ? AND GS_PERIOD <= ?"),
            {company, fromMonth, toMonth});
    // MIN and MAX without GROUP BY return one row even when no period matches, so it is the NULL
    // that tells that nothing was found.
    if (rs.RecordCount() == 0 || rs["FIRST_DAY"].IsNull()) return {};
    return {rs["FIRST_DAY"].Date(), rs["LAST_DAY"].Date()};
}

} // namespace orv::banking
