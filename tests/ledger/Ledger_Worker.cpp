// orvelle-ledgerworker DATABASE-ARGS post COUNT SEED [TYPE [TYPED_EVERY]]
//   Saves and posts COUNT journals of two to four lines into company 1 of the
//   standard test books, through the same path as the forms: some raise
//   client bills, some settle part of an open bill. Prints "ok TRXID DOCNO"
//   once a document is committed ("ok TRXID DOCNO typed" for a typed number),
//   "refused TEXT" for a document the posting routine turned down, each line
//   flushed at once. TYPE is the journal's transaction type, JV when not
//   given. Given TYPED_EVERY, one journal in that many has its number typed
//   near the barrel's next number as read without a lock (five below to five
//   above: into the gaps typed numbers ahead leave, onto numbers in use, and
//   ahead of the draws).
// orvelle-ledgerworker DATABASE-ARGS bulk asc|desc PERCOMMIT
//   Posts every saved, unposted document of the books with the bulk posting,
//   taken in rising or falling id order. Prints "posted TRXID" or
//   "unposted TRXID TEXT" for each.
#include "app/Posting.h"
#include "app/Session_State.h"
#include "platform/ui/Message_Box.h"
#include "app/Trx_Rows.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "books/Ledger_Books.h"
#include "support/TestDatabase.h"
#include "platform/ui/Guard.h"
#include "support/Sent_Sql.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>


