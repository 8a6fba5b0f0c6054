// The one writer of an equity holding's rows (server/Holding_Writer.h): every
// save takes the locks of the holdings it writes first, in one order, so
// that saves of the program wait for each other and never deadlock; and a
// writer that forgets to place what it wrote, or writes a holding it did
// not lock first, cannot commit.
#include "equity/Equity_Bill_Fixture.h"

#include "equity/core/Equity_Wtavg.h"
#include "ledger/core/Company_Row.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "server/Books_Check.h"
#include "server/Holding_Writer.h"
#include "support/Sent_Sql.h"
#include "support/Opening_Lots.h"

#include <QProcess>
#include <QThread>
#include <functional>
#include <memory>

using namespace orv::equity;

namespace {

const QDate Year_End(2025, 3, 31);

class Holding_Writer_Saves : public orv::equity::fixture::Weighted_Bills {
protected:
    void SetUp() override {
        Weighted_Bills::SetUp();
        for (qint64 equity = 31; equity <= 46; ++equity)
            conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)"),
                           {equity, QStringLiteral("E%1").arg(equity)});
    }
    // A bill of `group` buying shares of each equity in the order given, on 5 June.
    struct Bought {
        qint64 equity;
        const char* qty;
        qint64 paise;
    };
    Bill_Doc Buying(const QString& billNo, const char* group, const std::vector<Bought>& lines) const {
        Bill_Doc b = Bill(billNo);
        b.equityGroup = QLatin1String(group);
        for (const Bought& l : lines) {
            b.lines.push_back(orv::test::Share_Line(static_cast<int>(b.lines.size()) + 1, QStringLiteral("P"),
                                                    orv::money::ParseFigure(QLatin1String(l.qty)), orv::money::Figure{1, 0},
                                                    l.paise, QDate(2024, 6, 5)));
            b.lines.back().equityId = l.equity;
        }
        return b;
    }
    // An opening lot of group "01" contracted 1 April, saved as the form saves it.
    qint64 Opening(qint64 equity, qint64 shares, qint64 paise) {
        return orv::test::Saved_Opening_Lots(
                   conn(), 1, equity, QDate(2024, 3, 31),
                   {orv::test::Opening_Lot_Of("01", "T1", QDate(2024, 4, 1), shares, paise, orv::money::Figure{1, 0})})
            .front()
            .trxId;
    }
    // What the equity's open lots hold (shares in ten-thousandths, paise).
    std::pair<qint64, qint64> Open_Lots_Of(qint64 equity, const char* group) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT %1 AS QTY, %2 AS PAISE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ET_LINK_TRXID"
                               " AND ET_COMPANY = 1 AND ET_EQUITYGRP = ? AND ET_EQUITY_ID = ?")
                    .arg(orv::money::Sum_Shares_Sql(QStringLiteral("ET_BALQTY")),
                         orv::test::Summed_Amount(conn(), QStringLiteral("ET_BALAMT"))),
                {QLatin1String(group), equity});
        return {rs["QTY"].IsNull() ? 0 : rs["QTY"].Lng(), rs["PAISE"].IsNull() ? 0 : rs["PAISE"].Paise()};
    }
    QStringList Worker_Arguments(const QStringList& command) const {
        return orv::test::DatabaseArguments(options) + command;
    }
    // The company's method as a clerk's Define Company would have left it.
    void Value_Company_First_In_First_Out() {
        conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'F' WHERE CP_COMPANYID = 1"));
    }
    // The id of a bill of group "01" saved now, buying as given.
    qint64 Bought_By(const QString& billNo, const std::vector<Bought>& lines) {
        return Save_Bill(Buying(billNo, "01", lines)).trxId.value();
    }
};

