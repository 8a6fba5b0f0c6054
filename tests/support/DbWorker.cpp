// orvelle-dbworker DATABASE-ARGS COMMAND ...
//   nextval SEQ COUNT      prints COUNT values of the sequence, one a line
//   increment COUNT        COUNT times: in a transaction, read the counter
//                          row under a row lock, wait a little, write it + 1
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        orv::db::Connection c(orv::test::OptionsFromArguments(args));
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
