/*
 * Reports employee expenses either as a detail file or as a summary grid by employee or team. A
 * run reads the filters from the boxes and their tags, then writes the file or fills the grid, and
 * Run_Kind records which of the two it was. View and Print go by that record, not by the option
 * buttons, which may have changed since. The summary reaches a file only when it is printed.
 * Run_Heading keeps the selection of the run, so that a later print carries headings that fit its
 * figures.
 */
#include "expenses/forms/Rep_Emp_Expenses.h"
#include "expenses/reports/Emp_Exp_Report.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/db/Money.h"
#include "platform/db/Refusal.h"

using namespace orv::ui;

namespace {
// The columns of the summary grid: the employee's (or team's) code and
// name, the GL code and the amount. The heading tables follow the keys.
namespace sum {
// These numbers index the caption and width tables of Init_Summary_Grid as well as the grid, so a
// change of order has to be made in both places.
enum : int { Party, Name, GlCode, GlDesc, Amount, Count };
}
} // namespace

Rep_Emp_Expenses::Rep_Emp_Expenses() {
    setWindowTitle(QStringLiteral("Employee's  Expenses"));
    auto* outer = new QVBoxLayout(this);
    Frame_Head = Named(new QFrame(this), "Frame_Head");
    Form_Rows rows(Frame_Head, true);
    // Adds one filter row and stores its box and button in the members passed by reference, which
    // the click handlers further down need. Only the employee box is opened for typing.
    const auto pick = [&](const char* box, const char* button, const QString& caption, bool blankForAll, bool typed,
                          QLineEdit*& b, QPushButton*& p) {
        const Pick_Row r = rows.Pick(box, button, caption, {.readOnly = !typed});
        b = r.box;
        p = r.button;
        p->setText(QStringLiteral("..."));
        // The row counter has already moved on after Pick, so the note goes on the row before it.
        // It has to be added before the next filter row is made.
        if (blankForAll) rows.Layout()->addWidget(new QLabel(QStringLiteral("Blank For All"), Frame_Head), rows.Row() - 1, 3);
    };
    pick("txt_comp", "cmd_comp", QStringLiteral("Company"), false, false, txt_comp, cmd_comp);
    pick("txtTeam", "cmdTeam", QStringLiteral("Team"), true, false, txtTeam, cmdTeam);
    pick("txtLocation", "cmdLocation", QStringLiteral("Location"), true, false, txtLocation, cmdLocation);
    pick("txt_emp", "cmd_emp", QStringLiteral("Employee"), true, true, txt_emp, cmd_emp);
    pick("txt_glcode", "cmd_gl", QStringLiteral("GL Code"), true, false, txt_glcode, cmd_gl);
    dtpFrom = rows.Date("dtpFrom", QStringLiteral("From Date"));
    dtpTo = rows.Date("dtpTo", QStringLiteral("To"));
    dtpFrom->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    dtpTo->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    // This choice affects the summaries alone; the detail report is not given it.
    Chk_Cr = rows.Check("Chk_Cr", QStringLiteral("Only credit balances"));
    {
        // The three option buttons share this frame as their parent, which makes them exclude one
        // another.
        auto* f = Named(new QFrame(Frame_Head), "Frame_Options");
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        Opt_Employee = Named(new QRadioButton(QStringLiteral("Employeewise Summary"), f), "Opt_Employee");
        Opt_Team = Named(new QRadioButton(QStringLiteral("Teamwise Summary"), f), "Opt_Team");
        Opt_Details = Named(new QRadioButton(QStringLiteral("Details"), f), "Opt_Details");
        for (QWidget* w : {static_cast<QWidget*>(Opt_Employee), static_cast<QWidget*>(Opt_Team),
                           static_cast<QWidget*>(Opt_Details)})
            h->addWidget(w);
        h->addWidget(new QLabel(QStringLiteral("Report Width : 80"), f));
        rows.Add(f);
    }
    outer->addWidget(Frame_Head);

    Frame_Btn = Named(new QFrame(this), "Frame_Btn");
    auto* btns = new QVBoxLayout(Frame_Btn);
    Button_Strip strip(Frame_Btn, *btns);
    cmd_Run = strip.Add("cmd_Run", "RUN", QStringLiteral(" Run"), [this] { cmd_Run_Click(); });
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { cmd_Print_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Btn);
    Pbar = Named(new QProgressBar(this), "Pbar");
    Pbar->setMaximum(100);
    outer->addWidget(Pbar);

    Frame_Grid = Named(new QFrame(this), "Frame_Grid");
    auto* gridBox = new QVBoxLayout(Frame_Grid);
    PG = Named(new PrintGrid(Frame_Grid), "PG");
    gridBox->addWidget(PG, 1);
    Button_Strip gridButtons(Frame_Grid, *gridBox);
    Cmd_Export = gridButtons.Add("Cmd_Export", "EXCEL", QStringLiteral("Export To Excel"), [this] { PG->Export_To_Excel(); });
    cmd_Back = gridButtons.Add("cmd_Back", "CLOSE", QStringLiteral("Back"), [this] { Show_Grid_View(false); });
    outer->addWidget(Frame_Grid, 1);
    // The grid view starts hidden; Show_Grid_View later swaps it with the filter and button
    // frames.
    Frame_Grid->hide();

    On(cmd_comp, &QPushButton::clicked, this, [this] { Pick_Company(txt_comp); });
    On(cmdTeam, &QPushButton::clicked, this, [this] {
        // The list has the description first and the code second, hence 2, 1 where the code-first
        // lists use 1, 2. It does not test for active codes, so teams no longer in use are offered
        // too.
        Pick_Into(txtTeam,
                  QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 AND SM_CODE <> '00' "
                                 "ORDER BY SM_DESC"),
                  {}, QStringLiteral("Select Team"), 2, 1, 1);
    });
    On(cmdLocation, &QPushButton::clicked, this, [this] {
        Pick_Into(txtLocation,
                  QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 AND SM_CODE <> '00' "
                                 "ORDER BY SM_DESC"),
                  {}, QStringLiteral("Select Branch"), 2, 1, 1);
    });
    On(cmd_emp, &QPushButton::clicked, this, [this] { cmd_emp_Click(); });
    On(cmd_gl, &QPushButton::clicked, this, [this] {
        // The filter gives a piece of SQL and the values for its placeholders. Both are taken from
        // the same object, so that they match in number and order.
        const orv::db::Sql_Filter hidden = Get_Salary_GL_Filter(QStringLiteral("GM"));
        Pick_Into(txt_glcode,
                  QStringLiteral("SELECT GM_GLCODE AS \"Code\", GM_GLDESC AS \"Description\" FROM ZB_GLMST "
                                 "WHERE GM_DUMMY_FLG = 'N'") +
                      hidden.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                  hidden.Values(), QStringLiteral("Select GL Code"));
    });
    // A name typed after a pick is a filter for the next list, not a choice.
    On(txt_emp, &QLineEdit::textEdited, this, [this] { Set_Tag(txt_emp, QString()); });
}

