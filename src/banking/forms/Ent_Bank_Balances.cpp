/*
 * Lets a user type the statement balance of each listed bank account for one month and stores it
 * in ZB_FIN_BANKBAL_ENTERED. Company, handler, bank and month narrow the list, and changing one of
 * them empties the grid, so figures typed for one choice are not saved under another. Show_Balance
 * fills the grid with the accounts and their stored balances, Balances turns the typed column into
 * paise, and Write stores them, run by the Save_Flow that Declare_Save sets up. Print and Excel
 * work on a copy of the grid held in a hidden PrintGrid.
 */
#include "banking/forms/Ent_Bank_Balances.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the balances grid; the tables in Reset_Balance_Grid follow them.
enum Col { cCode, cName, cAccNo, cBalance, cMark, cCols };
}

// Builds the criteria rows, the grid and the buttons, then wires the picks. Each pick empties the
// grid before its list opens, so the listed balances go even if the user then chooses nothing.
Ent_Bank_Balances::Ent_Bank_Balances() {
    setWindowTitle(QStringLiteral("Enter Bank Balances As Per Statement"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"), {.width = 50, .readOnly = true},
                                       "txtCompanyDesc");
    txtCompanyCode = company.box;
    cmdCompany = company.button;
    txtCompanyDesc = company.desc;
    DTP_Period = rows.Date("DTP_Period", QStringLiteral("Period"));
    // Only month and year are shown, but the picker still holds a full date; Month drops the day.
    DTP_Period->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    const Pick_Row emp = rows.Pick("txtEmployee", "Cmd_employee", QStringLiteral("A/C Handled By"), {.readOnly = true});
    txtEmployee = emp.box;
    Cmd_employee = emp.button;
    const Pick_Row bank = rows.Pick("txtToBankCode", "cmdToBankCode", QStringLiteral("Bank Code"), {.width = 70, .readOnly = true},
                                    "txtToBankName");
    txtToBankCode = bank.box;
    cmdToBankCode = bank.button;
    cmdToBankCode->setText(QStringLiteral("...."));
    txtToBankName = bank.desc;
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    // Stays hidden: Print and Excel use its Inner_Grid as their working copy of VSF.
    PG = new PrintGrid(this);
    PG->setVisible(false);
    Button_Strip strip(this, *outer);
    Cmd_Show_Bal = strip.Add("Cmd_Show_Bal", "VIEW", QStringLiteral("Show Balance"), [this] { Show_Balance(); });
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Must come after cmdSave is created, because Declare_Save copies that pointer into save_.
    Declare_Save();
    CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    Cmd_Excel = strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Export"), [this] { Excel(); });
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(cmdCompany, &QPushButton::clicked, this, [this] {
        Reset_Balance_Grid();
        Pick_Company(txtCompanyDesc);
        txtCompanyCode->setText(Tag(txtCompanyDesc));
    });
    On(Cmd_employee, &QPushButton::clicked, this, [this] {
        Reset_Balance_Grid();
        Pick_Into(txtEmployee, Get_Employee_List_Sql(static_cast<int>(orv::ui::Shown_Whole(txtCompanyCode))), {}, QStringLiteral("Select Employee"));
    });
    On(cmdToBankCode, &QPushButton::clicked, this, [this] {
        Reset_Balance_Grid();
        orv::db::Sql_Filter f;
        // An empty box is passed as a null QVariant, not as 0 or an empty text, which keeps
        // "nothing chosen" distinct from a real code.
        f.And_Equal(QStringLiteral("a.BA_COMPANY"), txtCompanyCode->text().isEmpty() ? QVariant() : QVariant(orv::ui::Shown_Whole(txtCompanyCode)));
        f.And_Equal(QStringLiteral("a.BA_ACC_HANDLE_BY"), Tag(txtEmployee).isEmpty() ? QVariant() : QVariant(Tag(txtEmployee)));
        const Lov_Picker pick = Pick_Into(
            txtToBankName,
            QStringLiteral("SELECT a.BA_BANKCODE, b.BM_BANKNAME, b.BM_BRANCH, a.BA_ACCOUNT_NAME, a.BA_GLCODE_BNK, b.BM_BANKID, "
                           "a.BA_GLCODE_ONACCOUNT FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
                           "WHERE a.BA_ACTIVE_FLG = 'Y' AND a.BA_BANK_CASH_FLG = 'B'") + f.Sql() +
                QStringLiteral(" ORDER BY a.BA_BANKCODE"),
            f.Values(), QStringLiteral("Select Bank Code"));
        // The pick shows the bank's name in txtToBankName; the account code, first column of the
        // list, goes here and is what Show_Balance filters on.
        txtToBankCode->setText(pick.Get_Column_1());
    });
    // The grid shows one month's balances: another month starts afresh.
    On(DTP_Period, &DTPicker::Change, this, [this] { Reset_Balance_Grid(); });
}

void Ent_Bank_Balances::Form_Load() {
    Reset_Balance_Grid();
    // The server's date decides the starting month, so a wrong clock on the workstation does not.
    DTP_Period->Set_Value(Get_Server_Date().date());
}

// The first day of the chosen month: 17-03-2024 gives 01-03-2024. Show_Balance and Write both use
// it as BB_PERIOD, so a balance is found again whichever day the picker happens to hold.
QDate Ent_Bank_Balances::Month() const {
    const QDate d = DTP_Period->Value();
    return QDate(d.year(), d.month(), 1);
}

// Brings the grid back to its heading row alone and sets up the columns again. Show_Balance relies
// on this before it fills the grid, and the picks, the month and Clear use it to drop rows that no
// longer match the criteria.
void Ent_Bank_Balances::Reset_Balance_Grid() {
    VSFlexGrid& g = *VSF;
    g.Clear();
    g.SetRows(1);
    g.SetCols(cCols);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetFontSize(8);
    g.SetEditable(2);
    // a balance as the bank states it: an overdraft below 0
    g.SetColKind(cBalance, orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_BANKBAL_ENTERED"), QStringLiteral("BB_BANK_BAL"))
                               .Signed()
                               .Message(QStringLiteral("Enter Numeric Value"), vbOKOnly));
    // The four tables below are indexed by Col, so a new column needs an entry in each of them at
    // the same position.
    const char* headings[cCols] = {"Bank Code", "Name", "A/C No", "Balance", ""};
    const int widths[cCols] = {1400, 4200, 2800, 2500, 0};
    // Column widths for the printed text report, kept as column data until Print reads them back;
    // the hidden mark column has 0.
    const int print[cCols] = {6, 40, 18, 17, 0};
    const int align[cCols] = {7, 1, 7, 7, 1};
    for (int c = cCode; c < cCols; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(headings[c]));
        g.SetColWidth(c, widths[c]);
        g.SetColData(c, print[c]);
        g.SetColAlignment(c, align[c]);
        g.SetFixedAlignment(c, 4);
    }
    g.SetColHidden(cMark, true);
    // This method runs many times on the same grid, so the earlier handler is removed first;
    // otherwise one more would pile up at each reset. Passing nullptr as the slot drops all
    // BeforeEdit connections to this form, lambdas included.
    disconnect(VSF, &VSFlexGrid::BeforeEdit, this, nullptr);
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) { cancel = col != cBalance; });
}

