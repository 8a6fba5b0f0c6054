/*
 * Keeps the reconciliation state of bank lines and reads balances from it. A cleared line is
 * recorded twice, in its status and clear date in ZB_FIN_TRXMAIN and in a ZB_FIN_CLEARTRX row with
 * the same transaction id and line number. Clearing, correcting and undoing change both on the
 * caller's connection and throw when a row count is not one, so the caller has to roll back to
 * undo a half already written. The plain readers use App_Conn() and sum clearance rows or ask the
 * ledger. An opening balance is a clearance row with transaction id 0 and the bank code as line
 * number. The last part picks dated limits and reckons a day's interest from them.
 */
#include "banking/core/Bank_Reco.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Ledger_Read.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Refusal.h"
#include "platform/db/Reckon.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"

#include <QHash>

#include <algorithm>

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;
using orv::db::Row;

namespace orv::banking {

namespace {

// The cleared lines' net, debit positive, in paise.
QString Cleared_Net_Sql() {
    // Both the single and the grouped balance use this expression, so they sign amounts alike. A
    // debit of 50000 and a credit of 20000 net to 30000; a flag that is neither D nor C adds 0.
    return orv::money::Sum_Paise_Sql(App_Conn(), QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN TM_AMOUNT_CONVERTED "
                                                                "WHEN TM_DRCR_FLG = 'C' THEN -TM_AMOUNT_CONVERTED ELSE 0 END"));
}

// The filter's SQL is appended after the GL code condition, so its values must follow glCode in
// the list. The company is not part of the condition: clearance rows of the GL code count
// whichever company they are charged to.
qint64 Cleared_Sum(const QString& glCode, const orv::db::Sql_Filter& cleared) {
    Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT %1 AS CLEARED FROM ZB_FIN_CLEARTRX WHERE TM_GLCODE = ?").arg(Cleared_Net_Sql()) + cleared.Sql(),
            QVariantList{glCode} + cleared.Values());
    return rs.RecordCount() ? rs["CLEARED"].Lng() : 0;
}

// Does not return, so code after a call may rely on the tested condition, as Write_Opening_Row
// does when it uses the calendar period.
void Refuse(const QString& text) { throw DbError(orv::db::ErrGeneric, text); }

} // namespace

qint64 Book_Balance(int company, const QString& glCode, const QDate& day) {
    return orv::ledger::Balance_On(App_Conn(), company, glCode, day);
}

qint64 Book_Opening(int company, const QString& glCode, const QDate& day) {
    // The final false is what leaves the day's own movements out; Book_Balance makes the same call
    // without it.
    return orv::ledger::Balance_On(App_Conn(), company, glCode, day, false);
}

std::map<QString, qint64> Book_Balances(int company, const QDate& day) {
    orv::ledger::Gl_Selection all;
    all.dummies = all.unlisted = true;
    return orv::ledger::Balances_On(App_Conn(), company, day, all);
}

qint64 Cleared_Balance(const QString& glCode, const QDate& day) {
    return Cleared_Sum(glCode, orv::db::On_Or_Before(QStringLiteral("TM_CHQCLEAR_DATE"), day));
}
qint64 Cleared_Balance_Before(const QString& glCode, const QDate& day) {
    return Cleared_Sum(glCode, orv::db::Before_Day(QStringLiteral("TM_CHQCLEAR_DATE"), day));
}

// The grouping gives one row per GL code, so no entry of the map overwrites another. A GL code
// with no clearance up to the day is absent from the map rather than present with 0. The sums
// cover one charge company, while Cleared_Balance covers the GL code across companies, so the two
// can differ.
std::map<QString, Cleared_Figure> Cleared_Balances(int company, const QDate& day) {
    const orv::db::Sql_Filter cleared = orv::db::On_Or_Before(QStringLiteral("TM_CHQCLEAR_DATE"), day);
    Recordset rs(App_Conn());
    rs.Open(
        QStringLiteral(
            "SELECT TM_GLCODE, %1 AS CLEARED, MAX(TM_CHQCLEAR_DATE) AS LAST_CLEARED "
            "FROM ZB_FIN_CLEARTRX WHERE TM_CHARGE_COMPANY = ?")
                .arg(Cleared_Net_Sql()) +
            cleared.Sql() + QStringLiteral(" GROUP BY TM_GLCODE"),
        QVariantList{company} + cleared.Values());
    std::map<QString, Cleared_Figure> out;
    for (; !rs.Eof(); rs.MoveNext()) out[rs["TM_GLCODE"].Str()] = {rs["CLEARED"].Lng(), rs["LAST_CLEARED"].Date()};
    return out;
}

