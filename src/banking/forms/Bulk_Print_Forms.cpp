/*
 * Collects a company, a transaction type and a range of numbers or dates, checks them and hands
 * them to one bulk print. The base form does the layout, the checks and the type list, while the
 * derived form supplies the caption, the document code and Create_File. The path that Create_File
 * returns is kept in mFilePath, and View and Print work from that path alone.
 */
#include "banking/forms/Bulk_Print_Forms.h"

#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "banking/reports/Voucher_Prints.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Bulk_Print_Form::Bulk_Print_Form() {
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    auto company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company :"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    cmd_company->setText(QStringLiteral(".."));
    auto type = rows.Pick("txt_TrxType", "cmd_TrxType", QStringLiteral("Trx Type"), {.readOnly = true});
    txt_TrxType = type.box;
    cmd_TrxType = type.button;
    txt_From_DocNo = rows.Typed("txt_From_DocNo", QStringLiteral("Document No."), orv::typed::Kind::Doc_No());
    txt_To_DocNo = rows.Typed("txt_To_DocNo", QStringLiteral("To"), orv::typed::Kind::Doc_No());
    dtpFrom = rows.Date("dtpFrom", QStringLiteral("Document Date"), true);
    dtpTo = rows.Date("dtpTo", QStringLiteral("To"), true);
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    cmd_Create = strip.Add("cmd_Create", "NEW", QStringLiteral("Create"), [this] { cmd_Create_Click(); });
    // Before the first Create the path is empty and the button does nothing. A Create that throws
    // leaves the earlier path in place, so View and Print still use the previous file.
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] {
        if (!mFilePath.isEmpty()) Open_In_Write(mFilePath);
    });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] {
        if (!mFilePath.isEmpty()) Print_File(mFilePath);
    });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(cmd_company, &QPushButton::clicked, this, [this] {
        Pick_Company(txt_company);
    });
    On(cmd_TrxType, &QPushButton::clicked, this, [this] { cmd_TrxType_Click(); });
}

void Bulk_Print_Form::Form_Load() {
    // The caption is set here and not in the constructor, because a virtual call made while the
    // base is being constructed would not reach the derived form.
    Set_Caption(Caption_Text());
    Center_Form(*this);
    // Both dates start filled, so the form can run on dates without any document number.
    dtpFrom->Set_Value(Get_Year_Start(orv::session::Business_Day()));
    dtpTo->Set_Value(orv::session::Business_Day());
}

// Without a company the transfer form returns silently. The other forms still open the list, but
// with a null company, and a comparison with null matches no row.
void Bulk_Print_Form::cmd_TrxType_Click() {
    if (Type_List_Needs_Company() && txt_company->text().isEmpty()) return;
    Pick_Into(txt_TrxType,
              QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION, TRX_NET_GLCODE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
                             "AND TRX_DOCCODE = ? ORDER BY TRX_TYPE"),
              {Tag(txt_company).isEmpty() ? QVariant() : QVariant(Tag(txt_company).toInt()), QString::number(Doc_Code())},
              QStringLiteral("Select Trx Type"), 1, 2, 2);
}

void Bulk_Print_Form::cmd_Create_Click() {
    const QString from = txt_From_DocNo->text().trimmed();
    const QString to = txt_To_DocNo->text().trimmed();
    struct Check { bool failed; const char* message; QWidget* focus; };
    // The first failed row gives the message, so the order here is the order of the refusals. A
    // range needs both ends or neither: number 5 in From with an empty To is refused, and with
    // neither numbers nor dates the last row refuses.
    const Check checks[] = {
        {txt_company->text().trimmed().isEmpty(), "Company cannot be blank", cmd_company},
        {txt_TrxType->text().trimmed().isEmpty(), "Transaction Type cannot be blank", cmd_TrxType},
        {from.isEmpty() && !to.isEmpty(), "From Doc No. cannot be blank", txt_From_DocNo},
        {!from.isEmpty() && to.isEmpty(), "To Doc No. cannot be blank", txt_To_DocNo},
        {dtpTo->Has_Value() && !dtpFrom->Has_Value(), "From Date cannot be blank", dtpFrom},
        {dtpFrom->Has_Value() && !dtpTo->Has_Value(), "To Date cannot be blank", dtpTo},
        {from.isEmpty() && !dtpFrom->Has_Value(), "Enter either From Doc No. or From Date ", nullptr},
    };
    for (const Check& c : checks)
        if (c.failed) throw orv::db::Refusal(QString::fromLatin1(c.message)).Focus(c.focus);
    // The numbers as their boxes read them: a text that is none is refused.
    const orv::doc::Doc_No fromNo = Typed_Doc_No(txt_From_DocNo), toNo = Typed_Doc_No(txt_To_DocNo);
    // A run by number alone passes on two null dates.
    const bool dates = dtpFrom->Has_Value() && dtpTo->Has_Value();
    mFilePath = Create_File(Tag(txt_company).toInt(), Tag(txt_TrxType).trimmed(), fromNo, toNo,
                            dates ? dtpFrom->Value() : QDate(), dates ? dtpTo->Value() : QDate());
}

QString Print_BV::Caption_Text() const {
    // DOCCODE can be set as a property; 10 gives the voucher caption and any other value the
    // receipt one.
    return DOCCODE == 10 ? QStringLiteral("Print Bank Voucher") : QStringLiteral("Print Bank Receipt");
}

QString Print_BV::Create_File(int company, const QString& trxType, orv::doc::Doc_No from, orv::doc::Doc_No to,
                              const QDate& dateFrom, const QDate& dateTo) {
    return Print_Bank_Voucher_Bulk(company, trxType, from, to, DOCCODE, dateFrom, dateTo);
}

QString Print_CV::Caption_Text() const {
    // The same switch as in Print_BV, with 12 as the voucher's code.
    return DOCCODE == 12 ? QStringLiteral("Print Cash Voucher") : QStringLiteral("Print Cash Receipt");
}

QString Print_CV::Create_File(int company, const QString& trxType, orv::doc::Doc_No from, orv::doc::Doc_No to,
                              const QDate& dateFrom, const QDate& dateTo) {
    return Print_Cash_Voucher_Bulk(company, trxType, from, to, DOCCODE, dateFrom, dateTo);
}

// The number's To is filled only when empty, so a typed range end is kept. The date's To is
// overwritten each time From loses focus, so a different end date has to be entered after it.
Print_BT::Print_BT() {
    On_Validate(txt_From_DocNo, [this](bool&) {
        if (txt_To_DocNo->text().isEmpty()) txt_To_DocNo->setText(txt_From_DocNo->text());
    });
    On(dtpFrom, &DTPicker::LostFocus, this, [this] { dtpTo->Set_Value(dtpFrom->Value()); });
}

QString Print_BT::Create_File(int company, const QString& trxType, orv::doc::Doc_No from, orv::doc::Doc_No to,
                              const QDate& dateFrom, const QDate& dateTo) {
    return Print_Bank_Transfer_Bulk(company, trxType, from, to, dateFrom, dateTo);
}
