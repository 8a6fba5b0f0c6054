// The history pages of the asset window: depreciation by year and by
// period, the ledger lines, the retirements, the allocations, and the
// warranty, cover and contract page.
#include "platform/db/Money.h"
#include "assets/forms/Qry_Asset_History.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "assets/core/Asset_Cover.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/External_Commands.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

namespace {
const QColor kTotalBlue(0, 0, 255);

// Empties the grid and lays it out again from a list of headings and widths. The row count is set
// to the fixed rows alone, so the grid starts with headings and no data, and every later AddItem
// lands beneath them. Headings go into row 0 only; a grid with a second heading row must fill row
// 1 itself.
void Set_Columns(VSFlexGrid& g, int fixedRows, std::initializer_list<std::pair<const char*, int>> columns) {
    g.Clear();
    g.SetCols(static_cast<int>(columns.size()));
    g.SetRows(fixedRows);
    g.SetFixedRows(fixedRows);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetBackColorBkg(QColor(0xF0, 0xF0, 0xF0));
    int c = 0;
    for (const auto& [heading, width] : columns) {
        g.SetTextMatrix(0, c, QString::fromUtf8(heading));
        // A width of 0 means "set none here": the column keeps whatever width the grid gives it
        // and is not hidden by this.
        if (width > 0) g.SetColWidth(c, width);
        ++c;
    }
}

// The columns of the page's other grids; each table of headings and widths
// follows its keys (the ledger lines' and the allocations' are in the header).
namespace depre { enum : int { Year, Amount, Count }; }
namespace curr { enum : int { Period, Depreciation, JvTrxType, JvNo, Adjustment, Count }; }
namespace retire {
// AddItem fills cells by position, so a new key here needs its heading in init_RetirementGrid and
// its value in Populate_Retirement at the same place.
enum : int { Date, Quantity, BookValue, AccumDepre, GainLoss, SaleProceeds, InvoiceNo, InvoiceDate, Customer, Count };
}
namespace amc { enum : int { Supplier, Status, From, To, Count }; }
namespace insu {
// Thirteen keys, matched by position with the thirteen headings of init_GridInsurance and the
// thirteen values added in Populate_Warranty_Insurance_AMC. A change in one list shifts the cells
// under the wrong headings unless the other two follow.
enum : int {
    Required, Reason, Company, Policy, SumInsured, From, To, Premium, Remarks, MarketSource, MarketRate, AsOn,
    AuthorisedBy, Count
};
}

// A null amount gives a blank cell, so it can be told apart from a stored zero.
QString Amount(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::PaiseText(f.Paise()); }
// The locale is fixed to English so that the month name does not follow the workstation's
// language: 5 March 2024 gives 05/Mar/2024. An invalid date gives empty text.
QString Slash_Date(const QDate& d) { return d.isValid() ? QLocale(QLocale::English).toString(d, QStringLiteral("dd/MMM/yyyy")) : QString(); }
} // namespace

// Takes a page's loader as a member pointer and runs it on this window. A loader that fails midway
// leaves the rows it had already added, without the totals that come after its loop.
void Qry_Asset_History::Run_Loader(void (Qry_Asset_History::*loader)()) {
    // One failing page keeps none of the later ones from loading.
    try {
        (this->*loader)();
    } catch (const orv::db::DbError& e) {
        // Only a DbError ends here as a message. An exception of an unrelated type passes on to
        // the caller, and the pages still to be loaded are then not reached by this route.
        MsgBox(QStringLiteral("Error :") + e.Description, vbCritical);
    }
}

// Populate_Depre runs this before its query, so a reload starts from bare headings and an asset
// without rows shows an empty page instead of the previous asset's years.
void Qry_Asset_History::init_DepreGrid() {
    Set_Columns(*VSF_Depre, 1, {{"Year", 800}, {"Amount", 1300}});
    VSF_Depre->SetColAlignment(depre::Year, 4);
    VSF_Depre->SetColAlignment(depre::Amount, 7);
    VSF_Depre->SetColFormat(depre::Amount, QStringLiteral("0.00"));
}