// The saves of the program against one another, each client of its own:
// this one holds a save open (a bill of an equity, its holding's lock taken;
// a reversal; Define Company's valuing at weighted average; a demat
// transfer) while the others start, in order, and wait on it; then it
// commits. Every save ends done or is refused in the program's words (on
// PostgreSQL none aborted as a deadlock: the server counts none, though a
// save that lost one would be saved again), each holding is whole, its figures
// recomputed here from what was bought (a carry closes a holding and opens
// it again at what it cost), and the books checker is clean: no row of a
// weighted holding is left without its place. On SQLite the same saves run
// one after another.
TEST_F(Holding_Writer_Saves, SavesOfTheSameHoldingsWaitForEachOtherAndNeverDeadlock) {
    struct Holding {
        qint64 equity;
        const char* group;
        const char* qty;
        qint64 paise;
    };
    // The save held open here: it calls `start` (the others started and
    // waiting on it) inside its transaction, then commits.
    using Hold = std::function<void(const std::function<void()>& start)>;
    auto bill = [this](const char* group, std::vector<Bought> lines) -> Hold {
        return [this, group, lines](const std::function<void()>& start) {
            orv::db::Transaction trx(conn());
            Write_Bill(conn(), Buying(QStringLiteral("H"), group, lines));
            start();
            trx.Commit();
        };
    };
    // Define Company's save valuing company 1 at weighted average.
    const Hold weigh = [this](const std::function<void()>& start) {
        orv::db::Row r(QStringLiteral("ZB_COMPANYMST"));
        r.Set(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("W"));
        orv::db::Transaction trx(conn());
        orv::ledger::Update_Company_Row(conn(), 1, r);
        start();
        trx.Commit();
    };
    // The reversal of the bill, held once it has withdrawn its lots.
    auto reversal = [this](const qint64& bill) -> Hold {
        return [this, &bill](const std::function<void()>& start) {
            Bank_Reversal_Request r = orv::test::Bill_Reversal(bill);
            r.held = [&](orv::db::Connection&) { start(); };
            EXPECT_NE(Reverse_Or_Refuse(r), 0);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> before;   // what stands before the saves
        Hold hold;
        std::function<std::vector<QStringList>()> clients;  // the others' commands
        std::vector<const char*> outputs;                   // what each prints first
        std::vector<Holding> after;
        std::function<void()> also = [] {};                 // what else the case leaves
    };
    qint64 lotD = 0, lotE = 0, reversedFirst = 0, reversedSecond = 0, reversedThird = 0, reversedFourth = 0;
    // A bill's lots, the later first (as the transfer's grid may list them:
    // by contract date).
    const auto lots_of = [this](qint64 bill) {
        std::vector<qint64> lots;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'P'"
                               " ORDER BY ET_TRXID DESC"),
                {bill});
        for (; !rs.Eof(); rs.MoveNext()) lots.push_back(rs[0].Lng());
        return lots;
    };
    // The demat transfer of a bill's lots as its Ok saves them, held after
    // its first lot: a reversal deleting the lots' demat rows in id order
    // would hold the second and wait on the first, while the transfer waits
    // on the second, were the holdings not locked first.
    const auto transfer = [&](const qint64& bill) -> Hold {
        return [&](const std::function<void()>& start) {
            const std::vector<qint64> lots = lots_of(bill);
            orv::db::Transaction trx(conn());
            Transfer_Demat_Accounts(conn(), {lots.front()}, QStringLiteral("D2"), QDate(2024, 8, 1), QStringLiteral("U1"));
            start();
            Transfer_Demat_Accounts(conn(), {lots.begin() + 1, lots.end()}, QStringLiteral("D2"), QDate(2024, 8, 1),
                                    QStringLiteral("U1"));
            trx.Commit();
        };
    };
    const auto demat_rows = [this](qint64 equity) {
        return One("SELECT COUNT(*) FROM ZB_EQUITY_DMAT_TRF JOIN ZB_EQUITY_TRX ON ET_TRXID = ED_TRXID WHERE ET_EQUITY_ID = ?",
                   {equity});
    };
    const Case cases[] = {
        // A save of equity 34 that moves a lot of equity 33 to it after a lot
        // of its own, against a bill buying 33 and 34: the save takes both
        // holdings at once, never 34 and then 33.
        {"a save of an equity moving a lot from a lower-numbered one, against a bill of both",
         [&] {
             lotD = Opening(33, 20, 40000);
             lotE = Opening(34, 30, 30000);
         },
         bill("01", {{34, "10", 20000}}),
         [&] {
             return std::vector<QStringList>{
                 {QStringLiteral("opening"), QStringLiteral("1"), QStringLiteral("34"), QStringLiteral("2024-03-31"),
                  QString::number(lotE), QString::number(lotD)},
                 {QStringLiteral("buy-weighted"), QStringLiteral("B2"), QStringLiteral("33:5:10000:2024-06-05"),
                  QStringLiteral("34:5:15000:2024-06-05")}};
         },
         {"saved", "saved "},
         // 33: the moved lot gone, 5 for 100.00 bought; 34: 30 + 10 + 20 + 5
         // shares for 300.00 + 200.00 + 400.00 + 150.00.
         {{33, "01", "5", 10000}, {34, "01", "65", 105000}}},
        {"two bills of two equities in opposite orders",
         [] {}, bill("01", {{36, "1", 1000}}),
         [] {
             return std::vector<QStringList>{
                 {QStringLiteral("buy-weighted"), QStringLiteral("B3"), QStringLiteral("36:10:10000:2024-06-05"),
                  QStringLiteral("35:10:20000:2024-06-05")},
                 {QStringLiteral("buy-weighted"), QStringLiteral("B4"), QStringLiteral("35:20:30000:2024-06-05"),
                  QStringLiteral("36:20:50000:2024-06-05")}};
         },
         {"saved ", "saved "},
         // 35: 10 + 20 for 200.00 + 300.00; 36: 1 + 10 + 20 for 10.00 + 100.00 + 500.00.
         {{35, "01", "30", 50000}, {36, "01", "31", 61000}}},
        // Define Company values the first-in first-out company at weighted
        // average while a bill of an equity with no rows yet is open: its
        // writer read the method under a share of the company's row, so the
        // save waits for the bill, then places the bill's row.
        {"Define Company valuing the company at weighted average while a bill of it saves",
         [this] { Value_Company_First_In_First_Out(); },
         bill("01", {{41, "10", 25000}}),
         [] { return std::vector<QStringList>{{QStringLiteral("weigh-company"), QStringLiteral("1")}}; },
         {"placed 1"},
         {{41, "01", "10", 25000}}},
        // The other way round: a bill of an equity with no rows yet, started
        // while the company is being valued at weighted average, waits for
        // it, then reads the method it left and places its row.
        {"a bill of the company while Define Company values it at weighted average",
         [this] { Value_Company_First_In_First_Out(); },
         weigh,
         [] {
             return std::vector<QStringList>{
                 {QStringLiteral("buy-weighted"), QStringLiteral("B5"), QStringLiteral("42:20:40000:2024-06-05")}};
         },
         {"saved "},
         {{42, "01", "20", 40000}}},
        // A bill's reversal and a bill of the same equities, each way round.
        {"a bill's reversal while a bill of its equities saves",
         [&] { reversedFirst = Bought_By(QStringLiteral("R1"), {{39, "10", 10000}, {40, "10", 20000}}); },
         bill("01", {{40, "5", 15000}, {39, "5", 5000}}),
         [&] { return std::vector<QStringList>{{QStringLiteral("reverse"), QString::number(reversedFirst)}}; },
         {"reversed "},
         // the reversed bill's lots gone: what the held bill bought
         {{39, "01", "5", 5000}, {40, "01", "5", 15000}}},
        {"a bill of a reversal's equities while the reversal saves",
         [&] { reversedSecond = Bought_By(QStringLiteral("R2"), {{43, "20", 30000}, {44, "20", 10000}}); },
         reversal(reversedSecond),
         [] {
             return std::vector<QStringList>{{QStringLiteral("buy-weighted"), QStringLiteral("B6"),
                                              QStringLiteral("44:10:20000:2024-06-05"),
                                              QStringLiteral("43:10:10000:2024-06-05")}};
         },
         {"saved "},
         {{43, "01", "10", 10000}, {44, "01", "10", 20000}}},
        // A demat transfer takes the holdings' locks first, as the reversal
        // does, which deletes the lots' demat rows: the one waits for the
        // other, each way round. Moved after its bill's reversal, a lot has
        // no demat account left: the transfer is refused in the program's
        // words, nothing written.
        {"a demat transfer of a bill's lots while the bill's reversal saves",
         [&] { reversedThird = Bought_By(QStringLiteral("R3"), {{45, "10", 10000}, {45, "20", 30000}}); },
         reversal(reversedThird),
         [&] {
             QStringList command{QStringLiteral("transfer"), QStringLiteral("D2"), QStringLiteral("2024-08-01")};
             for (qint64 lot : lots_of(reversedThird)) command << QString::number(lot);
             return std::vector<QStringList>{command};
         },
         {"refused: The lot of 20 shares contracted 05-Jun-2024 has no current demat account: Show Stock lists the lots "
          "as they stand now"},
         {{45, "01", "0", 0}},
         [&] { EXPECT_EQ(demat_rows(45), QStringLiteral("0")); }},
        {"a bill's reversal while a demat transfer of its lots saves",
         [&] { reversedFourth = Bought_By(QStringLiteral("R4"), {{46, "10", 10000}, {46, "20", 30000}}); },
         transfer(reversedFourth),
         [&] { return std::vector<QStringList>{{QStringLiteral("reverse"), QString::number(reversedFourth)}}; },
         {"reversed "},
         {{46, "01", "0", 0}},
         // the reversal deleted the lots' demat rows, the transfer's too
         [&] { EXPECT_EQ(demat_rows(46), QStringLiteral("0")); }},
        {"the carry of a first-in first-out group while a bill of it saves",
         [&] { Save_Bill(Buying(QStringLiteral("P1"), "02", {{37, "20", 30000}})); },
         bill("02", {{37, "10", 10000}}),
         [] {
             return std::vector<QStringList>{{QStringLiteral("carry"), QStringLiteral("1"), QStringLiteral("02"),
                                              QStringLiteral("2024-04-01"), QStringLiteral("2025-03-31")}};
         },
         {"carried 2"},
         // carried at the lots' own balances: 20 + 10 for 300.00 + 100.00
         {{37, "02", "30", 40000}}},
        // A bill of equity 38 holds its lock; the carry waits on it, and a
        // new opening lot of 38 saved meanwhile waits behind the carry, not
        // on the lot table the carry takes once the bill commits.
        {"a bill holding its lock, the carry waiting on it and a new opening lot of the same equity",
         [&] { Save_Bill(Buying(QStringLiteral("P2"), "01", {{38, "100", 100000}})); },
         bill("01", {{38, "50", 100000}}),
         [] {
             return std::vector<QStringList>{
                 {QStringLiteral("carry"), QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("2024-04-01"),
                  QStringLiteral("2025-03-31")},
                 {QStringLiteral("opening"), QStringLiteral("1"), QStringLiteral("38"), QStringLiteral("2025-03-31"),
                  QStringLiteral("new:10:30000:2025-04-10")}};
         },
         {"carried ", "saved"},
         // 100 + 50 + 10 shares for 1,000.00 + 1,000.00 + 300.00
         {{38, "01", "160", 230000}}},
    };
    // The deadlocks the server found among the clients: a save that lost one
    // is saved again (and ends done) without a word, so they are counted.
    const auto deadlocks = [this] {
        if (!conn().isPostgres()) return std::string();
        return One("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()").toStdString();
    };
    std::vector<Holding> every;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string deadlocksBefore = deadlocks();
        k.before();
        const std::vector<QStringList> commands = k.clients();
        std::vector<std::unique_ptr<QProcess>> workers;
        k.hold([&] {
            for (const QStringList& command : commands) {
                workers.push_back(std::make_unique<QProcess>());
                workers.back()->start(orv::test::BuildDir() + QStringLiteral("/orvelle-dbworker"), Worker_Arguments(command));
                ASSERT_TRUE(workers.back()->waitForStarted());
                // Until it waits on the saves before it (on SQLite, for its
                // transaction's start).
                if (conn().isPostgres()) {
                    orv::test::WaitForALockWait(options, static_cast<int>(workers.size()));
                } else {
                    QThread::msleep(300);
                }
            }
        });
        for (size_t i = 0; i < workers.size(); ++i) {
            QProcess& w = *workers[i];
            ASSERT_TRUE(w.waitForFinished(120000));
            EXPECT_EQ(w.exitCode(), 0) << commands[i].join(QLatin1Char(' ')).toStdString() << ": "
                                       << w.readAllStandardError().toStdString();
            const QString out = QString::fromLatin1(w.readAllStandardOutput()).trimmed();
            EXPECT_TRUE(out.startsWith(QLatin1String(k.outputs[i]))) << out.toStdString();
        }
        every.insert(every.end(), k.after.begin(), k.after.end());
        // Each holding of every case so far: a later carry closes and opens it
        // again at what it cost.
        for (const Holding& h : every) {
            SCOPED_TRACE(h.equity);
            const qint64 units = orv::money::ParseFigure(QLatin1String(h.qty))->Units(4);
            EXPECT_EQ(Open_Lots_Of(h.equity, h.group), std::make_pair(units, h.paise));
            if (QLatin1String(h.group) == QLatin1String("01")) {
                const Weighted_Holding held = Equity_Holding(conn(), 1, QStringLiteral("01"), h.equity, Year_End.addYears(1));
                EXPECT_EQ(held.qtyUnits, units);
                EXPECT_EQ(held.costPaise, h.paise);
            }
        }
        k.also();
        EXPECT_EQ(deadlocks(), deadlocksBefore);
        EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
    }
}

