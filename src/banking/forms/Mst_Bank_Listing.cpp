// The bank master's listing frame: the accounts with their bank, company,
// supplier and GL codes under filters, or the signatories of each account;
// printed as "Banklist.txt" or exported. It only reads.
#include "banking/forms/Mst_Bank.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace bank_master;

namespace {

// The columns of the account list; the table in Init_Account_List_Grid
// follows them.
namespace acc {
// The values count from 0 and serve directly as grid column numbers, Company being 0 and
// RecoFrequency 40. The heading table, the cell list in Populate_Grid and the ranges in
// Visible_Columns all depend on this order, so a new column has to go into the same place in each
// of them.
enum : int {
    Company, BankId, BankCode, BankName, Branch, Address, HoAddress, AccountType, ContactPerson, Designation, Phone,
    Fax, Email, EnteredBy, EnteredDate, UpdatedBy, UpdateDate, AccountName, AccountNo, InterestRate, CreditLimit,
    InterestRate2, Currency, Active, BankGl, ChargesGl, RoundoffGl, OnAccountGl, PrintCheque, ChequeNo, LastChequeNo,
    TrxChargesGl, TrxChargesPay, TrxCharges, TrxPercentage, Supplier, BankCash, MinBalance, AccHandledBy, RtgsIfsc,
    RecoFrequency, Count
};
}

// The columns of the signatory list (two heading rows); the table in
// Init_Signing_List_Grid follows them.
namespace sgn {
// Company to AccountType (0 to 5) describe the account and Person to Instructions (6 to 15) the
// signatory. Populate_Grid fills these two blocks separately, so neither may be mixed into the
// other.
enum : int {
    Company, BankId, BankCode, BankName, Branch, AccountType, Person, Limit, Type, StartDate, StartSignedBy,
    StartLetter, StopDate, StopSignedBy, StopLetter, Instructions, Count
};
}

// The columns each detail choice leaves visible (all of them for the others).
std::vector<int> Visible_Columns(bool bank, bool cheque, bool contact, bool interest) {
    // Stays empty when no flag is set, which Hide_Detail_Columns takes as "leave the columns
    // alone". Only the first set flag counts.
    std::vector<int> cols;
    // Both ends are included, so a range takes in whatever lies between two columns in the enum. A
    // column inserted there becomes visible in that choice too.
    const auto range = [&cols](int from, int to) {
        for (int c = from; c <= to; ++c) cols.push_back(c);
    };
    if (bank) {
        // Columns 0 to 7, both addresses included, plus four single ones: 12 in all.
        range(acc::Company, acc::AccountType);
        cols.insert(cols.end(), {acc::AccountName, acc::AccountNo, acc::BankGl, acc::RecoFrequency});
    } else if (cheque) {
        // Stops at Branch to leave out the two address columns, which stand between it and
        // AccountType; AccountType is then added by itself.
        range(acc::Company, acc::Branch);
        cols.insert(cols.end(), {acc::AccountType, acc::ChequeNo, acc::LastChequeNo});
    } else if (contact) {
        range(acc::Company, acc::Branch);
        range(acc::AccountType, acc::Email);
    } else if (interest) {
        range(acc::Company, acc::Branch);
        cols.push_back(acc::AccountType);
        range(acc::InterestRate, acc::Currency);
        // Runs from 32 to 39 and so also shows Supplier, BankCash, MinBalance and AccHandledBy.
        // TrxChargesGl, at 31, stays out.
        range(acc::TrxChargesPay, acc::RtgsIfsc);
    }
    return cols;
}


// Joins three address fields of the current record with single spaces. An empty middle part keeps
// its separators: "A", "" and "C" give "A  C" with two spaces.
QString Joined(const orv::db::Recordset& rs, const char* a, const char* b, const char* c) {
    return rs[QString::fromLatin1(a)].Str() + QLatin1Char(' ') + rs[QString::fromLatin1(b)].Str() + QLatin1Char(' ') +
           rs[QString::fromLatin1(c)].Str();
}

// A code other than S or J gives a blank cell, as happens for an account without a signatory.
QString Signing_Type_Caption(const QString& code) {
    if (code == QLatin1String("S")) return QStringLiteral("Single");
    if (code == QLatin1String("J")) return QStringLiteral("Joint");
    return QString();
}


// Skips the name lookup for an empty code, which is common here: the signatory columns are blank
// for accounts that have none.
QString Employee(const QString& code) { return code.isEmpty() ? QString() : Get_Employee_Name(code); }

} // namespace

