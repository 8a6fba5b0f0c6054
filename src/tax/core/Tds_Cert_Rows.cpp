/*
 * Numbers TDS certificates on the tax rows of vouchers, takes the numbers back, and records their
 * printing and dates. One SELECT joined to the party masters feeds the readers, and Row_Filter
 * narrows it by certificate state, dates and party. A run locks the number series, then the tax
 * rows, reads the rows, groups neighbours of one payee and moves the series on. Each write repeats
 * its expectations in the WHERE clause and refuses by exception when fewer rows changed, so
 * callers need one transaction around a whole call for a refusal to undo it.
 */
#include "tax/core/Tds_Cert_Rows.h"

#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"

#include <QHash>

namespace orv::tax {

namespace {

// A rule's refusal, worded as the certificate forms have always shown it.
[[noreturn]] void Refuse(const QString& text) { throw orv::db::Refusal(QStringLiteral("Error : ") + text); }
using orv::db::Recordset;
using orv::db::Sql_Filter;

// Lines certified: neither reversed nor the lines of a reversal.
// The lines no reversal took back.
Sql_Filter Live_Lines() { return Sql_Filter::Literal("COALESCE(m.TM_STATUS, ' ') <> 'R' AND m.TM_REV_TRXID IS NULL"); }

// Each master is joined under its own party type, so a line finds its payee in the table of its
// type or in none. A depositor with a parent is shown as the parent: the name and PAN fall back to
// the depositor's own when the parent's are NULL, but the address and status columns come wholly
// from one of the two, so an address is never mixed. The text ends in a WHERE with two
// placeholders, GL code then company, and the filter's conditions are appended after it.
const QString kRowsSql = QStringLiteral(
    "SELECT m.TM_TRXID, m.TM_SRNO, m.TM_DOCNO, m.TM_PARTYTYPE, m.TM_PARTYCODE, m.TM_DOCDATE,"
    " x.TX_TAXABLE_AMT, x.TX_TAX_AMOUNT, x.TX_PERCENTAGE, x.TX_TAXABLE_DRCR_FLG, x.TX_TAX_DRCR_FLG,"
    " x.TX_TDS_CHALLAN_NO, x.TX_TDS_CHALLAN_DATE, x.TX_TDS_CHALLAN_BANK, x.TX_TDS_CHALLAN_BRANCH,"
    " x.TX_TDS_CERT_PREFIX, x.TX_TDS_CERT_NO, x.TX_TDS_CERT_DATE, x.TX_TDS_CERT_PRINTED,"
    " s.SM_SUPPLIER_CODE, s.SM_NAME, s.SM_IT_PAN, s.SM_ADDL_1, s.SM_ADDL_2, s.SM_ADDL_3, s.SM_ADDL_4, s.SM_ADDL_5,"
    " s.SM_PIN, s.SM_TAX_STATUS, s.SM_COMPANY_TYPE,"
    " o.OP_PARTY_CODE, o.OP_NAME, o.OP_IT_PAN, o.OP_ADDR1, o.OP_ADDR2, o.OP_ADDR3, o.OP_ADDR4, o.OP_ADDR5,"
    " o.OP_CITY, o.OP_PIN, o.OP_STATE, o.OP_TAX_STATUS, o.OP_COMPANY_TYPE,"
    " d.DE_CODE AS D_CODE, COALESCE(p.DE_CODE, d.DE_CODE) AS DP_CODE,"
    " COALESCE(p.DE_SHORTNAME, d.DE_SHORTNAME) AS DP_NAME, COALESCE(p.DE_IT_PAN, d.DE_IT_PAN) AS DP_PAN,"
    " CASE WHEN p.DE_CODE IS NULL THEN d.DE_ADD1 ELSE p.DE_ADD1 END AS DP_ADD1,"
    " CASE WHEN p.DE_CODE IS NULL THEN d.DE_ADD2 ELSE p.DE_ADD2 END AS DP_ADD2,"
    " CASE WHEN p.DE_CODE IS NULL THEN d.DE_ADD3 ELSE p.DE_ADD3 END AS DP_ADD3,"
    " CASE WHEN p.DE_CODE IS NULL THEN d.DE_ADD4 ELSE p.DE_ADD4 END AS DP_ADD4,"
    " CASE WHEN p.DE_CODE IS NULL THEN d.DE_ADD5 ELSE p.DE_ADD5 END AS DP_ADD5,"
    " CASE WHEN p.DE_CODE IS NULL THEN d.DE_CITY ELSE p.DE_CITY END AS DP_CITY,"
    " CASE WHEN p.DE_CODE IS NULL THEN d.DE_PIN ELSE p.DE_PIN END AS DP_PIN,"
    " CASE WHEN p.DE_CODE IS NULL THEN d.DE_STATE ELSE p.DE_STATE END AS DP_STATE,"
    " CASE WHEN p.DE_CODE IS NULL THEN d.DE_TAX_STATUS ELSE p.DE_TAX_STATUS END AS DP_TAX_STATUS,"
    " CASE WHEN p.DE_CODE IS NULL THEN d.DE_COMPANY_TYPE ELSE p.DE_COMPANY_TYPE END AS DP_COMPANY_TYPE,"
    " c.CM_CLIENT_NO, c.CM_NAME, c.CM_PAN_NO, c.CM_ADDR1, c.CM_ADDR2, c.CM_ADDR3, c.CM_ADDR4, c.CM_ADDR5,"
    " c.CM_CITY, c.CM_PIN, c.CM_STATE, c.CM_TAX_STATUS, c.CM_COMPANY_TYPE,"
    " a.TA_TRXID, a.TA_PARTYNAME, a.TA_IT_PAN, a.TA_ADD1, a.TA_ADD2, a.TA_ADD3, a.TA_ADD4, a.TA_ADD5,"
    " a.TA_CITY, a.TA_PIN, a.TA_STATE, a.TA_TAX_STATUS "
    "FROM ZB_FIN_TRXMAIN m JOIN ZB_FIN_TRXTAX x ON x.TX_TRXID = m.TM_TRXID AND x.TX_SRNO = m.TM_SRNO"
    " LEFT JOIN ZB_SUPLMST s ON m.TM_PARTYTYPE = 'S' AND s.SM_SUPPLIER_CODE = m.TM_PARTYCODE"
    " LEFT JOIN ZB_OTHER_PARTIES o ON m.TM_PARTYTYPE = 'O' AND CAST(o.OP_PARTY_CODE AS VARCHAR(20)) = m.TM_PARTYCODE"
    " LEFT JOIN ZB_DEPOSITORS d ON m.TM_PARTYTYPE = 'D' AND d.DE_CODE = m.TM_PARTYCODE"
    " LEFT JOIN ZB_DEPOSITORS p ON p.DE_CODE = d.DE_PARENT_CODE"
    " LEFT JOIN ZB_CLIENTMST c ON m.TM_PARTYTYPE = 'C' AND c.CM_CLIENT_NO = m.TM_PARTYCODE"
    " LEFT JOIN ZB_FIN_TDS_ADDRESS a ON a.TA_TRXID = m.TM_TRXID AND a.TA_SRNO = m.TM_SRNO "
    "WHERE m.TM_GLCODE = ? AND m.TM_SRC_COMPANY = ?");

// Copies one payee's columns into the row, whichever table they came from. The arguments are
// column names, and an empty one means that the table has no such column, which leaves the field
// empty: suppliers have no city or state here, and the voucher's own address has no company type.
void Take(Tds_Payee_Row& r, const Recordset& rs, const char* kind, const QString& code, const QString& name,
          const QString& pan, const QStringList& adds, const QString& city, const QString& pin, const QString& state,
          const QString& status, const QString& companyType) {
    r.found = true;
    r.kind = QString::fromLatin1(kind);
    r.partyCode = code;
    r.name = rs[name].Str();
    r.pan = rs[pan].Str();
    // value(i) gives an empty name past the end of the list, so a shorter list of address columns
    // is allowed.
    for (int i = 0; i < 5; ++i) r.add[i] = adds.value(i).isEmpty() ? QString() : rs[adds[i]].Str();
    r.city = city.isEmpty() ? QString() : rs[city].Str();
    r.pin = rs[pin].Str();
    r.state = state.isEmpty() ? QString() : rs[state].Str();
    r.taxStatus = status.isEmpty() ? QString() : rs[status].Str();
    r.companyType = companyType.isEmpty() ? QString() : rs[companyType].Str();
}

// Turns the current record into a row: first the line and its tax details, then the payee from the
// first source that has one.
Tds_Payee_Row Read_Row(const Recordset& rs) {
    Tds_Payee_Row r;
    r.trxId = rs["TM_TRXID"].Lng();
    r.srNo = rs["TM_SRNO"].Int();
    r.docNo = rs["TM_DOCNO"].Str();
    r.partyType = rs["TM_PARTYTYPE"].Str();
    r.lineParty = rs["TM_PARTYCODE"].Str();
    // Stands when no payee is found; Take() replaces it, for a depositor possibly with the
    // parent's code.
    r.partyCode = r.lineParty;
    r.docDate = rs["TM_DOCDATE"].Date();
    r.taxable = rs["TX_TAXABLE_AMT"].Paise();
    r.tax = rs["TX_TAX_AMOUNT"].Paise();
    r.percent = rs["TX_PERCENTAGE"].Str();
    r.taxableSide = rs["TX_TAXABLE_DRCR_FLG"].Str();
    r.taxSide = rs["TX_TAX_DRCR_FLG"].Str();
    r.challanNo = rs["TX_TDS_CHALLAN_NO"].Str();
    r.challanDate = rs["TX_TDS_CHALLAN_DATE"].Date();
    r.bank = rs["TX_TDS_CHALLAN_BANK"].Str();
    r.branch = rs["TX_TDS_CHALLAN_BRANCH"].Str();
    r.prefix = rs["TX_TDS_CERT_PREFIX"].Str();
    // Stays unset for a NULL, so that a row without a certificate differs from one numbered 0.
    if (!rs["TX_TDS_CERT_NO"].IsNull()) r.certNo = rs["TX_TDS_CERT_NO"].Lng();
    r.certDate = rs["TX_TDS_CERT_DATE"].Date();
    r.printed = rs["TX_TDS_CERT_PRINTED"].Str() == QLatin1String("Y");
    const QString t = r.partyType;
    // The key column of the joined table tells whether the master record exists. A line whose
    // party is missing from its master falls through to the address stored with the voucher, kind
    // "A". When that is missing too, found is not set here and a generation run reports the line
    // instead of numbering it. For a depositor the code taken is DP_CODE, the parent's where there
    // is one, so depositors under one parent share a payee.
    if (t == QLatin1String("S") && !rs["SM_SUPPLIER_CODE"].IsNull())
        Take(r, rs, "S", r.lineParty, "SM_NAME", "SM_IT_PAN",
             {"SM_ADDL_1", "SM_ADDL_2", "SM_ADDL_3", "SM_ADDL_4", "SM_ADDL_5"}, {}, "SM_PIN", {}, "SM_TAX_STATUS",
             "SM_COMPANY_TYPE");
    else if (t == QLatin1String("O") && !rs["OP_PARTY_CODE"].IsNull())
        Take(r, rs, "O", r.lineParty, "OP_NAME", "OP_IT_PAN", {"OP_ADDR1", "OP_ADDR2", "OP_ADDR3", "OP_ADDR4", "OP_ADDR5"},
             "OP_CITY", "OP_PIN", "OP_STATE", "OP_TAX_STATUS", "OP_COMPANY_TYPE");
    else if (t == QLatin1String("D") && !rs["D_CODE"].IsNull())
        Take(r, rs, "D", rs["DP_CODE"].Str(), "DP_NAME", "DP_PAN", {"DP_ADD1", "DP_ADD2", "DP_ADD3", "DP_ADD4", "DP_ADD5"},
             "DP_CITY", "DP_PIN", "DP_STATE", "DP_TAX_STATUS", "DP_COMPANY_TYPE");
    else if (t == QLatin1String("C") && !rs["CM_CLIENT_NO"].IsNull())
        Take(r, rs, "C", r.lineParty, "CM_NAME", "CM_PAN_NO", {"CM_ADDR1", "CM_ADDR2", "CM_ADDR3", "CM_ADDR4", "CM_ADDR5"},
             "CM_CITY", "CM_PIN", "CM_STATE", "CM_TAX_STATUS", "CM_COMPANY_TYPE");
    else if (!rs["TA_TRXID"].IsNull())
        Take(r, rs, "A", r.lineParty, "TA_PARTYNAME", "TA_IT_PAN", {"TA_ADD1", "TA_ADD2", "TA_ADD3", "TA_ADD4", "TA_ADD5"},
             "TA_CITY", "TA_PIN", "TA_STATE", "TA_TAX_STATUS", {});
    return r;
}

// Updates tax rows named by (id, line, value) triples in statements of many
// rows each; `set` may use v.column3 for the row's value. Throws when a
// statement changed fewer rows than it named (`refusal`).
void Update_Tax_Rows(orv::db::Connection& c, const QString& set, const QVariantList& setValues, const QString& where,
                     const std::vector<std::pair<Tax_Row_Key, qint64>>& rows, const QString& refusal) {
    if (c.isPostgres()) {
        // One statement for the lot: each of the three columns is one bound
        // array of whole numbers, which the server reads instead of parsing
        // and planning a statement of hundreds of values every 300 rows.
        if (rows.empty()) return;
        // The arrays are passed as text in the server's own form, for instance {101,102}, {1,3}
        // and {41,42}: the same position in each belongs to the same row, so all three must grow
        // together.
        QString ids, lines, numbers;
        for (QString* t : {&ids, &lines, &numbers}) {
            t->reserve(static_cast<qsizetype>(rows.size() * 8 + 2));
            *t += QLatin1Char('{');
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i) {
                ids += QLatin1Char(',');
                lines += QLatin1Char(',');
                numbers += QLatin1Char(',');
            }
            ids += QString::number(rows[i].first.trxId);
            lines += QString::number(rows[i].first.srNo);
            numbers += QString::number(rows[i].second);
        }
        for (QString* t : {&ids, &lines, &numbers}) *t += QLatin1Char('}');
        // The SET clause comes before the arrays in the statement, so its values are bound first.
        // The where text gets no values of its own and must hold no placeholder.
        const long done = c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXTAX SET %1 FROM unnest(CAST(? AS INTEGER[]), "
                                                   "CAST(? AS INTEGER[]), CAST(? AS INTEGER[])) AS v(column1, column2, column3)"
                                                   " WHERE ZB_FIN_TRXTAX.TX_TRXID = v.column1"
                                                   " AND ZB_FIN_TRXTAX.TX_SRNO = v.column2 AND %2")
                                        .arg(set, where),
                                    setValues + QVariantList{ids, lines, numbers});
        // A row that fails the condition, or a key named twice, makes the count fall short, as one
        // UPDATE changes a row once. The exception leaves the undoing to the caller's transaction.
        if (done != static_cast<long>(rows.size())) Refuse(refusal);
        return;
    }
    // Three values are bound for each row, so a full statement carries 900 besides those of the
    // SET clause. 650 rows go out as 300, 300 and 50; an empty list sends nothing.
    constexpr size_t kChunk = 300;
    for (size_t at = 0; at < rows.size(); at += kChunk) {
        const size_t n = std::min(kChunk, rows.size() - at);
        QStringList tuples;
        // Starts afresh from the SET values for each statement, since their placeholders stand
        // before the tuples.
        QVariantList values = setValues;
        for (size_t i = at; i < at + n; ++i) {
            tuples << QStringLiteral("(CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER))");
            values << rows[i].first.trxId << rows[i].first.srNo << rows[i].second;
        }
        const long done = c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXTAX SET %1 FROM (VALUES %2) AS v"
                                                   " WHERE ZB_FIN_TRXTAX.TX_TRXID = v.column1"
                                                   " AND ZB_FIN_TRXTAX.TX_SRNO = v.column2 AND %3")
                                        .arg(set, tuples.join(QStringLiteral(", ")), where),
                                    values);
        // Earlier chunks are already written at this point, so the refusal leaves nothing behind
        // only if the transaction is rolled back.
        if (done != static_cast<long>(n)) Refuse(refusal);
    }
}

