/*
 * Shows the year opening balances of one company's asset and liability GL codes in a grid and
 * saves what is typed there. The company pick and the period pick both end in Load_When_Chosen,
 * which fills and enables the grid only when both are there; taking a period with Return instead
 * empties and locks it. The grid keeps one shape that the other methods count on: heading, balance
 * lines, one empty entry row, Total row last. Codes come in by typing, checked against the kept GL
 * list, or by the F9 list, and both ways go through Put_Code. Saving reads the grid again through
 * Typed_Openings, first to check the lines and then to write them.
 */
#include "ledger/forms/Op_GLBal.h"

#include "app/App_Conn.h"
#include "app/kit/Entry_Grid.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "ledger/core/Calendar_Rules.h"
#include "ledger/core/Gl_Openings.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

using namespace orv::ui;
using orv::typed::Kind;
using orv::money::PaiseText;

namespace {

// The columns of the balances grid; cMark holds "U" on a stored line and
// "T" on the Total row.
enum Col { cGl, cDesc, cDr, cCr, cMark, cCols };

// The columns of the period list.
namespace per { enum : int { Period, PeriodNo, SuplNo, Count }; }

const QString kNotAssetOrLiability = QStringLiteral("Expense/Income GL Codes cannot have Opening Balances.");

} // namespace

Op_GLBal::Op_GLBal() {
    setWindowTitle(QStringLiteral("Year Opening Balances"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = company.box;
    Cmd_Comp = company.button;
    const Pick_Row period = rows.Pick("Txt_Period", "Cmd_Period", QStringLiteral("Period"), {.width = 90, .readOnly = true});
    Txt_Period = period.box;
    Cmd_Period = period.button;
    outer->addLayout(rows.Layout());
    VSF_Per = Named(new VSFlexGrid(this), "VSF_Per");
    VSF_Per->setMaximumHeight(120);
    outer->addWidget(VSF_Per);
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    Button_Strip strip(this, *outer);
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    cmd_save = strip.Add("cmd_save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Has to follow the button strip: the save flow copies the pointer cmd_save, which is null
    // until strip.Add has returned.
    Declare_Save();

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Pick_Company(); });
    On(Cmd_Period, &QPushButton::clicked, this, [this] { Show_Periods(); });
    On(VSF_Per, &VSFlexGrid::Click, this, [this] { Take_Period(true); });
    connect(VSF_Per, &VSFlexGrid::KeyPress, this, [this](int& key) {
        // Return takes the period without loading. The grid then stays empty and disabled until a
        // period is clicked or a company is picked.
        if (key == vbKeyReturn) Guard([&] { Take_Period(false); }, vbOKOnly, this);
    });
    On(VSF, &VSFlexGrid::EnterCell, this, [this] {
        if (VSF->Col() == cGl) Show_List_Hint();
    });
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int, bool& cancel) {
        cancel = row >= Total_Row();  // the Total row is the grid's own
    });
    // One handler serves both a cell at rest and a cell in edit. The Total row is left out because
    // a picked code would be written over its label.
    auto f9 = [this](int& key) {
        if (key == vbKeyF9 && VSF->Col() == cGl && VSF->Row() < Total_Row()) Guard([&] { Pick_GL_Code(); }, vbOKOnly, this);
    };
    connect(VSF, &VSFlexGrid::KeyDown, this, [f9](int& key, int) { f9(key); });
    connect(VSF, &VSFlexGrid::KeyDownEdit, this, [f9](int, int, int& key, int) { f9(key); });
    connect(VSF, &VSFlexGrid::ValidateEdit, this,
            [this](int row, int col, bool& cancel) { Guard([&] { Validate_Edit(row, col, cancel); }, vbOKOnly, this); });
    // Totals are worked out again after an edit and on each move of the cursor, so amounts changed
    // by code are summed at the next move at the latest.
    On(VSF, &VSFlexGrid::AfterEdit, this, [this] { Show_Totals(); });
    connect(VSF, &VSFlexGrid::AfterRowColChange, this, [this](int, int, int, int) { Show_Totals(); });
}

