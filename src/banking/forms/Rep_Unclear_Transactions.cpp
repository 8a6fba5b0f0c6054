/*
 * Lists the bank lines of a company that are not cleared as on a date, one block for each account.
 * The pick buttons fill the boxes and their tags, and View turns those into a query for the
 * accounts. For each account that has a GL code it calls show_uncleared_lines, which appends a
 * block to the grid at row_, the next free row shared by the blocks of one run. The grid is
 * emptied and row_ set back to 1 together, otherwise blocks would land on wrong rows. Print and
 * the Excel export work from what the grid then holds.
 */
#include "banking/forms/Rep_Unclear_Transactions.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Strip_Names.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "banking/core/Bank_Reco.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Typed_Input.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

namespace {

// The columns of the listing; the table in init_grid follows them. A bank's
// heading and balance lines write their captions into the same columns.
enum Col { cTrxType, cDocNo, cDocDate, cClient, cNarration, cChqNo, cChqDate, cSlipNo, cAmount, cDrCr, cClearDate, cCols };

const QColor kBlue(0, 0, 255);
const QLocale kEnglish(QLocale::English);

// The fixed English locale keeps month names the same whatever the machine's language: 5 March
// 2024 gives "05/mar/24". An invalid date gives empty text, so a line without a cheque or clear
// date shows a blank cell.
QString Short_Date(const QDate& d) { return d.isValid() ? kEnglish.toString(d, QStringLiteral("dd/MMM/yy")).toLower() : QString(); }

// The item is what the combo offers and the name is what an account's heading shows. The first
// letters of the items must stay distinct, because both the filter in View and frequency_name work
// from that letter alone.
struct Frequency { const char* item; const char* name; };
const Frequency kFrequencies[] = {{"Daily", "Daily"}, {"Monthly", "Monthly"}, {"Weekly", "Weekly"},
                                  {"Fortnightly", "Fortnight"}, {"Bi Monthly", "BiMonthly"}, {"Quartly", "Quarterly"},
                                  {"Half Yearly", "Half Yrly"}, {"Yearly", "Yearly"}};

// Turns the stored letter into the heading's wording by prefix, so "F" finds "Fortnightly" and
// gives "Fortnight". Empty text is a prefix of everything and would give "Daily" without the
// isEmpty test; an unknown letter gives empty text.
QString frequency_name(const QString& letter) {
    for (const auto& f : kFrequencies)
        if (!letter.isEmpty() && QLatin1String(f.item).startsWith(letter)) return QLatin1String(f.name);
    return QString();
}

} // namespace

Rep_Unclear_Transactions::Rep_Unclear_Transactions() {
    setWindowTitle(QStringLiteral("Unclear Transaction Listing"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    const Pick_Row bank = rows.Pick("txt_BnkCode", "cmdBankCode", QStringLiteral("Bank Code"), {.width = 70, .readOnly = true},
                                    "txt_BnkName");
    txt_BnkCode = bank.box;
    cmdBankCode = bank.button;
    cmdBankCode->setText(QStringLiteral("...."));
    txt_BnkName = bank.desc;
    Txt_BankGl = Named(new QLineEdit(this), "Txt_BankGl");
    Txt_BankGl->setReadOnly(true);
    rows.Add(Txt_BankGl);
    const Pick_Row emp = rows.Pick("txt_Acc_Hand", "Cmd_Emp1", QStringLiteral("Account Handled By"), {.readOnly = true});
    txt_Acc_Hand = emp.box;
    Cmd_Emp1 = emp.button;
    Cmd_Emp1->setText(QStringLiteral("...."));
    cmbFrequency = Named(new QComboBox(this), "cmbFrequency");
    cmbFrequency->addItem(QString());
    for (const auto& f : kFrequencies) cmbFrequency->addItem(QLatin1String(f.item));
    rows.Add(cmbFrequency, QStringLiteral("Bank Reco Frequency"));
    DTP_UPTODT = rows.Date("DTP_UPTODT", QStringLiteral("As  On  Date"));
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    const Listing_Button_Names& names = kLower_Listing_Names;
    const Listing_Buttons b = Add_Listing_Buttons(this, *outer, names, [this] { View(); }, [this] { Print(); },
                                                  [this] { PG->Export_To_Excel(); }, [this] { Unload(); });
    Cmd_View = b.view;

    On(Cmd_Comp, &QPushButton::clicked, this, [this] {
        // The bank, GL code and handler were chosen under the former company, so everything is
        // emptied before another company is picked. This also puts the date back to the server's
        // day.
        clear_form();
        Pick_Company(Txt_Comp);
    });
    On(cmdBankCode, &QPushButton::clicked, this, [this] {
        if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
        // Blocks already listed belong to the former choice of bank, so they go before the new one
        // is made.
        init_grid();
        const Lov_Picker pick = Pick_Into(
            txt_BnkName,
            QStringLiteral("SELECT a.BA_BANKCODE AS BankCode, b.BM_BANKNAME AS Bank, a.BA_ACCOUNT_NAME AS Account, "
                           "a.BA_GLCODE_BNK, b.BM_BANKID, a.BA_COMPANY FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b "
                           "ON a.BA_BANKID = b.BM_BANKID WHERE a.BA_COMPANY = ? AND a.BA_BANK_CASH_FLG = 'B' ORDER BY a.BA_BANKCODE"),
            {Tag(Txt_Comp).toInt()}, QStringLiteral("Select Bank"), 5, 2, 3);
        // Column numbers follow the SELECT list: 1 is BA_BANKCODE, 4 is BA_GLCODE_BNK and 5 is
        // BM_BANKID. A change to that list has to be matched here.
        txt_BnkCode->setText(pick.Get_Column_1());
        Set_Tag(txt_BnkCode, pick.Get_Column_5());
        Txt_BankGl->setText(pick.Get_Column_4());
    });
    On(Cmd_Emp1, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_Acc_Hand, QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee, EM_USER_SHORTNAME FROM ZB_EMPMST "
                                               "WHERE EM_ACTIVE_FLG = 'Y' ORDER BY EM_EMP_CODE"),
                  {}, QStringLiteral("Select Employee"));
    });
}