void Qry_Asset_History::init_CurrDepreGrid() {
    Set_Columns(*VSF_Curr_Depre, 1, {{"Period", 1200}, {"Depreciation", 1200}, {"JV TrxType", 1000}, {"JV No", 1000},
                                     {"Adjustment", 1200}});
    VSF_Curr_Depre->SetColAlignment(curr::Depreciation, 7);
    VSF_Curr_Depre->SetColFormat(curr::Depreciation, QStringLiteral("0.00"));
}

// The columns follow the history_trans keys, and Populate_Asset_Trans adds its nine values in the
// same order. Debit and credit have a column each, so the two sides can be totalled apart.
void Qry_Asset_History::init_TransGrid() {
    Set_Columns(*VSF_Trans, 1, {{"Trx Type", 700}, {"Doc No", 700}, {"Doc Date", 1100}, {"Particulars", 2500},
                                {"Party Name", 1500}, {"GLcode", 700}, {"GL Description", 1500}, {"Amount Dr", 1100},
                                {"Amount Cr", 1100}});
    VSF_Trans->SetColAlignment(history_trans::DocNo, 1);
    VSF_Trans->SetColAlignment(history_trans::AmountDr, 7);
    VSF_Trans->SetColAlignment(history_trans::AmountCr, 7);
    VSF_Trans->SetColFormat(history_trans::AmountDr, QStringLiteral("0.00"));
    VSF_Trans->SetColFormat(history_trans::AmountCr, QStringLiteral("0.00"));
}

// Builds a heading of two rows in which neighbouring cells with equal text merge. "Invoice
// Details" stands twice in row 0 and becomes one heading over "No." and "Date"; the other headings
// repeat in row 1 and merge downwards into one tall cell.
void Qry_Asset_History::init_RetirementGrid() {
    VSFlexGrid& g = *VSF_Retirement;
    Set_Columns(g, 2, {{"Date", 1000}, {"Quantity", 1200}, {"Book Value Retired", 1200},
                       {"Accumulated Depreciation", 1200}, {"Gain/Loss", 1200}, {"Sale Proceeds", 1200},
                       {"Invoice Details", 1200}, {"Invoice Details", 1000}, {"Customer Name", 2500}});
    // Copies each heading down first; the two invoice cells are overwritten afterwards. In the
    // other order the copy would wipe "No." and "Date".
    for (int c = retire::Date; c < retire::Count; ++c) g.SetTextMatrix(1, c, g.TextMatrix(0, c));
    g.SetTextMatrix(1, retire::InvoiceNo, QStringLiteral("No."));
    g.SetTextMatrix(1, retire::InvoiceDate, QStringLiteral("Date"));
    g.SetMergeCells(5);
    g.SetMergeRow(0, true);
    for (int c = retire::Date; c < retire::Count; ++c) g.SetMergeCol(c, true);
    for (int c : {retire::Quantity, retire::BookValue, retire::AccumDepre, retire::GainLoss, retire::SaleProceeds})
        g.SetColAlignment(c, 7);
    // Quantity is aligned with the amounts above but left out here: it is not money, and
    // Populate_Retirement passes its text as Stored_Number_Text makes it.
    for (int c : {retire::BookValue, retire::AccumDepre, retire::GainLoss, retire::SaleProceeds})
        g.SetColFormat(c, QStringLiteral("0.00"));
}

void Qry_Asset_History::init_AllocationGrid() {
    VSFlexGrid& g = *VSF_Allocation;
    // The tag holds the start date of the open allocation. Populate_Allocation writes it only when
    // it meets such a row, so without this reset the date of the asset shown before would stay.
    g.SetTag(QString());
    Set_Columns(g, 1, {{"From date", 1000}, {"To date", 1000}, {"Employee", 1500}, {"Team", 1000}, {"Location", 1000},
                       {"Subloc-1", 1000}, {"Subloc-2", 1000}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}});
    // Of the twelve columns the first seven show names and dates; the last five carry the codes
    // behind them and are hidden. The loop relies on the keys from EmployeeCode to SubLoc2Code
    // being consecutive.
    for (int c = history_alloc::EmployeeCode; c <= history_alloc::SubLoc2Code; ++c) g.SetColHidden(c, true);
    g.SetSelectionMode(1);
}