void Op_GLBal::Form_Load() {
    // Twips at 15 to the pixel, in whole numbers: 1300 / 15 gives 86 and 500 / 15 gives 33.
    move(1300 / 15, 500 / 15);
    VSF_Per->SetCols(per::Count);
    VSF_Per->SetRows(1);
    VSF_Per->SetFixedRows(1);
    VSF_Per->SetFixedCols(0);
    VSF_Per->SetTextMatrix(0, per::Period, QStringLiteral("        Period"));
    VSF_Per->SetColWidth(per::Period, 1500);
    // The two hidden columns carry the period number and the run beside the visible text;
    // Take_Period reads them back from the row chosen.
    VSF_Per->SetColHidden(per::PeriodNo, true);
    VSF_Per->SetColHidden(per::SuplNo, true);
    VSF_Per->SetSelectionMode(1);
    VSF_Per->hide();
    Init_Balance_Grid();
    VSF->setEnabled(false);
}

// Brings the grid back to an empty state with its columns set up. It ends with Show_Totals so that
// the Total row exists before anyone asks for Total_Row().
void Op_GLBal::Init_Balance_Grid() {
    VSFlexGrid& g = *VSF;
    Reset_Entry_Grid(g, cCols);
    // the headings and widths follow the keys
    const char* headings[cCols] = {"GL Code", "GL Description", "Dr.Amount(Rs)", "Cr.Amount(Rs)", ""};
    const int widths[cCols] = {1100, 3600, 1600, 1600, 300};
    for (int c = cGl; c < cCols; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(headings[c]));
        g.SetColWidth(c, widths[c]);
    }
    g.SetColHidden(cMark, true);
    g.SetColFormat(cDr, QStringLiteral("0.00"));
    g.SetColFormat(cCr, QStringLiteral("0.00"));
    g.SetColAlignment(cDr, 7);
    g.SetColAlignment(cCr, 7);
    // an opening is typed on its side, debit or credit, as an amount of
    // either sign: only a debit and a credit both above 0 are refused
    g.SetColKind(cDr, Kind::Of_Column(QStringLiteral("ZB_FIN_GLBALANCES"), QStringLiteral("GB_OP_BAL_DR")).Signed());
    g.SetColKind(cCr, Kind::Of_Column(QStringLiteral("ZB_FIN_GLBALANCES"), QStringLiteral("GB_OP_BAL_CR")).Signed());
    g.SetEditable(2);
    Show_Totals();
}

// Simply the last row, so it is right only after Show_Totals has put the Total row there. While
// Load_Balances is resizing the grid, the last row is still the entry row.
int Op_GLBal::Total_Row() const { return VSF->Rows() - 1; }

// The last row is the Total row: the sums of the amount columns above it.
void Op_GLBal::Show_Totals() {
    VSFlexGrid& g = *VSF;
    int total = g.Rows() - 1;
    // The "T" mark tells whether the last row is already the Total row; if not, one is appended.
    // With three balances Load_Balances leaves 5 rows (heading, 3 lines, entry row), so the Total
    // row becomes row 5 and the grid has 6 rows. A second call finds the mark and adds nothing.
    if (g.TextMatrix(total, cMark) != QLatin1String("T")) {
        g.SetRows(g.Rows() + 1);
        total = g.Rows() - 1;
        g.SetTextMatrix(total, cGl, QStringLiteral("Total"));
        g.SetTextMatrix(total, cMark, QStringLiteral("T"));
        g.SetCell(Grid_Cell::Font_Bold, total, cGl, total, cCols - 1, true);
        g.SetCell(Grid_Cell::Fore_Color, total, cGl, total, cCols - 1, QColor(0, 0, 255));
    }
    // Added up in whole paise, so no fraction is lost: 100.50 and 0.75 are 10050 + 75 = 10125,
    // shown as 101.25.
    qint64 dr = 0, cr = 0;
    for (int r = 1; r < total; ++r) {
        dr += Shown_Cell_Paise(g, r, cDr);
        cr += Shown_Cell_Paise(g, r, cCr);
    }
    g.SetTextMatrix(total, cDr, PaiseText(dr));
    g.SetTextMatrix(total, cCr, PaiseText(cr));
}

