/*
 * Edits three GST lists, HSN codes, SACs and services, each in its own grid with its own
 * Save_Flow. Form_Load lays out the grids, then fills them; a filled row gets a hidden mark that
 * it is stored and a snapshot of its cells. A save checks the rows in use, collects those that are
 * new or differ from their snapshot, and hands them to the tax core. Afterwards the code grids
 * mark the written rows in place, while the service grid is read again. Both code flows share
 * written_, which carries row numbers from the write to that marking.
 */
#include "tax/forms/Mst_GSTSetup.h"
#include "platform/db/Reckon.h"

#include "tax/core/Gst_Masters.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace orv::ui;
using orv::tax::Gst_Code;
using orv::tax::Gst_Code_Kind;
using orv::tax::Gst_Service;
using orv::typed::Kind;

namespace {

// VSF_HSN and VSF_SAC
enum Code_Col { K_Code = 0, K_Desc, K_Type, K_Upd, K_Cols };
// VSF_Service
enum Service_Col { V_Id = 0, V_Type, V_Desc, V_HsnSac, V_Gst, V_Cess, V_Active, V_Upd, V_Cols };

// The hidden Upd column holds this for a row that is in the table; a row the user added leaves it
// blank until it is saved.
const QString Stored = QStringLiteral("U");

// A column as wide as its heading padded to `chars` characters.
int Chars_To_Twips(int chars) { return chars * 110; }

// Returns the text untrimmed: callers trim it for blank tests, while codes and descriptions go to
// the save as they were typed.
QString Cell(const VSFlexGrid& g, int row, int col) { return g.TextMatrix(row, col); }

// What a row held when the grid was filled or last saved, to write only the
// rows the user changed since.
QString Row_Snapshot(const VSFlexGrid& g, int row) {
    // Hidden columns count too. The separator keeps cell borders visible: AB beside an empty cell
    // and A beside B would otherwise give the same text, and an edit moving text between cells
    // would go unsaved.
    QStringList cells;
    for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(row, c);
    return cells.join(QChar(0x1f));
}
// Call it after the row's Upd mark is set, since the mark is part of the snapshot; otherwise the
// row counts as changed at once.
void Keep_Snapshot(VSFlexGrid& g, int row) { g.SetRowData(row, Row_Snapshot(g, row)); }
bool Changed_Since_Load(const VSFlexGrid& g, int row) { return g.RowData(row).toString() != Row_Snapshot(g, row); }

// A code row is in use when its Code is filled; a service row when anything
// the user types into it is filled (its Active alone does not count).
bool Code_Row_In_Use(const VSFlexGrid& g, int row) { return !Cell(g, row, K_Code).trimmed().isEmpty(); }
bool Service_Row_In_Use(const VSFlexGrid& g, int row) {
    for (int c : {V_Type, V_Desc, V_HsnSac, V_Gst, V_Cess})
        if (!Cell(g, row, c).trimmed().isEmpty()) return true;
    return false;
}

// A null rate shows as blank and not as 0, so the two stay distinct in the grid.
QString Rate_Text(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::Plain_Text(f.Figure()); }

} // namespace