void Rep_Unclear_Transactions::Form_Load() {
    Center_Form(*this);
    clear_form();
}

// Tags are emptied together with the texts because View takes the company and the handler from the
// tags. A tag left behind would go on filtering while its box looks empty.
void Rep_Unclear_Transactions::clear_form() {
    for (QLineEdit* box : {Txt_Comp, txt_BnkCode, txt_BnkName, Txt_BankGl, txt_Acc_Hand}) {
        box->clear();
        Set_Tag(box, QString());
    }
    DTP_UPTODT->Set_Value(Get_Server_Date().date());
    init_grid();
}

// Both empties the listing and sets up its columns. The entries are positional and must keep the
// order of Col, since the cells are written by those constants.
void Rep_Unclear_Transactions::init_grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    Init_Listing_Grid(g, {{"Trxtype", 750, 8}, {"Doc No", 730, 15}, {"Doc Date", 900, 12}, {"Client", 2900, 35},
                          {"Narrtion", 3000, 30}, {"Cheque No", 990, 10}, {"Cheque Date", 1100, 12}, {"Slip No", 690, 10},
                          {"Amount", 1100, 15}, {"Dr/Cr", 550, 5}, {"Clear Date", 900, 12}});
    g.SetFontSize(8);
    g.SetSubtotalPosition(0);
    g.SetColFormat(cAmount, QStringLiteral("0.00"));
    g.SetColAlignment(cAmount, 7);
}

void Rep_Unclear_Transactions::View() {
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    Wait_Cursor wait;
    orv::db::Sql_Filter f;
    // An empty box passes a null value, so Shown_Whole is not asked to read a number from empty
    // text.
    f.And_Equal(QStringLiteral("a.BA_BANKCODE"), txt_BnkCode->text().isEmpty() ? QVariant() : QVariant(orv::ui::Shown_Whole(txt_BnkCode)));
    // The condition compares the employee code held in the tag, not the text shown in the box.
    f.And_Equal(QStringLiteral("a.BA_ACC_HANDLE_BY"), Tag(txt_Acc_Hand).isEmpty() ? QVariant() : QVariant(Tag(txt_Acc_Hand)));
    // The table stores one letter, so "Monthly" is compared as "M"; the blank entry gives empty
    // text.
    f.And_Equal(QStringLiteral("a.BA_RECO_FREQUENCY"), cmbFrequency->currentText().left(1));
    // The company comes first because its placeholder stands before the conditions that f.Sql()
    // appends.
    QVariantList values{Tag(Txt_Comp).toInt()};
    values << f.Values();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT a.BA_BANKCODE, b.BM_BANKNAME, a.BA_GLCODE_BNK, e.EM_NAME, a.BA_RECO_FREQUENCY "
                           "FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
                           "LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = a.BA_ACC_HANDLE_BY "
                           "WHERE a.BA_COMPANY = ? AND a.BA_BANK_CASH_FLG = 'B'") + f.Sql() +
                QStringLiteral(" ORDER BY a.BA_BANKCODE"),
            values);
    init_grid();
    row_ = 1;
    bool any = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Lines and balances are looked up by GL code, so an account without one has nothing to
        // list.
        if (rs["BA_GLCODE_BNK"].Str().isEmpty()) continue;
        // The call must stand left of the ||. With any first, the short circuit would skip every
        // account after the first one that had lines.
        any = show_uncleared_lines(rs["BA_GLCODE_BNK"].Str(), rs["BA_BANKCODE"].Int(), rs["BM_BANKNAME"].Str(),
                                   rs["EM_NAME"].Str(), rs["BA_RECO_FREQUENCY"].Str()) ||
              any;
    }
    if (!any) MsgBox(QStringLiteral("No Records Found"), vbCritical);
}