void Qry_Asset_History::init_AMCgrid() {
    Set_Columns(*vsf_AMC, 1, {{"AMC Supplier", 2000}, {"Status", 1500}, {"From Date", 1200}, {"To Date", 1200}});
    vsf_AMC->SetExplorerBar(5);
    vsf_AMC->SetWordWrap(true);
    // With word wrap on, the heading row gets a height of its own so that long headings have room
    // for a second line.
    vsf_AMC->SetRowHeight(0, 500);
    for (int c : {amc::From, amc::To}) {
        vsf_AMC->SetColDataType(c, 7);
        vsf_AMC->SetColFormat(c, QStringLiteral("dd-MMM-yyyy"));
    }
}

// Five columns are listed with width 0 (Policy, Sum Insured, Premium, Market rate and Ason Date).
// They are still part of the grid and are filled like the rest; compare the allocation grid, which
// hides its code columns explicitly.
void Qry_Asset_History::init_GridInsurance() {
    Set_Columns(*vsf_Insurance, 1,
                {{"Insurance Required", 900}, {"Reason", 2000}, {"Insurance Company", 2000}, {"Policy", 0},
                 {"Sum Insured", 0}, {"From Date", 1200}, {"To Date", 1200}, {"Premium", 0}, {"Remarks", 2000},
                 {"Market rate Source", 1000}, {"Market rate", 0}, {"Ason Date", 0}, {"Authorised By", 2000}});
    vsf_Insurance->SetExplorerBar(5);
    vsf_Insurance->SetWordWrap(true);
    vsf_Insurance->SetRowHeight(0, 500);
    // No column format is set for these dates, unlike in the AMC grid, because Slash_Date already
    // delivers them as dd/MMM/yyyy text.
    for (int c : {insu::From, insu::To, insu::AsOn}) vsf_Insurance->SetColDataType(c, 7);
}

// The database adds up each year, so the grid gets one row per year, oldest first, and then a
// total over all years.
void Qry_Asset_History::Populate_Depre() {
    Wait_Cursor wait;
    init_DepreGrid();
    orv::db::Recordset rs(App_Conn());
    // The placeholder %1 takes an SQL expression that yields the year's sum in paise. That is why
    // TOTAL is read below as a whole number with Lng and not through Amount, which is for columns
    // holding the stored amount.
    rs.Open(QStringLiteral("SELECT DP_YEAR, %1 AS TOTAL FROM ZB_FA_DEPRE_HISTORY WHERE DP_ID = ? GROUP BY DP_YEAR "
                           "ORDER BY DP_YEAR")
                .arg(orv::money::Sum_Paise_Sql(App_Conn(), QStringLiteral("DP_AMOUNT"))),
            {assetId_});
    // Leaving here keeps an asset without history from getting a Total row and a blank line under
    // the headings.
    if (rs.Eof()) return;
    VSFlexGrid& g = *VSF_Depre;
    for (; !rs.Eof(); rs.MoveNext())
        g.AddItem({rs["DP_YEAR"].Str(), rs["TOTAL"].IsNull() ? QString() : orv::money::PaiseText(rs["TOTAL"].Lng())});
    g.Subtotal(1);
    // The position is set before the total is made, since it governs where the total row is put.
    g.SetSubtotalPosition(1);
    g.Subtotal(2, -1, depre::Amount, QStringLiteral("0.00"), {}, kTotalBlue, true, QStringLiteral("Total"));
    // Adds an empty closing row. It comes after the total has been worked out, so it plays no part
    // in it.
    g.AddItem();
}

// Shows the opening depreciation followed by one row per period record, and a total that takes in
// both.
void Qry_Asset_History::Populate_CurrDepre() {
    Wait_Cursor wait;
    init_CurrDepreGrid();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT DP_OP_DEPRE, DP_PERIOD, DP_AMOUNT, DP_TRXTYPE, DP_DOCNO, DP_ADJ_TYPE FROM ZB_FA_DEPRE "
                           "WHERE DP_ID = ? ORDER BY DP_PERIOD"),
            {assetId_});
    // The opening figure below is read from the first record, so there must be one before going
    // on.
    if (rs.Eof()) return;
    VSFlexGrid& g = *VSF_Curr_Depre;
    // Reads the opening figure from the first record without moving on, so the loop still starts
    // with that record and lists its period. The opening figures of later records are not used.
    g.AddItem({QStringLiteral("Opening"), Amount(rs["DP_OP_DEPRE"])});
    for (; !rs.Eof(); rs.MoveNext()) {
        // Only M and L are put into words; any other code, or none, leaves the Adjustment cell
        // blank.
        const QString adj = rs["DP_ADJ_TYPE"].Str();
        g.AddItem(QStringList{Date_Cell_Text(rs["DP_PERIOD"].Date()), Amount(rs["DP_AMOUNT"]), rs["DP_TRXTYPE"].Str(), rs["DP_DOCNO"].Str(),
                              adj == QLatin1String("M")   ? QStringLiteral("Change in Method")
                              : adj == QLatin1String("L") ? QStringLiteral("Life Expired")
                                                          : QString()});
    }
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    // The Opening row counts too: an opening of 1000.00 and three periods of 100.00 give a total
    // of 1300.00.
    g.Subtotal(2, -1, curr::Depreciation, QStringLiteral("0.00"), {}, kTotalBlue, true, QStringLiteral("Total"));
}

