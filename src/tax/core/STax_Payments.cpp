/*
 * Lists the service tax that a month's bank payments paid and reconciles it with the ledger's own
 * tax lines. Read_STax_Paid runs two queries, one for supplier bills settled by bank payments and
 * one for payments that carry tax lines themselves; both take their tax columns from Tax_Sums and
 * read them back with Read_Tax. Each row holds the document's full tax, and STax_Paid_Row::Paid
 * scales it to the part settled. Reconcile_STax_Paid expects rows read for the same company and
 * month, and matches them to the ledger by trxId.
 */
#include "tax/core/STax_Payments.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"

#include "tax/core/STax_Worksheets.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"

#include <set>

namespace orv::tax {

namespace {
// The rates are kept to four decimals (TX_PERCENTAGE).
constexpr int kRateScale = 4;

// Each tax's net debit in paise and its lines' rates summed in units of
// kRateScale.
QString Tax_Sums(const orv::db::Connection& c) {
    // The text is a select list for a grouped query that must name the ledger lines T and their
    // outer-joined tax rows X. The column aliases are a contract with Read_Tax, which reads them
    // by name.
    QStringList sums;
    const struct {
        const char* gl;
        const char* amount;
        const char* rate;
    } taxes[] = {{"3735", "BILL_STAX", "STAX_PERC"}, {"3738", "BILL_CESS1", "CESS_PERC1"}, {"3739", "BILL_CESS2", "CESS_PERC2"}};
    // Lines on other accounts count as 0, so a query may pass all lines of a document through
    // these sums. A debit of 500.00 and a credit of 20.00 on one tax account give 48000 paise.
    for (const auto& t : taxes)
        sums << orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN T.TM_GLCODE = '%1' THEN (CASE WHEN T.TM_DRCR_FLG = 'D'"
                                                            " THEN T.TM_AMOUNT_CONVERTED ELSE -T.TM_AMOUNT_CONVERTED END) ELSE 0 END")
                                                 .arg(QLatin1String(t.gl))) +
                    QStringLiteral(" AS ") + QLatin1String(t.amount);
    // A tax line without a ZB_FIN_TRXTAX row adds a rate of 0 and still counts in the amounts
    // above.
    for (const auto& t : taxes)
        sums << orv::money::Sum_Units_Sql(
                    c, QStringLiteral("CASE WHEN T.TM_GLCODE = '%1' THEN COALESCE(X.TX_PERCENTAGE, 0) ELSE 0 END").arg(QLatin1String(t.gl)),
                    kRateScale) +
                    QStringLiteral(" AS ") + QLatin1String(t.rate);
    return sums.join(QStringLiteral(", "));
}

// A rate sum in hundredths of a per cent, rounded once from its exact sum.
qint64 Rate_Hundredths(const orv::db::Recordset& rs, const char* column) {
    // The column holds whole units of the fourth decimal: 123456 stands for 12.3456 per cent and
    // comes out as 1235.
    return orv::money::Figure{rs[column].Lng(), kRateScale}.Units(2);
}

// The sums are already whole paise, hence Lng() and not Paise(). The columns have the same names
// in both queries, so one reader serves both.
void Read_Tax(STax_Paid_Row& r, orv::db::Recordset& rs) {
    r.stax = rs["BILL_STAX"].Lng();
    r.cess1 = rs["BILL_CESS1"].Lng();
    r.cess2 = rs["BILL_CESS2"].Lng();
    r.staxRate = Rate_Hundredths(rs, "STAX_PERC");
    r.cess1Rate = Rate_Hundredths(rs, "CESS_PERC1");
    r.cess2Rate = Rate_Hundredths(rs, "CESS_PERC2");
}
} // namespace

qint64 STax_Paid_Row::Paid(qint64 tax) const {
    // An empty bill type marks tax booked in the payment itself, which is paid in full. The zero
    // test also keeps the division below from having a zero divisor.
    if (billTrxType.isEmpty() || billAmount == 0) return tax;
    // With tax 1030, a bill of 11030 and a payment of 5515 the share is 1030 * 5515 / 11030 = 515
    // paise.
    const std::optional<qint64> paid = orv::money::Mul_Div_Paise(tax, bvAmount, billAmount);
    // A share that cannot be represented stops the report with the bill's name, so no wrong figure
    // gets into a total.
    if (!paid)
        throw orv::db::Refusal(QStringLiteral("The tax paid on bill %1 %2 is beyond the widest amount").arg(billTrxType).arg(billDocNo));
    return *paid;
}