void Rep_Emp_Expenses::Form_Load() {
    Center_Form(*this);
    Pbar->hide();
    Opt_Employee->setChecked(true);
    // Gives the grid its headings before any run. A summary run lays it out again for the kind
    // chosen.
    Init_Summary_Grid(false);
    Set_Defaults();
}

void Rep_Emp_Expenses::Set_Defaults() {
    Init_Printer_Codes();
    Forget_Run();
    const QDate today = Get_Server_Date().date();
    dtpFrom->Set_Value(Get_Year_Start(today));
    dtpTo->Set_Value(today);
}

// Puts the form back to having no result. It runs at load and at the start of each run, so a run
// that fails or finds nothing leaves View and Print disabled.
void Rep_Emp_Expenses::Forget_Run() {
    Run_Kind.clear();
    cmd_View->setEnabled(false);
    cmd_Print->setEnabled(false);
}

// The text in the box narrows the list: typing ram offers the names that contain RAM, as both
// sides are compared in capitals. A name left from an earlier pick narrows it in the same way. The
// company's code is needed for the query, so it must be picked first.
void Rep_Emp_Expenses::cmd_emp_Click() {
    if (Tag(txt_comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    Pick_Into(txt_emp,
              QStringLiteral("SELECT e.EM_EMP_CODE AS \"Code\", e.EM_NAME AS \"Employee\", c.CP_NAME AS \"Company\", "
                             "e.EM_COMPANY AS \"Companyid\", e.EM_LOCATION_CODE, e.EM_TEAM FROM ZB_EMPMST e "
                             "JOIN ZB_COMPANYMST c ON c.CP_COMPANYID = e.EM_COMPANY "
                             "WHERE e.EM_COMPANY = ? AND UPPER(e.EM_NAME) LIKE ? ESCAPE '!' ORDER BY e.EM_EMP_CODE"),
              {Tag(txt_comp).toInt(), Like_Contains(txt_emp->text().toUpper())},
              QStringLiteral("Select Employee"), 1, 2, 3);
}

void Rep_Emp_Expenses::cmd_Run_Click() {
    // This test comes before the old run is forgotten, so a click without a company does not
    // discard a result.
    if (txt_comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    Forget_Run();
    const QString kind = Opt_Details->isChecked() ? QStringLiteral("D") : Opt_Employee->isChecked() ? QStringLiteral("E")
                                                                                                     : QStringLiteral("T");
    Report_Path = g_AppDataPath + QStringLiteral("\\emp_exp.txt");
    int lines = 0;
    try {
        // The cursor object lives inside the try block, so the normal cursor is back before either
        // the error or the closing message is shown.
        const Wait_Cursor wait;
        Pbar->setValue(1);
        Pbar->show();
        orv::expenses::Emp_Exp_Query q;
        q.company = Tag(txt_comp).toInt();
        q.from = dtpFrom->Value();
        q.to = dtpTo->Value();
        q.glCode = Tag(txt_glcode);
        q.team = Tag(txtTeam);
        q.loc = Tag(txtLocation);
        // The code is there only after a pick, because typing in the box clears the tag. A name
        // that was typed but not picked therefore does not limit the report, and the heading below
        // leaves it out as well.
        q.employee = Tag(txt_emp);
        q.hidden = Get_Salary_GL_Filter(QStringLiteral("GM"));
        // Headings name only what was picked.
        const orv::expenses::Emp_Exp_Heading h{txt_comp->text(),
                                               q.employee.isEmpty() ? QString() : txt_emp->text(),
                                               q.team.isEmpty() ? QString() : txtTeam->text(),
                                               q.loc.isEmpty() ? QString() : txtLocation->text(),
                                               q.glCode.isEmpty() ? QString() : txt_glcode->text(),
                                               q.from,
                                               q.to,
                                               Get_Server_Date()};
        // Kept for the summary print, which may come after the boxes have been changed. If the
        // dates are altered after a run, the print still shows those the figures were read for.
        Run_Heading = h;
        // Both branches return a number of lines, with zero meaning that nothing was found. The
        // detail report goes to the file at once, while the summary fills the grid.
        lines = kind == QLatin1String("D") ? orv::expenses::Write_Emp_Exp_Details(App_Conn(), q, h, Report_Path)
                                           : Show_Summary(q);
        Pbar->hide();
    } catch (const std::exception& e) {
        Pbar->setValue(1);
        Pbar->hide();
        throw orv::db::Refusal(QStringLiteral("Error : ") + QString::fromUtf8(e.what()), vbOKOnly);
    }
    // This stands outside the try block, so the message appears without the error prefix. Run_Kind
    // is still empty here and is set only once there is something to show.
    if (lines == 0) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    Run_Kind = kind;
    MsgBox(QStringLiteral("Report Created."), vbInformation);
    cmd_View->setEnabled(true);
    cmd_Print->setEnabled(true);
}

// ---- Summaries

void Rep_Emp_Expenses::Init_Summary_Grid(bool byTeam) {
    VSFlexGrid& g = *PG->Inner_Grid;
    // Old totals and text go first, then the grid shrinks to its single heading row, so no rows of
    // an earlier run remain.
    g.Subtotal(1);
    g.Clear();
    g.SetCols(sum::Count);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetTabBehavior(1);
    g.SetEditable(0);
    g.SetAllowUserResizing(1);
    const char* captions[sum::Count] = {byTeam ? "Team Id" : "Emp Id", byTeam ? "Team" : "Employee Name", "GL Code",
                                        "GL Description", "Amount"};
    const int widths[sum::Count] = {600, 4200, 800, 4200, 1500};
    // These are the print widths, stored as column data for cmd_Print_Click. With the hidden code
    // column they add up to 79, within the report width of 80 named on the form.
    const int print[sum::Count] = {1, 28, 7, 28, 15};
    for (int c = 0; c < sum::Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(captions[c]));
        g.SetColWidth(c, widths[c]);
        g.SetColData(c, print[c]);
        g.SetColHidden(c, c == sum::Party);
        g.SetColFormat(c, c == sum::Amount ? QStringLiteral("0.00") : QString());
        g.SetColAlignment(c, c == sum::Amount ? 7 : 0);
    }
}

// Fills the grid from the summary rows and returns their number. The rows of one employee or team
// must arrive next to each other, since both the names and the totals work on runs of equal codes.
int Rep_Emp_Expenses::Show_Summary(const orv::expenses::Emp_Exp_Query& q) {
    const bool byTeam = Opt_Team->isChecked();
    const auto rows = orv::expenses::Read_Emp_Expense_Summary(App_Conn(), q, byTeam, Chk_Cr->isChecked());
    Init_Summary_Grid(byTeam);
    VSFlexGrid& g = *PG->Inner_Grid;
    QString previous;
    for (const auto& r : rows) {
        const int row = g.Rows();
        g.SetRows(row + 1);
        // The code goes on each row, as the totals group on it, while the name is shown only where
        // a run starts.
        g.SetTextMatrix(row, sum::Party, r.party);
        if (r.party != previous) g.SetTextMatrix(row, sum::Name, r.name);
        g.SetTextMatrix(row, sum::GlCode, r.glCode);
        g.SetTextMatrix(row, sum::GlDesc, r.glDesc);
        g.SetTextMatrix(row, sum::Amount, orv::money::PaiseText(r.amount));
        previous = r.party;
    }
    // With no rows there is nothing to total, and the grid keeps its headings alone.
    if (!rows.empty()) Summary_Totals();
    return static_cast<int>(rows.size());
}

// A total under each run of one employee (or team) and a grand total, each
// summed anew in paise; may run again on the same rows.
void Rep_Emp_Expenses::Summary_Totals() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // Earlier totals are removed first. Otherwise a second call would leave them standing among
    // the new ones.
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    const QColor blue(0, 0, 255);
    g.Subtotal(2, sum::Party, sum::Amount, QStringLiteral("0.00"), QColor(), blue, true, QStringLiteral("Total"));
    g.Subtotal(2, -1, sum::Amount, QStringLiteral("0.00"), QColor(), blue, true, QStringLiteral("Grand Total"));
    // Each total row is filled with what was counted above it. Lines of 100.00 and 50.00 for one
    // code and 30.00 for the next give 15000 and 3000 paise in run, shown as 150.00 and 30.00, and
    // the last row takes grand, 180.00.
    qint64 run = 0, grand = 0;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (!g.IsSubtotal(r)) {
            const qint64 v = Shown_Cell_Paise(g, r, sum::Amount);
            run += v;
            grand += v;
            continue;
        }
        // The grand total is known by its place as the last row, so it has to be below the other
        // totals.
        const bool last = r == g.Rows() - 1;
        g.SetTextMatrix(r, sum::Amount, orv::money::PaiseText(last ? grand : run));
        g.SetTextMatrix(r, sum::Name, last ? QStringLiteral("Grand Total") : QStringLiteral("Total"));
        run = 0;
    }
}

