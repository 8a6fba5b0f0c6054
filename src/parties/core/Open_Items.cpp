/*
 * Reads open items from the ledger or the staging table and works out their ages. A bill is a line
 * whose link columns hold its own key; a line linked elsewhere settles the bill it points to, and
 * the Bill_Key pair ties the separately read results together. Callers read bills and settlements
 * with the same criteria, then ask Settlements::Of for each bill's lines. The summary path reads
 * netted Balance_Group rows instead and matches them to Read_Bill_Ages by the same key. Filters
 * are built as SQL text with bound values beside it, so the order of the placeholders must follow
 * the order of the values.
 */
#include "parties/core/Open_Items.h"
#include "parties/core/Party_Masters.h"

#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

#include <cmath>

namespace orv::parties {

using orv::db::Recordset;
using orv::db::Sql_Filter;

// The key is copied out first, so the lookup does not lean on a line that is being handed over.
// Lines keep their arrival order within a bill, which makes the ORDER BY of the settlement queries
// the order a report sees. The count is of lines, not of bills.
void Settlements::Add(Item_Line line) {
    const Bill_Key key = line.link;
    byBill_[key].push_back(std::move(line));
    ++count_;
}

// A bill without settlements gets one shared empty list, so callers can loop without a test and
// the lookup adds no entry to the hash. The reference points into the hash: do not hold it across
// a later Add, which may move the lists.
const std::vector<Item_Line>& Settlements::Of(const Bill_Key& bill) const {
    static const std::vector<Item_Line> none;
    const auto it = byBill_.constFind(bill);
    return it == byBill_.cend() ? none : *it;
}

// Picks the earlier of today and the end of the bound's month. With a bound of 15 March 2024,
// today 5 April gives 31 March, while today 20 March gives 20 March. The day within the bound does
// not matter.
QDate Age_Reference_Date(const QDate& periodBound, const QDate& today) {
    const QDate monthEnd(periodBound.year(), periodBound.month(), periodBound.daysInMonth());
    return today > monthEnd ? monthEnd : today;
}

// Repeats the choice of Age_Reference_Date because the month is written differently in the two
// cases, so both must change together. When today is itself the month's end the second form is
// used: 31 March 2024 gives "31/03/2024", not "31/3/2024".
QString Age_Reference_Text(const QDate& periodBound, const QDate& today) {
    const QDate monthEnd(periodBound.year(), periodBound.month(), periodBound.daysInMonth());
    if (today > monthEnd) return monthEnd.toString(QStringLiteral("d/M/yyyy"));
    return today.toString(QStringLiteral("d/MM/yyyy"));
}

// The time of day shortens the age, since the count runs to the start of the reference day. From
// 10 April 10:30 to 30 April is 20 - 0.4375 = 19.5625 days. An invalid time takes nothing off, and
// a day after the reference gives a negative age.
std::optional<double> Age_Days(const QDate& day, const QTime& time, const QDate& reference) {
    if (!day.isValid() || !reference.isValid()) return std::nullopt;
    return static_cast<double>(day.daysTo(reference)) - (time.isValid() ? time.msecsSinceStartOfDay() / 86400000.0 : 0.0);
}

// nearbyint follows the current rounding mode, which by default sends halves to the even number:
// 2.5 prints 2, 3.5 prints 4 and 19.5625 prints 20.
int Printed_Age(std::optional<double> age) {
    if (!age || *age < 0) return 0;
    return static_cast<int>(std::nearbyint(*age));
}

// The empty name is tested first, so a tax code without a name still gives "No Party". For types
// other than S the tax code is ignored.
QString Party_Name_Of(const QString& partyType, const QString& name, const QString& taxCode) {
    if (name.isEmpty()) return QStringLiteral("No Party");
    if (partyType == QLatin1String("S") && !taxCode.isEmpty()) return name + QStringLiteral("(Taxcode:") + taxCode + QLatin1Char(')');
    return name;
}

namespace {

const Party_Master* Master_Of(const QString& type) { return Party_Master_Of(type); }

// The two tables are read with the same column names, so one statement serves both once the name
// is put in.
QString Table_Of(Item_Source from) {
    return from == Item_Source::Ledger ? QStringLiteral("ZB_FIN_TRXMAIN") : QStringLiteral("ZB_FIN_TRXMAIN_TEMP");
}

QVariantList Gl_Values(const QStringList& codes) {
    QVariantList v;
    for (const QString& code : codes) v << code;
    return v;
}

// The conditions every selection shares: the company charged and the GL codes.
Sql_Filter Common_Filter(const Outstanding_Criteria& k) {
    // The conditions name the alias t, so a statement that uses this filter must call its item
    // table t. Company 0 adds no condition at all.
    Sql_Filter f;
    if (k.company) f.And(orv::db::Sql_Filter::Literal("t.TM_CHARGE_COMPANY = ?", {k.company}));
    f.And(orv::db::In(QStringLiteral("t.TM_GLCODE"), Gl_Values(k.glCodes)));
    return f;
}

// Kept apart from the common filter because the staging reads leave it out.
Sql_Filter Reversed_Filter(const Outstanding_Criteria& k) {
    Sql_Filter f;
    if (!k.showReversed) f.And(orv::db::Sql_Filter::Literal("t.TM_REV_TRXID IS NULL"));
    return f;
}

// A null number becomes an empty text, so it cannot be mistaken for document 0.
QString Doc_No(const orv::db::Field& f) { return f.IsNull() ? QString() : QString::number(f.Lng()); }

// A document date read as the text of the timestamp ("2024-04-10 10:30:00"
// or with a "T"): taken apart as written, with no time zone to consult for
// every row.
const char* kDocDateText = "CAST(t.TM_DOCDATE AS VARCHAR(30))";
// Text that cannot be parsed leaves an invalid day, for which Age_Days gives no age.
void Split_Doc_Date(const orv::db::Field& f, QDate* day, QTime* time) {
    QDateTime when;
    if (!orv::typed::Parse_Date(f.Str(), &when)) when = QDateTime(QDate(), QTime(0, 0));
    *day = when.date();
    *time = when.time();
}

// The columns of Item_Line, read by Read_Line by their names.
const char* kLineColumns =
    "t.TM_TRXID, t.TM_SRNO, t.TM_LINK_TRXID, t.TM_LINK_SRNO, t.TM_PARTYTYPE, t.TM_PARTYCODE, t.TM_GLCODE, "
    "t.TM_TRXTYPE, t.TM_DOCNO, CAST(t.TM_DOCDATE AS VARCHAR(30)) AS DOCDATE_TEXT, t.TM_DUEDATE, t.TM_PARTICULARS, "
    "t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_CHEQUE_NO, t.TM_CHEQUE_DATE, t.TM_SECURITY_ID";

// Where kLineColumns stand in a result: found once per walk, not per line.
struct Line_Columns {
    // Looks the columns up by name, so a query may add its own columns around kLineColumns. Build
    // it after the recordset is opened, and use it only with that result. DOCDATE_TEXT is the
    // alias given to the cast date, so the alias and this name must stay the same.
    explicit Line_Columns(const Recordset& rs)
        : trx(rs.FieldIndex(QStringLiteral("TM_TRXID"))), sr(rs.FieldIndex(QStringLiteral("TM_SRNO"))),
          linkTrx(rs.FieldIndex(QStringLiteral("TM_LINK_TRXID"))), linkSr(rs.FieldIndex(QStringLiteral("TM_LINK_SRNO"))),
          partyType(rs.FieldIndex(QStringLiteral("TM_PARTYTYPE"))), party(rs.FieldIndex(QStringLiteral("TM_PARTYCODE"))),
          gl(rs.FieldIndex(QStringLiteral("TM_GLCODE"))), trxType(rs.FieldIndex(QStringLiteral("TM_TRXTYPE"))),
          docNo(rs.FieldIndex(QStringLiteral("TM_DOCNO"))), docDate(rs.FieldIndex(QStringLiteral("DOCDATE_TEXT"))),
          due(rs.FieldIndex(QStringLiteral("TM_DUEDATE"))), particulars(rs.FieldIndex(QStringLiteral("TM_PARTICULARS"))),
          amount(rs.FieldIndex(QStringLiteral("TM_AMOUNT_CONVERTED"))), side(rs.FieldIndex(QStringLiteral("TM_DRCR_FLG"))),
          chequeNo(rs.FieldIndex(QStringLiteral("TM_CHEQUE_NO"))), chequeDate(rs.FieldIndex(QStringLiteral("TM_CHEQUE_DATE"))),
          security(rs.FieldIndex(QStringLiteral("TM_SECURITY_ID"))) {}
    int trx, sr, linkTrx, linkSr, partyType, party, gl, trxType, docNo, docDate, due, particulars, amount, side, chequeNo,
        chequeDate, security;
};

// Fills only what kLineColumns holds. Party name, GL description and security name stay empty
// until the caller sets them from its own joined columns.
Item_Line Read_Line(const Recordset& rs, const Line_Columns& c) {
    Item_Line l;
    l.trxId = rs[c.trx].Lng();
    l.srNo = rs[c.sr].Int();
    l.link = {rs[c.linkTrx].Lng(), rs[c.linkSr].Int()};
    l.partyType = rs[c.partyType].Str();
    // The bill queries sort a null code as the same "000", so the printed code agrees with the
    // place where the line stands.
    l.partyCode = rs[c.party].Str().isEmpty() ? QStringLiteral("000") : rs[c.party].Str();
    l.gl = rs[c.gl].Str();
    l.trxType = rs[c.trxType].Str();
    l.docNo = Doc_No(rs[c.docNo]);
    Split_Doc_Date(rs[c.docDate], &l.docDate, &l.docTime);
    l.dueDate = rs[c.due].Date();
    l.particulars = rs[c.particulars].Str();
    // The amount is stored without regard to its side; the side goes into drCr, and Signed() joins
    // the two.
    l.amount = rs[c.amount].Paise();
    l.drCr = rs[c.side].Str();
    l.chequeNo = rs[c.chequeNo].Str();
    l.chequeDate = rs[c.chequeDate].Date();
    l.securityId = rs[c.security].Lng();
    return l;
}

// Expects an opened recordset that selects kLineColumns, and reads it to its end.
Settlements Read_Settlements(Recordset& rs) {
    Settlements s;
    const Line_Columns columns(rs);
    for (; !rs.Eof(); rs.MoveNext()) s.Add(Read_Line(rs, columns));
    return s;
}

} // namespace

// Builds one statement for either source, then names each row from the joined master. The master's
// table, join and name columns come from Party_Master, so a type without an entry there returns an
// empty list before the database is asked.
std::vector<Item_Line> Read_Party_Bills(orv::db::Connection& c, const Outstanding_Criteria& k, Item_Source from) {
    std::vector<Item_Line> bills;
    const Party_Master* m = Master_Of(k.partyType);
    if (!m) return bills;
    const bool ledger = from == Item_Source::Ledger;
    Sql_Filter f = Common_Filter(k);
    f.And_Equal(QStringLiteral("t.TM_PARTYCODE"), k.party);
    // Only ledger bills are narrowed by reversal and group. Staged items are taken whatever group
    // the criteria carry.
    if (ledger) {
        f.And(Reversed_Filter(k));
        if (k.partyType == QLatin1String("C") && !k.group.isEmpty())
            f.And(orv::db::Sql_Filter::Literal("m.CM_GROUPID = ?", {orv::typed::Shown_Whole(k.group)}));
        if (k.partyType == QLatin1String("D")) {
            // Depositors are reported under their parents: one parent, or any.
            if (k.group.isEmpty()) f.And(orv::db::Sql_Filter::Literal("m.DE_PARENT_CODE IS NOT NULL"));
            else f.And(orv::db::Sql_Filter::Literal("m.DE_PARENT_CODE = ?", {k.group}));
        }
    }
    // Clients and issuers are sorted by deal in both sources, suppliers only in the ledger. Staged
    // supplier items and the remaining types go by document date.
    const bool byDeal = k.partyType == QLatin1String("C") || k.partyType == QLatin1String("I") ||
                        (ledger && k.partyType == QLatin1String("S"));
    // The two link equalities pick bills, and a balance of 0 still qualifies. The left join keeps
    // a bill whose party has no master row; it sorts and prints as "No Party". The party type is
    // checked against the GL code's GM_PARTY_APPL, not against the line's own type. The filter
    // text is added after arg() has run, so it is not searched for % markers.
    const QString sql =
        QStringLiteral("SELECT %1, %2 AS SHORT_NAME, %3 AS TAX_NAME, g.GM_GLDESC FROM %4 t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                       "LEFT JOIN %5 m ON %6 "
                       "WHERE t.TM_PERIOD <= ? AND t.TM_TRXID = t.TM_LINK_TRXID AND t.TM_SRNO = t.TM_LINK_SRNO "
                       "AND t.TM_BALAMT >= 0 AND t.TM_FINALISED_FLG = 'Y' AND g.GM_PARTY_APPL = ?")
            .arg(QLatin1String(kLineColumns), QLatin1String(m->shortName), QLatin1String(m->tax), Table_Of(from),
                 QLatin1String(m->table), QLatin1String(m->join)) +
        f.Sql() +
        QStringLiteral(" ORDER BY COALESCE(%1, 'No Party'), COALESCE(t.TM_PARTYCODE, '000'), t.TM_GLCODE, %2, "
                       "t.TM_TRXID, t.TM_SRNO")
            .arg(QLatin1String(m->shortName),
                 byDeal ? QStringLiteral("t.TM_DEAL_TYPE, t.TM_DEAL_TRXID") : QStringLiteral("t.TM_DOCDATE"));
    Recordset rs(c);
    // Period bound and party type come first because their placeholders stand in the fixed text,
    // ahead of those of the filter.
    rs.Open(sql, QVariantList{k.periodBound, k.partyType} + f.Values());
    bills.reserve(rs.RecordCount());
    const Line_Columns columns(rs);
    const int shortName = rs.FieldIndex(QStringLiteral("SHORT_NAME")), taxName = rs.FieldIndex(QStringLiteral("TAX_NAME")),
              glDesc = rs.FieldIndex(QStringLiteral("GM_GLDESC"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Item_Line l = Read_Line(rs, columns);
        l.partyName = Party_Name_Of(k.partyType, rs[shortName].Str(), rs[taxName].Str());
        l.glDesc = rs[glDesc].Str();
        bills.push_back(std::move(l));
    }
    return bills;
}

// Joins no master and applies no group, so the result can hold settlements of bills that
// Read_Party_Bills left out. They do not show as long as lines are fetched through Of with the key
// of a listed bill.
Settlements Read_Party_Settlements(orv::db::Connection& c, const Outstanding_Criteria& k, Item_Source from) {
    const bool ledger = from == Item_Source::Ledger;
    Sql_Filter f = Common_Filter(k);
    // With no party chosen, a line still has to carry a party code to be taken.
    if (k.party.isEmpty()) f.And(orv::db::Sql_Filter::Literal("t.TM_PARTYCODE IS NOT NULL"));
    else f.And(orv::db::Sql_Filter::Literal("t.TM_PARTYCODE = ?", {k.party}));
    if (ledger) f.And(Reversed_Filter(k));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT %1 FROM %2 t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                           "WHERE t.TM_PERIOD <= ? AND (t.TM_TRXID <> t.TM_LINK_TRXID OR t.TM_SRNO <> t.TM_LINK_SRNO) "
                           "AND t.TM_FINALISED_FLG = 'Y' AND g.GM_PARTY_APPL = ?")
                    .arg(QLatin1String(kLineColumns), Table_Of(from)) +
                f.Sql() + QStringLiteral(" ORDER BY t.TM_LINK_TRXID, t.TM_LINK_SRNO, t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO"),
            QVariantList{ledger ? k.asOn : k.periodBound, k.partyType} + f.Values());
    return Read_Settlements(rs);
}

