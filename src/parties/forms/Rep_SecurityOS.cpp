#include "parties/forms/Rep_SecurityOS.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "parties/forms/Outstanding_Criteria_Kit.h"
#include "parties/reports/Party_OS_Reports.h"
#include "platform/db/Connection.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Rep_SecurityOS::Rep_SecurityOS() {
    setWindowTitle(QStringLiteral("Security wise OutStanding Report"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const auto head = orv::parties::Add_Company_And_Party(rows, this, QStringLiteral("Other Parties"));
    txtCompFrom = head.company;
    cmdcompfrom = head.companyButton;
    cmb_Party = head.types;
    txtCustcode = head.party;
    cmdCustcode = head.partyButton;
    const Pick_Row sec = rows.Pick("Txt_Sec", "Cmd_Sec", QStringLiteral("Security"), {.readOnly = true});
    Txt_Sec = sec.box;
    Cmd_Sec = sec.button;
    Cmd_Sec->setText(QStringLiteral("...."));
    DTP_Period = rows.Date("DTP_Period", QStringLiteral(" Upto Period"));
    DTP_Period->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    chkZeroBal = rows.Check("chkZeroBal", QStringLiteral("Include Zero Balances"));
    outer->addLayout(rows.Layout());
    const char* names[4] = {"cmd_Run", "cmd_View", "cmd_Print", "Cmd_Close"};
    const Report_Buttons b = Add_Report_Buttons(this, *outer, names, [this] { cmd_Run_Click(); }, &mReportFile,
                                                [this] { Unload(); });
    cmd_Run = b.run;
    cmd_View = b.view;
    cmd_Print = b.print;
    Cmd_Close = b.close;

    On(cmb_Party, qOverload<int>(&QComboBox::activated), this, [this] {
        txtCustcode->clear();
        Set_Tag(txtCustcode, QString());
    });
    On(cmdCustcode, &QPushButton::clicked, this,
       [this] { orv::parties::Pick_Party(txtCustcode, orv::parties::Party_Type_Letter(cmb_Party)); });
    On(Cmd_Sec, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Sec, QStringLiteral("SELECT SC_SECURITY_ID, SC_NAME FROM ZB_SECURITYMST ORDER BY SC_NAME"), {},
                  QStringLiteral("Select Security"));
    });
}

Rep_SecurityOS::~Rep_SecurityOS() = default;

void Rep_SecurityOS::Form_Load() {
    Center_Form(*this);
    const QDate today = App_Conn().ServerNow().date();
    DTP_Period->Set_Value(QDate(today.year(), today.month(), 1));
    Init_Printer_Codes();
}

void Rep_SecurityOS::cmd_Run_Click() {
    if (txtCompFrom->text().isEmpty()) {
        MsgBox(QStringLiteral("Select Company"));
        return;
    }
    const bool includeZero = chkZeroBal->isChecked();
    mReportFile = g_AppDataPath + QStringLiteral("\\AR.txt");
    Wait_Cursor wait;
    orv::parties::Outstanding_Criteria k;
    k.company = Tag(txtCompFrom).toInt();
    k.securityId = Tag(Txt_Sec).toLongLong();
    k.periodBound = DTP_Period->Value();
    k.partyType = orv::parties::Party_Type_Letter(cmb_Party);
    k.party = Tag(txtCustcode);
    const bool written = orv::parties::Print_Security_OS_Detail(k, includeZero, mReportFile);
    orv::parties::Show_Run_Result(written, cmd_View, cmd_Print);
}
