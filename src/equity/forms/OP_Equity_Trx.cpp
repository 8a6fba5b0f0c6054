/*
 * Enters the opening lots of one equity for one company at a given date and stores the rows that
 * are new or changed. The company has to be chosen before Populate can fill the grid, which also
 * leaves in loaded_ the values of each lot as read. Edits are checked cell by cell, with an extra
 * refusal for lots that a sale already draws on, and Validate_Lots checks the rows again for Save.
 * Write compares the rows with loaded_ and collects the differing ones in written_ and
 * writtenRows_; after the save those two lists bring the ids back to the rows and refresh loaded_.
 */
#include "equity/forms/OP_Equity_Trx.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/View_Print.h"
#include "equity/core/Equity_Lots.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "equity/forms/Opening_Lot_Grid.h"
#include "equity/reports/Opening_Lot_Listing.h"
#include "platform/db/Money.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::equity::lot_grid;

namespace {

// Runs one query with the values bound in order; at least one row means the code is on file.
bool Exists(const QString& sql, const QVariantList& values) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, values);
    return rs.RecordCount() > 0;
}

} // namespace

OP_Equity_Trx::OP_Equity_Trx() {
    QVBoxLayout& outer = Build(QStringLiteral("Equity Opening Balance "));
    const Lot_Form_Controls& head = head_;
    auto* frame9 = Named(new QGroupBox(this), "Frame9");
    auto* buttons = new QVBoxLayout(frame9);
    Button_Strip strip(frame9, *buttons);
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    strip.Add("CmdRunReport", "LISTING", QStringLiteral("Listing"), [this] { CmdRunReport_Click(); });
    outer.addWidget(frame9);
    // Comes after the strip because it hands cmdSave to save_, and the pointer is set by the
    // strip.
    Declare_Save();

    On(head.Cmd_Comp, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
    On(head.Cmd_EquityID, &QPushButton::clicked, this, [this] { Cmd_EquityID_Click(); });
    On(dtpVoucherDate, &DTPicker::LostFocus, this, [this] {
        // The lots depend on the date, so leaving the date field reads them again. The visible
        // text tells whether an equity is chosen; the id itself comes from the field's tag.
        if (!Txt_EquityID->text().isEmpty()) Populate(Tag(Txt_EquityID).toLongLong());
    });
    On(VSF, &VSFlexGrid::EnterCell, this, [this] { Grid_EnterCell(); });
    On(VSF, &VSFlexGrid::LeaveCell, this, [this] { Grid_LeaveCell(); });
    On(VSF, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { Grid_KeyDown(key, shift); });
    On(VSF, &VSFlexGrid::KeyDownEdit, this, [this](int, int, int& key, int shift) { Grid_KeyDown(key, shift); });
    // The total row is worked out from the lots and is not a lot, so no cell of it opens for
    // editing.
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int, bool& cancel) {
        if (Is_Total_Row(*VSF, row)) cancel = true;
    });
    On(VSF, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Grid_ValidateEdit(r, c, cancel); });
    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { After_Edit(*VSF, r, c); });
}

void OP_Equity_Trx::Form_Load() {
    Center_Form(*this);
    Start_Lot_Form(head_, QDate(2003, 3, 31));
}

void OP_Equity_Trx::Cmd_Comp_Click() {
    Pick_Into(Txt_Comp,
              QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST"
                             " WHERE CP_COMPANYID NOT IN (1, 2) ORDER BY CP_COMPANYID"),
              {}, QStringLiteral("Select Company"));
    // The lots shown belonged to the company before.
    Init_Lot_Grid(*VSF);
    // loaded_ describes the lots in the grid and has to be emptied with it, or Write would compare
    // new rows with lots of another company.
    loaded_.clear();
}

void OP_Equity_Trx::Cmd_EquityID_Click() {
    const Lov_Picker pick = Pick_Into(
        Txt_EquityID,
        QStringLiteral("SELECT EM_ID AS EquityCode, EM_SHORTNAME AS Equity_Name FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME"),
        {}, QStringLiteral("Select Equity "));
    // Column 1 of the list is EM_ID. Without a choice the lots on show stay as they are.
    if (pick.Chosen()) Populate(pick.Get_Column_1().toLongLong());
}

void OP_Equity_Trx::Populate(qint64 equityId) {
    Ensure_Loaded();
    // The tag holds the company's id. An empty one would turn into 0 in toInt and ask for the lots
    // of a company that was not chosen.
    if (Tag(Txt_Comp).isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    }
    // The qualified name is needed: inside the class a plain Populate finds this method and hides
    // the one in lot_grid. The result, keyed by lot id, is what Write later compares the rows
    // with.
    loaded_ = orv::equity::lot_grid::Populate(*VSF, Tag(Txt_Comp).toInt(), equityId, dtpVoucherDate->Value());
}