// Creates the controls and connects them; columns and rows wait for Form_Load. Qt deletes the
// child widgets with the form.
Mst_GSTSetup::Mst_GSTSetup() {
    setWindowTitle(QStringLiteral("GST Setup"));
    auto* outer = new QGridLayout(this);
    outer->addWidget(Named(new QLabel(QStringLiteral("HSN Codes >>"), this), "Label1"), 0, 0);
    outer->addWidget(Named(new QLabel(QStringLiteral("SAC >>"), this), "Label2"), 0, 1);
    VSF_HSN = Named(new VSFlexGrid(this), "VSF_HSN");
    VSF_SAC = Named(new VSFlexGrid(this), "VSF_SAC");
    outer->addWidget(VSF_HSN, 1, 0);
    outer->addWidget(VSF_SAC, 1, 1);
    Cmd_Save_HSN = Named(new QPushButton(QStringLiteral("Save HSN"), this), "Cmd_Save_HSN");
    Cmd_Save_SAC = Named(new QPushButton(QStringLiteral("Save SAC"), this), "Cmd_Save_SAC");
    outer->addWidget(Cmd_Save_HSN, 2, 0, Qt::AlignLeft);
    outer->addWidget(Cmd_Save_SAC, 2, 1, Qt::AlignLeft);
    outer->addWidget(Named(new QLabel(QStringLiteral("GST Services >>"), this), "Label3"), 3, 0, 1, 2);
    VSF_Service = Named(new VSFlexGrid(this), "VSF_Service");
    outer->addWidget(VSF_Service, 4, 0, 1, 2);
    Cmd_Save_Services = Named(new QPushButton(QStringLiteral("Save GST Services"), this), "Cmd_Save_Services");
    outer->addWidget(Cmd_Save_Services, 5, 0, Qt::AlignLeft);
    Cmd_Close = Named(new QPushButton(QStringLiteral("Close"), this), "Cmd_Close");
    outer->addWidget(Cmd_Close, 5, 1, Qt::AlignRight);
    outer->setRowStretch(1, 1);
    outer->setRowStretch(4, 1);
    for (VSFlexGrid* g : {VSF_HSN, VSF_SAC, VSF_Service}) g->setMinimumHeight(180);

    On(Cmd_Save_HSN, &QPushButton::clicked, this, [this] { hsn_.Run(); });
    On(Cmd_Save_SAC, &QPushButton::clicked, this, [this] { sac_.Run(); });
    On(Cmd_Save_Services, &QPushButton::clicked, this, [this] { services_.Run(); });
    On(Cmd_Close, &QPushButton::clicked, this, [this] { Unload(); });
    Mark_Close_Button(Cmd_Close);
    // Comes after the grids and buttons are created, because the flows take references and
    // pointers to them.
    Declare_Saves();
    for (bool hsn : {true, false}) {
        VSFlexGrid* g = hsn ? VSF_HSN : VSF_SAC;
        On(g, &VSFlexGrid::EnterCell, this, [this, g] { Code_Grid_EnterCell(*g); });
        On(g, &VSFlexGrid::KeyDown, this, [this, g, hsn](int& key, int) { Code_Grid_Key(*g, hsn, key); });
        // The code of a stored row is its key: it is deleted, never renamed.
        On(g, &VSFlexGrid::BeforeEdit, this, [g](int row, int col, bool& cancel) {
            if (col == K_Code && Cell(*g, row, K_Upd) == Stored) cancel = true;
        });
    }
    On(VSF_Service, &VSFlexGrid::EnterCell, this, [this] { Service_EnterCell(); });
    On(VSF_Service, &VSFlexGrid::CellButtonClick, this, [this](int row, int col) { Service_CellButton(row, col); });
    resize(1100, 720);
}

void Mst_GSTSetup::Form_Load() {
    Center_Form(*this);
    // All three flows get the same flag, which lets Code_Grid_Key ask hsn_ on behalf of both code
    // grids.
    for (Save_Flow* flow : {&hsn_, &sac_, &services_}) flow->View_Only(g_ViewOnly == -1);
    init_grid();
    Populate_HSN();
    Populate_SAC();
    Populate_Services();
}

void Mst_GSTSetup::Init_Code_Grid(VSFlexGrid& g, int codeWidth, int descriptionWidth) {
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetCols(K_Cols);
    g.SetRows(2);
    // Headings and widths are read by Code_Col index, so a new column needs a place in the enum
    // and in both arrays.
    const char* headings[] = {"Code", "Description", "GST Type", "Upd"};
    const int widths[] = {codeWidth, descriptionWidth, 16, 3};
    for (int c = K_Code; c < K_Cols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        // A width of 27 characters becomes 27 x 110 = 2970 twips.
        g.SetColWidth(c, Chars_To_Twips(widths[c]));
    }
    g.SetColComboList(K_Type, QStringLiteral("#G;GSTApplicable|#E;Exempted|#N;NonGST"));
    g.SetColHidden(K_Upd, true);
    g.SetEditable(2);
}

void Mst_GSTSetup::init_grid() {
    // The descriptions leave room for the GST type in a half of the window.
    Init_Code_Grid(*VSF_HSN, 27, 44);
    Init_Code_Grid(*VSF_SAC, 22, 48);
    VSFlexGrid& g = *VSF_Service;
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetCols(V_Cols);
    g.SetRows(2);
    const char* headings[] = {"Code", "Type", "Description", "HSN-SAC", "GST Rate", "Cess Rate", "Active", "Upd"};
    const int widths[] = {5, 13, 87, 20, 16, 16, 14, 3};
    for (int c = V_Id; c < V_Cols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        g.SetColWidth(c, Chars_To_Twips(widths[c]));
    }
    // The cell keeps the key G or S, by which Service_CellButton picks the code list; the empty
    // entry clears the choice.
    g.SetColComboList(V_Type, QStringLiteral("#;|#G;Goods|#S;Services"));
    g.SetColComboList(V_Active, QStringLiteral("#Y;Active|#N;InActive"));
    g.SetColComboList(V_HsnSac, QStringLiteral("..."));
    g.SetColHidden(V_Id, true);
    g.SetColHidden(V_Upd, true);
    // A rate is a percentage, 0 to 100, as its column keeps it.
    const auto rate = [](const char* column) {
        return Kind::Of_Column(QStringLiteral("ZB_FIN_GST_SERVICES"), QLatin1String(column)).At_Most(orv::money::Figure{100, 0});
    };
    // Validate_Services and Write_Services read the rates through these kinds, so the range and
    // its wording are set here.
    g.SetColKind(V_Gst, rate("RS_GST_PERC").Message(QStringLiteral("Enter GST Rate from 0 to 100")));
    g.SetColKind(V_Cess, rate("RS_CESS_PERC").Message(QStringLiteral("Enter Cess Rate from 0 to 100")));
    g.SetEditable(2);
}

