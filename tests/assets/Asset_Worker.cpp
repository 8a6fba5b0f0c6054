// orvelle-assetworker DATABASE-ARGS jv COMPANY PERIOD
//   Creates the depreciation journal of the company's period (YYYY-MM-DD)
//   through the same path as the form. Prints "created TRXID" or
//   "refused TEXT".
// orvelle-assetworker DATABASE-ARGS retire ASSETID DATE
//   Retires the asset in full at the date (realisable value 0, tax block as
//   loaded) through the same path as the form. Prints "retired TRXID" or
//   "refused TEXT".
#include "app/Session_State.h"
#include "assets/core/Depreciation_Jv.h"
#include "assets/core/Retirement.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "support/TestDatabase.h"
#include "support/Sent_Sql.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A statement outside whole units stops the worker, naming it (uncaught).
    orv::test::Read_Sent_Sql({});
    const QStringList args = app.arguments();
    try {
        orv::db::Connection c(orv::test::OptionsFromArguments(args));
        orv::db::SetShared(&c);
        g_UserShortName = QStringLiteral("W%1").arg(QCoreApplication::applicationPid());
        const int retire = args.indexOf(QStringLiteral("retire"));
        if (retire >= 0) {
            using namespace orv::assets;
            const auto a = Load_Retire_Asset(c, args.at(retire + 1).toLongLong());
            if (!a) {
                std::printf("refused Already Marked as Retire\n");
                return 0;
            }
            Retirement_Entry e;
            e.date = QDate::fromString(args.at(retire + 2), Qt::ISODate);
            e.period = Find_Retirement_Period(c, a->company, e.date).value_or(Retirement_Period{});
            e.taxBlock = a->taxBlock;
            const qint64 current = Retirement_Depreciation(c, *a, e.period, e.date, a->cost, a->ncc, a->Accum_Shown());
            try {
                const Retirement_Jv jv = Confirm_Full_Retirement(c, *a, e, Full_Retirement_Result(*a, current, 0));
                std::printf("retired %lld\n", jv.trxId.value());
            } catch (const Jv_Refusal& x) {
                std::printf("refused %s\n", qPrintable(x.message));
            }
            return 0;
        }
        const int cmd = args.indexOf(QStringLiteral("jv"));
        if (cmd < 0) return 2;
        orv::assets::Depre_Jv_Request r;
        r.company = args.at(cmd + 1).toInt();
        r.period = QDate::fromString(args.at(cmd + 2), Qt::ISODate);
        r.docDate = r.period.addMonths(1).addDays(-1);
        r.suplNo = QStringLiteral("00");
        r.user = g_UserShortName;
        try {
            const auto done = orv::assets::Create_Depreciation_Jv(c, r);
            std::printf("created %lld\n", done.trxId.value());
        } catch (const orv::assets::Jv_Refusal& e) {
            std::printf("refused %s\n", qPrintable(e.message));
        }
    } catch (const orv::db::DbError& e) {
        std::fprintf(stderr, "Error : %s\n", qPrintable(e.Description));
        return 1;
    }
    return 0;
}
