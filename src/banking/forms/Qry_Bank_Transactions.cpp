/*
 * Lists the bank transactions of one company, narrowed by bank, party, cheque, amount and cheque
 * date, with totals per bank and overall. View turns the boxes into a Bank_Trx_Criteria, fetches
 * the rows and fills the grid. Totals then adds what is not in the rows: the bank name at the head
 * of each run, and the sums. It runs again after a sort, taking the names from bankNames_, which
 * View has filled. Print writes the grid as it then stands to a text file.
 */
#include "banking/forms/Qry_Bank_Transactions.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "banking/core/Bank_Transactions.h"
#include "platform/db/Money.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

namespace {

// These words are more than captions: Pick_Party and View compare against them, so a changed word
// has to be changed there too.
const char* const kPartyItems[] = {"All", "Miscellaneous", "Client", "Issuer", "Supplier", "Employee", "Depositor",
                                   "Other Parties"};
// Matched to kPartyItems by position, so the two lists must keep the same order and length. Index
// 4 is Supplier and gives S; index 0, All, gives an empty code.
const char* const kPartyCodes[] = {"", "M", "C", "I", "S", "E", "D", "O"};

} // namespace

// Lays out the query boxes and wires the pickers. The code boxes of company and bank are
// read-only, so what they hold comes from a pick list.
Qry_Bank_Transactions::Qry_Bank_Transactions() {
    setWindowTitle(QStringLiteral("Bank Transactions Query"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_Company_Code", "Cmd_Company", QStringLiteral("Company"), {.width = 60, .readOnly = true},
                                    "Txt_Company_Desc");
    Txt_Company_Code = comp.box;
    Cmd_Company = comp.button;
    Txt_Company_Desc = comp.desc;
    const Pick_Row bank = rows.Pick("Txt_Bank_Code", "Cmd_Bank", QStringLiteral("Bank"), {.width = 60, .readOnly = true},
                                    "Txt_Bank_Name");
    Txt_Bank_Code = bank.box;
    Cmd_Bank = bank.button;
    Txt_Bank_Name = bank.desc;
    rows.Add(new QLabel(QStringLiteral("[  Blank For All  ]"), this));
    Cmb_Party = Named(new QComboBox(this), "Cmb_Party");
    for (const char* item : kPartyItems) Cmb_Party->addItem(QLatin1String(item));
    rows.Add(Cmb_Party, QStringLiteral("Party"));
    const Pick_Row party = rows.Pick("Txt_Party", "Cmd_Party", QString());
    Txt_Party = party.box;
    Cmd_Party = party.button;
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    // An amount to look for, of either sign: a number is all it asks for.
    Txt_Amount = rows.Money("Txt_Amount", QStringLiteral("Amount"), {}, orv::typed::Kind::Amount().Signed());
    Txt_ChqNo = rows.Text("Txt_ChqNo", QStringLiteral("Cheque No"), {.max = 25});
    DTP_From = rows.Date("DTP_From", QStringLiteral("From Date"), true);
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"), true);
    outer->addLayout(rows.Layout());
    Add_Grid_And_Buttons(*outer, [this] {
        Clear_Query_Fields();
        Init_Query_Grid();
    });

    // The pick fills the name box and leaves the company's id in its tag; the id is copied to the
    // code box, which the bank list, the employee list and View read.
    On(Cmd_Company, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Company_Desc);
        Txt_Company_Code->setText(Tag(Txt_Company_Desc));
    });
    // The accounts listed are those of the chosen company, so a company is needed first. The name
    // goes into its box through Pick_Into, and the code is taken from the first column.
    On(Cmd_Bank, &QPushButton::clicked, this, [this] {
        if (Txt_Company_Code->text().trimmed().isEmpty()) {
            throw orv::db::Refusal(QStringLiteral("Select the company"), vbInformation).Focus(Cmd_Company);
        }
        const Lov_Picker pick = Pick_Into(
            Txt_Bank_Name,
            QStringLiteral("SELECT a.BA_BANKCODE AS Code, b.BM_BANKNAME AS BankName FROM ZB_FIN_BANK_ACCOUNTS a "
                           "JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID WHERE a.BA_COMPANY = ? "
                           "AND a.BA_BANK_CASH_FLG = 'B' ORDER BY a.BA_BANKCODE"),
            {orv::ui::Shown_Whole(Txt_Company_Code)}, QStringLiteral("Select Bank"));
        Txt_Bank_Code->setText(pick.Get_Column_1());
    });
    // Party text and code belong to the type chosen before, so both go when the user picks another
    // type. The signal comes from the user's choice alone; Clear_Query_Fields, which sets the
    // index itself, empties the party box on its own.
    On(Cmb_Party, &QComboBox::activated, this, [this](int) {
        Txt_Party->clear();
        Set_Tag(Txt_Party, QString());
    });
    On(Cmd_Party, &QPushButton::clicked, this, [this] { Pick_Party(); });
    // Sorting moves lines between banks: the totals follow.
    On(PG->Inner_Grid, &VSFlexGrid::AfterSort, this, [this] { Totals(); });
}

