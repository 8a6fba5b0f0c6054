/*
 * Shows and edits the month up to which each of the four quarters of a company's year reaches.
 * Picking a company drops the year; picking a year keeps its start and end dates and loads the
 * stored quarters into the grid and frozen_. An edit must first pass Editable_Cell and then the
 * month check against the neighbouring quarters and the year's limits. Saving runs through save_,
 * whose steps Declare_Save sets, and a hidden column remembers which quarters are already stored.
 */
#include "payroll/forms/Mst_FBT_Calendar.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "payroll/core/Fbt.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// These are grid column numbers and also the index into heads and widths in Init_Quarter_Grid, so
// the order has to agree there.
enum { cQuarter, cUpto, cFreeze, cStored, cCount };
// A date of the pick list ("2019-04-01", "01-Apr-2019").
QDate From_Lov_Date(const QString& text) { return orv::typed::Shown_Date(text); }
} // namespace

Mst_FBT_Calendar::Mst_FBT_Calendar() {
    setWindowTitle(QStringLiteral("FBT Calendar"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Company_Year(rows);
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    Button_Strip strip(this, *outer);
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(); });
    On(cmdYear, &QPushButton::clicked, this, [this] { Pick_Year(); });
    // Entering an Upto Date cell without a year tells the user why; the BeforeEdit handler below
    // only cancels the edit, without a message.
    On(VSF, &VSFlexGrid::EnterCell, this, [this] {
        if (VSF->Col() == cUpto && VSF->Row() >= 1 && txtYear->text().isEmpty())
            throw orv::db::Refusal(QStringLiteral(" Select Year."), vbCritical);
    });
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (!Editable_Cell(row, col)) cancel = true;
    });
    On(VSF, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (col != cUpto) return;
        // The neighbours bound the month being typed: row 2 is checked against rows 1 and 3. Row 1
        // has no quarter above and row 4 none below, so an invalid QDate stands for the missing
        // side.
        const QDate above = row > 1 ? orv::payroll::Parse_Fbt_Month(VSF->TextMatrix(row - 1, cUpto)) : QDate();
        const QDate below = row < 4 ? orv::payroll::Parse_Fbt_Month(VSF->TextMatrix(row + 1, cUpto)) : QDate();
        cancel = true;  // kept when the month is refused
        orv::payroll::Check_Upto_Month(VSF->EditText(), above, below, yearStart_, yearEnd_);
        cancel = false;
        // Rewrites an accepted entry in the form Fbt_Month_Text gives, the same as loaded quarters
        // have.
        VSF->SetEditText(orv::payroll::Fbt_Month_Text(orv::payroll::Parse_Fbt_Month(VSF->EditText())));
    });
    Declare_Save();
}

void Mst_FBT_Calendar::Form_Load() {
    Center_Form(*this);
    Init_Quarter_Grid();
}

// Only an Upto Date of a quarter not frozen, once a year is chosen.
bool Mst_FBT_Calendar::Editable_Cell(int row, int col) const {
    if (col != cUpto || row < 1 || txtYear->text().isEmpty()) return false;
    // Row numbers index frozen_ directly, so rows 1 to 4 use entries 1 to 4 and entry 0 stays
    // unused. The size test comes first to keep the index in range.
    return row >= static_cast<int>(frozen_.size()) || !frozen_[row];
}

// Brings the grid back to four blank, unfrozen quarters. Both picks and Form_Load rely on it to
// remove the values of the year shown before.
void Mst_FBT_Calendar::Init_Quarter_Grid() {
    VSF->SetRows(5);
    VSF->SetCols(cCount);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    const char* heads[] = {"Quarter No", "Upto Date", "Freeze", ""};
    const int widths[] = {1000, 1500, 1000, 0};
    for (int c = cQuarter; c < cCount; ++c) {
        VSF->SetTextMatrix(0, c, QLatin1String(heads[c]));
        if (widths[c]) VSF->SetColWidth(c, widths[c]);
    }
    VSF->SetColHidden(cStored, true);
    VSF->SetColAlignment(cQuarter, 4);
    VSF->SetColAlignment(cFreeze, 1);
    // Takes three letters, a hyphen and four digits, such as Apr-2019.
    VSF->SetColEditMask(cUpto, QStringLiteral("LLL-0000"));
    for (int r = 1; r <= 4; ++r) {
        VSF->SetTextMatrix(r, cQuarter, QString::number(r));
        VSF->SetTextMatrix(r, cUpto, QString());
        VSF->SetTextMatrix(r, cFreeze, QStringLiteral("No"));
        VSF->SetTextMatrix(r, cStored, QString());
    }
    VSF->SetSelectionMode(1);
    VSF->SetAllowUserResizing(1);
    VSF->SetBackColorSel(Qt::cyan);
    VSF->SetEditable(2);
    // Has to go with the "No" texts above; otherwise a quarter frozen in the last year shown would
    // stay locked in the next.
    frozen_.fill(false);
}

