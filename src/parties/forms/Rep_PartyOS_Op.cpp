#include "parties/forms/Rep_PartyOS_Op.h"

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
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Rep_PartyOS_Op::Rep_PartyOS_Op() {
    setWindowTitle(QStringLiteral("Party OutStanding (Opening) Report"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const auto head = orv::parties::Add_Company_And_Party(rows, this, QStringLiteral("Other Paries"));
    txtCompFrom = head.company;
    cmdcompfrom = head.companyButton;
    cmb_Party = head.types;
    txtCustcode = head.party;
    cmdCustcode = head.partyButton;
    const Pick_Row gl = rows.Pick("txtGLFrom1", "cmdGLFrom", QStringLiteral("GL Code From"), {.readOnly = true});
    txtGLFrom1 = gl.box;
    cmdGLFrom = gl.button;
    cmdGLFrom->setText(QStringLiteral("...."));
    DTP_Period = rows.Date("DTP_Period", QStringLiteral(" Upto Period"));
    DTP_Period->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    chkZeroBal = rows.Check("chkZeroBal", QStringLiteral("Include Zero Balances"));
    outer->addLayout(rows.Layout());

    gls_ = new orv::parties::Gl_Selection(this, txtGLFrom1);
    fra_to = gls_->fra_to;
    VSFg = gls_->VSFg;
    Chk_select = gls_->Chk_select;
    cmd_ok = gls_->cmd_ok;
    outer->addWidget(fra_to);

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
        gls_->Clear_Selection();
        gls_->Load_Party_GL_Codes(orv::parties::Party_Type_Letter(cmb_Party));
    });
    On(cmdCustcode, &QPushButton::clicked, this,
       [this] { orv::parties::Pick_Party(txtCustcode, orv::parties::Party_Type_Letter(cmb_Party)); });
    On(cmdGLFrom, &QPushButton::clicked, this, [this] { gls_->Show(); });
}

Rep_PartyOS_Op::~Rep_PartyOS_Op() = default;

void Rep_PartyOS_Op::init_grid() { gls_->init_grid(); }

void Rep_PartyOS_Op::Form_Load() {
    Center_Form(*this);
    const QDate today = App_Conn().ServerNow().date();
    DTP_Period->Set_Value(QDate(today.year(), today.month(), 1));
    Init_Printer_Codes();
    init_grid();
}

void Rep_PartyOS_Op::cmd_Run_Click() {
    if (txtCompFrom->text().isEmpty()) {
        MsgBox(QStringLiteral("Select Company"));
        return;
    }
    if (txtGLFrom1->text().isEmpty()) {
        MsgBox(QStringLiteral("Select FROM GL"));
        return;
    }
    const bool includeZero = chkZeroBal->isChecked();
    mReportFile = g_AppDataPath + QStringLiteral("\\AR.txt");
    Wait_Cursor wait;
    orv::parties::Outstanding_Criteria k;
    k.company = Tag(txtCompFrom).toInt();
    k.party = Tag(txtCustcode);
    k.glCodes = gls_->Codes();
    k.periodBound = DTP_Period->Value();
    k.partyType = orv::parties::Party_Type_Letter(cmb_Party);
    const bool written = orv::parties::Print_Party_OS_Opening(k, includeZero, mReportFile);
    orv::parties::Show_Run_Result(written, cmd_View, cmd_Print);
}