namespace {

// The security-wise conditions on a bill line b.
Sql_Filter Security_Bill_Filter(const Outstanding_Criteria& k) {
    // Shared by the bill query and the settlement query, so both work on the same set of bills. It
    // needs the bill line under alias b and the GL master under g. The GL codes, the group and the
    // reversal switch of the criteria have no effect here.
    Sql_Filter f;
    if (k.company) f.And(orv::db::Sql_Filter::Literal("b.TM_CHARGE_COMPANY = ?", {k.company}));
    else f.And(orv::db::Sql_Filter::Literal("b.TM_CHARGE_COMPANY IS NOT NULL"));
    f.And(orv::db::Sql_Filter::Literal("g.GM_PARTY_APPL IS NOT NULL AND g.GM_PARTY_APPL <> 'N' AND b.TM_SECURITY_ID IS NOT NULL"));
    if (k.securityId) f.And(orv::db::Sql_Filter::Literal("b.TM_SECURITY_ID = ?", {k.securityId}));
    f.And_Equal(QStringLiteral("b.TM_PARTYTYPE"), k.partyType);
    f.And_Equal(QStringLiteral("b.TM_PARTYCODE"), k.party);
    f.And(orv::db::Sql_Filter::Literal("b.TM_PERIOD <= ? AND b.TM_TRXID = b.TM_LINK_TRXID AND b.TM_SRNO = b.TM_LINK_SRNO "
                         "AND b.TM_BALAMT >= 0 AND b.TM_FINALISED_FLG = 'Y'",
          {k.periodBound}));
    return f;
}

} // namespace