void Op_GLBal::Pick_Company() {
    ::Pick_Company(Txt_Comp);
    Load_When_Chosen();
}

// Openings are typed at the head of the company's chain only, so the list
// offers that run alone, and only while it is open.
void Op_GLBal::Show_Periods() {
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
    // Cuts the list to its heading first, so a run listed for another company does not linger.
    // With no open head run the list is still shown, but empty, and Take_Period then finds no row
    // to take.
    VSF_Per->SetRows(1);
    const auto head = orv::ledger::Head_Run(App_Conn(), Tag(Txt_Comp).toInt());
    if (head && head->status == QLatin1String("O")) {
        VSF_Per->SetRows(2);
        VSF_Per->SetTextMatrix(1, per::Period, orv::ledger::Period_Text(head->period));
        VSF_Per->SetTextMatrix(1, per::PeriodNo, QString::number(head->periodNo));
        VSF_Per->SetTextMatrix(1, per::SuplNo, head->suplNo);
        VSF_Per->SetRow(1);
    }
    VSF_Per->show();
    VSF_Per->SetFocus();
}

void Op_GLBal::Take_Period(bool load) {
    const int row = VSF_Per->Row();
    // Passes over the heading and any row outside the list. When only the heading is there, Rows()
    // is 1 and no row number gets through.
    if (row < 1 || row >= VSF_Per->Rows()) return;
    Txt_Period->setText(VSF_Per->TextMatrix(row, per::Period));
    // The date is read back from the text on show, so Period_Text and Period_From_Text must agree
    // on the format.
    period_ = orv::periods::Period_From_Text(VSF_Per->TextMatrix(row, per::Period));
    periodNo_ = static_cast<int>(orv::typed::Shown_Whole(VSF_Per->TextMatrix(row, per::PeriodNo)));
    suplNo_ = VSF_Per->TextMatrix(row, per::SuplNo).trimmed();
    VSF_Per->hide();
    if (load) {
        Load_When_Chosen();
    } else {
        // what the grid held belongs to the period before
        Init_Balance_Grid();
        VSF->setEnabled(false);
    }
}

// The common end of both picks. The company is judged by its tag and the period by its text; if
// either is empty, the grid is emptied and locked rather than left with the balances of an earlier
// choice.
void Op_GLBal::Load_When_Chosen() {
    if (Tag(Txt_Comp).isEmpty() || Txt_Period->text().isEmpty()) {
        Init_Balance_Grid();
        VSF->setEnabled(false);
        return;
    }
    Load_Balances();
    Open_GL_List();
    VSF->setEnabled(true);
    VSF->SetFocus();
    // The row above the Total row is the empty entry row, so typing can start at once.
    VSF->Select(Total_Row() - 1, cGl);
}

void Op_GLBal::Load_Balances() {
    Init_Balance_Grid();
    // Only codes of type A or L that are not flagged as dummy are loaded, for exactly one period,
    // run and company.
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT b.GB_GLCODE, g.GM_GLDESC, b.GB_OP_BAL_DR, b.GB_OP_BAL_CR FROM ZB_FIN_GLBALANCES b "
                           "JOIN ZB_GLMST g ON g.GM_GLCODE = b.GB_GLCODE WHERE g.GM_ACC_TYPE IN ('A', 'L') "
                           "AND g.GM_DUMMY_FLG = 'N' AND b.GB_PERIOD = ? AND b.GB_SUPL_NO = ? AND b.GB_CHG_COMPANY = ? "
                           "ORDER BY b.GB_GLCODE"),
            {period_, suplNo_, Tag(Txt_Comp).toInt()});
    VSFlexGrid& g = *VSF;
    // From the heading alone: the empty grid's Total row is never taken over
    // as a balance's row or as the entry row.
    g.SetRows(1);
    // Heading, one row for each balance and the entry row; Show_Totals adds the Total row below.
    // With no balances this makes 2 rows, then 3.
    g.SetRows(1 + rs.RecordCount() + 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, cGl, rs["GB_GLCODE"].Str());
        g.SetTextMatrix(r, cDesc, rs["GM_GLDESC"].Str());
        g.SetTextMatrix(r, cDr, PaiseText(rs["GB_OP_BAL_DR"].Paise()));
        g.SetTextMatrix(r, cCr, PaiseText(rs["GB_OP_BAL_CR"].Paise()));
        g.SetTextMatrix(r, cMark, QStringLiteral("U"));
    }
    Show_Totals();
}