// Builds the filters, the detail choices and the two result grids, and connects the handlers last.
// The picked boxes are read-only, so their text changes through a pick and not by typing;
// Populate_Grid filters by their tags.
void Mst_Bank::Build_Listing_Frame() {
    frm_listing = Named(new QGroupBox(this), "frm_listing");
    auto* layout = new QVBoxLayout(frm_listing);

    auto* filters = new QHBoxLayout();
    Form_Rows rows(frm_listing);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    txt_company->setToolTip(QStringLiteral("Blank For All"));
    const auto active = rows.Options(QString(), {{"Opt_Active", "Active"}, {"Opt_All", "All"}, {"Opt_Inactive", "Inactive"}});
    Opt_Active = active[0];
    Opt_All = active[1];
    Opt_Inactive = active[2];
    const Pick_Row handler = rows.Pick("txt_Acc_Hand", "Cmd_Emp1", QStringLiteral("Account Handled By"), {.readOnly = true});
    txt_Acc_Hand = handler.box;
    txt_Acc_Hand->setToolTip(QStringLiteral("Blank For All"));
    handler.button->setText(QStringLiteral("...."));
    filters->addLayout(rows.Layout());

    auto* details = new QGroupBox(frm_listing);
    auto* detailRows = new QVBoxLayout(details);
    // The buttons share the parent details, and Qt keeps radio buttons of one parent exclusive, so
    // turning one on turns the previous one off.
    const auto option = [&](const char* name, const char* caption) {
        auto* o = Named(new QRadioButton(QString::fromLatin1(caption), details), name);
        detailRows->addWidget(o);
        return o;
    };
    Opt_All_Det = option("Opt_All_Det", "All Details");
    Opt_Bank_Det = option("Opt_Bank_Det", "Bank Details");
    Opt_Chq_Det = option("Opt_Chq_Det", "Cheque Details");
    Opt_Contact_Det = option("Opt_Contact_Det", "Contact Details");
    Opt_Interest_Det = option("Opt_Interest_Det", "Interest  Details");
    Opt_Signing_Det = option("Opt_Signing_Det", "Signing Details");
    // Set before the handlers are connected, so no column work runs while the grids are still
    // missing.
    Opt_All_Det->setChecked(true);
    filters->addWidget(details);

    Fra_Signing = Named(new QGroupBox(frm_listing), "Fra_Signing");
    Form_Rows signRows(Fra_Signing, true);
    const Pick_Row person =
        signRows.Pick("Txt_Signing_Person", "Cmd_Signing_Person", QStringLiteral("Signing Person"), {.readOnly = true});
    Txt_Signing_Person = person.box;
    person.button->setText(QStringLiteral("...."));
    Fra_Signing->setVisible(false);
    filters->addWidget(Fra_Signing);
    filters->addStretch();
    layout->addLayout(filters);

    // Both grids sit in the same layout and take turns: the code that shows one hides the other.
    PG = new PrintGrid(frm_listing);
    layout->addWidget(PG, 1);
    PG_Signing_Details = Named(new PrintGrid(frm_listing), "PG_Signing_Details");
    PG_Signing_Details->setVisible(false);
    layout->addWidget(PG_Signing_Details, 1);

    Listing_Button_Names names;
    Add_Listing_Buttons(
        frm_listing, *layout, names, [this] { cmd_View_Click(); }, [this] { cmd_Print_Click(); },
        [this] { cmd_Excel_Click(); }, [this] { Listing_Close_Click(); });

    // The lists are emptied before the pick opens, so rows found under the old company never stand
    // beside a new one. They stay empty until View is pressed, even if nothing is picked.
    On(company.button, &QPushButton::clicked, this, [this] {
        Reset_List_Grids();
        Pick_Into(txt_company, QStringLiteral("SELECT CP_COMPANYID, CP_NAME FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"), {},
                  QStringLiteral("Select Company"), 1, 2, 2);
    });
    On(handler.button, &QPushButton::clicked, this, [this] {
        Reset_List_Grids();
        Pick_List_Employee(txt_Acc_Hand, QStringLiteral("Select Employee"));
    });
    On(person.button, &QPushButton::clicked, this, [this] {
        // Only the signatory list depends on this filter, so the account list is left as it is.
        Init_Signing_List_Grid();
        Pick_List_Employee(Txt_Signing_Person, QStringLiteral("Select Signing Person"));
    });
    // An option acts when it is turned on, by a click or by the form.
    for (QRadioButton* o : {Opt_Active, Opt_All, Opt_Inactive})
        On(o, &QRadioButton::toggled, this, [this](bool on) {
            // toggled fires both for the button going off and for the one coming on; the test
            // makes one change of choice reset the lists once.
            if (on) Reset_List_Grids();
        });
    On(Opt_All_Det, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Show_All_List_Columns();
    });
    for (QRadioButton* o : {Opt_Bank_Det, Opt_Chq_Det, Opt_Contact_Det, Opt_Interest_Det})
        On(o, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            // Called mainly to bring the account grid back in place of the signatory grid; the
            // next call sets the visibility of each column anyway.
            Show_All_List_Columns();
            Hide_Detail_Columns();
            Fra_Signing->setVisible(false);
        });
    On(Opt_Signing_Det, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Opt_Signing_Det_Click();
    });
}