// Writes one block: heading, book balance, the lines, their total, the statement balance and a
// separator row. An account without uncleared lines returns false before the grid is touched, so
// it leaves no empty block.
bool Rep_Unclear_Transactions::show_uncleared_lines(const QString& glCode, int bankCode, const QString& bank,
                                                    const QString& handler, const QString& frequency) {
    const QDate day = DTP_UPTODT->Value();
    const auto lines = orv::banking::Uncleared_Lines(glCode, bankCode, day, true);
    if (lines.empty()) return false;
    VSFlexGrid& g = *PG->Inner_Grid;
    const int company = Tag(Txt_Comp).toInt();
    Redraw_Held held(g);
    // Five rows are needed besides the lines: heading, book balance, total, statement balance and
    // separator. Three lines therefore add 8 rows, and the SetRows at the end cuts the grid to the
    // rows really used.
    g.SetRows(g.Rows() + static_cast<int>(lines.size()) + 5);
    auto bold = [&](int r, bool blue) {
        g.SetCell(Grid_Cell::Font_Bold, r, cTrxType, r, cCols - 1, true);
        if (blue) g.SetCell(Grid_Cell::Fore_Color, r, cTrxType, r, cCols - 1, kBlue);
    };
    g.SetTextMatrix(row_, cDocDate, QStringLiteral("Bank :"));
    g.SetTextMatrix(row_, cClient, bank);
    g.SetTextMatrix(row_, cNarration, handler);
    g.SetTextMatrix(row_, cChqNo, QStringLiteral("Frequency:"));
    g.SetTextMatrix(row_, cChqDate, frequency_name(frequency));
    // The row just written is styled first and row_ moves on afterwards, because the increment is
    // a postfix one.
    bold(row_++, true);
    g.SetTextMatrix(row_, cClient, QStringLiteral("Balance as per book  : "));
    g.SetTextMatrix(row_, cAmount, PaiseText(orv::banking::Book_Balance(company, glCode, day)));
    bold(row_++, true);
    for (const auto& l : lines) {
        g.SetTextMatrix(row_, cTrxType, l.trxType);
        g.SetTextMatrix(row_, cDocNo, l.docNo);
        g.SetTextMatrix(row_, cDocDate, Short_Date(l.docDate));
        g.SetTextMatrix(row_, cClient, l.partyName);
        g.SetTextMatrix(row_, cNarration, l.particulars);
        g.SetTextMatrix(row_, cChqNo, l.chequeNo);
        g.SetTextMatrix(row_, cChqDate, Short_Date(l.chequeDate));
        g.SetTextMatrix(row_, cSlipNo, l.slipNo);
        g.SetTextMatrix(row_, cAmount, PaiseText(l.amount));
        g.SetTextMatrix(row_, cDrCr, l.drCr);
        g.SetTextMatrix(row_, cClearDate, Short_Date(l.clearDate));
        ++row_;
    }
    const qint64 net = orv::banking::Net_Of(lines);
    g.SetTextMatrix(row_, cClient, QStringLiteral("Total : "));
    // The amount is shown without a sign and the side goes into Dr/Cr: a net of -150000 paise is
    // written as 150000 paise with "C". A net of zero counts as "D".
    g.SetTextMatrix(row_, cAmount, PaiseText(net < 0 ? -net : net));
    g.SetTextMatrix(row_, cDrCr, net < 0 ? QStringLiteral("C") : QStringLiteral("D"));
    bold(row_++, false);
    g.SetTextMatrix(row_, cClient, QStringLiteral("Balance as per bank statement : "));
    g.SetTextMatrix(row_, cAmount, PaiseText(orv::banking::Cleared_Balance(glCode, day)));
    // No increment here, since the subtotal mark on the next line belongs to the same row.
    bold(row_, true);
    g.SetIsSubtotal(row_++, true);
    g.SetTextMatrix(row_++, cTrxType, QStringLiteral("."));
    g.SetRows(row_);
    return true;
}

// Writes the grid to a text file and hands that file to the printer routine. File name, heading,
// option and title are set before Print_To_File, which produces the file that Print_File then
// takes.
void Rep_Unclear_Transactions::Print() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // The print widths are kept in each column's ColData, so they follow the grid's setup; one
    // extra 0 is appended after the last column.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    widths.push_back(0);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\unclrtr.txt"));
    PG->SetCompany_Heading(QStringLiteral("Velmont & Company "));
    PG->SetPrint_Option(5);
    PG->SetReport_Title(QStringLiteral("Unclear Transaction Listing as on date ") + Format_Sql_Date(DTP_UPTODT->Value()));
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}