void Op_GLBal::Open_GL_List() {
    // Codes of every account type are kept, not just A and L, so that Validate_Edit can tell an
    // unknown code from a known one that may not have an opening.
    gls_.clear();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_ACC_TYPE, GM_GLDESC FROM ZB_GLMST WHERE GM_DUMMY_FLG = 'N' ORDER BY GM_GLCODE"));
    for (; !rs.Eof(); rs.MoveNext()) gls_[rs["GM_GLCODE"].Str()] = {rs["GM_GLDESC"].Str(), rs["GM_ACC_TYPE"].Str()};
}

// Looks for an exact match above the Total row. It is asked for picked codes only; a code typed
// twice by hand is found by Typed_Openings.
bool Op_GLBal::Check_GL_Entered(const QString& code) const {
    for (int r = 1; r < Total_Row(); ++r)
        if (VSF->TextMatrix(r, cGl) == code) return true;
    return false;
}

// Code and description into a row; the row above the Total row stays empty.
void Op_GLBal::Put_Code(int row, const QString& code, const QString& desc) {
    // Filling the entry row uses it up, so a new empty row goes in before the Total row. With the
    // Total at row 5, a code put into row 4 adds an empty row 5 and moves the Total to row 6. Any
    // other row is overwritten in place, and the grid does not grow.
    if (row + 1 == Total_Row()) {
        VSF->AddItem({}, Total_Row());
    }
    VSF->SetTextMatrix(row, cGl, code);
    VSF->SetTextMatrix(row, cDesc, desc);
}

void Op_GLBal::Pick_GL_Code() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, GM_ACC_TYPE FROM ZB_GLMST WHERE GM_DUMMY_FLG = 'N' "
                                 "AND GM_ACC_TYPE IN ('A', 'L') ORDER BY GM_GLCODE"),
                  {}, App_Conn(), 2, QStringLiteral("Select GL "), 1200, 2600);
    // The choice is fetched through Get_Lov_Object; its columns count from 1 in the order of the
    // SELECT: code, description, account type.
    const Lov_Picker pick = Get_Lov_Object();
    if (!pick.Chosen()) return;  // the row keeps what it held
    const QString code = pick.Get_Column_1();
    const int row = VSF->Row();
    if (Check_GL_Entered(code)) {
        // The cursor moves to the entry row before the refusal is thrown, as nothing after the
        // throw runs.
        VSF->Select(Total_Row() - 1, cGl);
        throw orv::db::Refusal(QStringLiteral("This GLCode has already been entered."), vbCritical).Focus(VSF);
    }
    const QString type = pick.Get_Column_3();
    if (type != QLatin1String("A") && type != QLatin1String("L")) {
        VSF->SetTextMatrix(row, cGl, QString());
        throw orv::db::Refusal(QStringLiteral("Expense/Income GL Codes cannot have Opening Balance."), vbCritical).Focus(VSF);
    }
    Put_Code(row, code, pick.Get_Column_2());
    VSF->SetFocus();
    // The row number still holds after Put_Code, because a new row is only ever inserted below it.
    // The debit cell is next to be typed.
    VSF->Select(row, cDr);
}