// Shared by the account handler and the signing person. Offers active employees only, so a former
// employee cannot be chosen as a filter although the name may still appear in the rows.
void Mst_Bank::Pick_List_Employee(QLineEdit* box, const QString& title) {
    Pick_Into(box,
              QStringLiteral("SELECT EM_EMP_CODE, EM_NAME, EM_USER_SHORTNAME FROM ZB_EMPMST WHERE EM_ACTIVE_FLG = 'Y' "
                             "ORDER BY EM_EMP_CODE"),
              {}, title, 1, 2, 2);
}

// Opens the listing with every account state and every detail column, whatever was chosen the last
// time. The company and handler filters are not touched.
void Mst_Bank::Cmd_List_Click() {
    Frame_Window()->showMaximized();
    Opt_All->setChecked(true);
    Show_Frame(frm_listing);
    PG->setVisible(true);
    PG_Signing_Details->setVisible(false);
    Opt_All_Det->setChecked(true);
    // Called directly because setChecked emits toggled only on a change. On the first opening All
    // Details is already on, so its handler would not run.
    Show_All_List_Columns();
}

// Lays the account grid out again. The place of an entry in the table is its column number, so the
// entries must keep the order of the acc values.
void Mst_Bank::Init_Account_List_Grid() {
    Init_Listing_Grid(*PG->Inner_Grid,
                      {{"Company", 1500, 25},          {"Bank Id", 1000, 9},
                       {"Bank Code", 1000, 9},         {"Bank Name", 1500, 25},
                       {"Branch", 1500, 15},           {"Address", 2500, 25},
                       {"Head Office Address", 2500, 25}, {"Account Type", 1500, 15},
                       {"Contact Person", 1200, 12},   {"Designation", 1200, 12},
                       {"Phone", 1000, 15},            {"Fax", 1000, 15},
                       {"Email", 1000, 25},            {"Entered by", 1000, 10},
                       {"Entered Date", 1000, 10},     {"Updated by", 1000, 10},
                       {"Update Date", 1000, 11},      {"Account Name", 1200, 20},
                       {"Account No", 900, 10},        {"Interest Rate", 1500, 10},
                       {"Credit Limit", 1500, 12},     {"Interest Rate(II)", 1500, 10},
                       {"Currency", 1500, 12},         {"Active", 1000, 10},
                       {"Bank GL", 2000, 12},          {"Charges GL", 2000, 12},
                       {"Roundoff GL", 2000, 10},      {"OnAccount GL", 2000, 10},
                       {"Print Cheque", 1000, 1, true}, {"Cheque No", 1500, 10},
                       {"Last Cheque No", 1500, 10},   {"Trx Charges GL", 1500, 12},
                       {"Trx Charges Pay", 1500, 12},  {"Trx Charges", 1500, 12},
                       {"Trx Percentage", 1500, 12},   {"Supplier", 2000, 20},
                       {"Bank/Cash", 900, 5},          {"Min Balance Regd", 1500, 10},
                       {"Acc Handled By", 1100, 10},   {"RTGS/IFSC Code", 1000, 10},
                       {"Reco. Frequency", 1000, 10}});
    // A grid laid out afresh keeps to the detail choice on screen.
    Hide_Detail_Columns();
}