// Lists the active bank accounts that match the criteria, each with the balance stored for the
// month, if there is one. Figures typed and not yet saved are lost, since the grid is rebuilt from
// the database.
void Ent_Bank_Balances::Show_Balance() {
    Reset_Balance_Grid();
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("a.BA_COMPANY"), txtCompanyCode->text().isEmpty() ? QVariant() : QVariant(orv::ui::Shown_Whole(txtCompanyCode)));
    f.And_Equal(QStringLiteral("a.BA_ACC_HANDLE_BY"), Tag(txtEmployee).isEmpty() ? QVariant() : QVariant(Tag(txtEmployee)));
    f.And_Equal(QStringLiteral("a.BA_BANKCODE"), txtToBankCode->text().isEmpty() ? QVariant() : QVariant(orv::ui::Shown_Whole(txtToBankCode)));
    // The month comes first because its placeholder stands in the JOIN, ahead of those that the
    // filter adds to the WHERE.
    QVariantList values{Month()};
    values << f.Values();
    orv::db::Recordset rs(App_Conn());
    // The period is tested in the LEFT JOIN, not in the WHERE: there it would drop the accounts
    // that have no balance for the month, which are the ones still to be typed.
    rs.Open(QStringLiteral("SELECT a.BA_BANKCODE, b.BM_BANKNAME, a.BA_ACCOUNTNO, e.BB_BANK_BAL, e.BB_BANKCODE "
                           "FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
                           "LEFT JOIN ZB_FIN_BANKBAL_ENTERED e ON e.BB_BANKCODE = a.BA_BANKCODE AND e.BB_PERIOD = ? "
                           "WHERE a.BA_ACTIVE_FLG = 'Y' AND a.BA_BANK_CASH_FLG = 'B'") + f.Sql() +
                QStringLiteral(" ORDER BY a.BA_BANKCODE"),
            values);
    VSFlexGrid& g = *VSF;
    // One heading row plus one row per account; with no match only the heading is left, and a save
    // then writes nothing.
    g.SetRows(rs.RecordCount() + 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, cCode, rs["BA_BANKCODE"].Str());
        g.SetTextMatrix(r, cName, rs["BM_BANKNAME"].Str());
        g.SetTextMatrix(r, cAccNo, rs["BA_ACCOUNTNO"].Str());
        // A null balance is shown blank so that it cannot be taken for a balance of zero; Balances
        // reads a blank back as no value.
        g.SetTextMatrix(r, cBalance,
                        rs["BB_BANK_BAL"].IsNull() ? QString() : orv::money::PlainPaiseText(rs["BB_BANK_BAL"].Paise()));
        // The mark tests the joined key, not the balance, because a stored row may itself have a
        // null balance.
        g.SetTextMatrix(r, cMark, rs["BB_BANKCODE"].IsNull() ? QString() : QStringLiteral("U"));
    }
}

