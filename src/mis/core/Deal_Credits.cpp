/*
 * Fills ZB_DEALCREDITS for one session with purchase and sale credit rows tied by a link key, and
 * runs stored procedures whose failure comes back as text. Populate_Deal_Credits builds two
 * SELECTs from kCommonColumns and Joins, holds the purchases in memory by transaction id, deletes
 * the session's earlier rows and walks the sales by slip and link. For each such group, Writer
 * inserts the matching purchases and then the sales. The walk depends on the sales being sorted by
 * slip and link.
 */
#include "mis/core/Deal_Credits.h"

#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

#include <map>
#include <vector>

namespace orv::mis {

// No value means success. Database errors and standard exceptions are returned as a message, so a
// caller that ignores the result will not notice a failure.
std::optional<QString> Run_Stored_Procedure(orv::db::Connection& c, const QString& name) {
    try {
        orv::db::Command cmd(c);
        cmd.CommandText = name;
        cmd.ExecuteProc();
        return std::nullopt;
    } catch (const orv::db::DbError& e) {  // worded as the procedure's failure, for the caller to show
        return QStringLiteral("Error Occured while Running Procedure ") + name + QStringLiteral("\n\n") + e.Description;
    } catch (const std::exception& e) {
        return QStringLiteral("Error Occured while Running Procedure ") + name + QStringLiteral("\n\n") +
               QString::fromUtf8(e.what());
    }
}

// The slip number is trimmed so that padding does not change the key: "S12 " with link 45 gives
// "S1245".
QString Deal_Link_Key(const QString& dealSlipNo, qint64 linkTrxId) {
    return dealSlipNo.trimmed() + QString::number(linkTrxId);
}

namespace {

// The columns both sides read, in this order, then (sale side) the link
// and the five incomes.
const char* const kCommonColumns =
    "D.DL_DEAL_SLIP_NO, D.DL_DEAL_DATE, D.DL_TRXID, %1, D.DL_SECURITY_ID, SC_SHORTNAME, DD_CLIENT_NO, CM_NAME,"
    " C.DC_TEAM_CODE, T.SM_DESC, L.SM_REF, C.DC_LOCATION_CODE, L.SM_DESC, C.DC_DEALER_CODE, DM_NAME, C.DC_CREDIT_PERC,"
    " %2, R.SM_DESC, C.DC_ZEROCR_DEALER";
// These are column positions in the select list, so a column added to or moved in kCommonColumns
// needs the same change here. kLink and the incomes from kIncome1 on exist in sale rows only; a
// purchase row ends at kZeroDealer.
enum { kSlip, kDate, kTrx, kSide, kSecurity, kShort, kClient, kClientName, kTeamCode, kTeam, kBh, kLocCode, kLoc,
       kDealer, kDealerName, kPerc, kContract, kReason, kZeroDealer, kLink, kIncome1 };

// With innerLookups a credit line whose team or location code has no lookup row is dropped;
// otherwise it stays with a NULL name. The zero-credit reason is optional in both cases, while
// security, client and dealer must exist. The party condition may use the aliases P and C.
QString Joins(const QString& form, bool innerLookups, const QString& partyCondition) {
    const QString lookup = innerLookups ? QStringLiteral(" JOIN ") : QStringLiteral(" LEFT JOIN ");
    return QStringLiteral(" JOIN ZB_DEALSLIP_DETAILS_%1 P ON P.DD_TRXID = C.DC_TRXID AND ").arg(form) + partyCondition +
           QStringLiteral(" JOIN ZB_SECURITYMST ON SC_SECURITY_ID = D.DL_SECURITY_ID"
                          " JOIN ZB_CLIENTMST ON CM_CLIENT_NO = P.DD_CLIENT_NO"
                          " JOIN ZB_DEALERMST ON DM_DEALER_CODE = C.DC_DEALER_CODE") +
           lookup + QStringLiteral("ZB_SUNDRYMST T ON T.SM_RECTYPE = 10 AND T.SM_CODE = C.DC_TEAM_CODE") + lookup +
           QStringLiteral("ZB_SUNDRYMST L ON L.SM_RECTYPE = 6 AND L.SM_CODE = C.DC_LOCATION_CODE"
                          " LEFT JOIN ZB_SUNDRYMST R ON R.SM_RECTYPE = 21 AND R.SM_CODE = C.DC_ZEROCR_REASON");
}

// Empty text is stored as a NULL of string type, not as an empty string.
QVariant Text_Or_Null(const QString& text) { return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text); }

struct Writer {
    orv::db::Connection& c;
    long session;
    QString form;
    int company;
    int count = 0;