void Mst_GSTSetup::Populate_Codes(VSFlexGrid& g, bool hsn) {
    orv::db::Recordset rs(App_Conn());
    // Both queries rename their columns to CODE and CODE_DESC, so that one loop serves either
    // table.
    rs.Open(hsn ? QStringLiteral("SELECT HSN_CODE AS CODE, HSN_DESC AS CODE_DESC, SUPPLY_TYPE FROM ZB_GST_HSN_MST ORDER BY HSN_CODE")
                : QStringLiteral("SELECT SAC_CODE AS CODE, SAC_DESC AS CODE_DESC, SUPPLY_TYPE FROM ZB_GST_SAC_MST ORDER BY SAC_CODE"));
    // The code lists run to thousands of rows: their columns are found once.
    const int code = rs.FieldIndex(QStringLiteral("CODE")), desc = rs.FieldIndex(QStringLiteral("CODE_DESC")),
              type = rs.FieldIndex(QStringLiteral("SUPPLY_TYPE"));
    // Cutting the grid down to its heading drops the old rows, so a second call does not append to
    // the first.
    g.SetRows(g.FixedRows());
    for (int row = g.FixedRows(); !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetRows(row + 1);
        g.SetTextMatrix(row, K_Code, rs[code].Str());
        g.SetTextMatrix(row, K_Desc, rs[desc].Str());
        g.SetTextMatrix(row, K_Type, rs[type].Str());
        g.SetTextMatrix(row, K_Upd, Stored);
        Keep_Snapshot(g, row);
    }
    // One blank row for a new entry; an empty table thus still gives a row to type in.
    g.SetRows(g.Rows() + 1);
}

void Mst_GSTSetup::Populate_HSN() { Populate_Codes(*VSF_HSN, true); }
void Mst_GSTSetup::Populate_SAC() { Populate_Codes(*VSF_SAC, false); }

void Mst_GSTSetup::Populate_Services() {
    VSFlexGrid& g = *VSF_Service;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT RS_SUPPLY_ID, RS_SUPPLY_TYPE, RS_DESCRIPTION, RS_HSN_SAC, RS_GST_PERC, RS_CESS_PERC, "
                           "RS_SUPPLY_ACTIVE_YN FROM ZB_FIN_GST_SERVICES ORDER BY RS_SUPPLY_ID"));
    g.SetRows(g.FixedRows());
    for (int row = g.FixedRows(); !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetRows(row + 1);
        // The id is not shown but must be loaded: Write_Services needs it to treat the row as
        // stored rather than new.
        g.SetTextMatrix(row, V_Id, rs["RS_SUPPLY_ID"].Str());
        g.SetTextMatrix(row, V_Type, rs["RS_SUPPLY_TYPE"].Str());
        g.SetTextMatrix(row, V_Desc, rs["RS_DESCRIPTION"].Str());
        g.SetTextMatrix(row, V_HsnSac, rs["RS_HSN_SAC"].Str());
        g.SetTextMatrix(row, V_Gst, Rate_Text(rs["RS_GST_PERC"]));
        g.SetTextMatrix(row, V_Cess, Rate_Text(rs["RS_CESS_PERC"]));
        g.SetTextMatrix(row, V_Active, rs["RS_SUPPLY_ACTIVE_YN"].Str());
        g.SetTextMatrix(row, V_Upd, Stored);
        Keep_Snapshot(g, row);
    }
    g.SetRows(g.Rows() + 1);
}

void Mst_GSTSetup::Code_Grid_EnterCell(VSFlexGrid& g) {
    const int row = g.Row();
    // A further blank row appears when the cursor enters a last row that already has a code. That
    // row is then no longer the last, so moving about in it adds nothing more.
    if (row == g.Rows() - 1 && row >= g.FixedRows() && Code_Row_In_Use(g, row)) g.SetRows(g.Rows() + 1);
}

