/*
 * Steps the user from a set of criteria down through four grids, GL codes, expense types, a
 * breakdown by team, location or month, and posting lines, and from a line on to its document.
 * Each level has a Show method that reads and fills its grid and, below the first, an Open method
 * that calls it and then reveals the frame. A level finds its keys in the current rows of the
 * grids above it and in the criteria boxes, not in saved copies. For that reason the frame above
 * is disabled while a lower one is open, and Back enables it again. An empty result is thrown as a
 * Refusal before any frame changes, so the user stays on the level he was on.
 */
#include "expenses/forms/Qry_Exp_Type.h"
#include "parties/reports/Line_Document_Drill.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::expenses::Exp_Breakdown;
using orv::expenses::Exp_Total;
using orv::money::PaiseText;

namespace {

const QColor kTotalBlue(0, 0, 255);
// Also what the user sees on opening a total row: the Show methods skip the read there, and the
// empty result leads to the same refusal.
const QString kNoRecords = QStringLiteral("There Are No Records Matching This Query Criteria.");
// Grid alignments: left-centre, centre-centre, right-centre.
constexpr int kLeft = 1, kCentre = 4, kRight = 7;

// One column of a grid as Lay_Out applies it. The print figure does not affect the screen; it is
// stored as the column's data.
struct Col {
    const char* heading;
    int width;
    int align;  // 0: the grid's own
    int print;
    bool amount;
};

// A level grid laid out anew: cleared, one fixed heading row, no fixed column.
void Lay_Out(VSFlexGrid& g, const std::vector<Col>& cols) {
    // The grids are filled again and again, so the old cells and subtotal rows go first. Setting
    // the row count to 1 then leaves the heading row alone, and the fill methods add their rows
    // below it.
    g.Clear();
    g.Subtotal(1);
    g.SetCols(static_cast<int>(cols.size()));
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetSelectionMode(1);
    g.SetAllowUserResizing(1);
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        g.SetColWidth(c, cols[c].width);
        if (cols[c].align) {
            g.SetColAlignment(c, cols[c].align);
            g.SetFixedAlignment(c, cols[c].align);
        }
        // Format and visibility are set for each column, even to their plain values, because the
        // grid may still carry those of an earlier fill. Without the reset, a column of the lines
        // grid hidden for one GL code would stay hidden for the next.
        g.SetColFormat(c, cols[c].amount ? QStringLiteral("0.00") : QString());
        g.SetColData(c, cols[c].print);
        g.SetColHidden(c, false);
    }
}

// In the order of the keys (exp_level).
std::vector<Col> Level_Cols(const char* code, const char* desc, int codePrint, int descPrint, int amountPrint) {
    // The order must stay that of exp_level, since cells are addressed by those constants, and
    // Dr/Cr must directly follow Net for Put_Net. The description's print figure also picks its
    // screen width: 40, as the GL level passes, gives 3000, and the other levels' 25 gives 2000.
    return {{code, 800, kCentre, codePrint, false},
            {desc, descPrint == 40 ? 3000 : 2000, kLeft, descPrint, false},
            {"Amount ( Dr )", 1500, kRight, amountPrint, true},
            {"Amount ( Cr )", 1500, kRight, amountPrint, true},
            {"Net Amount", 1500, kRight, amountPrint, true},
            {"Dr/Cr", 600, kCentre, 3, false}};
}

// The grand-total row below the data: the given columns summed in paise,
// bold blue, "Total" in each caption column.
int Add_Total_Row(VSFlexGrid& g, std::initializer_list<int> cols, std::initializer_list<int> captions) {
    // Returns the row number of the total, or -1 if the grid added none. Row 0 is the heading, so
    // callers test for a result above 0. The data rows must be filled before the call, because the
    // sums are taken from their cells.
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    // The row count before and after tells whether the grid really made a total row. Without this
    // check the last data row would be overwritten as if it were the total.
    const int before = g.Rows();
    for (int c : cols) g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), kTotalBlue, true, QStringLiteral("Total"));
    if (g.Rows() == before) return -1;
    const int t = g.Rows() - 1;
    for (int c : cols) {
        // The grid's own total is replaced by a sum in whole paise, so no floating-point rounding
        // can creep in: cells of 10.50 and 2.25 add up as 1050 + 225 = 1275. The loop stops before
        // t so that the total does not count itself.
        qint64 sum = 0;
        for (int r = g.FixedRows(); r < t; ++r) sum += Shown_Cell_Paise(g, r, c);
        g.SetTextMatrix(t, c, PaiseText(sum));
    }
    for (int c : captions) g.SetTextMatrix(t, c, QStringLiteral("Total"));
    return t;
}

