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
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

Rep_Daily_BankBook::Rep_Daily_BankBook(bool listing) : listing_(listing) {
    setWindowTitle(listing ? QStringLiteral("Bank/Cash Book Listing") : QStringLiteral("Daily Bank Book"));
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
    Label1 = bank.caption;
    if (Label1) Label1->setObjectName(QStringLiteral("Label1"));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    const auto status = rows.Options(QStringLiteral("Status"), {{"Posted", "Posted"}, {"All", "All"}});
    Posted = status[0];
    All = status[1];
    const auto kind = rows.Options(QStringLiteral("Type"), {{"Opt_All", "All"}, {"Opt_BR", "Receipts"},
                                                            {"Opt_BV", "Payments"}, {"Opt_BT", "Transfers"}},
                                   "Frame2");
    Opt_All = kind[0];
    Opt_BR = kind[1];
    Opt_BV = kind[2];
    Opt_BT = kind[3];
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    if (!listing) chk_Summary = rows.Check("chk_Summary", QStringLiteral("Print Summary Only"));
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    cmdRun = strip.Add("cmdRun", "RUN", QStringLiteral(" Run"), [this] { Run(); });
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] {
        Open_In_Write(reportPath_);
        cmdPrint->setEnabled(true);
    });
    cmdPrint = strip.Add(listing ? "CmdPrint" : "cmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_File(reportPath_); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Comp, &QPushButton::clicked, this, [this] {
        const QString before = Tag(Txt_Comp);
        Pick_Into(Txt_Comp, QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST "
                                           "ORDER BY CP_COMPANYID"),
                  {}, QStringLiteral("Select Company"));
        // An account belongs to its company: another company empties it.
        if (Tag(Txt_Comp) != before) Empty_Account();
    });
    On(cmdBankCode, &QPushButton::clicked, this, [this] { Pick_Account(); });
}

void Rep_Daily_BankBook::Form_Load() {
    Init_Printer_Codes();
    reportPath_ = g_AppDataPath + (listing_ ? QStringLiteral("\\bnklist.txt") : QStringLiteral("\\DayBBook.txt"));
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
    Apply_Book_Type();
}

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

void Rep_Daily_BankBook::Empty_Account() {
    txt_BnkCode->clear();
    txt_BnkName->clear();
    bankGl_.clear();
}

void Rep_Daily_BankBook::Pick_Account() {
    if (Txt_Comp->text().isEmpty()) {
        MsgBox(QStringLiteral("Select Company"), vbOKOnly);
        return;
    }
    const auto account = orv::banking::Pick_Book_Account(
        Tag(Txt_Comp).toInt(), listing_ || Book_Type == QLatin1String("B") ? Book_Type : QStringLiteral("C"));
    txt_BnkCode->setText(account.code);
    txt_BnkName->setText(account.bankName);
    bankGl_ = account.glCode;
}

void Rep_Daily_BankBook::Run() {
    if (Tag(Txt_Comp).isEmpty()) {
        MsgBox(QStringLiteral("Select Company"), vbOKOnly);
        return;
    }
    if (txt_BnkCode->text().isEmpty()) {
        MsgBox(listing_ ? QStringLiteral("Select Bank Code first.") : QStringLiteral("Select Code "), vbExclamation);
        return;
    }
    const bool cash = Book_Type != QLatin1String("B");
    // The listing's Receipts and Payments stand for any code under a flag
    // that is neither "B" nor "C".
    const bool anyCode = listing_ && Book_Type != QLatin1String("B") && Book_Type != QLatin1String("C");
    cmdView->setEnabled(false);
    cmdPrint->setEnabled(false);
    orv::banking::Daily_Book_Print p;
    p.sel.company = Tag(Txt_Comp).toInt();
    p.sel.bankCode = txt_BnkCode->text().toInt();
    p.sel.bankGl = bankGl_;
    p.sel.fromDay = DTP_From->Value();
    p.sel.toDay = DTP_To->Value();
    p.sel.docCode = Opt_BT->isChecked()               ? QStringLiteral("18")
                    : anyCode                         ? QString()
                    : Opt_BR->isChecked()             ? QString::fromLatin1(cash ? "13" : "11")
                    : Opt_BV->isChecked()             ? QString::fromLatin1(cash ? "12" : "10")
                                                      : QString();
    p.sel.postedOnly = Posted->isChecked();
    p.sel.includeReversal = Chk_Reversal->isChecked();
    p.sel.cash = cash;
    p.sel.contraGl = g_ContraGL;
    p.companyName = Txt_Comp->text();
    p.bankName = txt_BnkName->text();
    p.runAt = Get_Server_Date();
    const bool created = orv::banking::Write_Book_File(reportPath_, [&](orv::shell::Report_File& f) {
        if (listing_) return orv::banking::Write_Bank_Listing(f, p);
        if (!chk_Summary->isChecked() && !orv::banking::Write_Daily_Book(f, p)) return false;
        orv::banking::Write_Daily_Summary(f, p);
        return true;
    });
    cmdView->setEnabled(created);
    cmdPrint->setEnabled(created);
}