// Entered balances are kept under the first day of the month: 17 August looks up 1 August, as does
// any other day of that month. An entered 0 comes back as 0, which a caller can tell from nothing
// entered.
std::optional<qint64> Statement_Balance(int bankCode, const QDate& day) {
    Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT BB_BANK_BAL FROM ZB_FIN_BANKBAL_ENTERED WHERE BB_BANKCODE = ? AND BB_PERIOD = ?"),
            {bankCode, QDate(day.year(), day.month(), 1)});
    if (rs.RecordCount() == 0 || rs["BB_BANK_BAL"].IsNull()) return std::nullopt;
    return rs["BB_BANK_BAL"].Paise();
}

// The last two conditions are alternatives and must stay grouped by Any_Of, because AND binds
// tighter than OR in SQL. A posted line dated 28 March and cleared on 3 April is uncleared on 31
// March through the second alternative, and no longer uncleared on 3 April. This lets a listing
// for a past day come out as it stood then, even after later clearings.
orv::db::Sql_Filter Uncleared_Filter(const QDate& day) {
    const orv::db::Sql_Filter cleared = orv::db::After_Day(QStringLiteral("TM_CHQCLEAR_DATE"), day);
    return orv::db::Sql_Filter()
        .And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG = 'Y'"))
        .And(orv::db::On_Or_Before(QStringLiteral("TM_DOCDATE"), day))
        .And(orv::db::Any_Of({orv::db::Sql_Filter::Literal("COALESCE(TM_RECO_STATUS, 'N') = 'N'"), cleared}));
}

std::vector<Bank_Line> Uncleared_Lines(const QString& glCode, int bankCode, const QDate& day, bool creditsFirst) {
    std::vector<Bank_Line> out;
    // Moving the line out is allowed because For_Each_Uncleared_Line does not read a line again
    // after handing it over.
    For_Each_Uncleared_Line(glCode, bankCode, day, creditsFirst, [&](Bank_Line& l) { out.push_back(std::move(l)); });
    return out;
}

