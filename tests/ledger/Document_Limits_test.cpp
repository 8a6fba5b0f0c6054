// What one document may be: any number of lines, saved and posted in one go
// on either database; amounts up to what the books hold to the paisa, and
// a line, a total or a balance beyond it refused with nothing written.
#include "app/Ledger_Read.h"
#include "app/Posting.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/ui/Guard.h"

using orv::test::LedgerTest;
using orv::test::Line_Of_Paise;

namespace {

class DocumentLimits : public LedgerTest {
protected:
    // The run's stored balance of a GL code as every reader gives it: the
    // balance row, the sum of its posted lines, the balance at a day and the
    // trial balance's figure (debits less credits).
    struct Readings {
        qint64 row = 0, lines = 0, on = 0, trial = 0;
    };
    Readings Read(const QString& gl) {
        const QDate period(2024, 4, 1);
        Readings r;
        const Row b = Balance(period, gl);
        r.row = b.dr - b.cr;
        r.lines = Paise("SELECT SUM(CASE WHEN TM_DRCR_FLG = 'D' THEN TM_AMOUNT_CONVERTED ELSE 0 - TM_AMOUNT_CONVERTED END) "
                        "FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = ? AND TM_FINALISED_FLG = 'Y'",
                        {gl});
        r.on = orv::ledger::Balance_On(conn(), 1, gl, QDate(2024, 4, 30));
        for (const auto& g : orv::ledger::Gl_Balances(conn(), 1, {{period, "00"}, {period, "00"}}, {}))
            if (g.glCode == gl) r.trial = g.Closing(false);
        return r;
    }
    static std::vector<Trx_Line> Pair(const QString& dr, const QString& cr, qint64 paise) {
        return {Line_Of_Paise(1, dr, "D", paise), Line_Of_Paise(2, cr, "C", paise)};
    }
    QVariant Rows() { return Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN"); }
};

TEST_F(DocumentLimits, ADocumentOfAnyLengthIsSavedAndPostedInOneGo) {
    for (const int n : {1, 500, 501, 4000, 20000}) {
        SCOPED_TRACE(n);
        // n - 1 debits of one rupee over two GL codes and one credit of them
        // all; a document of one line is an information line alone.
        std::vector<Trx_Line> lines;
        for (int i = 1; i < n; ++i) lines.push_back(Line_Of_Paise(i, i % 2 ? "5000" : "5100", "D", 100));
        lines.push_back(n == 1 ? Line_Of_Paise(1, "9000", "D", 100) : Line_Of_Paise(n, "1000", "C", 100LL * (n - 1)));
        const qint64 debits = Read("5000").row + Read("5100").row;
        const qint64 bank = Read("1000").row;
        const qint32 id = Post(QDate(2024, 4, 10), lines);
        ASSERT_GT(id, 0) << Messages().join(' ').toStdString();
        EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y'", {id}).toInt(), n);
        EXPECT_EQ(Read("5000").row + Read("5100").row, debits + 100LL * (n - 1));
        const Readings r = Read("1000");
        EXPECT_EQ(r.row, bank - 100LL * (n - 1));
        EXPECT_EQ(r.lines, r.row);
        EXPECT_EQ(r.on, r.row);
        EXPECT_EQ(r.trial, r.row);
    }
    ExpectBooksClean();
}

TEST_F(DocumentLimits, TheWidestAmountReadsBackToThePaisaAndOnePaisaMoreIsRefused) {
    constexpr qint64 kWidest = 9007199254740991LL;  // 2^53 - 1
    ASSERT_EQ(orv::money::kMaxBookPaise, kWidest);
    ASSERT_GT(Post(QDate(2024, 4, 3), Pair("5000", "1000", kWidest)), 0) << Messages().join(' ').toStdString();
    for (const auto& [gl, sign] : {std::pair{"5000", 1}, std::pair{"1000", -1}}) {
        SCOPED_TRACE(gl);
        const Readings r = Read(gl);
        EXPECT_EQ(r.row, sign * kWidest);
        EXPECT_EQ(r.lines, sign * kWidest);
        EXPECT_EQ(r.on, sign * kWidest);
        EXPECT_EQ(r.trial, sign * kWidest);
    }
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = '5000'"), kWidest);

    // One paisa past it, by a line, a document's total or a balance, and by
    // each way of posting: refused, naming the GL code and the period, and
    // nothing written.
    struct Case {
        const char* name;
        std::vector<Trx_Line> lines;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a line", Pair("5100", "4000", kWidest + 1), "Line 1 of document"},
        {"a document's total",
         {Line_Of_Paise(1, "5100", "D", kWidest), Line_Of_Paise(2, "5100", "D", 1), Line_Of_Paise(3, "4000", "C", kWidest),
          Line_Of_Paise(4, "4000", "C", 1)},
         "The total of document"},
        {"a period's debits", Pair("5000", "4000", 1), "The balance of GL code 5000 for period Apr-2024 run 00"},
        {"a closing", Pair("4000", "1000", 1), "The balance of GL code 1000 for period Apr-2024 run 00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QVariant rows = Rows();
        const Readings before = Read("5000");
        const auto refused = [&](const QString& message) {
            EXPECT_TRUE(message.contains(k.says)) << message.toStdString();
            EXPECT_TRUE(message.contains("Apr-2024")) << message.toStdString();
            EXPECT_TRUE(message.contains("90071992547409.91")) << message.toStdString();
        };
        orv::ui::Reset_Message_Test_State();
        EXPECT_EQ(Post(QDate(2024, 4, 4), k.lines), 0);
        ASSERT_EQ(Messages().size(), 1);
        refused(Messages().front());
        EXPECT_EQ(Rows(), rows);

        std::vector<Trx_Document> docs = {{Header(QDate(2024, 4, 4)), k.lines}};
        const auto bulk = Save_Documents_In_Bulk(docs, 10);
        EXPECT_FALSE(bulk.at(0).posted);
        refused(bulk.at(0).message);
        EXPECT_EQ(Rows(), rows);

        const qint32 saved = Save(QDate(2024, 4, 4), k.lines);
        ASSERT_GT(saved, 0);
        const QVariant savedRows = Rows();
        const auto posted = Post_Docs_In_Bulk({orv::doc::Trx_Id(saved)}, 10);
        EXPECT_FALSE(posted.at(0).posted);
        refused(posted.at(0).message);
        orv::ui::Reset_Message_Test_State();
        qint32 one = saved;
        EXPECT_FALSE(Post_Doc(orv::doc::Trx_Id(one)));
        ASSERT_EQ(Messages().size(), 1);
        refused(Messages().front());
        EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'N'", {saved}).toInt(),
                  static_cast<int>(k.lines.size()));
        EXPECT_EQ(Rows(), savedRows);
        conn().Execute("DELETE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {saved});
        const Readings after = Read("5000");
        EXPECT_EQ(after.row, before.row);
        EXPECT_EQ(after.on, before.on);
    }
    ExpectBooksClean();
}

TEST_F(DocumentLimits, JournalsThatWouldTakeABalancePastTheWidestAmountAreRefused) {
    // Nine journals of the widest typed amount fit; the tenth would take
    // both GL codes past what the books hold.
    const qint64 journal = orv::money::kMaxPaise;
    for (int i = 0; i < 9; ++i) ASSERT_GT(Post(QDate(2024, 4, 3), Pair("5100", "4000", journal)), 0) << i;
    const QVariant rows = Rows();
    orv::ui::Reset_Message_Test_State();
    EXPECT_EQ(Post(QDate(2024, 4, 5), Pair("5100", "4000", journal)), 0);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().front().contains("The balance of GL code")) << Messages().front().toStdString();
    EXPECT_TRUE(Messages().front().contains("for period Apr-2024 run 00")) << Messages().front().toStdString();
    EXPECT_EQ(Rows(), rows);
    const Readings r = Read("5100");
    EXPECT_EQ(r.lines, 9 * journal);
    // PostgreSQL keeps the sums exactly. SQLite keeps a NUMERIC as a double
    // and adds doubles: above 2^46 rupees a double's steps are 1.5625 paise,
    // so its balance row may be a paisa off the lines (a limit of SQLite's
    // storage the README names).
    if (conn().isPostgres()) {
        EXPECT_EQ(r.row, 9 * journal);
        EXPECT_EQ(r.on, 9 * journal);
        EXPECT_EQ(r.trial, 9 * journal);
        ExpectBooksClean();
    } else {
        EXPECT_LE(std::llabs(r.row - 9 * journal), 2);
    }
}

} // namespace