// A writer holds its transaction's commit until it has placed what it
// wrote: one that forgets to, or is gone unfinished, cannot commit, and one
// that writes a holding it did not lock first is refused at the write, or
// at its end for a row written past it. Nothing of any is saved.
TEST_F(Holding_Writer_Saves, APlantedWriterThatBreaksTheProtocolCommitsNothing) {
    const QString unplaced =
        QStringLiteral("Nothing was saved: the rows of an equity holding were written and not placed");
    auto lot_of = [](qint64 equity) {
        Purchase_Lot lot;
        lot.trxIdMain = 901;
        lot.srNoMain = 1;
        lot.company = 1;
        lot.equityId = equity;
        lot.group = QStringLiteral("01");
        lot.contractDate = lot.docDate = QDate(2024, 6, 1);
        lot.qty = {10, 0};
        lot.rate = {10, 0};
        lot.amountPaise = 10000;
        return lot;
    };
    struct Case {
        const char* what;
        std::function<void()> save;  // in a transaction of the case, committed after
        const char* refused;         // what refuses it: the commit's text, or the write's
    };
    const Case cases[] = {
        {"a writer that forgets to place",
         [&] {
             orv::server::Holding_Writer writer(conn(), 1, {31});
             Purchase_Lot lot = lot_of(31);
             Write_Purchase_Lot(conn(), writer, lot);
             // no Finish
         },
         "commit"},
        {"a writer gone out of scope before its rows were placed",
         [&] {
             { orv::server::Holding_Writer writer(conn(), 1, {31}); }
         },
         "commit"},
        {"a lot of an equity the writer did not lock",
         [&] {
             orv::server::Holding_Writer writer(conn(), 1, {31});
             Purchase_Lot lot = lot_of(32);
             Write_Purchase_Lot(conn(), writer, lot);
             writer.Finish();
         },
         "A row of equity 32 is written without its holding's lock, which the save takes first with its other "
         "holdings"},
        {"a row written past the writer, of a holding it did not lock",
         [&] {
             orv::server::Holding_Writer writer(conn(), 1, {31});
             Purchase_Lot lot = lot_of(31);
             Write_Purchase_Lot(conn(), writer, lot);
             const qint64 id = Next_Lot_Id(conn());
             conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP,"
                                           " ET_EQUITY_ID, ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT,"
                                           " ET_BALQTY, ET_BALAMT, ET_TRXID_MAIN, ET_SRNO_MAIN)"
                                           " VALUES (?, ?, 1, '01', 32, 'P', ?, 5, 50, 5, 50, 901, 2)"),
                            {id, id, QDate(2024, 6, 1)});
             writer.Finish();
         },
         "Rows of equity 32 of company 1 were written without its holding's lock, which the save takes first with "
         "its other holdings"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QString refusal;
        try {
            orv::db::Transaction trx(conn());
            k.save();
            trx.Commit();
            ADD_FAILURE() << "committed";
        } catch (const orv::db::Refusal& e) {
            refusal = e.text;
        } catch (const orv::db::DbError& e) {
            refusal = e.Description;
        }
        EXPECT_EQ(refusal, QLatin1String(k.refused) == QLatin1String("commit") ? unplaced : QLatin1String(k.refused));
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), "0");
    }
    // Placed, the same lot commits, in its place.
    {
        orv::db::Transaction trx(conn());
        orv::server::Holding_Writer writer(conn(), 1, {31});
        Purchase_Lot lot = lot_of(31);
        Write_Purchase_Lot(conn(), writer, lot);
        EXPECT_EQ(writer.Finish(), 1);
        trx.Commit();
    }
    EXPECT_EQ(One("SELECT ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = 31"), "1");
}

