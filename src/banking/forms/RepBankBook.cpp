#include "banking/forms/RepBankBook.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/core/Bank_Book.h"
#include "banking/forms/Book_Run.h"
#include "banking/reports/Bank_Book_Report.h"
#include "platform/db/DbError.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

Book_Form::Book_Form(bool cash) : cash_(cash) {
    setWindowTitle(cash ? QStringLiteral("Cash Book") : QStringLiteral("Bank Book"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    const Pick_Row bank = rows.Pick("txt_BnkCode", "cmdBankCode", cash ? QStringLiteral("Cash Code") : QStringLiteral("Bank Code"),
                                    {.width = 70, .readOnly = true}, "txt_BnkName");
    txt_BnkCode = bank.box;
    cmdBankCode = bank.button;
    cmdBankCode->setText(QStringLiteral("...."));
    txt_BnkName = bank.desc;
    Label1 = bank.caption;
    if (Label1) Label1->setObjectName(QStringLiteral("Label1"));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    for (DTPicker* d : {DTP_From, DTP_To}) d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    const auto status = rows.Options(QStringLiteral("Status"), {{"Posted", "Posted"}, {"All", "All"}});
    Posted = status[0];
    All = status[1];
    const auto kind = rows.Options(QStringLiteral("Type"), {{"Opt_All", "All"}, {"Opt_BR", "Receipts"},
                                                            {"Opt_BV", "Payments"}, {"Opt_BT", "Transfers"}});
    Opt_All = kind[0];
    Opt_BR = kind[1];
    Opt_BV = kind[2];
    Opt_BT = kind[3];
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    Chk_Summ = rows.Check("Chk_Summ", QStringLiteral("Print Summary Only"));
    outer->addLayout(rows.Layout());

    Button_Strip strip(this, *outer);
    cmdRun = strip.Add("cmdRun", "RUN", QStringLiteral(" Run"), [this] { Run(); });
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] {
        Open_In_Write(reportPath_);
        CmdPrint->setEnabled(true);
    });
    CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_File(reportPath_); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Comp, &QPushButton::clicked, this, [this] {
        const QString before = Tag(Txt_Comp);
        Pick_Into(Txt_Comp, QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST "
                                           "ORDER BY CP_COMPANYID"),
                  {}, QStringLiteral("Select Company"));
        // An account belongs to its company: another company empties it.
        if (Tag(Txt_Comp) != before) Empty_Bank();
    });
    On(cmdBankCode, &QPushButton::clicked, this, [this] { Pick_Bank(); });
    // The To month follows the From month; a wider range sets To last.
    if (cash)
        On(DTP_From, &DTPicker::LostFocus, this, [this] { DTP_To->Set_Value(DTP_From->Value()); });
    else
        On(DTP_From, &DTPicker::Change, this, [this] { DTP_To->Set_Value(DTP_From->Value()); });
}

void Book_Form::Form_Load() {
    reportPath_ = g_AppDataPath + (cash_ ? QStringLiteral("\\CBook.txt") : QStringLiteral("\\BBook.txt"));
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    DTP_From->Set_Value(First_Of_Month(Get_Year_Start(today)));
    DTP_To->Set_Value(First_Of_Month(today));
    Chk_Reversal->setChecked(false);
}

void Book_Form::Empty_Bank() {
    txt_BnkCode->clear();
    txt_BnkName->clear();
    bankGl_.clear();
}

void Book_Form::Pick_Bank() {
    if (Txt_Comp->text().isEmpty()) {
        MsgBox(QStringLiteral("Select Company"), vbOKOnly);
        return;
    }
    const auto account = orv::banking::Pick_Book_Account(Tag(Txt_Comp).toInt(), cash_ ? QStringLiteral("C") : QStringLiteral("B"));
    txt_BnkCode->setText(account.code);
    txt_BnkName->setText(account.bankName);
    bankGl_ = account.glCode;
}

void Book_Form::Run() {
    if (txt_BnkCode->text().isEmpty()) {
        MsgBox(QStringLiteral("Select Bank Code first."), vbExclamation);
        return;
    }
    if (Tag(Txt_Comp).isEmpty()) {
        MsgBox(QStringLiteral("Select Company"), vbOKOnly);
        return;
    }
    cmdView->setEnabled(false);
    CmdPrint->setEnabled(false);
    orv::banking::Bank_Book_Print p;
    p.sel.company = Tag(Txt_Comp).toInt();
    p.sel.bankCode = txt_BnkCode->text().toInt();
    p.sel.bankGl = bankGl_;
    p.sel.fromMonth = First_Of_Month(DTP_From->Value());
    p.sel.toMonth = First_Of_Month(DTP_To->Value());
    p.sel.docCode = Opt_BR->isChecked()   ? QString::fromLatin1(cash_ ? "13" : "11")
                    : Opt_BV->isChecked() ? QString::fromLatin1(cash_ ? "12" : "10")
                    : Opt_BT->isChecked() ? QStringLiteral("18")
                                          : QString();
    p.sel.postedOnly = Posted->isChecked();
    p.sel.includeReversal = Chk_Reversal->isChecked();
    p.sel.cash = cash_;
    p.sel.contraGl = g_ContraGL;
    p.companyName = Txt_Comp->text();
    p.bankName = txt_BnkName->text();
    p.range = orv::banking::Period_Range(p.sel.company, p.sel.fromMonth, p.sel.toMonth);
    p.runAt = Get_Server_Date();
    const bool created = orv::banking::Write_Book_File(reportPath_, [&](orv::shell::Report_File& f) {
        if (!Chk_Summ->isChecked() && !orv::banking::Write_Bank_Book_Detail(f, p)) return false;
        orv::banking::Write_Bank_Book_Summary(f, p);
        return true;
    });
    cmdView->setEnabled(created);
    CmdPrint->setEnabled(created);
}
