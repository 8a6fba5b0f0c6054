// What one document may be: any number of lines, saved and posted in one go
// on either database; amounts up to what the books of that database hold to
// the paisa, read back exactly by every reader, and a line, a total or a
// balance beyond it refused with nothing written.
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
        orv::db::Recordset lines(conn());
        lines.Open(QStringLiteral("SELECT %1 FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = ? AND TM_FINALISED_FLG = 'Y'")
                       .arg(orv::money::Sum_Paise_Sql(conn(), QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN "
                                                                             "TM_AMOUNT_CONVERTED ELSE 0 - TM_AMOUNT_CONVERTED END"))),
                   {gl});
        r.lines = lines[0].Lng();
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

TEST_F(DocumentLimits, OnePaisaPastTheWidestAmountIsRefusedByEveryWayOfPosting) {
    // 2^53 - 1 paise on PostgreSQL, fifteen digits on SQLite
    const qint64 kWidest = orv::money::Max_Book_Paise(conn());
    ASSERT_EQ(kWidest, conn().isPostgres() ? 9007199254740991LL : 999999999999999LL);
    const QString widest = conn().isPostgres() ? QStringLiteral("90071992547409.91") : QStringLiteral("9999999999999.99");
    ASSERT_GT(Post(QDate(2024, 4, 3), Pair("5000", "1000", kWidest)), 0) << Messages().join(' ').toStdString();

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
        {"a period's debits", Pair("5000", "4000", 1), "The debits of period Apr-2024 run 00 on GL code 5000 of company 1"},
        {"a period's credits", Pair("4000", "1000", 1), "The credits of period Apr-2024 run 00 on GL code 1000 of company 1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QVariant rows = Rows();
        const Readings before = Read("5000");
        const auto refused = [&](const QString& message) {
            EXPECT_TRUE(message.contains(k.says)) << message.toStdString();
            EXPECT_TRUE(message.contains("Apr-2024")) << message.toStdString();
            EXPECT_TRUE(message.contains(widest + ", the widest amount the books hold to the paisa")) << message.toStdString();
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

// Each database's widest amount, a paisa short of it and a paisa past it,
// as one amount and as a balance several documents reach: posted and read
// back to the paisa by every reader, or refused with nothing written. The
// figures a double gives back a paisa off stand among them.
TEST_F(DocumentLimits, AmountsUpToTheWidestAreExactEverywhereAndOnePaisaMoreIsRefused) {
    const qint64 widest = orv::money::Max_Book_Paise(conn());
    const qint64 third = widest / 3;
    // a double reads 7,999,999,999,999,976 as ...977 and 7,036,874,417,766,401 as ...402
    const qint64 odd = conn().isPostgres() ? 7999999999999976LL : widest - 3;
    const qint64 odder = conn().isPostgres() ? 7036874417766401LL : widest - 7;
    struct Case {
        const char* name;
        std::vector<qint64> documents;
        const char* refusal;  // of the last document; nullptr: all post
    };
    const Case cases[] = {
        {"one amount a paisa short", {widest - 1}, nullptr},
        {"one amount at the limit", {widest}, nullptr},
        {"one amount a paisa past", {widest + 1}, "Line 1 of document"},
        {"one amount a double misreads", {odd}, nullptr},
        {"documents a paisa short", {third, third, widest - 1 - 2 * third}, nullptr},
        {"documents to the limit", {third, third, widest - 2 * third}, nullptr},
        {"documents a paisa past", {third, third, widest - 2 * third, 1}, "The debits of period Apr-2024 run 00 on GL code 61"},
        {"documents to a balance a double misreads", {third, third, odder - 2 * third}, nullptr},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // a GL pair of its own for each case
        ++n;
        const QString dr = QStringLiteral("61%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString cr = QStringLiteral("71%1").arg(n, 2, 10, QLatin1Char('0'));
        orv::test::Define_Gl(conn(), dr, QStringLiteral("E"));
        orv::test::Define_Gl(conn(), cr, QStringLiteral("I"));
        std::vector<qint64> posted;
        for (size_t i = 0; i < k.documents.size(); ++i) {
            orv::ui::Reset_Message_Test_State();
            const QVariant rows = Rows();
            const qint32 id = Post(QDate(2024, 4, 3 + static_cast<int>(i)), Pair(dr, cr, k.documents[i]));
            if (!k.refusal || i + 1 < k.documents.size()) {
                ASSERT_GT(id, 0) << Messages().join(' ').toStdString();
                posted.push_back(k.documents[i]);
                continue;
            }
            EXPECT_EQ(id, 0);
            ASSERT_EQ(Messages().size(), 1);
            const QString message = Messages().front();
            EXPECT_TRUE(message.contains(k.refusal)) << message.toStdString();
            EXPECT_TRUE(message.contains(orv::money::PaiseText(widest) + ", the widest amount the books hold to the paisa"))
                << message.toStdString();
            EXPECT_EQ(Rows(), rows);
        }
        qint64 total = 0;
        for (const qint64 p : posted) total += p;
        for (const auto& [gl, sign] : {std::pair{dr, 1}, std::pair{cr, -1}}) {
            SCOPED_TRACE(gl.toStdString());
            const Readings r = Read(gl);
            EXPECT_EQ(r.row, sign * total);
            EXPECT_EQ(r.lines, sign * total);
            EXPECT_EQ(r.on, sign * total);
            EXPECT_EQ(r.trial, sign * total);
            // each line's own amount, as the column reads
            orv::db::Recordset lines(conn());
            lines.Open(QStringLiteral("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = ? ORDER BY TM_TRXID"),
                       {gl});
            std::vector<qint64> amounts;
            for (; !lines.Eof(); lines.MoveNext()) amounts.push_back(lines[0].Paise());
            EXPECT_EQ(amounts, posted);
        }
    }
    ExpectBooksClean();
}

} // namespace