// Builds the conditions shared by the reading and the locking of rows. Both queries must therefore
// use the aliases m for the voucher line and x for its tax row.
Sql_Filter Row_Filter(const Tds_Row_Filter& f) {
    Sql_Filter w;
    w.And(Live_Lines());
    switch (f.state) {
    case Cert_State::Pending:
        // A line is ready for a certificate once its tax has a challan number and it has no
        // certificate number yet.
        w.And(orv::db::Sql_Filter::Literal("x.TX_TDS_CHALLAN_NO IS NOT NULL AND x.TX_TDS_CERT_NO IS NULL"));
        break;
    case Cert_State::Numbered: w.And(orv::db::Sql_Filter::Literal("x.TX_TDS_CERT_NO IS NOT NULL")); break;
    case Cert_State::Unprinted:
        // A NULL printed flag counts as not printed; without the COALESCE such rows would be in
        // neither the printed nor the unprinted list.
        w.And(orv::db::Sql_Filter::Literal("x.TX_TDS_CERT_NO IS NOT NULL AND COALESCE(x.TX_TDS_CERT_PRINTED, 'N') <> 'Y'"));
        break;
    case Cert_State::Printed:
        w.And(orv::db::Sql_Filter::Literal("x.TX_TDS_CERT_NO IS NOT NULL AND x.TX_TDS_CERT_PRINTED = 'Y'"));
        break;
    }
    w.And(orv::db::Days_Between(QStringLiteral("m.TM_DOCDATE"), f.docFrom, f.docTo));
    if (!f.year.isEmpty()) w.And(orv::db::Sql_Filter::Literal("m.TM_YEAR = ?", {f.year}));
    if (f.periodFrom.isValid()) w.And(orv::db::Sql_Filter::Literal("m.TM_PERIOD >= ?", {f.periodFrom}));
    if (f.periodTo.isValid()) w.And(orv::db::Sql_Filter::Literal("m.TM_PERIOD <= ?", {f.periodTo}));
    // The number range applies when both ends are given; a single end is ignored.
    if (f.certFrom && f.certTo)
        w.And(orv::db::Sql_Filter::Literal("x.TX_TDS_CERT_NO BETWEEN ? AND ?", {*f.certFrom, *f.certTo}));
    if (f.generation) {
        // Depositor lines only under the depositors' GL code, whatever type is
        // chosen; other lines by the type chosen.
        Sql_Filter types = Sql_Filter::Literal("COALESCE(m.TM_PARTYTYPE, ' ') <> 'D'");
        // With "S" chosen under the depositors' GL code the result is the supplier lines plus the
        // depositor lines. With "D" chosen under another GL code the two conditions exclude each
        // other and nothing is selected. A line with no party type counts as a non-depositor.
        if (!f.partyType.isEmpty()) types.And(Sql_Filter::Literal("m.TM_PARTYTYPE = ?", {f.partyType}));
        if (f.gl == kDepositorTdsGl) types = orv::db::Any_Of({types, Sql_Filter::Literal("m.TM_PARTYTYPE = 'D'")});
        w.And(types);
        // Compared with the code on the voucher line, not with the payee's: a depositor is picked
        // by its own code even when the certificate goes to its parent.
        if (!f.partyCode.isEmpty()) w.And(orv::db::Sql_Filter::Literal("m.TM_PARTYCODE = ?", {f.partyCode}));
    }
    return w;
}

} // namespace

