/*
 * Lets a user change the original purchase rates of one equity's opening lots in a grid. A company
 * is picked first, then an equity, and Populate lists the lots for the form's date. An edit passes
 * through BeforeEdit, ValidateEdit and AfterEdit, and Changed_Rates gathers the rows flagged "U"
 * when the save writes. Until then the edits live in the grid alone.
 */
#include "equity/forms/Upd_Eq_OrgPur_Val.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "equity/core/Equity_Lots.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "equity/forms/Opening_Lot_Grid.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::equity::lot_grid;

Upd_Eq_OrgPur_Val::Upd_Eq_OrgPur_Val() {
    QVBoxLayout& outer = Build(QStringLiteral("Update Original Purchase Rate"));
    const Lot_Form_Controls& head = head_;
    Button_Strip strip(this, outer);
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    save_.button = cmdSave;
    save_.check = [this] {
        if (Txt_EquityID->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Equity ID"), vbInformation);
    };
    save_.write = [this](orv::db::Connection& c) { orv::equity::Set_Original_Rates(c, Changed_Rates()); };
    orv::equity::Word_Save_Error(save_);
    save_.message = QStringLiteral("Record Saved. ");
    save_.messageTitle = QStringLiteral("Message");
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(head.Cmd_Comp, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Comp, QStringLiteral("Name"));
        // Lots of the former company must not stay under a new one; the grid fills again when an
        // equity is picked or the date box is left.
        Init_Lot_Grid(*VSF);
    });
    On(head.Cmd_EquityID, &QPushButton::clicked, this, [this] {
        const Lov_Picker pick = Pick_Into(Txt_EquityID,
                                          QStringLiteral("SELECT EM_ID AS EquityCode, EM_SHORTNAME AS Equity_Name"
                                                         " FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME"),
                                          {}, QStringLiteral("Select Equity "));
        // Closing the list without a choice leaves the listed lots as they are.
        if (pick.Chosen()) Populate(pick.Get_Column_1().toLongLong());
    });
    On(dtpVoucherDate, &DTPicker::LostFocus, this, [this] {
        if (!Txt_EquityID->text().isEmpty()) Populate(Tag(Txt_EquityID).toLongLong());
    });
    // Only the original rate and the amount it makes take typing.
    On(VSF, &VSFlexGrid::EnterCell, this, [this] {
        VSF->SetEditable(VSF->Col() == C_OrgRate || VSF->Col() == C_OrgAmount ? 2 : 0);
    });
    // EnterCell looks at the column alone, so the row is tested here: totals and rows after the
    // last lot take no typing.
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (Is_Total_Row(*VSF, row) || row > Last_Lot_Row(*VSF) || (col != C_OrgRate && col != C_OrgAmount))
            cancel = true;
    });
    // An empty text means the figure is accepted; otherwise the text is shown as the reason and
    // the edit is cancelled.
    On(VSF, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) {
        const QString refusal = orv::equity::lot_grid::Figure_Refusal(*VSF, r, c);
        if (refusal.isEmpty()) return;
        MsgBox(refusal, vbInformation);
        cancel = true;
    });
    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { After_Edit(*VSF, r, c); });
}

void Upd_Eq_OrgPur_Val::Form_Load() {
    Center_Form(*this);
    Start_Lot_Form(head_, QDate(2001, 3, 31));
}

// Throws when no company is chosen, before the lots are listed. The call below needs its full
// name, since plain Populate would find this method.
void Upd_Eq_OrgPur_Val::Populate(qint64 equityId) {
    Ensure_Loaded();
    if (Tag(Txt_Comp).isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    }
    orv::equity::lot_grid::Populate(*VSF, Tag(Txt_Comp).toInt(), equityId, dtpVoucherDate->Value());
    // Closed until EnterCell opens a rate or amount cell.
    VSF->SetEditable(0);
}

// Follows grid order. A flagged lot 15 with the rate 12.50 gives {15, 12.50}; with the rate
// cleared it gives {15, no value}, so the lot is still sent. With no flagged rows the list is
// empty.
std::vector<orv::equity::Original_Rate> Upd_Eq_OrgPur_Val::Changed_Rates() const {
    const VSFlexGrid& g = *VSF;
    std::vector<orv::equity::Original_Rate> rates;
    for (int r = 1; r <= Last_Lot_Row(g); ++r) {
        if (g.TextMatrix(r, C_Flag) != QLatin1String("U")) continue;
        orv::equity::Original_Rate rate{orv::typed::Shown_Whole(g.TextMatrix(r, C_TrxId)), std::nullopt};
        // An empty rate is no rate: the lot's own rate stands for it.
        if (!Typed_Empty(g, r, C_OrgRate)) rate.rate = Typed_Figure(g, r, C_OrgRate);
        rates.push_back(rate);
    }
    return rates;
}

void Upd_Eq_OrgPur_Val::CmdClear_Click() {
    save_.Allow(true);
    Start_Lot_Form(head_, QDate(2001, 3, 31));
}