// Builds a heading of two rows: the table supplies the upper one with the group titles, the array
// below the lower one with the single column titles.
void Mst_Bank::Init_Signing_List_Grid() {
    VSFlexGrid& g = *PG_Signing_Details->Inner_Grid;
    Init_Listing_Grid(g, {{"Company", 1500, 13},
                          {"Bank Id", 1000, 9},
                          {"Bank Code", 1000, 9},
                          {"Bank Name", 1500, 12},
                          {"Branch", 1500, 12},
                          {"Account Type", 1500, 13},
                          {"Signing", 1500, 15},
                          {"Signing", 800, 12},
                          {"Signing", 800, 1},
                          {"Resolution/POA for Start", 1200, 13},
                          {"Resolution/POA for Start", 1300, 16},
                          {"Resolution/POA for Start", 1200, 10},
                          {"Resolution/POA for Stop", 1200, 14},
                          {"Resolution/POA for Stop", 1300, 16},
                          {"Resolution/POA for Stop", 1200, 10},
                          {"SPL Instructions", 1200, 12}});
    // The row count is raised before the fixed rows, which cannot exceed it. With both at 2 there
    // is no data row, and that is what Opt_Signing_Det_Click recognises as an empty list.
    g.SetRows(2);
    g.SetFixedRows(2);
    // The array is sized by sgn::Count: a title too many does not compile, while a missing one
    // leaves a null pointer and so a blank heading.
    const char* second[sgn::Count] = {"", "", "", "", "", "", "Person", "limit", "Type", "Date", "Signed By",
                                      "Letter Dated", "Date ", "Signed By", "Letter Dated", ""};
    for (int c = sgn::Company; c < sgn::Count; ++c) {
        g.SetTextMatrix(1, c, QString::fromLatin1(second[c]));
        if (c >= sgn::Person && c <= sgn::StopLetter) g.SetFixedAlignment(c, 4);
    }
    g.SetMergeCells(5);
    // Neighbouring cells with equal text merge in this row, so the three "Signing" cells become
    // one title above Person, limit and Type. The repeated titles in the table must therefore
    // match exactly.
    g.SetMergeRow(0, true);
}

// Empties both lists together, because company, state and handler filter both of them; rows kept
// in either would no longer match the filters shown.
void Mst_Bank::Reset_List_Grids() {
    Init_Account_List_Grid();
    Init_Signing_List_Grid();
}

void Mst_Bank::Show_All_List_Columns() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // PrintCheque stays hidden even under All Details. It is still filled, so that the columns
    // after it keep their numbers.
    for (int c = acc::Company; c < g.Cols(); ++c) g.SetColHidden(c, c == acc::PrintCheque);
    PG->setVisible(true);
    PG_Signing_Details->setVisible(false);
}

// Narrows the account grid to the chosen detail. Under All Details and Signing Details the list is
// empty and the method returns without touching a column.
void Mst_Bank::Hide_Detail_Columns() {
    const std::vector<int> visible = Visible_Columns(Opt_Bank_Det->isChecked(), Opt_Chq_Det->isChecked(),
                                                     Opt_Contact_Det->isChecked(), Opt_Interest_Det->isChecked());
    if (visible.empty()) return;
    VSFlexGrid& g = *PG->Inner_Grid;
    // Sets each column either way, so it works from any earlier state. PrintCheque is in none of
    // the lists and stays hidden here too.
    for (int c = acc::Company; c < g.Cols(); ++c)
        g.SetColHidden(c, std::find(visible.begin(), visible.end(), c) == visible.end());
}