// Runs the joined SELECT and sorts in memory, because the order needs the payee code that Read_Row
// settles. The order matters to the callers: generation groups neighbouring rows into
// certificates.
std::vector<Tds_Payee_Row> Read_Tds_Payee_Rows(orv::db::Connection& c, const Tds_Row_Filter& f) {
    const Sql_Filter w = Row_Filter(f);
    // GL code and company fill the two placeholders at the end of kRowsSql, so they must precede
    // the filter's values.
    QVariantList values{f.gl, f.company};
    values += w.Values();
    Recordset rs(c);
    rs.Open(kRowsSql + w.Sql(), values);
    std::vector<Tds_Payee_Row> rows;
    rows.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) rows.push_back(Read_Row(rs));
    if (f.state == Cert_State::Pending) {
        // The listing's order: party type, then the payee's code.
        std::stable_sort(rows.begin(), rows.end(), [](const Tds_Payee_Row& a, const Tds_Payee_Row& b) {
            const QString ta = a.kind == QLatin1String("D") ? QStringLiteral("D") : a.partyType;
            const QString tb = b.kind == QLatin1String("D") ? QStringLiteral("D") : b.partyType;
            if (ta != tb) return ta < tb;
            if (a.partyCode != b.partyCode) return a.partyCode < b.partyCode;
            if (a.docDate != b.docDate) return a.docDate < b.docDate;
            // Voucher id and line number settle the remaining ties, so certificates get their
            // numbers in the same order whatever order the database returns.
            return std::pair(a.trxId, a.srNo) < std::pair(b.trxId, b.srNo);
        });
    } else {
        // Prefix and number come first, which keeps the rows of one certificate together.
        std::stable_sort(rows.begin(), rows.end(), [](const Tds_Payee_Row& a, const Tds_Payee_Row& b) {
            if (a.prefix != b.prefix) return a.prefix < b.prefix;
            if (a.certNo != b.certNo) return a.certNo < b.certNo;
            if (a.partyCode != b.partyCode) return a.partyCode < b.partyCode;
            if (a.docDate != b.docDate) return a.docDate < b.docDate;
            return std::pair(a.trxId, a.srNo) < std::pair(b.trxId, b.srNo);
        });
    }
    return rows;
}

