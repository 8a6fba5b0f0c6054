// A posting reaches balances beyond its own run: the openings of the later
// runs of its year and of the later years it carries into. None of them may
// pass the widest amount the books hold, whichever way the document is
// posted; a refusal names the GL code and period and leaves nothing written.
#include "app/Posting.h"
#include "server/Year_Fixture.h"

using orv::test::Line_Of_Paise;
using orv::test::YearTest;

namespace {

const QDate kApr(2024, 4, 1), kMay(2024, 5, 1), kApr25(2025, 4, 1);

class CarriedLimits : public YearTest {
protected:
    void SetUp() override {
        YearTest::SetUp();
        ASSERT_EQ(OpenYear("2025"), QString());
        ASSERT_EQ(OpenRun(kApr), QString());
        ASSERT_EQ(OpenRun(kMay), QString());
        ASSERT_EQ(OpenYear("2026"), QString());
        ASSERT_EQ(OpenRun(kApr25), QString());
    }
    static std::vector<Trx_Line> Pair(const QString& dr, const QString& cr, qint64 paise) {
        return {Line_Of_Paise(1, dr, "D", paise), Line_Of_Paise(2, cr, "C", paise)};
    }
    Trx_Document Doc(const QDate& day, std::vector<Trx_Line> lines, const QString& type = QStringLiteral("JV")) {
        Trx_Document d;
        d.header = Header(day, type, QStringLiteral("00"));
        d.header.year = day >= kApr25 ? QStringLiteral("2026") : QStringLiteral("2025");
        d.lines = std::move(lines);
        return d;
    }
    void Clear_Books() {
        for (const char* table : {"ZB_FIN_GLBALANCES_DAILY", "ZB_FIN_GLBALANCES", "ZB_FIN_TRXMAIN"})
            conn().Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
    QVariant Rows() { return Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN"); }
};

TEST_F(CarriedLimits, ABalanceCarriedPastTheWidestAmountIsRefusedByEveryWayOfPosting) {
    const qint64 nearly = orv::money::Max_Book_Paise(conn()) - 100;
    struct Case {
        const char* name;
        Trx_Document standing;  // brings a balance to a hundred paise short of the limit
        Trx_Document moving;    // takes it 101 paise on, from an earlier run
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a later run's closing", Doc(QDate(2024, 5, 6), Pair("5000", "1000", nearly)),
         Doc(QDate(2024, 4, 6), Pair("5000", "4000", 101)), "GL code 5000 for period May-2024 run 00"},
        {"a later year's opening of the GL posted", Doc(QDate(2025, 4, 6), Pair("1000", "2100", nearly)),
         Doc(QDate(2024, 5, 6), Pair("1000", "4000", 101)), "GL code 1000 for period Apr-2025 run 00"},
        // the posting's income and expense reach the later year only on the
        // profit-and-loss GL, which no line of it names
        {"a later year's profit and loss", Doc(QDate(2025, 4, 6), Pair("3000", "2100", nearly)),
         Doc(QDate(2024, 5, 6), Pair("5000", "1000", 101)), "GL code 3000 for period Apr-2025 run 00"},
        {"a run's memo movements", Doc(QDate(2024, 4, 6), Pair("5000", "1000", nearly), "MJV"),
         Doc(QDate(2024, 4, 7), Pair("5000", "4000", 101), "MJV"), "GL code 5000 for period Apr-2024 run 00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Clear_Books();
        Trx_Document standing = k.standing;
        ASSERT_GT(Guarded_Save(standing.header, standing.lines, true), 0) << Messages().join(' ').toStdString();
        const QVariant rows = Rows();
        const QStringList books = Snapshot();
        const auto refused = [&](const QString& message) {
            EXPECT_TRUE(message.contains(QLatin1String(k.says))) << message.toStdString();
            EXPECT_EQ(Rows(), rows);
            EXPECT_EQ(Snapshot(), books);
        };

        orv::ui::Reset_Message_Test_State();
        Trx_Document one = k.moving;
        EXPECT_EQ(Guarded_Save(one.header, one.lines, true), 0);
        ASSERT_EQ(Messages().size(), 1);
        refused(Messages().front());

        // in bulk the balances are checked once for the commit, which is
        // taken back whole, the document that fits with it
        std::vector<Trx_Document> docs = {Doc(QDate(2024, 4, 9), Pair("5100", "2000", 7)), k.moving};
        const auto bulk = Save_Documents_In_Bulk(docs, 10);
        for (const auto& o : bulk) {
            EXPECT_FALSE(o.posted);
            refused(o.message);
        }

        Trx_Document saved = k.moving;
        const qint32 savedId = Guarded_Save(saved.header, saved.lines, false);
        ASSERT_GT(savedId, 0);
        const QVariant savedRows = Rows();
        const QStringList savedBooks = Snapshot();
        const auto posted = Post_Docs_In_Bulk({orv::doc::Trx_Id(savedId)}, 10);
        EXPECT_FALSE(posted.at(0).posted);
        EXPECT_TRUE(posted.at(0).message.contains(QLatin1String(k.says))) << posted.at(0).message.toStdString();
        orv::ui::Reset_Message_Test_State();
        qint32 again = savedId;
        EXPECT_FALSE(Post_Doc(orv::doc::Trx_Id(again)));
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages().front().contains(QLatin1String(k.says))) << Messages().front().toStdString();
        EXPECT_EQ(Rows(), savedRows);
        EXPECT_EQ(Snapshot(), savedBooks);
        EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'N'", {savedId}).toInt(),
                  2);
    }
}

} // namespace