    // Takes the descriptive columns from row, but the link key, incomes and month from sale. A
    // purchase is therefore filed with the sale it was matched to; for a sale row both arguments
    // are the same row.
    void Write(const QVariantList& row, const QString& side, const QVariantList& sale) {
        const orv::db::Row_Values sold(sale);
        const QDate saleDate = sold[kDate].Date();
        const auto text = [&](int column) { return Text_Or_Null(row.at(column).toString().trimmed()); };
        orv::db::Row r(QStringLiteral("ZB_DEALCREDITS"));
        r.Set({{"DC_SESSION", static_cast<qlonglong>(session)},
               {"DC_LINK_TRXID", Deal_Link_Key(sold[kSlip].Str(), sold[kLink].Lng())},
               {"DC_TRXID", row.at(kTrx)},
               {"DC_FORM_TYPE", form},
               {"DC_DEAL_TYPE", side},
               {"DC_COMPANY", company},
               {"DC_DEAL_SLIP_NO", Text_Or_Null(row.at(kSlip).toString())},
               {"DC_DEAL_DATE", row.at(kDate)},
               {"DC_SECURITY_ID", row.at(kSecurity)},
               {"DC_SHORTNAME", text(kShort)},
               {"DC_CLIENT_NO", Text_Or_Null(row.at(kClient).toString())},
               {"DC_NAME", text(kClientName)},
               {"DC_TEAM_CODE", Text_Or_Null(row.at(kTeamCode).toString())},
               {"DC_TEAM", text(kTeam)},
               {"DC_BH", text(kBh)},
               {"DC_LOCATION_CODE", text(kLocCode)},
               {"DC_LOCATION", text(kLoc)},
               {"DC_DEALER_CODE", text(kDealer)},
               {"DC_DEALER", text(kDealerName)},
               {"DC_CREDIT_PERC", row.at(kPerc)}});
        // The incomes are written whole on purchase and sale rows alike, not divided by the credit
        // percentage. A missing income becomes 0.
        for (int i = 0; i < 5; ++i) {
            const QVariant income = sale.at(kIncome1 + i);
            r.Set(QStringLiteral("DC_TOT_INCOME%1").arg(i + 1),
                  income.isNull() || !income.isValid() ? orv::money::DbAmount(0) : income);
        }
        // The month is the first day of the sale's month: a purchase of 20 February sold on 17
        // March gets 1 March. An invalid sale date gives NULL.
        r.Set({{"DC_ZEROCR_REASON", text(kReason)},
               {"DC_CONTRACT_NO", Text_Or_Null(row.at(kContract).toString())},
               {"DC_ZEROCR_DEALER", Text_Or_Null(row.at(kZeroDealer).toString())},
               {"DC_MONTH", saleDate.isValid() ? QVariant(QDate(saleDate.year(), saleDate.month(), 1))
                                               : QVariant(QMetaType(QMetaType::QDate))}});
        r.Insert(c);
        ++count;
    }
};

} // namespace

