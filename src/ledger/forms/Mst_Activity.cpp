/*
 * Loads the activities into an editable grid and writes the whole grid back through the save flow.
 * The hidden cUpd cell carries the state the methods share: Populate and a finished save set it to
 * "U", and the edit lock, the stamps shown and the choice between insert and update in Write
 * depend on it. Validation, writing and marking walk the rows from 1 to the first one whose code
 * cell is empty, so that row ends the list. init_grid has to run before Populate, which fills
 * cells by column.
 */
#include "ledger/forms/Mst_Activity.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDateTime>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// The columns of the activity grid (cUpd "U" on a stored activity).
enum Col { cCode, cDesc, cTaxNo, cSrNo, cEntBy, cEntDate, cUpdBy, cUpdDate, cUpd, cCount };
// Text for the grid's stamp cells only; the time stored in the table is the server's, taken in
// Write.
QString Client_Now() { return Stamp_Text(orv::session::Business_Now()); }
} // namespace

Mst_Activity::Mst_Activity() {
    setWindowTitle(QStringLiteral("Define Activities"));
    auto* outer = new QVBoxLayout(this);
    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->setMinimumSize(760, 320);
    outer->addWidget(VSF);
    Button_Strip strip(this, *outer);
    Cmd_Save = strip.Add("Cmd_Save", "", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Close = strip.Add("Cmd_Close", "", QStringLiteral("Close"), [this] { Unload(); });

    save_.button = Cmd_Save;
    save_.check = [this] { Validate_Doc(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // Rows are marked in this step and not in Write: a new row marked by a save that then failed
    // would be updated next time, though it was never inserted.
    save_.saved = [this] {
        for (int r = 1; r < VSF->Rows() && !VSF->TextMatrix(r, cCode).isEmpty(); ++r) VSF->SetTextMatrix(r, cUpd, QStringLiteral("U"));
    };
    save_.failurePrefix.clear();
    save_.message = QStringLiteral("Records Saved");

    On(VSF, &VSFlexGrid::EnterCell, this, [this] { VSF_EnterCell(); });
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // The stamps are the program's; a stored code is the key it is updated by.
        if (col >= cEntBy) cancel = true;
        if (col == cCode && VSF->TextMatrix(row, cUpd) == QLatin1String("U")) cancel = true;
        VSF->SetEditMaxLength(col == cCode ? 3 : col == cDesc ? 40 : col == cTaxNo ? 25 : 0);
    });
    On(VSF, &VSFlexGrid::LeaveCell, this, [] { Clear_Status_Hint(); });
    On(VSF, &VSFlexGrid::LostFocus, this, [] { Clear_Status_Hint(); });
    On(VSF, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        const int r = VSF->Row();
        // F4 copies the tax number from the line above. With one fixed row this works from row 2
        // on, since row 1 has only the heading above it.
        if (keyCode == vbKeyF4 && VSF->Col() == cTaxNo && r > VSF->FixedRows())
            VSF->SetTextMatrix(r, cTaxNo, VSF->TextMatrix(r - 1, cTaxNo));
    });
}

void Mst_Activity::Form_Load() {
    Center_Form(*this);
    // The columns must exist before Populate writes into them, and Clear in init_grid would wipe
    // rows loaded earlier.
    init_grid();
    load_graphics();
    Populate();
    save_.View_Only(g_ViewOnly == -1);
}

void Mst_Activity::init_grid() {
    VSF->Clear();
    // The heading and one empty line: the list starts with a place to type even when the table is
    // empty.
    VSF->SetRows(2);
    VSF->SetCols(cCount);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    // the headings and widths follow the keys
    const struct { const char* heading; int width; } cols[cCount] = {
        {"Activity", 600},   {"Description", 2900}, {"Service Tax Reg. No", 1800},
        {"Sr. No.", 550},    {"Entered By", 1000},  {"Entered Date", 1500},
        {"Updated By", 1000}, {"Updated Date", 1500}, {"Upd", 10}};
    for (int c = cCode; c < cCount; ++c) {
        VSF->SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        VSF->SetColWidth(c, cols[c].width);
    }
    VSF->SetColHidden(cUpd, true);
    VSF->SetColKind(cSrNo, Kind::Of_Column(QStringLiteral("ZB_BUSINESS_SEGMENTS"), QStringLiteral("BS_SRNO")));
    VSF->SetEditable(2);
}

void Mst_Activity::load_graphics() {
    Set_Button_Picture(Cmd_Save, QStringLiteral("SAVE"));
    Set_Button_Picture(Cmd_Close, QStringLiteral("CLOSE"));
}

void Mst_Activity::Populate() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT BS_CODE, BS_DESC, BS_SERVICE_TAX_NO, BS_SRNO, BS_ENTERED_BY, BS_ENTERED_DATE, "
                           "BS_UPDATED_BY, BS_UPDATED_DATE FROM ZB_BUSINESS_SEGMENTS ORDER BY BS_SRNO, BS_CODE"));
    for (int n = 1; !rs.Eof(); rs.MoveNext(), ++n) {
        // The grid grows before the row is filled, so one blank line stays at the end. With three
        // stored activities it goes from 2 rows to 5: the heading, rows 1 to 3 filled, and row 4
        // empty for a new one.
        VSF->SetRows(VSF->Rows() + 1);
        VSF->SetTextMatrix(n, cCode, rs["BS_CODE"].Str());
        VSF->SetTextMatrix(n, cDesc, rs["BS_DESC"].Str());
        VSF->SetTextMatrix(n, cTaxNo, rs["BS_SERVICE_TAX_NO"].Str());
        // A null serial number shows as an empty cell, not as 0.
        VSF->SetTextMatrix(n, cSrNo, rs["BS_SRNO"].IsNull() ? QString() : QString::number(rs["BS_SRNO"].Int()));
        VSF->SetTextMatrix(n, cEntBy, rs["BS_ENTERED_BY"].Str());
        VSF->SetTextMatrix(n, cEntDate, Stamp_Text(rs["BS_ENTERED_DATE"].DateTime()));
        VSF->SetTextMatrix(n, cUpdBy, rs["BS_UPDATED_BY"].Str());
        VSF->SetTextMatrix(n, cUpdDate, Stamp_Text(rs["BS_UPDATED_DATE"].DateTime()));
        VSF->SetTextMatrix(n, cUpd, QStringLiteral("U"));
    }
}

