/*
 * Lists the parties of one kind that have TDS deposited on a GL code in a range of months, lets
 * the user correct their details in a grid, and writes the corrected rows back. Show_Parties fills
 * the grid and keeps the rows as read in read_, and the kind in viewKind_. Edits only mark a row;
 * at save, Changes_Shown compares the marked rows with read_ to build changes_, which is written
 * and then folded back into read_. init_grid drops the grid's contents, read_ and viewKind_
 * together.
 */
#include "tax/forms/TDS_Upd_PartyDetails.h"

#include "app/App_Conn.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::tax;

TDS_Upd_PartyDetails::TDS_Upd_PartyDetails() {
    setWindowTitle(QStringLiteral("Update PartyDetails (For TDS Purpose)"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    const Pick_Row gl = rows.Pick("Txt_GLCode", "cmd_GLCode", QStringLiteral("GL Code"), {.readOnly = true});
    Txt_GLCode = gl.box;
    gl.button->setText(QStringLiteral(".."));
    DTP_From = rows.Date("DTP_From", QStringLiteral("TDS Trx From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    // The pickers show month and year only; the day is still part of their value.
    for (DTPicker* d : {DTP_From, DTP_To}) d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    cmb_Party = Named(new QComboBox(this), "cmb_Party");
    cmb_Party->addItems({QStringLiteral("Supplier"), QStringLiteral("Depositor"), QStringLiteral("Other Parties")});
    // No party type is chosen at first, and Show_Parties refuses until one is.
    cmb_Party->setCurrentIndex(-1);
    rows.Add(cmb_Party, QStringLiteral("Party Type"));
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { Show_Parties(); });
    save_.button = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Declare_Save();
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(company.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Company, QStringLiteral("SELECT CP_COMPANYID, CP_NAME FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                  {}, QStringLiteral("Select Company"));
    });
    On(gl.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_GLCode, QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_TAXTYPE = 'D'"
                                             " ORDER BY GM_GLCODE"),
                  {}, QStringLiteral("Select GlCode"));
    });
    // The grid holds one kind's parties: another kind empties it.
    On(cmb_Party, &QComboBox::currentIndexChanged, this, [this](int) {
        // An empty viewKind_ means nothing has been viewed since the last reset, so there is
        // nothing to empty. init_grid clears viewKind_, so further changes of kind do nothing
        // until the next View.
        if (!viewKind_.isEmpty()) init_grid();
    });
    On(VSF, &VSFlexGrid::AfterRowColChange, this, [this](int, int, int, int newCol) {
        // Code and TDS amount are for display only. State is not typed either, but picked from the
        // list that F9 opens, which is why entering that column shows the list hint.
        const bool fixed = newCol == cCode || newCol == cState || newCol == cTds;
        VSF->SetEditable(fixed ? 0 : 2);
        if (newCol == cState) Show_List_Hint();
    });
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // AfterRowColChange looks at the column alone; this also keeps total rows and the hidden
        // mark column from being edited.
        if (Is_Total_Row(row) || col == cCode || col == cState || col == cTds || col == cUpd) {
            cancel = true;
            return;
        }
        // The name limit depends on the kind the grid was filled for: 75 for a depositor, 60 for
        // another party and 100 for a supplier. A PIN takes 6 characters, a PAN 10 and each
        // address part 25.
        VSF->SetEditMaxLength(col == cName ? (viewKind_ == QLatin1String("D") ? 75 : viewKind_ == QLatin1String("O") ? 60 : 100)
                              : col == cPin ? 6
                              : col == cPan ? 10
                                            : 25);
    });
    // The mark says only that an edit ended on this row, not that its text is different;
    // Changes_Shown settles that.
    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int row, int) { VSF->SetTextMatrix(row, cUpd, QStringLiteral("U")); });
    On(VSF, &VSFlexGrid::KeyDown, this, [this](int& key, int) {
        if (key == vbKeyF9 && VSF->Col() == cState) Pick_State();
    });
}