// Finds the financial years whose calendar periods touch the dates. The list is empty when no
// period matches and can hold more than one year when the dates cross a year end.
Cert_Year Cert_Year_Of(orv::db::Connection& c, int company, const QDate& from, const QDate& to) {
    Cert_Year y;
    Recordset rs(c);
    // Periods are looked up by the first day of their month, so both dates are moved there: 15-May
    // to 20-Jun asks for 1-May to 1-Jun. With 15-May itself as the lower bound, May would be
    // missed.
    rs.Open(QStringLiteral("SELECT DISTINCT GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD BETWEEN ? AND ?"
                           " ORDER BY GC_YEAR"),
            {company, QDate(from.year(), from.month(), 1), QDate(to.year(), to.month(), 1)});
    for (; !rs.Eof(); rs.MoveNext()) y.years << rs["GC_YEAR"].Str();
    return y;
}

// Finds the number series for a GL code, or the company's one series where it keeps just one. With
// lock the row is locked where the database supports it, so that two runs cannot draw the same
// next number.
std::optional<Cert_Series> Read_Cert_Series(orv::db::Connection& c, int company, const QString& year,
                                            const QString& gl, bool lock) {
    Recordset para(c);
    para.Open(QStringLiteral("SELECT TP_Single_Barrel FROM ZB_FIN_TDS_PARA WHERE TP_Company = ?"), {company});
    // A parameter row with anything but "N" means one series for the company; with no parameter
    // row at all, each GL code has its own.
    const bool single = !para.Eof() && para["TP_SINGLE_BARREL"].Str() != QLatin1String("N");
    Recordset rs(c);
    const QString sql = QStringLiteral("SELECT TB_GLCode, TB_Prefix, TB_StartNo, TB_EndNo, TB_NextNo FROM ZB_FIN_TDSCERT_BARREL"
                                       " WHERE TB_Company = ? AND TB_Year = ? AND COALESCE(TB_GLCode, ' ') = COALESCE(?, ' ')") +
                        (lock ? c.ForUpdate() : QString());
    rs.Open(sql, {company, year, single ? QString(QLatin1String("")) : gl});
    if (rs.Eof()) return std::nullopt;
    return Cert_Series{rs["TB_GLCODE"].Str(), rs["TB_PREFIX"].Str(), rs["TB_STARTNO"].Lng(), rs["TB_ENDNO"].Lng(), rs["TB_NEXTNO"].Lng()};
}

