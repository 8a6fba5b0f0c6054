/*
 * Supplies the base form with the parcels that still had shares left at the start of 1 April 2004.
 * It adds no fields of its own, so the buttons are built straight away.
 */
#include "equity/forms/Upd_Org_ConDate_OPB.h"

#include "app/App_Conn.h"
#include "platform/db/Money.h"
#include "platform/ui/Controls.h"

#include <QDate>
#include <QLineEdit>

Upd_Org_ConDate_OPB::Upd_Org_ConDate_OPB() : Upd_Org_ConDate_Form(QStringLiteral("Update Original Purchase Date(Opening)"), false) {
    Build_Buttons();
}

QString Upd_Org_ConDate_OPB::Parcel_Query(QVariantList& values) const {
    const int company = orv::ui::Tag(txtComp).toInt();
    // a purchase adds its quantity, any other row takes its own off; a sale
    // after the cut-off does not count
    values = {company, company, QDate(2004, 4, 1)};
    // A parcel of 100 with 60 sold before the limit sums to 40 and is listed; with all 100 sold it
    // sums to 0 and drops out.
    return QStringLiteral(
        "SELECT p.ET_TRXID, p.ET_EQCONTRACT_DATE, p.ET_VALLANNO, p.ET_EQUITY_ID, e.EM_SHORTNAME, p.ET_BILLNO, p.ET_BILLDATE, "
        "p.ET_QTY, p.ET_RATE, p.ET_AMOUNT, p.ET_EQYEAR, p.ET_ORGPUR_DATE FROM ZB_EQUITY_TRX p "
        "JOIN ZB_EQUITYMST e ON e.EM_ID = p.ET_EQUITY_ID WHERE p.ET_COMPANY = ? AND p.ET_TRXID IN ("
        "SELECT ET_LINK_TRXID FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQCONTRACT_DATE < ? GROUP BY ET_LINK_TRXID "
        "HAVING %1 <> 0) "
        "ORDER BY p.ET_TRXID")
        .arg(orv::money::Sum_Shares_Sql(QStringLiteral("CASE WHEN ET_EQUITY_TRX = 'P' THEN ET_QTY ELSE 0 - ET_QTY END")));
}
