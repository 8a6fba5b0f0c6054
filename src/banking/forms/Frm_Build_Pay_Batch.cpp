/*
 * Lists the bank lines still waiting for a cheque, lets the user tick some, and writes the ticked
 * ones as one batch. View turns the boxes, their tags and partyType_ into one query, fills the
 * grid from it and only then allows build_. Each tick refreshes the built sum from the grid. Build
 * goes through build_, whose steps Declare_Build sets: they check the ticked rows against the
 * batch date, read them back out of the grid and pass them to Build_Batch. Picking another bank or
 * party goes through Empty_Result, so a batch cannot be built from rows listed for the earlier
 * choice.
 */
#include "banking/forms/Frm_Build_Pay_Batch.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/core/Cheque_Batches.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::banking;

namespace {

// The columns of the batch grid; the table in Init_Batch_Grid follows them.
enum Col { cTick, cTrx, cSr, cType, cDocNo, cDocDate, cPartyType, cPartyCode, cPartyName, cPayTo, cAmount, cCols };

// One entry of the party combo box: the text it shows, the letter it filters by and the pick list
// it opens.
struct Party_List {
    const char* item;
    // Becomes partyType_ and is compared with TM_PARTYTYPE in View, so it must be the letter the
    // ledger rows carry.
    const char* letter;
    const char* title;
    const char* sql;
    // Passed last to Pick_Into. It can be lower than the number of columns selected: Employee
    // selects six and gives 3.
    int shown;
};
// The constructor fills cmb_Party from this table in order, and Party_Click uses the combo index
// to find the entry again. Index 3 is therefore Employee, letter E. A new entry needs no other
// change as long as its SQL takes either no value or the name pattern first; a further value, such
// as the company for E, has to be added in Party_Click.
const Party_List Party_Lists[] = {
    {"Client", "C", "Select Client",
     "SELECT CM_CLIENT_NO, CM_NAME AS Client FROM ZB_CLIENTMST WHERE CM_ACTIVE_FLG = 'Y' AND UPPER(CM_NAME) LIKE ? ESCAPE '!' "
     "ORDER BY CM_NAME", 2},
    {"Issuer", "I", "Select Issuer",
     "SELECT SC_SECURITY_ID AS ID, SC_SHORTNAME AS Security, SC_SERIES AS Series FROM ZB_SECURITYMST "
     "WHERE SC_ACTIVE_YN = 'Y' AND UPPER(SC_SHORTNAME) LIKE ? ESCAPE '!' ORDER BY SC_SHORTNAME", 3},
    {"Supplier", "S", "Select Supplier",
     "SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Supplier FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' "
     "AND UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_NAME", 2},
    {"Employee", "E", "Select Employee",
     "SELECT e.EM_EMP_CODE AS Code, e.EM_NAME AS Employee, c.CP_NAME AS Company, e.EM_COMPANY AS Companyid, "
     "e.EM_LOCATION_CODE, e.EM_TEAM FROM ZB_EMPMST e JOIN ZB_COMPANYMST c ON e.EM_COMPANY = c.CP_COMPANYID "
     "WHERE e.EM_ACTIVE_FLG = 'Y' AND UPPER(e.EM_NAME) LIKE ? ESCAPE '!' AND e.EM_COMPANY = ? ORDER BY e.EM_EMP_CODE", 3},
    {"Depositor", "D", "Select Depositor", "SELECT DE_CODE, DE_NAME FROM ZB_DEPOSITORS ORDER BY DE_NAME", 2},
    {"Other Parties", "O", "Select Other Parties", "SELECT OP_PARTY_CODE, OP_NAME FROM ZB_OTHER_PARTIES ORDER BY OP_NAME", 2},
};

// View writes 2 for an unticked box, so the test is for exactly 1, not for non-zero. A cell with
// no check value converts to 0 and also counts as unticked.
bool Ticked(const VSFlexGrid& g, int r) { return g.Cell(Grid_Cell::Checked, r, cTick).toInt() == 1; }

} // namespace