void Rep_Emp_Expenses::Show_Grid_View(bool grid) {
    if (grid) {
        // The sizes are in twips, 15 to a pixel, so the grid view is 786 by 476 pixels and the
        // filter view 427 by 410. Centring waits until the end because it depends on the new size.
        resize(11800 / 15, 7150 / 15);
        Frame_Head->hide();
        Frame_Btn->hide();
        Frame_Grid->show();
    } else {
        resize(6405 / 15, 6150 / 15);
        Frame_Grid->hide();
        Frame_Btn->show();
        Frame_Head->show();
    }
    Center_Form(*this);
}

void Rep_Emp_Expenses::cmd_View_Click() {
    if (Run_Kind.isEmpty()) return;
    if (Run_Kind == QLatin1String("D")) Open_In_Write(Report_Path);
    else Show_Grid_View(true);
}

// A detail report is already a file and is printed as it stands. A summary is first written from
// the grid, with its totals made anew, and the file that results is then printed.
void Rep_Emp_Expenses::cmd_Print_Click() {
    if (Run_Kind.isEmpty()) return;
    if (Run_Kind == QLatin1String("D")) {
        Print_File(Report_Path);
        return;
    }
    Summary_Totals();
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    widths.push_back(0);
    const orv::expenses::Emp_Exp_Heading& h = Run_Heading;
    // The title follows the kind of the last run, so choosing another option afterwards does not
    // mislabel the grid.
    PG->SetReport_Title(Run_Kind == QLatin1String("E") ? QStringLiteral("Employeewise Expenses Summary")
                                                       : QStringLiteral("Teamwise Expenses Summary"));
    PG->SetPrint_Option(2);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\emp_exp.txt"));
    PG->SetCompany_Heading(h.company.trimmed());
    // Only the filters in use are named, joined on one line, such as a team followed by a
    // location. With none picked the line is empty.
    QStringList who;
    if (!h.employee.isEmpty()) who << QStringLiteral("Employee : ") + h.employee.trimmed();
    if (!h.team.isEmpty()) who << QStringLiteral("Team : ") + h.team.trimmed();
    if (!h.loc.isEmpty()) who << QStringLiteral("Location : ") + h.loc.trimmed();
    PG->SetHeading_Line(3, who.join(QStringLiteral(" , ")));
    // The heading lines are addressed by number, so the order of these calls does not set their
    // order on the page.
    PG->SetHeading_Line(2, QStringLiteral("Date     : ") + Format_Sql_Date(h.from) + QStringLiteral(" To ") +
                               Format_Sql_Date(h.to));
    PG->SetHeading_Line(1, h.gl.trimmed().isEmpty() ? QString() : QStringLiteral("GL Code : ") + h.gl.trimmed());
    PG->Print_To_File(widths, false);
    Print_File(PG->Output_File());
}