void TDS_Upd_PartyDetails::Form_Load() {
    Center_Form(*this);
    init_grid();
    // The server's date decides the default months, not the clock of the workstation. Both dates
    // are put on the first of their month: on 17 August the To date becomes 1 August.
    const QDate today = App_Conn().ServerNow().date();
    const QDate start = Get_Year_Start(today);
    DTP_From->Set_Value(QDate(start.year(), start.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
}

void TDS_Upd_PartyDetails::Form_Unload(bool&) { Clear_Status_Hint(); }

// Brings the grid back to its heading row and forgets what was viewed. It runs at load, before
// each View, on Clear and on a change of kind.
void TDS_Upd_PartyDetails::init_grid() {
    VSFlexGrid& g = *VSF;
    g.Subtotal(1);
    g.Clear();
    g.SetCols(cCount);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // Indexed by key.
    const char* headings[cCount] = {"Code",      "Party Name", "Flat/Door", "Premise/Building", "Road/Street", "Area/Locality",
                                    "City/Town", "State",      "Pin",       "PAN",              "TDS Amount",  "UPD"};
    const int widths[cCount] = {1000, 2000, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500};
    // headings and widths are indexed by the Col keys, so a new column needs an entry in both at
    // the same position.
    for (int c = cCode; c < cCount; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        g.SetColWidth(c, widths[c]);
    }
    g.SetColHidden(cUpd, true);
    g.SetFontSize(8);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetSubtotalPosition(0);
    g.SetEditable(2);
    // With read_ empty, Changes_Shown finds no rows and a save is refused with "Nothing to
    // update".
    read_.clear();
    viewKind_.clear();
}

bool TDS_Upd_PartyDetails::Is_Total_Row(int row) const {
    // Covers the heading row and rows beyond the parties read as well as subtotals. With 3 parties
    // read, rows 0 and 4 are rejected by the bounds alone.
    return row < 1 || row > static_cast<int>(read_.size()) || VSF->IsSubtotal(row);
}

void TDS_Upd_PartyDetails::Show_Parties() {
    using orv::db::Refusal;
    // The company number and GL code are taken from the boxes' tags, so the tags are tested rather
    // than the text.
    if (Tag(Txt_Company).isEmpty()) throw Refusal(QStringLiteral("Select Company"));
    if (Tag(Txt_GLCode).isEmpty()) throw Refusal(QStringLiteral("Select Glcode"));
    // Follows the order of the items in cmb_Party: "Depositor" is index 1 and gives "D".
    // Reordering either list alone would read the wrong kind of party.
    static const char* kinds[] = {"S", "D", "O"};
    const int index = cmb_Party->currentIndex();
    if (index < 0 || index > 2) throw Refusal(QStringLiteral("Select Party Type"));
    Wait_Cursor wait;
    // The old list goes before the read, so if the read throws or finds nothing, the grid is left
    // empty and no earlier rows can be saved.
    init_grid();
    const QString kind = QString::fromLatin1(kinds[index]);
    auto parties = Parties_With_Deposits(App_Conn(), kind, Tag(Txt_Company).toInt(), Tag(Txt_GLCode),
                                         DTP_From->Value(), DTP_To->Value());
    if (parties.empty()) {
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    VSFlexGrid& g = *VSF;
    g.SetRows(1 + static_cast<int>(parties.size()));
    int row = 1;
    for (const Party_Details& p : parties) {
        // The cells stand in the order of the Col keys up to cTds. cUpd is not filled, so a
        // freshly read row counts as unedited.
        const QString cells[cTds + 1] = {p.code, p.name, p.add[0], p.add[1], p.add[2], p.add[3], p.add[4],
                                         p.state, p.pin, p.pan, orv::money::PlainPaiseText(p.tds)};
        for (int c = cCode; c <= cTds; ++c) g.SetTextMatrix(row, c, cells[c]);
        ++row;
    }
    // parties is moved from here and must not be used below; the grid already has its text.
    read_ = std::move(parties);
    viewKind_ = kind;
    // A grand total of the TDS amounts, added once all the party rows are filled.
    g.Subtotal(2, -1, cTds, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true, QStringLiteral("Total"));
    g.AutoSize(cCode, cUpd);
}

void TDS_Upd_PartyDetails::Pick_State() {
    const int row = VSF->Row();
    if (Is_Total_Row(row)) return;
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SYSTEM_SUNDRYMST WHERE SM_RECTYPE = 1"
                                 " AND SM_CODE <> '00' ORDER BY SM_CODE"),
                  {}, App_Conn(), 2, QStringLiteral("Select State"), 500, 500);
    VSF->SetTextMatrix(row, cState, Get_Lov_Object().Get_Column_1());
    // The state is written by code instead of being typed, so the row is marked here rather than
    // left to AfterEdit.
    VSF->SetTextMatrix(row, cUpd, QStringLiteral("U"));
}

// Pairs grid row r with read_[r - 1] and returns the marked rows that differ, each as the details
// read and the details now shown.
std::vector<Party_Change> TDS_Upd_PartyDetails::Changes_Shown() const {
    std::vector<Party_Change> changes;
    const VSFlexGrid& g = *VSF;
    for (int row = 1; row <= static_cast<int>(read_.size()) && row < g.Rows(); ++row) {
        if (g.TextMatrix(row, cUpd) != QLatin1String("U") || g.TextMatrix(row, cCode).isEmpty()) continue;
        // tds is not filled in, since the amount is not something the user corrects;
        // Keep_Saved_Changes relies on this and keeps the amount it has.
        Party_Details after;
        after.code = g.TextMatrix(row, cCode);
        after.name = g.TextMatrix(row, cName);
        for (int i = 0; i < 5; ++i) after.add[i] = g.TextMatrix(row, cAdd1 + i);
        after.state = g.TextMatrix(row, cState);
        after.pin = g.TextMatrix(row, cPin);
        after.pan = g.TextMatrix(row, cPan);
        // Only rows whose values differ from what View read are written.
        Party_Details trimmed = after;
        trimmed.name = trimmed.name.trimmed();
        for (auto& a : trimmed.add) a = a.trimmed();
        trimmed.state = trimmed.state.trimmed();
        trimmed.pin = trimmed.pin.trimmed();
        trimmed.pan = trimmed.pan.trimmed();
        if (trimmed == read_[row - 1]) continue;
        changes.push_back({read_[row - 1], after});
    }
    return changes;
}

void TDS_Upd_PartyDetails::Declare_Save() {
    // check must run before the other steps: it builds the changes_ that write stores and saved
    // folds back.
    save_.check = [this] {
        changes_ = Changes_Shown();
        if (changes_.empty()) throw orv::db::Refusal(QStringLiteral("Nothing to update"), vbInformation);
    };
    // The kind comes from viewKind_, the one the changed rows were read for.
    save_.write = [this](orv::db::Connection& c) { Write_Party_Details(c, viewKind_, changes_, g_UserShortName); };
    save_.saved = [this] { Keep_Saved_Changes(); };
    save_.message = QStringLiteral("Record Updated");
}

// What is stored now is what a later save compares against.
void TDS_Upd_PartyDetails::Keep_Saved_Changes() {
    // The "U" marks stay on saved rows, so the next save looks at them again. Without this step it
    // would compare them with the details from before this save. Rows are matched by party code.
    for (const Party_Change& ch : changes_)
        for (Party_Details& r : read_)
            if (r.code == ch.before.code) {
                // The change has no TDS amount of its own, so the amount read at View is carried
                // across the assignment.
                const qint64 tds = r.tds;
                r = ch.after;
                r.name = r.name.trimmed();
                for (auto& a : r.add) a = a.trimmed();
                r.state = r.state.trimmed();
                r.pin = r.pin.trimmed();
                r.pan = r.pan.trimmed();
                r.tds = tds;
            }
}

void TDS_Upd_PartyDetails::CmdClear_Click() {
    const int kind = cmb_Party->currentIndex();
    for (QLineEdit* b : {Txt_Company, Txt_GLCode}) {
        b->clear();
        // Show_Parties goes by the tags, so clearing only the text would leave the old company and
        // GL code in force.
        Set_Tag(b, QString());
    }
    init_grid();
    Clear_Status_Hint();
    const QDate today = App_Conn().ServerNow().date();
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
    // The party type is kept through a clear.
    cmb_Party->setCurrentIndex(kind);
}
