#include "parties/forms/Rep_Deposits_For_TaxAudit.h"
#include "parties/core/Party_Ledger.h"
#include "parties/forms/Outstanding_Criteria_Kit.h"
#include "parties/reports/Dep_Audit_Report.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Rep_Deposits_For_TaxAudit::Rep_Deposits_For_TaxAudit() {
    setWindowTitle(QStringLiteral("Depositors ledger  For Tax Audit"));
    auto* outer = new QVBoxLayout(this);

    // The deposit GL codes, picked afresh at each press of the GL button.
    orv::parties::Gl_Selection_Names glNames;
    glNames.frame = "Frame_Grid";
    glNames.grid = "VSF_GL";
    glNames.selectAll = "Chk_Select_All";
    glNames.ok = "Cmd_Ok";
    glNames.headings[orv::parties::gl_pick::Select] = "";
    glNames.headings[orv::parties::gl_pick::GlCode] = "GL Code";
    glNames.headings[orv::parties::gl_pick::GlDesc] = "GL Description";
    auto* criteria = Named(new QFrame(this), "Frame_Criteria");
    Form_Rows rows(criteria, true);
    const Pick_Row comp = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = comp.box;
    Cmd_Company = comp.button;
    const Pick_Row dep = rows.Pick("Txt_Depositor", "Cmd_Depositor", QStringLiteral("Depositor"), {.readOnly = true});
    Txt_Depositor = dep.box;
    Cmd_Depositor = dep.button;
    rows.Layout()->addWidget(Named(new QLabel(QStringLiteral("[  Blank For All  ]"), criteria), "Label4"), rows.Row() - 1, 3);
    const Pick_Row gl = rows.Pick("Txt_GLCode", "Cmd_GLCode", QStringLiteral("GL Code"), {.readOnly = true});
    Txt_GLCode = gl.box;
    Cmd_GLCode = gl.button;
    for (QPushButton* b : {Cmd_Company, Cmd_Depositor, Cmd_GLCode}) b->setText(QStringLiteral("..."));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Date  From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    DTP_From->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    DTP_To->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    gls_ = new orv::parties::Gl_Selection(this, Txt_GLCode, glNames);
    gls_->quoted = true;
    Frame_Grid = gls_->fra_to;
    VSF_GL = gls_->VSFg;
    Chk_Select_All = gls_->Chk_select;
    Cmd_Ok = gls_->cmd_ok;
    outer->addWidget(Frame_Grid);
    outer->addWidget(criteria);

    const char* names[4] = {"Cmd_Run", "Cmd_View", "Cmd_Print", "Cmd_Close"};
    const Report_Buttons b = Add_Report_Buttons(this, *outer, names, [this] { Cmd_Run_Click(); }, &mReportFile,
                                                [this] { Unload(); });
    Cmd_Run = b.run;
    Cmd_View = b.view;
    Cmd_Print = b.print;
    Cmd_Close = b.close;

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(Txt_Company); });
    On(Cmd_Depositor, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Depositor, QStringLiteral("SELECT DE_CODE AS \"Code\", DE_SHORTNAME AS \"Name\" FROM ZB_DEPOSITORS "
                                                "WHERE DE_CODE = DE_PARENT_CODE ORDER BY DE_CODE"),
                  {}, QStringLiteral("Select Depositor"));
    });
    On(Cmd_GLCode, &QPushButton::clicked, this, [this] { Cmd_GLCode_Click(); });
}

void Rep_Deposits_For_TaxAudit::Form_Load() {
    Center_Form(*this);
    Set_Default_Criteria();
    gls_->init_grid();
}

void Rep_Deposits_For_TaxAudit::Set_Default_Criteria() {
    Init_Printer_Codes();
    Cmd_View->setEnabled(false);
    Cmd_Print->setEnabled(false);
    const QDate today = Get_Server_Date().date();
    const QDate start = Get_Year_Start(today);
    DTP_From->Set_Value(QDate(start.year(), start.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
    Chk_Reversal->setChecked(false);
}

void Rep_Deposits_For_TaxAudit::Cmd_GLCode_Click() {
    gls_->init_grid();
    gls_->hidden = Get_Salary_GL_Filter(QStringLiteral("GM"));
    gls_->Load_Party_GL_Codes(QStringLiteral("D"));
    VSF_GL->SetColWidth(orv::parties::gl_pick::Select, 345);
    VSF_GL->SetColWidth(orv::parties::gl_pick::GlCode, 795);
    VSF_GL->SetColWidth(orv::parties::gl_pick::GlDesc, 4005);
    gls_->Show();
    Center_Form(*this);
}

void Rep_Deposits_For_TaxAudit::Cmd_Run_Click() {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    if (Txt_GLCode->text().isEmpty() || gls_->Codes().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select GL Code"), vbInformation).Focus(Cmd_GLCode);
    bool any = false;
    {
        const Wait_Cursor wait;
        mReportFile = g_AppDataPath + QStringLiteral("\\DepAudit.txt");
        orv::parties::Party_Query q;
        q.company = Tag(Txt_Company).toInt();
        q.glCodes = gls_->Codes();
        q.partyCode = Tag(Txt_Depositor);
        q.from = DTP_From->Value();
        q.to = DTP_To->Value();
        q.includeReversal = Chk_Reversal->isChecked();
        q.hidden = Get_Salary_GL_Filter(QStringLiteral("TM"));
        const auto audit = orv::parties::Read_Depositor_Audit(App_Conn(), q);
        orv::parties::Dep_Audit_Heading h{Txt_Company->text(), Txt_Depositor->text(), Txt_GLCode->text(), q.from, q.to,
                                          Get_Server_Date()};
        any = orv::parties::Write_Dep_Audit_Report(audit, h, mReportFile);
        Cmd_View->setEnabled(true);
        Cmd_Print->setEnabled(true);
    }
    MsgBox(any ? QStringLiteral("Report Created.") : QStringLiteral("No Records Found"), vbInformation);
}
