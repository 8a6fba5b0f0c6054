/*
 * Lets the user pick a bank or cash account from a list, and runs a report writer with the wait
 * cursor, the file and the closing messages around it.
 */
#include "banking/forms/Book_Run.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"

using namespace orv::ui;

namespace orv::banking {

Book_Account Pick_Book_Account(int company, const QString& flag) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT a.BA_BANKCODE AS BankCode, b.BM_BANKNAME AS Bank, a.BA_ACCOUNT_NAME AS Account, "
                                 "a.BA_GLCODE_BNK, b.BM_BANKID, a.BA_COMPANY FROM ZB_FIN_BANK_ACCOUNTS a "
                                 "JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
                                 "WHERE a.BA_COMPANY = ? AND a.BA_BANK_CASH_FLG = ? ORDER BY a.BA_BANKCODE"),
                  {company, flag}, App_Conn(), 3, QStringLiteral("Select Bank"), 1500, 1400);
    if (!lov.Chosen()) return {};
    // Column 3, the account's name, is only shown in the list; the GL code is column 4, so the
    // SELECT order and these getters belong together.
    return {lov.Get_Column_1(), lov.Get_Column_2(), lov.Get_Column_4()};
}

void Write_Book_File(const QString& path, const std::function<bool(orv::shell::Report_File&)>& write) {
    Wait_Cursor wait;
    Init_Printer_Codes();
    bool done = false;
    try {
        orv::shell::Report_File f(path);
        done = write(f);
        // Closed inside the try, so a failure on closing also becomes the ERROR refusal.
        f.Close();
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("ERROR : ") + Error_Description(e), vbOKOnly);
    }
    // Tested outside the try, so this message does not pass through the handler that adds the
    // ERROR prefix.
    if (!done) throw orv::db::Refusal(QStringLiteral("There are no records matching this query criteria."), vbInformation);
    MsgBox(QStringLiteral("Report Created."), vbInformation);
}

} // namespace orv::banking
