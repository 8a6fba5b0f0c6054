#include "parties/forms/Rep_Deposits_For_TaxAudit.h"
#include "parties/core/Party_Ledger.h"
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
#include "platform/db/Recordset.h"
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

    Frame_Grid = Named(new QFrame(this), "Frame_Grid");
    Frame_Grid->setFrameShape(QFrame::StyledPanel);
    {
        auto* v = new QVBoxLayout(Frame_Grid);
        VSF_GL = Named(new VSFlexGrid(Frame_Grid), "VSF_GL");
        VSF_GL->setMinimumHeight(160);
        v->addWidget(VSF_GL, 1);
        Chk_Select_All = Named(new QCheckBox(QStringLiteral("Select All"), Frame_Grid), "Chk_Select_All");
        v->addWidget(Chk_Select_All);
        Cmd_Ok = Named(new QPushButton(QStringLiteral("OK"), Frame_Grid), "Cmd_Ok");
        v->addWidget(Cmd_Ok);
    }
    outer->addWidget(Frame_Grid);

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
    On(Cmd_Ok, &QPushButton::clicked, this, [this] { Cmd_Ok_Click(); });
    On(Chk_Select_All, &QCheckBox::toggled, this, [this](bool on) {
        for (int r = VSF_GL->FixedRows(); r < VSF_GL->Rows(); ++r) VSF_GL->SetCell(Grid_Cell::Checked, r, 0, on ? 1 : 2);
    });
    // Only the tick boxes change.
    connect(VSF_GL, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col != 0) cancel = true;
    });
}

void Rep_Deposits_For_TaxAudit::Form_Load() {
    Center_Form(*this);
    Set_Default_Criteria();
    Frame_Grid->hide();
    Init_GL_Grid();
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

void Rep_Deposits_For_TaxAudit::Init_GL_Grid() {
    VSFlexGrid& g = *VSF_GL;
    g.Clear();
    g.SetCols(3);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(2);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    const char* headings[] = {"", "GL Code", "GL Description"};
    const int widths[] = {345, 795, 4005};
    for (int c = 0; c < 3; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        g.SetColWidth(c, widths[c]);
    }
}

void Rep_Deposits_For_TaxAudit::Fill_GL_Selection() {
    const orv::db::Sql_Filter hidden = Get_Salary_GL_Filter(QStringLiteral("GM"));
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_PARTY_APPL = 'D'") + hidden.text +
                QStringLiteral(" ORDER BY GM_GLCODE"),
            hidden.values);
    if (rs.RecordCount() == 0) return;
    Grow_Grid_Rows(*VSF_GL, rs.RecordCount(), 0);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        VSF_GL->SetCell(Grid_Cell::Checked, r, 0, 2);
        VSF_GL->SetTextMatrix(r, 1, rs[0].Str());
        VSF_GL->SetTextMatrix(r, 2, rs[1].Str());
    }
}

void Rep_Deposits_For_TaxAudit::Cmd_GLCode_Click() {
    Init_GL_Grid();
    Fill_GL_Selection();
    {
        const QSignalBlocker quiet(Chk_Select_All);
        Chk_Select_All->setChecked(false);
    }
    Frame_Grid->show();
    Frame_Grid->raise();
    Center_Form(*this);
}

void Rep_Deposits_For_TaxAudit::Cmd_Ok_Click() {
    Txt_GLCode->clear();
    mGlCodes.clear();
    for (int r = VSF_GL->FixedRows(); r < VSF_GL->Rows(); ++r)
        if (VSF_GL->Cell(Grid_Cell::Checked, r, 0).toInt() == 1) mGlCodes << VSF_GL->TextMatrix(r, 1);
    if (!mGlCodes.isEmpty()) Txt_GLCode->setText(QLatin1Char('\'') + mGlCodes.join(QStringLiteral("','")) + QLatin1Char('\''));
    Frame_Grid->hide();
    Center_Form(*this);
}

void Rep_Deposits_For_TaxAudit::Cmd_Run_Click() {
    if (Txt_Company->text().isEmpty()) {
        MsgBox(QStringLiteral("Select Company"), vbInformation);
        Try_Set_Focus(Cmd_Company);
        return;
    }
    if (Txt_GLCode->text().isEmpty() || mGlCodes.isEmpty()) {
        MsgBox(QStringLiteral("Select GL Code"), vbInformation);
        Try_Set_Focus(Cmd_GLCode);
        return;
    }
    bool any = false;
    {
        const Wait_Cursor wait;
        mReportFile = g_AppDataPath + QStringLiteral("\\DepAudit.txt");
        orv::parties::Party_Query q;
        q.company = Tag(Txt_Company).toInt();
        q.glCodes = mGlCodes;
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
