/*
 * Puts together the choice window of a book report and guards its run. The derived form supplies
 * Run(), which the Run button calls; Ready refuses missing choices and locks View and Print, and
 * Run_Finished unlocks them when a file was made. View and Print both work on reportPath_, which
 * nothing here sets, so the derived form has to fill it. The chosen account lives in two boxes and
 * in bankGl_, and these three change together.
 */
#include "banking/forms/Book_Choices_Form.h"

#include "app/Text_Reports.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "banking/forms/Book_Run.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Refusal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

Book_Choices_Form::Book_Choices_Form(const QString& caption, const QString& codeLabel, const Names& names) {
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    const Pick_Row bank = rows.Pick("txt_BnkCode", "cmdBankCode", codeLabel, {.width = 70, .readOnly = true}, "txt_BnkName");
    txt_BnkCode = bank.box;
    cmdBankCode = bank.button;
    cmdBankCode->setText(QStringLiteral("...."));
    txt_BnkName = bank.desc;
    Label1 = bank.caption;
    if (Label1) Label1->setObjectName(QStringLiteral("Label1"));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    const auto status = rows.Options(QStringLiteral("Status"), {{"Posted", "Posted"}, {"All", "All"}});
    // The option buttons come back in the order of the braces, so a reordered list needs its
    // indexes changed too.
    Posted = status[0];
    All = status[1];
    const auto kind = rows.Options(QStringLiteral("Type"), {{"Opt_All", "All"}, {"Opt_BR", "Receipts"},
                                                            {"Opt_BV", "Payments"}, {"Opt_BT", "Transfers"}},
                                   names.kindFrame);
    Opt_All = kind[0];
    Opt_BR = kind[1];
    Opt_BV = kind[2];
    Opt_BT = kind[3];
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    // Without a name summary_ stays nullptr, so a derived form has to test it before reading it.
    if (names.summary) summary_ = rows.Check(names.summary, QStringLiteral("Print Summary Only"));
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    cmdRun = strip.Add("cmdRun", "RUN", QStringLiteral(" Run"), [this] { Run(); });
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] {
        Open_In_Write(reportPath_);
        print_->setEnabled(true);
    });
    print_ = strip.Add(names.print, "PRINT", QStringLiteral("Print"), [this] { Print_File(reportPath_); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Comp, &QPushButton::clicked, this, [this] {
        // The company's id is kept in the tag, so picking the same company again leaves the
        // account alone.
        const QString before = Tag(Txt_Comp);
        Pick_Company(Txt_Comp);
        // An account belongs to its company: another company empties it.
        if (Tag(Txt_Comp) != before) Empty_Account();
    });
}

void Book_Choices_Form::Empty_Account() {
    txt_BnkCode->clear();
    txt_BnkName->clear();
    bankGl_.clear();
}

// Nothing chosen in the list returns empty values, which then empty the account boxes and bankGl_.
void Book_Choices_Form::Pick_Account(const QString& flag) {
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
    const auto account = orv::banking::Pick_Book_Account(Tag(Txt_Comp).toInt(), flag);
    txt_BnkCode->setText(account.code);
    txt_BnkName->setText(account.bankName);
    bankGl_ = account.glCode;
}

// Transfers are tested first, so they give 18 whatever the two flags say. Cash payments give 12
// and bank receipts 11; with anyOther both give an empty code.
QString Book_Choices_Form::Doc_Code(bool cash, bool anyOther) const {
    if (Opt_BT->isChecked()) return QStringLiteral("18");
    if (anyOther) return QString();
    if (Opt_BR->isChecked()) return QString::fromLatin1(cash ? "13" : "11");
    if (Opt_BV->isChecked()) return QString::fromLatin1(cash ? "12" : "10");
    return QString();
}

// accountFirst decides only which refusal comes first when both choices are missing. The buttons
// are locked after the checks, so a refused run leaves them as they were.
void Book_Choices_Form::Ready(const QString& noAccountMessage, bool accountFirst) {
    const bool noCompany = Tag(Txt_Comp).isEmpty(), noAccount = txt_BnkCode->text().isEmpty();
    if (accountFirst && noAccount) throw orv::db::Refusal(noAccountMessage, vbExclamation);
    if (noCompany) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
    if (noAccount) throw orv::db::Refusal(noAccountMessage, vbExclamation);
    cmdView->setEnabled(false);
    print_->setEnabled(false);
}

void Book_Choices_Form::Run_Finished(bool created) {
    cmdView->setEnabled(created);
    print_->setEnabled(created);
}
