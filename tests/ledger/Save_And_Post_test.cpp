// Saving and posting in one call: the document is posted from the lines in
// hand and its number is drawn last, so a number that cannot be had must
// still take back everything the posting did.
#include "app/Doc_Numbering.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Guard.h"

#include <functional>
#include <map>

using orv::test::LedgerTest;

namespace {

class SaveAndPost : public LedgerTest {};

TEST_F(SaveAndPost, TheNumberIsDrawnLastAndAFailedNumberUndoesThePosting) {
    orv::test::Define_Trx_Type(conn(), 1, "MAN", 14, "2025", 40, "N");
    conn().Execute("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION, TRX_ACTIVE_YN) "
                   "VALUES (1, 'NOB', '14', 'no barrel', 'Y')");
    const std::vector<Trx_Line> lines = {Bill(1, "2000", "D", 75), L(2, "4000", "C", 75)};

    Trx_Header first = Header(QDate(2024, 4, 3));
    Trx_Header second = Header(QDate(2024, 4, 4));
    ASSERT_GT(Save_Document(first, lines, true).value(), 0) << Messages().join(' ').toStdString();
    ASSERT_GT(Save_Document(second, lines, true).value(), 0);
    EXPECT_EQ(second.docNo, orv::doc::Doc_No(first.docNo.value() + 1));
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_DOCNO = ?", {second.trxId, second.docNo})
                  .toInt(), 2);
    Trx_Header typed = Header(QDate(2024, 4, 5), "MAN");
    typed.autoNumber = false;
    typed.docNo = orv::doc::Doc_No(45);
    ASSERT_GT(Save_Document(typed, lines, true).value(), 0);
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'MAN'").toInt(), 46);

    struct Case {
        const char* name;
        QString type;
        bool autoNumber;
        const char* message;
    };
    for (const Case& k : {Case{"typed number in use", "MAN", false, "The Given Voucher No. already used, Enter other"},
                          Case{"no barrel", "NOB", true, "Error : Document Barrel not defined"}}) {
        SCOPED_TRACE(k.name);
        const QVariant rows = Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN");
        const qint64 income = Balance(QDate(2024, 4, 1), "4000").cr;
        orv::ui::Reset_Message_Test_State();
        Trx_Header h = Header(QDate(2024, 4, 6), k.type);
        h.autoNumber = k.autoNumber;
        h.docNo = orv::doc::Doc_No(45);
        // Refused or failed, it is shown by the handler's guard once rolled back.
        EXPECT_FALSE(orv::test::Guarded([&] { Save_Document(h, lines, true).value(); }));
        EXPECT_EQ(Messages(), QStringList{k.message});
        EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN"), rows);
        EXPECT_EQ(Balance(QDate(2024, 4, 1), "4000").cr, income);
        EXPECT_FALSE(conn().InTransaction());
    }
    ExpectBooksClean();
}