// Rows reach onLine by two paths. With creditsFirst the database does the full ordering and a row
// is handed over as soon as it is read. Otherwise rows arrive ordered by document date alone, are
// gathered while the stamp stays the same, and go out as a sorted group when it changes. Apart
// from the last group, onLine therefore runs while the walk is still reading.
void For_Each_Uncleared_Line(const QString& glCode, int bankCode, const QDate& day, bool creditsFirst,
                             const std::function<void(Bank_Line& line)>& onLine) {
    // The order follows the placeholders of the statement: GL code, bank code, then those inside
    // the uncleared condition.
    QVariantList values{glCode, bankCode};
    const orv::db::Sql_Filter uncleared = Uncleared_Filter(day);
    values << uncleared.Values();
    QHash<QString, QString> names;  // a party's name is read once per listing
    // A hundred thousand lines are read cell by cell: each column's place is
    // found by its name once, at the first line, not at every cell.
    enum {
        // The entries pair with kNames by position, and kColumns must stay last because it is the
        // count. A new column goes into both lists at the same place and into the SELECT; its
        // place in the SELECT is free, since it is looked up by name.
        kTrxId, kSrNo, kYear, kTrxType, kDocNo, kPeriod, kDocDate, kCompany, kPartyType, kPartyCode, kParticulars,
        kChequeNo, kChequeType, kChequeDate, kSlipNo, kAmount, kDrCr, kClearedAfter, kEnteredBy, kEntryDate, kColumns
    };
    static const char* const kNames[kColumns] = {
        "TM_TRXID", "TM_SRNO", "TM_YEAR", "TM_TRXTYPE", "TM_DOCNO", "TM_PERIOD", "TM_DOCDATE", "TM_CHARGE_COMPANY",
        "TM_PARTYTYPE", "TM_PARTYCODE", "TM_PARTICULARS", "TM_CHEQUE_NO", "TM_CHEQUE_TYPE", "TM_CHEQUE_DATE",
        "TM_PAYSLIP_DDNO", "TM_AMOUNT_CONVERTED", "TM_DRCR_FLG", "CLEARED_AFTER", "TM_ENTERED_BY", "TM_ENTRYDATE"};
    int at[kColumns];
    bool placed = false;
    // By document date, the index of the account's lines gives the order as
    // it reads them; the lines of one time-stamp are put in document and line
    // order here, which spares the database sorting the whole wide rows.
    std::vector<Bank_Line> sameStamp;
    QString stamp;
    auto handOver = [&] {
        std::sort(sameStamp.begin(), sameStamp.end(), [](const Bank_Line& a, const Bank_Line& b) {
            return a.trxId != b.trxId ? a.trxId < b.trxId : a.srNo < b.srNo;
        });
        for (Bank_Line& l : sameStamp) onLine(l);
        sameStamp.clear();
    };
    // A bank's uncleared lines run to a hundred thousand: walked, not held
    // twice as a recordset would.
    App_Conn().Walk(
        QStringLiteral("SELECT TM_TRXID, TM_SRNO, TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_DOCDATE, "
                       "TM_CHARGE_COMPANY, TM_PARTYTYPE, TM_PARTYCODE, TM_PARTICULARS, TM_CHEQUE_NO, TM_CHEQUE_TYPE, "
                       "TM_CHEQUE_DATE, TM_PAYSLIP_DDNO, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, "
                       "CASE WHEN TM_RECO_STATUS = 'Y' THEN TM_CHQCLEAR_DATE END AS CLEARED_AFTER, "
                       "TM_ENTERED_BY, TM_ENTRYDATE FROM ZB_FIN_TRXMAIN "
                       "WHERE TM_GLCODE = ? AND TM_BANK_CODE = ?") +
            uncleared.Sql() +
            (creditsFirst ? QStringLiteral(" ORDER BY TM_DRCR_FLG, TM_DOCDATE, TM_TRXID, TM_SRNO")
                          : QStringLiteral(" ORDER BY TM_DOCDATE")),
        values, [&](const orv::db::Row_Values& row) {
            if (!placed) {
                for (int k = 0; k < kColumns; ++k) at[k] = row.Column(QLatin1String(kNames[k]));
                placed = true;
            }
            Bank_Line l;
            l.trxId = row.Int(at[kTrxId]);
            l.srNo = row.Int(at[kSrNo]);
            l.year = row.Str(at[kYear]);
            l.trxType = row.Str(at[kTrxType]);
            l.docNo = row.Str(at[kDocNo]);
            l.period = row.Date(at[kPeriod]);
            l.docDate = row.Date(at[kDocDate]);
            l.chargeCompany = row.Int(at[kCompany]);
            if (!row.IsNull(at[kPartyType])) {
                const QString type = row.Str(at[kPartyType]);
                if (!type.isEmpty()) {
                    const QString code = row.Str(at[kPartyCode]);
                    // The line break keeps type and code apart in the key. Joined directly, type A
                    // with code B1 and type AB with code 1 would share one cached name.
                    const QString key = type + QLatin1Char('\n') + code;
                    auto it = names.find(key);
                    if (it == names.end()) it = names.insert(key, Get_Party_Name(type, code));
                    l.partyName = *it;
                }
            }
            l.particulars = row.Str(at[kParticulars]);
            l.chequeNo = row.Str(at[kChequeNo]);
            l.chequeType = row.Str(at[kChequeType]);
            l.chequeDate = row.Date(at[kChequeDate]);
            l.slipNo = row.Str(at[kSlipNo]);
            l.amount = row.Paise(at[kAmount]);
            l.drCr = row.Str(at[kDrCr]);
            // The CASE in the SELECT gives a date for status Y alone. Such a line passes the
            // filter just by being cleared after the day, so a date seen here is later than the
            // day asked for.
            l.clearDate = row.Date(at[kClearedAfter]);  // only a reconciled line's
            l.enteredBy = row.Str(at[kEnteredBy]);
            l.enteredDate = row.Date(at[kEntryDate]);
            // The statement already sorted by side, C before D, then by date, transaction and
            // line, so nothing has to be gathered.
            if (creditsFirst) {
                onLine(l);
                return;
            }
            // The stamp is compared as the column's full text, not as docDate, which drops the
            // time. Two documents of one day stamped 10:00 and 10:05 are separate groups and stay
            // in the database's order, whatever their ids. At the first row the group is still
            // empty, and handing it over does nothing.
            QString lineStamp = row.Str(at[kDocDate]);
            if (lineStamp != stamp) {
                handOver();
                stamp = std::move(lineStamp);
            }
            sameStamp.push_back(std::move(l));
        });
    // The last group has no later row to push it out; without this call its lines would be lost.
    // With creditsFirst the group is empty here.
    handOver();
}

