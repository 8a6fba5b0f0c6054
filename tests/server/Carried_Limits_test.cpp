// A posting reaches balances beyond its own run: the openings of the later
// runs of its year and of the later years it carries into. None of them may
// pass the widest amount the books hold, whichever way the document is
// posted; a refusal names the GL code and period and leaves nothing written.
#include "app/Posting.h"
#include "server/Books_Check.h"
#include "server/Open_Close.h"
#include "server/Typed_Balances.h"
#include "server/Year_Fixture.h"

#include <functional>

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
        std::function<void()> plant = {};  // a row of the books set by hand after the standing document
    };
    const std::vector<Case> cases = {
        {"a later run's closing", Doc(QDate(2024, 5, 6), Pair("5000", "1000", nearly)),
         Doc(QDate(2024, 4, 6), Pair("5000", "4000", 101)), "The closing balance of period May-2024 run 00 on GL code 5000"},
        {"a later year's opening of the GL posted", Doc(QDate(2025, 4, 6), Pair("1000", "2100", nearly)),
         Doc(QDate(2024, 5, 6), Pair("1000", "4000", 101)), "The closing balance of period Apr-2025 run 00 on GL code 1000"},
        // the posting's income and expense reach the later year only on the
        // profit-and-loss GL, which no line of it names
        {"a later year's profit and loss", Doc(QDate(2025, 4, 6), Pair("3000", "2100", nearly)),
         Doc(QDate(2024, 5, 6), Pair("5000", "1000", 101)), "The closing balance of period Apr-2025 run 00 on GL code 3000"},
        {"a run's memo movements", Doc(QDate(2024, 4, 6), Pair("5000", "1000", nearly), "MJV"),
         Doc(QDate(2024, 4, 7), Pair("5000", "4000", 101), "MJV"), "The memo debits of period Apr-2024 run 00 on GL code 5000"},
        // a day row past the limit where its balance row is not: the refusal
        // names the day's figure of the one row the statement handed back
        {"a day's debits", Doc(QDate(2024, 4, 6), Pair("5000", "1000", 100)), Doc(QDate(2024, 4, 6), Pair("5000", "4000", 101)),
         "The debits of one day of period Apr-2024 run 00 on GL code 5000",
         [&] {
             conn().Execute(QStringLiteral("UPDATE ZB_FIN_GLBALANCES_DAILY SET GD_DR = ? WHERE GD_GLCODE = '5000' AND GD_DAY = ?"),
                            {orv::money::PaiseText(nearly), QDate(2024, 4, 6)});
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Clear_Books();
        Trx_Document standing = k.standing;
        ASSERT_GT(Guarded_Save(standing.header, standing.lines, true), 0) << Messages().join(' ').toStdString();
        if (k.plant) k.plant();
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

// Across the year boundary every income and expense closing lands on the
// profit-and-loss GL as one sum: two incomes each a paisa short of the limit
// would open it at twice the limit. Every carry into the next year refuses,
// naming the GL code and the year, with nothing written; a balance past the
// limit written round the routines is named by the books checker.
class YearOpeningLimit : public YearTest {};

TEST_F(YearOpeningLimit, TwoIncomesAPaisaShortOfTheLimitDoNotOpenTheNextYear) {
    orv::test::Define_Gl(conn(), QStringLiteral("4100"), QStringLiteral("I"));
    ASSERT_EQ(OpenYear("2025"), QString());
    ASSERT_EQ(OpenRun(kApr), QString());
    const qint64 nearly = orv::money::Max_Book_Paise(conn()) - 1;
    ASSERT_GT(Journal(QDate(2024, 4, 6), {Line_Of_Paise(1, "1000", "D", nearly), Line_Of_Paise(2, "4000", "C", nearly)}), 0)
        << Messages().join(' ').toStdString();
    ASSERT_GT(Journal(QDate(2024, 4, 7), {Line_Of_Paise(1, "2100", "D", nearly), Line_Of_Paise(2, "4100", "C", nearly)}), 0);
    ASSERT_EQ(CloseRun(kApr), QString());
    const QString says = QStringLiteral("The opening balance of period Apr-2025 run 00 on GL code 3000 of company 1 would pass %1, "
                                        "the widest amount the books hold to the paisa, with the openings carried into year 2026")
                             .arg(orv::money::PaiseText(orv::money::Max_Book_Paise(conn())));
    const auto year2026 = [&] {
        return Scalar("SELECT count(*) FROM ZB_FIN_PERIOD_STATUS WHERE GS_YEAR = '2026'").toString() + " " +
               Scalar("SELECT MIN(COALESCE(GC_YEAR_STATUS, '-')) FROM ZB_FIN_CALENDER WHERE GC_YEAR = '2026'").toString();
    };
    QStringList books = Snapshot();
    const QString before = year2026();
    EXPECT_EQ(OpenYear("2026"), says);
    EXPECT_EQ(Snapshot(), books);
    EXPECT_EQ(year2026(), before);
    ExpectBooksClean();

    // The other routines carry into a later year that has runs: one whose
    // openings were never carried (its runs put in by hand) takes them now.
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_PERIOD_STATUS (GS_COMPANY, GS_YEAR, GS_PERIOD_NO, GS_PERIOD, GS_SUPPL_NO, "
                                  "GS_PERIOD_STATUS, GS_PERIOD_START_DATE, GS_PERIOD_END_DATE) SELECT GC_COMPANY, GC_YEAR, "
                                  "GC_PERIOD_NO, GC_PERIOD, '00', 'C', GC_PERIOD_START_DATE, GC_PERIOD_END_DATE "
                                  "FROM ZB_FIN_CALENDER WHERE GC_YEAR = '2026'"));
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_YEAR_STATUS = 'O' WHERE GC_YEAR = '2026'"));
    books = Snapshot();
    struct Path {
        const char* name;
        std::function<QString()> run;
    };
    const std::vector<Path> paths = {
        {"a supplementary run",
         [&] {
             try {
                 orv::server::Open_Supplementary_Run(conn(), 1, kApr);
             } catch (const orv::db::DbError& e) {
                 return e.Description;
             }
             return QString();
         }},
        {"opening a period", [&] { return OpenRun(kMay); }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.run(), says);
        EXPECT_EQ(Snapshot(), books);
    }

    // Twice the limit planted on the profit-and-loss GL, as the carry wrote it.
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE, "
                                  "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR, GB_AB_FLG) "
                                  "VALUES (1, ?, 1, '00', '3000', 0, %1, 0, 0, 'A')")
                       .arg(orv::money::PaiseText(2 * nearly)),
                   {kApr25});
    const QStringList problems = orv::ledger::Check_Books(conn());
    EXPECT_TRUE(problems.filter(QStringLiteral("Balance row of company 1, period 01-Apr-2025, run 00, GL 3000 has its opening at "))
                    .filter(QStringLiteral("beyond %1").arg(orv::money::PaiseText(orv::money::Max_Book_Paise(conn()))))
                    .size() == 1)
        << problems.join('\n').toStdString();
}

