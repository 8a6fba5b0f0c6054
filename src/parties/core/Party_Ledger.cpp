/*
 * Reads the posted lines of ZB_FIN_TRXMAIN into plain structs and writes nothing. The three party
 * reads start from the filter of Common and add their own party condition and days; the related
 * party read builds its own filter by period. A filter carries its SQL text and its bound values
 * together and is appended behind the text written here, so the values of that text come first and
 * the filter's follow. Openings are signed sums of the lines before the from date. Sums arrive in
 * paise already, while the amounts of single lines are converted as they are read.
 */
#include "parties/core/Party_Ledger.h"
#include "parties/core/Party_Masters.h"

#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <QSet>

namespace orv::parties {

using orv::db::Sql_Filter;

namespace {

QVariantList As_Values(const QStringList& list) {
    QVariantList v;
    for (const QString& s : list) v << s;
    return v;
}

// Company, party type, GL codes, posted actual lines, the reversal choice
// and the hidden GL codes: what every part of a party read shares.
Sql_Filter Common(const Party_Query& q, bool actualOnly) {
    // The conditions name the alias t, so a statement that takes this filter has to call
    // ZB_FIN_TRXMAIN t; q.hidden is expected to use the same alias.
    Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("t.TM_SRC_COMPANY = ?", {q.company}));
    f.And(orv::db::Sql_Filter::Literal("t.TM_PARTYTYPE = ?", {q.partyType}));
    f.And(orv::db::In(QStringLiteral("t.TM_GLCODE"), As_Values(q.glCodes)));
    f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG = 'Y'"));
    // Optional because the depositor audit counts posted lines whatever their budget flag, while
    // the summary and the ledger count actual lines alone.
    if (actualOnly) f.And(orv::db::Sql_Filter::Literal("t.TM_BUDG_ACTUAL_FLG = 'A'"));
    if (!q.includeReversal) f.And(orv::db::Sql_Filter::Literal("t.TM_REV_TRXID IS NULL"));
    f.And(q.hidden);
    return f;
}

// The signed amount of a line, debit positive, a null amount 0.
const char* kSigned = "CASE WHEN t.TM_DRCR_FLG = 'D' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) "
                      "WHEN t.TM_DRCR_FLG = 'C' THEN -COALESCE(t.TM_AMOUNT_CONVERTED, 0) ELSE 0 END";

// The sum of an amount over the rows, in paise.
QString Sum(const orv::db::Connection& c, const QString& amount) { return orv::money::Sum_Paise_Sql(c, amount); }

// A null document number stays blank instead of being shown as a figure.
QString Doc_No(const orv::db::Field& f) { return f.IsNull() ? QString() : QString::number(f.Lng()); }

// The first day after the range, and after the opening part: a from date
// past the to date leaves the range empty while the opening still reads up
// to the from date.
QDate Read_Until(const Party_Query& q) { return std::max(q.from, q.to.addDays(1)); }

} // namespace