// Amounts carry no sign of their own; a side of C, in either case, is subtracted and any other
// side is added. A debit of 100000 and a credit of 30000 give 70000, and an empty list gives 0.
qint64 Net_Of(const std::vector<Bank_Line>& lines) {
    qint64 net = 0;
    for (const auto& l : lines) net += l.drCr.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ? -l.amount : l.amount;
    return net;
}

QString Already_Cleared_Message() {
    return QStringLiteral("already cleared by another user");
}

void Clear_Line(Connection& c, qint64 trxId, int srNo, const QDate& clearDate, const QString& glCode, int bankCode,
                const QString& user, const QDateTime& now) {
    // The update is test and change in one statement. When two users clear the same line, the
    // second finds the status already Y, matches no row and is refused, which a separate read
    // beforehand could not guarantee.
    const long n = Row(QStringLiteral("ZB_FIN_TRXMAIN"))
                       .Set({{"TM_RECO_STATUS", "Y"}, {"TM_CHQCLEAR_DATE", clearDate}, {"TM_UPDATED_BY", user},
                             {"TM_UPDATED_DATE", now}})
                       .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ? AND TM_GLCODE = ? AND TM_BANK_CODE = ? "
                                                     "AND TM_FINALISED_FLG = 'Y' AND COALESCE(TM_RECO_STATUS, 'N') = 'N'"),
                                   {trxId, srNo, glCode, bankCode});
    if (n != 1) Refuse(Already_Cleared_Message());
    // Read through the caller's connection, so it belongs to the same transaction as the update.
    // That update matched exactly one row, so the line is there to be read.
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_DOCDATE, TM_CHARGE_COMPANY, TM_PARTYTYPE, "
                           "TM_PARTYCODE, TM_PARTICULARS, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_CHEQUE_TYPE, TM_CHEQUE_NO, "
                           "TM_CHEQUE_DATE, TM_PAYSLIP_DDNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = ?"),
            {trxId, srNo});
    QString party;
    if (!rs["TM_PARTYTYPE"].Str().isEmpty()) party = Get_Party_Name(rs["TM_PARTYTYPE"].Str(), rs["TM_PARTYCODE"].Str());
    // A line without a party, or whose party has no name, is described in the clearance by its
    // particulars.
    if (party.isEmpty()) party = rs["TM_PARTICULARS"].Str();
    // The columns are copied as raw values, without passing through the typed readers, so the
    // clearance holds what the line holds.
    Row cleared(QStringLiteral("ZB_FIN_CLEARTRX"));
    // The line's own figures, as the clearance keeps them.
    for (const char* copied : {"TM_YEAR", "TM_TRXTYPE", "TM_DOCNO", "TM_PERIOD", "TM_DOCDATE", "TM_CHARGE_COMPANY",
                               "TM_AMOUNT_CONVERTED", "TM_DRCR_FLG", "TM_CHEQUE_TYPE", "TM_CHEQUE_NO", "TM_CHEQUE_DATE",
                               "TM_PAYSLIP_DDNO"})
        cleared.Set(QLatin1String(copied), rs[copied].Value);
    cleared.Set({{"TM_TRXID", trxId}, {"TM_SRNO", srNo}, {"TM_GLCODE", glCode}, {"TM_PARTY", orv::db::Text_Head(party, 2000)},
                 {"TM_BANK_CODE", bankCode}, {"TM_CHQCLEAR_DATE", clearDate}, {"TM_RECO_BY", user}, {"TM_RECO_DATE", now}});
    cleared.Insert(c);
}

