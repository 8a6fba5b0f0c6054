// orvelle-dbworker DATABASE-ARGS COMMAND ...
//   nextval SEQ COUNT      prints COUNT values of the sequence, one a line
//   increment COUNT        COUNT times: in a transaction, read the counter
//                          row under a row lock, wait a little, write it + 1
//   claim YEAR TYPE FIRST COUNT   for each number from FIRST on, in a transaction:
//                          claim it as typed on a document of company 1 and
//                          write the document's row; prints "won N" when the
//                          claim succeeded
//   sell-weighted TOKEN EQUITY QTY PAISE DATE   saves a broker bill of
//                          company 1, group "01", selling QTY shares of the
//                          equity on DATE for PAISE from the lots staged
//                          under TOKEN (line 1), its line costed at weighted
//                          average as the bill's form costs it for a weighted
//                          company; prints "saved ID"
//   sell-picked EQUITY LOT COUNT QTY PAISE DATE   picks COUNT sales of QTY
//                          shares each from the lot (company 1, group "01",
//                          on DATE, each for PAISE), each on a form token of
//                          its own, prints "picked" and waits for a line on
//                          its input; then saves them as bills, the last
//                          picked first, each in a transaction that also
//                          adds 1 to orv_test_counter's row 1: prints
//                          "saved ID TURN", TURN the counter it left, the
//                          bill's place in the order the bills commit
//   carry COMPANY GROUP FROM TO   runs the year-end carry-forward of the
//                          company's group for the year FROM to TO (ISO
//                          dates) without a sheet; prints "carried N"
//   buy-weighted BILL EQUITY:QTY:PAISE:DATE ...   saves a broker bill BILL of
//                          company 1, group "01", a purchase line for each
//                          EQUITY:QTY:PAISE:DATE in the order given; prints
//                          "saved ID"
//   opening COMPANY EQUITY DOCDATE LOT ...   saves through Opening Equity
//                          Stock's save, in one transaction, the lots of the
//                          equity as its grid lists them: a LOT new:QTY:PAISE:DATE
//                          is a new lot of group "01", a LOT of digits a
//                          stored lot as it is stored, written to EQUITY;
//                          prints "saved"
//   weigh-company COMPANY  values the company at weighted average as Define
//                          Company's save writes its row, in a transaction;
//                          prints "placed N", the rows it placed
//   transfer ACCOUNT DATE LOT ...   moves the lots to the demat account from
//                          DATE (ISO) on, as Demat Account Transfer's Ok
//                          does, in one transaction; prints "transferred N",
//                          or "refused: TEXT" when the program refuses it
//   reverse BILL           reverses the bill on 5 August 2024
//                          (orv::test::Bill_Reversal) as its reversal panel
//                          does, through the session's connection; prints
//                          "reversed JOURNAL"
#include "app/Doc_Numbering.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Carry_Forward.h"
#include "support/Carry_Save.h"
#include "equity/core/Equity_Lots.h"
#include "ledger/core/Company_Row.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Transaction.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/session/Session_Server.h"
#include "app/Session_State.h"
#include "support/Broker_Bill.h"
#include "support/TestDatabase.h"
#include "support/Sent_Sql.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A statement outside whole units stops the worker, naming it (uncaught).
    orv::test::Read_Sent_Sql({});
    const QStringList args = app.arguments();
    try {
        orv::db::Connection c(orv::test::OptionsFromArguments(args));
        if (const int claim = args.indexOf(QStringLiteral("claim")); claim >= 0) {
            orv::db::SetShared(&c);
            const QString year = args.at(claim + 1), type = args.at(claim + 2);
            const int first = args.at(claim + 3).toInt(), count = args.at(claim + 4).toInt();
            for (int n = first; n < first + count; ++n) {
                c.BeginTrans();
                const bool won = Claim_Typed_Doc_No(orv::doc::Doc_No(n), year, orv::doc::Company_Id(1), type);
                if (won)
                    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, "
                                             "TM_TRXTYPE, TM_DOCNO) VALUES (?, 1, ?, 1, ?, ?)"),
                              {c.NextVal(QStringLiteral("SEQ_Trxmain_Trxid")), year, type, n});
                c.CommitTrans();
                if (won) std::printf("won %d\n", n);
            }
            return 0;
        }
        if (const int sell = args.indexOf(QStringLiteral("sell-weighted")); sell >= 0) {
            orv::db::SetShared(&c);
            orv::equity::Bill_Doc b = orv::test::Broker_Bill(QStringLiteral("S"), args.at(sell + 1).toLongLong());
            b.equityGroup = QStringLiteral("01");
            orv::equity::Bill_Line l =
                orv::test::Share_Line(1, QStringLiteral("S"), orv::money::ParseFigure(args.at(sell + 3)), orv::money::Figure{1, 0},
                                      args.at(sell + 4).toLongLong(), QDate::fromString(args.at(sell + 5), Qt::ISODate));
            l.equityId = args.at(sell + 2).toLongLong();
            l.costedAt = orv::server::Valuation_Method::Weighted_Average();
            b.lines = {l};
            try {
                std::printf("saved %lld\n", static_cast<long long>(orv::equity::Save_Bill(b).trxId.value()));
            } catch (const orv::db::Refusal& e) {
                std::fprintf(stderr, "Refused : %s\n%s", qPrintable(e.text),
                         qPrintable(e.informative.isEmpty() ? QString() : e.informative + QLatin1Char('\n')));
                return 1;
            }
            return 0;
        }
        if (const int sell = args.indexOf(QStringLiteral("sell-picked")); sell >= 0) {
            orv::db::SetShared(&c);
            const qint64 equity = args.at(sell + 1).toLongLong(), lot = args.at(sell + 2).toLongLong();
            const int count = args.at(sell + 3).toInt();
            const orv::money::Figure qty = *orv::money::ParseFigure(args.at(sell + 4));
            const qint64 proceeds = args.at(sell + 5).toLongLong();
            const QDate day = QDate::fromString(args.at(sell + 6), Qt::ISODate);
            // Each take costs what the lot panel would cost it out of the lot
            // as the takes saved before it leave it (the last picked is saved
            // first).
            orv::db::Recordset held(c);
            held.Open(QStringLiteral("SELECT ET_BALQTY, ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot});
            qint64 openUnits = held["ET_BALQTY"].Figure().Units(4), openPaise = held["ET_BALAMT"].Paise();
            std::vector<qint64> costs(static_cast<size_t>(count));
            for (int k = count - 1; k >= 0; --k) {
                costs[static_cast<size_t>(k)] = orv::money::Taken_Cost_Paise(openPaise, qty, orv::money::Figure{openUnits, 4});
                openPaise -= costs[static_cast<size_t>(k)];
                openUnits -= qty.Units(4);
            }
            std::vector<qint64> tokens;
            for (int k = 0; k < count; ++k) {
                orv::equity::Sale_Allocation a;
                a.token = orv::equity::New_Allocation_Token(c);
                a.srNo = 1;
                a.company = 1;
                a.group = QStringLiteral("01");
                a.type = QStringLiteral("T1");
                a.broker = QStringLiteral("B01");
                a.contractDate = day;
                a.equityId = equity;
                a.rate = {1, 0};
                a.proceedsPaise = proceeds;
                a.lots = {{lot, qty, costs[static_cast<size_t>(k)]}};
                orv::equity::Stage_Sale(c, a);
                tokens.push_back(a.token);
            }
            std::printf("picked\n");
            std::fflush(stdout);
            char go[16];
            if (!std::fgets(go, sizeof go, stdin)) return 2;
            for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
                orv::equity::Bill_Doc b = orv::test::Broker_Bill(QStringLiteral("S"), *token);
                b.equityGroup = QStringLiteral("01");
                orv::equity::Bill_Line l =
                    orv::test::Share_Line(1, QStringLiteral("S"), qty, orv::money::Figure{1, 0}, proceeds, day);
                l.equityId = equity;
                b.lines = {l};
                orv::db::Transaction trx(c);
                const qint64 id = orv::equity::Write_Bill(c, b).trxId.value();
                // The counter's row lock is held to the commit: a second
                // client's update waits for this commit and then reads it.
                c.Execute(QStringLiteral("UPDATE orv_test_counter SET counter = counter + 1 WHERE id = 1"));
                orv::db::Recordset turn(c);
                turn.Open(QStringLiteral("SELECT counter FROM orv_test_counter WHERE id = 1"));
                const qint64 at = turn[0].Lng();
                trx.Commit();
                std::printf("saved %lld %lld\n", static_cast<long long>(id), static_cast<long long>(at));
            }
            return 0;
        }
        if (const int buy = args.indexOf(QStringLiteral("buy-weighted")); buy >= 0) {
            orv::db::SetShared(&c);
            orv::equity::Bill_Doc b = orv::test::Broker_Bill(args.at(buy + 1), orv::equity::New_Allocation_Token(c));
            b.equityGroup = QStringLiteral("01");
            for (int i = buy + 2; i < args.size(); ++i) {
                const QStringList f = args.at(i).split(QLatin1Char(':'));
                orv::equity::Bill_Line l =
                    orv::test::Share_Line(i - buy - 1, QStringLiteral("P"), orv::money::ParseFigure(f.at(1)),
                                          orv::money::Figure{1, 0}, f.at(2).toLongLong(), QDate::fromString(f.at(3), Qt::ISODate));
                l.equityId = f.at(0).toLongLong();
                b.lines.push_back(l);
            }
            std::printf("saved %lld\n", static_cast<long long>(orv::equity::Save_Bill(b).trxId.value()));
            return 0;
        }
        if (const int opening = args.indexOf(QStringLiteral("opening")); opening >= 0) {
            orv::db::SetShared(&c);
            const int company = args.at(opening + 1).toInt();
            const qint64 equity = args.at(opening + 2).toLongLong();
            std::vector<orv::equity::Opening_Lot> lots;
            for (int i = opening + 4; i < args.size(); ++i) {
                orv::equity::Opening_Lot l;
                const QStringList f = args.at(i).split(QLatin1Char(':'));
                if (f.at(0) == QLatin1String("new")) {
                    l.broker = QStringLiteral("B01");
                    l.group = QStringLiteral("01");
                    l.type = QStringLiteral("T1");
                    l.qty = *orv::money::ParseFigure(f.at(1));
                    l.amountPaise = f.at(2).toLongLong();
                    l.rate = orv::money::Figure{1, 0};
                    l.contractDate = QDate::fromString(f.at(3), Qt::ISODate);
                } else {
                    orv::db::Recordset rs(c);
                    rs.Open(QStringLiteral("SELECT ET_TRXID, ET_BROKER, ET_EQUITYGRP, ET_EQUITYTYPE, ET_EQCONTRACT_DATE,"
                                           " ET_QTY, ET_RATE, ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"),
                            {f.at(0).toLongLong()});
                    l.trxId = rs["ET_TRXID"].Lng();
                    l.broker = rs["ET_BROKER"].Str();
                    l.group = rs["ET_EQUITYGRP"].Str();
                    l.type = rs["ET_EQUITYTYPE"].Str();
                    l.contractDate = rs["ET_EQCONTRACT_DATE"].Date();
                    l.qty = rs["ET_QTY"].Figure();
                    l.rate = rs["ET_RATE"].Figure();
                    l.amountPaise = rs["ET_AMOUNT"].Paise();
                }
                lots.push_back(l);
            }
            orv::db::Transaction trx(c);
            orv::equity::Save_Opening_Lots(c, company, equity, QDate::fromString(args.at(opening + 3), Qt::ISODate), lots);
            trx.Commit();
            std::printf("saved\n");
            return 0;
        }
        if (const int transfer = args.indexOf(QStringLiteral("transfer")); transfer >= 0) {
            orv::db::SetShared(&c);
            std::vector<qint64> lots;
            for (int i = transfer + 3; i < args.size(); ++i) lots.push_back(args.at(i).toLongLong());
            orv::db::Transaction trx(c);
            try {
                orv::equity::Transfer_Demat_Accounts(c, lots, args.at(transfer + 1),
                                                     QDate::fromString(args.at(transfer + 2), Qt::ISODate),
                                                     QStringLiteral("WORKER"));
            } catch (const orv::db::DbError& e) {
                if (e.Number != orv::equity::Lot_Refused) throw;
                std::printf("refused: %s\n", qPrintable(e.Description));
                return 0;
            }
            trx.Commit();
            std::printf("transferred %d\n", static_cast<int>(lots.size()));
            return 0;
        }
        if (const int weigh = args.indexOf(QStringLiteral("weigh-company")); weigh >= 0) {
            orv::db::SetShared(&c);
            orv::db::Row r(QStringLiteral("ZB_COMPANYMST"));
            r.Set(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("W"));
            orv::db::Transaction trx(c);
            const int placed = orv::ledger::Update_Company_Row(c, args.at(weigh + 1).toInt(), r).placed;
            trx.Commit();
            std::printf("placed %d\n", placed);
            return 0;
        }
        if (const int reverse = args.indexOf(QStringLiteral("reverse")); reverse >= 0) {
            // The reversal runs on the session's connection, as a form's does.
            orv::session::Session_Server session;
            session.Open_Connection(orv::test::OptionsFromArguments(args));
            g_SessionServer = &session;
            const qint64 journal = Reverse_Or_Refuse(orv::test::Bill_Reversal(args.at(reverse + 1).toLongLong()));
            g_SessionServer = nullptr;
            std::printf("reversed %lld\n", static_cast<long long>(journal));
            return 0;
        }
        if (const int carry = args.indexOf(QStringLiteral("carry")); carry >= 0) {
            orv::db::SetShared(&c);
            orv::equity::Carry_Request r;
            r.company = args.at(carry + 1).toInt();
            r.group = args.at(carry + 2);
            r.from = QDate::fromString(args.at(carry + 3), Qt::ISODate);
            r.to = QDate::fromString(args.at(carry + 4), Qt::ISODate);
            std::printf("carried %d\n", Carry_Forward(c, r));
            return 0;
        }
        const int cmd = args.indexOf(QStringLiteral("nextval")) >= 0 ? args.indexOf(QStringLiteral("nextval"))
                                                                       : args.indexOf(QStringLiteral("increment"));
        if (cmd < 0) return 2;
        if (args.at(cmd) == QLatin1String("nextval")) {
            const QString seq = args.at(cmd + 1);
            const int n = args.at(cmd + 2).toInt();
            for (int i = 0; i < n; ++i) std::printf("%lld\n", static_cast<long long>(c.NextVal(seq)));
        } else {
            const int n = args.at(cmd + 1).toInt();
            for (int i = 0; i < n; ++i) {
                c.BeginTrans();
                orv::db::Recordset rs(c);
                rs.Open(QStringLiteral("SELECT counter FROM orv_test_counter WHERE id = ?") + c.ForUpdate(), {1});
                const qint64 v = rs[0].Lng();
                QThread::usleep(300);
                c.Execute(QStringLiteral("UPDATE orv_test_counter SET counter = ? WHERE id = ?"), {v + 1, 1});
                c.CommitTrans();
            }
            std::printf("done\n");
        }
    } catch (const orv::db::DbError& e) {
        std::fprintf(stderr, "Error : %s\n", qPrintable(e.Description));
        return 1;
    } catch (const orv::db::Refusal& e) {
        std::fprintf(stderr, "Refused : %s\n%s", qPrintable(e.text),
                         qPrintable(e.informative.isEmpty() ? QString() : e.informative + QLatin1Char('\n')));
        return 1;
    }
    return 0;
}