// A barrel never gives a number a document of it already carries, whatever
// was typed before: a typed number below the next leaves the next where it
// is, one at or above it moves the next past it. Drawn saves alternate
// between posted at once (the number drawn with the rows) and only saved
// (drawn with the id).
TEST_F(SaveAndPost, NoNumberIsGivenTwiceWhateverWasTyped) {
    const std::vector<Trx_Line> lines = {L(1, "5000", "D", 10), L(2, "1000", "C", 10)};
    auto save = [&](const QString& type, qint64 typed, bool post) -> qint64 {
        Trx_Header h = Header(QDate(2024, 5, 2), type);
        h.autoNumber = typed == 0;
        h.docNo = orv::doc::Doc_No(typed);
        return Guarded_Save(h, lines, post) ? h.docNo.value() : 0;
    };
    const std::vector<qint64> oneToNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        const char* name;
        std::vector<qint64> carried;  // numbers documents carry before
        qint64 next;                  // the barrel's next number then (above them)
        std::vector<qint64> typed;    // per save: the number typed, 0 drawn
        std::vector<qint64> got;      // the number each save got, 0 refused
        qint64 nextAfter;
    };
    const std::vector<Case> cases = {
        {"typed below the next", {1, 2, 3, 5, 6, 7, 8, 9}, 10, {4, 0, 0}, {4, 10, 11}, 12},
        {"typed at the next", oneToNine, 10, {10, 0, 0}, {10, 11, 12}, 13},
        {"typed above the next", oneToNine, 10, {15, 0, 0}, {15, 16, 17}, 18},
        {"typed equal to a number used", oneToNine, 10, {7, 0}, {0, 10}, 11},
        {"manual barrel switched to automatic", {}, 1, {5, 3, 0, 0}, {5, 3, 6, 7}, 8},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString type = QStringLiteral("N%1").arg(++k);
        orv::test::Define_Trx_Type(conn(), 1, type, 14, "2025", 1, "N");
        for (qint64 n : c.carried) ASSERT_EQ(save(type, n, true), n) << Messages().join(' ').toStdString();
        conn().Execute("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = ? WHERE TB_TRX_TYPE = ?", {c.next, type});
        std::vector<qint64> got;
        bool post = true;
        for (qint64 typed : c.typed) {
            orv::ui::Reset_Message_Test_State();
            got.push_back(save(type, typed, typed ? true : (post = !post)));
            if (!got.back()) { EXPECT_EQ(Messages(), QStringList{"The Given Voucher No. already used, Enter other"}); }
        }
        EXPECT_EQ(got, c.got);
        EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = ?", {type}).toLongLong(), c.nextAfter);
    }
    EXPECT_EQ(Scalar("SELECT count(*) FROM (SELECT TM_TRXTYPE, TM_DOCNO FROM ZB_FIN_TRXMAIN GROUP BY TM_TRXTYPE, TM_DOCNO "
                     "HAVING count(DISTINCT TM_TRXID) > 1) d").toInt(), 0);
    ExpectBooksClean();
}

// A barrel's numbers end where the columns' do (ten digits): its next number
// is one of them too, so it draws up to one below the widest and is full
// then. A full barrel refuses every draw, naming its type and year, with
// nothing written; a typed number past the widest is refused alike, and the
// widest itself, typed, leaves its barrel full.
TEST_F(SaveAndPost, AFullBarrelRefusesItsDrawAndATypedNumberPastTheWidthIsRefused) {
    const qint64 widest = 9999999999LL;  // the columns' widest number
    orv::test::Define_Trx_Type(conn(), 1, "FUL", 14, "2025");
    orv::test::Define_Trx_Type(conn(), 1, "TYP", 14, "2025", 1, "N");
    conn().Execute("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = ? WHERE TB_TRX_TYPE = 'FUL'", {widest - 1});
    const std::vector<Trx_Line> lines = {L(1, "5000", "D", 10), L(2, "1000", "C", 10)};
    const auto next = [&](const char* type) {
        return Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = ?", {QString::fromLatin1(type)}).toLongLong();
    };
    Trx_Header last = Header(QDate(2024, 4, 3), "FUL");
    ASSERT_GT(Guarded_Save(last, lines, true), 0) << Messages().join(' ').toStdString();
    EXPECT_EQ(last.docNo, orv::doc::Doc_No(widest - 1));
    EXPECT_EQ(next("FUL"), widest);

    const QString full = QStringLiteral("Document Barrel of transaction type FUL for year 2025 is full: its next number has "
                                        "reached 9999999999, the widest a document number holds");
    const QString past = QStringLiteral("Document number 10000000000 of transaction type TYP for year 2025 is past "
                                        "9999999999, the widest a document number holds");
    struct Case {
        const char* name;
        std::function<void()> save;
        QString message;
    };
    const auto document = [&](const char* type, qint64 typed, bool post) {
        return [&, type, typed, post] {
            Trx_Header h = Header(QDate(2024, 4, 4), QString::fromLatin1(type));
            h.autoNumber = typed == 0;
            h.docNo = orv::doc::Doc_No(typed);
            Save_Document(h, lines, post);
        };
    };
    const std::vector<Case> cases = {
        {"saved and posted", document("FUL", 0, true), full},
        {"saved only", document("FUL", 0, false), full},
        {"in bulk",
         [&] {
             std::vector<Trx_Document> docs(2);
             for (auto& d : docs) {
                 d.header = Header(QDate(2024, 4, 5), "FUL");
                 d.lines = lines;
             }
             Save_Documents_In_Bulk(docs, 10);
         },
         full},
        {"drawn by a form's save",
         [&] {
             orv::db::Transaction trx(conn());
             Get_Next_Doc_No("2025", orv::doc::Company_Id(1), "FUL");
         },
         full},
        {"typed past the width, posted", document("TYP", widest + 1, true), past},
        {"typed past the width, saved", document("TYP", widest + 1, false), past},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QVariant rows = Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN");
        const qint64 expense = Balance(QDate(2024, 4, 1), "5000").dr;
        orv::ui::Reset_Message_Test_State();
        EXPECT_FALSE(orv::test::Guarded(k.save));
        EXPECT_EQ(Messages(), QStringList{k.message});
        EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN"), rows);
        EXPECT_EQ(Balance(QDate(2024, 4, 1), "5000").dr, expense);
        EXPECT_EQ(next("FUL"), widest);
        EXPECT_EQ(next("TYP"), 1);
        EXPECT_FALSE(conn().InTransaction());
    }

    // the widest number typed is kept, and its barrel is full after it
    Trx_Header typed = Header(QDate(2024, 4, 6), "TYP");
    typed.autoNumber = false;
    typed.docNo = orv::doc::Doc_No(widest);
    ASSERT_GT(Guarded_Save(typed, lines, true), 0) << Messages().join(' ').toStdString();
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'TYP' AND TM_DOCNO = ?", {widest}).toInt(), 2);
    EXPECT_EQ(next("TYP"), widest);
    orv::ui::Reset_Message_Test_State();
    typed.docNo = orv::doc::Doc_No(widest);
    EXPECT_EQ(Guarded_Save(typed, lines, true), 0);
    EXPECT_EQ(Messages(), QStringList{"The Given Voucher No. already used, Enter other"});
    ExpectBooksClean();
}