// Rows 1.. from the totals, then the total row with its net, captioned in
// the code column and, below the first level, the description.
void Fill_Level(VSFlexGrid& g, const std::vector<Exp_Total>& rows, bool captionDesc) {
    // The rows have to exist before cells are written. Entry i of the list lands in row
    // FixedRows() + i, and Show_Team_Loc_Level relies on that when it attaches the month dates
    // afterwards.
    Grow_Grid_Rows(g, static_cast<long>(rows.size()), 0);
    int r = g.FixedRows();
    for (const Exp_Total& t : rows) {
        g.SetTextMatrix(r, exp_level::Code, t.code);
        g.SetTextMatrix(r, exp_level::Desc, t.desc);
        g.SetTextMatrix(r, exp_level::AmountDr, PaiseText(t.dr));
        g.SetTextMatrix(r, exp_level::AmountCr, PaiseText(t.cr));
        Qry_Exp_Type::Put_Net(g, r, exp_level::Net, t.Net());
        ++r;
    }
    // The caption goes into the description too where the code column is hidden, as on the second
    // and third levels; otherwise "Total" would not be seen there.
    const int t = Add_Total_Row(g, {exp_level::AmountDr, exp_level::AmountCr},
                                captionDesc ? std::initializer_list<int>{exp_level::Code, exp_level::Desc}
                                            : std::initializer_list<int>{exp_level::Code});
    // The net of the total row comes from the two column totals, not from adding the Net column,
    // whose cells show sizes without a sign. Rows netting 100 D and 40 C would add up to 140,
    // while the totals give the right 60 D.
    if (t > 0)
        Qry_Exp_Type::Put_Net(g, t, exp_level::Net,
                              Shown_Cell_Paise(g, t, exp_level::AmountDr) - Shown_Cell_Paise(g, t, exp_level::AmountCr));
}

// A data row of the grid (not the headings, not a total row).
bool Data_Row(const VSFlexGrid& g, int r) { return r >= g.FixedRows() && r < g.Rows() && !g.IsSubtotal(r); }

// A date that is not set becomes an empty cell.
QString Date_Text(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }

// A level's frame: its caption, its grid, and its back and print buttons.
QFrame* Level_Frame(QWidget* form, const char* name, const char* label, const char* grid, const char* back,
                    const char* print, QLabel*& lbl, VSFlexGrid*& g, QPushButton*& b, QPushButton*& p,
                    QHBoxLayout** extra = nullptr) {
    // Builds one level and hands its widgets back through the reference parameters. The frame
    // starts hidden and is shown by the level's opening method.
    auto* f = Named(new QFrame(form), name);
    auto* v = new QVBoxLayout(f);
    lbl = Named(new QLabel(f), label);
    v->addWidget(lbl);
    g = Named(new VSFlexGrid(f), grid);
    g->setMinimumSize(600, 200);
    v->addWidget(g, 1);
    auto* h = new QHBoxLayout;
    // Gives the caller the button row, so that it can put widgets of its own to the left of the
    // stretch, as the second level does with its option buttons.
    if (extra) *extra = h;
    h->addStretch();
    p = Named(new QPushButton(QStringLiteral("Print"), f), print);
    b = Named(new QPushButton(QStringLiteral("Back"), f), back);
    h->addWidget(p);
    h->addWidget(b);
    v->addLayout(h);
    f->hide();
    return f;
}

} // namespace

// A positive net is a debit and a negative one a credit: -2500 paise is written as the text for
// 2500 with "C" beside it. Both exp_level and exp_line keep their Dr/Cr column right after the
// amount, which the write to col + 1 depends on.
void Qry_Exp_Type::Put_Net(VSFlexGrid& g, int row, int col, qint64 net) {
    g.SetTextMatrix(row, col, PaiseText(net < 0 ? -net : net));
    g.SetTextMatrix(row, col + 1, net > 0 ? QStringLiteral("D") : net < 0 ? QStringLiteral("C") : QString());
}