// A closed year's movements typed into "Last Year GL Bal" come in through
// cells that take no amount past fifteen digits; their writer still judges
// each balance row as the posting does, so a movement past the widest amount
// the books hold is refused, naming its GL code and period, with nothing of
// the save written.
TEST_F(YearOpeningLimit, ATypedMovementPastTheWidestAmountIsRefusedWithNothingWritten) {
    const qint64 widest = orv::money::Max_Book_Paise(conn());
    const std::vector<orv::ledger::Typed_Movement> movements{{kApr, 1, QStringLiteral("5000"), 100, 0, false},
                                                             {kMay, 2, QStringLiteral("5000"), 0, widest + 1, false}};
    const QStringList books = Snapshot();
    try {
        orv::ledger::Write_Typed_Movements(conn(), 1, movements);
        ADD_FAILURE() << "the movement past the limit was written";
    } catch (const orv::db::DbError& e) {
        EXPECT_TRUE(e.Description.contains(QLatin1String("The credits of period May-2024 run 00 on GL code 5000"))) << e.Description.toStdString();
    }
    EXPECT_EQ(Snapshot(), books);
    orv::ledger::Write_Typed_Movements(conn(), 1, {{kMay, 2, QStringLiteral("5000"), 0, widest, false}});
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_GLBALANCES WHERE GB_GLCODE = '5000'").toInt(), 1);
    ExpectBooksClean();
}

} // namespace