void Correct_Clearance(Connection& c, qint64 trxId, int srNo, const QDate& clearDate, const QDate& chequeDate,
                       const QString& chequeNo, const QString& user, const QDateTime& now) {
    // The clearance and its line take the same dates and number.
    auto corrected = [&](const QString& table) {
        // The unfinished Row is returned so that the update stamps can be added for the line and
        // left off for the clearance.
        Row r(table);
        r.Set({{"TM_CHQCLEAR_DATE", clearDate}, {"TM_CHEQUE_DATE", chequeDate}});
        // An emptied cheque number keeps what the records hold.
        if (!chequeNo.trimmed().isEmpty()) r.Set("TM_CHEQUE_NO", chequeNo);
        return r;
    };
    const long rows =
        corrected(QStringLiteral("ZB_FIN_CLEARTRX")).Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), {trxId, srNo});
    if (rows != 1) Refuse(QStringLiteral("The clearance of document %1 line %2 is no longer there").arg(trxId).arg(srNo));
    if (trxId == 0) return;  // an opening row stands for no line
    const long lines = corrected(QStringLiteral("ZB_FIN_TRXMAIN"))
                           .Set({{"TM_UPDATED_BY", user}, {"TM_UPDATED_DATE", now}})
                           .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ? AND TM_RECO_STATUS = 'Y'"), {trxId, srNo});
    // By now the clearance row has been changed, so this refusal relies on the caller rolling
    // back.
    if (lines != 1) Refuse(QStringLiteral("Document %1 line %2 is no longer cleared").arg(trxId).arg(srNo));
}

// The clearance row goes first, and its count shows whether another user has undone it meanwhile.
// For an opening row that is the whole work, as no line stands behind it.
void Remove_Clearance(Connection& c, qint64 trxId, int srNo, const QString& user, const QDateTime& now) {
    const long rows = c.Execute(QStringLiteral("DELETE FROM ZB_FIN_CLEARTRX WHERE TM_TRXID = ? AND TM_SRNO = ?"),
                                {trxId, srNo});
    if (rows != 1) Refuse(QStringLiteral("The clearance of document %1 line %2 is no longer there").arg(trxId).arg(srNo));
    if (trxId == 0) return;
    // The clear date is emptied along with the status because a reversal is refused while a
    // document's first line carries one. Undoing the clearance makes the document reversible
    // again.
    const long lines = Row(QStringLiteral("ZB_FIN_TRXMAIN"))
                           .Set({{"TM_CHQCLEAR_DATE", QVariant()}, {"TM_RECO_STATUS", "N"}, {"TM_UPDATED_BY", user},
                                 {"TM_UPDATED_DATE", now}})
                           .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ? AND TM_RECO_STATUS = 'Y'"), {trxId, srNo});
    if (lines != 1) Refuse(QStringLiteral("Document %1 line %2 is no longer cleared").arg(trxId).arg(srNo));
}

std::optional<Calendar_Period> Calendar_Period_Of(int company, const QDate& date) {
    Recordset rs(App_Conn());
    // The start is compared with the next day so that a start date carrying a time still counts: a
    // period starting on 1 April at 10:00 holds 1 April. The end is compared with the day itself,
    // so an end on 30 April holds 30 April. Should several periods hold the date, the lowest
    // GC_PERIOD is taken.
    rs.Open(QStringLiteral("SELECT GC_YEAR, GC_PERIOD FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_PERIOD_START_DATE < ? AND GC_PERIOD_END_DATE >= ? ORDER BY GC_PERIOD"),
            {company, date.addDays(1), date});
    if (rs.RecordCount() == 0) return std::nullopt;
    return Calendar_Period{rs["GC_YEAR"].Str(), rs["GC_PERIOD"].Date()};
}