Qry_Exp_Type::Qry_Exp_Type() {
    setWindowTitle(QStringLiteral("Expense Type"));
    auto* outer = new QVBoxLayout(this);

    Frame_Main = Named(new QFrame(this), "Frame_Main");
    auto* mainBox = new QVBoxLayout(Frame_Main);
    Frm = Named(new QFrame(Frame_Main), "Frm");
    Form_Rows rows(Frm, true);
    const Pick_Row comp = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = comp.box;
    Cmd_Company = comp.button;
    const auto code_row = [&](const char* box, const char* button, const QString& caption, const char* desc,
                              QLineEdit*& code, QLineEdit*& text, QPushButton*& cmd) {
        // The boxes are read-only and take no focus, so a code gets in through its lookup button
        // and not by typing. The hint goes on Row() - 1 because the row counter has already moved
        // past the row just added.
        const Pick_Row p = rows.Pick(box, button, caption, {.readOnly = true, .noFocus = true}, desc);
        code = p.box;
        text = p.desc;
        cmd = p.button;
        rows.Layout()->addWidget(new QLabel(QStringLiteral("[ Blank For All ]"), Frm), rows.Row() - 1, 4);
    };
    code_row("Txt_GLCode", "Cmd_GLCode", QStringLiteral("GL Code"), "Txt_GLDesc", Txt_GLCode, Txt_GLDesc, Cmd_GLCode);
    code_row("Txt_Team", "Cmd_Team", QStringLiteral("Team"), "Txt_Team_Desc", Txt_Team, Txt_Team_Desc, Cmd_Team);
    code_row("Txt_Loc", "Cmd_Loc", QStringLiteral("Location"), "Txt_Loc_Desc", Txt_Loc, Txt_Loc_Desc, Cmd_Loc);
    code_row("txtExpTypeCode", "cmdExpType", QStringLiteral("Expense Type"), "txtExpenseType", txtExpTypeCode,
             txtExpenseType, cmdExpType);
    for (QPushButton* b : {Cmd_Company, Cmd_GLCode, Cmd_Team, Cmd_Loc, cmdExpType}) b->setText(QStringLiteral(".."));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    // The pickers show a month and a year, but their values are still full dates; Criteria brings
    // them back to the first of the month.
    DTP_From->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    DTP_To->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    mainBox->addWidget(Frm);
    Button_Strip strip(Frame_Main, *mainBox);
    cmd_view = strip.Add("cmd_view", "VIEW", QStringLiteral("View"), [this] { cmd_view_Click(); });
    cmd_close = strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Main);

    Frame_GL = Level_Frame(this, "Frame_GL", "Lbl_GL", "VSF_GL", "Cmd_GL", "Cmd_Print_GL", Lbl_GL, VSF_GL, Cmd_GL,
                           Cmd_Print_GL);
    QHBoxLayout* options = nullptr;
    Frame_GL_ExpType = Level_Frame(this, "Frame_GL_ExpType", "Lbl_GL_ExpType", "VSF_GL_ExpType", "Cmd_GL_ExpType",
                                   "Cmd_Print_GL_ExpType", Lbl_GL_ExpType, VSF_GL_ExpType, Cmd_GL_ExpType,
                                   Cmd_Print_GL_ExpType, &options);
    // The three options share one parent frame, which makes Qt treat them as one exclusive group.
    Opt_Team = Named(new QRadioButton(QStringLiteral("Team"), Frame_GL_ExpType), "Opt_Team");
    Opt_Location = Named(new QRadioButton(QStringLiteral("Location"), Frame_GL_ExpType), "Opt_Location");
    Opt_Period = Named(new QRadioButton(QStringLiteral("Period"), Frame_GL_ExpType), "Opt_Period");
    // Each insertion goes in at position 0 and pushes the earlier ones right, so inserting in
    // reverse gives Team, Location, Period from left to right.
    options->insertWidget(0, Opt_Period);
    options->insertWidget(0, Opt_Location);
    options->insertWidget(0, Opt_Team);
    Opt_Team->setChecked(true);
    Frame_Team_Loc = Level_Frame(this, "Frame_Team_Loc", "Lbl_Team_Loc", "VSF_Team_Loc", "Cmd_Team_Loc",
                                 "Cmd_Print_Team_Loc", Lbl_Team_Loc, VSF_Team_Loc, Cmd_Team_Loc, Cmd_Print_Team_Loc);
    Frame_GL_Detail = Level_Frame(this, "Frame_GL_Detail", "Lbl_GL_Detail", "VSF_GL_Detail", "Cmd_GL_Detail",
                                  "Cmd_Print_GL_Detail", Lbl_GL_Detail, VSF_GL_Detail, Cmd_GL_Detail, Cmd_Print_GL_Detail);
    // The levels share one column layout, so an upper level stays in view, disabled, above the one
    // opened from it.
    for (QFrame* f : {Frame_GL, Frame_GL_ExpType, Frame_Team_Loc, Frame_GL_Detail}) outer->addWidget(f, 1);
    PG = Named(new PrintGrid(this), "PG");
    PG->hide();

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(Txt_Company); });
    On(Cmd_GLCode, &QPushButton::clicked, this, [this] { Cmd_GLCode_Click(); });
    // Teams and locations come from the same table, told apart by the record type: 10 for teams, 6
    // for locations. The type is bound as a value, but the heading is a column alias, which cannot
    // be bound, so it is put into the text; it comes from the fixed strings in the two calls
    // below.
    const auto lookup = [this](QLineEdit* code, QLineEdit* desc, int rectype, const char* heading, const QString& title) {
        const auto pick = Pick_Into(desc,
                                    QStringLiteral("SELECT SM_CODE AS \"%1\", SM_DESC AS \"Description\" FROM ZB_SUNDRYMST "
                                                   "WHERE SM_RECTYPE = ? AND SM_CODE <> '00' ORDER BY SM_DESC")
                                        .arg(QLatin1String(heading)),
                                    {rectype}, title);
        code->setText(pick.Get_Column_1());
    };
    On(Cmd_Team, &QPushButton::clicked, this,
       [this, lookup] { lookup(Txt_Team, Txt_Team_Desc, 10, "Team", QStringLiteral("Select Team")); });
    On(Cmd_Loc, &QPushButton::clicked, this,
       [this, lookup] { lookup(Txt_Loc, Txt_Loc_Desc, 6, "Location", QStringLiteral("Select Location")); });
    On(cmdExpType, &QPushButton::clicked, this, [this] {
        QString sql = QStringLiteral("SELECT EP_EXPCODE AS \"Code\", EP_DESC AS \"Description\" FROM ZB_FIN_EXPTYPES");
        QVariantList values;
        // With a GL code picked, the choice is narrowed to the expense types of that code's group.
        // With no group remembered, the whole table is offered.
        if (!mExpGroup.isEmpty()) {
            sql += QStringLiteral(" WHERE EP_GROUP = ?");
            values << mExpGroup;
        }
        const auto pick = Pick_Into(txtExpenseType, sql, values, QStringLiteral("Select Expense Type"));
        txtExpTypeCode->setText(pick.Get_Column_1());
    });
    On(Cmd_GL, &QPushButton::clicked, this, [this] { Cmd_GL_Click(); });
    // Here `below` is the frame the level was opened from. Enabling that one is enough: the frames
    // further up stay disabled until the user has gone back to them in turn.
    const auto back = [this](QFrame* level, QFrame* below) {
        level->hide();
        below->setEnabled(true);
    };
    On(Cmd_GL_ExpType, &QPushButton::clicked, this, [this, back] { back(Frame_GL_ExpType, Frame_GL); });
    On(Cmd_Team_Loc, &QPushButton::clicked, this, [this, back] { back(Frame_Team_Loc, Frame_GL_ExpType); });
    On(Cmd_GL_Detail, &QPushButton::clicked, this, [this, back] { back(Frame_GL_Detail, Frame_Team_Loc); });
    // A double click and the Enter key open the current row alike. The handlers hold `open` by
    // value because they run long after this call has returned.
    const auto opens = [this](VSFlexGrid* g, std::function<void()> open) {
        On(g, &VSFlexGrid::DblClick, this, [open] { open(); });
        On(g, &VSFlexGrid::KeyPress, this, [open](int& key) {
            if (key == vbKeyReturn) open();
        });
    };
    opens(VSF_GL, [this] { Open_ExpType_Level(); });
    opens(VSF_GL_ExpType, [this] { Open_Team_Loc_Level(); });
    opens(VSF_Team_Loc, [this] { Open_GL_Detail_Level(); });
    opens(VSF_GL_Detail, [this] { Open_Line_Document(); });
    On(Cmd_Print_GL, &QPushButton::clicked, this, [this] { Print_Level(1); });
    On(Cmd_Print_GL_ExpType, &QPushButton::clicked, this, [this] { Print_Level(2); });
    On(Cmd_Print_Team_Loc, &QPushButton::clicked, this, [this] { Print_Level(3); });
    On(Cmd_Print_GL_Detail, &QPushButton::clicked, this, [this] { Print_Level(4); });
}

