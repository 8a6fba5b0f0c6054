/*
 * Collects a company, a bank account and two dates, and hands them to Write_Conv_Bankwise, which
 * writes the report file. The pick lists put the name in a box and its code in the box's tag; the
 * run takes both. The bank list depends on the company, so the company has to be picked first. A
 * finished run stores the path in reportFile_ and enables View and Print, which work from that
 * path.
 */
#include "expenses/forms/Rep_Conv_Vouchers_Bankwise.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "expenses/reports/Conv_Bankwise.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Rep_Conv_Vouchers_Bankwise::Rep_Conv_Vouchers_Bankwise() {
    setWindowTitle(QStringLiteral("Conveyance Voucher Listing - Bank wise"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    const Pick_Row bank = rows.Pick("txt_Bank", "cmd_Bank", QStringLiteral("Bank"), {.readOnly = true});
    Txt_Company = comp.box;
    txt_Bank = bank.box;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period  From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    strip.Add("cmd_Run", "RUN", QStringLiteral("Run"), [this] { Run(); });
    // The path is read from the member at the click, not when the button is made, as it is still
    // empty then. The pointers to this button and the next are kept because a run has to enable
    // them.
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { Open_In_Write(reportFile_); });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_File(reportFile_); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(comp.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(bank.button, &QPushButton::clicked, this, [this] { Bank_Click(); });
}

void Rep_Conv_Vouchers_Bankwise::Form_Load() {
    Center_Form(*this);
    cmd_View->setEnabled(false);
    cmd_Print->setEnabled(false);
    const QDate today = Get_Server_Date().date();
    const QDate start = Get_Year_Start(today);
    // Both dates are put on the first of a month. With today at 14 August, the second one becomes
    // 1 August.
    DTP_From->Set_Value(QDate(start.year(), start.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
}

void Rep_Conv_Vouchers_Bankwise::Company_Click() {
    Pick_Company(Txt_Company);
    // A bank account belongs to one company, so the old choice goes as soon as the company list
    // has been used. Text and tag are cleared together: Run tests the text but sends the tag.
    txt_Bank->clear();
    Set_Tag(txt_Bank, QString());
}

void Rep_Conv_Vouchers_Bankwise::Bank_Click() {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select the company"), vbInformation, QStringLiteral("Message"));
    Pick_Into(txt_Bank,
              QStringLiteral("SELECT a.BA_BANKCODE AS Code, b.BM_BANKNAME AS BankName, a.BA_ACCOUNT_NAME, a.BA_ACCOUNTNO, "
                             "a.BA_GLCODE_BNK FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b ON b.BM_BANKID = a.BA_BANKID "
                             "WHERE a.BA_COMPANY = ? AND a.BA_BANK_CASH_FLG = 'B' ORDER BY a.BA_BANKCODE"),
              {Tag(Txt_Company).toInt()}, QStringLiteral("Select Bank"), 1, 2, 3);
}

void Rep_Conv_Vouchers_Bankwise::Run() {
    const QString path = g_AppDataPath + QStringLiteral("\\test.txt");
    if (Txt_Company->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    if (txt_Bank->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Bank"), vbInformation);
    {
        // The inner block ends the wait cursor before the message box appears, and also when the
        // writing throws.
        Wait_Cursor hourglass;
        orv::expenses::Bankwise_Selection s;
        s.company = Tag(Txt_Company).toInt();
        s.companyName = Txt_Company->text();
        s.bankCode = Tag(txt_Bank).toInt();
        s.bankName = txt_Bank->text();
        s.from = DTP_From->Value();
        s.to = DTP_To->Value();
        orv::expenses::Write_Conv_Bankwise(App_Conn(), s, path);
    }
    // Reached only if the report was written without an exception, so a first run that fails
    // leaves View and Print disabled.
    reportFile_ = path;
    MsgBox(QStringLiteral("Report Created."), vbInformation);
    cmd_View->setEnabled(true);
    cmd_Print->setEnabled(true);
}