// Decides between showing signatories already loaded and fetching them. Loaded rows are simply
// shown again, for example after a look at Bank Details, without a new query.
void Mst_Bank::Opt_Signing_Det_Click() {
    Fra_Signing->setVisible(true);
    const auto empty = [](PrintGrid& pg) { return pg.Inner_Grid->Rows() == pg.Inner_Grid->FixedRows(); };
    if (!empty(*PG_Signing_Details)) {
        PG_Signing_Details->setVisible(true);
        PG->setVisible(false);
        return;
    }
    // A new fetch starts without a signing person, so an earlier choice does not silently narrow
    // it.
    Txt_Signing_Person->clear();
    Set_Tag(Txt_Signing_Person, QString());
    // If accounts were listed, the user has already asked for a result, so the signatories are
    // fetched under the same filters. With both lists empty nothing runs until View is pressed.
    if (!empty(*PG)) Populate_Grid();
}

// Puts columns and frames in line with the chosen detail before fetching. The account grid is in
// front at this point; Populate_Grid swaps in the signatory grid once it has rows for it.
void Mst_Bank::cmd_View_Click() {
    Show_All_List_Columns();
    Hide_Detail_Columns();
    Fra_Signing->setVisible(Opt_Signing_Det->isChecked());
    Populate_Grid();
}

