/*
 * Builds the lease schedule form, reads its entries and fills the grid with the rows that
 * Make_Interest_Schedule works out. The constructor creates the boxes, grid and buttons, which
 * Form_Load and the button handlers then rely on. View runs in a fixed order: check for empty
 * boxes, read the typed figures, compute, reset the grid, fill it and total it. Clear and View
 * share one grid reset, so both start from bare headings. Bad input leaves a handler as a thrown
 * Refusal.
 */
#include "assets/forms/frmLeaseSch.h"

#include "app/kit/Form_Utilities.h"
#include "assets/core/Interest_Schedule.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QLineEdit>
#include <QVBoxLayout>


using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The schedule grid's columns; the headings follow the keys.
namespace sch { enum : int { Date, Balance, Interest, Principal, Instalment, Tax4, Tax5, Total, Count }; }
// The array is sized by Count, so a column added to the enum without a text here compiles, holds a
// null pointer and gets a blank heading.
const char* const kHeadings[sch::Count] = {"Date", "Balance", "Interest", "Principal", "Installment", "4% Tax", "5% Tax",
                                           "Total"};

} // namespace

frmLeaseSch::frmLeaseSch() {
    setWindowTitle(QStringLiteral("Lease Schedule"));
    auto* outer = new QVBoxLayout(this);
    auto* para = Named(new QFrame(this), "fraPara");
    Form_Rows rows(para, true);
    txtPrincipal = rows.Money("txtPrincipal", QStringLiteral("Principal"));
    txtInterest = rows.Typed("txtInterest", QStringLiteral("Interest %"), Kind::Rate(4));
    txtFirstIns = rows.Money("txtFirstIns", QStringLiteral("1st Installment"));
    dtpStart = rows.Date("dtpStart", QStringLiteral("Start Date"));
    txtRegIns = rows.Money("txtRegIns", QStringLiteral("Regular Installment"));
    txtDueDay = rows.Text("txtDueDay", QStringLiteral("Due Day of the Month"), {.max = 2, .width = 50});
    // Two characters still admit 0 or 45; the kind narrows the entry to 1 to 31.
    Set_Kind(txtDueDay, Kind::Whole(1, 31));
    outer->addWidget(para);
    pg = Named(new VSFlexGrid(this), "pg");
    // The stretch of 1 gives the grid the spare height, while the entry frame and the buttons keep
    // their own.
    outer->addWidget(pg, 1);
    auto* buttons = Named(new QFrame(this), "fraButton");
    auto* b = new QVBoxLayout(buttons);
    Button_Strip strip(buttons, *b);
    strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    strip.Add("cmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Entries(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(buttons);
}

void frmLeaseSch::Form_Load() {
    Center_Form(*this);
    Clear_Entries();
    Set_Schedule_Grid();
}

void frmLeaseSch::Set_Schedule_Grid() {
    auto& g = *pg;
    g.Subtotal(1);
    g.Clear();
    g.SetCols(sch::Count);
    // The only row is also the fixed one, so a reset grid shows headings and no data;
    // cmd_View_Click adds the rest.
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetSubtotalPosition(0);
    for (int c = sch::Date; c < sch::Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(kHeadings[c]));
        g.SetColWidth(c, 1200);
        // Relies on the enum's order: the date and the balance come before Interest, and what
        // follows is a figure.
        if (c >= sch::Interest) g.SetColFormat(c, QStringLiteral("0.00"));
    }
    // Hidden but still filled by cmd_View_Click, so the column numbers stay those of the enum.
    g.SetColHidden(sch::Balance, true);
}

void frmLeaseSch::Clear_Entries() {
    // The search goes through nested widgets too, so a new line edit anywhere on the form is
    // cleared without being listed here. The start date is set after the loop, so clearing cannot
    // undo it.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->clear();
        Set_Tag(box, QString());
    }
    Set_Schedule_Grid();
    dtpStart->Set_Value(orv::session::Business_Day());
}

void frmLeaseSch::Validate_Schedule_Entries() {
    // The order of this table is the order of the prompts: the first empty box is reported and the
    // rest wait for the next try. Only emptiness is tested; whether the text is a valid figure is
    // left to the typed reads in cmd_View_Click.
    const std::pair<QLineEdit*, const char*> checks[] = {{txtPrincipal, "Enter Principal"}, {txtInterest, "Enter Interest"},
                                                         {txtFirstIns, "Enter First Installment"},
                                                         {txtRegIns, "Enter Regular Installment"}, {txtDueDay, "Enter Due Day"}};
    for (const auto& [box, message] : checks)
        if (box->text().isEmpty()) throw orv::db::Refusal(QString::fromLatin1(message), vbExclamation, QStringLiteral("Warning"));
}

void frmLeaseSch::cmd_View_Click() {
    Validate_Schedule_Entries();
    orv::assets::Interest_Schedule_Input in;
    // Each entry by its box's kind: a text it refuses draws no schedule.
    in.principalPaise = Typed_Paise(txtPrincipal);
    in.ratePercent = Typed_Figure(txtInterest);
    in.firstPaise = Typed_Paise(txtFirstIns);
    in.regularPaise = Typed_Paise(txtRegIns);
    in.start = dtpStart->Value();
    in.dueDay = static_cast<int>(Typed_Whole(txtDueDay));
    // Computed before the grid is reset, so an entry refused up to here leaves the previous
    // schedule on show.
    const auto schedule = orv::assets::Make_Interest_Schedule(in);
    Set_Schedule_Grid();
    auto& g = *pg;
    // Row 0 holds the headings, so schedule row i goes to grid row i + 1; 12 schedule rows need 13
    // grid rows.
    g.SetRows(1 + static_cast<int>(schedule.rows.size()));
    const auto money = [](qint64 p) { return orv::money::PaiseText(p); };
    for (size_t i = 0; i < schedule.rows.size(); ++i) {
        const auto& r = schedule.rows[i];
        const int row = 1 + static_cast<int>(i);
        g.SetTextMatrix(row, sch::Date, r.date.toString(QStringLiteral("dd/MMM/yyyy")));
        g.SetTextMatrix(row, sch::Balance, money(r.balancePaise));
        g.SetTextMatrix(row, sch::Interest, money(r.interestPaise));
        g.SetTextMatrix(row, sch::Principal, money(r.principalPaise));
        g.SetTextMatrix(row, sch::Instalment, money(r.instalmentPaise));
        g.SetTextMatrix(row, sch::Tax4, orv::typed::Figure_Text(r.tax4));
        g.SetTextMatrix(row, sch::Tax5, orv::typed::Figure_Text(r.tax5));
        g.SetTextMatrix(row, sch::Total, orv::typed::Figure_Text(r.total));
    }
    // Totals start at Interest, since adding up dates or running balances would mean nothing. They
    // come after the fill because they are taken from the cells.
    for (int c = sch::Interest; c < sch::Count; ++c)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Grand Total"));
    // Thrown last on purpose: a schedule that carries a refusal still shows its rows and totals,
    // and only the "Complete" message is skipped.
    if (!schedule.refusal.isEmpty()) throw orv::db::Refusal(schedule.refusal, vbExclamation, QStringLiteral("Warning"));
    MsgBox(QStringLiteral("Complete"), vbInformation, QStringLiteral("Message"));
}