// One grouped pass yields all three figures: the WHERE admits the lines up to the end of the
// range, and the CASE in each sum decides which figure a line feeds. With a range of 1 to 30
// April, a debit of 100.00 on 31 March gives opening 10000 and a credit of 40.00 on 30 April gives
// cr 4000, so Closing is 6000. A party with earlier lines only still gets its row, with dr and cr
// 0.
std::vector<Party_Summary_Row> Read_Party_Summary(orv::db::Connection& c, const Party_Query& q) {
    std::vector<Party_Summary_Row> out;
    const Party_Master* m = Party_Master_Of(q.partyType);
    // An unknown party type has no master to join, so the answer is empty and no statement runs.
    if (!m) return out;
    Sql_Filter f = Common(q, true);
    f.And_Equal(QStringLiteral("t.TM_PARTYCODE"), q.partyCode);
    f.And(orv::db::Sql_Filter::Literal("t.TM_DOCDATE < ?", {Read_Until(q)}));
    // The end is the day after the to date and excluded, so a line of the to date counts even if
    // its date carries a time of day. The text holds two question marks and goes into the
    // statement twice.
    const QString inRange = QStringLiteral("t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ?");
    // The filter's text supplies its own leading AND, and 1 = 1 gives it a condition to follow.
    // Name and tax are selected outside a sum and so have to be grouped as well; where the master
    // has the word NULL for the tax there is no column to group by, and it is left out.
    const QString sql =
        QStringLiteral("SELECT t.TM_PARTYCODE AS PCODE, %1 AS PNAME, %2 AS PTAX, "
                       "%3 AS OPBAL, %4 AS DRAMT, %5 AS CRAMT "
                       "FROM ZB_FIN_TRXMAIN t JOIN %6 m ON %7 WHERE 1 = 1")
            .arg(QLatin1String(m->name), QLatin1String(m->tax),
                 Sum(c, QStringLiteral("CASE WHEN t.TM_DOCDATE < ? THEN %1 ELSE 0 END").arg(QLatin1String(kSigned))),
                 Sum(c, QStringLiteral("CASE WHEN %1 AND t.TM_DRCR_FLG = 'D' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) ELSE 0 END")
                            .arg(inRange)),
                 Sum(c, QStringLiteral("CASE WHEN %1 AND t.TM_DRCR_FLG = 'C' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) ELSE 0 END")
                            .arg(inRange)),
                 QLatin1String(m->table), QLatin1String(m->join)) +
        f.Sql() + QStringLiteral(" GROUP BY t.TM_PARTYCODE, %1%2 ORDER BY t.TM_PARTYCODE")
                     .arg(QLatin1String(m->name), qstrcmp(m->tax, "NULL") == 0 ? QString()
                                                                                : QStringLiteral(", ") + QLatin1String(m->tax));
    // Five values for the five question marks of the select list, in the order of the text: from
    // for the opening, from and end for the debits, the same again for the credits. The filter's
    // values come after them because its text does. A question mark added to the select list needs
    // its value at the matching place here.
    const QDate end = q.to.addDays(1);
    QVariantList values{q.from, q.from, end, q.from, end};
    values += f.Values();
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    for (; !rs.Eof(); rs.MoveNext()) {
        Party_Summary_Row r;
        r.code = rs[QStringLiteral("PCODE")].Str();
        const QString name = rs[QStringLiteral("PNAME")].Str();
        r.name = name;
        // A supplier without a name is "No Party", its tax code still shown.
        if (q.partyType == QLatin1String("S")) {
            // The missing name is replaced before the tax code is added, so a nameless supplier
            // with tax code T5 reads No Party(Taxcode:T5).
            const QString tax = rs[QStringLiteral("PTAX")].Str();
            if (name.isEmpty()) r.name = QStringLiteral("No Party");
            if (!tax.isEmpty()) r.name += QStringLiteral("(Taxcode:") + tax + QLatin1Char(')');
        }
        // Sum has turned the totals into paise, so they are read as whole numbers; Paise is for
        // amounts as the table stores them.
        r.opening = rs[QStringLiteral("OPBAL")].Lng();
        r.dr = rs[QStringLiteral("DRAMT")].Lng();
        r.cr = rs[QStringLiteral("CRAMT")].Lng();
        out.push_back(r);
    }
    return out;
}