// Runs one query for either list and fills the matching grid. The signing option picks the extra
// columns, the extra join, the sort order and the target grid, so these four have to be changed
// together.
void Mst_Bank::Populate_Grid() {
    Ensure_Loaded();
    // Done before the query, so a search that finds nothing leaves empty lists and not the
    // previous result. It also means that at most one of the two grids holds rows afterwards.
    Reset_List_Grids();
    Wait_Cursor wait;
    const bool signing = Opt_Signing_Det->isChecked();

    orv::db::Sql_Filter filter;
    // A blank tag adds no condition, which gives the accounts of all companies.
    if (!Tag(txt_company).trimmed().isEmpty()) filter.And(orv::db::Sql_Filter::Literal("BA_COMPANY = ?", {Tag(txt_company).toInt()}));
    // Each of the three choices leaves out accounts whose flag is NULL, All included, since it
    // asks for IS NOT NULL. A flag other than Y or N shows up under All alone, where the list
    // calls it Inactive.
    if (Opt_Active->isChecked()) filter.And(orv::db::Sql_Filter::Literal("BA_ACTIVE_FLG = ?", {QStringLiteral("Y")}));
    else if (Opt_Inactive->isChecked()) filter.And(orv::db::Sql_Filter::Literal("BA_ACTIVE_FLG = ?", {QStringLiteral("N")}));
    else filter.And(orv::db::Sql_Filter::Literal("BA_ACTIVE_FLG IS NOT NULL"));
    filter.And_Equal(QStringLiteral("BA_ACC_HANDLE_BY"), Tag(txt_Acc_Hand).trimmed());

    // %1 takes extra columns and %2 an extra join. WHERE 1 = 1 lets the filter text be appended
    // whether or not it holds a condition. The supplier is outer joined, so accounts without one
    // stay; bank and company must exist for an account to be listed.
    QString sql = QStringLiteral(
        "SELECT ZB_FIN_BANK_ACCOUNTS.*, ZB_FIN_BANKMST.*, CP_NAME, SM_NAME%1 FROM ZB_FIN_BANK_ACCOUNTS "
        "JOIN ZB_FIN_BANKMST ON BM_BANKID = BA_BANKID "
        "JOIN ZB_COMPANYMST ON BA_COMPANY = CP_COMPANYID "
        "LEFT OUTER JOIN ZB_SUPLMST ON SM_SUPPLIER_CODE = BA_SUPLLIER_CODE%2 WHERE 1 = 1");
    if (signing) {
        // The outer join gives one row per signatory: an account with three yields three rows, and
        // one with none yields a single row with blank signing columns.
        sql = sql.arg(QStringLiteral(", BS_BANKCODE, BS_SIGNING_PERSON, BS_SINGLE_JOINT, BS_SIGNING_LIMIT, "
                                     "BS_START_RESOLUTION_DATE, BS_START_RESOLUTION_SIGNED_BY, BS_START_LETTER_DATED, "
                                     "BS_STOP_RESOLUTION_DATE, BS_STOP_RESOLUTION_SIGNED_BY, BS_STOP_LETTER_DATED, "
                                     "BS_SPL_INSTRUCTIONS"),
                      QStringLiteral(" LEFT OUTER JOIN ZB_FIN_SIGNATURE_LIMIT ON BS_BANKCODE = BA_BANKCODE"));
        filter.And_Equal(QStringLiteral("BS_SIGNING_PERSON"), Tag(Txt_Signing_Person).trimmed());
    } else {
        // Both markers must go even when nothing is added, or %1 and %2 would end up in the SQL.
        sql = sql.arg(QString(), QString());
    }
    // Sorting by account code first keeps the signatories of one account on neighbouring rows,
    // which the grouping further down relies on.
    sql += filter.Sql() + QStringLiteral(" ORDER BY BA_BANKCODE") +
           (signing ? QStringLiteral(", BS_SIGNING_PERSON, BS_SIGNING_LIMIT") : QString());

    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, filter.Values());
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("No record Found"), vbCritical);
    // Holds the recordset by reference, so the same call reads the next record after each
    // MoveNext.
    const auto text = [&rs](const char* column) { return rs[QString::fromLatin1(column)].Str(); };

    if (!signing) {
        VSFlexGrid& g = *PG->Inner_Grid;
        // One heading row plus one row per record: 3 records give 4 rows, filled from 1 to 3.
        g.SetRows(1 + rs.RecordCount());
        for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
            // in key order
            const QStringList cells = {
                text("CP_NAME"), text("BM_BANKID"), text("BA_BANKCODE"), text("BM_BANKNAME"), text("BM_BRANCH"),
                Joined(rs, "BM_ADDRESS1", "BM_ADDRESS2", "BM_ADDRESS3"),
                Joined(rs, "BM_HO_ADDRESS1", "BM_HO_ADDRESS2", "BM_HO_ADDRESS3"),
                Account_Type_Caption(text("BA_ACCOUNT_TYPE")), text("BM_CONTACT_PERSON"), text("BM_DESIGNATION"),
                text("BM_PHONE"), text("BM_FAX"), text("BM_EMAIL"), text("BM_ENTERD_BY"),
                List_Date(rs[QStringLiteral("BM_ENTERED_DATE")].Date()), text("BM_UPDATED_BY"),
                List_Date(rs[QStringLiteral("BM_UPDATED_DATE")].Date()), text("BA_ACCOUNT_NAME"), text("BA_ACCOUNTNO"),
                Number_Field(rs[QStringLiteral("BA_INT_RATE")]), Number_Field(rs[QStringLiteral("BA_CR_LIMIT")]),
                Number_Field(rs[QStringLiteral("BA_INT_RATE1")]), text("BA_CURRENCY"),
                text("BA_ACTIVE_FLG") == QLatin1String("Y") ? QStringLiteral("Active") : QStringLiteral("Inactive"),
                Gl_With_Desc(text("BA_GLCODE_BNK"), QStringLiteral(" ")),
                Gl_With_Desc(text("BA_GLCODE_CHARGES"), QStringLiteral("-")),
                Gl_With_Desc(text("BA_GLCODE_ROUNDOFF"), QStringLiteral("-")),
                Gl_With_Desc(text("BA_GLCODE_ONACCOUNT"), QStringLiteral("-")), text("BA_PRINT_CHQ_PRG"),
                text("BA_NEXT_CHQ_NO"), text("BA_LAST_CHQ_NO"),
                Gl_With_Desc(text("BA_GLCODE_TRXCHGS"), QStringLiteral("-")),
                Gl_With_Desc(text("BA_GLCODE_TRXCHGS_PAY"), QStringLiteral("-")),
                Number_Field(rs[QStringLiteral("BA_TRXCHGS")]), Number_Field(rs[QStringLiteral("BA_TRXCHGS_PERC")]),
                text("SM_NAME"),
                text("BA_BANK_CASH_FLG") == QLatin1String("B") ? QStringLiteral("Bank") : QStringLiteral("Cash"),
                Number_Field(rs[QStringLiteral("BA_MIN_BAL_REQD")]), Employee(text("BA_ACC_HANDLE_BY")),
                text("BA_RTGS_IFSC_CODE"), Get_Reco_Frequency(text("BA_RECO_FREQUENCY")).caption};
            // The position in the list decides the column: SM_NAME is at index 35 and goes to
            // Supplier, 35. A value added or left out in the middle would shift all that follow it
            // under the wrong headings.
            for (int c = 0; c < cells.size(); ++c) g.SetTextMatrix(row, acc::Company + c, cells.at(c));
        }
        return;
    }

    // Swapped only now, after the check for an empty result, so the signatory grid comes forward
    // only when it has rows.
    PG->setVisible(false);
    PG_Signing_Details->setVisible(true);
    VSFlexGrid& g = *PG_Signing_Details->Inner_Grid;
    // Two heading rows here, so the records start at row 2.
    g.SetRows(2 + rs.RecordCount());
    QString lastBank;
    for (int row = 2; !rs.Eof(); rs.MoveNext(), ++row) {
        // Rows of one bank that follow each other form one group under the
        // first row's account.
        const QString bank = text("BM_BANKID");
        // The test for row 2 makes sure the first record gets its account cells even if its bank
        // id is empty and so equals the initial lastBank.
        if (row == 2 || bank != lastBank) {
            // from Company to AccountType
            const QStringList head = {text("CP_NAME"), bank, text("BA_BANKCODE"), text("BM_BANKNAME"),
                                      text("BM_BRANCH"), Account_Type_Caption(text("BA_ACCOUNT_TYPE"))};
            // Fills columns 0 to 5 on the first row of a group; on the rows below it they stay
            // blank.
            for (int c = 0; c < head.size(); ++c) g.SetTextMatrix(row, sgn::Company + c, head.at(c));
        }
        lastBank = bank;
        // from Person to Instructions
        const QStringList sign = {
            Employee(text("BS_SIGNING_PERSON")), Number_Field(rs[QStringLiteral("BS_SIGNING_LIMIT")]),
            Signing_Type_Caption(text("BS_SINGLE_JOINT")), Long_Date(rs[QStringLiteral("BS_START_RESOLUTION_DATE")].Date()),
            Employee(text("BS_START_RESOLUTION_SIGNED_BY")), Long_Date(rs[QStringLiteral("BS_START_LETTER_DATED")].Date()),
            Long_Date(rs[QStringLiteral("BS_STOP_RESOLUTION_DATE")].Date()), Employee(text("BS_STOP_RESOLUTION_SIGNED_BY")),
            Long_Date(rs[QStringLiteral("BS_STOP_LETTER_DATED")].Date()), text("BS_SPL_INSTRUCTIONS")};
        // Written on every row, starting at column 6, so the ten values end at Instructions, 15.
        for (int c = 0; c < sign.size(); ++c) g.SetTextMatrix(row, sgn::Person + c, sign.at(c));
    }
}

