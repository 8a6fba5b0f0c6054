// The slab editor: a party's brokerage or refund slabs of one table.
#include "payroll/forms/frmVevSlab.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "payroll/core/Brokerage_Slabs.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The grid's columns; Col_Fixed is the fixed one at the left.
enum { Col_Fixed = 0, Col_Buy_Sale, Col_Slr, Col_From, Col_To, Col_Percent, Col_Max, Col_Count };

// The default slabs: Buy/Sale to To, by column from Col_Buy_Sale.
const char* const Default_Slabs[][Col_To - Col_Buy_Sale + 1] = {
    {"Buy", "SLR", "1", "50000000"},             {"Sale", "SLR", "1", "50000000"},
    {"Buy", "SLR", "50000001", "100000000"},     {"Sale", "SLR", "50000001", "100000000"},
    {"Buy", "SLR", "100000001", "150000000"},    {"Sale", "SLR", "100000001", "150000000"},
    {"Buy", "Non-SLR", "1", "50000000"},         {"Sale", "Non-SLR", "1", "50000000"},
    {"Buy", "Non-SLR", "50000001", "100000000"}, {"Sale", "Non-SLR", "50000001", "100000000"},
    {"Buy", "Non-SLR", "100000001", "150000000"}, {"Sale", "Non-SLR", "100000001", "150000000"}};

} // namespace

// Builds the controls and connects them, but leaves the grid without columns or headings.
// Form_Load sets those up, so Show_Slabs makes sure it has run before filling anything.
frmVevSlab::frmVevSlab() {
    setWindowTitle(QStringLiteral("Define Brokerage Slab"));
    auto* outer = new QVBoxLayout(this);
    auto* header = new QGroupBox(this);
    auto* h = new QHBoxLayout(header);
    h->addWidget(new QLabel(QStringLiteral("PartyCode"), header));
    txtPartyCode = Named(new QLineEdit(header), "txtPartyCode");
    txtPartyCode->setReadOnly(true);
    txtPartyCode->setMaximumWidth(90);
    txtDesc = Named(new QLineEdit(header), "txtDesc");
    txtDesc->setReadOnly(true);
    h->addWidget(txtPartyCode);
    h->addWidget(txtDesc, 1);
    h->addWidget(new QLabel(QStringLiteral("Brokerage Basis"), header));
    optBasisAmt = Named(new QRadioButton(QStringLiteral("Amount"), header), "optBasisAmt");
    optBasisPer = Named(new QRadioButton(QStringLiteral("Pecentage"), header), "optBasisPer");
    h->addWidget(optBasisAmt);
    h->addWidget(optBasisPer);
    outer->addWidget(header);
    vsf = Named(new VSFlexGrid(this), "vsf");
    outer->addWidget(vsf, 1);
    Button_Strip strip(this, *outer);
    cmd_default_slabs = strip.Add("cmd_default_slabs", "NOTES", QStringLiteral("Default       Slabs"),
                                  [this] { cmd_default_slabs_Click(); });
    // save_ is run only on a click, so the button can be added before Declare_Save has filled
    // save_ in.
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    resize(640, 420);

    // Qt sends clicked for a user's click but not for setChecked, so code that picks a basis
    // itself must also call Basis_Click, as Load_Slabs does.
    On(optBasisAmt, &QRadioButton::clicked, this, [this] { Basis_Click(true); });
    On(optBasisPer, &QRadioButton::clicked, this, [this] { Basis_Click(false); });
    On(vsf, &VSFlexGrid::AfterEdit, this, [this](int row, int col) { vsf_AfterEdit(row, col); });
    On(vsf, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) { vsf_KeyDown(keyCode); });
    // Comes after the buttons are made because it hands cmdSave to save_; any earlier the pointer
    // would still be null.
    Declare_Save();
}

