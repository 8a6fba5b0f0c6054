// The management reports' nets of wide amounts are exact to the paisa on
// both databases: the own-funds loans and expense-type nets and a
// management group's GL amounts, each over hundreds of lines of one wide
// amount less a credit of a paisa.
#include "mis/core/Own_Funds.h"
#include "mis/reports/Team_Mis_Views.h"

#include "support/TestDatabase.h"
#include "support/Wide_Lines.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using namespace orv::mis;

class Mis_Sums : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("DELETE FROM ZB_GLMST WHERE GM_GLCODE = '5100'"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL, GM_DUMMY_FLG,"
                                      " GM_EXP_GROUP, GM_MIS_EXPINC_GRP) VALUES ('5100', 'Printing', 'E', 'N', 'N', 'OFF', 7)"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_TRXTYPE WHERE TRX_COMPANY = 1 AND TRX_TYPE = 'JV'"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION, TRX_ACTIVE_YN)"
                                      " VALUES (1, 'JV', '14', 'Journal', 'Y')"));
    }
};

TEST_F(Mis_Sums, WideNetsAreExact) {
    const QDate month(2024, 5, 1);
    for (const Wide_Case& k : Wide_Cases()) {
        SCOPED_TRACE(k.amount);
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN"));
        const std::vector<std::pair<const char*, QVariant>> type{{"TM_EXP_TYPE", QStringLiteral("1")}};
        Put_Wide_Lines(conn(), 1, 1, k.rows, QStringLiteral("5100"), "D", k.amount, month, month.addDays(9), type);
        Put_Wide_Lines(conn(), 2, 1, 1, QStringLiteral("5100"), "C", "0.01", month, month.addDays(9), type);
        const qint64 net = k.totalPaise - 1;

        EXPECT_EQ(Get_Director_Loans(conn(), 1, QDate(2024, 6, 30), {QStringLiteral("5100")}), net);
        EXPECT_EQ(Get_ExpType_Net(conn(), 1, QStringLiteral("5100"), QStringLiteral("1"), QDate(2024, 4, 1), QDate(2024, 6, 1)),
                  net);

        Mis_Drill_Params p;
        p.company = 1;
        p.fromMonth = QDate(2024, 4, 1);
        p.toMonth = QDate(2025, 3, 1);
        const std::vector<Mis_Gl_Amount> gls = Query_Mis_Group_Gls(conn(), p, QStringLiteral("7"), std::nullopt);
        ASSERT_EQ(gls.size(), 1u);
        EXPECT_EQ(gls[0].paise, net);
    }
}

} // namespace
} // namespace orv::test