void Qry_Asset_History::Populate_Asset_Trans() {
    Wait_Cursor wait;
    init_TransGrid();
    orv::db::Recordset rs(App_Conn());
    // The ledger master is an inner join, so a line appears only if its GL code exists there; the
    // supplier is a left join, so a line without a party still appears. The party type is limited
    // to S or null because the party code is looked up as a supplier code. GL code must stay first
    // in the sort order: the subtotals group neighbouring rows with equal codes.
    rs.Open(QStringLiteral("SELECT t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_PARTICULARS, s.SM_NAME, t.TM_GLCODE,"
                           " g.GM_GLDESC, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG"
                           " FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE"
                           " LEFT JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = t.TM_PARTYCODE"
                           " WHERE t.TM_ASSET_ID = ? AND (t.TM_PARTYTYPE = 'S' OR t.TM_PARTYTYPE IS NULL)"
                           " ORDER BY t.TM_GLCODE, t.TM_TRXTYPE, t.TM_DOCNO"),
            {assetId_});
    if (rs.Eof()) return;
    VSFlexGrid& g = *VSF_Trans;
    for (; !rs.Eof(); rs.MoveNext()) {
        // D and C are tested separately, so a line fills one side only, and a line with any other
        // flag shows no amount on either side.
        const bool debit = rs["TM_DRCR_FLG"].Str() == QLatin1String("D");
        g.AddItem(QStringList{rs["TM_TRXTYPE"].Str(), rs["TM_DOCNO"].Str(), Date_Cell_Text(rs["TM_DOCDATE"].Date()), rs["TM_PARTICULARS"].Str(), rs["SM_NAME"].Str(), rs["TM_GLCODE"].Str(),
                              rs["GM_GLDESC"].Str(), debit ? Amount(rs["TM_AMOUNT_CONVERTED"]) : QString(),
                              rs["TM_DRCR_FLG"].Str() == QLatin1String("C") ? Amount(rs["TM_AMOUNT_CONVERTED"]) : QString()});
    }
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    // First a total per GL code, then, with -1 in place of a group column, one over the whole
    // grid. The sides are not netted: a debit of 500.00 and a credit of 200.00 under one code give
    // 500.00 and 200.00.
    for (int c : {history_trans::AmountDr, history_trans::AmountCr})
        g.Subtotal(2, history_trans::GlCode, c, QStringLiteral("0.00"), {}, kTotalBlue, true, QStringLiteral("Total"));
    for (int c : {history_trans::AmountDr, history_trans::AmountCr})
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), {}, kTotalBlue, true, QStringLiteral("Total"));
}

// Exports the grid as it stands, subtotals included, without asking the database again.
void Qry_Asset_History::Cmd_Trx_Excel_Click() {
    const QString path = g_AppDataPath + QStringLiteral("\\Export1") + QStringLiteral(".csv");
    const QString file = orv::shell::Report_Path(path);
    // A failed save ends the action here, before the desktop is asked to open the file, and the
    // message names the path that was tried.
    if (!VSF_Trans->SaveGrid(file)) throw orv::db::Refusal(QStringLiteral("The file ") + file + QStringLiteral(" cannot be written"));
    orv::shell::Open_With_Desktop(file);
}

