/*
 * Runs the daily bank or cash book and, with listing_ set, the bank and cash listing, from the
 * same choices. Form_Load fixes the output file and the dates offered, and Book_Type decides
 * between bank and cash. Run copies the choices into one Daily_Book_Print and hands it to the
 * writers of the chosen report, which fill the file at reportPath_.
 */
#include "banking/forms/Rep_Daily_BankBook.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/forms/Book_Run.h"
#include "banking/reports/Bank_Listing_Report.h"
#include "platform/db/DbError.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

// The base class is built before listing_ is set, so its arguments must use the parameter and not
// the member.
Rep_Daily_BankBook::Rep_Daily_BankBook(bool listing)
    : Book_Choices_Form(listing ? QStringLiteral("Bank/Cash Book Listing") : QStringLiteral("Daily Bank Book"),
                        QStringLiteral("Bank Code"),
                        {listing ? nullptr : "chk_Summary", listing ? "CmdPrint" : "cmdPrint", "Frame2"}),
      listing_(listing) {
    On(cmdBankCode, &QPushButton::clicked, this, [this] {
        // Book_Type is read at the click, so a later change of type counts. The listing passes its
        // flag on as it stands; the daily book turns anything but "B" into "C".
        Pick_Account(listing_ || Book_Type == QLatin1String("B") ? Book_Type : QStringLiteral("C"));
    });
}

void Rep_Daily_BankBook::Form_Load() {
    Init_Printer_Codes();
    // Each report has its own file, so printing one does not replace the other.
    reportPath_ = g_AppDataPath + (listing_ ? QStringLiteral("\\bnklist.txt") : QStringLiteral("\\DayBBook.txt"));
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
    Apply_Book_Type();
}

// Before the form has loaded appliedType_ is empty, so the type is only stored and Form_Load
// applies it. Setting the same type again keeps the chosen account.
void Rep_Daily_BankBook::Set_Book_Type(const QString& type) {
    Book_Type = type;
    if (!listing_ && !appliedType_.isEmpty() && Book_Type != appliedType_) Apply_Book_Type();
}

void Rep_Daily_BankBook::Apply_Book_Type() {
    appliedType_ = Book_Type;
    if (listing_) return;  // the listing's captions are the same for both
    const bool cash = Book_Type == QLatin1String("C");
    setWindowTitle(cash ? QStringLiteral("Daily Cash Book") : QStringLiteral("Daily Bank Book"));
    if (Label1) Label1->setText(cash ? QStringLiteral("Cash Code") : QStringLiteral("Bank Code"));
    Empty_Account();
}

void Rep_Daily_BankBook::Run() {
    Ready(listing_ ? QStringLiteral("Select Bank Code first.") : QStringLiteral("Select Code "), false);
    // Any flag but "B" counts as cash. On the listing a flag such as "X" makes both cash and
    // anyCode true; on the daily book anyCode stays false.
    const bool cash = Book_Type != QLatin1String("B");
    // The listing's Receipts and Payments stand for any code under a flag
    // that is neither "B" nor "C".
    const bool anyCode = listing_ && Book_Type != QLatin1String("B") && Book_Type != QLatin1String("C");
    orv::banking::Daily_Book_Print p;
    p.sel.company = Tag(Txt_Comp).toInt();
    p.sel.bankCode = static_cast<int>(orv::ui::Shown_Whole(txt_BnkCode));
    p.sel.bankGl = bankGl_;
    p.sel.fromDay = DTP_From->Value();
    p.sel.toDay = DTP_To->Value();
    p.sel.docCode = Doc_Code(cash, anyCode);
    p.sel.postedOnly = Posted->isChecked();
    p.sel.includeReversal = Chk_Reversal->isChecked();
    p.sel.cash = cash;
    p.sel.contraGl = g_ContraGL;
    p.companyName = Txt_Comp->text();
    p.bankName = txt_BnkName->text();
    p.runAt = Get_Server_Date();
    Run_Finished(false);  // until the new file stands
    orv::banking::Write_Book_File(reportPath_, [&](orv::shell::Report_File& f) {
        if (listing_) return orv::banking::Write_Bank_Listing(f, p);
        // Read only after the listing has returned, since the listing gives its base no name for
        // this box.
        if (chk_Summary->isChecked()) {
            orv::banking::Write_Daily_Summary(f, p);
            return true;
        }
        std::vector<orv::banking::Book_Group> groups;
        // The full book gathers its groups while it is written, and the summary is then added to
        // the same file from them. A false result ends the run before the summary.
        if (!orv::banking::Write_Daily_Book(f, p, &groups)) return false;
        orv::banking::Write_Daily_Summary(f, p, &groups);
        return true;
    });
    // Not reached if a writer throws, so the run then stays marked as unfinished.
    Run_Finished(true);
}
