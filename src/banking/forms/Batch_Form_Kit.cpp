/*
 * Builds the shared input rows of the batch, cheque and reconciliation forms, runs their pick
 * lists and lays out and fills their grids. The company and batch-bank picks leave the name in a
 * box's text and the code in its Tag; the Tag of the company box then drives the bank query, so
 * the company has to be chosen before the bank. Nothing is kept here between calls: the picked
 * values live in the caller's widgets. For a grid, With_Batch_Line gives the column list,
 * Init_Batch_Columns sizes the grid from it, and Fill_Batch_Line writes rows relying on that same
 * column order.
 */
#include "banking/forms/Batch_Form_Kit.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "banking/forms/frmViewBankTrans.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "schema/Document_Kind_Table.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QLineEdit>
#include <QPalette>

using namespace orv::ui;

namespace orv::banking {

Company_Bank_Picks Add_Company_Bank_Picks(Form_Rows& rows) {
    Company_Bank_Picks p;
    p.company = rows.Pick("Txt_Company", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    p.bank = rows.Pick("txt_Bank", "Cmd_Bank", QStringLiteral("Bank"), {.readOnly = true});
    return p;
}

Batch_Picks Add_Batch_Picks(Form_Rows& rows, bool batchTyped) {
    const Company_Bank_Picks picks = Add_Company_Bank_Picks(rows);
    Batch_Picks p{picks.company, picks.bank, {}};
    p.batch = rows.Pick("Txt_Batch_No", "Cmd_BatchNo", QStringLiteral("Batch No"), {.readOnly = !batchTyped});
    return p;
}

DTPicker* Add_Batch_Date(QWidget* parent, Form_Rows& rows) {
    auto* frame = Named(new QGroupBox(parent), "Fra_Date");
    Form_Rows dateRows(frame, true);
    DTPicker* date = dateRows.Date("Dtp_BatchDt", QStringLiteral("Batch Date"));
    // Disabling the frame also disables the date box inside it, so the user cannot change the
    // date, while code can still set it.
    frame->setEnabled(false);
    rows.Add(frame);
    return date;
}

std::pair<DTPicker*, QLineEdit*> Add_Batch_Date_And_Sum(QWidget* parent, Form_Rows& rows) {
    DTPicker* date = Add_Batch_Date(parent, rows);
    return {date, rows.Text("Txt_Built_Sum", QStringLiteral("Built Sum"), {.readOnly = true})};
}

Pick_Row Add_Reco_Bank_Pick(Form_Rows& rows) {
    return rows.Pick("txtBankCode", "cmdBank", QStringLiteral("Bank"), {.width = 70, .readOnly = true}, "txtBankName");
}

Pick_Row Add_Account_Pick(Form_Rows& rows) {
    const Pick_Row bank = rows.Pick("txt_BnkCode", "cmdBankCode", QStringLiteral("Bank"), {.width = 60, .readOnly = true},
                                    "txt_BnkName");
    bank.button->setText(QStringLiteral("...."));
    return bank;
}

void Check_Bank_And_Batch(const QLineEdit* bank, const QLineEdit* batchNo) {
    // The bank is tested first, so with both boxes empty only "Select Bank" is raised. The batch
    // number is trimmed because some forms let it be typed, and blanks alone count as no batch.
    if (bank->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Bank"));
    if (batchNo->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Batch"));
}

void Set_Default_Company(QLineEdit* company) {
    company->setText(Get_Company_Name(1));
    Set_Tag(company, QStringLiteral("1"));
}

// The leading :: on the call reaches the global function of the same name; without it this
// function could call itself. Success is judged by the Tag left in the box, not by the text.
bool Pick_Company(QLineEdit* company) {
    ::Pick_Company(company);
    return !Tag(company).isEmpty();
}

// Besides returning the query text, this runs it and may fill the boxes, so calling it has an
// effect even when the result is ignored.
QString Get_Batch_Bank_Sql(QLineEdit* bank, int company, QLineEdit* bankGl) {
    const QString sql = QStringLiteral(
        "SELECT a.BA_BANKCODE, b.BM_BANKNAME, a.BA_ACCOUNT_NAME, a.BA_ACCOUNTNO, a.BA_GLCODE_BNK, a.BA_MIN_BAL_REQD "
        "FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
        "JOIN ZB_FIN_BATCH_CHEQUE_BANKS k ON k.BB_BANKCODE = a.BA_BANKCODE "
        "WHERE a.BA_COMPANY = ? AND a.BA_BANK_CASH_FLG = 'B' ORDER BY a.BA_BANKCODE");
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, {company});
    // Only a single account is taken without asking. With none, or with two or more, the boxes
    // keep what they held, so a caller changing company must empty them first.
    if (rs.RecordCount() == 1) {
        bank->setText(rs["BM_BANKNAME"].Str());
        Set_Tag(bank, rs["BA_BANKCODE"].Str());
        if (bankGl) bankGl->setText(rs["BA_GLCODE_BNK"].Str());
    }
    return sql;
}

bool Pick_Batch_Bank(QLineEdit* bank, int company, QLineEdit* bankGl) {
    const QString sql = Get_Batch_Bank_Sql(bank, company, bankGl);
    const Lov_Picker pick = Pick_Into(bank, sql, {company}, QStringLiteral("Select Bank"), 1, 2, 3);
    // Column 5 is BA_GLCODE_BNK, counted from 1 in the SELECT of Get_Batch_Bank_Sql, so reordering
    // that list would put another value here. It overwrites the GL code that query may just have
    // preset.
    if (bankGl) bankGl->setText(pick.Get_Column_5());
    return pick.Chosen();
}

void Repick_Batch_Company(QLineEdit* company, QLineEdit* bank, QLineEdit* bankGl) {
    bank->clear();
    Set_Tag(bank, QString());
    if (bankGl) bankGl->clear();
    // The namespace is spelled out because QLineEdit belongs to the global namespace, so a bare
    // call would also find the global Pick_Company through its argument.
    if (orv::banking::Pick_Company(company)) Get_Batch_Bank_Sql(bank, Tag_Number(company), bankGl);
}

void Pick_Bank_Of_Company(QLineEdit* company, QLineEdit* bank, QLineEdit* bankGl, const std::function<void()>& before) {
    if (Tag(company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    // Runs after the company check, so a refusal leaves the form's list alone, but before the
    // pick, so the list is already emptied even if no bank is chosen. An empty std::function would
    // throw here.
    before();
    Pick_Batch_Bank(bank, Tag_Number(company), bankGl);
}

// Unlike the batch bank pick, this one puts the code in the box's visible text and does not limit
// the list to batch-cheque accounts. The account name is added as the third column, so the bank
// name stays column 2 either way.
void Pick_Company_Account(QLineEdit* codeBox, QLineEdit* nameBox, int company, bool withAccount) {
    const Lov_Picker pick = Pick_Into(
        codeBox,
        QStringLiteral("SELECT a.BA_BANKCODE AS BankCode, b.BM_BANKNAME AS Bank") +
            (withAccount ? QStringLiteral(", a.BA_ACCOUNT_NAME AS Account") : QString()) +
            QStringLiteral(" FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
                           "WHERE a.BA_COMPANY = ? ORDER BY a.BA_BANKCODE"),
        {company}, QStringLiteral("Select Bank"), 1, 1, withAccount ? 3 : 2);
    nameBox->setText(pick.Get_Column_2());
}

int Pick_Batch_Into(int bankCode, const QString& state, bool ordered, QLineEdit* batchNo, DTPicker* batchDate,
                    QLineEdit* builtSum) {
    const Lov_Picker pick = Pick_Batch(bankCode, state, ordered);
    batchNo->setText(pick.Get_Column_1());
    // Column 4 is the unformatted BH_BATCH_DATE; column 2 holds only the text made for display.
    batchDate->Set_Value(pick.Chosen() ? orv::typed::Shown_Date(pick.Get_Column_4()) : Get_Server_Date().date());
    builtSum->setText(pick.Get_Column_3());
    return pick.Get_Column_1().toInt();
}

// Cuts the date's text by position, so it needs the cast to give yyyy-mm-dd: 2024-03-09 yields
// "09", then "03" turned into "Mar", then "2024", making 09-Mar-2024. The column name is pasted
// into the SQL, so it must come from the program, never from user input.
QString Day_Text_Sql(const QString& column) {
    QString sql = QStringLiteral("SUBSTR(CAST(%1 AS VARCHAR(10)), 9, 2) || '-' || CASE SUBSTR(CAST(%1 AS VARCHAR(10)), 6, 2)")
                      .arg(column);
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Zero padding makes March "03", matching the two characters SUBSTR returns; a plain "3" would
    // match no branch, and the CASE would give null.
    for (int m = 0; m < 12; ++m)
        sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(m + 1, 2, 10, QLatin1Char('0')).arg(QLatin1String(months[m]));
    return sql + QStringLiteral(" END || '-' || SUBSTR(CAST(%1 AS VARCHAR(10)), 1, 4)").arg(column);
}

Lov_Picker Pick_Batch(int bankCode, const QString& state, bool ordered) {
    Lov_Picker lov;
    // `state` follows "AND " as raw SQL, so it must be a complete condition; only the bank code is
    // bound.
    lov.Show_List(QStringLiteral("SELECT BH_BATCH_NO AS BatchNo, ") + Day_Text_Sql(QStringLiteral("BH_BATCH_DATE")) +
                      QStringLiteral(" AS BatchDate, BH_BATCH_AMOUNT AS Amount, BH_BATCH_DATE FROM ZB_FIN_CHQBATCH_HEADER "
                                     "WHERE BH_BANK_CODE = ? AND ") +
                      state + (ordered ? QStringLiteral(" ORDER BY BH_BATCH_NO") : QString()),
                  {bankCode}, App_Conn(), 3, QStringLiteral("Select Batch"), 500, 500);
    // The choice is read back through Get_Lov_Object, not from the local picker.
    return Get_Lov_Object();
}

int Tag_Number(const QLineEdit* box) { return static_cast<int>(orv::typed::Shown_Whole(Tag(box))); }

std::vector<Grid_Column> With_Batch_Line(std::initializer_list<Grid_Column> before, std::initializer_list<Grid_Column> after) {
    std::vector<Grid_Column> columns(before);
    // These seven must stay in the order of the batch_line enum, because Fill_Batch_Line finds
    // cells by offset. With two columns in `before`, `first` is 2 and DocDate lands in column 2 +
    // 4 = 6.
    columns.insert(columns.end(), {{"Trx Id", 10, true},
                                   {"SrNo", 10, true},
                                   {"Trxtype", 1000},
                                   {"DocNo", 850},
                                   {"DocDate", 1100, false, Cell_Kind::Date},
                                   {"Part Type", 1000, true},
                                   {"Party Code", 1000, true}});
    columns.insert(columns.end(), after);
    return columns;
}

void Init_Batch_Columns(VSFlexGrid& g, const std::vector<Grid_Column>& columns) {
    g.Clear();
    g.SetFixedCols(0);
    g.SetCols(static_cast<int>(columns.size()));
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetBackColorBkg(QApplication::palette().color(QPalette::Button));
    g.SetExplorerBar(5);
    g.SetTabBehavior(1);
    g.SetAllowUserResizing(1);
    g.SetEditable(0);
    int c = 0;
    for (const Grid_Column& col : columns) {
        g.SetTextMatrix(0, c, QLatin1String(col.heading));
        g.SetColWidth(c, col.width);
        g.SetColHidden(c, col.hidden);
        // Text and Check columns get no data type or format here.
        if (col.kind == Cell_Kind::Date) {
            g.SetColDataType(c, 7);
            g.SetColFormat(c, QStringLiteral("dd-MMM-yyyy"));
        } else if (col.kind == Cell_Kind::Amount) {
            g.SetColFormat(c, QStringLiteral("0.00"));
            g.SetColAlignment(c, 7);
        }
        ++c;
    }
}

void Use_Cheque_List_Look(VSFlexGrid& g) {
    g.SetFontSize(8);
    g.SetAutoSearch(2);
    g.SetFocusRect(1);
    g.SetHighLight(0);
}

void Fill_Batch_Line(VSFlexGrid& g, int row, int first, int payToCol, int amountCol, const orv::db::Recordset& rs) {
    // by batch_line key
    const char* columns[batch_line::Count] = {"BD_TRXID",   "BD_SRNO",      "BD_TRXTYPE",  "BD_DOCNO",
                                              "BD_DOCDATE", "BD_PARTYTYPE", "BD_PARTYCODE"};
    // The array above and the enum must agree in order and length, since one index picks both the
    // field and the cell. The date alone goes through Date_Cell_Text.
    for (int i = 0; i < batch_line::Count; ++i)
        g.SetTextMatrix(row, first + i,
                        i == batch_line::DocDate ? Date_Cell_Text(rs[QLatin1String(columns[i])].Date())
                                                 : rs[QLatin1String(columns[i])].Str());
    g.SetTextMatrix(row, payToCol, rs[QStringLiteral("BD_PAYTO")].Str());
    const auto& amount = rs[QStringLiteral("BD_AMOUNT_CONVERTED")];
    // A null amount leaves the cell blank, so it is not mistaken for zero.
    g.SetTextMatrix(row, amountCol, amount.IsNull() ? QString() : orv::money::PaiseText(amount.Paise()));
}

void Complete_Range(DTPicker* left, DTPicker* other) {
    // The link works one way and never replaces a date already set in `other`; a form wanting both
    // directions calls this twice with the boxes swapped. The connection ends with `left`, but
    // `other` is held as a bare pointer and must live as long.
    QObject::connect(left, &DTPicker::LostFocus, left, [left, other] {
        if (left->Has_Value() && !other->Has_Value()) other->Set_Value(left->Value());
    });
}

void Open_Bank_Voucher_View(const QString& trxId, const QString& docCode, const QString& partyType) {
    // An empty party type is allowed, as it means a voucher without a party and helps choose the
    // kind.
    if (trxId.isEmpty() || docCode.isEmpty()) return;
    // The viewer shows it as the kind its header's party tells; it then acts
    // for the document's own kind.
    const Document_Kind_Row* kind = Plain_Kind_Of(static_cast<int>(orv::typed::Shown_Whole(docCode)), !partyType.isEmpty());
    // A document code with no matching kind opens nothing and shows no message.
    if (!kind) return;
    auto& view = Instance<frmViewBankTrans>();
    view.ViewType = kind->viewType;
    view.DOCCODE = docCode;
    view.mtrxid = orv::typed::Shown_Whole(trxId);
    view.PartyType = partyType;
    view.Open_Document(view.mtrxid, true);
}

} // namespace orv::banking