void Qry_Asset_History::Populate_Retirement() {
    Wait_Cursor wait;
    init_RetirementGrid();
    orv::db::Recordset rs(App_Conn());
    // Quantity and accumulated depreciation come from the asset's header and so repeat on each
    // retirement row; gain, proceeds, invoice and customer belong to the single retirement.
    rs.Open(QStringLiteral("SELECT r.FT_RETIREMENT_DATE, h.AH_QUANTITY, h.AH_ASSET_COST, h.AH_ACCUM_DEPRE, r.FT_PROFIT_GAIN,"
                           " r.FT_SALE_VALUE, r.FT_INVOICE_NO, r.FT_INVOICE_DATE, r.FT_CUSTOMER"
                           " FROM ZB_FA_RETIREMENT r JOIN ZB_FA_ASSETS_HEADER h ON h.AH_ID = r.FT_ID"
                           " WHERE r.FT_ID = ? ORDER BY r.FT_RETIREMENT_DATE"),
            {assetId_});
    if (rs.Eof()) return;
    VSFlexGrid& g = *VSF_Retirement;
    for (; !rs.Eof(); rs.MoveNext())
        g.AddItem(QStringList{Date_Cell_Text(rs["FT_RETIREMENT_DATE"].Date()), Stored_Number_Text(rs["AH_QUANTITY"]), Amount(rs["AH_ASSET_COST"]), Amount(rs["AH_ACCUM_DEPRE"]), Amount(rs["FT_PROFIT_GAIN"]),
                              Amount(rs["FT_SALE_VALUE"]), rs["FT_INVOICE_NO"].Str(), Date_Cell_Text(rs["FT_INVOICE_DATE"].Date()), rs["FT_CUSTOMER"].Str()});
    g.AddItem();
}

// Fills the allocation list and then resets the entry boxes for a new allocation. There is no
// early return for an empty result, because an asset without allocations still needs its boxes
// cleared and its buttons set.
void Qry_Asset_History::Populate_Allocation() {
    init_AllocationGrid();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT AL_FROM_DATE, AL_TO_DATE, AL_LOC, AL_SUBLOC1, AL_SUBLOC2, AL_TEAM, AL_EMPLOYEE"
                           " FROM ZB_FA_ASSETS_LOCATIONS WHERE AL_ASSET_ID = ? ORDER BY AL_FROM_DATE DESC"),
            {assetId_});
    VSFlexGrid& g = *VSF_Allocation;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Names come first for the reader, then the five codes they were looked up from, in the
        // hidden columns. The order must follow the history_alloc keys.
        g.AddItem(QStringList{Date_Cell_Text(rs["AL_FROM_DATE"].Date()), Date_Cell_Text(rs["AL_TO_DATE"].Date()), Get_Employee_Name(rs["AL_EMPLOYEE"].Str()),
                              Get_Sundry_Desc(10, rs["AL_TEAM"].Str()), Get_Sundry_Desc(6, rs["AL_LOC"].Str()), Get_SubLoc1_Desc(rs["AL_SUBLOC1"].Str()),
                              Get_SubLoc2_Desc(rs["AL_SUBLOC2"].Str()), rs["AL_EMPLOYEE"].Str(), rs["AL_TEAM"].Str(), rs["AL_LOC"].Str(), rs["AL_SUBLOC1"].Str(), rs["AL_SUBLOC2"].Str()});
        // A row without an end date is the allocation in force, and its start date is kept in the
        // grid's tag. Rows run from newest to oldest, so if several were open the earliest start
        // would remain.
        if (rs["AL_TO_DATE"].IsNull()) g.SetTag(Date_Cell_Text(rs["AL_FROM_DATE"].Date()));
    }
    // Done after the rows are in, since the widths follow the contents, and only over the visible
    // columns.
    g.AutoSize(history_alloc::From, history_alloc::SubLoc2);
    // An allocation can be saved only when the window has found an asset.
    Cmd_Save_Allocation->setEnabled(found_);
    for (QLineEdit* box : {Txt_Emp_New, txtTeam_New, txtLocation_New, Txt_Subloc1_New, Txt_Subloc2_New}) {
        box->clear();
        // Text and tag are emptied together; a tag left behind would keep the earlier choice alive
        // behind an empty box.
        Set_Tag(box, QString());
    }
    cmdTeam->setEnabled(true);
    cmdLocation->setEnabled(true);
    // The effective date starts as today by the database server, so a wrong workstation clock does
    // not matter.
    Dtp_wef->Set_Value(Get_Server_Date().date());
}

