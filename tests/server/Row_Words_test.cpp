// A document and a sale are named as the user knows them, and the books
// checker's findings place a row in the same words.
#include "platform/db/Row.h"
#include "server/Row_Words.h"
#include "support/TestDatabase.h"

namespace {

using namespace orv::server;

class RowWords : public orv::test::DbTest {};

TEST_F(RowWords, ADocumentAndASaleAreNamedAsTheUserKnowsThem) {
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN")).Set({{"TM_TRXID", 12}, {"TM_SRNO", 0}, {"TM_TRXTYPE", QStringLiteral("EB ")}, {"TM_DOCNO", 12}}).Insert(conn());
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN")).Set({{"TM_TRXID", 12}, {"TM_SRNO", 1}, {"TM_TRXTYPE", QStringLiteral("EB")}, {"TM_DOCNO", 12}}).Insert(conn());
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN")).Set({{"TM_TRXID", 13}, {"TM_SRNO", 0}, {"TM_TRXTYPE", QStringLiteral("JE")}}).Insert(conn());
    const std::map<qint64, QString> names = Document_Names(conn(), {12, 13, 14});
    EXPECT_EQ(names, (std::map<qint64, QString>{{12, "EB 12"}, {13, "JE"}, {14, "document 14"}}));
    EXPECT_EQ(Sale_Words(names.at(12), Equity_Words(QStringLiteral(" ACME "), 7), QDate(2024, 7, 15)),
              "sale EB 12 of ACME contracted 15-Jul-2024");
    EXPECT_EQ(Sale_Words(names.at(14), Equity_Words({}, 7), {}), "sale document 14 of equity 7 without a contract date");
    EXPECT_EQ(Sale_Words({}, QStringLiteral("ACME"), QDate(2025, 3, 31)), "the year-end carry-forward of 31-Mar-2025");
    // The books checker's findings name them in the same words.
    Row_Words words(conn());
    EXPECT_EQ(words.Number(12), names.at(12));
    EXPECT_EQ(words.Of(12, 1, 99, QDate(2024, 6, 5)), "document EB 12 line 1, equity 99, 05-Jun-2024");
    EXPECT_EQ(words.Of(13, 1, 99, {}), "equity 99, no contract date");  // an unnumbered document is left out
    EXPECT_EQ(words.After(14, 1, 99, {}), QString());
}

} // namespace