// A holding's writer and Define Company's write of the company's row hold
// their locks to the commit: outside a transaction each is refused before it
// locks or writes anything.
TEST_F(Holding_Writer_Saves, TheWritersRefuseToWriteOutsideATransaction) {
    const QString method = One("SELECT CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = 1");
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* refused;
    };
    const Case cases[] = {
        {"a holding's writer", [&] { orv::server::Holding_Writer writer(conn(), 1, {31}); },
         "An equity holding's rows are written only inside a transaction"},
        {"the company's row",
         [&] {
             orv::db::Row r(QStringLiteral("ZB_COMPANYMST"));
             r.Set(QStringLiteral("CP_EQUITY_PL_METHOD"), method == QLatin1String("W") ? QStringLiteral("F") : QStringLiteral("W"));
             orv::ledger::Update_Company_Row(conn(), 1, r);
         },
         "A company's row is written only inside a transaction"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_FALSE(conn().InTransaction());
        try {
            k.write();
            ADD_FAILURE() << "written";
        } catch (const orv::db::DbError& e) {
            EXPECT_EQ(e.Number, orv::db::ErrTransaction);
            EXPECT_EQ(e.Description, QLatin1String(k.refused));
        }
        EXPECT_FALSE(conn().InTransaction());
    }
    EXPECT_EQ(One("SELECT CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = 1"), method);
}

} // namespace