void Mst_Activity::VSF_EnterCell() {
    const int r = VSF->Row();
    // The heading row is neither stamped nor taken as the last line.
    if (r < VSF->FixedRows()) return;
    // A new line is added only when the last one already has a code, so moving about on the blank
    // line does not pile up more of them.
    if (r == VSF->Rows() - 1 && !VSF->TextMatrix(r, cCode).isEmpty()) VSF->SetRows(VSF->Rows() + 1);
    if (VSF->Col() == cTaxNo) Set_Status_Text(QStringLiteral("<<Copy>> F4"));
    // A row not yet stored shows who is entering it and when, renewed each time one of its cells
    // is entered. Write sets both again when it inserts the row.
    if (VSF->TextMatrix(r, cUpd) != QLatin1String("U")) {
        VSF->SetTextMatrix(r, cEntBy, g_UserShortName);
        VSF->SetTextMatrix(r, cEntDate, Client_Now());
    }
}

void Mst_Activity::Validate_Doc() {
    // Codes and descriptions seen so far, trimmed and in upper case, so that "ab" and "AB " count
    // as the same. The first row with a given text passes and the later one is refused.
    QSet<QString> codes, descs;
    for (int r = 1; r < VSF->Rows() && !VSF->TextMatrix(r, cCode).isEmpty(); ++r) {
        const QString code = VSF->TextMatrix(r, cCode).trimmed();
        const QString desc = VSF->TextMatrix(r, cDesc).trimmed();
        QString problem;
        int col = cDesc;
        // The loop stops at an empty cell, but a cell holding only blanks gets this far: " " trims
        // to nothing and is refused here rather than ending the list.
        if (code.isEmpty()) {
            problem = QStringLiteral("Enter Activity");
            col = cCode;
        } else if (desc.isEmpty()) {
            problem = QStringLiteral("Enter Description");
        } else if (desc.contains(QLatin1Char('|')) || desc.contains(QLatin1Char('#')) || desc.contains(QLatin1Char(';'))) {
            // The grids' activity lists are split on these characters.
            problem = QStringLiteral("Description may not contain | # ;");
        } else if (codes.contains(code.toUpper())) {
            problem = QStringLiteral("Activity %1 is repeated").arg(code);
            col = cCode;
        } else if (descs.contains(desc.toUpper())) {
            problem = QStringLiteral("Description %1 is repeated").arg(desc);
        }
        if (!problem.isEmpty()) {
            VSF->SetCol(col);
            throw orv::db::Refusal(problem, vbInformation);
        }
        // Added only after the row has passed, or each row would be found to repeat itself.
        codes.insert(code.toUpper());
        descs.insert(desc.toUpper());
    }
}

void Mst_Activity::Write(orv::db::Connection& c) {
    // Read once, so that all rows of one save carry the same stored time.
    const QDateTime now = c.ServerNow();
    for (int last = 1; last < VSF->Rows() && !VSF->TextMatrix(last, cCode).isEmpty(); ++last) {
        const QString code = VSF->TextMatrix(last, cCode).trimmed();
        const QString desc = VSF->TextMatrix(last, cDesc).trimmed();
        const QString taxNo = VSF->TextMatrix(last, cTaxNo).trimmed();
        const int srNo = static_cast<int>(Typed_Whole(*VSF, last, cSrNo));  // 0 when empty
        if (VSF->TextMatrix(last, cUpd) != QLatin1String("U")) {
            orv::db::Row(QStringLiteral("ZB_BUSINESS_SEGMENTS"))
                .Set({{"BS_CODE", code},
                      {"BS_DESC", desc},
                      {"BS_SERVICE_TAX_NO", taxNo},
                      {"BS_SRNO", srNo},
                      {"BS_ENTERED_BY", g_UserShortName},
                      {"BS_ENTERED_DATE", now}})
                .Insert(c);
            VSF->SetTextMatrix(last, cEntBy, g_UserShortName);
            VSF->SetTextMatrix(last, cEntDate, Client_Now());
        } else {
            // The entry stamp is not among the columns set, so it stays as first stored. The code
            // serves only to find the row.
            orv::db::Row segment(QStringLiteral("ZB_BUSINESS_SEGMENTS"));
            segment.Set({{"BS_DESC", desc},
                         {"BS_SERVICE_TAX_NO", taxNo},
                         {"BS_SRNO", srNo},
                         {"BS_UPDATED_BY", g_UserShortName},
                         {"BS_UPDATED_DATE", now}});
            // One row must match. If another user has deleted the activity meanwhile, the count is
            // 0 and the refusal leaves the loop, so the rows of this save are not stored in part.
            if (segment.Update_Any(c, QStringLiteral("BS_CODE = ?"), {code}) != 1)
                throw orv::db::Refusal(QStringLiteral("Activity %1 is no longer on file").arg(code));
            VSF->SetTextMatrix(last, cUpdBy, g_UserShortName);
            VSF->SetTextMatrix(last, cUpdDate, Client_Now());
        }
    }
}
