/*
 * Checks two loaders that copy GL codes from parameter tables into global strings.
 * Load_System_Para reads single codes from ZB_FIN_SYSTEM_PARA, and Load_Security_GLs builds a
 * quoted, comma-separated list from many columns of ZB_SYSTEM_PARA. Both tests load with an empty
 * table first and again after inserting a row. The globals keep their text between calls, so each
 * load has to overwrite what is there.
 */
#include "app/Session_State.h"
#include "app/System_Para.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

using orv::test::DbTest;

namespace {

using SystemParameters = DbTest;

TEST_F(SystemParameters, ContraAndLeasePayableGLsComeFromTheParameterRow) {
    // Without a parameter row the load must still clear the global, or an old code would stay in
    // use.
    g_ContraGL = QStringLiteral("stale");
    Load_System_Para();
    EXPECT_EQ(g_ContraGL, QString());
    EXPECT_EQ(g_LeaseAssetPayableGL, QString());

    // The second code is null in the row and must arrive as an empty text.
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_SYSTEM_PARA (SP_CONTRA_GL, SP_LeaseAsset_Payable) VALUES (?, ?)"),
                   {QStringLiteral("9001"), QVariant()});
    Load_System_Para();
    EXPECT_EQ(g_ContraGL, QStringLiteral("9001"));
    EXPECT_EQ(g_LeaseAssetPayableGL, QString());

    // There is one row, so the update needs no WHERE; the next load has to read the new value.
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_SYSTEM_PARA SET SP_LeaseAsset_Payable = ?"), {QStringLiteral("2450")});
    Load_System_Para();
    EXPECT_EQ(g_LeaseAssetPayableGL, QStringLiteral("2450"));
}

TEST_F(SystemParameters, SecurityGLListQuotesEachCodeInColumnOrder) {
    Load_Security_GLs();
    EXPECT_EQ(g_SecurityGLList, QString());  // no parameter row

    // The order the list keeps, one distinct code per column.
    const QStringList columns = {
        "SP_SECB_PURCHASE_GL",    "SP_SECB_PAYABLE_GL",    "SP_SECB_ACCINT_GL",      "SP_SECB_SALE_GL",
        "SP_SECB_RECEIVABLE_GL",  "SP_SECB_BROKERAGE_GL",  "SP_SECA_PURCHASE_GL",    "SP_SECA_PAYABLE_GL",
        "SP_SECA_ACCINT_GL",      "SP_SECA_SALE_GL",       "SP_SECA_RECEIVABLE_GL",  "SP_SECA_BROKERAGE_GL",
        "SP_SECAC_PURCHASE_GL",   "SP_SECAC_PAYABLE_GL",   "SP_SECAC_ACCINT_GL",     "SP_SECAC_SALE_GL",
        "SP_SECAC_RECEIVABLE_GL", "SP_SECAC_BROKERAGE_GL", "SP_SECB_ACCINT_SALE_GL", "SP_SECA_ACCINT_SALE_GL",
        "SP_SECAC_ACCINT_SALE_GL", "SP_SECA_STAX_EXP_GL",
    };
    QVariantList values;
    QStringList expected;
    for (int i = 0; i < columns.size(); ++i) {
        // Column i gets the code 5000 + i, so a list in the wrong order cannot match.
        values << QString::number(5000 + i);
        expected << QStringLiteral("'%1'").arg(5000 + i);
    }
    values[3] = QVariant();               // an empty column still takes its place
    expected[3] = QStringLiteral("''");
    values[7] = QStringLiteral("O'1");    // a quote stays inside its literal
    expected[7] = QStringLiteral("'O''1'");
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    // SP_TDS_DUMMY_GL is filled with 7777 but is not expected in the list, which shows that not
    // every GL column is taken.
    conn().Execute(QStringLiteral("INSERT INTO ZB_SYSTEM_PARA (%1, SP_TDS_DUMMY_GL) VALUES (%2, ?)")
                       .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values + QVariantList{QStringLiteral("7777")});

    Load_Security_GLs();
    EXPECT_EQ(g_SecurityGLList, expected.join(QLatin1Char(',')));

    // What the list is for: keeping these GL codes out of a pick list's query.
    const QString insertGL = QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC) VALUES (?, ?)");
    // 5000 and O'1 are in the list and 1001 is not, so one row should remain.
    for (const char* gl : {"5000", "O'1", "1001"}) conn().Execute(insertGL, {QString::fromLatin1(gl), QStringLiteral("x")});
    orv::db::Recordset rs(conn());
    // The list is placed in the statement as SQL text, not bound as a parameter, which is why
    // quotes inside a code must already be doubled.
    rs.Open(QStringLiteral("SELECT GM_GLCODE FROM ZB_GLMST WHERE GM_GLCODE NOT IN (%1)").arg(g_SecurityGLList));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[0].Str(), QStringLiteral("1001"));
}

} // namespace