// Builds the controls first and the handlers after them. Declare_Build has to come after the
// button strip because it copies the Cmd_Build pointer into build_; the button's own lambda
// reaches build_ only when clicked, so it may be made earlier.
Frm_Build_Pay_Batch::Frm_Build_Pay_Batch() {
    setWindowTitle(QStringLiteral("Build Payment Batch"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Company_Bank_Picks picks = Add_Company_Bank_Picks(rows);
    Txt_Company = picks.company.box;
    txt_Bank = picks.bank.box;
    // Holds the bank's ledger code without showing it. View reads it as the first value of its
    // query, so whatever changes the bank must change this box too; that is why the bank helpers
    // are given both boxes.
    Txt_BnkGL = Named(new QLineEdit(this), "Txt_BnkGL");
    Txt_BnkGL->setVisible(false);
    Txt_Batch_No = rows.Text("Txt_Batch_No", QStringLiteral("Batch No"), {.readOnly = true});
    Dtp_BatchDt = rows.Date("Dtp_BatchDt", QStringLiteral("Batch Date"));
    Txt_Built_Sum = rows.Text("Txt_Built_Sum", QStringLiteral("Built Sum"), {.readOnly = true});
    Txt_Payment_Sum = rows.Text("Txt_Payment_Sum", QStringLiteral("Payment Sum"), {.readOnly = true});
    Dtp_BV_From = rows.Date("Dtp_BV_From", QStringLiteral("Bank Voucher between"));
    Dtp_BV_To = rows.Date("Dtp_BV_To", QStringLiteral("and"));
    // The range's ends: any amount, of either sign (a number is all the
    // boxes ask for).
    const auto amount = orv::typed::Kind::Amount().Signed().Message(QStringLiteral("Enter Numeric Value"), vbOKOnly);
    Txt_Payable_From = rows.Money("Txt_Payable_From", QStringLiteral("Payable Amount <"), {}, amount);
    Txt_Payable_To = rows.Money("Txt_Payable_To", QStringLiteral("or >"), {}, amount);
    cmb_Party = Named(new QComboBox(this), "cmb_Party");
    for (const Party_List& p : Party_Lists) cmb_Party->addItem(QLatin1String(p.item));
    rows.Add(cmb_Party, QStringLiteral("Party"));
    const Pick_Row party = rows.Pick("Txt_Party", "Cmd_Party", QString());
    Txt_Party = party.box;
    outer->addLayout(rows.Layout());
    VSFG = Named(new VSFlexGrid(this), "VSFG");
    outer->addWidget(VSFG, 1);
    Button_Strip strip(this, *outer);
    Cmd_Build = strip.Add("Cmd_Build", "SAVE", QStringLiteral("Build Batch"), [this] { build_.Run(); });
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Declare_Build();

    On(picks.company.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(picks.bank.button, &QPushButton::clicked, this, [this] { Bank_Click(); });
    On(party.button, &QPushButton::clicked, this, [this] { Party_Click(); });
    // activated fires only when the user chooses an item, not on setCurrentIndex, so
    // Set_Build_Defaults can reset the combo without coming through here. The party's text, tag
    // and letter go together, since a code of one party type means nothing under another.
    On(cmb_Party, &QComboBox::activated, this, [this] {
        Txt_Party->clear();
        Set_Tag(Txt_Party, QString());
        partyType_.clear();
        Empty_Result();
    });
    // Only the tick of a filled row may be edited. The heading row, the other columns and rows
    // without a transaction id are cancelled, so the values Ticked_Lines later reads are those
    // View wrote.
    connect(VSFG, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = col != cTick || row < 1 || VSFG->TextMatrix(row, cTrx).isEmpty();
    });
    On(VSFG, &VSFlexGrid::AfterEdit, this, [this] { Update_Built_Sum(); });
}

void Frm_Build_Pay_Batch::Form_Load() { Set_Build_Defaults(); }

// Puts the form in its starting state: default company and bank, no party type, all three dates on
// the server's day, an empty grid and Build not allowed. Form_Load, Company_Click and Clear all
// end up here, so a new default belongs in this method.
void Frm_Build_Pay_Batch::Set_Build_Defaults() {
    Set_Default_Company(Txt_Company);
    Get_Batch_Bank_Sql(txt_Bank, 1, Txt_BnkGL);
    cmb_Party->setCurrentIndex(-1);
    partyType_.clear();
    build_.Allow(false);
    const QDate today = Get_Server_Date().date();
    Dtp_BV_From->Set_Value(today);
    Dtp_BV_To->Set_Value(today);
    Dtp_BatchDt->Set_Value(today);
    Init_Batch_Grid();
}

// The column order must match enum Col, because cells are addressed by those numbers. The tick is
// column 0, the shared document columns fill 1 to 7, and the three given last are cPartyName 8,
// cPayTo 9 and cAmount 10.
void Frm_Build_Pay_Batch::Init_Batch_Grid() {
    Init_Batch_Columns(*VSFG, With_Batch_Line({{"", 315, false, Cell_Kind::Check}},
                                              {{"Partyname", 3000},
                                               {"Payable Name", 2500},
                                               {"Amount", 1500, false, Cell_Kind::Amount}}));
    // Opens the grid as a whole for editing; the BeforeEdit handler narrows that to the ticks.
    VSFG->SetEditable(2);
}

// Drops the listed rows together with both sums and the right to build, so the totals never
// describe rows that are gone. View calls it first as well, which leaves the form empty if its
// search finds nothing.
void Frm_Build_Pay_Batch::Empty_Result() {
    Init_Batch_Grid();
    Txt_Built_Sum->clear();
    Txt_Payment_Sum->clear();
    build_.Allow(false);
}

// The reset comes first because it would wipe what the later steps put in. The company and bank
// start from their defaults again before the new company is picked.
void Frm_Build_Pay_Batch::Company_Click() {
    Reset_Form(*this);
    Set_Build_Defaults();
    partyType_.clear();
    Repick_Batch_Company(Txt_Company, txt_Bank, Txt_BnkGL);
}

void Frm_Build_Pay_Batch::Bank_Click() {
    Pick_Bank_Of_Company(Txt_Company, txt_Bank, Txt_BnkGL, [this] { Empty_Result(); });
}

// Opens the pick list that belongs to the chosen party type, with the text already typed in the
// party box as its search pattern. With no type chosen it only clears the party, so View then has
// neither code nor letter to filter by.
void Frm_Build_Pay_Batch::Party_Click() {
    Empty_Result();
    const int i = cmb_Party->currentIndex();
    if (i < 0) {
        Txt_Party->clear();
        Set_Tag(Txt_Party, QString());
        return;
    }
    const Party_List& p = Party_Lists[i];
    QVariantList values;
    // Values must match the question marks in number and order. Depositor and Other Parties have
    // none, so they list everything whatever is typed. The pattern is uppercased because the
    // queries compare it with UPPER of the name.
    if (QString::fromLatin1(p.sql).contains(QLatin1Char('?'))) values << Like_Contains(Txt_Party->text().trimmed().toUpper());
    // The employee list has a second placeholder, the company, so it needs a company picked and
    // its value must follow the name pattern. The refusal comes before partyType_ is set.
    if (QLatin1String(p.letter) == QLatin1String("E")) {
        if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        values << Tag_Number(Txt_Company);
    }
    partyType_ = QLatin1String(p.letter);
    Pick_Into(Txt_Party, QString::fromLatin1(p.sql), values, QLatin1String(p.title), 1, 2, p.shown);
}

void Frm_Build_Pay_Batch::Check_View_Inputs() {
    if (Txt_Company->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    if (txt_Bank->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Bank"));
    // The two amounts are given together or not at all. View tests only the first box and then
    // reads both, so one alone would leave it reading an empty box.
    if (Txt_Payable_From->text().trimmed().isEmpty() != Txt_Payable_To->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Enter Payable Amount"), vbCritical);
}

// Searches in two parts joined by UNION ALL, BV lines with document code 10 and BT lines with code
// 18, then copies the rows into the grid and adds up the payment sum. A refusal for no records
// comes after Empty_Result, so Build stays off in that case.
void Frm_Build_Pay_Batch::View() {
    Check_View_Inputs();
    Wait_Cursor hourglass;
    Empty_Result();
    // Conditions both parts share: the account's own bank line of a posted,
    // unreversed payment that has no cheque and is in no batch.
    // Both days of the range included, whatever time a document's date carries.
    const orv::db::Sql_Filter days =
        orv::db::Days_Between(QStringLiteral("t.TM_DOCDATE"), Dtp_BV_From->Value(), Dtp_BV_To->Value());
    QString common = QStringLiteral(
        " FROM ZB_FIN_TRXMAIN t JOIN ZB_TRXTYPE y ON t.TM_TRXTYPE = y.TRX_TYPE AND t.TM_SRC_COMPANY = y.TRX_COMPANY "
        "WHERE t.TM_GLCODE = ? AND t.TM_BANK_CODE = ? AND t.TM_SRC_COMPANY = ?") + days.Sql() + QStringLiteral(" "
        "AND t.TM_FINALISED_FLG = 'Y' AND t.TM_REV_TRXID IS NULL AND t.TM_CHEQUE_NO IS NULL AND t.TM_DRCR_FLG = 'C' "
        "AND t.TM_CHQ_BATCH_NO IS NULL");
    // Listed in the order of the question marks in common: ledger code, bank, company, the days,
    // and then the party values appended below. A condition added to common needs its value at the
    // same place here.
    QVariantList commonValues =
        QVariantList{Txt_BnkGL->text().trimmed(), Tag_Number(txt_Bank), Tag_Number(Txt_Company)} + days.Values();
    orv::db::Sql_Filter party;
    // The filter uses the code kept in the tag, not the name shown in the box. Text typed without
    // picking from the list does not narrow the search.
    party.And_Equal(QStringLiteral("t.TM_PARTYCODE"), Tag(Txt_Party).trimmed());
    party.And_Equal(QStringLiteral("t.TM_PARTYTYPE"), partyType_);
    common += party.Sql();
    commonValues += party.Values();

    orv::db::Sql_Filter amount;
    if (!Txt_Payable_From->text().trimmed().isEmpty()) {
        amount.And(orv::db::Sql_Filter::Literal("t.TM_AMOUNT_CONVERTED >= ? AND t.TM_AMOUNT_CONVERTED <= ?",
                   {orv::money::DbAmount(Typed_Paise(Txt_Payable_From)), orv::money::DbAmount(Typed_Paise(Txt_Payable_To))}));
    }
    const QString columns = QStringLiteral("t.TM_TRXID, t.TM_SRC_COMPANY, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, "
                                           "t.TM_AMOUNT_CONVERTED, ");
    // The common conditions stand in both parts of the union and the amount condition only in the
    // first. The values are therefore common, amount, common; any other order would bind them to
    // the wrong placeholders.
    QVariantList values = commonValues;
    values += amount.Values();
    values += commonValues;
    orv::db::Recordset rs(App_Conn());
    // Both parts must give the same twelve columns in the same order, which is why BT fills the
    // party code and type with NULL. ORDER BY counts positions over the union: 5 is TM_DOCNO and 2
    // is TM_TRXID.
    rs.Open(QStringLiteral("SELECT 'BV' AS KIND, ") + columns +
                QStringLiteral("t.TM_PARTYCODE, t.TM_PARTYTYPE, t.TM_PARTICULARS, t.TM_SRNO, t.TM_PAYTO") + common +
                QStringLiteral(" AND y.TRX_DOCCODE = '10' AND COALESCE(t.TM_CHEQUE_APPROVED_YN, 'N') = 'Y'") + amount.Sql() +
                QStringLiteral(" UNION ALL SELECT 'BT' AS KIND, ") + columns +
                QStringLiteral("NULL, NULL, t.TM_PARTICULARS, t.TM_SRNO, 'Self'") + common +
                QStringLiteral(" AND y.TRX_DOCCODE = '18' AND t.TM_SRNO = 1 ORDER BY 5, 2"),
            values);
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbCritical);
    VSFlexGrid& g = *VSFG;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    qint64 total = 0;
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetCell(Grid_Cell::Checked, r, cTick, 2);
        g.SetTextMatrix(r, cTrx, rs["TM_TRXID"].Str());
        g.SetTextMatrix(r, cSr, rs["TM_SRNO"].Str());
        g.SetTextMatrix(r, cType, rs["TM_TRXTYPE"].Str());
        g.SetTextMatrix(r, cDocNo, rs["TM_DOCNO"].Str());
        g.SetTextMatrix(r, cDocDate, Date_Cell_Text(rs["TM_DOCDATE"].Date()));
        const QString partyCode = rs["TM_PARTYCODE"].Str();
        const QString partyType = rs["TM_PARTYTYPE"].Str();
        g.SetTextMatrix(r, cPartyType, partyType);
        g.SetTextMatrix(r, cPartyCode, partyCode);
        QString name, payTo;
        // Chooses the names by kind. A BT line is paid to Self; a line without a party code takes
        // its particulars for both names; otherwise the party's name is looked up, and TM_PAYTO
        // replaces it as payee unless it is null.
        if (rs["KIND"].Str() == QLatin1String("BT")) {
            name = payTo = QStringLiteral("Self");
        } else if (partyCode.isEmpty()) {
            name = payTo = rs["TM_PARTICULARS"].Str();
        } else {
            name = Get_Party_Name(partyType, partyCode);
            payTo = rs["TM_PAYTO"].IsNull() ? name : rs["TM_PAYTO"].Str();
        }
        g.SetTextMatrix(r, cPartyName, name);
        g.SetTextMatrix(r, cPayTo, payTo);
        // Amounts are added as whole paise in 64 bits, so the sum has no rounding drift.
        const qint64 paise = rs["TM_AMOUNT_CONVERTED"].Paise();
        g.SetTextMatrix(r, cAmount, orv::money::PaiseText(paise));
        total += paise;
    }
    Txt_Payment_Sum->setText(orv::money::PaiseText(total));
    build_.Allow(true);
}

// Recounts all rows after each edit instead of adding or subtracting one amount. Ticked rows of
// 1500.00 and 250.50 give 150000 + 25050 = 175050 paise. With nothing ticked the box is left
// empty, not zero. Unticked rows turn white again, which removes the late mark Check_Batch_Dates
// may have left.
void Frm_Build_Pay_Batch::Update_Built_Sum() {
    VSFlexGrid& g = *VSFG;
    qint64 total = 0;
    bool any = false;
    for (int r = 1; r < g.Rows(); ++r) {
        if (Ticked(g, r)) {
            total += Shown_Cell_Paise(g, r, cAmount);
            any = true;
        } else {
            g.SetCell(Grid_Cell::Back_Color, r, cTick, r, cCols - 1, QColor(Qt::white));
        }
    }
    Txt_Built_Sum->setText(any ? orv::money::PaiseText(total) : QString());
}

// Marks each ticked document dated after the batch date and refuses if there is one. The loop runs
// to the end before throwing, so all late rows are coloured at once. With a batch date of 10
// March, a document of 10 March passes and one of 11 March is marked; a later run with a corrected
// date paints it white again.
void Frm_Build_Pay_Batch::Check_Batch_Dates() {
    using orv::db::Refusal;
    if (Txt_Company->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbCritical);
    if (txt_Bank->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Select Bank"), vbCritical);
    VSFlexGrid& g = *VSFG;
    int late = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        if (!Ticked(g, r)) continue;
        const bool after = orv::typed::Shown_Date(g.TextMatrix(r, cDocDate)) > Dtp_BatchDt->Value();
        g.SetCell(Grid_Cell::Back_Color, r, cTick, r, cCols - 1, after ? QColor(0, 255, 255) : QColor(Qt::white));
        if (after) ++late;
    }
    if (late > 0)
        throw Refusal(QStringLiteral("Some of the documents are having docdate greater than batch date\nCannot create batch"));
}

namespace {

// The ticked documents, as the batch takes them.
std::vector<Batch_Line> Ticked_Lines(const VSFlexGrid& g) {
    // Read from the grid's text, so the cells View fills are the only source of what goes into a
    // batch. Rows without a transaction id are skipped even if ticked.
    std::vector<Batch_Line> lines;
    for (int r = 1; r < g.Rows(); ++r) {
        if (!Ticked(g, r) || g.TextMatrix(r, cTrx).isEmpty()) continue;
        Batch_Line l;
        l.trxId = orv::typed::Shown_Whole(g.TextMatrix(r, cTrx));
        l.srNo = static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(r, cSr)));
        l.trxType = g.TextMatrix(r, cType);
        l.docNo = orv::typed::Shown_Whole(g.TextMatrix(r, cDocNo));
        l.docDate = orv::typed::Shown_Date(g.TextMatrix(r, cDocDate));
        l.partyType = g.TextMatrix(r, cPartyType);
        l.partyCode = g.TextMatrix(r, cPartyCode);
        l.payTo = g.TextMatrix(r, cPayTo);
        lines.push_back(l);
    }
    return lines;
}

} // namespace

// Fills in the steps of build_. The lambdas read the form when they run, so the batch date and
// ticks used are those of that moment.
void Frm_Build_Pay_Batch::Declare_Build() {
    build_.button = Cmd_Build;
    build_.check = [this] {
        Check_Batch_Dates();
        // An empty batch pays nothing: none is made.
        if (Ticked_Lines(*VSFG).empty())
            throw orv::db::Refusal(QStringLiteral("Select the documents for the batch"), vbCritical);
    };
    build_.question = QStringLiteral("Are You Sure?");
    // The second button of a Yes/No box is No, so pressing Enter by reflex does not build the
    // batch.
    build_.questionStyle = vbYesNo + vbInformation + vbDefaultButton2;
    build_.write = [this](orv::db::Connection& c) {
        // The new number is kept in builtBatch_ because the saved step, a separate lambda, has to
        // show it.
        builtBatch_ = Build_Batch(c, Dtp_BatchDt->Value(), Tag_Number(txt_Bank), Ticked_Lines(*VSFG), g_UserShortName);
    };
    build_.saved = [this] { Txt_Batch_No->setText(QString::number(builtBatch_)); };
    build_.failurePrefix.clear();
    build_.disableAfterSave = true;
    build_.message = QStringLiteral("Batch Created");
}

void Frm_Build_Pay_Batch::Clear() {
    Reset_Form(*this);
    Set_Build_Defaults();
    partyType_.clear();
    Txt_Built_Sum->clear();
    Txt_Payment_Sum->clear();
}