void Qry_Bank_Transactions::Form_Load() {
    Clear_Query_Fields();
    Init_Query_Grid();
}

// Empties the conditions and the result together, so no lines stay on screen without the
// conditions that found them. View also calls it when a query finds nothing.
void Qry_Bank_Transactions::Clear_Query_Fields() {
    for (QLineEdit* box : {Txt_Company_Code, Txt_Company_Desc, Txt_Bank_Code, Txt_Bank_Name, Txt_Party, Txt_Amount, Txt_ChqNo}) {
        box->clear();
        // Tags are conditions too: the one on Txt_Party is the party code View searches by, and
        // left behind it would go on filtering with the box empty.
        Set_Tag(box, QString());
    }
    Cmb_Party->setCurrentIndex(0);
    // An invalid date stands for no date, and View then sets no date range.
    DTP_From->Set_Value(QDate());
    DTP_To->Set_Value(QDate());
    // Keeps the heading rows and drops the rest. With no lines left there is nothing to print or
    // export, so both buttons go off until View has filled the grid.
    PG->Inner_Grid->SetRows(PG->Inner_Grid->FixedRows());
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
}

namespace {
// The columns of the query grid; the table in Init_Query_Grid follows them.
enum Col { cBankCode, cBankName, cTrxType, cDocNo, cDocDate, cChqNo, cChqDate, cPartyType, cParty, cDebit, cCredit, cCols };
} // namespace

// Called before each fill as well as at load, so that totals and hidden columns from the last
// query don't carry over.
void Qry_Bank_Transactions::Init_Query_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Subtotal(1);
    // The entries stand in the order of Col; a column added or moved there has to be added or
    // moved here as well, or values land under the wrong heading.
    Init_Listing_Grid(g, {{"Bank Code", 500, 1, true}, {"Bank Name", 2000, 20}, {"Trx Type", 750, 6}, {"Doc No", 700, 6},
                          {"Doc Date", 1100, 11}, {"Chq No", 700, 10}, {"Chq Date", 1100, 11}, {"Party Type", 500, 6},
                          {"Party", 2000, 35}, {"Amount (Dr.)", 1400, 13}, {"Amount (Cr.)", 1400, 13}});
    g.SetSubtotalPosition(0);
    for (int c : {cDebit, cCredit}) {
        g.SetColFormat(c, QStringLiteral("0.00"));
        g.SetColAlignment(c, 7);
    }
    // View may have hidden the party columns for the last query, so they are shown again here.
    g.SetColHidden(cPartyType, false);
    g.SetColHidden(cParty, false);
}

