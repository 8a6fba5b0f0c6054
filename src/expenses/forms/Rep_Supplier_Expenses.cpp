/*
 * Collects a company, an optional supplier and GL code, a date range, a layout and an order, and
 * hands them as one query to the report writer, which returns a row count. The pickers keep the
 * code in each box's tag and the readable name in its text: the query uses tags, the headings use
 * names. View and Print work on the file of the last run and are enabled only when that run wrote
 * at least one row. Loading the form sets the defaults before the first run.
 */
#include "expenses/forms/Rep_Supplier_Expenses.h"
#include "expenses/reports/Supl_Exp_Report.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Refusal.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

Rep_Supplier_Expenses::Rep_Supplier_Expenses() {
    setWindowTitle(QStringLiteral("Supplier Expenses"));
    auto* outer = new QVBoxLayout(this);
    auto* head = Named(new QFrame(this), "Frame_Head");
    Form_Rows rows(head, true);
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    // This box is left editable, unlike the company and GL code boxes, because its typed text
    // narrows the supplier list.
    const Pick_Row supl = rows.Pick("Txt_Supplier", "Cmd_Supplier", QStringLiteral("Supplier"));
    Txt_Supplier = supl.box;
    Cmd_Supplier = supl.button;
    rows.Layout()->addWidget(new QLabel(QStringLiteral("Blank For All"), head), rows.Row() - 1, 3);
    const Pick_Row gl = rows.Pick("Txt_GLCode", "Cmd_GL", QStringLiteral("GL Code"), {.readOnly = true});
    Txt_GLCode = gl.box;
    Cmd_GL = gl.button;
    rows.Layout()->addWidget(new QLabel(QStringLiteral("Blank For All"), head), rows.Row() - 1, 3);
    for (QPushButton* b : {Cmd_Comp, Cmd_Supplier, Cmd_GL}) b->setText(QStringLiteral("..."));
    DTPFrom = rows.Date("DTPFrom", QStringLiteral("From Date"));
    DTPTo = rows.Date("DTPTo", QStringLiteral("To"));
    DTPFrom->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    DTPTo->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    // Each pair of radio buttons gets a frame of its own, since Qt makes radio buttons exclusive
    // among those with the same parent. In one shared frame, choosing an order would clear the
    // chosen layout. The members are passed by reference so that the helper can fill them.
    const auto options = [&](const char* frame, const char* a, const QString& ca, const char* b, const QString& cb,
                             QRadioButton*& oa, QRadioButton*& ob) {
        auto* f = Named(new QFrame(head), frame);
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        oa = Named(new QRadioButton(ca, f), a);
        ob = Named(new QRadioButton(cb, f), b);
        h->addWidget(oa);
        h->addWidget(ob);
        rows.Add(f);
    };
    options("Frame_Layout", "Opt_Summary", QStringLiteral("Summary"), "Opt_Details", QStringLiteral("Details"), Opt_Summary,
            Opt_Details);
    options("Frame_Order", "Opt_Supplier", QStringLiteral("Order By Supplier"), "Opt_GL", QStringLiteral("Order By GL Code"),
            Opt_Supplier, Opt_GL);
    outer->addWidget(head);

    Button_Strip strip(this, *outer);
    cmd_Run = strip.Add("cmd_Run", "RUN", QStringLiteral(" Run"), [this] { cmd_Run_Click(); });
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { Open_In_Write(Report_Path); });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_File(Report_Path); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Comp, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Comp,
                  QStringLiteral("SELECT CP_COMPANYID AS \"Code\", CP_NAME AS \"Company\" FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                  {}, QStringLiteral("Select Company"), 1, 2, 1);
    });
    // Both sides are upper-cased, so the match ignores case: typing "ste" looks for names
    // containing "STE". The text is bound as a value, with "!" as the escape character of the
    // pattern.
    On(Cmd_Supplier, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Supplier,
                  QStringLiteral("SELECT SM_SUPPLIER_CODE AS \"Code\", SM_NAME AS \"Name\" FROM ZB_SUPLMST "
                                 "WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE"),
                  {Like_Contains(Txt_Supplier->text().toUpper())}, QStringLiteral("Select Supplier"));
    });
    // The filter's SQL goes inside the WHERE clause, ahead of ORDER BY, and its values are bound
    // with it. The run applies the same filter, so the list and the report hide the same GL codes.
    On(Cmd_GL, &QPushButton::clicked, this, [this] {
        const orv::db::Sql_Filter hidden = Get_Salary_GL_Filter(QStringLiteral("GM"));
        Pick_Into(Txt_GLCode,
                  QStringLiteral("SELECT GM_GLCODE AS \"Code\", GM_GLDESC AS \"Description\" FROM ZB_GLMST "
                                 "WHERE GM_ACC_TYPE = 'E'") +
                      hidden.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                  hidden.Values(), QStringLiteral("Select GL Code"));
    });
    // A name typed after a pick is a filter for the next list, not a choice.
    On(Txt_Supplier, &QLineEdit::textEdited, this, [this] { Set_Tag(Txt_Supplier, QString()); });
}

void Rep_Supplier_Expenses::Form_Load() {
    Center_Form(*this);
    Set_Defaults();
}

// The range starts out as the start of the year up to today, by the server's date and not the
// workstation's clock.
void Rep_Supplier_Expenses::Set_Defaults() {
    Init_Printer_Codes();
    Forget_Run(true);
    const QDate today = Get_Server_Date().date();
    DTPFrom->Set_Value(Get_Year_Start(today));
    DTPTo->Set_Value(today);
    Opt_Details->setChecked(true);
    Opt_Supplier->setChecked(true);
}

// Passing true means there is no report to serve and turns both buttons off; false turns them on.
void Rep_Supplier_Expenses::Forget_Run(bool forget) {
    cmd_View->setEnabled(!forget);
    cmd_Print->setEnabled(!forget);
}

void Rep_Supplier_Expenses::cmd_Run_Click() {
    // This stands outside the try block, so the message keeps its own text and icon and the focus
    // goes to the company button.
    if (Txt_Comp->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Comp);
    // The buttons go off before any work starts and come back on the last line, so a failed or
    // empty run leaves them off.
    Forget_Run(true);
    Report_Path = g_AppDataPath + QStringLiteral("\\Supl_Exp.txt");
    int count = 0;
    try {
        const Wait_Cursor wait;
        orv::expenses::Supl_Exp_Query q;
        q.company = Tag(Txt_Comp).toInt();
        q.from = DTPFrom->Value();
        q.to = DTPTo->Value();
        // An empty tag means no restriction. A supplier name typed but not picked has no tag, so
        // the run covers all suppliers and its heading names none.
        q.supplier = Tag(Txt_Supplier);
        q.glCode = Tag(Txt_GLCode);
        q.byGl = Opt_GL->isChecked();
        q.hidden = Get_Salary_GL_Filter(QStringLiteral("GM"));
        // Headings name only what was picked.
        const orv::expenses::Supl_Exp_Heading h{q.supplier.isEmpty() ? QString() : Txt_Supplier->text(), q.glCode,
                                                q.glCode.isEmpty() ? QString() : Txt_GLCode->text(), q.from, q.to,
                                                Get_Server_Date()};
        count = orv::expenses::Write_Supl_Exp_Report(App_Conn(), q, Opt_Details->isChecked(), h, Report_Path);
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("Error : ") + QString::fromUtf8(e.what()), vbOKOnly);
    }
    // Raised after the catch block, so an empty result is not reported with the "Error : " prefix.
    if (count == 0) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    MsgBox(QStringLiteral("Report Created."), vbInformation);
    Forget_Run(false);
}