void frmVevSlab::Form_Load() {
    // Percentage is the starting basis. Basis_Click is not needed with it, since the headings set
    // below are already those of that basis.
    optBasisPer->setChecked(true);
    VSFlexGrid& g = *vsf;
    g.SetCols(Col_Count);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetEditable(2);
    g.SetSelectionMode(1);
    g.SetAllowUserResizing(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    const struct { const char* heading; int width; } cols[] = {{"Buy/Sale", 1000}, {"SLR/Non SLR", 1000}, {"From", 1200},
                                                             {"To", 1200},       {"Brokerage %", 1200}, {"Max. Brokerage", 1500}};
    // cols leaves out the fixed column, so column c takes entry c - 1: Col_From, which is 3, reads
    // cols[2], the "From" heading.
    for (int c = Col_Buy_Sale; c < Col_Count; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(cols[c - 1].heading));
        g.SetColWidth(c, cols[c - 1].width);
    }
    g.SetColComboList(Col_Buy_Sale, QStringLiteral("Buy|Sale"));
    g.SetColComboList(Col_Slr, QStringLiteral("SLR|Non-SLR"));
    for (int c : {Col_From, Col_To, Col_Max}) g.SetColFormat(c, QStringLiteral("0.00"));
    // The values are amounts and the brokerage a percentage from 0 to 100, as
    // the slab tables' columns hold them (the three tables are of one layout),
    // each refused as typed.
    const auto column = [](const char* name) { return Kind::Of_Column(QStringLiteral("ZB_BROKERAGE_SLAB_DETAILS"), QLatin1String(name)); };
    // Of_Column throws std::logic_error for a column the schema does not declare, so renaming one
    // of these columns in a migration needs the same change here.
    for (auto [c, name] : {std::pair{int(Col_From), "SH_FROM_VALUE"}, std::pair{int(Col_To), "SH_TO_VALUE"}, std::pair{int(Col_Max), "SH_MAX_BROK"}})
        g.SetColKind(c, column(name));
    g.SetColKind(Col_Percent, column("SH_BROK_PER").At_Most(orv::money::Figure{100, 0}));
    Reset_Grid();
    Center_Form(*this);
}

// Cutting the grid to its heading drops the old rows with their text, and going back to two rows
// gives one blank row to type into. Setting two rows straight away could keep the old first row.
void frmVevSlab::Reset_Grid() {
    vsf->SetRows(1);
    vsf->SetRows(2);
}

void frmVevSlab::Show_Slabs(int set, const QString& partyCode, const QString& partyName) {
    // Form_Load has to come first: it resets the rows and the basis, and would wipe slabs loaded
    // before it.
    Ensure_Loaded();
    // Tested before any field changes, so a refused set leaves the party and slabs already on the
    // form as they were.
    if (orv::slabs::Slab_Table(set).isEmpty())
        throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("There is no slab list number %1").arg(set));
    txtPartyCode->setText(partyCode);
    txtDesc->setText(partyName);
    // Saving goes by partyCode_ and set_, not by the text boxes, so both must change together with
    // the party shown.
    partyCode_ = partyCode;
    set_ = set;
    Load_Slabs(partyCode);
    Show();
}

void frmVevSlab::Load_Slabs(const QString& partyCode) {
    const orv::slabs::Stored_Slabs stored = orv::slabs::Load_Slabs(App_Conn(), set_, partyCode);
    Reset_Grid();
    if (stored.rows.empty()) return;
    // The first row's basis decides, before any row is shown.
    if (stored.basis == QLatin1String("P")) {
        // Basis_Click blanks the last two columns of every row. Run after the fill below, it would
        // wipe the stored percentages and maximums.
        optBasisPer->setChecked(true);
        Basis_Click(false);
    } else if (stored.basis == QLatin1String("A")) {
        optBasisAmt->setChecked(true);
        Basis_Click(true);
    }
    VSFlexGrid& g = *vsf;
    // Two rows more than the slabs: the heading and a blank one at the end. Three stored slabs
    // make five rows, with 1 to 3 filled and row 4 left for a new slab.
    g.SetRows(static_cast<int>(stored.rows.size()) + 2);
    int row = 1;
    for (const orv::slabs::Slab_Row& r : stored.rows) {
        const QString cells[] = {r.buySale, r.slr, r.from, r.to, r.percent, r.maxBrokerage};
        for (int c = Col_Buy_Sale; c < Col_Count; ++c) g.SetTextMatrix(row, c, cells[c - 1]);
        ++row;
    }
}

// The last column holds the cap on a percentage brokerage, or the brokerage itself on the amount
// basis. A figure entered for one basis would mean something else under the other, so both it and
// the percentage are blanked in every data row.
void frmVevSlab::Basis_Click(bool amount) {
    VSFlexGrid& g = *vsf;
    g.SetColHidden(Col_Percent, amount);
    g.SetTextMatrix(0, Col_Max, amount ? QStringLiteral("Brokerage Amount") : QStringLiteral("Max. Brokerage"));
    for (int r = 1; r < g.Rows(); ++r) {
        g.SetTextMatrix(r, Col_Percent, QString());
        g.SetTextMatrix(r, Col_Max, QString());
    }
}

void frmVevSlab::cmd_default_slabs_Click() {
    VSFlexGrid& g = *vsf;
    g.SetRows(1);
    // Twelve default slabs and the heading make 13 rows, with no blank one at the end;
    // vsf_AfterEdit adds that when the last row is edited. The brokerage columns stay empty for
    // the user, and the stored slabs are untouched until Save.
    g.SetRows(1 + static_cast<int>(std::size(Default_Slabs)));
    for (int r = 0; r < static_cast<int>(std::size(Default_Slabs)); ++r)
        for (int c = Col_Buy_Sale; c <= Col_To; ++c) g.SetTextMatrix(r + 1, c, QLatin1String(Default_Slabs[r][c - Col_Buy_Sale]));
}