void Mst_GSTSetup::Service_EnterCell() {
    VSFlexGrid& g = *VSF_Service;
    const int row = g.Row();
    if (row == g.Rows() - 1 && row >= g.FixedRows() && !Cell(g, row, V_Type).trimmed().isEmpty()) {
        g.SetRows(g.Rows() + 1);
        // This is the row that has its type filled, not the one added below it. Since it is no
        // longer the last row, a later choice of InActive is not reset to Y.
        g.SetTextMatrix(row, V_Active, QStringLiteral("Y"));
    }
}

// Deletes on the key press itself, without waiting for a save, once the user has agreed.
void Mst_GSTSetup::Code_Grid_Key(VSFlexGrid& g, bool hsn, int& keyCode) {
    if (keyCode != vbKeyDelete || hsn_.Is_View_Only()) return;
    const int row = g.Row();
    if (row < g.FixedRows()) return;
    const QString code = Cell(g, row, K_Code);
    if (code.trimmed().isEmpty()) return;
    // Cleared before the question, so that the grid does not act on the key even if the user
    // answers no.
    keyCode = 0;
    const QString question = hsn ? QStringLiteral("Are you sure you want to delete HSN code ")
                                 : QStringLiteral("Are you sure you want to delete SAC ");
    if (MsgBox(question + code + QStringLiteral(" ?"), vbYesNo) != vbYes) return;
    // Only a stored row is deleted from the table: a new row typed with the
    // code of a stored one must not take that one with it. A refused delete
    // (the code still in use) leaves the row in the grid.
    if (Cell(g, row, K_Upd) == Stored)
        orv::tax::Delete_Gst_Code(App_Conn(), hsn ? Gst_Code_Kind::Hsn : Gst_Code_Kind::Sac, code);
    g.RemoveItem(row);
    // Removing the last remaining row would leave nothing to type in, so a blank one is put back.
    if (g.Rows() == g.FixedRows()) g.SetRows(g.FixedRows() + 1);
}

void Mst_GSTSetup::Service_CellButton(int row, int col) {
    if (col != V_HsnSac) return;
    VSFlexGrid& g = *VSF_Service;
    const QString type = Cell(g, row, V_Type).trimmed();
    if (type.isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select type Service/Goods"), vbOKOnly);
    }
    QString sql, title;
    if (type == QLatin1String("G")) {
        sql = QStringLiteral("SELECT HSN_CODE, HSN_DESC FROM ZB_GST_HSN_MST ORDER BY HSN_CODE");
        title = QStringLiteral("Select HSN code");
    } else if (type == QLatin1String("S")) {
        sql = QStringLiteral("SELECT SAC_CODE, SAC_DESC FROM ZB_GST_SAC_MST ORDER BY SAC_CODE");
        title = QStringLiteral("Select SAC");
    } else {
        return;
    }
    Lov_Picker lov;
    lov.Show_List(sql, {}, App_Conn(), 2, title, 500, 500);
    // The value taken is the code, so the code must stay the first column in both queries.
    g.SetTextMatrix(row, V_HsnSac, Get_Lov_Object().Get_Column_1());
}

// Goes over every row in use, unchanged stored rows included, so an old row without a description
// also stops the save. The first fault throws, and later rows are not looked at.
void Mst_GSTSetup::Validate_Codes(VSFlexGrid& g, bool hsn) {
    using orv::db::Refusal;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (!Code_Row_In_Use(g, r)) continue;
        const QString code = Cell(g, r, K_Code);
        if (Cell(g, r, K_Desc).trimmed().isEmpty()) {
            g.SetCol(K_Desc);
            throw Refusal(hsn ? QStringLiteral("Enter Description") : QStringLiteral("Enter Description for SAC ") + code,
                          vbInformation);
        }
        if (Cell(g, r, K_Type).trimmed().isEmpty()) {
            g.SetCol(K_Type);
            throw Refusal(hsn ? QStringLiteral("Enter GST type") : QStringLiteral("Enter GST type  for SAC ") + code,
                          vbInformation);
        }
    }
}

void Mst_GSTSetup::Validate_HSN() { Validate_Codes(*VSF_HSN, true); }
void Mst_GSTSetup::Validate_SAC() { Validate_Codes(*VSF_SAC, false); }

