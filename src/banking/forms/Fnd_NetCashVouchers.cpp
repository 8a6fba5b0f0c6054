/*
 * Lists the cash batches of one company whose NB_TRXID is still null. Picking a company fills the
 * code box and resets the grid; View then queries by that code and appends one grid row per batch.
 * Print and Excel run no query of their own: they work on PG, so they give what the last View left
 * there.
 */
#include "banking/forms/Fnd_NetCashVouchers.h"

#include "platform/db/Money.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Typed_Input.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Fnd_NetCashVouchers::Fnd_NetCashVouchers() {
    setWindowTitle(QStringLiteral("Import Cash Vouchers"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                       {.max = 6, .readOnly = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    cmdCompany = company.button;
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Add_Listing_Buttons(
        this, *outer, Listing_Button_Names{}, [this] { cmd_View_Click(); },
        [this] { Print_Listing(*PG, QStringLiteral("net_cash.txt"), QStringLiteral("Location Cash Batches")); },
        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });
    // The picker works on the description box and the company code comes back as that box's tag.
    // It is copied to txtCompanyCode because View reads the code from there. The grid is reset so
    // that one company's batches don't stand under another's name.
    On(cmdCompany, &QPushButton::clicked, this, [this] {
        Pick_Company(txtCompanyDesc);
        txtCompanyCode->setText(Tag(txtCompanyDesc));
        Init_Grid();
    });
}

void Fnd_NetCashVouchers::Form_Load() {
    Center_Form(*this);
    Init_Grid();
}

namespace {
// The columns of the batch list; the table in Init_Grid follows them.
enum Col { cBatch, cLocation, cDate, cDocuments, cAmount, cDrCr, cRemarks, cCols };
} // namespace

void Fnd_NetCashVouchers::Init_Grid() {
    Init_Listing_Grid(*PG->Inner_Grid, {{"Batch", 900, 8}, {"Location", 900, 8}, {"Date", 1300, 11},
                                         {"Documents", 1000, 9}, {"Amount", 1500, 16}, {"Dr/Cr", 600, 5},
                                         {"Remarks", 3500, 40}});
}

void Fnd_NetCashVouchers::cmd_View_Click() {
    // The reset runs before both refusals, and the loop below appends to whatever rows the grid
    // has, so it counts on starting from the headings alone.
    Init_Grid();
    if (txtCompanyCode->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT NB_BATCH_ID, NB_LOCATION, NB_BATCH_DATE, NB_DOC_COUNT, NB_AMOUNT, NB_DRCR_FLG, "
                           "NB_REMARKS FROM ZB_FIN_NETCASH_BATCHES WHERE NB_COMPANY = ? AND NB_TRXID IS NULL "
                           "ORDER BY NB_BATCH_DATE, NB_LOCATION, NB_BATCH_ID"),
            {orv::ui::Shown_Whole(txtCompanyCode)});
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral(" No Record Found."));
    VSFlexGrid& g = *PG->Inner_Grid;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The row count before growing is the index of the new row: with one heading row, r is 1,
        // the grid grows to 2 rows and the first batch lands in row 1.
        const int r = g.Rows();
        g.SetRows(r + 1);
        g.SetTextMatrix(r, cBatch, rs["NB_BATCH_ID"].Str());
        g.SetTextMatrix(r, cLocation, rs["NB_LOCATION"].Str());
        // The English locale is fixed so that month names don't follow the machine's settings: 5
        // March 2024 reads 05-Mar-2024 everywhere.
        g.SetTextMatrix(r, cDate, QLocale(QLocale::English).toString(rs["NB_BATCH_DATE"].Date(), QStringLiteral("dd-MMM-yyyy")));
        g.SetTextMatrix(r, cDocuments, rs["NB_DOC_COUNT"].Str());
        g.SetTextMatrix(r, cAmount, orv::money::PaiseText(rs["NB_AMOUNT"].Paise()));
        g.SetTextMatrix(r, cDrCr, rs["NB_DRCR_FLG"].Str());
        g.SetTextMatrix(r, cRemarks, rs["NB_REMARKS"].Str());
    }
}
