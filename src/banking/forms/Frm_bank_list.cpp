/*
 * Shows bank accounts with their bank, signatories, cheque books and limits in one wide read-only
 * grid, to be printed or exported. Form_Load builds the headings from the Columns table;
 * Populate_Grid runs one joined query and adds a row for each record. The keys, the Columns table
 * and the cell list in Populate_Grid share one order, and that order alone ties a value to its
 * heading. Printing goes by way of a file: the list is written first, then the output file is sent
 * to the printer.
 */
#include "banking/forms/Frm_bank_list.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Text_Reports.h"
#include "banking/forms/Mst_Bank.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLocale>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace bank_master;

namespace {

// The columns of the bank list.
namespace bl {
// Each key is a column number, and Count, being last, gives their total of 52. A new column needs
// an entry at the same place here, in Columns and in the cell list. A cell missing from that list
// shifts the rest: without the empty one for Unused at 37, the minimum balance would land in 37
// and not in 38.
enum : int {
    BankId, BankCode, BankName, Branch, Address, HoAddress, AccountType, ContactPerson, Designation, Phone, Fax, Email,
    EnteredBy, EnteredDate, UpdatedBy, UpdateDate, AccountName, AccountNo, Company, InterestRate, CreditLimit,
    InterestRate2, Currency, Active, BankGl, ChargesGl, RoundoffGl, OnAccountGl, PrintCheque, ChequeNo, LastChequeNo,
    TrxChargesGl, TrxChargesPay, TrxCharges, TrxPercentage, Supplier, BankCash, Unused, MinBalance, SigningLimit,
    SignFromDate, SignToDate, SignPerson, ResolutionDate, BookNo, BookFromNo, BookToNo, LimitFrom, LimitUpto,
    LimitCredit, LimitInterest, LimitInterest2, Count
};
}

// The heading, screen width and print width of each column, following the
// keys; the unused column has none and stays empty.
struct Column {
    // Null for the unused column alone. Init_Bank_List_Grid leaves that column out by its key and
    // does not test this pointer.
    const char* heading;
    int width;
    // Kept apart from the screen width because the two do not go together: Bank Code has 1200 on
    // screen and 10 in print, Phone 1000 and 15.
    int print;
};
// Sized by Count, so one entry too many does not compile. One too few does compile, and leaves the
// last column with a null heading and zero widths.
const Column Columns[bl::Count] = {
    {"Bank Id", 1200, 10},          {"Bank Code", 1200, 10},        {"Bank Name", 1500, 15},
    {"Branch", 1500, 15},           {"Address", 2500, 25},          {"Head Office Address", 2500, 25},
    {"Account Type", 1500, 15},     {"Contact Person", 1200, 12},   {"Designation", 1200, 12},
    {"Phone", 1000, 15},            {"Fax", 1000, 15},              {"Email", 1000, 25},
    {"Entered by", 1000, 20},       {"Entered Date", 1000, 15},     {"Updated by", 1000, 20},
    {"Update date", 1000, 15},      {"Account Name", 1200, 20},     {"Account No", 900, 10},
    {"Company", 900, 15},           {"Interest Rate", 1500, 12},    {"Credit Limit", 1500, 12},
    {"Interest Rate(II)", 1500, 12}, {"Currency", 1500, 12},        {"Active", 1000, 10},
    {"Bank GL", 2000, 20},          {"Charges GL", 2000, 20},       {"Roundoff GL", 2000, 20},
    {"OnAccount GL", 2000, 20},     {"Print Cheque", 1000, 1},      {"Cheque No", 1500, 15},
    {"Last Cheque No", 1500, 15},   {"Trx Charges GL", 2000, 20},   {"Trx Charges Pay", 2000, 20},
    {"Trx Charges", 2000, 20},      {"Trx Percentage", 2000, 20},   {"Supplier", 2000, 20},
    {"Bank/Cash", 1000, 10},        {nullptr, 0, 0},                {"Min Balance Regd", 1500, 15},
    {"Signing Limit", 1500, 15},    {"Sign From Date", 1500, 15},   {"Sign To Date", 1500, 15},
    {"Sign Person", 1500, 15},      {"Resolution Date", 1500, 15},  {"Book No", 1500, 15},
    {"Book from No", 1500, 15},     {"Book To No", 1500, 15},       {"Bank Limit From", 1500, 15},
    {"Bank Limit Upto", 1500, 15},  {"Credit Limit", 1500, 15},     {"Bank Limit Interest ", 1500, 15},
    {"Bank Limit Interest(II)", 1500, 15}};
} // namespace