// Returns one entry per account row, blanks included, so grid row r is always at index r - 1.
// Typed rows of 100.50, blank and -20 give 10050, none and -2000. Leaving out the blanks would
// shift later balances onto the wrong accounts.
std::vector<std::optional<qint64>> Ent_Bank_Balances::Balances() const {
    VSFlexGrid& g = *VSF;
    std::vector<std::optional<qint64>> balances;
    for (int r = 1; r < g.Rows(); ++r) {
        if (Typed_Empty(g, r, cBalance)) {
            balances.emplace_back();
            continue;
        }
        // by the column's kind: a text that is no amount refuses the save, on its cell
        try {
            balances.push_back(Typed_Paise(g, r, cBalance));
        } catch (orv::db::Refusal& refusal) {
            throw refusal.Focus(&g, r, cBalance);
        }
    }
    return balances;
}

// Hands the save its steps as lambdas. The check calls Balances only for the refusal it may throw
// and drops the result; Write reads the cells again for itself.
void Ent_Bank_Balances::Declare_Save() {
    save_.button = cmdSave;
    // Balances are read into paise first: a text that is no amount stops the save.
    save_.check = [this] { Balances(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // A database error is reported with its own number, another exception with 0 in front of its
    // description.
    save_.failureText = [](const std::exception& e) {
        const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
        return QStringLiteral("%1 %2").arg(db ? db->Number : 0).arg(Error_Description(e));
    };
    // Write leaves a stored row for each account listed, even a blank one, so after a save the
    // mark is right for all rows.
    save_.saved = [this] {
        for (int r = 1; r < VSF->Rows(); ++r) VSF->SetTextMatrix(r, cMark, QStringLiteral("U"));
    };
    save_.message = QStringLiteral("Record Saved");
    save_.messageStyle = vbOKOnly;
}

// Goes through the listed accounts on the connection it is given. A typed balance updates the
// stored row or inserts one; a blank inserts a row with a null balance if none is stored and
// otherwise changes nothing.
void Ent_Bank_Balances::Write(orv::db::Connection& c) {
    const VSFlexGrid& g = *VSF;
    const std::vector<std::optional<qint64>> balances = Balances();
    const QDate month = Month();
    // Read once, so the rows inserted by one save carry the same entry time.
    const QDateTime now = c.ServerNow();
    for (int r = 1; r < g.Rows(); ++r) {
        const int code = static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(r, cCode)));
        const auto& bal = balances[static_cast<size_t>(r - 1)];
        orv::db::Row row(QStringLiteral("ZB_FIN_BANKBAL_ENTERED"));
        if (bal) row.Set_Paise(QStringLiteral("BB_BANK_BAL"), *bal);
        else row.Set(QStringLiteral("BB_BANK_BAL"), QVariant());
        // Insert or update by the key, whatever the grid was shown with; a
        // blank balance leaves a stored one as it is.
        const QString key = QStringLiteral("BB_BANKCODE = ? AND BB_PERIOD = ?");
        // Counts the rows that exist under the key, either updated or merely found; 0 means the
        // row has to be inserted.
        long n = 0;
        if (bal) {
            // The row holds just the balance at this point, so an update leaves BB_ENTERED_BY and
            // BB_ENTERED_DATE as the insert set them.
            n = row.Update_Any(c, key, {code, month});
        } else {
            orv::db::Recordset rs(c);
            // A blank has nothing to update with, so the key is only looked up; without this check
            // a second save would try to insert the same account and month again.
            rs.Open(QStringLiteral("SELECT 1 FROM ZB_FIN_BANKBAL_ENTERED WHERE ") + key, {code, month});
            n = rs.RecordCount();
        }
        if (n == 0)
            row.Set({{"BB_BANKCODE", code}, {"BB_PERIOD", month}, {"BB_ENTERED_BY", g_UserShortName}, {"BB_ENTERED_DATE", now}})
                .Insert(c);
    }
}