// Goes by the chosen option and not by which grid is visible, so Print and Excel always take the
// same list.
PrintGrid& Mst_Bank::Chosen_List_Grid() { return Opt_Signing_Det->isChecked() ? *PG_Signing_Details : *PG; }

// Writes the list to a file and then opens that file, in this order because the second step needs
// the first one's output. A standard exception from either step reaches the user as a Refusal with
// the error text.
void Mst_Bank::cmd_Print_Click() {
    try {
        PrintGrid& pg = Chosen_List_Grid();
        Write_Bank_List(pg);
        Open_In_Write(pg.Output_File());
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("Error :") + Error_Description(e), vbCritical);
    }
    // Outside the try block, so it appears only when writing and opening both went through.
    MsgBox(QStringLiteral("Report Printed"));
}

void Mst_Bank::cmd_Excel_Click() { Chosen_List_Grid().Export_To_Excel(); }

// Returns to the bank frame and undoes the maximised window set by Cmd_List_Click. The lists are
// emptied here because the next opening resets them only if its Opt_All switch is an actual
// change. The signing person is cleared as well, while the company and handler filters are left as
// they are.
void Mst_Bank::Listing_Close_Click() {
    frm_listing->setVisible(false);
    Fra_Signing->setVisible(false);
    Frame_Window()->showNormal();
    Show_Frame(Fra_Bank);
    Reset_List_Grids();
    Txt_Signing_Person->clear();
    Set_Tag(Txt_Signing_Person, QString());
}