Frm_bank_list::Frm_bank_list() {
    setWindowTitle(QStringLiteral("List"));
    auto* outer = new QVBoxLayout(this);
    pg = Named(new PrintGrid(this), "pg");
    outer->addWidget(pg, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmd_print", "PRINT", QStringLiteral("&Print"), [this] { cmd_print_Click(); });
    strip.Add("cmd_close", "CLOSE", QStringLiteral("Clos&e"), [this] { Unload(); });
    strip.Add("cmd_excel", "EXCEL", QStringLiteral("E&xcel"), [this] { pg->Export_To_Excel(); });
    resize(900, 500);
}

void Frm_bank_list::Form_Load() {
    Center_Form(*this);
    Init_Bank_List_Grid();
}

void Frm_bank_list::Init_Bank_List_Grid() {
    // The rows live in the grid inside the PrintGrid, while Print and Excel are both started from
    // pg itself.
    VSFlexGrid& g = *pg->Inner_Grid;
    g.SetCols(bl::Count);
    // Cuts the grid back to its heading row; data rows are added later from row 1 on.
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetTabBehavior(1);
    g.SetEditable(0);
    g.SetAllowUserResizing(1);
    for (int c = bl::BankId; c < bl::Count; ++c) {
        // Its table entry would give this column an empty heading and a width of 0. Skipped, it
        // keeps the width the grid gives it.
        if (c == bl::Unused) continue;
        g.SetTextMatrix(0, c, QString::fromLatin1(Columns[c].heading));
        g.SetColWidth(c, Columns[c].width);
        g.SetColData(c, Columns[c].print);
    }
    // Hidden but still filled by Populate_Grid, so the columns after it keep their numbers.
    g.SetColHidden(bl::PrintCheque, true);
}

void Frm_bank_list::Populate_Grid() {
    // Has to come before any row is added: loading builds the headings and sets the grid to one
    // row, and run later it would wipe the list.
    Ensure_Loaded();
    // Every account with its bank; its supplier, signatory lines, cheque
    // books and dated limits where it has them (each list joined on its own,
    // so an account gives one row for each combination).
    orv::db::Recordset rs(App_Conn());
    // The inner join leaves out an account whose bank is not found; the outer joins keep an
    // account that lacks the rest, with nulls in those columns. Because the lists multiply, two
    // signatory lines, three cheque books and two limits give 2 x 3 x 2 = 12 rows for one account.
    // The order keeps the rows of an account together.
    rs.Open(QStringLiteral(
        "SELECT BM_BANKID, BM_BANKNAME, BM_BRANCH, BM_ADDRESS1, BM_ADDRESS2, BM_ADDRESS3, BM_HO_ADDRESS1, "
        "BM_HO_ADDRESS2, BM_HO_ADDRESS3, BM_TYPE, BM_CONTACT_PERSON, BM_DESIGNATION, BM_PHONE, BM_FAX, BM_EMAIL, "
        "BM_ENTERD_BY, BM_ENTERED_DATE, BM_UPDATED_BY, BM_UPDATED_DATE, "
        "BA_BANKID, BA_BANKCODE, BA_ACCOUNT_NAME, BA_ACCOUNTNO, BA_COMPANY, BA_INT_RATE, BA_CR_LIMIT, BA_INT_RATE1, "
        "BA_CURRENCY, BA_ACTIVE_FLG, BA_GLCODE_BNK, BA_GLCODE_CHARGES, BA_GLCODE_ROUNDOFF, BA_GLCODE_ONACCOUNT, "
        "BA_PRINT_CHQ_PRG, BA_NEXT_CHQ_NO, BA_LAST_CHQ_NO, BA_GLCODE_TRXCHGS, BA_GLCODE_TRXCHGS_PAY, BA_TRXCHGS, "
        "BA_TRXCHGS_PERC, BA_SUPLLIER_CODE, BA_BANK_CASH_FLG, BA_ENTERED_BY, BA_ENTERED_DATE, BA_UPDATED_BY, "
        "BA_UPDATED_DATE, BA_MIN_BAL_REQD, "
        "BS_BANKCODE, BS_SIGNING_LIMIT, BS_FROM_DATE, BS_TO_DATE, BS_PERSON, BS_RESOLUTION_DATE, "
        "BC_BANKCODE, BC_BOOK_NO, BC_FROM_NO, BC_TO_NO, "
        "BL_BANKCODE, BL_FROM_DATE, BL_TO_DATE, BL_CR_LIMIT, BL_INT_RATE, BL_INT_RATE1, SM_NAME "
        "FROM ZB_FIN_BANK_ACCOUNTS JOIN ZB_FIN_BANKMST ON BA_BANKID = BM_BANKID "
        "LEFT OUTER JOIN ZB_SUPLMST ON SM_SUPPLIER_CODE = BA_SUPLLIER_CODE "
        "LEFT OUTER JOIN ZB_FIN_SIGNATURE_LIMIT ON BS_BANKCODE = BA_BANKCODE "
        "LEFT OUTER JOIN ZB_FIN_CHEQUE_SERIES ON BC_BANKCODE = BA_BANKCODE "
        "LEFT OUTER JOIN ZB_FIN_BANK_LIMITS ON BL_BANKCODE = BA_BANKCODE "
        "ORDER BY BM_BANKID, BA_BANKCODE, BS_SIGNING_PERSON, BS_SIGNING_LIMIT, BC_BOOK_NO, BC_FROM_NO, BL_FROM_DATE"));
    VSFlexGrid& g = *pg->Inner_Grid;
    // This helper and the ones after it hold rs by reference and read whatever record it stands
    // on, so they are of use only inside the loop, before MoveNext.
    const auto text = [&rs](const char* column) { return rs[QString::fromLatin1(column)].Str(); };
    const auto number = [&rs](const char* column) { return Number_Field(rs[QString::fromLatin1(column)]); };
    const auto date = [&rs](const char* column) { return List_Date(rs[QString::fromLatin1(column)].Date()); };
    // The two blanks go in whatever the parts hold: an address with only its first line filled
    // ends in two blanks.
    const auto joined = [&text](const char* a, const char* b, const char* c) {
        return text(a) + QLatin1Char(' ') + text(b) + QLatin1Char(' ') + text(c);
    };
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        // The grid grows by one just before the row is filled: from the heading alone, Rows() goes
        // from 1 to 2 and row 1 can be written. The count in row matches only if the grid starts
        // with nothing but its heading.
        g.SetRows(g.Rows() + 1);
        // Taken out beforehand because it is used twice: an invalid date must give an empty cell,
        // and a valid one is shown in the short format of the locale, unlike the other dates,
        // which go through List_Date.
        const QDate resolution = rs[QStringLiteral("BS_RESOLUTION_DATE")].Date();
        // in key order
        const QStringList cells = {
            text("BM_BANKID"), text("BA_BANKCODE"), text("BM_BANKNAME"), text("BM_BRANCH"),
            joined("BM_ADDRESS1", "BM_ADDRESS2", "BM_ADDRESS3"), joined("BM_HO_ADDRESS1", "BM_HO_ADDRESS2", "BM_HO_ADDRESS3"),
            text("BM_TYPE"), text("BM_CONTACT_PERSON"), text("BM_DESIGNATION"), text("BM_PHONE"), text("BM_FAX"),
            text("BM_EMAIL"), text("BM_ENTERD_BY"), date("BM_ENTERED_DATE"), text("BM_UPDATED_BY"),
            date("BM_UPDATED_DATE"), text("BA_ACCOUNT_NAME"), text("BA_ACCOUNTNO"), text("BA_COMPANY"),
            number("BA_INT_RATE"), number("BA_CR_LIMIT"), number("BA_INT_RATE1"), text("BA_CURRENCY"),
            text("BA_ACTIVE_FLG") == QLatin1String("Y") ? QStringLiteral("Active") : QStringLiteral("Inactive"),
            Gl_With_Desc(text("BA_GLCODE_BNK"), QStringLiteral(" ")),
            Gl_With_Desc(text("BA_GLCODE_CHARGES"), QStringLiteral("-")),
            Gl_With_Desc(text("BA_GLCODE_ROUNDOFF"), QStringLiteral("-")),
            Gl_With_Desc(text("BA_GLCODE_ONACCOUNT"), QStringLiteral("-")), text("BA_PRINT_CHQ_PRG"),
            text("BA_NEXT_CHQ_NO"), text("BA_LAST_CHQ_NO"), Gl_With_Desc(text("BA_GLCODE_TRXCHGS"), QStringLiteral("-")),
            Gl_With_Desc(text("BA_GLCODE_TRXCHGS_PAY"), QStringLiteral("-")), number("BA_TRXCHGS"),
            number("BA_TRXCHGS_PERC"), text("SM_NAME"),
            text("BA_BANK_CASH_FLG") == QLatin1String("B") ? QStringLiteral("Bank") : QStringLiteral("Cash"), QString(),
            number("BA_MIN_BAL_REQD"), number("BS_SIGNING_LIMIT"), date("BS_FROM_DATE"), date("BS_TO_DATE"),
            text("BS_PERSON"), resolution.isValid() ? QLocale().toString(resolution, QLocale::ShortFormat) : QString(),
            text("BC_BOOK_NO"), text("BC_FROM_NO"), text("BC_TO_NO"), date("BL_FROM_DATE"), date("BL_TO_DATE"),
            number("BL_CR_LIMIT"), number("BL_INT_RATE"), number("BL_INT_RATE1")};
        // Written by position, so the list must have one entry for each key, the unused one
        // included. Among them, an active flag other than Y reads Inactive and a bank or cash flag
        // other than B reads Cash, also when the flag is empty. The bank GL is joined to its
        // description by a blank, the other GL codes by a dash.
        for (int c = 0; c < cells.size(); ++c) g.SetTextMatrix(row, bl::BankId + c, cells.at(c));
    }
}

void Frm_bank_list::cmd_print_Click() {
    try {
        // Must come before Print_File, which is given the name of the output file and not the
        // grid.
        Write_Bank_List(*pg);
        Print_File(pg->Output_File());
    } catch (const std::exception& e) {
        // A failure in either step is passed on as a Refusal with the cause in its text, so the
        // user is told why and the message below is not reached.
        throw orv::db::Refusal(QStringLiteral("Error :") + Error_Description(e), vbCritical);
    }
    // Shown once both calls have returned without an exception; it does not look at the state of
    // the printer.
    MsgBox(QStringLiteral("Report Printed"), vbOKOnly);
}
