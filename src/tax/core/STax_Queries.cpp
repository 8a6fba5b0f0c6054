/*
 * Builds the SQL and bound values of two service tax reports on income, without running them.
 * Receipts_Basis_Query starts from bank receipts and pairs them with the accrual they settle;
 * Accrual_Basis_Query starts from accrued lines and attaches any receipts against them. Both
 * recognise income and tax lines by comparing the line's account with the receivable accounts set
 * on the transaction type, and add the amounts up in paise. Values are bound by position, so each
 * list must follow the order of the question marks in its text.
 */
#include "tax/core/STax_Queries.h"

#include "platform/db/Money.h"
#include "platform/db/Sql_Filter.h"

#include <QStringList>

namespace orv::tax {

namespace {
// The signed amount of a line on a GL: debit positive (an accrual) or
// credit positive (a receipt).
QString Signed_On(const char* line, const char* gl, char positiveSide) {
    // The opposite side is subtracted, so a correction reduces the sum: with 'C', a credit of 500
    // and a debit of 200 give 300.
    const char negativeSide = positiveSide == 'D' ? 'C' : 'D';
    // The account goes in unquoted because it is a column such as AT.TRX_STAX_RECV_GL, not a
    // literal code. A line on another account counts as 0.
    return QStringLiteral("CASE WHEN %1.TM_GLCODE = %2 AND %1.TM_DRCR_FLG = '%3' THEN %1.TM_AMOUNT_CONVERTED"
                          " WHEN %1.TM_GLCODE = %2 AND %1.TM_DRCR_FLG = '%4' THEN -%1.TM_AMOUNT_CONVERTED ELSE 0 END")
        .arg(QLatin1String(line), QLatin1String(gl), QChar::fromLatin1(positiveSide), QChar::fromLatin1(negativeSide));
}

// The kind of a document by its journal kind: accrual, inverse, reduction,
// or a bank receipt (no journal kind).
QString Kind_Label(const char* line) {
    // There is no ELSE, so a document of another journal kind gets a null label.
    return QStringLiteral("CASE WHEN %1.TM_JVTRX = 28 THEN 'Income' WHEN %1.TM_JVTRX = 29 THEN 'Inverse'"
                          " WHEN %1.TM_JVTRX = 30 THEN 'Reduction' WHEN %1.TM_JVTRX IS NULL THEN 'Bank receipt' END")
        .arg(QLatin1String(line));
}

const char* const kKinds[] = {"INCOME", "STAX", "CESS", "CESS2", "SBCESS", "KKCESS"};
// Runs parallel to kKinds: entry k names the account column whose sums carry the kind's name.
// Reordering one array alone would put amounts under the wrong heading, and the accrual query also
// picks indexes 0 and 5 directly.
const char* const kRecvGl[] = {"TRX_INCOME_RECV_GL", "TRX_STAX_RECV_GL",    "TRX_CESS_RECV_GL",
                               "TRX_CESS_RECV_SEC_GL", "TRX_CESS_SB_RECV_GL", "TRX_CESS_KK_RECV_GL"};
} // namespace

// Gives one row for each pair of receipt and accrual document. A receipt that settles lines of two
// bills gives two rows, each with only the amounts linked to that bill.
Bound_Query Receipts_Basis_Query(const orv::db::Connection& c, int company, const QDate& from, const QDate& to, const QString& incomeType) {
    // A receipt line that settles an accrued line of an income accrual
    // journal (up to 30-Jun-2011) pairs the receipt with that bill. Receipts
    // with no status are ordinary ones, not reversed.
    orv::db::Sql_Filter accrual;
    accrual.And_Equal(QStringLiteral("A.TM_TRXTYPE"), incomeType);
    const auto sum = [&c](const QString& amount) { return orv::money::Sum_Paise_Sql(c, amount); };
    // Both sides are tested against AT, the accrual's transaction type, because a receipt line
    // clears the receivable account that the accrual was booked on. The client join is an inner
    // one, so a receipt line whose party is no client is left out.
    const QString sql =
        QStringLiteral(
            "SELECT R.TM_TRXID, R.TM_TRXTYPE AS BR_TRXTYPE, R.TM_DOCNO AS BR_DOCNO, R.TM_DOCDATE AS BR_DOCDATE,"
            " R.TM_PARTYCODE, C.CM_NAME, A.TM_TRXTYPE AS JV_TRXTYPE, A.TM_DOCNO AS JV_DOCNO,"
            " A.TM_DOCDATE AS JV_DOCDATE, A.TM_BILLNO AS JV_BILLNO,"
            " %1 AS ACCR_INCOME, %2 AS ACCR_STAX, %3 AS ACCR_CESS, %4 AS ACCR_CESS2,"
            " %5 AS RECVD_INCOME, %6 AS RECVD_STAX, %7 AS RECVD_CESS, %8 AS RECVD_CESS2"
            " FROM ZB_FIN_TRXMAIN R"
            " JOIN ZB_TRXTYPE RT ON RT.TRX_TYPE = R.TM_TRXTYPE AND RT.TRX_COMPANY = R.TM_SRC_COMPANY AND RT.TRX_DOCCODE = ?"
            " JOIN ZB_CLIENTMST C ON C.CM_CLIENT_NO = R.TM_PARTYCODE"
            " JOIN ZB_FIN_TRXMAIN A ON A.TM_TRXID = R.TM_LINK_TRXID AND A.TM_SRNO = R.TM_LINK_SRNO"
            " JOIN ZB_TRXTYPE AT ON AT.TRX_TYPE = A.TM_TRXTYPE AND AT.TRX_COMPANY = A.TM_SRC_COMPANY AND AT.TRX_DOCCODE = ?"
            " WHERE R.TM_SRC_COMPANY = ? AND R.TM_PERIOD BETWEEN ? AND ?"
            " AND (R.TM_STATUS IS NULL OR R.TM_STATUS <> 'R') AND R.TM_FINALISED_FLG = 'Y'"
            " AND A.TM_SRC_COMPANY = ? AND A.TM_DOCDATE < ?")
            .arg(sum(Signed_On("A", "AT.TRX_INCOME_RECV_GL", 'D')), sum(Signed_On("A", "AT.TRX_STAX_RECV_GL", 'D')),
                 sum(Signed_On("A", "AT.TRX_CESS_RECV_GL", 'D')), sum(Signed_On("A", "AT.TRX_CESS_RECV_SEC_GL", 'D')),
                 sum(Signed_On("R", "AT.TRX_INCOME_RECV_GL", 'C')), sum(Signed_On("R", "AT.TRX_STAX_RECV_GL", 'C')),
                 sum(Signed_On("R", "AT.TRX_CESS_RECV_GL", 'C')), sum(Signed_On("R", "AT.TRX_CESS_RECV_SEC_GL", 'C'))) +
        accrual.Sql() +
        QStringLiteral(
            " GROUP BY R.TM_TRXID, R.TM_TRXTYPE, R.TM_DOCNO, R.TM_DOCDATE, R.TM_PARTYCODE, C.CM_NAME,"
            " A.TM_TRXTYPE, A.TM_DOCNO, A.TM_DOCDATE, A.TM_BILLNO"
            " ORDER BY R.TM_DOCDATE, R.TM_TRXTYPE, R.TM_DOCNO, A.TM_DOCDATE, A.TM_TRXTYPE, A.TM_DOCNO");
    // Accruals dated on or before 30 June 2011, whatever their time.
    QVariantList values{QStringLiteral("11"), QStringLiteral("25"), company, from,
                        to, company, QDate(2011, 6, 30).addDays(1)};
    // The filter's text is appended to the end of the WHERE clause, so its values must come after
    // all the fixed ones.
    values << accrual.Values();
    return {sql, values};
}

// B holds the accrued lines of the period and A the bank receipts, joined by the line each receipt
// settles. The outer join keeps accruals nobody has paid yet, with null receipt columns. A has a
// lower period limit but no upper one, so a receipt posted after the period still shows against
// its accrual. An accrual line of 1000 settled by receipts of 400 and 600 gives two rows, each
// with 1000 accrued, so adding up the accrued column over the rows would count it twice.
Bound_Query Accrual_Basis_Query(const orv::db::Connection& c, int company, const QDate& from, const QDate& to, const QString& incomeType) {
    QStringList accrued, accruedSums, received;
    for (int k = 0; k < 6; ++k) {
        // X is the transaction type of the accrued line itself, so each document is measured
        // against its own accounts.
        const QString gl = QStringLiteral("X.") + QLatin1String(kRecvGl[k]);
        // Each kind yields two columns in B: the signed amount A0 to A5 and the account G0 to G5.
        // The account is carried along because X is out of reach once B is joined to the receipts.
        accrued << QStringLiteral("CASE WHEN L.TM_GLCODE = %1 AND L.TM_DRCR_FLG = 'D' THEN L.TM_AMOUNT_CONVERTED"
                                  " WHEN L.TM_GLCODE = %1 AND L.TM_DRCR_FLG = 'C' THEN -L.TM_AMOUNT_CONVERTED ELSE 0 END AS A%2,"
                                  " %1 AS G%2")
                       .arg(gl)
                       .arg(k);
        // The accrued columns are already signed debit positive in B, so they are only added up
        // here. Indexes 0 and 5, INCOME and KKCESS, are also the two sums the HAVING clause tests.
        accruedSums << orv::money::Sum_Paise_Sql(c, QStringLiteral("B.A%1").arg(k)) +
                           QStringLiteral(" AS ACCR_%1").arg(QLatin1String(kKinds[k]));
        // A receipt counts under kind k when its account equals the one accrued for that kind,
        // credit positive. Without a receipt the comparisons are null and the ELSE gives 0.
        received << orv::money::Sum_Paise_Sql(
                        c, QStringLiteral("CASE WHEN A.TM_GLCODE = B.G%1 AND A.TM_DRCR_FLG = 'C' THEN A.TM_AMOUNT_CONVERTED"
                                          " WHEN A.TM_GLCODE = B.G%1 AND A.TM_DRCR_FLG = 'D' THEN -A.TM_AMOUNT_CONVERTED ELSE 0 END")
                               .arg(k)) +
                    QStringLiteral(" AS RECVD_%1").arg(QLatin1String(kKinds[k]));
    }
    // Accrued lines: accrual lines open on themselves (of the income type
    // when one is chosen), and the lines of any other document but a bank
    // receipt that knock an accrued line off. Lines with no status are not
    // reversed.
    const QString sql =
        QStringLiteral(
            "WITH B AS (SELECT %1 AS INC_JVTRX, L.TM_TRXID, L.TM_SRNO, L.TM_TRXTYPE, L.TM_DOCNO, L.TM_DOCDATE,"
            "  L.TM_BILLNO, L.TM_PARTYCODE, C.CM_NAME, %2"
            "  FROM ZB_FIN_TRXMAIN L"
            "  JOIN ZB_TRXTYPE X ON X.TRX_COMPANY = L.TM_SRC_COMPANY AND X.TRX_TYPE = L.TM_TRXTYPE"
            "  JOIN ZB_CLIENTMST C ON C.CM_CLIENT_NO = L.TM_PARTYCODE"
            "  WHERE L.TM_SRC_COMPANY = ? AND L.TM_PERIOD BETWEEN ? AND ? AND L.TM_FINALISED_FLG = 'Y'"
            "  AND (L.TM_STATUS IS NULL OR L.TM_STATUS <> 'R')"
            "  AND ((X.TRX_DOCCODE = '25' AND L.TM_LINK_TRXID = L.TM_TRXID AND L.TM_LINK_SRNO = L.TM_SRNO%3)"
            "   OR (X.TRX_DOCCODE <> '11' AND (L.TM_LINK_TRXID <> L.TM_TRXID OR L.TM_LINK_SRNO <> L.TM_SRNO)))),"
            " A AS (SELECT %4 AS BR_JVTRX, R.TM_TRXID, R.TM_LINK_TRXID, R.TM_LINK_SRNO, R.TM_TRXTYPE, R.TM_DOCNO,"
            "  R.TM_DOCDATE, R.TM_GLCODE, R.TM_DRCR_FLG, R.TM_AMOUNT_CONVERTED"
            "  FROM ZB_FIN_TRXMAIN R"
            "  JOIN ZB_TRXTYPE RX ON RX.TRX_COMPANY = R.TM_SRC_COMPANY AND RX.TRX_TYPE = R.TM_TRXTYPE AND RX.TRX_DOCCODE = '11'"
            "  WHERE R.TM_SRC_COMPANY = ? AND R.TM_FINALISED_FLG = 'Y' AND (R.TM_STATUS IS NULL OR R.TM_STATUS <> 'R')"
            "  AND R.TM_PERIOD >= ?)"
            " SELECT B.INC_JVTRX, A.BR_JVTRX, B.TM_TRXID AS INC_TRXID, B.TM_PARTYCODE, B.CM_NAME AS CLIENT,"
            " B.TM_TRXTYPE AS JV_TRXTYPE, B.TM_DOCNO AS JV_DOCNO, B.TM_DOCDATE AS JV_DOCDATE, B.TM_BILLNO AS JV_BILLNO,"
            " %5, A.TM_TRXID AS BR_TRXID, A.TM_TRXTYPE AS BR_TRXTYPE, A.TM_DOCNO AS BR_DOCNO, A.TM_DOCDATE AS BR_DOCDATE, %6"
            " FROM B LEFT JOIN A ON A.TM_LINK_TRXID = B.TM_TRXID AND A.TM_LINK_SRNO = B.TM_SRNO"
            " GROUP BY B.INC_JVTRX, A.BR_JVTRX, A.TM_TRXID, B.TM_TRXID, A.TM_TRXTYPE, A.TM_DOCNO, A.TM_DOCDATE,"
            " B.TM_PARTYCODE, B.CM_NAME, B.TM_TRXTYPE, B.TM_DOCNO, B.TM_DOCDATE, B.TM_BILLNO"
            " HAVING %7 + %8 <> 0"
            " ORDER BY B.TM_TRXID, B.TM_DOCDATE, B.TM_TRXTYPE, B.TM_DOCNO,"
            " CASE WHEN A.TM_TRXID IS NULL THEN 1 ELSE 0 END, A.TM_DOCDATE, A.TM_TRXID")
            .arg(Kind_Label("L"), accrued.join(QStringLiteral(", ")),
                 incomeType.isEmpty() ? QString() : QStringLiteral(" AND L.TM_TRXTYPE = ?"), Kind_Label("R"),
                 accruedSums.join(QStringLiteral(", ")), received.join(QStringLiteral(", ")),
                 orv::money::Sum_Paise_Sql(c, QStringLiteral("B.A0")), orv::money::Sum_Paise_Sql(c, QStringLiteral("B.A5")));
    // Company and period belong to B, and the income type follows only when its condition was put
    // into the text by the same isEmpty test. The company and start period of A come last. A
    // change to one of the conditions needs the matching change here.
    QVariantList values{company, from, to};
    if (!incomeType.isEmpty()) values << incomeType;
    values << company << from;
    return {sql, values};
}

} // namespace orv::tax