void OP_Equity_Trx::Grid_EnterCell() {
    const int col = VSF->Col();
    if (col == C_Broker || col == C_StkExch || col == C_Group || col == C_Type) Show_List_Hint();
    Grow_At_Bottom(*VSF);
}

void OP_Equity_Trx::Grid_LeaveCell() {
    const int col = VSF->Col();
    if (col == C_Broker || col == C_StkExch || col == C_Group || col == C_Type) Clear_Status_Hint();
}

void OP_Equity_Trx::Grid_KeyDown(int& keyCode, int) {
    if (keyCode != vbKeyF9) return;
    VSFlexGrid& g = *VSF;
    const int row = g.Row();
    // Neither the heading nor the total row can take a picked code.
    if (row < 1 || Is_Total_Row(g, row)) return;
    // One statement serves two lists, as the record type is bound by the caller: 18 for the stock
    // exchange and 24 for the equity group.
    const QString lookups = QStringLiteral(
        "SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE NOT IN ('0', '00', '000')"
        " AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC");
    using orv::equity::Pick_Into_Cell;
    switch (g.Col()) {
    case C_Broker:
        Pick_Into_Cell(g, row, C_Broker,
                       QStringLiteral("SELECT SM_NAME, SM_SUPPLIER_CODE FROM ZB_SUPLMST ORDER BY SM_NAME"), {}, 1,
                       QStringLiteral("Select Supplier"), 2);
        break;
    case C_StkExch: Pick_Into_Cell(g, row, C_StkExch, lookups, {18}, 1, QStringLiteral("Select Stock Exchange"), 2); break;
    case C_Group: Pick_Into_Cell(g, row, C_Group, lookups, {24}, 1, QStringLiteral("Select Equity Group"), 2); break;
    case C_Type:
        // The types offered depend on the row's group, so the list cannot be opened before the
        // group is filled.
        if (g.TextMatrix(row, C_Group).trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Equity Group"));
        Pick_Into_Cell(g, row, C_Type,
                       QStringLiteral("SELECT EQ_DESC, EQ_TYPE FROM ZB_EQUITY_TYPES WHERE EQ_GROUP = ? ORDER BY EQ_DESC"),
                       {g.TextMatrix(row, C_Group).trimmed()}, 1, QStringLiteral("Select Equity Type"), 2);
        break;
    default: break;
    }
}

// Gives the refusal for an edit that would alter what a sale has drawn on, or nothing when the
// edit may stand. The flag and the column are tested first, so the query runs just for stored lots
// and for the five columns that matter.
std::optional<orv::db::Refusal> OP_Equity_Trx::Drawn_Lot_Refusal(int row, int col) const {
    const VSFlexGrid& g = *VSF;
    // A row without the "U" has no stored lot behind it, so no sale can have drawn on it.
    if (g.TextMatrix(row, C_Flag) != QLatin1String("U")) return std::nullopt;
    if (col != C_Group && col != C_Contract && col != C_Shares && col != C_Rate && col != C_Amount) return std::nullopt;
    // The lot is looked up at each such edit and not taken from loaded_, so a sale entered since
    // the lots were read is seen as well.
    const auto drawn = orv::equity::Drawn_On_Lot(App_Conn(), orv::typed::Shown_Whole(g.TextMatrix(row, C_TrxId)));
    if (!drawn) return std::nullopt;
    // What the edit makes of the lot against what the sale stood on.
    const orv::equity::Lot_Kept& kept = drawn->kept;
    bool changes = false;
    switch (col) {
    case C_Group: changes = g.EditText().trimmed() != kept.group; break;
    case C_Contract: changes = Typed_Edit_Date(g, col) != kept.contractDate; break;
    // Both sides go through Share_Units, so the quantities are compared in one unit and not by the
    // way they were typed.
    case C_Shares: changes = orv::money::Share_Units(Typed_Edit_Figure(g, col)) != orv::money::Share_Units(kept.qty); break;
    case C_Amount: changes = Typed_Edit_Paise(g, col) != kept.amountPaise; break;
    default: {
        // The rate is worked into the lot's amount.
        const auto amount = orv::money::ProductPaise(Typed_Figure(g, row, C_Shares), Typed_Edit_Figure(g, col));
        // A product that yields no amount counts as a change too. The test for it comes first
        // because an empty optional must not be read.
        changes = !amount || *amount != kept.amountPaise;
        break;
    }
    }
    // Typing the kept value again is no change, so the user can leave such a cell without a
    // refusal.
    if (!changes) return std::nullopt;
    return orv::equity::Drawn_Lot_Refusal(kept, drawn->sale);
}

void OP_Equity_Trx::Grid_ValidateEdit(int row, int col, bool& cancel) {
    VSFlexGrid& g = *VSF;
    // A lot a sale draws on keeps its group, shares, amount and contract
    // date: refused in the cell, before Save, as the save refuses it again.
    if (std::optional<orv::db::Refusal> drawn = Drawn_Lot_Refusal(row, col)) {
        // Must be set before the throw, which ends the handler; the grid sees the value through
        // the reference.
        cancel = true;
        throw *drawn;
    }
    const QString text = g.EditText();
    // Shows the message and keeps the editor open but does not leave the handler, so each case
    // still needs its own break.
    auto refuse = [&](const QString& message) {
        MsgBox(message);
        cancel = true;
    };
    // The codes '0', '00' and '000' are shut out here as in the F9 list, so they cannot be entered
    // by typing either.
    const QString lookup = QStringLiteral(
        "SELECT 1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE = ? AND SM_CODE NOT IN ('0', '00', '000')");
    switch (col) {
    case C_Broker:
        // Broker, stock exchange and group may be left empty at this point; Validate_Lots asks for
        // the group on Save.
        if (!text.isEmpty() && !Exists(QStringLiteral("SELECT 1 FROM ZB_SUPLMST WHERE SM_SUPPLIER_CODE = ?"), {text}))
            refuse(QStringLiteral("No such broker exists"));
        break;
    case C_StkExch:
        if (!text.isEmpty() && !Exists(lookup, {18, text})) refuse(QStringLiteral("No such stock exchange exists"));
        break;
    case C_Group:
        if (!text.isEmpty() && !Exists(lookup, {24, text})) refuse(QStringLiteral("No such equity Group exists"));
        break;
    case C_Type:
        // The type is looked up together with the group, so the same type code can be right under
        // one group and refused under another. Without a group there is nothing to look it up in.
        if (g.TextMatrix(row, C_Group).trimmed().isEmpty()) refuse(QStringLiteral("Select Equity Group"));
        else if (!Exists(QStringLiteral("SELECT 1 FROM ZB_EQUITY_TYPES WHERE EQ_GROUP = ? AND EQ_TYPE = ?"),
                         {g.TextMatrix(row, C_Group).trimmed(), text}))
            refuse(QStringLiteral("No such equity Type exists"));
        break;
    case C_PurSell:
        // Opening stock is bought stock: its sales come from bills.
        if (text == QLatin1String("Sell")) refuse(QStringLiteral("An opening lot is a Purchase, Sell cannot be entered"));
        break;
    default: {
        // The dates and figures: their columns' kinds have taken them.
        const QString refusal = orv::equity::lot_grid::Figure_Refusal(g, row, col);
        if (!refusal.isEmpty()) refuse(refusal);
        break;
    }
    }
}

// Stops at the first thing that is wrong, since fail throws; the returns in front of it merely
// make the end of the path plain to read. The rows checked are those up to Last_Lot_Row, the same
// range that Write stores.
void OP_Equity_Trx::Validate_Lots() {
    auto fail = [](const char* message) { throw orv::db::Refusal(QString::fromLatin1(message), vbInformation); };
    if (Txt_EquityID->text().isEmpty()) return fail("Select Equity ID");
    if (Tag(Txt_Comp).isEmpty()) return fail("Select Company");
    const VSFlexGrid& g = *VSF;
    for (int r = 1; r <= Last_Lot_Row(g); ++r) {
        if (g.TextMatrix(r, C_Group).trimmed().isEmpty()) return fail("Select Equity Group");
        if (g.TextMatrix(r, C_Type).trimmed().isEmpty()) return fail("Select Equity Type");
        if (Typed_Empty(g, r, C_Contract)) return fail("Enter Contract Date");
        // The type's code, as its master holds it, taken as the number it is.
        const qint64 type = orv::typed::Shown_Whole(g.TextMatrix(r, C_Type));
        // Types 1 to 3 need a vallan number and the purchase or sell entry. A row of type 2 is
        // refused without them, while one of type 4 passes.
        if (type >= 1 && type <= 3) {
            if (g.TextMatrix(r, C_Vallan).trimmed().isEmpty()) return fail("Enter Vallan No");
            if (g.TextMatrix(r, C_PurSell).trimmed().isEmpty()) return fail("Select Purchase or Sell");
        }
        // Each figure by its column's kind: what is written is what was typed.
        if (Typed_Figure(g, r, C_Shares).digits == 0) return fail("Enter No. of Shares");
        if (Typed_Empty(g, r, C_Rate)) return fail("Enter Rate");
        if (Typed_Empty(g, r, C_Amount)) return fail("Enter Amount");
    }
}

void OP_Equity_Trx::Declare_Save() {
    save_.button = cmdSave;
    save_.check = [this] { Validate_Lots(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.retry = true;  // Write reads the grid afresh
    orv::equity::Word_Save_Error(save_);
    save_.saved = [this] {
        // The rows stand for stored lots now: a second save changes them.
        VSFlexGrid& g = *VSF;
        // The two lists run in parallel: entry i of written_ came from grid row writtenRows_[i].
        // Rows that Write skipped are in neither and keep their id and flag.
        for (size_t i = 0; i < written_.size(); ++i) {
            const int r = writtenRows_[i];
            g.SetTextMatrix(r, C_TrxId, QString::number(written_[i].trxId));
            g.SetTextMatrix(r, C_Flag, QStringLiteral("U"));
            // Taken after the id and the flag are set, so that the values kept are those
            // Row_Values will give for an untouched row at the next save.
            loaded_[written_[i].trxId] = Row_Values(g, r);
        }
    };
    // Save stays off once the lots are stored; CmdClear_Click allows it again.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Records Saved. ");
    save_.messageTitle = QStringLiteral("Message");
}

// Collects the new and changed rows and passes them on in one call. It changes no cell, so a
// failed save leaves the grid as the user typed it.
void OP_Equity_Trx::Write(orv::db::Connection& c) {
    const VSFlexGrid& g = *VSF;
    // Both lists start empty on every run, or a retry would add the same lots a second time.
    written_.clear();
    writtenRows_.clear();
    for (int r = 1; r <= Last_Lot_Row(g); ++r) {
        // An id of 0 stands for a new lot. The id cell is read just for rows flagged "U", as the
        // others have no stored lot.
        const qint64 id = g.TextMatrix(r, C_Flag) == QLatin1String("U") ? orv::typed::Shown_Whole(g.TextMatrix(r, C_TrxId)) : 0;
        if (id != 0) {
            const auto was = loaded_.find(id);
            // A stored row that has no entry in loaded_ is written, since there is nothing to show
            // it is unchanged.
            if (was != loaded_.end() && was->second == Row_Values(g, r)) continue;  // unchanged: its date stays
        }
        orv::equity::Opening_Lot lot;
        lot.trxId = id;
        lot.broker = g.TextMatrix(r, C_Broker).trimmed();
        lot.stkExch = g.TextMatrix(r, C_StkExch).trimmed();
        lot.vallanNo = g.TextMatrix(r, C_Vallan);
        lot.group = g.TextMatrix(r, C_Group).trimmed();
        lot.type = g.TextMatrix(r, C_Type).trimmed();
        lot.billNo = g.TextMatrix(r, C_BillNo);
        lot.contractDate = Typed_Date(g, r, C_Contract);
        lot.billDate = Typed_Date(g, r, C_BillDate);
        lot.qty = Typed_Figure(g, r, C_Shares);
        lot.rate = Typed_Figure(g, r, C_Rate);
        // An empty cell is not the same as a typed zero: the field is set only when something was
        // entered and otherwise keeps the value a new Opening_Lot starts with.
        if (!Typed_Empty(g, r, C_OrgRate)) lot.orgPurRate = Typed_Figure(g, r, C_OrgRate);
        lot.amountPaise = Typed_Paise(g, r, C_Amount);
        written_.push_back(lot);
        // Has to go in step with written_, as the saved step finds the grid row by the same index.
        writtenRows_.push_back(r);
    }
    // Runs even when no row differed, with an empty list.
    orv::equity::Save_Opening_Lots(c, Tag(Txt_Comp).toInt(), Tag(Txt_EquityID).toLongLong(), dtpVoucherDate->Value(),
                                   written_);
}

void OP_Equity_Trx::CmdClear_Click() {
    // Save may be off after an earlier save, so it is allowed again before the form starts over.
    save_.Allow(true);
    Start_Lot_Form(head_, QDate(2001, 3, 31));
    // Goes with the restart of the form: the lots remembered no longer match what the grid shows.
    loaded_.clear();
}

void OP_Equity_Trx::CmdRunReport_Click() {
    // The listing covers a company and needs no equity, so the company is all that is asked for;
    // the focus goes to the button that picks it.
    if (Txt_Comp->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Control<QPushButton>(QStringLiteral("Cmd_Comp")));
    bool written = false;
    {
        // The inner block ends the wait cursor before the dialog opens, so the user does not meet
        // the dialog with a busy pointer.
        Wait_Cursor wait;
        written = orv::equity::Write_Opening_Lot_Listing(Tag(Txt_Comp).toInt(), Txt_Comp->text());
    }
    // The dialog opens the listing's file, so it is shown just when the writer reports that one
    // was written.
    if (written) View_Print::show_dialog(orv::equity::Opening_Lot_Listing_Path());
}