void Write_Opening_Row(Connection& c, int bankCode, const QDate& date, int company, qint64 amount, const QString& side) {
    // Tested before anything else, so a date outside the calendar is refused even when the row
    // exists and only its amount would change.
    const auto cal = Calendar_Period_Of(company, date);
    if (!cal) Refuse(QStringLiteral("Calendar not defined for given date"));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_FIN_CLEARTRX WHERE TM_TRXID = 0 AND TM_SRNO = ? AND TM_TRXTYPE = 'OPB'") +
                c.ForUpdate(),
            {bankCode});
    Row opening(QStringLiteral("ZB_FIN_CLEARTRX"));
    // These two columns are set ahead of the branch because the update and the insert share them.
    // The update writes nothing else: date, company, period and GL code stay as first inserted.
    opening.Set_Paise("TM_AMOUNT_CONVERTED", amount).Set("TM_DRCR_FLG", side);
    if (rs.RecordCount() > 0) {
        opening.Update_Any(c, QStringLiteral("TM_TRXID = 0 AND TM_SRNO = ? AND TM_TRXTYPE = 'OPB'"), {bankCode});
        return;
    }
    Recordset acc(c);
    acc.Open(QStringLiteral("SELECT BA_GLCODE_BNK FROM ZB_FIN_BANK_ACCOUNTS WHERE BA_BANKCODE = ?"), {bankCode});
    // Transaction id 0 with the bank code as line number is how the lookup above finds the row
    // again. Its clear date is the opening date, so the cleared balances count it from that day
    // on.
    opening.Set({{"TM_TRXID", 0}, {"TM_SRNO", bankCode}, {"TM_YEAR", cal->year}, {"TM_TRXTYPE", "OPB"}, {"TM_DOCNO", 999999},
                 {"TM_PERIOD", cal->period}, {"TM_DOCDATE", QDateTime(date, QTime(0, 0))}, {"TM_CHARGE_COMPANY", company},
                 {"TM_GLCODE", acc.RecordCount() ? acc["BA_GLCODE_BNK"].Value : QVariant()},
                 {"TM_PARTY", "Opening Balance"}, {"TM_BANK_CODE", bankCode}, {"TM_CHQCLEAR_DATE", date}});
    opening.Insert(c);
}

} // namespace orv::banking

namespace orv::banking {

// The order by from-date matters: Limit_On takes the first range that fits.
std::vector<Bank_Limit> Bank_Limits(int bankCode) {
    Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT BL_FROM_DATE, BL_TO_DATE, BL_INT_RATE, BL_CR_LIMIT, BL_INT_RATE1 FROM ZB_FIN_BANK_LIMITS "
                           "WHERE BL_BANKCODE = ? ORDER BY BL_FROM_DATE"),
            {bankCode});
    std::vector<Bank_Limit> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({rs["BL_FROM_DATE"].Date(), rs["BL_TO_DATE"].Date(), rs["BL_INT_RATE"].Figure(), rs["BL_CR_LIMIT"].Paise(),
                       rs["BL_INT_RATE1"].Figure()});
    return out;
}

// Both ends of a range are included. With one limit from 1 January to 31 March and an open one
// from 1 April, 31 March takes the first and 15 April the second. Where ranges overlap, the
// earlier in the list wins. With no match the rates are 0, so no interest arises.
Bank_Limit Limit_On(const std::vector<Bank_Limit>& limits, const QDate& day) {
    for (const auto& l : limits)
        if (l.from <= day && (!l.to.isValid() || day <= l.to)) return l;
    return {};
}

int Days_In_Year(const QDate& day) { return QDate::isLeapYear(day.year()) ? 366 : 365; }

// With a balance of -15000000, a limit of 10000000, rates 12 and 2 and 365 days, the interest is
// -1800000 / 365, rounded to -4932. The part beyond the limit is -5000000, and its additional
// interest is -100000 / 365, rounded to -274.
Day_Interest Interest_For_Day(qint64 balance, const orv::money::Figure& rate, qint64 limit, const orv::money::Figure& rate1,
                              int daysInYear) {
    Day_Interest out;
    if (balance >= 0) return out;
    // The overdrawn amount goes in negative and the result keeps that sign. An empty result means
    // the figure is too wide, and it is thrown as a refusal rather than cut.
    const auto day = [daysInYear](qint64 paise, const orv::money::Figure& pct) {
        const std::optional<qint64> p = orv::money::Reckoning(paise).Percent(pct).Over(daysInYear).Paise();
        if (!p) throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("A day's interest")));
        return *p;
    };
    out.interest = day(balance, rate);
    // A balance exactly at the limit bears no additional interest. Adding the limit to the
    // negative balance leaves just the part beyond it, still negative.
    if (-balance > limit) out.additional = day(balance + limit, rate1);
    return out;
}

} // namespace orv::banking