// Gives the highest certificate number of the year within the series' range and prefix, or 0 when
// there is none. Reversed lines count as well, since no condition leaves them out: a number on
// such a line is still used.
qint64 Highest_Issued(orv::db::Connection& c, int company, const QString& year, const Cert_Series& s) {
    Sql_Filter w;
    w.And(orv::db::Sql_Filter::Literal("m.TM_SRC_COMPANY = ?", {company}));
    w.And(orv::db::Sql_Filter::Literal("m.TM_YEAR = ?", {year}));
    w.And(orv::db::Sql_Filter::Literal("COALESCE(x.TX_TDS_CERT_PREFIX, ' ') = COALESCE(?, ' ')", {s.prefix.isEmpty() ? QString(QLatin1String("")) : s.prefix}));
    w.And(orv::db::Sql_Filter::Literal("x.TX_TDS_CERT_NO BETWEEN ? AND ?", {s.start, s.end}));
    // A series with no account serves the whole company, so its numbers are looked for under every
    // GL code.
    if (!s.glCode.isEmpty()) w.And(orv::db::Sql_Filter::Literal("m.TM_GLCODE = ?", {s.glCode}));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(x.TX_TDS_CERT_NO) AS HIGHEST FROM ZB_FIN_TRXMAIN m JOIN ZB_FIN_TRXTAX x"
                           " ON x.TX_TRXID = m.TM_TRXID AND x.TX_SRNO = m.TM_SRNO WHERE 1 = 1") + w.Sql(),
            w.Values());
    return rs.Eof() || rs["HIGHEST"].IsNull() ? 0 : rs["HIGHEST"].Lng();
}