// Two reads through one recordset: the balances before the from date by GL code, then the lines of
// the range. No party master is joined, so a party missing from its master still has a ledger here
// although the summary leaves it out.
std::vector<Party_Ledger_Row> Read_Party_Ledger(orv::db::Connection& c, const Party_Query& q) {
    std::vector<Party_Ledger_Row> out;
    Sql_Filter f = Common(q, true);
    // Added whatever the code is: an empty party code is compared as it stands and does not widen
    // the read to every party.
    f.And(orv::db::Sql_Filter::Literal("t.TM_PARTYCODE = ?", {q.partyCode}));
    orv::db::Recordset rs(c);
    // The left join keeps lines whose GL code has no row in ZB_GLMST; an inner join would drop
    // their amounts from the balance.
    rs.Open(QStringLiteral("SELECT t.TM_GLCODE AS GL, g.GM_GLDESC AS GLDESC, %1 AS OPBAL FROM ZB_FIN_TRXMAIN t "
                           "LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE WHERE t.TM_DOCDATE < ?")
                    .arg(Sum(c, QLatin1String(kSigned))) +
                f.Sql() + QStringLiteral(" GROUP BY t.TM_GLCODE, g.GM_GLDESC ORDER BY t.TM_GLCODE"),
            QVariantList{q.from} + f.Values());
    for (; !rs.Eof(); rs.MoveNext()) {
        Party_Ledger_Row r;
        r.opening = true;
        r.trxType = QStringLiteral("OPB");
        r.docDate = q.from;
        r.glCode = rs[QStringLiteral("GL")].Str();
        r.glDesc = rs[QStringLiteral("GLDESC")].Str();
        // The balance goes to one side as a positive figure: 2500 fills dr, -2500 puts 2500 into
        // cr. A GL code whose earlier lines cancel out keeps its opening row, with 0 on both
        // sides.
        const qint64 bal = rs[QStringLiteral("OPBAL")].Lng();
        (bal > 0 ? r.dr : r.cr) = bal > 0 ? bal : -bal;
        r.jvTrx = QStringLiteral("0");
        out.push_back(r);
    }
    // The same filter serves both statements, since the days are bound in front of it; the
    // openings and the lines therefore cannot differ in their other criteria. A from date past the
    // to date gives openings and no lines.
    rs.Open(QStringLiteral("SELECT t.TM_TRXID, t.TM_SRNO, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_CHEQUE_NO, "
                           "t.TM_CHEQUE_DATE, t.TM_GLCODE, g.GM_GLDESC AS GLDESC, t.TM_DRCR_FLG, "
                           "COALESCE(t.TM_AMOUNT_CONVERTED, 0) AS AMT, t.TM_JVTRX, t.TM_STATUS, t.TM_PARTICULARS, "
                           "t.TM_ENTERED_BY FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                           "WHERE t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ?") +
                f.Sql() + QStringLiteral(" ORDER BY t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO"),
            QVariantList{q.from, q.to.addDays(1)} + f.Values());
    for (; !rs.Eof(); rs.MoveNext()) {
        Party_Ledger_Row r;
        r.trxId = rs[QStringLiteral("TM_TRXID")].Lng();
        r.srNo = rs[QStringLiteral("TM_SRNO")].Int();
        r.trxType = rs[QStringLiteral("TM_TRXTYPE")].Str();
        r.docNo = Doc_No(rs[QStringLiteral("TM_DOCNO")]);
        r.docDate = rs[QStringLiteral("TM_DOCDATE")].Date();
        r.chequeNo = rs[QStringLiteral("TM_CHEQUE_NO")].Str();
        r.chequeDate = rs[QStringLiteral("TM_CHEQUE_DATE")].Date();
        r.glCode = rs[QStringLiteral("TM_GLCODE")].Str();
        r.glDesc = rs[QStringLiteral("GLDESC")].Str();
        const QString side = rs[QStringLiteral("TM_DRCR_FLG")].Str();
        const qint64 amount = rs[QStringLiteral("AMT")].Paise();
        // A line marked neither D nor C leaves both sides 0, just as the signed sum counts it 0 in
        // the opening.
        if (side == QLatin1String("D")) r.dr = amount;
        else if (side == QLatin1String("C")) r.cr = amount;
        r.jvTrx = rs[QStringLiteral("TM_JVTRX")].Str();
        r.status = rs[QStringLiteral("TM_STATUS")].Str();
        r.particulars = rs[QStringLiteral("TM_PARTICULARS")].Str();
        r.enteredBy = rs[QStringLiteral("TM_ENTERED_BY")].Str();
        out.push_back(r);
    }
    return out;
}

// Three reads share one recordset: openings by parent, names, then the lines. A ledger line holds
// the child's code, and the join leads from it to the parent. The parts are to be matched by
// parent code: a parent without earlier lines has no entry in openings, and names covers the whole
// master, not only parents with lines.
Depositor_Audit Read_Depositor_Audit(orv::db::Connection& c, const Party_Query& q) {
    Depositor_Audit a;
    // The copy fixes the party type to D whatever the caller set, before Common puts it into the
    // filter.
    Party_Query d = q;
    d.partyType = QStringLiteral("D");
    Sql_Filter f = Common(d, false);
    // This names the alias m, so the filter fits only statements that join the depositors as m.
    f.And_Equal(QStringLiteral("m.DE_PARENT_CODE"), q.partyCode);
    const QString from = QStringLiteral(" FROM ZB_FIN_TRXMAIN t JOIN ZB_DEPOSITORS m ON m.DE_CODE = t.TM_PARTYCODE ");
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT m.DE_PARENT_CODE AS PARENT, %1 AS OPBAL").arg(Sum(c, QLatin1String(kSigned))) + from +
                QStringLiteral("WHERE t.TM_DOCDATE < ?") + f.Sql() + QStringLiteral(" GROUP BY m.DE_PARENT_CODE"),
            QVariantList{q.from} + f.Values());
    for (; !rs.Eof(); rs.MoveNext()) a.openings.insert(rs["PARENT"].Str(), rs["OPBAL"].Lng());

    // A parent's name is its own row's; a parent code without a row of its
    // own takes the first of its children by code.
    rs.Open(QStringLiteral("SELECT DE_PARENT_CODE, DE_CODE, DE_SHORTNAME FROM ZB_DEPOSITORS ORDER BY DE_PARENT_CODE, DE_CODE"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString parent = rs["DE_PARENT_CODE"].Str();
        // The order by parent and code makes this work. For parent 10 with children 05, 10 and 12,
        // the name of 05 is taken first as none is there, 10 replaces it as the parent's own row,
        // and 12 changes nothing.
        if (rs["DE_CODE"].Str() == parent || !a.names.contains(parent)) a.names.insert(parent, rs["DE_SHORTNAME"].Str());
    }

    rs.Open(QStringLiteral("SELECT m.DE_PARENT_CODE AS PARENT, m.DE_CODE AS DCODE, m.DE_SHORTNAME AS DNAME, t.TM_TRXTYPE, "
                           "t.TM_DOCNO, t.TM_DOCDATE, t.TM_PARTICULARS, t.TM_CHEQUE_NO, t.TM_CHEQUE_DATE, t.TM_DRCR_FLG, "
                           "COALESCE(t.TM_AMOUNT_CONVERTED, 0) AS AMT") +
                from + QStringLiteral("WHERE t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ?") + f.Sql() +
                QStringLiteral(" ORDER BY m.DE_PARENT_CODE, t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO"),
            QVariantList{q.from, q.to.addDays(1)} + f.Values());
    a.lines.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Depositor_Line l;
        l.parentCode = rs[QStringLiteral("PARENT")].Str();
        l.code = rs[QStringLiteral("DCODE")].Str();
        l.shortName = rs[QStringLiteral("DNAME")].Str();
        l.trxType = rs[QStringLiteral("TM_TRXTYPE")].Str();
        l.docNo = Doc_No(rs[QStringLiteral("TM_DOCNO")]);
        l.docDate = rs[QStringLiteral("TM_DOCDATE")].Date();
        l.particulars = rs[QStringLiteral("TM_PARTICULARS")].Str();
        l.chequeNo = rs[QStringLiteral("TM_CHEQUE_NO")].Str();
        l.chequeDate = rs[QStringLiteral("TM_CHEQUE_DATE")].Date();
        l.drCr = rs[QStringLiteral("TM_DRCR_FLG")].Str();
        // The side stays in drCr and is not worked into the amount, unlike in the openings.
        // Whoever runs a balance has to apply it: an opening of 1000 and a C line of 300 make 700.
        l.amount = rs[QStringLiteral("AMT")].Paise();
        a.lines.push_back(l);
    }
    return a;
}

