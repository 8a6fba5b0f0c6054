/*
 * Builds a bill-wise outstanding report form from shared rows and runs the one writer its kind
 * carries. The constructor adds the rows in screen order and wires the pick buttons. Run passes
 * through Run_Criteria, which either refuses or gathers the choices, then to kind_.write, and the
 * result sets View and Print. Company, party and security are read from the Tags of their boxes,
 * not from the text. The filter a kind lacks leaves its pointers null, and later steps test those
 * pointers instead of the kind.
 */
#include "parties/forms/Outstanding_Report_Form.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "parties/forms/Outstanding_Criteria_Kit.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using Filter = orv::parties::Outstanding_Report_Kind::Filter;

Outstanding_Report_Form::Outstanding_Report_Form(const orv::parties::Outstanding_Report_Kind& kind) : kind_(kind) {
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Party_Rows(rows);
    if (kind_.filter == Filter::Gl_Codes) {
        Add_Gl_Pick(rows, QStringLiteral("GL Code From"));
    } else {
        const Pick_Row sec = rows.Pick("Txt_Sec", "Cmd_Sec", QStringLiteral("Security"), {.readOnly = true});
        Txt_Sec = sec.box;
        Cmd_Sec = sec.button;
        Cmd_Sec->setText(QStringLiteral("...."));
    }
    Add_Period(rows, QStringLiteral(" Upto Period"));
    Add_Zero_Balances(rows);
    outer->addLayout(rows.Layout());
    // The frame must come after Add_Gl_Pick: it is given txtGLFrom1 and connects cmdGLFrom, and
    // both are null until that row exists.
    if (kind_.filter == Filter::Gl_Codes) Add_Gl_Frame(*outer);
    Add_Buttons(*outer);

    // A new party type clears the party (and the GL codes, offered anew).
    On(cmb_Party, qOverload<int>(&QComboBox::activated), this, [this] {
        // The Tag is reset separately because clear() empties only the text; a code left behind
        // would still reach Run_Criteria as the party.
        txtCustcode->clear();
        Set_Tag(txtCustcode, QString());
        // A form with the security filter has no GL selection and is done here; its security does
        // not depend on the party type.
        if (!gls_) return;
        gls_->Clear_Selection();
        gls_->Load_Party_GL_Codes(orv::parties::Party_Type_Letter(cmb_Party));
    });
    On(cmdCustcode, &QPushButton::clicked, this,
       [this] { orv::parties::Pick_Party(txtCustcode, orv::parties::Party_Type_Letter(cmb_Party)); });
    if (Cmd_Sec)
        On(Cmd_Sec, &QPushButton::clicked, this, [this] {
            Pick_Into(Txt_Sec, QStringLiteral("SELECT SC_SECURITY_ID, SC_NAME FROM ZB_SECURITYMST ORDER BY SC_NAME"), {},
                      QStringLiteral("Select Security"));
        });
}

Outstanding_Report_Form::~Outstanding_Report_Form() = default;

void Outstanding_Report_Form::Add_Party_Rows(Form_Rows& rows) {
    setWindowTitle(kind_.title);
    const auto head = orv::parties::Add_Company_And_Party(rows, this, kind_.otherPartiesCaption);
    txtCompFrom = head.company;
    cmdcompfrom = head.companyButton;
    cmb_Party = head.types;
    txtCustcode = head.party;
    cmdCustcode = head.partyButton;
}

void Outstanding_Report_Form::Add_Gl_Pick(Form_Rows& rows, const QString& caption) {
    const Pick_Row gl = rows.Pick("txtGLFrom1", "cmdGLFrom", caption, {.readOnly = true});
    txtGLFrom1 = gl.box;
    cmdGLFrom = gl.button;
    cmdGLFrom->setText(QStringLiteral("...."));
}

void Outstanding_Report_Form::Add_Period(Form_Rows& rows, const QString& caption) {
    DTP_Period = rows.Date("DTP_Period", caption);
    DTP_Period->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
}

void Outstanding_Report_Form::Add_Zero_Balances(Form_Rows& rows) {
    chkZeroBal = rows.Check("chkZeroBal", QStringLiteral("Include Zero Balances"));
}

void Outstanding_Report_Form::Add_Gl_Frame(QVBoxLayout& outer) {
    gls_ = new orv::parties::Gl_Selection(this, txtGLFrom1);
    fra_to = gls_->fra_to;
    VSFg = gls_->VSFg;
    Chk_select = gls_->Chk_select;
    cmd_ok = gls_->cmd_ok;
    outer.addWidget(fra_to);
    On(cmdGLFrom, &QPushButton::clicked, this, [this] { gls_->Show(); });
}

void Outstanding_Report_Form::Add_Buttons(QVBoxLayout& outer) {
    const char* names[4] = {"cmd_Run", "cmd_View", "cmd_Print", "Cmd_Close"};
    // The buttons get the address of mReportFile because the path is still empty here and is set
    // by cmd_Run_Click. Run calls that method through the virtual, so a derived form's own version
    // is the one started.
    const Report_Buttons b = Add_Report_Buttons(this, outer, names, [this] { cmd_Run_Click(); }, &mReportFile,
                                                [this] { Unload(); });
    cmd_Run = b.run;
    cmd_View = b.view;
    cmd_Print = b.print;
    Cmd_Close = b.close;
}

void Outstanding_Report_Form::Init_Gl_Grid() {
    if (gls_) gls_->init_grid();
}

void Outstanding_Report_Form::Form_Load() {
    Center_Form(*this);
    // The month comes from the server's clock, so a workstation with a wrong date still starts on
    // the right one.
    const QDate today = App_Conn().ServerNow().date();
    // A server date of 17 May starts the picker at 1 May; the "MMM-yyyy" format hides the day, but
    // Value() still carries one.
    DTP_Period->Set_Value(QDate(today.year(), today.month(), 1));
    Init_Printer_Codes();
    Init_Gl_Grid();
}

// Refuses by throwing, so a caller gets either usable criteria or none. An empty party is let
// through and stays empty in the criteria.
orv::parties::Outstanding_Criteria Outstanding_Report_Form::Run_Criteria() const {
    if (txtCompFrom->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    if (gls_ && txtGLFrom1->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select FROM GL"));
    orv::parties::Outstanding_Criteria k;
    k.company = Tag(txtCompFrom).toInt();
    k.party = Tag(txtCustcode);
    k.partyType = orv::parties::Party_Type_Letter(cmb_Party);
    k.periodBound = DTP_Period->Value();
    if (gls_) k.glCodes = gls_->Codes();
    // With no security picked the empty Tag converts to 0, the value the writer receives for a
    // blank box.
    if (Txt_Sec) k.securityId = Tag(Txt_Sec).toLongLong();
    return k;
}

void Outstanding_Report_Form::cmd_Run_Click() {
    // The criteria come first: a refusal leaves mReportFile and the buttons as the previous run
    // set them.
    const orv::parties::Outstanding_Criteria k = Run_Criteria();
    const bool includeZero = chkZeroBal->isChecked();
    mReportFile = g_AppDataPath + QStringLiteral("\\AR.txt");
    Wait_Cursor wait;
    const bool written = kind_.write(k, includeZero, mReportFile, this);
    orv::parties::Show_Run_Result(written, cmd_View, cmd_Print);
}