namespace {

// Turns the run's choices into a row filter. The year is not passed on, so the document dates
// alone bound the run in time; the year serves to find the series.
Tds_Row_Filter Run_Filter(const Cert_Run_Args& a, Cert_State state) {
    Tds_Row_Filter f;
    f.company = a.company;
    f.gl = a.gl;
    f.state = state;
    f.docFrom = a.docFrom;
    f.docTo = a.docTo;
    f.generation = true;
    f.partyType = a.partyType;
    f.partyCode = a.partyCode;
    return f;
}

// Locks the tax rows a run would number. A reversal locks the tax rows it
// copies, so the two go one after the other: the rows are read again after
// the lock, and a line reversed meanwhile is no longer among them.
void Lock_Pending_Rows(orv::db::Connection& c, const Tds_Row_Filter& f) {
    if (!c.isPostgres()) return;  // the run's transaction holds the database
    const Sql_Filter w = Row_Filter(f);
    QVariantList values{f.gl, f.company};
    values += w.Values();
    Recordset rs(c);
    // Joins no master tables, as the conditions touch just m and x. FOR UPDATE OF x locks the tax
    // rows and leaves the voucher lines free.
    rs.Open(QStringLiteral("SELECT x.TX_TRXID FROM ZB_FIN_TRXMAIN m JOIN ZB_FIN_TRXTAX x ON x.TX_TRXID = m.TM_TRXID"
                           " AND x.TX_SRNO = m.TM_SRNO WHERE m.TM_GLCODE = ? AND m.TM_SRC_COMPANY = ?") +
                w.Sql() + QStringLiteral(" FOR UPDATE OF x"),
            values);
}

// The series' next number; a series of no account is the company's own
// (its account column empty or NULL alike).
void Set_Next_Cert_No(orv::db::Connection& c, int company, const QString& year, const QString& glCode, qint64 next) {
    orv::db::Row(QStringLiteral("ZB_FIN_TDSCERT_BARREL"))
        .Set(QStringLiteral("TB_NextNo"), next)
        .Update_Any(c, QStringLiteral("TB_Company = ? AND TB_Year = ? AND COALESCE(TB_GLCode, ' ') = COALESCE(?, ' ')"),
                    {company, year, glCode.isEmpty() ? QString(QLatin1String("")) : glCode});
}

QString Series_Name(const QString& year, const QString& gl) {
    return QStringLiteral("No certificate series for the year ") + year + QStringLiteral(" and GL Code ") + gl;
}

} // namespace