// The two blocks fill the same row type in different ways: the first sets the bill's type, number
// and amount, the second leaves them at their defaults. Paid relies on that difference.
std::vector<STax_Paid_Row> Read_STax_Paid(orv::db::Connection& c, int company, const QDate& month, const QDate& today) {
    std::vector<STax_Paid_Row> out;
    {
        // Bills whose documents carry tax lines, settled by bank payments of the month.
        orv::db::Recordset rs(c);
        // TX nets the tax per document before the join, so several payment lines cannot multiply
        // it. B is a supplier line linked to itself, the open bill; P is a bank payment line
        // linked to that bill line, and the <> test keeps a document from settling itself. Payment
        // lines that share the grouped columns are added into BV_AMT. A bill settled by two
        // payments gives two rows, each with the full tax. The company is bound first, inside TX,
        // and the month second.
        rs.Open(QStringLiteral(
                    "WITH TX AS (SELECT T.TM_TRXID, %1 FROM ZB_FIN_TRXMAIN T"
                    "  LEFT JOIN ZB_FIN_TRXTAX X ON X.TX_TRXID = T.TM_TRXID AND X.TX_SRNO = T.TM_SRNO"
                    "  WHERE T.TM_GLCODE IN ('3735', '3738', '3739') AND T.TM_FINALISED_FLG = 'Y'"
                    "  AND T.TM_REV_TRXID IS NULL AND T.TM_SRC_COMPANY = ? GROUP BY T.TM_TRXID)"
                    " SELECT B.TM_TRXID, B.TM_TRXTYPE, B.TM_DOCNO, B.TM_DOCDATE, B.TM_BILLNO, B.TM_BILLDATE,"
                    " CASE WHEN B.TM_DRCR_FLG = 'C' THEN B.TM_AMOUNT_CONVERTED ELSE -B.TM_AMOUNT_CONVERTED END AS BILL_AMT,"
                    " TX.BILL_STAX, TX.BILL_CESS1, TX.BILL_CESS2, TX.STAX_PERC, TX.CESS_PERC1, TX.CESS_PERC2,"
                    " P.TM_TRXTYPE AS BV_TRXTYPE, P.TM_DOCNO AS BV_DOCNO, P.TM_DOCDATE AS BV_DOCDATE,"
                    " P.TM_PARTYCODE AS PARTY, P.TM_CHEQUE_NO, P.TM_CHEQUE_DATE,"
                    " %2 AS BV_AMT"
                    " FROM ZB_FIN_TRXMAIN B"
                    " JOIN ZB_GLMST G ON G.GM_GLCODE = B.TM_GLCODE AND G.GM_PARTY_APPL = 'S'"
                    " JOIN TX ON TX.TM_TRXID = B.TM_TRXID"
                    " JOIN ZB_FIN_TRXMAIN P ON P.TM_LINK_TRXID = B.TM_TRXID AND P.TM_LINK_SRNO = B.TM_SRNO"
                    "  AND P.TM_PERIOD = ? AND P.TM_FINALISED_FLG = 'Y' AND P.TM_REV_TRXID IS NULL"
                    "  AND P.TM_BANK_CODE IS NOT NULL AND P.TM_TRXID <> P.TM_LINK_TRXID"
                    " WHERE B.TM_LINK_TRXID = B.TM_TRXID AND B.TM_LINK_SRNO = B.TM_SRNO"
                    " GROUP BY B.TM_TRXID, B.TM_SRNO, B.TM_TRXTYPE, B.TM_DOCNO, B.TM_DOCDATE, B.TM_BILLNO, B.TM_BILLDATE,"
                    " B.TM_DRCR_FLG, B.TM_AMOUNT_CONVERTED, TX.BILL_STAX, TX.BILL_CESS1, TX.BILL_CESS2, TX.STAX_PERC,"
                    " TX.CESS_PERC1, TX.CESS_PERC2, P.TM_TRXTYPE, P.TM_DOCNO, P.TM_DOCDATE, P.TM_PARTYCODE,"
                    " P.TM_LINK_TRXID, P.TM_LINK_SRNO, P.TM_CHEQUE_NO, P.TM_CHEQUE_DATE"
                    " ORDER BY P.TM_DOCDATE, P.TM_TRXTYPE, P.TM_DOCNO, B.TM_TRXID")
                    .arg(Tax_Sums(c), orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN P.TM_DRCR_FLG = 'D' THEN P.TM_AMOUNT_CONVERTED"
                                                                                   " ELSE -P.TM_AMOUNT_CONVERTED END"))),
                {company, month});
        for (; !rs.Eof(); rs.MoveNext()) {
            STax_Paid_Row r;
            r.trxId = rs["TM_TRXID"].Lng();
            r.billTrxType = rs["TM_TRXTYPE"].Str();
            r.billDocNo = rs["TM_DOCNO"].Lng();
            r.billDocDate = rs["TM_DOCDATE"].Date();
            r.billNo = rs["TM_BILLNO"].Str();
            r.billDate = rs["TM_BILLDATE"].Date();
            // BILL_AMT is a plain ledger amount and needs converting to paise, while BV_AMT below
            // is a sum already in paise.
            r.billAmount = rs["BILL_AMT"].Paise();
            Read_Tax(r, rs);
            r.bvTrxType = rs["BV_TRXTYPE"].Str();
            r.bvDocNo = rs["BV_DOCNO"].Lng();
            r.bvDocDate = rs["BV_DOCDATE"].Date();
            r.bvAmount = rs["BV_AMT"].Lng();
            r.party = rs["PARTY"].Str();
            r.chequeNo = rs["TM_CHEQUE_NO"].Str();
            r.chequeDate = rs["TM_CHEQUE_DATE"].Date();
            out.push_back(r);
        }
    }
    {
        // Bank payments of the month that carry tax lines themselves.
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral(
                    "SELECT T.TM_TRXID, T.TM_BILLNO, T.TM_BILLDATE, T.TM_TRXTYPE, T.TM_DOCNO, T.TM_DOCDATE,"
                    " T.TM_PARTYCODE, T.TM_CHEQUE_NO, T.TM_CHEQUE_DATE, %1, %2 AS BV_AMT"
                    " FROM ZB_FIN_TRXMAIN T"
                    " LEFT JOIN ZB_FIN_TRXTAX X ON X.TX_TRXID = T.TM_TRXID AND X.TX_SRNO = T.TM_SRNO"
                    " WHERE T.TM_PERIOD = ? AND T.TM_FINALISED_FLG = 'Y' AND T.TM_REV_TRXID IS NULL"
                    " AND T.TM_BANK_CODE IS NOT NULL AND T.TM_SRNO <> 0 AND T.TM_SRC_COMPANY = ?"
                    " GROUP BY T.TM_TRXID, T.TM_BILLNO, T.TM_BILLDATE, T.TM_TRXTYPE, T.TM_DOCNO, T.TM_DOCDATE,"
                    " T.TM_PARTYCODE, T.TM_CHEQUE_NO, T.TM_CHEQUE_DATE"
                    " ORDER BY T.TM_DOCDATE, T.TM_TRXTYPE, T.TM_DOCNO, T.TM_TRXID")
                    .arg(Tax_Sums(c), orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN T.TM_GLCODE IN ('3735', '3738', '3739') THEN 0"
                                                                                   " WHEN T.TM_DRCR_FLG = 'D' THEN T.TM_AMOUNT_CONVERTED"
                                                                                   " ELSE -T.TM_AMOUNT_CONVERTED END"))),
                {month, company});
        for (; !rs.Eof(); rs.MoveNext()) {
            STax_Paid_Row r;
            Read_Tax(r, rs);
            // The query does not filter by tax account, so payments without any tax also arrive
            // and are dropped here.
            if (r.stax + r.cess1 == 0) continue;  // the second cess alone does not bring a payment in
            r.trxId = rs["TM_TRXID"].Lng();
            // There is no bill document, so the date passed in by the caller fills its place. The
            // bill type stays empty, which makes Paid return the whole tax.
            r.billDocDate = today;
            r.billNo = rs["TM_BILLNO"].Str();
            r.billDate = rs["TM_BILLDATE"].Date();
            r.bvTrxType = rs["TM_TRXTYPE"].Str();
            r.bvDocNo = rs["TM_DOCNO"].Lng();
            r.bvDocDate = rs["TM_DOCDATE"].Date();
            r.bvAmount = rs["BV_AMT"].Lng();
            r.party = rs["TM_PARTYCODE"].Str();
            r.chequeNo = rs["TM_CHEQUE_NO"].Str();
            r.chequeDate = rs["TM_CHEQUE_DATE"].Date();
            out.push_back(r);
        }
    }
    return out;
}