// Type and description are required, while a blank HSN-SAC passes. A row with just a rate typed
// counts as in use, and so is refused for its missing type.
void Mst_GSTSetup::Validate_Services() {
    using orv::db::Refusal;
    VSFlexGrid& g = *VSF_Service;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (!Service_Row_In_Use(g, r)) continue;
        if (Cell(g, r, V_Type).trimmed().isEmpty()) {
            g.SetCol(V_Type);
            throw Refusal(QStringLiteral("Enter GST type"), vbInformation);
        }
        if (Cell(g, r, V_Desc).trimmed().isEmpty()) {
            g.SetCol(V_Desc);
            throw Refusal(QStringLiteral("Enter Description"), vbInformation);
        }
        // The rates' own columns refuse a rate that is none, with their words.
        for (int col : {V_Gst, V_Cess}) Typed_Figure(g, r, col);
    }
}

namespace {

// A database's refusal shows its own words; anything else as the guard words it.
QString Gst_Save_Failure(const std::exception& e) {
    if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e)) return db->Description;
    return QStringLiteral("Error : ") + Error_Description(e);
}

} // namespace

void Mst_GSTSetup::Declare_Saves() {
    Declare_Code_Save(hsn_, *VSF_HSN, true, Cmd_Save_HSN);
    Declare_Code_Save(sac_, *VSF_SAC, false, Cmd_Save_SAC);
    services_.button = Cmd_Save_Services;
    services_.check = [this] { Validate_Services(); };
    services_.write = [this](orv::db::Connection& c) { Write_Services(c); };
    services_.failureText = Gst_Save_Failure;
    services_.message = QStringLiteral("Records Saved");
    // A new service has no id in the grid until it is read back. Without this reload it would
    // still count as new, and the next save would send it a second time.
    services_.saved = [this] { Populate_Services(); };
}

// Sets up one flow for either code grid. The handlers outlive this call, so hsn is copied, while g
// refers to a grid the form owns.
void Mst_GSTSetup::Declare_Code_Save(Save_Flow& flow, VSFlexGrid& g, bool hsn, QPushButton* button) {
    flow.button = button;
    flow.check = [this, &g, hsn] { Validate_Codes(g, hsn); };
    flow.write = [this, &g, hsn](orv::db::Connection& c) {
        std::vector<Gst_Code> rows;
        // Emptied at the start of each write, since the list is shared by both code grids and may
        // still hold rows of an earlier save.
        written_.clear();
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            if (!Code_Row_In_Use(g, r)) continue;
            const bool stored = Cell(g, r, K_Upd) == Stored;
            // Of an untouched stored row, an edited stored row and a new row, the first is skipped
            // here, the second goes out with stored true and the third with stored false.
            if (stored && !Changed_Since_Load(g, r)) continue;
            rows.push_back({Cell(g, r, K_Code), Cell(g, r, K_Desc), Cell(g, r, K_Type), stored});
            written_.push_back(r);
        }
        orv::tax::Save_Gst_Codes(c, hsn ? Gst_Code_Kind::Hsn : Gst_Code_Kind::Sac, rows);
    };
    flow.failureText = Gst_Save_Failure;
    flow.saved = [this, &g] {
        // Marking waits until after the write: a row whose write threw keeps its state and is sent
        // again by the next save.
        for (int r : written_) {
            g.SetTextMatrix(r, K_Upd, Stored);
            Keep_Snapshot(g, r);
        }
    };
    flow.message = QStringLiteral("Records Saved");
}

void Mst_GSTSetup::Write_Services(orv::db::Connection& c) {
    VSFlexGrid& g = *VSF_Service;
    std::vector<Gst_Service> rows;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (!Service_Row_In_Use(g, r)) continue;
        // Both the mark and an id are needed; a row lacking either is sent as a new service
        // without an id.
        const bool stored = Cell(g, r, V_Upd) == Stored && !Cell(g, r, V_Id).trimmed().isEmpty();
        if (stored && !Changed_Since_Load(g, r)) continue;
        Gst_Service s;
        if (stored) s.id = static_cast<int>(orv::typed::Shown_Whole(Cell(g, r, V_Id)));
        s.kind = Cell(g, r, V_Type).trimmed();
        s.description = Cell(g, r, V_Desc);
        s.hsnSac = Cell(g, r, V_HsnSac).trimmed();
        // A blank rate is left unset rather than sent as 0, the reverse of Rate_Text.
        if (!Typed_Empty(g, r, V_Gst)) s.gstRate = Typed_Figure(g, r, V_Gst);
        if (!Typed_Empty(g, r, V_Cess)) s.cessRate = Typed_Figure(g, r, V_Cess);
        s.active = Cell(g, r, V_Active).trimmed();
        rows.push_back(std::move(s));
    }
    orv::tax::Save_Gst_Services(c, rows, g_UserShortName.left(10));
}
