/*
 * Describes electricity bills to the shared Bill_Finder and builds its filter rows. Elec_Kind
 * supplies the query, the column names its conditions are built on, the pick lists, the grid's
 * columns and the two actions that open Elec_Bills. The constructor hands that description to the
 * base class before it adds a row, so the row builders can already draw on it, and Finish comes
 * after the last row.
 */
#include "expenses/forms/Fnd_Elec_Bills.h"

#include "expenses/forms/Elec_Bills.h"
#include "platform/ui/Form_Kit.h"

#include <QFrame>

using namespace orv::ui;
using Cell = Bill_Finder_Kind::Cell;

namespace {
Bill_Finder_Kind Elec_Kind() {
    // The select joins the suppliers with an inner join, so a bill whose authority has no supplier
    // row is not listed. Each grid column names a field of the select, so the two must change
    // together; EH_ID sits in a hidden column. The authority pick starts from the meters: an
    // authority with three meters is offered once, one with none not at all.
    return {
        .title = QStringLiteral("Find - Electricity Bills"),
        .grid = "VSF_ELEC",
        .select = QStringLiteral(
            "SELECT s.SM_NAME, h.EH_BILL_NO, h.EH_BILL_DATE, h.EH_METER_NO, h.EH_PERIOD_FROM, h.EH_PERIOD_TO, "
            "h.EH_BILL_NET_AMOUNT, h.EH_ID, h.EH_ENTERED_BY, h.EH_ENTERED_DATE FROM ZB_ELEC_BILLS_HEADER h "
            "JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = h.EH_AUTHORITY"),
        .authority = QStringLiteral("h.EH_AUTHORITY"),
        .number = QStringLiteral("h.EH_METER_NO"),
        .billNo = QStringLiteral("h.EH_BILL_NO"),
        .billDate = QStringLiteral("h.EH_BILL_DATE"),
        .enteredBy = QStringLiteral("h.EH_ENTERED_BY"),
        .id = QStringLiteral("h.EH_ID"),
        .numberCaption = QStringLiteral("Meter No"),
        .numberBox = "Txt_Meter_No",
        .numberButton = "Cmd_Meter_No",
        .numberPick = QStringLiteral("SELECT EM_METER_NO FROM ZB_ELEC_METERS WHERE EM_AUTHORITY LIKE ? ESCAPE '!' ORDER BY EM_ID"),
        .numberPickTitle = QStringLiteral("Select Meter No"),
        .authorityPick = QStringLiteral(
            "SELECT DISTINCT m.EM_AUTHORITY, s.SM_NAME FROM ZB_ELEC_METERS m JOIN ZB_SUPLMST s "
            "ON s.SM_SUPPLIER_CODE = m.EM_AUTHORITY WHERE UPPER(s.SM_NAME) LIKE ? ESCAPE '!'"),
        .columns = {{{"Authority", 3000, 30}, "SM_NAME"},
                    {{"Bill No", 1500, 15}, "EH_BILL_NO"},
                    {{"Bill Date", 1000, 11}, "EH_BILL_DATE", Cell::Day},
                    {{"Meter No", 2200, 15}, "EH_METER_NO"},
                    {{"Period From", 1000, 11}, "EH_PERIOD_FROM", Cell::Day},
                    {{"Period To", 1000, 11}, "EH_PERIOD_TO", Cell::Day},
                    {{"Bill Amount", 1200, 15}, "EH_BILL_NET_AMOUNT", Cell::Amount},
                    {{"", 400, 1, true}, "EH_ID"},
                    {{"Entered By", 1000, 7}, "EH_ENTERED_BY"},
                    {{"Enter Date", 1600, 10}, "EH_ENTERED_DATE", Cell::Stamp}},
        .printFile = QStringLiteral("elecbil.txt"),
        .printTitle = QStringLiteral("Electricity Bills"),
        .open_new = [] { Instance<Elec_Bills>().Show(); },
        .open_bill =
            [](qlonglong id) {
                // The bill form is loaded first, then filled, and shown only once it holds the
                // bill.
                auto& bills = Instance<Elec_Bills>();
                bills.Ensure_Loaded();
                bills.Populate(static_cast<int>(id));
                bills.Show();
            },
    };
}
} // namespace

Fnd_Elec_Bills::Fnd_Elec_Bills() : Bill_Finder(Elec_Kind()) {
    Form_Rows rows(Frame_Header);
    Bill_No_Row(rows);
    Date_Rows(rows);
    Number_Row(rows);
    Authority_Row(rows);
    User_Row(rows);
    Finish(rows);
}
