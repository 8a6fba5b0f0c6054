/*
 * Describes telephone bills to the shared Bill_Finder and adds two filters of its own, company and
 * status. Tel_Kind supplies the query, the pick lists, the grid's columns and the actions that
 * open Tel_Bills. Clear_Own and Filter_Own override the base class's hooks: one resets the dates
 * and the status option, the other adds the company and status conditions. Both rely on controls
 * the constructor has built.
 */
#include "expenses/forms/Fnd_Tel_Bills.h"

#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "expenses/core/Tel_Number_Change.h"
#include "expenses/forms/Tel_Bills.h"
#include "platform/db/Recordset.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orv::ui;
using Cell = Bill_Finder_Kind::Cell;

namespace {
Bill_Finder_Kind Tel_Kind() {
    // The select carries BH_TRXID_MAIN though no column shows it, because the status column's
    // function reads it. As in any inner join, a bill whose authority is missing from the
    // suppliers is not listed. The authorities offered are those with a row in ZB_TEL_CHARGES,
    // each once however many charges it has.
    return {
        .title = QStringLiteral("Find - Telephone Bills"),
        .grid = "VSF_TEL",
        .select = QStringLiteral(
            "SELECT s.SM_NAME, h.BH_BILL_NO, h.BH_BILL_DATE, h.BH_TEL_NO, h.BH_PERIOD_FROM, h.BH_PERIOD_TO, "
            "h.BH_BILL_AMOUNT, h.BH_ID, h.BH_STATUS, h.BH_TRXID_MAIN, h.BH_PERIOD_MAIN, h.BH_ENTERED_BY, "
            "h.BH_ENTERED_DATE FROM ZB_TEL_BILLS_HEADER h JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = h.BH_AUTHORITY"),
        .authority = QStringLiteral("h.BH_AUTHORITY"),
        .number = QStringLiteral("h.BH_TEL_NO"),
        .billNo = QStringLiteral("h.BH_BILL_NO"),
        .billDate = QStringLiteral("h.BH_BILL_DATE"),
        .enteredBy = QStringLiteral("h.BH_ENTERED_BY"),
        .id = QStringLiteral("h.BH_ID"),
        .numberCaption = QStringLiteral("Telephone No"),
        .numberBox = "Txt_Tel_No",
        .numberButton = "Cmd_Tel_No",
        .numberPick = QStringLiteral("SELECT DT_TELE_NO FROM ZB_TELEPHONES WHERE DT_AUTHORITY LIKE ? ESCAPE '!' ORDER BY DT_ID"),
        .numberPickTitle = QStringLiteral("Select Telephone"),
        .authorityPick = QStringLiteral(
            "SELECT DISTINCT c.TA_AUTHORITY AS Code, s.SM_NAME AS Name FROM ZB_TEL_CHARGES c "
            "JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = c.TA_AUTHORITY WHERE UPPER(s.SM_NAME) LIKE ? ESCAPE '!'"),
        .columns = {{{"Authority", 2295, 30}, "SM_NAME"},
                    {{"Bill No", 1500, 15}, "BH_BILL_NO"},
                    {{"Bill Date", 1005, 11}, "BH_BILL_DATE", Cell::Day},
                    {{"Telephone No", 1710, 15}, "BH_TEL_NO"},
                    {{"Period From", 1005, 11}, "BH_PERIOD_FROM", Cell::Day},
                    {{"Period To", 1005, 11}, "BH_PERIOD_TO", Cell::Day},
                    {{"Bill Amount", 1050, 15}, "BH_BILL_AMOUNT", Cell::Amount},
                    {{"BH ID", 400, 1, true}, "BH_ID"},
                    {{"Status", 1260, 21}, "BH_STATUS", Cell::Text,
                     [](const orv::db::Recordset& rs) {
                         // The word shown depends on two fields, the stored status and whether the
                         // bill has a main transaction, so bills with the same BH_STATUS can read
                         // differently.
                         return orv::expenses::Tel_Bill_Status_Word(rs["BH_STATUS"].Str(), !rs["BH_TRXID_MAIN"].IsNull());
                     }},
                    {{"Accual Period", 1005, 8}, "BH_PERIOD_MAIN", Cell::Month},
                    {{"Enter By", 1100, 10}, "BH_ENTERED_BY"},
                    {{"Enter Date", 1600, 19}, "BH_ENTERED_DATE", Cell::Stamp}},
        .open_new = [] { Instance<Tel_Bills>().Show(); },
        .open_bill = [](qlonglong id) { Instance<Tel_Bills>().Populate_View(id, false); },
    };
}
} // namespace

Fnd_Tel_Bills::Fnd_Tel_Bills() : Bill_Finder(Tel_Kind()) {
    Form_Rows rows(Frame_Header);
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    // Kept as a member because Filter_Own reads the company from it; it has no initial value, so
    // it must be set before a filter is built.
    Txt_Comp = comp.box;
    Authority_Row(rows);
    Number_Row(rows);
    Bill_No_Row(rows);
    Date_Rows(rows);
    User_Row(rows);
    // Creates the options behind Opt_All and Status_Code, so it has to come before anything that
    // clears the form or builds the filter.
    Add_Status_Options(rows);
    Finish(rows);
    On(comp.button, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Comp);
    });
}

void Fnd_Tel_Bills::Clear_Own() {
    // A date ticked later starts from the year's start and today.
    const QDate today = orv::session::Business_Day();
    DTP_FromDt->Set_Value(Get_Year_Start(today));
    DTP_ToDt->Set_Value(today);
    // The empty dates must go in after the real ones. The other way round, the pickers would be
    // left holding the year's start and today, instead of no date.
    DTP_FromDt->Set_Value(QDate());
    DTP_ToDt->Set_Value(QDate());
    Opt_All->setChecked(true);
}

// Extends a statement that already has its WHERE, since the text added starts with AND. The values
// must follow the order of the question marks, status first and company second, behind those
// already in the list. The company is cast to text because LIKE compares text, and its code comes
// from the box's tag, not from the text shown. A NULL status or company matches no LIKE pattern,
// so such a bill is left out.
void Fnd_Tel_Bills::Filter_Own(QString& sql, QVariantList& values) const {
    const QString status = Status_Code();
    sql += QStringLiteral(" AND h.BH_STATUS LIKE ? AND CAST(h.BH_COMPANY AS VARCHAR(10)) LIKE ? ESCAPE '!'");
    values << Pattern(status) << Like_Code_Or_All(Tag(Txt_Comp));
}