void Mst_FBT_Calendar::Load_Quarters() {
    Init_Quarter_Grid();
    const auto quarters = orv::payroll::Load_Fbt_Quarters(App_Conn(), Tag(Txt_Company).toInt(), txtYear->text());
    for (const auto& q : quarters) {
        // A quarter not yet stored keeps the blank row from Init_Quarter_Grid and stays open for
        // entry.
        if (!q.stored) continue;
        VSF->SetTextMatrix(q.quarter, cUpto, orv::payroll::Fbt_Month_Text(q.upto));
        VSF->SetTextMatrix(q.quarter, cFreeze, q.frozen ? QStringLiteral("Yes") : QStringLiteral("No"));
        if (q.quarter >= 1 && q.quarter < static_cast<int>(frozen_.size())) frozen_[q.quarter] = q.frozen;
        VSF->SetTextMatrix(q.quarter, cStored, QStringLiteral("U"));
    }
}

void Mst_FBT_Calendar::Pick_Company() {
    // The year belongs to the company: a new company starts without one.
    Pick_Fbt_Company();
    // ValidateEdit checks months against these dates, so they must not outlive the year they came
    // from.
    yearStart_ = yearEnd_ = QDate();
    Init_Quarter_Grid();
}

void Mst_FBT_Calendar::Pick_Year() {
    const Lov_Picker pick = Pick_Fbt_Year();
    if (pick.Get_Column_1().isEmpty()) {
        txtYear->clear();
        yearStart_ = yearEnd_ = QDate();
        Init_Quarter_Grid();
        return;
    }
    // The year's text and limits are set before Load_Quarters, which reads the year from this box.
    txtYear->setText(pick.Get_Column_1());
    yearStart_ = From_Lov_Date(pick.Get_Column_2());
    yearEnd_ = From_Lov_Date(pick.Get_Column_3());
    Load_Quarters();
}

void Mst_FBT_Calendar::Declare_Save() {
    save_.check = [this] {
        if (Txt_Company->text().isEmpty() || txtYear->text().isEmpty())
            throw orv::db::Refusal(QStringLiteral(" ERROR  : Select Company and Year"));
    };
    // Sends all four rows, changed or not. The last field comes from the hidden column: a row
    // marked "U" goes as already stored, a row with a first entry does not.
    save_.write = [this](orv::db::Connection& c) {
        std::vector<orv::payroll::Fbt_Quarter> quarters;
        for (int r = 1; r <= 4; ++r)
            quarters.push_back({r, orv::payroll::Parse_Fbt_Month(VSF->TextMatrix(r, cUpto)), false,
                                VSF->TextMatrix(r, cStored) == QLatin1String("U")});
        orv::payroll::Save_Fbt_Calendar(c, Tag(Txt_Company).toInt(), txtYear->text(), quarters);
    };
    save_.failurePrefix = QStringLiteral(" ERROR  : ");
    // Marks the rows just saved as stored, so a second save without reloading does not send them
    // as new. Blank rows stay unmarked.
    save_.saved = [this] {
        for (int r = 1; r <= 4; ++r)
            if (!VSF->TextMatrix(r, cUpto).isEmpty()) VSF->SetTextMatrix(r, cStored, QStringLiteral("U"));
    };
    save_.message = QStringLiteral(" Record Saved.");
    save_.messageStyle = vbOKOnly;
}
