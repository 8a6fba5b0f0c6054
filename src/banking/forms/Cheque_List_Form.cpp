/*
 * Gives the cheque lists their company, account and date rows, and empties the list before a pick
 * can change what it shows. The emptying is left to the derived form's Init_Grid_Det, and picks_
 * holds the differences between the lists.
 */
#include "banking/forms/Cheque_List_Form.h"

#include "banking/forms/Batch_Form_Kit.h"
#include "platform/db/Refusal.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

namespace orv::banking {

void Cheque_List_Form::Add_Company_And_Account(Form_Rows& rows) {
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    const Pick_Row bank = Add_Account_Pick(rows);
    txt_BnkCode = bank.box;
    txt_BnkName = bank.desc;
    On(comp.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(bank.button, &QPushButton::clicked, this, [this] { Bank_Click(); });
}

void Cheque_List_Form::Add_Cheque_Dates(Form_Rows& rows, const char* docFromName, const char* docToName,
                                        const QString& docCaption) {
    DTP_Chq_From = rows.Date("DTP_Chq_From", QStringLiteral("Chq Date"), true);
    DTP_Chq_To = rows.Date("DTP_Chq_To", QStringLiteral("To"), true);
    DTP_Doc_From = rows.Date(docFromName, docCaption, true);
    DTP_Doc_To = rows.Date(docToName, QStringLiteral("To"), true);
    // Each pair is tied both ways, so either end can be filled first.
    Complete_Range(DTP_Chq_From, DTP_Chq_To);
    Complete_Range(DTP_Chq_To, DTP_Chq_From);
    Complete_Range(DTP_Doc_From, DTP_Doc_To);
    Complete_Range(DTP_Doc_To, DTP_Doc_From);
}

void Cheque_List_Form::Blank_Dates(const QDate& today) {
    // Each date is set to today and then blanked; the reverse order would leave it filled. All
    // four pointers are used, so Add_Cheque_Dates must have run before.
    for (DTPicker* d : {DTP_Chq_From, DTP_Chq_To, DTP_Doc_From, DTP_Doc_To}) {
        d->Set_Value(today);
        d->Set_Value(QDate());
    }
}

void Cheque_List_Form::Company_Click() {
    Init_Grid_Det();
    // With the flag off the account's code and name stay through a company change.
    if (picks_.companyEmptiesAccount) {
        txt_BnkCode->clear();
        txt_BnkName->clear();
    }
    Pick_Company(Txt_Comp);
}

void Cheque_List_Form::Bank_Click() {
    // Refused before the grid is emptied, so the list stays as it was.
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), picks_.noCompanyStyle);
    Init_Grid_Det();
    Pick_Company_Account(txt_BnkCode, txt_BnkName, Tag_Number(Txt_Comp), picks_.accountName);
}

} // namespace orv::banking