// Builds the list for the chosen party type and lets the user pick from it. The text already in
// the box narrows the list for four of the types.
void Qry_Bank_Transactions::Pick_Party() {
    const QString item = Cmb_Party->currentText();
    // The text is upper-cased here and the column in the SQL, so case doesn't matter: steel finds
    // Sun Steel Works. The ESCAPE '!' in the queries has to agree with the escape character
    // Like_Contains puts in.
    const QString typed = Like_Contains(Txt_Party->text().toUpper());
    QString sql, title;
    QVariantList values;
    if (item == QLatin1String("Client")) {
        sql = QStringLiteral("SELECT CM_CLIENT_NO AS Code, CM_NAME AS Client FROM ZB_CLIENTMST WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' ORDER BY CM_NAME");
        values << typed;
    } else if (item == QLatin1String("Issuer")) {
        sql = QStringLiteral("SELECT SC_SECURITY_ID AS ID, SC_SHORTNAME AS Security, SC_SERIES AS Series FROM ZB_SECURITYMST "
                             "WHERE UPPER(SC_SHORTNAME) LIKE ? ESCAPE '!' ORDER BY SC_SHORTNAME");
        values << typed;
    } else if (item == QLatin1String("Supplier")) {
        sql = QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' "
                             "ORDER BY SM_SUPPLIER_CODE");
        values << typed;
    } else if (item == QLatin1String("Employee")) {
        // Employees are listed for one company, so this type alone needs the company before the
        // list can open.
        if (Txt_Company_Code->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        sql = QStringLiteral("SELECT e.EM_EMP_CODE AS Code, e.EM_NAME AS Employee, c.CP_NAME AS Company FROM ZB_EMPMST e "
                             "JOIN ZB_COMPANYMST c ON e.EM_COMPANY = c.CP_COMPANYID WHERE e.EM_ACTIVE_FLG = 'Y' "
                             "AND e.EM_COMPANY = ? AND UPPER(e.EM_NAME) LIKE ? ESCAPE '!' ORDER BY e.EM_EMP_CODE");
        // The values are bound in the order of the question marks: company first, then the name
        // pattern.
        values << orv::ui::Shown_Whole(Txt_Company_Code) << typed;
    } else if (item == QLatin1String("Depositor")) {
        // This query and the next have no question mark, so values must stay empty; the typed text
        // does not narrow these lists.
        sql = QStringLiteral("SELECT DE_CODE, DE_NAME FROM ZB_DEPOSITORS ORDER BY DE_NAME");
    } else if (item == QLatin1String("Other Parties")) {
        sql = QStringLiteral("SELECT OP_PARTY_CODE, OP_NAME FROM ZB_OTHER_PARTIES ORDER BY OP_NAME");
    } else {
        // All and Miscellaneous have no list to pick from, and the box is left as it is.
        return;
    }
    title = QStringLiteral("Select ") + item;
    Pick_Into(Txt_Party, sql, values, title);
}