// Unticking the box clears the four warranty fields and disables them; ticking it only enables
// them and leaves their contents alone.
void Qry_Asset_History::Warranty_Rule() {
    const bool on = chk_Warranty_YN->isChecked();
    if (!on) {
        txt_Warranty_SrNo->clear();
        txt_Warranty_Supl->clear();
        dtp_Warranty_From->Set_Value(QDate());
        dtp_Warranty_To->Set_Value(QDate());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{txt_Warranty_SrNo, txt_Warranty_Supl, dtp_Warranty_From, dtp_Warranty_To})
        w->setEnabled(on);
}

// Loads three things with one recordset: the current terms from the asset header, then the AMC
// history, then the insurance history. Each Open replaces the previous result, so its fields must
// be copied to the controls before the next.
void Qry_Asset_History::Populate_Warranty_Insurance_AMC() {
    orv::db::Recordset rs(App_Conn());
    // The supplier table is joined twice, for the insurer and for the AMC supplier, and the
    // aliases keep the two SM_NAME columns apart. All lookups are left joins, with the record type
    // tested in the join itself, so an asset with no insurer, rate source or authoriser still
    // returns its row.
    rs.Open(QStringLiteral("SELECT h.AH_WARRANTY_YN, h.AH_WARRANTY_SRNO, h.AH_WARRANTY_SUPL, h.AH_WARRANTY_FROMDATE,"
                           " h.AH_WARRANTY_TODATE, h.AH_INSU_REQUIRED_YN, h.AH_INSU_REASON, i.SM_NAME AS INSURER, h.AH_INSU_POLICY_NO,"
                           " h.AH_INSU_SUM_INSURED, h.AH_INSU_FROM, h.AH_INSU_TO, h.AH_INSU_PREMIUM, h.AH_REMARKS,"
                           " m.SM_DESC, h.AH_INSU_MARKET_RATE, h.AH_INSU_MKTRATE_ASON, e.EM_NAME, a.SM_NAME AS AMC_SUPPLIER,"
                           " h.AH_AMC_STATUS, h.AH_AMC_START_DT, h.AH_AMC_END_DT"
                           " FROM ZB_FA_ASSETS_HEADER h"
                           " LEFT JOIN ZB_SUPLMST i ON i.SM_SUPPLIER_CODE = h.AH_INSU_COMPANY"
                           " LEFT JOIN ZB_SUNDRYMST m ON m.SM_RECTYPE = 57 AND m.SM_CODE = h.AH_INSU_MARKETRATE_SRC"
                           " LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = h.AH_INSU_AUTHORISED_BY"
                           " LEFT JOIN ZB_SUPLMST a ON a.SM_SUPPLIER_CODE = h.AH_AMC_SUPPLIER"
                           " WHERE h.AH_ID = ?"),
            {assetId_});
    if (!rs.Eof()) {
        chk_Warranty_YN->setChecked(rs["AH_WARRANTY_YN"].Str() == QLatin1String("Y"));
        // Must run before the fields are filled. For an asset without warranty it clears and
        // disables them, and any stored details are then written in and stay readable; run
        // afterwards, it would wipe them. The direct call also sets the fields when the tick does
        // not change, a case in which Qt sends no toggled signal.
        Warranty_Rule();
        txt_Warranty_SrNo->setText(rs["AH_WARRANTY_SRNO"].Str());
        txt_Warranty_Supl->setText(rs["AH_WARRANTY_SUPL"].Str());
        dtp_Warranty_From->Set_Value(rs["AH_WARRANTY_FROMDATE"].Date());
        dtp_Warranty_To->Set_Value(rs["AH_WARRANTY_TODATE"].Date());
        chk_InsuranceYN->setChecked(rs["AH_INSU_REQUIRED_YN"].Str() == QLatin1String("Y"));
        txt_Insu_Reason->setText(rs["AH_INSU_REASON"].Str());
        Txt_Inv_Comp->setText(rs["INSURER"].Str());
        txt_Policy->setText(rs["AH_INSU_POLICY_NO"].Str());
        Txt_SumInsured->setText(Stored_Number_Text(rs["AH_INSU_SUM_INSURED"]));
        DTP_From->Set_Value(rs["AH_INSU_FROM"].Date());
        DTP_To->Set_Value(rs["AH_INSU_TO"].Date());
        Txt_Premium->setText(Stored_Number_Text(rs["AH_INSU_PREMIUM"]));
        Txt_Remarks->setText(rs["AH_REMARKS"].Str());
        txt_MktRate_Src->setText(rs["SM_DESC"].Str());
        Txt_MarketRate->setText(Stored_Number_Text(rs["AH_INSU_MARKET_RATE"]));
        Dtp_Marketrate_ason->Set_Value(rs["AH_INSU_MKTRATE_ASON"].Date());
        txt_Authorised_By->setText(rs["EM_NAME"].Str());
        txt_Amc_Supplier->setText(rs["AMC_SUPPLIER"].Str());

        txt_Amc_Status->setText(orv::assets::Amc_Status_Text(rs["AH_AMC_STATUS"].Str()));
        dtp_AMC_From->Set_Value(rs["AH_AMC_START_DT"].Date());
        dtp_AMC_To->Set_Value(rs["AH_AMC_END_DT"].Date());
    }
    // The two history lists are loaded whether or not the header query found a row.
    rs.Open(QStringLiteral("SELECT s.SM_NAME, a.AMC_HIS_STATUS, a.AMC_HIS_START_DT, a.AMC_HIS_END_DT FROM ZB_FA_AMC_HISTORY a"
                           " LEFT JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = a.AMC_HIS_SUPPLIER WHERE a.AMC_HIS_AHID = ?"
                           " ORDER BY a.AMC_HIS_ID"),
            {assetId_});
    init_AMCgrid();
    for (; !rs.Eof(); rs.MoveNext())
        vsf_AMC->AddItem(QStringList{rs["SM_NAME"].Str(), orv::assets::Amc_Status_Text(rs["AMC_HIS_STATUS"].Str()), Date_Cell_Text(rs["AMC_HIS_START_DT"].Date()),
                                     Date_Cell_Text(rs["AMC_HIS_END_DT"].Date())});
    rs.Open(QStringLiteral("SELECT h.INSU_HIS_REQUIREDYN, h.INSU_HIS_REASON, s.SM_NAME, h.INSU_HIS_POLICYNO,"
                           " h.INSU_HIS_SUM_INSURED, h.INSU_HIS_FROM, h.INSU_HIS_TO, h.INSU_HIS_PREMIUM, h.INSU_HIS_REMARKS,"
                           " m.SM_DESC, h.INSU_HIS_MARKET_RATE, h.INSU_HIS_MARKETRATE_ASON, e.EM_NAME"
                           " FROM ZB_FA_INSURANCE_HISTORY h"
                           " LEFT JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = h.INSU_HIS_COMPANY"
                           " LEFT JOIN ZB_SUNDRYMST m ON m.SM_RECTYPE = 57 AND m.SM_CODE = h.INSU_HIS_MARKETRATE_SRC"
                           " LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = h.INSU_HIS_AUTHORISED_BY"
                           " WHERE h.INSU_HIS_AH_ID = ? ORDER BY h.INSU_HIS_ID"),
            {assetId_});
    init_GridInsurance();
    for (; !rs.Eof(); rs.MoveNext()) {
        // Y and N become Yes and No; anything else, null included, leaves the cell blank.
        const QString req = rs["INSU_HIS_REQUIREDYN"].Str();
        vsf_Insurance->AddItem(QStringList{req == QLatin1String("Y")   ? QStringLiteral("Yes")
                                           : req == QLatin1String("N") ? QStringLiteral("No")
                                                                       : QString(),
                                           rs["INSU_HIS_REASON"].Str(), rs["SM_NAME"].Str(), rs["INSU_HIS_POLICYNO"].Str(), Stored_Number_Text(rs["INSU_HIS_SUM_INSURED"]), Slash_Date(rs["INSU_HIS_FROM"].Date()),
                                           Slash_Date(rs["INSU_HIS_TO"].Date()), Stored_Number_Text(rs["INSU_HIS_PREMIUM"]), rs["INSU_HIS_REMARKS"].Str(), rs["SM_DESC"].Str(), Stored_Number_Text(rs["INSU_HIS_MARKET_RATE"]),
                                           Slash_Date(rs["INSU_HIS_MARKETRATE_ASON"].Date()), rs["EM_NAME"].Str()});
    }
}