// Checks a typed code before the grid accepts it; other columns and an empty code pass unchecked.
// Setting cancel keeps the cell in edit.
void Op_GLBal::Validate_Edit(int row, int col, bool& cancel) {
    if (col != cGl) return;
    const QString text = VSF->EditText().trimmed();
    if (text.isEmpty()) return;
    Clear_Status_Hint();
    const auto it = gls_.find(text);
    if (it == gls_.end()) {
        // Set before the throw, which leaves the method at once; cancel is a reference, so the
        // grid still sees it.
        cancel = true;
        throw orv::db::Refusal(QStringLiteral("Invalid GL Code."), vbCritical);
    }
    // The trimmed text goes back into the editor, so the cell ends up with the very key found in
    // gls_. Check_GL_Entered compares cells without trimming.
    VSF->SetEditText(text);
    Put_Code(row, text, it->second.first);
    const QString type = it->second.second;
    if (type != QLatin1String("A") && type != QLatin1String("L")) {
        MsgBox(kNotAssetOrLiability, vbCritical);
        cancel = true;
    }
}

std::vector<orv::ledger::Gl_Opening> Op_GLBal::Typed_Openings() const {
    using orv::db::Refusal;
    std::vector<orv::ledger::Gl_Opening> rows;
    std::set<QString> seen;
    for (int r = 1; r < Total_Row(); ++r) {
        const QString code = VSF->TextMatrix(r, cGl).trimmed();
        if (code.isEmpty()) break;
        const qint64 dr = Typed_Paise(*VSF, r, cDr), cr = Typed_Paise(*VSF, r, cCr);
        // Only two amounts above zero clash: 500.00 against 20.00 is refused, while 500.00 against
        // 0 or against -20.00 passes.
        if (dr > 0 && cr > 0) throw Refusal(QStringLiteral("Only Debit or Credit allowed for GL NO : ") + code, vbOKOnly);
        // insert() reports false when the code is already in the set, which catches a code
        // standing on two lines.
        if (!seen.insert(code).second) throw Refusal(QStringLiteral("Duplicate Record, cannot proceed"), vbOKOnly);
        rows.push_back({code, dr, cr});
    }
    return rows;
}

void Op_GLBal::Declare_Save() {
    save_.button = cmd_save;
    save_.question = QStringLiteral("Are you sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    // Called for its refusals alone; the rows it returns are dropped and read afresh in the write
    // step.
    save_.confirmedCheck = [this] { Typed_Openings(); };
    save_.write = [this](orv::db::Connection& c) {
        const auto rows = Typed_Openings();
        // Set before the early return, so saving an empty grid leaves 0 here and no line is
        // marked. As reading stops at the first row without a code, n saved openings are exactly
        // grid rows 1 to n, which is what the marking step below relies on.
        savedRows_ = static_cast<int>(rows.size());
        if (rows.empty()) return;
        orv::ledger::Save_Gl_Openings(c, Tag(Txt_Comp).toInt(), period_, suplNo_, rows);
    };
    // A code stored twice meanwhile is told in the form's own words, plainly;
    // any other failure as an error.
    save_.failed = [this] {
        // The failure is thrown again to learn its type, so this must run while that exception is
        // being handled; without a current exception the rethrow is undefined. Its test for
        // ErrIntegrity has to match the one in failureText, or style and wording would disagree.
        bool duplicate = false;
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const orv::db::DbError& e) {
            duplicate = e.Number == orv::db::ErrIntegrity;
        } catch (...) {
        }
        save_.failureStyle = duplicate ? vbOKOnly : vbCritical;
    };
    save_.failureText = [](const std::exception& e) {
        const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
        if (db && db->Number == orv::db::ErrIntegrity) return QStringLiteral("Duplicate Record, cannot proceed");
        return QStringLiteral("Error : ") + Error_Description(e);
    };
    save_.saved = [this] {
        for (int r = 1; r <= savedRows_; ++r) VSF->SetTextMatrix(r, cMark, QStringLiteral("U"));
    };
    save_.message = QStringLiteral("Records Saved");
    save_.messageStyle = vbOKOnly;
}

void Op_GLBal::Clear() {
    Txt_Period->clear();
    Txt_Comp->clear();
    // The tag is emptied along with the text because Show_Periods and Load_When_Chosen go by the
    // tag to tell whether a company is chosen.
    Set_Tag(Txt_Comp, QString());
    period_ = QDate();
    suplNo_.clear();
    Init_Balance_Grid();
    gls_.clear();
    VSF->setEnabled(false);
}