std::vector<Item_Line> Read_Security_Bills(orv::db::Connection& c, const Outstanding_Criteria& k) {
    const Sql_Filter f = Security_Bill_Filter(k);
    Recordset rs(c);
    QString columns = QLatin1String(kLineColumns);
    // Moves the column list to the alias b. The replacement hits every "t." in the text, so a
    // column added to kLineColumns must not contain that pair in another sense. The result names
    // carry no alias, so Line_Columns still finds them.
    columns.replace(QStringLiteral("t."), QStringLiteral("b."));
    // "WHERE 1 = 1" gives the filter text a condition to follow. The inner join on the security
    // master drops a bill whose security has no row there.
    rs.Open(QStringLiteral("SELECT %1, s.SC_SHORTNAME, g.GM_GLDESC FROM ZB_FIN_TRXMAIN b "
                           "JOIN ZB_GLMST g ON g.GM_GLCODE = b.TM_GLCODE "
                           "JOIN ZB_SECURITYMST s ON s.SC_SECURITY_ID = b.TM_SECURITY_ID WHERE 1 = 1")
                    .arg(columns) +
                f.Sql() +
                QStringLiteral(" ORDER BY b.TM_SECURITY_ID, COALESCE(b.TM_PARTYCODE, '000'), b.TM_GLCODE, "
                               "b.TM_DEAL_TYPE, b.TM_DEAL_TRXID, b.TM_TRXID, b.TM_SRNO"),
            f.Values());
    std::vector<Item_Line> bills;
    bills.reserve(rs.RecordCount());
    const Line_Columns lineAt(rs);
    const int securityName = rs.FieldIndex(QStringLiteral("SC_SHORTNAME")), glDesc = rs.FieldIndex(QStringLiteral("GM_GLDESC"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Item_Line l = Read_Line(rs, lineAt);
        l.securityName = rs[securityName].Str();
        l.glDesc = rs[glDesc].Str();
        bills.push_back(std::move(l));
    }
    return bills;
}

// Applies the filter to the bill b and only the link, finalised and period conditions to the
// settlement t. Party, GL code and security of the settlement itself are therefore not looked at.
Settlements Read_Security_Settlements(orv::db::Connection& c, const Outstanding_Criteria& k) {
    const Sql_Filter f = Security_Bill_Filter(k);
    Recordset rs(c);
    // The period bound is bound twice, first for t.TM_PERIOD here and again within the filter for
    // the bill. Unlike the party-wise ledger read, the as-on date plays no part.
    rs.Open(QStringLiteral("SELECT %1 FROM ZB_FIN_TRXMAIN t "
                           "JOIN ZB_FIN_TRXMAIN b ON b.TM_TRXID = t.TM_LINK_TRXID AND b.TM_SRNO = t.TM_LINK_SRNO "
                           "JOIN ZB_GLMST g ON g.GM_GLCODE = b.TM_GLCODE "
                           "JOIN ZB_SECURITYMST s ON s.SC_SECURITY_ID = b.TM_SECURITY_ID "
                           "WHERE (t.TM_TRXID <> t.TM_LINK_TRXID OR t.TM_SRNO <> t.TM_LINK_SRNO) "
                           "AND t.TM_FINALISED_FLG = 'Y' AND t.TM_PERIOD <= ?")
                    .arg(QLatin1String(kLineColumns)) +
                f.Sql() + QStringLiteral(" ORDER BY t.TM_LINK_TRXID, t.TM_LINK_SRNO, t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO"),
            QVariantList{k.periodBound} + f.Values());
    return Read_Settlements(rs);
}

// Nets bill and settlements in the database rather than line by line. A bill of 1000.00 debit with
// credits of 400.00 and 600.00 gives 100000 - 40000 - 60000 = 0 paise and is dropped unless
// includeZero is set. Party and GL code are part of the grouping, so a settlement posted under
// another code than its bill forms a group of its own with the same link.
std::vector<Balance_Group> Read_Balance_Groups(orv::db::Connection& c, const Outstanding_Criteria& k, bool includeZero) {
    std::vector<Balance_Group> groups;
    const Party_Master* m = Master_Of(k.partyType);
    if (!m) return groups;
    Sql_Filter f = Common_Filter(k);
    // Clients and issuers take the lines of every party type on their GL codes.
    if (k.partyType != QLatin1String("C") && k.partyType != QLatin1String("I"))
        f.And(orv::db::Sql_Filter::Literal("t.TM_PARTYTYPE = ?", {k.partyType}));
    f.And_Equal(QStringLiteral("t.TM_PARTYCODE"), k.party);
    // A group matters for clients and depositors only; for other types it is passed over.
    if (!k.group.isEmpty()) {
        if (k.partyType == QLatin1String("C")) f.And(orv::db::Sql_Filter::Literal("m.CM_GROUPID = ?", {orv::typed::Shown_Whole(k.group)}));
        else if (k.partyType == QLatin1String("D")) f.And(orv::db::Sql_Filter::Literal("m.DE_PARENT_CODE = ?", {k.group}));
    }
    f.And(Reversed_Filter(k));
    // The debits less the credits as one sum of whole paise, so that a
    // settled bill nets to exactly 0 (and PostgreSQL makes a group's sum
    // whole once).
    const QString diff = orv::money::Sum_Paise_Sql(
        c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_CONVERTED "
                          "WHEN t.TM_DRCR_FLG = 'C' THEN -t.TM_AMOUNT_CONVERTED ELSE 0 END"));
    // Issuers without a master row come after every named one; other
    // parties' unnamed codes stand in their alphabetical place.
    const QString nameOrder =
        k.partyType == QLatin1String("I")
            ? QStringLiteral("CASE WHEN %1 IS NULL THEN 1 ELSE 0 END, %1").arg(QLatin1String(m->shortName))
            : QStringLiteral("COALESCE(%1, 'Unknown Party')").arg(QLatin1String(m->shortName));
    Recordset rs(c);
    // HAVING repeats the whole sum because PostgreSQL does not accept the alias DIFF there. The
    // name column stands in GROUP BY because it is selected and sorted on without being summed.
    rs.Open(QStringLiteral("SELECT t.TM_PARTYCODE, %1 AS SHORT_NAME, t.TM_GLCODE, t.TM_LINK_TRXID, t.TM_LINK_SRNO, %2 AS DIFF "
                           "FROM ZB_FIN_TRXMAIN t LEFT JOIN %3 m ON %4 "
                           "WHERE t.TM_PERIOD <= ? AND t.TM_FINALISED_FLG = 'Y' AND t.TM_BUDG_ACTUAL_FLG = 'A'")
                    .arg(QLatin1String(m->shortName), diff, QLatin1String(m->table), QLatin1String(m->join)) +
                f.Sql() +
                QStringLiteral(" GROUP BY t.TM_PARTYCODE, %1, t.TM_GLCODE, t.TM_LINK_TRXID, t.TM_LINK_SRNO")
                    .arg(QLatin1String(m->shortName)) +
                (includeZero ? QString() : QStringLiteral(" HAVING %1 <> 0").arg(diff)) +
                QStringLiteral(" ORDER BY %1, COALESCE(t.TM_PARTYCODE, '000'), t.TM_GLCODE, t.TM_LINK_TRXID, t.TM_LINK_SRNO")
                    .arg(nameOrder),
            QVariantList{k.asOn} + f.Values());
    groups.reserve(rs.RecordCount());
    const int party = rs.FieldIndex(QStringLiteral("TM_PARTYCODE")), name = rs.FieldIndex(QStringLiteral("SHORT_NAME")),
              gl = rs.FieldIndex(QStringLiteral("TM_GLCODE")), linkTrx = rs.FieldIndex(QStringLiteral("TM_LINK_TRXID")),
              linkSr = rs.FieldIndex(QStringLiteral("TM_LINK_SRNO")), diffAt = rs.FieldIndex(QStringLiteral("DIFF"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Balance_Group g;
        g.partyCode = rs[party].Str().isEmpty() ? QStringLiteral("000") : rs[party].Str();
        g.partyName = rs[name].Str().isEmpty() ? QStringLiteral("Unknown Party") : rs[name].Str();
        g.gl = rs[gl].Str();
        g.link = {rs[linkTrx].Lng(), rs[linkSr].Int()};
        // DIFF is already in paise, so it is read as a plain whole number and not through Paise(),
        // as the amount column is.
        g.diff = rs[diffAt].Lng();
        groups.push_back(std::move(g));
    }
    return groups;
}

// Balance groups run to the as-on date but ages only to the period bound, so a group's link may
// have no entry here; callers must allow for that. Party type and group are not applied either, so
// there can also be ages that no group asks for.
QHash<Bill_Key, Bill_Age> Read_Bill_Ages(orv::db::Connection& c, const Outstanding_Criteria& k, const QDate& reference) {
    Sql_Filter f = Common_Filter(k);
    f.And_Equal(QStringLiteral("t.TM_PARTYCODE"), k.party);
    f.And(Reversed_Filter(k));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.TM_TRXID, t.TM_SRNO, t.TM_GLCODE, t.TM_DUEDATE, %1 AS DOCDATE_TEXT FROM ZB_FIN_TRXMAIN t "
                           "WHERE t.TM_TRXID = t.TM_LINK_TRXID AND t.TM_SRNO = t.TM_LINK_SRNO AND t.TM_BALAMT >= 0 "
                           "AND t.TM_PERIOD <= ? AND t.TM_FINALISED_FLG = 'Y' AND t.TM_BUDG_ACTUAL_FLG = 'A'")
                    .arg(QLatin1String(kDocDateText)) +
                f.Sql(),
            QVariantList{k.periodBound} + f.Values());
    QHash<Bill_Key, Bill_Age> ages;
    ages.reserve(rs.RecordCount());
    const int trx = rs.FieldIndex(QStringLiteral("TM_TRXID")), sr = rs.FieldIndex(QStringLiteral("TM_SRNO")),
              gl = rs.FieldIndex(QStringLiteral("TM_GLCODE")), dueAt = rs.FieldIndex(QStringLiteral("TM_DUEDATE")),
              docDate = rs.FieldIndex(QStringLiteral("DOCDATE_TEXT"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate due = rs[dueAt].Date();
        Bill_Age a;
        a.gl = rs[gl].Str();
        if (due.isValid()) {
            // A due date counts in whole days, as the empty time takes nothing off: due 31 March,
            // reference 30 April gives exactly 30.
            a.age = Age_Days(due, QTime(), reference);
        } else {
            QDate day;
            QTime time;
            Split_Doc_Date(rs[docDate], &day, &time);
            a.age = Age_Days(day, time, reference);
        }
        // A bill with neither date is still entered, with an empty age, which Age_Bucket turns
        // into -1.
        ages.insert({rs[trx].Lng(), rs[sr].Int()}, a);
    }
    return ages;
}

int Age_Bucket(std::optional<double> age) {
    if (!age) return -1;
    // The limits tried are 30, 60, 90, 120, 150 and 180; whatever passes 180 falls through to 6.
    for (int b = 0; b < 6; ++b)
        if (*age <= 30.0 * (b + 1)) return b;
    return 6;
}

} // namespace orv::parties