// On PostgreSQL each statement of a document saved and posted is prepared
// once on the connection and run by its name for every later document: one
// parsed and planned afresh for each document costs one client about a
// quarter of its rate. The server counts each prepared statement's runs.
TEST_F(SaveAndPost, OnPostgresADocumentsStatementsArePreparedOnceAndRunAgainByName) {
    if (!conn().isPostgres()) GTEST_SKIP() << "SQLite keeps every statement by its text on its own handle";
    const std::vector<Trx_Line> lines = {L(1, "5000", "D", 10), L(2, "1000", "C", 10)};
    auto runs = [&] {
        std::map<QString, qint64> out;  // a prepared statement's text, its runs
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT statement, generic_plans + custom_plans FROM pg_prepared_statements"));
        for (; !rs.Eof(); rs.MoveNext()) out[rs[0].Str()] += rs[1].Value.toLongLong();
        return out;
    };
    auto post = [&](int day) {
        Trx_Header h = Header(QDate(2024, 5, day));
        ASSERT_GT(Guarded_Save(h, lines, true), 0) << Messages().join(' ').toStdString();
    };
    post(2);
    const auto before = runs();
    post(3);
    post(4);
    const auto after = runs();
    QStringList prepared;
    for (const auto& [text, count] : after)
        if (!before.count(text)) prepared << text.left(120);
    EXPECT_TRUE(prepared.isEmpty()) << "prepared again for a later document: " << prepared.join("\n").toStdString();
    // the years' lock, the read of the masters and runs, the balances, the
    // rows with their number (sent with the commit)
    for (const char* statement : {"pg_advisory_xact_lock_shared", "SRC_RUN_STATUS", "INSERT INTO ZB_FIN_GLBALANCES",
                                  "INSERT INTO ZB_FIN_TRXMAIN"}) {
        SCOPED_TRACE(statement);
        int reused = 0;
        for (const auto& [text, count] : after)
            if (text.contains(QLatin1String(statement)) && before.count(text) && count - before.at(text) == 2) ++reused;
        EXPECT_EQ(reused, 1);
    }
    ExpectBooksClean();
}

} // namespace
