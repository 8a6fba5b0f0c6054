/*
 * Fills a database with a company, two suppliers and two leases saved through Save_New_Lease, then
 * turns the first lease into a recorded, capitalised and partly paid one by direct updates. Those
 * updates name lease 1 by its literal code and the codes returned by the saves are dropped, so the
 * book needs a database without leases and lease a must be saved before lease b.
 */
#pragma once
// One book of leases that the lease reports are tried on: two lessors,
// two locations, a monthly lease recorded in the books, capitalised and
// partly paid, and a quarterly one that is not recorded.
#include "assets/core/Leases.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>

namespace orv::test {

inline void Define_Lease_Book(orv::db::Connection& c) {
    c.Execute("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (1, 'Alpha Broking', 'ALFA')");
    c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_ACTIVE_YN) VALUES ('S1', 'Orient Leasing', 'Y')");
    c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_ACTIVE_YN) VALUES ('S2', 'Bharat Leasing', 'Y')");
    using orv::assets::Lease_Terms;
    Lease_Terms a;
    a.description = QStringLiteral("Dealing room servers");
    a.supplier = QStringLiteral("S1");
    a.company = 1;
    a.location = QStringLiteral("MUM");
    a.glCode = QStringLiteral("3052");
    a.payFreq = 1;
    a.dueDay = 5;
    a.count = 12;
    a.startMonth = QDate(2005, 4, 1);
    a.endMonth = QDate(2006, 3, 1);
    a.amountPaise = 100000;
    orv::assets::Lease_Changeable am;
    am.totalBillPaise = 1150000;
    am.residualPaise = 11500;
    am.totalCostPaise = 1200000;
    am.idNo = QStringLiteral("SRV-01");
    orv::assets::Save_New_Lease(c, a, am, orv::assets::Make_Lease_Schedule(a.startMonth, 12, 1, 5, 100000),
                                QStringLiteral("ACC"));
    // The copy keeps a's company and GL code. Four instalments three months apart from June 2005
    // fall in June, September, December and March 2006, which is endMonth, and total 4 x 2500.50 =
    // 10002.00.
    Lease_Terms b = a;
    b.description = QStringLiteral("Leased car with a long description that wraps over two lines");
    b.supplier = QStringLiteral("S2");
    b.location = QStringLiteral("PUN");
    b.payFreq = 3;
    // Day 31 is cut to the last day of a shorter month, so the June and September instalments fall
    // due on the 30th.
    b.dueDay = 31;
    b.count = 4;
    b.startMonth = QDate(2005, 6, 1);
    b.endMonth = QDate(2006, 3, 1);
    b.amountPaise = 250050;
    orv::assets::Lease_Changeable bm;
    bm.idNo = QStringLiteral("CAR-0001-MH-12-AB");
    orv::assets::Save_New_Lease(c, b, bm, orv::assets::Make_Lease_Schedule(b.startMonth, 4, 3, 31, 250050),
                                QStringLiteral("ACC"));
    // Lease 1 recorded and capitalised; April and May paid.
    c.Execute("UPDATE ZB_FIN_LEASED_ASSETS SET LA_TRXMAIN_ID = 500, LA_FIXEDASSET_ID = 58 WHERE LA_ASSET_CODE = 1");
    // The table columns hold rupees while the structs hold paise: 1000 here settles an instalment
    // saved as 100000.
    c.Execute("UPDATE ZB_FIN_LEASING_SCHEDULE SET LS_TRXID = 601, LS_AMOUNT_PAID = 1000, LS_PAYMENT_DATE = ?, LS_CHQNO = '111',"
              " LS_TRXTYPE = 'BPV', LS_DOCNO = 11 WHERE LS_ASSET_CODE = 1 AND LS_MONTH = ?",
              {QDate(2005, 4, 5), QDate(2005, 4, 1)});
    // May's instalment is paid only on 20 June, so whether it counts as paid depends on the date a
    // report is drawn up to.
    c.Execute("UPDATE ZB_FIN_LEASING_SCHEDULE SET LS_TRXID = 602, LS_AMOUNT_PAID = 1000, LS_PAYMENT_DATE = ?, LS_CHQNO = '112',"
              " LS_TRXTYPE = 'BPV', LS_DOCNO = 12 WHERE LS_ASSET_CODE = 1 AND LS_MONTH = ?",
              {QDate(2005, 6, 20), QDate(2005, 5, 1)});
}

} // namespace orv::test