// Sets the small window of the criteria page, 508 by 273 after the integer divisions; Cmd_GL_Click
// restores the same size. The default range runs from the month in which the year of the server's
// date starts to the current month, so the workstation's clock plays no part.
void Qry_Exp_Type::Form_Load() {
    resize(7620 / 15, 4100 / 15);
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    const QDate start = Get_Year_Start(today);
    DTP_From->Set_Value(QDate(start.year(), start.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
}

// Fits the window to the page: maximised while a level is open, normal size for the criteria. The
// click handlers call it as well, and must do so after they have shown or hidden Frame_Main, since
// that is what it tests. Nothing happens if there is no frame window or the form is its own.
void Qry_Exp_Type::Form_Activate() {
    QWidget* w = Frame_Window();
    if (!w || w == this) return;
    // isHidden tells whether the frame itself was hidden. isVisible would also be false while a
    // parent is not yet shown, and would maximise the window too early.
    if (Frame_Main->isHidden()) w->showMaximized();
    else w->showNormal();
}

// Collected anew for each read. The levels still agree with one another, because the boxes lie on
// Frame_Main, which is hidden from the moment the first level opens until the user returns to it.
orv::expenses::Exp_Criteria Qry_Exp_Type::Criteria() const {
    orv::expenses::Exp_Criteria q;
    q.company = Tag(Txt_Company).toInt();
    // The month boxes hold first days; a day typed in is read as its month.
    const QDate f = DTP_From->Value(), t = DTP_To->Value();
    q.from = QDate(f.year(), f.month(), 1);
    // The end of the range is the first day of the last month, not its last day: 20 June becomes 1
    // June. Do not take it for the last date covered.
    q.to = QDate(t.year(), t.month(), 1);
    q.glCode = Txt_GLCode->text();
    q.team = Txt_Team->text();
    q.loc = Txt_Loc->text();
    q.expType = txtExpTypeCode->text();
    // The salary filter travels with the criteria, so the reads of all four levels receive it.
    q.hidden = Get_Salary_GL_Filter(QStringLiteral("TM"));
    return q;
}

// Called when the third level is filled, when the lines are read and when their caption is built.
// The answer stays the same throughout, because the options sit on the second level's frame,
// disabled while the third is open. Team is the fallback if neither other option is checked.
Exp_Breakdown Qry_Exp_Type::Breakdown() const {
    if (Opt_Location->isChecked()) return Exp_Breakdown::Location;
    if (Opt_Period->isChecked()) return Exp_Breakdown::Period;
    return Exp_Breakdown::Team;
}

void Qry_Exp_Type::Cmd_GLCode_Click() {
    const orv::db::Sql_Filter hidden = Get_Salary_GL_Filter(QStringLiteral("GM"));
    // The filter's text is appended straight after the WHERE condition, and its values are bound
    // in the same call, so the two must come from the same filter object.
    const auto pick = Pick_Into(Txt_GLDesc,
                                QStringLiteral("SELECT GM_GLCODE AS \"GLCode\", GM_GLDESC AS \"Description\", GM_EXP_GROUP "
                                               "FROM ZB_GLMST WHERE GM_EXP_GROUP IS NOT NULL") +
                                    hidden.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                                hidden.Values(), QStringLiteral("Select GL Code"), 1, 2, 2);
    Txt_GLCode->setText(pick.Get_Column_1());
    // The group is fetched as a third column to narrow the expense type lookup later. A blank pick
    // clears it, which opens that lookup to the types of all groups again.
    mExpGroup = pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_3();
}

void Qry_Exp_Type::cmd_view_Click() {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    // Filling comes before any change of frames: if nothing matches, the refusal leaves the
    // criteria page up, ready for another try.
    Show_GL_Level();
    Lbl_GL->setText(QStringLiteral("GL Codes For The Period From   ") + DTP_From->Value().toString(QStringLiteral("MMM-yyyy")) +
                    QStringLiteral(" To ") + DTP_To->Value().toString(QStringLiteral("MMM-yyyy")));
    Frame_GL->setEnabled(true);
    Frame_GL->show();
    Frame_Main->hide();
    Form_Activate();
}

void Qry_Exp_Type::Cmd_GL_Click() {
    // Returns to the criteria from the first level and hides the deeper levels along with it. The
    // window goes back to normal through Form_Activate before the small size is set.
    for (QFrame* f : {Frame_GL_Detail, Frame_Team_Loc, Frame_GL_ExpType, Frame_GL}) f->hide();
    Frame_Main->show();
    Form_Activate();
    resize(7620 / 15, 4100 / 15);
}

// ---- Level 1: GL codes

void Qry_Exp_Type::Init_GL_Grid() { Lay_Out(*VSF_GL, Level_Cols("GL Code", "GL Description", 8, 40, 15)); }

void Qry_Exp_Type::Show_GL_Level() {
    Init_GL_Grid();
    std::vector<Exp_Total> rows;
    {
        // The inner block ends the wait cursor with the read, before a refusal can be shown.
        const Wait_Cursor wait;
        rows = orv::expenses::Read_Exp_Gl_Level(App_Conn(), Criteria());
    }
    if (rows.empty()) throw orv::db::Refusal(kNoRecords, vbInformation);
    Fill_Level(*VSF_GL, rows, false);
}

// ---- Level 2: expense types of one GL code

void Qry_Exp_Type::Init_ExpType_Grid() {
    Lay_Out(*VSF_GL_ExpType, Level_Cols("Expense Type Code", "Expense Type", 5, 25, 13));
    VSF_GL_ExpType->SetColAlignment(exp_level::Code, 0);
    // The code is hidden but still filled in, because the next levels read it from the current row
    // as their key.
    VSF_GL_ExpType->SetColHidden(exp_level::Code, true);
}

// There are three outcomes: false, silently, if no row with a GL code is current; a refusal if
// there is nothing to show; true once the grid is filled. The grid is cleared in each case, as the
// layout comes first.
bool Qry_Exp_Type::Show_ExpType_Level() {
    Init_ExpType_Grid();
    const int r = VSF_GL->Row();
    if (r < VSF_GL->FixedRows() || r >= VSF_GL->Rows()) return false;
    const QString gl = VSF_GL->TextMatrix(r, exp_level::Code);
    if (gl.isEmpty()) return false;
    std::vector<Exp_Total> rows;
    // A total row passes the checks above, as its code cell reads "Total", but it stands for no
    // single GL code. The read is skipped and the empty list ends in the refusal.
    if (!VSF_GL->IsSubtotal(r)) {
        const Wait_Cursor wait;
        rows = orv::expenses::Read_Exp_Type_Level(App_Conn(), Criteria(), gl);
    }
    if (rows.empty()) throw orv::db::Refusal(kNoRecords, vbInformation);
    Fill_Level(*VSF_GL_ExpType, rows, true);
    return true;
}

void Qry_Exp_Type::Open_ExpType_Level() {
    if (!Show_ExpType_Level()) return;
    // Reached only after a successful fill. Disabling the GL frame holds its current row still,
    // which matters because the third and fourth levels read the GL code from that row again.
    Frame_GL->setEnabled(false);
    Lbl_GL_ExpType->setText(QStringLiteral("GL Code : ") + VSF_GL->TextMatrix(VSF_GL->Row(), exp_level::Code));
    Frame_GL_ExpType->show();
    Frame_GL_ExpType->setEnabled(true);
    // Each newly opened GL code starts with the breakdown by team, whatever was chosen for the one
    // before.
    Opt_Team->setChecked(true);
    Try_Set_Focus(VSF_GL_ExpType);
}

// ---- Level 3: teams, locations or months

void Qry_Exp_Type::Init_Team_Loc_Grid() {
    Lay_Out(*VSF_Team_Loc, Level_Cols("TeamLoc Code", "Team/Loc/Period", 5, 25, 13));
    VSF_Team_Loc->SetColAlignment(exp_level::Code, 0);
    VSF_Team_Loc->SetColHidden(exp_level::Code, true);
}

bool Qry_Exp_Type::Show_Team_Loc_Level() {
    Init_Team_Loc_Grid();
    const int r = VSF_GL_ExpType->Row();
    if (r < VSF_GL_ExpType->FixedRows() || r >= VSF_GL_ExpType->Rows()) return false;
    // The check is on the visible description, so a row with a blank one does not open, even if
    // its hidden code is filled.
    if (VSF_GL_ExpType->TextMatrix(r, exp_level::Desc).isEmpty()) return false;
    const Exp_Breakdown by = Breakdown();
    // The layout gives a combined heading; it is replaced here by the breakdown in force.
    VSF_Team_Loc->SetTextMatrix(0, exp_level::Desc, by == Exp_Breakdown::Team       ? QStringLiteral("Team")
                                      : by == Exp_Breakdown::Location ? QStringLiteral("Location")
                                                                      : QStringLiteral("Period"));
    std::vector<Exp_Total> rows;
    if (!VSF_GL_ExpType->IsSubtotal(r)) {
        const Wait_Cursor wait;
        // The key has two parts: the GL code from the current row of the first grid and the
        // expense type code from the hidden column of this one.
        rows = orv::expenses::Read_Exp_Breakdown(App_Conn(), Criteria(), VSF_GL->TextMatrix(VSF_GL->Row(), exp_level::Code),
                                                 VSF_GL_ExpType->TextMatrix(r, exp_level::Code), by);
    }
    if (rows.empty()) throw orv::db::Refusal(kNoRecords, vbInformation);
    Fill_Level(*VSF_Team_Loc, rows, true);
    // A month keeps its date in the row's data, for the lines beneath.
    if (by == Exp_Breakdown::Period)
        for (size_t i = 0; i < rows.size(); ++i) VSF_Team_Loc->SetRowData(VSF_Team_Loc->FixedRows() + static_cast<int>(i), rows[i].period);
    return true;
}

void Qry_Exp_Type::Open_Team_Loc_Level() {
    if (!Show_Team_Loc_Level()) return;
    Frame_GL_ExpType->setEnabled(false);
    // The expense type is named by its description, since its code is hidden from the user.
    Lbl_Team_Loc->setText(QStringLiteral("GL Code : ") + VSF_GL->TextMatrix(VSF_GL->Row(), exp_level::Code) +
                          QStringLiteral("       Expense Type : ") +
                          VSF_GL_ExpType->TextMatrix(VSF_GL_ExpType->Row(), exp_level::Desc));
    Frame_Team_Loc->show();
    Frame_Team_Loc->setEnabled(true);
    Try_Set_Focus(VSF_Team_Loc);
}

// ---- Level 4: the lines

void Qry_Exp_Type::Init_GL_Detail_Grid() {
    // In the order of the keys (exp_line).
    static const std::vector<Col> cols = {
        {"Trx Type", 800, 0, 6, false},      {"Doc No", 800, 0, 6, false},        {"Particulars", 2000, 0, 20, false},
        {"Period From", 1100, 0, 11, false}, {"Period To", 1100, 0, 11, false},   {"Employee", 1500, 0, 15, false},
        {"Equity", 2000, 0, 15, false},      {"Ref GL", 600, 0, 6, false},        {"Tel/Mobile", 1000, 0, 15, false},
        {"Ref1", 1500, 0, 15, false},        {"Ref2", 1500, 0, 15, false},        {"Ref3", 1500, 0, 15, false},
        {"Ref4", 1500, 0, 15, false},        {"Ref Date - 1", 1100, 0, 11, false}, {"Ref Date - 2", 1100, 0, 11, false},
        {"Ref Date - 3", 1100, 0, 11, false}, {"Amount", 1500, kRight, 13, true}, {"Dr/Cr", 600, kCentre, 3, false},
        {"Trx Id", 600, 0, 1, false},        {"Party Type", 600, 0, 1, false},    {"Deal Type", 600, 0, 1, false},
        {"JVTrx", 600, 0, 1, false}};
    VSFlexGrid& g = *VSF_GL_Detail;
    Lay_Out(g, cols);
    g.SetForeColorSel(QColor(255, 0, 0));
    // Hidden columns carry what the user need not see. Open_Line_Document takes the transaction
    // id, the party type and the JvTrx value back from them.
    for (int c : {exp_line::TrxId, exp_line::PartyType, exp_line::DealType, exp_line::JvTrx}) g.SetColHidden(c, true);
}

// Brings together the current rows of all three grids above: GL code, expense type code, and the
// team, location or month. It returns false, refuses or succeeds on the same terms as the other
// Show methods.
bool Qry_Exp_Type::Show_GL_Detail_Level() {
    Init_GL_Detail_Grid();
    const int r3 = VSF_Team_Loc->Row();
    if (r3 < VSF_Team_Loc->FixedRows() || r3 >= VSF_Team_Loc->Rows()) return false;
    if (VSF_Team_Loc->TextMatrix(r3, exp_level::Desc).isEmpty()) return false;
    const QString gl = VSF_GL->TextMatrix(VSF_GL->Row(), exp_level::Code);
    std::vector<orv::expenses::Exp_Line> lines;
    if (!VSF_Team_Loc->IsSubtotal(r3)) {
        const Wait_Cursor wait;
        // The last argument matters for a breakdown by month: Show_Team_Loc_Level writes a date
        // into the row data in that case alone.
        lines = orv::expenses::Read_Exp_Lines(App_Conn(), Criteria(), gl,
                                              VSF_GL_ExpType->TextMatrix(VSF_GL_ExpType->Row(), exp_level::Code), Breakdown(),
                                              VSF_Team_Loc->TextMatrix(r3, exp_level::Code), VSF_Team_Loc->RowData(r3).toDate());
    }
    if (lines.empty()) throw orv::db::Refusal(kNoRecords, vbInformation);
    VSFlexGrid& g = *VSF_GL_Detail;
    Grow_Grid_Rows(g, static_cast<long>(lines.size()), 1);
    int r = g.FixedRows();
    qint64 net = 0;
    for (const auto& l : lines) {
        g.SetTextMatrix(r, exp_line::TrxType, l.trxType);
        g.SetTextMatrix(r, exp_line::DocNo, l.docNo);
        g.SetTextMatrix(r, exp_line::Particulars, l.particulars);
        g.SetTextMatrix(r, exp_line::PeriodFrom, Date_Text(l.ipFrom));
        g.SetTextMatrix(r, exp_line::PeriodTo, Date_Text(l.ipTo));
        g.SetTextMatrix(r, exp_line::Employee, l.empName);
        g.SetTextMatrix(r, exp_line::Equity, l.equityName);
        g.SetTextMatrix(r, exp_line::RefGl, l.refGl);
        g.SetTextMatrix(r, exp_line::TelMobile, l.telMobile);
        // The references and their dates are reached by offset, so each block of columns in
        // exp_line must stay unbroken: four references from FirstRef, three dates from
        // FirstRefDate.
        for (int i = 0; i < 4; ++i) g.SetTextMatrix(r, exp_line::FirstRef + i, l.ref[i]);
        for (int i = 0; i < 3; ++i) g.SetTextMatrix(r, exp_line::FirstRefDate + i, Date_Text(l.refDate[i]));
        g.SetTextMatrix(r, exp_line::Amount, PaiseText(l.amount));
        g.SetTextMatrix(r, exp_line::DrCr, l.drCr);
        g.SetTextMatrix(r, exp_line::TrxId, QString::number(l.trxId));
        g.SetTextMatrix(r, exp_line::PartyType, l.partyType);
        g.SetTextMatrix(r, exp_line::DealType, l.dealType);
        g.SetTextMatrix(r, exp_line::JvTrx, l.jvTrx);
        // Debits add and credits subtract; a line with neither mark leaves the net as it is.
        net += l.drCr == QLatin1String("D") ? l.amount : l.drCr == QLatin1String("C") ? -l.amount : 0;
        ++r;
    }
    const int t = Add_Total_Row(g, {exp_line::Amount}, {exp_line::TrxType});
    // Add_Total_Row has summed the amounts without regard to side, so its figure is overwritten
    // with the signed net. Lines of 500 D and 200 C first total 700 and then show as 300 D.
    if (t > 0) Put_Net(g, t, exp_line::Amount, net);

    const auto flags = orv::expenses::Read_Exp_Gl_Flags(App_Conn(), gl);
    // The GL code's settings decide which optional columns appear. If none are found, the columns
    // stay as the layout left them, visible and with their general headings.
    if (flags.found) {
        g.SetColHidden(exp_line::PeriodFrom, !flags.period);
        g.SetColHidden(exp_line::PeriodTo, !flags.period);
        g.SetColHidden(exp_line::Employee, !flags.employee);
        g.SetColHidden(exp_line::Equity, !flags.equity);
        g.SetColHidden(exp_line::RefGl, !flags.refGl);
        g.SetColHidden(exp_line::TelMobile, !flags.telMobile);
        for (int i = 0; i < 4; ++i) {
            // One text does two jobs: an empty caption hides the reference column, and any other
            // replaces its general heading, such as "Ref1". The dates below work the same way.
            g.SetColHidden(exp_line::FirstRef + i, flags.ref[i].isEmpty());
            if (!flags.ref[i].isEmpty()) g.SetTextMatrix(0, exp_line::FirstRef + i, flags.ref[i]);
        }
        for (int i = 0; i < 3; ++i) {
            g.SetColHidden(exp_line::FirstRefDate + i, flags.refDate[i].isEmpty());
            if (!flags.refDate[i].isEmpty()) g.SetTextMatrix(0, exp_line::FirstRefDate + i, flags.refDate[i]);
        }
    }
    return true;
}

void Qry_Exp_Type::Open_GL_Detail_Level() {
    if (!Show_GL_Detail_Level()) return;
    Frame_Team_Loc->setEnabled(false);
    const Exp_Breakdown by = Breakdown();
    Lbl_GL_Detail->setText(QStringLiteral("GL Code : ") + VSF_GL->TextMatrix(VSF_GL->Row(), exp_level::Code) +
                           QStringLiteral("      Expense Type : ") +
                           VSF_GL_ExpType->TextMatrix(VSF_GL_ExpType->Row(), exp_level::Desc) +
                           (by == Exp_Breakdown::Team       ? QStringLiteral("      Team : ")
                            : by == Exp_Breakdown::Location ? QStringLiteral("      Location : ")
                                                            : QStringLiteral("      Period : ")) +
                           VSF_Team_Loc->TextMatrix(VSF_Team_Loc->Row(), exp_level::Desc));
    Frame_GL_Detail->show();
    Frame_GL_Detail->setEnabled(true);
    Try_Set_Focus(VSF_GL_Detail);
}

void Qry_Exp_Type::Open_Line_Document() {
    VSFlexGrid& g = *VSF_GL_Detail;
    const int r = g.Row();
    // A heading or total row is passed over without a message, unlike on the levels above, where a
    // total row is refused.
    if (!Data_Row(g, r)) return;
    orv::parties::Grid_Line_Document line;
    line.company = Tag(Txt_Company).toInt();
    line.trxId = g.TextMatrix(r, exp_line::TrxId);
    line.trxType = g.TextMatrix(r, exp_line::TrxType);
    line.partyType = g.TextMatrix(r, exp_line::PartyType);
    line.jvTrx = g.TextMatrix(r, exp_line::JvTrx);
    orv::parties::Open_Grid_Line_Document(line);
}

