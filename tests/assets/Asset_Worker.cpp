// orvelle-assetworker DATABASE-ARGS jv COMPANY PERIOD
//   Creates the depreciation journal of the company's period (YYYY-MM-DD)
//   through the same path as the form. Prints "created TRXID" or
//   "refused TEXT".
#include "app/Session_State.h"
#include "assets/core/Depreciation_Jv.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        orv::db::Connection c(orv::test::OptionsFromArguments(args));
        orv::db::SetShared(&c);
        const int cmd = args.indexOf(QStringLiteral("jv"));
        if (cmd < 0) return 2;
        g_UserShortName = QStringLiteral("W%1").arg(QCoreApplication::applicationPid());
        orv::assets::Depre_Jv_Request r;
        r.company = args.at(cmd + 1).toInt();
        r.period = QDate::fromString(args.at(cmd + 2), Qt::ISODate);
        r.docDate = r.period.addMonths(1).addDays(-1);
        r.suplNo = QStringLiteral("00");
        r.user = g_UserShortName;
        try {
            const auto done = orv::assets::Create_Depreciation_Jv(c, r);
            std::printf("created %d\n", done.trxId);
        } catch (const orv::assets::Jv_Refusal& e) {
            std::printf("refused %s\n", qPrintable(e.message));
        }
    } catch (const orv::db::DbError& e) {
        std::fprintf(stderr, "Error : %s\n", qPrintable(e.Description));
        return 1;
    }
    return 0;
}