// Gives each payee's pending rows a certificate number and moves the series on. The numbers are
// checked against the series' range and against those already issued before anything is written.
// Lines without a payee are returned by document and line number, for example 1234/2, and do not
// stop the others.
Cert_Run_Result Generate_Certificates(orv::db::Connection& c, const Cert_Run_Args& a) {
    Cert_Run_Result result;
    if (a.year.isEmpty())
        Refuse(QStringLiteral("No financial year of the company covers the dates chosen."));
    // The series is locked before the rows are read, so a second run on it waits here and then
    // sees the moved next number and the rows already numbered.
    auto series = Read_Cert_Series(c, a.company, a.year, a.gl, true);
    if (!series) Refuse(Series_Name(a.year, a.gl));
    Lock_Pending_Rows(c, Run_Filter(a, Cert_State::Pending));
    const auto rows = Read_Tds_Payee_Rows(c, Run_Filter(a, Cert_State::Pending));
    // Certificates in the listing's order.
    struct Cert {
        std::vector<Tax_Row_Key> rows;
    };
    std::vector<Cert> certs;
    QString lastKey;
    for (const auto& r : rows) {
        if (!r.found) {
            result.withoutPayee << r.docNo + QLatin1Char('/') + QString::number(r.srNo);
            continue;
        }
        const QString key = r.kind + QLatin1Char('|') + r.partyCode;
        // Groups neighbours: payees S|A, S|A, S|B give two certificates, the first with two rows.
        // A row with Own_Certificate() begins a new one whatever came before it.
        if (certs.empty() || r.Own_Certificate() || key != lastKey) certs.push_back({});
        certs.back().rows.push_back({r.trxId, r.srNo});
        // A real key contains the bar and so is never empty. The empty key therefore keeps the
        // next row of the same payee from joining a certificate that must stand alone.
        lastKey = r.Own_Certificate() ? QString() : key;
    }
    // Nothing to number: the series stays as it was, and the result can still name the lines
    // without a payee.
    if (certs.empty()) return result;
    const qint64 first = series->next;
    // Both ends are included: three certificates from 41 take 41 to 43.
    const qint64 last = first + static_cast<qint64>(certs.size()) - 1;
    // In a series ending at 100 with 99 next, three certificates would reach 101; the refusal then
    // says that 2 numbers are left. The run is refused whole, not cut short.
    if (first < series->start || last > series->end)
        Refuse(QStringLiteral("The certificate series of the year ") + a.year + QStringLiteral(" has ") +
                              QString::number(std::max<qint64>(0, series->end - first + 1)) +
                              QStringLiteral(" numbers left; ") + QString::number(certs.size()) +
                              QStringLiteral(" are needed."));
    // A highest number below the first one proves the whole range free. Otherwise a number further
    // up may be the cause: with 10 to 12 wanted and just 40 issued, the second query finds nothing
    // and the run goes on.
    if (Highest_Issued(c, a.company, a.year, *series) >= first) {
        Recordset used(c);
        Sql_Filter w;
        w.And(orv::db::Sql_Filter::Literal("m.TM_SRC_COMPANY = ?", {a.company}));
        w.And(orv::db::Sql_Filter::Literal("m.TM_YEAR = ?", {a.year}));
        w.And(orv::db::Sql_Filter::Literal("COALESCE(x.TX_TDS_CERT_PREFIX, ' ') = COALESCE(?, ' ')",
              {series->prefix.isEmpty() ? QString(QLatin1String("")) : series->prefix}));
        w.And(orv::db::Sql_Filter::Literal("x.TX_TDS_CERT_NO BETWEEN ? AND ?", {first, last}));
        if (!series->glCode.isEmpty()) w.And(orv::db::Sql_Filter::Literal("m.TM_GLCODE = ?", {series->glCode}));
        used.Open(QStringLiteral("SELECT MIN(x.TX_TDS_CERT_NO) AS FIRST_USED FROM ZB_FIN_TRXMAIN m JOIN ZB_FIN_TRXTAX x"
                                 " ON x.TX_TRXID = m.TM_TRXID AND x.TX_SRNO = m.TM_SRNO WHERE 1 = 1") + w.Sql(),
                  w.Values());
        if (!used.Eof() && !used["FIRST_USED"].IsNull())
            Refuse(QStringLiteral("Certificate number ") + series->prefix + used["FIRST_USED"].Str() +
                                  QStringLiteral(" has already been issued."));
    }
    // The numbers go out in statements of many rows each: a year's
    // certificates are thousands of rows.
    std::vector<std::pair<Tax_Row_Key, qint64>> numbered;
    qint64 no = first;
    for (const auto& cert : certs) {
        // Every row of a certificate gets the same number, and the number rises once per
        // certificate.
        for (const auto& k : cert.rows) numbered.push_back({k, no});
        ++no;
    }
    // The condition on the number repeats the test made when reading, so a row numbered in between
    // fails the count and is not overwritten.
    Update_Tax_Rows(c, QStringLiteral("TX_TDS_CERT_PREFIX = ?, TX_TDS_CERT_DATE = ?, TX_TDS_CERT_NO = v.column3"),
                    {series->prefix, a.certDate}, QStringLiteral("ZB_FIN_TRXTAX.TX_TDS_CERT_NO IS NULL"), numbered,
                    QStringLiteral("A tax row was numbered by another user; nothing was generated."));
    // After the last number of the series this stores one past its end, and the next run is
    // refused with 0 left. The account comes from the series row, not from the run's GL code, as
    // the company's one series has none.
    Set_Next_Cert_No(c, a.company, a.year, series->glCode, last + 1);
    result.first = first;
    result.last = last;
    return result;
}