// Copies the grid, writes the copy to a text file, then opens that file and prints it. The file
// must be written before the last two steps, which take its name from the PrintGrid.
void Ent_Bank_Balances::Print() {
    try {
        PG->Inner_Grid->Clear();
        Copy_Grid(*VSF, *PG->Inner_Grid, false, 0);
        std::vector<int> widths;
        // The widths are read from the copy, so Copy_Grid has to bring the column data along with
        // the cells.
        for (int c = 0; c < PG->Inner_Grid->Cols(); ++c) widths.push_back(PG->Inner_Grid->ColData(c).toInt());
        PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\Bank_Bal.txt"));
        PG->SetReport_Title(QStringLiteral("Bank Balance As Per Statement"));
        PG->SetPrint_Option(1);
        PG->SetHeading_Line(3, QStringLiteral("For Month: ") + Month_Text(Month()));
        // An unused criterion sets an empty line instead of skipping the call, because the
        // PrintGrid lives as long as the form and would keep the heading of an earlier print.
        PG->SetHeading_Line(2, txtEmployee->text().isEmpty() ? QString() : QStringLiteral("A/C Handled By : ") + txtEmployee->text());
        PG->SetHeading_Line(1, txtToBankCode->text().isEmpty() ? QString() : QStringLiteral("Bank : ") + txtToBankCode->text());
        PG->Print_To_File(widths, false);
        Open_In_Write(PG->Output_File());
        Print_File(PG->Output_File());
    } catch (const orv::db::DbError& e) {
        throw orv::db::Refusal(QStringLiteral("Error :") + e.Description, vbCritical);
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("Error :") + QString::fromUtf8(e.what()), vbCritical);
    }
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}

void Ent_Bank_Balances::Excel() {
    PG->Inner_Grid->Clear();
    Copy_Grid(*VSF, *PG->Inner_Grid, false, 0);
    PG->Export_To_Excel();
}

void Ent_Bank_Balances::Clear() {
    Reset_Balance_Grid();
    for (QLineEdit* box : {txtCompanyCode, txtCompanyDesc, txtEmployee, txtToBankCode, txtToBankName}) {
        box->clear();
        // The tag must go with the text: the employee filter reads the tag, so a leftover code
        // would go on narrowing the list behind an empty box.
        Set_Tag(box, QString());
    }
    DTP_Period->Set_Value(Get_Server_Date().date());
}