int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A statement outside whole units stops the worker, naming it (uncaught).
    orv::test::Read_Sent_Sql({});
    const QStringList args = app.arguments();
    if (const int bulk = args.indexOf(QStringLiteral("bulk")); bulk >= 0 && bulk + 2 < args.size()) {
        try {
            orv::db::Connection c(orv::test::OptionsFromArguments(args));
            orv::db::SetShared(&c);
            g_UserShortName = QStringLiteral("B%1").arg(args.at(bulk + 1));
            orv::ui::Set_Message_Test_Mode(true);
            orv::db::Recordset rs(c);
            rs.Open(QStringLiteral("SELECT DISTINCT TM_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_FINALISED_FLG = 'N' ORDER BY TM_TRXID ") +
                    (args.at(bulk + 1) == QLatin1String("desc") ? QStringLiteral("DESC") : QStringLiteral("ASC")));
            std::vector<orv::doc::Trx_Id> ids;
            for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs[0].TrxId());
            for (const Bulk_Outcome& o : Post_Docs_In_Bulk(ids, args.at(bulk + 2).toInt())) {
                if (o.posted) std::printf("posted %lld\n", o.trxId.value());
                else std::printf("unposted %lld %s\n", o.trxId.value(), qPrintable(o.message));
            }
            std::fflush(stdout);
        } catch (const orv::db::DbError& e) {
            std::fprintf(stderr, "Error : %s\n", qPrintable(e.Description));
            return 1;
        }
        return 0;
    }
    const int cmd = args.indexOf(QStringLiteral("post"));
    if (cmd < 0 || cmd + 2 >= args.size()) return 2;
    const int count = args.at(cmd + 1).toInt();
    QRandomGenerator rnd(args.at(cmd + 2).toUInt());
    const QString trxType = cmd + 3 < args.size() ? args.at(cmd + 3) : QStringLiteral("JV");
    const int typedEvery = cmd + 4 < args.size() ? args.at(cmd + 4).toInt() : 0;
    try {
        orv::db::Connection c(orv::test::OptionsFromArguments(args));
        orv::db::SetShared(&c);
        g_UserShortName = QStringLiteral("W%1").arg(args.at(cmd + 2));
        orv::ui::Set_Message_Test_Mode(true);  // a worker shows nothing; it reports refusals
        const QStringList parties = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};
        for (int i = 0; i < count; ++i) {
            const int day = 1 + static_cast<int>(rnd.bounded(28));
            const int month = static_cast<int>(rnd.bounded(12));
            const QDate date = QDate(2024, 4, day).addMonths(month);
            Trx_Header h;
            h.year = QStringLiteral("2025");
            h.srcCompany = orv::doc::Company_Id(1);
            h.trxType = trxType;
            h.period = QDate(date.year(), date.month(), 1);
            h.docDate = QDateTime(date, QTime(9, 0));
            std::vector<Trx_Line> lines;
            const double amount = orv::money::FromPaise(1 + static_cast<qint64>(rnd.bounded(1000000)));
            const int kind = static_cast<int>(rnd.bounded(4));
            if (kind == 0) {
                // a client bill against income
                Trx_Line bill = orv::test::Line_Of(1, QStringLiteral("2000"), QStringLiteral("D"), amount);
                bill.partyType = QStringLiteral("C");
                bill.partyCode = parties.at(static_cast<int>(rnd.bounded(parties.size())));
                bill.ownBill = true;
                lines = {bill, orv::test::Line_Of(2, QStringLiteral("4000"), QStringLiteral("C"), amount)};
            } else if (kind == 1) {
                // a receipt settling part of one of the latest open bills
                orv::db::Recordset rs(c);
                rs.Open(QStringLiteral("SELECT TM_TRXID, TM_SRNO, TM_PARTYCODE, TM_BALAMT FROM ZB_FIN_TRXMAIN "
                                       "WHERE TM_GLCODE = ? AND TM_FINALISED_FLG = 'Y' AND TM_LINK_TRXID = TM_TRXID "
                                       "AND TM_LINK_SRNO = TM_SRNO AND TM_BALAMT > 0 ORDER BY TM_TRXID DESC LIMIT 8"),
                        {QStringLiteral("2000")});
                if (rs.RecordCount() == 0) {
                    --i;
                    continue;
                }
                rs.SetAbsolutePosition(static_cast<int>(rnd.bounded(rs.RecordCount())));
                const qint64 balance = rs["TM_BALAMT"].Paise();
                const double part = orv::money::FromPaise(1 + static_cast<qint64>(rnd.bounded(balance)));
                Trx_Line settle = orv::test::Line_Of(2, QStringLiteral("2000"), QStringLiteral("C"), part);
                settle.partyType = QStringLiteral("C");
                settle.partyCode = rs["TM_PARTYCODE"].Str();
                settle.linkTrxId = orv::doc::Trx_Id(rs["TM_TRXID"].Int());
                settle.linkSrNo = rs["TM_SRNO"].Int();
                lines = {orv::test::Line_Of(1, QStringLiteral("1000"), QStringLiteral("D"), part), settle};
            } else {
                // an expense paid from the bank, split over up to three heads
                const int heads = 1 + static_cast<int>(rnd.bounded(3));
                qint64 total = 0;
                for (int k = 0; k < heads; ++k) {
                    const qint64 p = 1 + static_cast<qint64>(rnd.bounded(500000));
                    total += p;
                    lines.push_back(orv::test::Line_Of(k + 1, k == 1 ? QStringLiteral("5100") : QStringLiteral("5000"),
                                         QStringLiteral("D"), orv::money::FromPaise(p)));
                }
                lines.push_back(orv::test::Line_Of(heads + 1, QStringLiteral("1000"), QStringLiteral("C"), orv::money::FromPaise(total)));
            }
            if (typedEvery > 0 && rnd.bounded(typedEvery) == 0) {
                orv::db::Recordset rs(c);
                rs.Open(QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_YEAR = ? AND TB_COMPANY = 1 "
                                       "AND TB_TRX_TYPE = ?"),
                        {h.year, trxType});
                h.autoNumber = false;
                h.docNo = orv::doc::Doc_No(std::max<qint64>(1, rs[0].Lng() - 5 + rnd.bounded(11)));
            }
            orv::ui::Reset_Message_Test_State();
            qint32 id = 0;
            orv::test::Guarded([&] { id = Save_Document(h, lines, true).value(); });
            if (id) std::printf("ok %d %lld%s\n", id, static_cast<long long>(h.docNo.value()), h.autoNumber ? "" : " typed");
            else std::printf("refused %s\n", qPrintable(orv::ui::Shown_Message_Texts().value(0)));
            std::fflush(stdout);
        }
    } catch (const orv::db::DbError& e) {
        std::fprintf(stderr, "Error : %s\n", qPrintable(e.Description));
        return 1;
    }
    return 0;
}
