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
//                          under TOKEN (line 1); prints "saved ID"
#include "app/Doc_Numbering.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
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
            b.lines = {l};
            try {
                std::printf("saved %lld\n", static_cast<long long>(orv::equity::Save_Bill(b).trxId.value()));
            } catch (const orv::db::Refusal& e) {
                std::fprintf(stderr, "Refused : %s\n", qPrintable(e.text));
                return 1;
            }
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
    }
    return 0;
}