// Company is the one condition that must be given; the others count when filled in.
void Qry_Bank_Transactions::View() {
    if (Txt_Company_Code->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    }
    Wait_Cursor wait;
    Init_Query_Grid();
    orv::banking::Bank_Trx_Criteria c;
    c.company = static_cast<int>(orv::ui::Shown_Whole(Txt_Company_Code));
    // With no bank chosen, bankCode is left unset and the query covers all banks of the company.
    if (!Txt_Bank_Code->text().isEmpty()) c.bankCode = static_cast<int>(orv::ui::Shown_Whole(Txt_Bank_Code));
    // A combo box without a selection has index -1, which max turns into 0, so it counts as All
    // and doesn't read before the start of the table.
    c.partyType = QLatin1String(kPartyCodes[std::max(0, Cmb_Party->currentIndex())]);
    // The party is searched by the code in the tag, which the pick sets, not by the name in the
    // box.
    c.partyCode = Tag(Txt_Party);
    c.chequePattern = Txt_ChqNo->text().trimmed();
    // blank is no condition; the box's kind refuses what is no amount
    if (!Typed_Empty(Txt_Amount)) c.amount = Typed_Paise(Txt_Amount);
    // The range is set when both dates are given, and it applies to the cheque date, not the
    // document date.
    if (DTP_From->Has_Value() && DTP_To->Has_Value()) {
        c.chequeFrom = DTP_From->Value();
        c.chequeTo = DTP_To->Value();
    }
    c.includeReversal = Chk_Reversal->isChecked();
    const auto rows = orv::banking::Bank_Transactions(c);
    // The boxes are cleared before the refusal is thrown, since nothing after the throw would run.
    if (rows.empty()) {
        Clear_Query_Fields();
        throw orv::db::Refusal(QStringLiteral("There Are No Records Matching With Your Query Criteria."), vbInformation);
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    // Redrawing is off while the cells are filled and the totals built, so the grid is painted
    // once at the end.
    g.SetRedraw(false);
    // One row more than the result, for the headings: 25 transactions need 26 rows, and the first
    // goes into row 1.
    g.SetRows(static_cast<int>(rows.size()) + 1);
    bankNames_.clear();
    int r = 1;
    for (const auto& x : rows) {
        // Names are kept by bank code for Totals. An empty name is passed over so that it can't
        // replace one found on another line of the same bank.
        if (!x.bankName.isEmpty()) bankNames_.insert(QString::number(x.bankCode), x.bankName);
        g.SetTextMatrix(r, cBankCode, QString::number(x.bankCode));
        g.SetTextMatrix(r, cBankName, x.bankName);
        g.SetTextMatrix(r, cTrxType, x.trxType);
        g.SetTextMatrix(r, cDocNo, x.docNo);
        g.SetTextMatrix(r, cDocDate, Format_Sql_Date(x.docDate));
        g.SetTextMatrix(r, cChqNo, x.chequeNo);
        g.SetTextMatrix(r, cChqDate, Format_Sql_Date(x.chequeDate));
        g.SetTextMatrix(r, cPartyType, orv::banking::Party_Type_Word(x.partyType));
        g.SetTextMatrix(r, cParty, x.party);
        // One amount goes into one of two columns: D into debit, anything else into credit. The
        // other cell stays empty.
        g.SetTextMatrix(r, x.drCr == QLatin1String("D") ? cDebit : cCredit, PaiseText(x.amount));
        ++r;
    }
    Totals();
    g.SetRedraw(true);
    Cmd_Print->setEnabled(true);
    Cmd_Export->setEnabled(true);
    // With Miscellaneous or a party in the box, the party columns would add nothing to tell the
    // lines apart, so they are hidden.
    const bool hideParty = Cmb_Party->currentText() == QLatin1String("Miscellaneous") || !Txt_Party->text().isEmpty();
    g.SetColHidden(cPartyType, hideParty);
    g.SetColHidden(cParty, hideParty);
}

// The bank name on the first line of each bank's run, a total per bank
// and a grand total, made afresh from the detail lines.
void Qry_Bank_Transactions::Totals() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // The old total rows have to go first, or the loop below would take them for transactions and
    // the new sums would be built on top of them.
    g.Subtotal(1);
    QString prev;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString code = g.TextMatrix(r, cBankCode);
        // The name is looked up and not read from the cell, because an earlier run has blanked it
        // on repeated lines and a sort can bring such a line to the top. Codes 5, 5, 7 give name,
        // blank, name.
        g.SetTextMatrix(r, cBankName, code != prev ? bankNames_.value(code) : QString());
        prev = code;
    }
    const QColor blue(0, 0, 255);
    // Debit and credit are summed in separate passes, grouped by the bank code column. The second
    // pair passes -1 in place of a column, which gives the grand total.
    for (int col : {cDebit, cCredit}) g.Subtotal(2, cBankCode, col, QStringLiteral("0.00"), QColor(), blue, true, QStringLiteral("Total"));
    for (int col : {cDebit, cCredit}) g.Subtotal(2, -1, col, QStringLiteral("0.00"), QColor(), blue, true, QStringLiteral("Total"));
}

// Prints what the grid shows now, sort order and totals included, without running the query again.
void Qry_Bank_Transactions::Print() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // The text file's column widths come from each column's ColData, not from its width on screen.
    // A 0 closes the list, so 11 columns give 12 entries.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    widths.push_back(0);
    PG->SetReport_Title(QStringLiteral("Bank Transactions Query"));
    PG->SetPrint_Option(3);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\BTranQry.txt"));
    PG->SetCompany_Heading(Txt_Company_Desc->text());
    // Bank, party and cheque number are named in the heading when they are filled in. An empty box
    // sets an empty line, which also wipes the text left from an earlier print.
    PG->SetHeading_Line(3, Txt_Bank_Code->text().isEmpty() ? QString() : QStringLiteral("Bank  : ") + Txt_Bank_Name->text().trimmed());
    PG->SetHeading_Line(2, Txt_Party->text().isEmpty() ? QString() : QStringLiteral("Party  : ") + Txt_Party->text().trimmed());
    PG->SetHeading_Line(1, Txt_ChqNo->text().isEmpty() ? QString() : QStringLiteral("Cheque No  : ") + Txt_ChqNo->text().trimmed());
    // The file has to be written before Print_File is given its path.
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}