qint64 STax_Reco::Net(const std::vector<Reco_Line>& lines) {
    qint64 net = 0;
    // Amounts are debit positive, so credits reduce the net; an empty section gives 0.
    for (const Reco_Line& l : lines) net += l.amount;
    return net;
}

STax_Reco Reconcile_STax_Paid(orv::db::Connection& c, int company, const QDate& month,
                              const std::vector<STax_Paid_Row>& report) {
    STax_Reco reco;
    std::set<qint64> reported;
    // A set, because one document can stand behind several report rows, such as a bill paid in two
    // parts.
    for (const STax_Paid_Row& r : report) reported.insert(r.trxId);
    std::set<qint64> ledgerDocs;
    orv::db::Recordset rs(c);
    // The month here is the posting month of the tax line, while the report goes by the month of
    // the payment. A bill booked in an earlier month and paid in this one therefore appears in the
    // report only, and a bill booked now but still unpaid in the ledger only. The supplier join is
    // outer, so a tax line without a known supplier is still listed.
    rs.Open(QStringLiteral("SELECT T.TM_TRXID, T.TM_SRNO, T.TM_TRXTYPE, T.TM_DOCNO, T.TM_DOCDATE, T.TM_AMOUNT_CONVERTED,"
                           " T.TM_DRCR_FLG, T.TM_PARTYCODE, S.SM_NAME, T.TM_PARTICULARS"
                           " FROM ZB_FIN_TRXMAIN T LEFT JOIN ZB_SUPLMST S ON S.SM_SUPPLIER_CODE = T.TM_PARTYCODE"
                           " WHERE T.TM_PERIOD = ? AND T.TM_GLCODE IN ('3735', '3738', '3739') AND T.TM_FINALISED_FLG = 'Y'"
                           " AND T.TM_REV_TRXID IS NULL AND T.TM_SRC_COMPANY = ?"
                           " ORDER BY T.TM_TRXID, T.TM_SRNO"),
            {month, company});
    for (; !rs.Eof(); rs.MoveNext()) {
        Reco_Line l;
        l.trxId = rs["TM_TRXID"].Lng();
        l.srNo = rs["TM_SRNO"].Int();
        l.trxType = rs["TM_TRXTYPE"].Str();
        l.docNo = rs["TM_DOCNO"].Lng();
        l.docDate = rs["TM_DOCDATE"].Date();
        const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        l.amount = rs["TM_DRCR_FLG"].Str() == QLatin1String("D") ? amount : -amount;
        l.partyCode = rs["TM_PARTYCODE"].Str();
        l.partyName = rs["SM_NAME"].Str();
        l.particulars = rs["TM_PARTICULARS"].Str();
        // Ledger lines keep their full amounts even when the document is in both; matching
        // compares documents, not the share that was paid.
        ledgerDocs.insert(l.trxId);
        (reported.count(l.trxId) ? reco.both : reco.ledgerOnly).push_back(l);
    }
    for (const STax_Paid_Row& r : report) {
        // Runs after the ledger loop because it needs the complete set of ledger documents. Each
        // unmatched row gives its own line, so a bill paid twice is listed twice, each time with
        // the tax of that payment.
        if (ledgerDocs.count(r.trxId)) continue;
        Reco_Line l;
        l.trxId = r.trxId;
        l.trxType = r.billTrxType;
        l.docNo = r.billDocNo;
        l.docDate = r.billDocDate;
        l.amount = r.Paid_Total();
        l.partyCode = r.party;
        reco.reportOnly.push_back(l);
    }
    return reco;
}

} // namespace orv::tax