// Lines are chosen by TM_PERIOD, both ends included, and not by document date. The view is joined
// on party type and code together, because a code alone does not tell which master it belongs to.
// Common is not used, as party type, GL codes and budget flag are no criteria here.
std::vector<Related_Party_Line> Read_Related_Party_Trx(orv::db::Connection& c, const Related_Party_Query& q) {
    std::vector<Related_Party_Line> out;
    Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("t.TM_SRC_COMPANY = ?", {q.company}));
    f.And(orv::db::Sql_Filter::Literal("t.TM_PERIOD >= ? AND t.TM_PERIOD <= ?", {q.fromPeriod, q.toPeriod}));
    f.And(orv::db::In(QStringLiteral("g.GM_ACC_TYPE"), As_Values(q.accTypes)));
    f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG = 'Y' AND t.TM_REV_TRXID IS NULL"));
    f.And(q.hidden);
    const QString from = QStringLiteral(" FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                                        "JOIN view_related_party v ON v.PARTYTYPE = t.TM_PARTYTYPE "
                                        "AND v.PARTYCODE = t.TM_PARTYCODE WHERE 1 = 1");
    orv::db::Recordset rs(c);
    // Both statements give their shared columns the same names, so one loop reads either; the
    // columns from the transaction type on exist only in the detailed one and are read only there.
    // The summary keeps debits and credits as separate rows, and the descending side puts D before
    // C.
    if (q.summary)
        rs.Open(QStringLiteral("SELECT v.RP_NAME AS RPNAME, v.RP_CODE AS RPCODE, g.GM_GLDESC AS GLDESC, t.TM_DRCR_FLG AS SIDE, "
                               "t.TM_GLCODE AS GL, %1 AS AMT")
                        .arg(Sum(c, QStringLiteral("COALESCE(t.TM_AMOUNT_CONVERTED, 0)"))) +
                    from + f.Sql() +
                    QStringLiteral(" GROUP BY v.RP_NAME, v.RP_CODE, g.GM_GLDESC, t.TM_DRCR_FLG, t.TM_GLCODE "
                                   "ORDER BY v.RP_NAME, v.RP_CODE, t.TM_GLCODE, t.TM_DRCR_FLG DESC"),
                f.Values());
    else
        rs.Open(QStringLiteral("SELECT v.RP_NAME AS RPNAME, v.RP_CODE AS RPCODE, g.GM_GLDESC AS GLDESC, t.TM_DRCR_FLG AS SIDE, "
                               "t.TM_GLCODE AS GL, COALESCE(t.TM_AMOUNT_CONVERTED, 0) AS AMT, t.TM_TRXTYPE, t.TM_DOCNO, "
                               "t.TM_DOCDATE, t.TM_PARTYTYPE, t.TM_PARTYCODE, t.TM_PARTICULARS") +
                    from + f.Sql() +
                    QStringLiteral(" ORDER BY v.RP_NAME, v.RP_CODE, t.TM_GLCODE, t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO"),
                f.Values());
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Related_Party_Line l;
        l.rpName = rs[QStringLiteral("RPNAME")].Str();
        l.rpCode = rs[QStringLiteral("RPCODE")].Str();
        l.glDesc = rs[QStringLiteral("GLDESC")].Str();
        l.drCr = rs[QStringLiteral("SIDE")].Str();
        l.glCode = rs[QStringLiteral("GL")].Str();
        // The summary's sums are in paise; a line's amount is as stored.
        l.amount = q.summary ? rs[QStringLiteral("AMT")].Lng() : rs[QStringLiteral("AMT")].Paise();
        if (!q.summary) {
            l.trxType = rs[QStringLiteral("TM_TRXTYPE")].Str();
            l.docNo = Doc_No(rs[QStringLiteral("TM_DOCNO")]);
            l.docDate = rs[QStringLiteral("TM_DOCDATE")].Date();
            l.partyType = rs[QStringLiteral("TM_PARTYTYPE")].Str();
            l.partyCode = rs[QStringLiteral("TM_PARTYCODE")].Str();
            l.particulars = rs[QStringLiteral("TM_PARTICULARS")].Str();
        }
        out.push_back(l);
    }
    return out;
}

} // namespace orv::parties