// Takes back the unprinted certificates of a selection and returns the number of tax rows cleared,
// not of certificates. Certificates that are printed or only partly selected are passed over
// without a message.
int DeGenerate_Certificates(orv::db::Connection& c, const Cert_Run_Args& a) {
    if (a.year.isEmpty())
        Refuse(QStringLiteral("No financial year of the company covers the dates chosen."));
    // A missing series is no obstacle here: the numbers are still taken back, and there is just no
    // next number to lower.
    auto series = Read_Cert_Series(c, a.company, a.year, a.gl, true);
    const auto rows = Read_Tds_Payee_Rows(c, Run_Filter(a, Cert_State::Numbered));
    // Whole certificates: a certificate with a printed row stays whole.
    QHash<QString, bool> printed;
    auto certKey = [](const QString& prefix, qint64 no) { return prefix + QLatin1Char('|') + QString::number(no); };
    // One printed row marks the whole certificate. The number can be read without a test, because
    // the Numbered state selects rows that have one.
    for (const auto& r : rows)
        if (r.printed) printed[certKey(r.prefix, *r.certNo)] = true;
    // A certificate can also have rows outside the selection (another party
    // filter): it is taken back only when all of its rows are.
    QHash<QString, int> inSelection;
    std::vector<std::pair<QString, qint64>> certs;
    for (const auto& r : rows) {
        const QString k = certKey(r.prefix, *r.certNo);
        // The first row of a certificate enters it in the list, so each appears once and in sorted
        // order, while the count goes on for its other rows.
        if (!inSelection.contains(k)) certs.push_back({r.prefix, *r.certNo});
        ++inSelection[k];
    }
    int taken = 0;
    for (const auto& [prefix, no] : certs) {
        const QString k = certKey(prefix, no);
        if (printed.value(k)) continue;
        Recordset all(c);
        // Counts the certificate's live rows under the same GL code and company, without the date
        // and party limits of the selection.
        all.Open(QStringLiteral("SELECT COUNT(*) AS HOLDERS FROM ZB_FIN_TRXMAIN m JOIN ZB_FIN_TRXTAX x ON x.TX_TRXID = m.TM_TRXID"
                                " AND x.TX_SRNO = m.TM_SRNO WHERE m.TM_GLCODE = ? AND m.TM_SRC_COMPANY = ?"
                                " AND COALESCE(x.TX_TDS_CERT_PREFIX, ' ') = COALESCE(?, ' ') AND x.TX_TDS_CERT_NO = ?") +
                     Live_Lines().Sql(),
                 {a.gl, a.company, prefix.isEmpty() ? QString(QLatin1String("")) : prefix, no});
        // With five rows on a certificate and three in the selection the counts differ, and it is
        // left whole.
        if (all["HOLDERS"].Int() != inSelection.value(k)) continue;
        for (const auto& r : rows) {
            if (r.prefix != prefix || *r.certNo != no) continue;
            // The rows were not locked when read, so the number and the printed flag are tested
            // again in the update itself.
            const long n = orv::db::Row(QStringLiteral("ZB_FIN_TRXTAX"))
                               .Set_Sql(QStringLiteral("TX_TDS_CERT_PREFIX"), QStringLiteral("NULL"))
                               .Set_Sql(QStringLiteral("TX_TDS_CERT_NO"), QStringLiteral("NULL"))
                               .Set_Sql(QStringLiteral("TX_TDS_CERT_DATE"), QStringLiteral("NULL"))
                               .Update_Any(c, QStringLiteral("TX_TRXID = ? AND TX_SRNO = ? AND TX_TDS_CERT_NO = ?"
                                                             " AND COALESCE(TX_TDS_CERT_PRINTED, 'N') <> 'Y'"),
                                           {r.trxId, r.srNo, no});
            if (n != 1) Refuse(QStringLiteral("A certificate was changed by another user; nothing was taken back."));
            ++taken;
        }
    }
    if (series && taken > 0) {
        // The next number falls back to just after the highest still in use: with 41 to 50 taken
        // back and 40 remaining, 51 becomes 41. If none remain the highest is 0, and the series'
        // start is the lower limit.
        const qint64 next = std::max(series->start, Highest_Issued(c, a.company, a.year, *series) + 1);
        // The number is moved back, never forward. If 45 was taken back but 50 is still in use,
        // the next number stays 51 and the gap remains.
        if (next < series->next)
            Set_Next_Cert_No(c, a.company, a.year, series->glCode, next);
    }
    return taken;
}

void Mark_Certs_Printed(orv::db::Connection& c, const std::vector<Tax_Row_Key>& rows) {
    std::vector<std::pair<Tax_Row_Key, qint64>> keyed;
    keyed.reserve(rows.size());
    // The value is a filler for the shared triple; the SET text below does not use column3.
    for (const auto& k : rows) keyed.push_back({k, 0});
    // A row that is already printed or no longer numbered fails the condition, and the call is
    // refused as a whole. A reprint must therefore not pass its rows here.
    Update_Tax_Rows(c, QStringLiteral("TX_TDS_CERT_PRINTED = 'Y'"), {},
                    QStringLiteral("ZB_FIN_TRXTAX.TX_TDS_CERT_NO IS NOT NULL"
                                   " AND COALESCE(ZB_FIN_TRXTAX.TX_TDS_CERT_PRINTED, 'N') <> 'Y'"),
                    keyed, QStringLiteral("A certificate was printed or changed by another user meanwhile."));
}

// Writes the date of each certificate to all the rows listed for it, one update per row.
void Save_Cert_Dates(orv::db::Connection& c, const std::vector<Cert_Date_Change>& changes) {
    for (const auto& ch : changes)
        for (const auto& k : ch.rows) {
            // An invalid date is stored as NULL, which clears the certificate's date.
            const long n = orv::db::Row(QStringLiteral("ZB_FIN_TRXTAX"))
                               .Set(QStringLiteral("TX_TDS_CERT_DATE"), ch.date.isValid() ? QVariant(ch.date) : QVariant())
                               .Update_Any(c, QStringLiteral("TX_TRXID = ? AND TX_SRNO = ? AND TX_TDS_CERT_NO = ?"
                                                             " AND COALESCE(TX_TDS_CERT_PREFIX, ' ') = COALESCE(?, ' ')"),
                                           {k.trxId, k.srNo, ch.certNo,
                                            ch.prefix.isEmpty() ? QString(QLatin1String("")) : ch.prefix});
            // The update matched on prefix and number too, so a row whose certificate was taken
            // back or renumbered meanwhile ends here. Dates written earlier in the loop are undone
            // by the caller's rollback.
            if (n != 1)
                Refuse(QStringLiteral("Certificate ") + ch.prefix + QString::number(ch.certNo) +
                                      QStringLiteral(" was changed by another user; no date was saved."));
        }
}

} // namespace orv::tax