void frmVevSlab::vsf_AfterEdit(int row, int col) {
    VSFlexGrid& g = *vsf;
    // Only an edit of To or the percentage works out the maximum, so one typed by hand stands
    // until either is edited again. A blank percentage, as Basis_Click leaves it on the amount
    // basis, keeps a typed amount from being overwritten.
    if ((col == Col_To || col == Col_Percent) && !Typed_Empty(g, row, Col_To) && !Typed_Empty(g, row, Col_Percent)) {
        if (const auto max = orv::slabs::Max_Brokerage_Text(Typed_Paise(g, row, Col_To), Typed_Figure(g, row, Col_Percent)))
            g.SetTextMatrix(row, Col_Max, *max);
    }
    // Once the last row has its Buy/Sale, a new row is added below it for the next slab.
    if (!g.TextMatrix(row, Col_Buy_Sale).isEmpty() && row == g.Rows() - 1) g.AddItem();
}

void frmVevSlab::vsf_KeyDown(int& keyCode) {
    VSFlexGrid& g = *vsf;
    const int row = g.Row();
    if (row < 1) return;
    if (keyCode == vbKeyDelete) {
        // A key code of 0 tells the grid, in the Visual Basic manner, that the key has been dealt
        // with. It is set before the question, so it holds for a "No" as well.
        keyCode = 0;
        if (MsgBox(QStringLiteral("Are you Sure?"), vbYesNo + vbQuestion, QStringLiteral("Confirmation")) != vbYes) return;
        // The grid keeps a row to type into.
        if (row == g.Rows() - 1) g.AddItem();
        g.RemoveItem(row);
    } else if (keyCode == vbKeyF4) {
        keyCode = 0;
        // F4 fills a blank row from the one above. Row 1 has only the heading above it, and a row
        // with its Buy/Sale filled in is left alone so that no slab is overwritten.
        if (row <= 1 || !g.TextMatrix(row, Col_Buy_Sale).isEmpty()) return;
        for (int c = Col_Buy_Sale; c < Col_Count; ++c) g.SetTextMatrix(row, c, g.TextMatrix(row - 1, c));
    }
}

// The slabs end at the first row with a blank Buy/Sale, which leaves out the empty row kept for
// typing. With rows 1, 2 and 4 filled in, only 1 and 2 are returned. Each row carries the cell
// texts and also the figures read from them.
std::vector<orv::slabs::Slab_Row> frmVevSlab::Considered_Rows() const {
    std::vector<orv::slabs::Slab_Row> rows;
    const VSFlexGrid& g = *vsf;
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, Col_Buy_Sale).isEmpty(); ++r)
        rows.push_back({g.TextMatrix(r, Col_Buy_Sale), g.TextMatrix(r, Col_Slr), g.TextMatrix(r, Col_From),
                        g.TextMatrix(r, Col_To), g.TextMatrix(r, Col_Percent), g.TextMatrix(r, Col_Max),
                        Typed_Paise(g, r, Col_From), Typed_Paise(g, r, Col_To), Typed_Figure(g, r, Col_Percent),
                        Typed_Paise(g, r, Col_Max)});
    return rows;
}

void frmVevSlab::Declare_Save() {
    save_.button = cmdSave;
    save_.check = [this] {
        using orv::db::Refusal;
        const QStringList refusals = orv::slabs::Validate_Slabs(Considered_Rows(), set_, optBasisPer->isChecked());
        // A missing cell and a duplicate are both said; the last refuses.
        for (qsizetype i = 0; i + 1 < refusals.size(); ++i) MsgBox(refusals[i], vbExclamation, QStringLiteral("Warning"));
        // With two refusals the loop shows the first in a box and the second is thrown here; with
        // one, the loop does not run and that one is thrown.
        if (!refusals.isEmpty()) throw Refusal(refusals.last(), vbExclamation, QStringLiteral("Warning"));
        // Slabs under no party would belong to nobody.
        if (partyCode_.trimmed().isEmpty())
            throw Refusal(QStringLiteral("Select Party Code"), vbExclamation, QStringLiteral("Warning"));
    };
    // Reads the grid again through Considered_Rows, as the check does, so both go by the same rule
    // for which rows count.
    save_.write = [this](orv::db::Connection& c) {
        orv::slabs::Save_Slabs(c, set_, partyCode_, Considered_Rows(),
                               optBasisAmt->isChecked() ? QStringLiteral("A") : QStringLiteral("P"));
    };
    save_.failurePrefix = QStringLiteral("Error occured while saving\n");
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    save_.message = QStringLiteral("Record Saved");
    save_.messageStyle = vbInformation;
    save_.messageTitle = QStringLiteral("Message");
}