// Replaces the session's rows with those of the chosen form and returns the number inserted,
// purchases and sales together. A company of 0 means no company condition.
int Populate_Deal_Credits(orv::db::Connection& c, long session, const QDate& from, const QDate& to, Deal_Form kind,
                          int company) {
    const bool formB = kind == Deal_Form::B;
    const QString form = formB ? QStringLiteral("B") : QStringLiteral("A");
    const QString companyCondition = company != 0 ? QStringLiteral(" AND D.DL_COMPANY = ?") : QString();
    QString buySql, sellSql;
    QVariantList buyValues, sellValues;
    if (formB) {
        // The two places take the side and the contract number, which form B reads from the deal
        // itself; form A uses a fixed side and the contract number of the party row.
        buySql = QString::fromLatin1(kCommonColumns).arg(QStringLiteral("D.DL_DEAL_TYPE"), QStringLiteral("D.DL_CONTRACT_NO"));
        // Purchases are chosen through the sales linked to them, so the dates limit the sale and a
        // purchase made before the range is still read. Links of a deal to itself are left out.
        buySql = QStringLiteral("SELECT ") + buySql +
                 QStringLiteral(" FROM ZB_DEALSLIP_B D JOIN ZB_DEALSLIP_CREDITS_B C ON C.DC_TRXID = D.DL_TRXID") +
                 Joins(form, false, QStringLiteral("P.DD_PARTY_TYPE <> C.DC_DEAL_TYPE")) +
                 QStringLiteral(" WHERE D.DL_DEAL_TYPE = 'B' AND D.DL_TRXID IN (SELECT K.DI_LINK_TRXID FROM ZB_DEALSLIP_LINK_B K"
                                " JOIN ZB_DEALSLIP_B S ON S.DL_TRXID = K.DI_TRXID WHERE S.DL_DEAL_TYPE = 'S'"
                                " AND S.DL_DEAL_DATE >= ? AND S.DL_DEAL_DATE < ? AND K.DI_TRXID <> K.DI_LINK_TRXID)") +
                 companyCondition;
        sellSql = QString::fromLatin1(kCommonColumns).arg(QStringLiteral("D.DL_DEAL_TYPE"), QStringLiteral("D.DL_CONTRACT_NO"));
        // The link supplies the incomes, and the credit lines must carry the same link id, so a
        // sale linked to two purchases gets each one's own incomes and credit lines.
        sellSql = QStringLiteral("SELECT ") + sellSql +
                  QStringLiteral(", K.DI_LINK_TRXID, K.DI_TOT_INCOME, K.DI_TOT_INCOME2, K.DI_TOT_INCOME3, K.DI_TOT_INCOME4,"
                                 " K.DI_TOT_INCOME5 FROM ZB_DEALSLIP_B D"
                                 " JOIN ZB_DEALSLIP_LINK_B K ON K.DI_TRXID = D.DL_TRXID AND K.DI_TRXID <> K.DI_LINK_TRXID"
                                 " JOIN ZB_DEALSLIP_CREDITS_B C ON C.DC_TRXID = D.DL_TRXID AND C.DC_DEAL_TYPE = 'S'"
                                 " AND C.DC_LINKTRXID = K.DI_LINK_TRXID") +
                  Joins(form, false, QStringLiteral("P.DD_PARTY_TYPE <> C.DC_DEAL_TYPE")) +
                  QStringLiteral(" WHERE D.DL_DEAL_TYPE = 'S' AND D.DL_DEAL_DATE >= ? AND D.DL_DEAL_DATE < ?") + companyCondition +
                  QStringLiteral(" ORDER BY D.DL_DEAL_SLIP_NO, K.DI_LINK_TRXID, D.DL_TRXID");
    } else {
        buySql = QString::fromLatin1(kCommonColumns).arg(QStringLiteral("'B'"), QStringLiteral("P.DD_CONTRACT_NO"));
        // A form A deal holds both sides in one record, so the credit line's type tells them
        // apart. COALESCE lets a line with no type count as a purchase, and the party joined is
        // the opposite one, type S.
        buySql = QStringLiteral("SELECT ") + buySql +
                 QStringLiteral(" FROM ZB_DEALSLIP_A D JOIN ZB_DEALSLIP_CREDITS_A C ON C.DC_TRXID = D.DL_TRXID"
                                " AND COALESCE(C.DC_DEAL_TYPE, '') <> 'S'") +
                 Joins(form, true, QStringLiteral("P.DD_PARTY_TYPE = 'S' AND P.DD_PARTY_TYPE <> COALESCE(C.DC_DEAL_TYPE, '')")) +
                 QStringLiteral(" WHERE D.DL_DEAL_DATE >= ? AND D.DL_DEAL_DATE < ?") + companyCondition;
        sellSql = QString::fromLatin1(kCommonColumns).arg(QStringLiteral("'S'"), QStringLiteral("P.DD_CONTRACT_NO"));
        // The sale side takes type S credit lines and the buying party. Its incomes come from the
        // deal itself, as there is no link table here.
        sellSql = QStringLiteral("SELECT ") + sellSql +
                  QStringLiteral(", C.DC_LINKTRXID, D.DL_TOT_INCOME, D.DL_TOT_INCOME2, D.DL_TOT_INCOME3, D.DL_TOT_INCOME4,"
                                 " D.DL_TOT_INCOME5 FROM ZB_DEALSLIP_A D"
                                 " JOIN ZB_DEALSLIP_CREDITS_A C ON C.DC_TRXID = D.DL_TRXID AND C.DC_DEAL_TYPE = 'S'") +
                  Joins(form, true, QStringLiteral("P.DD_PARTY_TYPE = 'B'")) +
                  QStringLiteral(" WHERE D.DL_DEAL_DATE >= ? AND D.DL_DEAL_DATE < ?") + companyCondition +
                  QStringLiteral(" ORDER BY D.DL_DEAL_SLIP_NO, C.DC_LINKTRXID, D.DL_TRXID");
    }
    // Both days included, whatever time the deal dates carry.
    buyValues = {from, to.addDays(1)};
    // For 1 to 31 March the upper bound is 1 April, exclusive, so a deal of 31 March at 15:00
    // counts.
    sellValues = {from, to.addDays(1)};
    if (company != 0) {
        // The company condition closes the WHERE of both statements, so its value goes last.
        buyValues << company;
        sellValues << company;
    }

    // The purchase side is read once and looked up by deal per sale group.
    std::multimap<qint64, QVariantList> purchases;
    {
        orv::db::Recordset rs(c);
        rs.Open(buySql, buyValues);
        // A multimap is needed because a purchase with several credit lines gives several rows
        // under one transaction id.
        for (; !rs.Eof(); rs.MoveNext()) purchases.emplace(rs[kTrx].Lng(), rs.Row());
    }
    orv::db::Recordset sales(c);
    sales.Open(sellSql, sellValues);

    // The delete waits until both reads are done, so an exception from either leaves the session's
    // earlier rows in place.
    c.Execute(QStringLiteral("DELETE FROM ZB_DEALCREDITS WHERE DC_SESSION = ?"), {static_cast<qlonglong>(session)});
    Writer w{c, session, form, company};
    sales.MoveFirst();
    while (!sales.Eof()) {
        // The first sale row is kept because the inner loop moves the cursor on, and it supplies
        // the group's slip and the purchases' sale figures.
        const QVariantList first = sales.Row();
        const qint64 link = sales[kLink].Lng();
        const auto [lo, hi] = purchases.equal_range(link);
        // Purchases are written once per group, not once per sale row. If a purchase with one
        // credit line is linked to slip S1 with two sale rows and slip S2 with one, it is written
        // twice, making five rows in all. A link with no purchase writes the sales alone.
        for (auto it = lo; it != hi; ++it) w.Write(it->second, formB ? it->second.at(kSide).toString() : QStringLiteral("B"), first);
        const QString slip = first.at(kSlip).toString();
        // The group ends when slip or link changes, and the outer loop goes on from that row.
        while (!sales.Eof() && sales[kSlip].Str() == slip && sales[kLink].Lng() == link) {
            w.Write(sales.Row(), formB ? sales.Row().at(kSide).toString() : QStringLiteral("S"), sales.Row());
            sales.MoveNext();
        }
    }
    return w.count;
}

} // namespace orv::mis
