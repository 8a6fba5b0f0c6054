/*
 * Edits one bank's list of destinations and their rates in a grid, through a form whose
 * constructor builds the controls and hands the save flow its check and write steps. Picking a
 * bank puts its code in the tag of the bank box, and that tag, not the visible text, is what
 * loading, checking and writing use. Populate fills the grid from the stored rates, and Lines
 * turns the grid back into rate records for both the check and the write. The grid keeps a spare
 * blank row at its end for the next entry.
 */
#include "equity/forms/Mst_Cashline_Charges.h"

#include "app/App_Conn.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "equity/core/Cashline_Charges.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// The columns of the rates grid.
enum { cDestination, cRate };
}

Mst_Cashline_Charges::Mst_Cashline_Charges() {
    setWindowTitle(QStringLiteral("Define Cashline Charges"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row bank = rows.Pick("txtBankCode", "cmdBankCode", QStringLiteral("Bank Code"), {.readOnly = true});
    txtBankCode = bank.box;
    cmdBankCode = bank.button;
    cmdBankCode->setText(QStringLiteral("...."));
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    const Master_Buttons b = Add_Master_Buttons(this, *outer, [this] { Clear(); }, [this] { save_.Run(); }, [this] { Unload(); });
    cmd_Save = b.Cmd_Save;
    cmd_Save->setObjectName(QStringLiteral("cmd_Save"));
    Cmd_Clear = b.Cmd_Clear;
    Cmd_Close = b.Cmd_Close;
    save_.button = cmd_Save;
    // Refuses by throwing: first when the tag holds no positive bank code, then with whatever text
    // the rate check returns for the grid's lines.
    save_.check = [this] {
        if (Tag(txtBankCode).toInt() <= 0) throw orv::db::Refusal(QStringLiteral("Select Bank"), vbCritical);
        if (const auto bad = orv::equity::Check_Cashline_Rates(Lines())) throw orv::db::Refusal(*bad, vbCritical);
    };
    save_.write = [this](orv::db::Connection& c) {
        orv::equity::Write_Cashline_Rates(c, Tag(txtBankCode).toInt(), Lines());
    };
    save_.failureText = [](const std::exception& e) { return Error_Description(e); };
    save_.failureStyle = vbInformation;
    save_.message = QStringLiteral("Record Saved");

    On(cmdBankCode, &QPushButton::clicked, this, [this] { Pick_Bank(); });
    // Destinations are entered from the top down, without gaps.
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // The first data row has only the heading above it, so it is exempt. With row 1 filled and
        // row 2 blank, a destination in row 3 is refused.
        if (col == cDestination && row > VSF->FixedRows() && VSF->TextMatrix(row - 1, cDestination).trimmed().isEmpty())
            cancel = true;
    });
    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        // Filling the last row adds the next blank one: with 2 rows, a destination typed in row 1
        // makes 3, and row 2 is free.
        if (col == cDestination && row == VSF->Rows() - 1 && !VSF->TextMatrix(row, cDestination).isEmpty())
            VSF->SetRows(VSF->Rows() + 1);
    });
}

void Mst_Cashline_Charges::Form_Load() {
    Center_Form(*this);
    init_grid();
    save_.View_Only(g_ViewOnly == -1);
}

void Mst_Cashline_Charges::init_grid() {
    // Cutting the grid to its heading row drops the old entries; the last call then adds one blank
    // row to type in.
    VSF->SetRows(1);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetFormatString(QStringLiteral("Destination        | Rate       "));
    VSF->SetColWidth(cDestination, 4000);
    VSF->SetColAlignment(cRate, 7);
    // A rate in per cent, as the column keeps it, 0 to 100.
    VSF->SetColKind(cRate, orv::equity::Cashline_Rate_Kind().Message(QStringLiteral("Enter Numeric Value"), vbOKOnly));
    VSF->SetEditable(2);
    VSF->SetRows(2);
}

void Mst_Cashline_Charges::Populate() {
    VSF->SetRows(1);
    for (const auto& r : orv::equity::Load_Cashline_Rates(App_Conn(), Tag(txtBankCode).toInt())) {
        const int row = VSF->Rows();
        VSF->SetRows(row + 1);
        VSF->SetTextMatrix(row, cDestination, r.destination);
        // A rate that is absent shows as an empty cell, not as 0, and Lines reads the empty cell
        // back as absent.
        VSF->SetTextMatrix(row, cRate, r.rate ? orv::typed::Figure_Text(*r.rate) : QString());
    }
    VSF->SetRows(VSF->Rows() + 1);
}

// Rates are looked up by the receipt's bank account, so only bank accounts are offered.
void Mst_Cashline_Charges::Pick_Bank() {
    Pick_Into(txtBankCode, orv::equity::Cashline_Bank_List_Sql(), {QStringLiteral("B")}, QStringLiteral("Select Bank"));
    if (!Tag(txtBankCode).isEmpty()) Populate();
}

std::vector<orv::equity::Cashline_Rate> Mst_Cashline_Charges::Lines() const {
    std::vector<orv::equity::Cashline_Rate> lines;
    // Takes every row below the heading, the blank one at the end included.
    for (int r = VSF->FixedRows(); r < VSF->Rows(); ++r)
        lines.push_back({VSF->TextMatrix(r, cDestination),
                         Typed_Empty(*VSF, r, cRate) ? std::nullopt : std::optional(Typed_Figure(*VSF, r, cRate))});
    return lines;
}

void Mst_Cashline_Charges::Clear() {
    txtBankCode->clear();
    // The tag has to go with the text, or a save would still be aimed at the former bank.
    Set_Tag(txtBankCode, QString());
    init_grid();
}
