/*
 * Edits the tax deduction parameters of one company on three tabs: a page of single fields, a grid
 * of payment natures and a grid of certificate number series. Picking a company runs
 * Load_Parameters, which fills the controls and records how many rows of each grid came from the
 * database. Those counts drive the rest: rows up to the count have locked keys and are deleted in
 * the database, while rows after it exist only in the grid. Saving goes through save_, which calls
 * Write to collect the controls and hand them over in one call. Clear_Parameters brings the form
 * back to its empty state.
 */
#include "tax/forms/TDS_Para.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "app/Session_State.h"
#include "app/kit/Report_Dialog.h"
#include "app/kit/Text_Room.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/SSTab.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "tax/core/Tds_Parameters.h"
#include "tax/forms/Tds_Cert_Picks.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// Row 0 holds the headings, which leaves rows 1 to 49 for data.
constexpr int kGridRows = 50;

// The columns of the payment nature grid; its format string follows these keys.
// Status is "U" on a row read from the table (hidden).
namespace nat { enum : int { GlCode, Line1, Line2, Line3, Status, FormNo, Count }; }
// The columns of the certificate barrel grid; its format string follows these keys.
namespace bar { enum : int { Year, GlCode, Prefix, StartNo, EndNo, NextNo, Status, Count }; }
} // namespace

// The order of the tabs matters: Parameters is 0, Payment Nature 1 and Certificate Barrels 2, and
// the currentChanged handler and Clear_Parameters use these numbers.
TDS_Para::TDS_Para() {
    setWindowTitle(QStringLiteral("TDS Parameters"));
    auto* outer = new QVBoxLayout(this);
    Tab_Tds = Named(new SSTab(this), "Tab_Tds");
    outer->addWidget(Tab_Tds, 1);
    QWidget* para = Tab_Tds->Add_Tab(QStringLiteral("Parameters"));
    auto* cols = new QHBoxLayout(para);
    Form_Rows left(para), right(para);
    const Pick_Row company = left.Pick("Txt_Name", "cmdCompany", QStringLiteral("Company Name"), {.readOnly = true, .noFocus = true});
    Txt_Name = company.box;
    Room_For_Text(Txt_Name, kCompany_Name_Chars);
    cmdCompany = company.button;
    cmdCompany->setText(QStringLiteral("...."));
    Txt_Addr1 = left.Text("Txt_Addr1", QStringLiteral("Address"), {.max = 40});
    Txt_Addr2 = left.Text("Txt_Addr2", QString(), {});
    Txt_Circ1 = left.Text("Txt_Circ1", QStringLiteral("TDS Circle"), {.max = 30});
    Txt_Circ2 = left.Text("Txt_Circ2", QString(), {.max = 30});
    Txt_Circ3 = left.Text("Txt_Circ3", QString(), {.max = 30});
    Chk_Series = left.Check("Chk_Series", QStringLiteral("Single Series"));
    Txt_Place = right.Text("Txt_Place", QStringLiteral("Place"), {.max = 30});
    Txt_Ac1 = right.Text("Txt_Ac1", QStringLiteral("Tax Deduction A/C"), {.max = 30});
    Txt_AC2 = right.Text("Txt_AC2", QString(), {.max = 30});
    Txt_PAN = right.Text("Txt_PAN", QStringLiteral("PAN/GIR No"), {.max = 30});
    Txt_Desig = right.Text("Txt_Desig", QStringLiteral("Designation"), {.max = 30});
    Txt_Sign = right.Text("Txt_Sign", QStringLiteral("Auth Signatory"), {.max = 40});
    cols->addLayout(left.Layout());
    cols->addLayout(right.Layout());

    // Adds a tab page with one grid to Tab_Tds, so the order of the calls sets the tab numbers.
    // The column count comes from the Count entry of the matching enum and has to agree with the
    // format string.
    auto grid = [this](const QString& caption, const char* name, int cols, const QString& format) {
        QWidget* page = Tab_Tds->Add_Tab(caption);
        auto* lay = new QVBoxLayout(page);
        auto* g = Named(new VSFlexGrid(page), name);
        g->SetCols(cols);
        g->SetRows(kGridRows);
        g->SetFixedRows(1);
        g->SetFixedCols(0);
        g->SetFormatString(format);
        g->SetEditable(2);
        lay->addWidget(g);
        return g;
    };
    VSF_Pay = grid(QStringLiteral("Payment Nature"), "VSF_Pay", nat::Count,
                   QStringLiteral("GL Code|Line 1|Line 2|Line 3|Status-Update or Insert|Form No"));
    // The hidden cell travels with its row, so the mark of a stored row stays right when a
    // deletion moves the rows up.
    VSF_Pay->SetColHidden(nat::Status, true);
    VSF_Barr = grid(QStringLiteral("Certificate Barrels"), "VSF_Barr", bar::Count,
                    QStringLiteral("Year|GL Code|Prefix|Start No.|End No|Next No|Status - Update or Insert"));
    VSF_Barr->SetColHidden(bar::Status, true);
    // A certificate number is a whole number the column holds.
    const std::pair<int, const char*> numbers[] = {{bar::StartNo, "TB_STARTNO"}, {bar::EndNo, "TB_ENDNO"}, {bar::NextNo, "TB_NEXTNO"}};
    for (const auto& [c, column] : numbers)
        VSF_Barr->SetColKind(c, Kind::Of_Column(QStringLiteral("ZB_FIN_TDSCERT_BARREL"), QLatin1String(column)));

    const Master_Buttons buttons = Add_Master_Buttons(this, *outer, [this] { Clear_Parameters(); },
                                                      [this] { save_.Run(); }, [this] { Unload(); });
    // Must be set before Declare_Save, which copies this pointer into save_. The save callback
    // above may name save_ earlier because it runs only on a click.
    Cmd_Save = buttons.Cmd_Save;
    Declare_Save();

    // The tag, not the shown name, holds the company number. An empty tag means there is no
    // company to load; otherwise the parameters are read again and replace what is on the form.
    On(cmdCompany, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Name);
        if (!Tag(Txt_Name).isEmpty()) Load_Parameters(Tag(Txt_Name).toInt());
    });
    // Puts the cursor on the first row after the loaded ones, ready for a new entry. With 3 loaded
    // rows that is row 4, and with 49 the limit keeps it on row 49, the last one.
    On(Tab_Tds, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1) {
            VSF_Pay->SetFocus();
            VSF_Pay->SetRow(std::min(Pay_Loaded_Rows + 1, kGridRows - 1));
            VSF_Pay->SetCol(nat::GlCode);
        } else if (tab == 2) {
            VSF_Barr->SetFocus();
            VSF_Barr->SetRow(std::min(Barr_Loaded_Rows + 1, kGridRows - 1));
            VSF_Barr->SetCol(bar::Year);
        }
    });
    // The GL code identifies a stored row, and Delete_Row passes it to the database, so it stays
    // fixed once loaded. The other columns of a stored row can still be edited.
    connect(VSF_Pay, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (col == nat::GlCode && row <= Pay_Loaded_Rows) cancel = true;
    });
    // Year and GL code together identify a stored series, and the comparison with GlCode covers
    // both because Year comes before it in the enum. With a single series the GL code is closed on
    // new rows too.
    connect(VSF_Barr, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if ((col <= bar::GlCode && row <= Barr_Loaded_Rows) || (col == bar::GlCode && Chk_Series->isChecked())) cancel = true;
    });
    // A new start number also becomes the next number: entering 101 as the start sets the next
    // number to 101. A different next number has to be entered after the start number, or it is
    // overwritten.
    connect(VSF_Barr, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col == bar::StartNo) VSF_Barr->SetTextMatrix(row, bar::NextNo, VSF_Barr->TextMatrix(row, bar::StartNo));
    });
    On(VSF_Pay, &VSFlexGrid::CellButtonClick, this, [this](int, int col) {
        if (col == nat::GlCode) Pick_Pay_GL();
    });
    On(VSF_Barr, &VSFlexGrid::CellButtonClick, this, [this](int, int col) {
        if (col == bar::GlCode) Pick_Barr_GL();
    });
    On(VSF_Pay, &VSFlexGrid::KeyPress, this, [this](int& key) {
        if (key == vbKeyReturn && VSF_Pay->Col() == nat::GlCode) Pick_Pay_GL();
    });
    On(VSF_Barr, &VSFlexGrid::KeyPress, this, [this](int& key) {
        if (key == vbKeyReturn && VSF_Barr->Col() == bar::Prefix) Pick_Barr_GL();
    });
    // The Delete key removes the whole current row, not the content of one cell.
    On(VSF_Pay, &VSFlexGrid::KeyDown, this, [this](int& key, int) {
        if (key == vbKeyDelete) Delete_Row(VSF_Pay);
    });
    On(VSF_Barr, &VSFlexGrid::KeyDown, this, [this](int& key, int) {
        if (key == vbKeyDelete) Delete_Row(VSF_Barr);
    });
}

// Only the value -1 turns view-only on; another nonzero value does not.
void TDS_Para::Form_Load() {
    // Fixed here, once: the menu's later choices do not reach an open form.
    save_.View_Only(g_ViewOnly == -1);
    Clear_Parameters();
    Center_Form(*this);
}

// Deleting a row shortens a grid, so the row count is set back before the cells are emptied. The
// heading row is left alone. The row counts and the two lists of loaded numbers must be reset
// together with the grids, or new rows would be taken for stored ones.
void TDS_Para::Clear_Parameters() {
    for (VSFlexGrid* g : {VSF_Pay, VSF_Barr}) {
        g->SetRows(kGridRows);
        for (int r = 1; r < kGridRows; ++r)
            for (int c = 0; c < g->Cols(); ++c) g->SetTextMatrix(r, c, QString());
    }
    for (QLineEdit* box : {Txt_Name, Txt_Addr1, Txt_Addr2, Txt_Circ1, Txt_Circ2, Txt_Circ3, Txt_Place, Txt_Ac1, Txt_AC2,
                           Txt_PAN, Txt_Desig, Txt_Sign})
        box->clear();
    // Clearing the box empties only its text; the company number in the tag has to be removed
    // separately.
    Set_Tag(Txt_Name, QString());
    Para_Status.clear();
    Pay_Loaded_Rows = Barr_Loaded_Rows = 0;
    loadedStart_.clear();
    loadedNext_.clear();
    Chk_Series->setChecked(false);
    VSF_Pay->SetColComboList(nat::GlCode, QStringLiteral("..."));
    VSF_Barr->SetColComboList(bar::GlCode, QStringLiteral("..."));
    // A save disables the button through disableAfterSave, and this allows saving again for the
    // next company.
    save_.Allow(true);
    Tab_Tds->Set_Tab(0);
}

// Replaces the whole content of the form with the stored data of one company. The grids, counts
// and lists are emptied before the first query, so nothing of the previous company remains when
// this one has no parameter record.
void TDS_Para::Load_Parameters(int company) {
    for (VSFlexGrid* g : {VSF_Pay, VSF_Barr})
        for (int r = 1; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c) g->SetTextMatrix(r, c, QString());
    Pay_Loaded_Rows = Barr_Loaded_Rows = 0;
    loadedStart_.clear();
    loadedNext_.clear();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_TDS_PARA WHERE TP_Company = ?"), {company});
    const std::pair<QLineEdit*, const char*> fields[] = {
        {Txt_Addr1, "TP_Add1"}, {Txt_Addr2, "TP_Add2"}, {Txt_Circ1, "TP_TDS_Circle_L1"}, {Txt_Circ2, "TP_TDS_Circle_L2"},
        {Txt_Circ3, "TP_TDS_Circle_L3"}, {Txt_PAN, "TP_Pan_Gir_No"}, {Txt_Sign, "TP_Authority_Name"},
        {Txt_Desig, "TP_Authority_Desig"}, {Txt_Place, "TP_Place"}, {Txt_Ac1, "TP_Tax_Deduction_AccNo_L1"},
        {Txt_AC2, "TP_Tax_Deduction_AccNo_L2"}};
    // Without a parameter record the empty status makes Write pass the deductor as not stored. The
    // method ends here, so both grids stay empty.
    if (rs.Eof()) {
        Para_Status.clear();
        for (const auto& [box, col] : fields) box->clear();
        Chk_Series->setChecked(false);
        return;
    }
    Para_Status = QStringLiteral("U");
    for (const auto& [box, col] : fields) box->setText(rs[QString::fromLatin1(col)].Str());
    // Anything but "N" counts as a single series: "Y" and an empty text both tick the box.
    Chk_Series->setChecked(rs["TP_Single_Barrel"].Str() != QLatin1String("N"));
    orv::db::Recordset pay(App_Conn());
    pay.Open(QStringLiteral("SELECT TR_GLCode, TR_Payment_Nature_L1, TR_Payment_Nature_L2, TR_Payment_Nature_L3,"
                            " TR_Returns_FormNo FROM ZB_FIN_TDSGL_VARIABLES WHERE TR_COMPANY = ? ORDER BY TR_GLCode"),
             {company});
    // Records fill the grid from row 1 without gaps, so the last r is also the number of loaded
    // rows: three records leave Pay_Loaded_Rows at 3. This is what lets a plain comparison with
    // the count tell a stored row from a new one.
    for (int r = 1; !pay.Eof() && r < kGridRows; pay.MoveNext(), ++r) {
        VSF_Pay->SetTextMatrix(r, nat::GlCode, pay["TR_GLCODE"].Str());
        VSF_Pay->SetTextMatrix(r, nat::Line1, pay["TR_PAYMENT_NATURE_L1"].Str());
        VSF_Pay->SetTextMatrix(r, nat::Line2, pay["TR_PAYMENT_NATURE_L2"].Str());
        VSF_Pay->SetTextMatrix(r, nat::Line3, pay["TR_PAYMENT_NATURE_L3"].Str());
        VSF_Pay->SetTextMatrix(r, nat::Status, QStringLiteral("U"));
        VSF_Pay->SetTextMatrix(r, nat::FormNo, pay["TR_RETURNS_FORMNO"].Str());
        Pay_Loaded_Rows = r;
    }
    orv::db::Recordset barr(App_Conn());
    barr.Open(QStringLiteral("SELECT TB_Year, TB_GLCode, TB_Prefix, TB_StartNo, TB_EndNo, TB_NextNo FROM ZB_FIN_TDSCERT_BARREL"
                             " WHERE TB_Company = ? ORDER BY TB_Year, TB_GLCode"),
              {company});
    for (int r = 1; !barr.Eof() && r < kGridRows; barr.MoveNext(), ++r) {
        VSF_Barr->SetTextMatrix(r, bar::Year, barr["TB_YEAR"].Str());
        VSF_Barr->SetTextMatrix(r, bar::GlCode, barr["TB_GLCODE"].Str());
        VSF_Barr->SetTextMatrix(r, bar::Prefix, barr["TB_PREFIX"].Str());
        VSF_Barr->SetTextMatrix(r, bar::StartNo, barr["TB_STARTNO"].Str());
        VSF_Barr->SetTextMatrix(r, bar::EndNo, barr["TB_ENDNO"].Str());
        VSF_Barr->SetTextMatrix(r, bar::NextNo, barr["TB_NEXTNO"].Str());
        VSF_Barr->SetTextMatrix(r, bar::Status, QStringLiteral("U"));
        // Both lists grow by one entry for each loaded row, so grid row r belongs to entry r - 1.
        // Delete_Row and Write rely on this.
        loadedStart_ << barr["TB_STARTNO"].Lng();
        loadedNext_ << barr["TB_NEXTNO"].Lng();
        Barr_Loaded_Rows = r;
    }
}

// Offers the GL codes whose tax type is 'D' and returns the first column of the choice, the code.
// Both callers treat an empty result as no choice and empty the cell.
QString TDS_Para::Show_Gl_List() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_TAXTYPE = 'D' ORDER BY GM_GLCODE"), {},
                  App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
    return Get_Lov_Object().Get_Column_1();
}

// Does nothing on the heading or on a loaded row, whose code is locked. The cell is written only
// after the search for a duplicate, so a refused code never reaches the grid.
void TDS_Para::Pick_Pay_GL() {
    const int row = VSF_Pay->Row();
    if (row < 1 || row <= Pay_Loaded_Rows) return;
    const QString code = Show_Gl_List();
    if (code.isEmpty()) {
        VSF_Pay->SetTextMatrix(row, nat::GlCode, QString());
        return;
    }
    for (int r = 1; r < VSF_Pay->Rows(); ++r)
        if (VSF_Pay->TextMatrix(r, nat::GlCode) == code) {
            VSF_Pay->SetFocus();
            VSF_Pay->SetCol(nat::GlCode);
            throw orv::db::Refusal(QStringLiteral("This GL Code has already been selected."), vbCritical);
        }
    VSF_Pay->SetTextMatrix(row, nat::GlCode, code);
    VSF_Pay->SetCol(nat::Line1);
}

// Fills the GL code of a new series row. It does nothing on a loaded row or while a single series
// is ticked, the same cases in which BeforeEdit closes the cell.
void TDS_Para::Pick_Barr_GL() {
    const int row = VSF_Barr->Row();
    if (row < 1 || row <= Barr_Loaded_Rows || Chk_Series->isChecked()) return;
    const QString year = VSF_Barr->TextMatrix(row, bar::Year);
    // The duplicate check compares year and GL code together, so the year must be known before a
    // code is chosen.
    if (year.isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Enter Year."), vbExclamation);
    }
    const QString code = Show_Gl_List();
    if (code.isEmpty()) {
        VSF_Barr->SetTextMatrix(row, bar::GlCode, QString());
        return;
    }
    for (int r = 1; r < VSF_Barr->Rows(); ++r) {
        if (VSF_Barr->TextMatrix(r, bar::Year).isEmpty() && VSF_Barr->TextMatrix(r, bar::GlCode).isEmpty()) break;
        // The same GL code may appear under different years. With 2023 and code A in the grid,
        // 2024 and code A passes, while a second 2023 and code A is refused.
        if (VSF_Barr->TextMatrix(r, bar::Year) == year && VSF_Barr->TextMatrix(r, bar::GlCode) == code) {
            VSF_Barr->SetFocus();
            VSF_Barr->SetCol(bar::Year);
            throw orv::db::Refusal(QStringLiteral("Barrels for the year ") + year + QStringLiteral(" and GL Code ") + code +
                                       QStringLiteral("\r\nhave already been defined."),
                                   vbOKOnly);
        }
    }
    VSF_Barr->SetTextMatrix(row, bar::GlCode, code);
    VSF_Barr->SetCol(bar::Prefix);
}

// Looks at hidden columns as well, so a loaded row counts as filled through its "U" mark even if
// its visible cells are empty.
bool TDS_Para::Row_Has_Data(VSFlexGrid* grid, int row) const {
    for (int c = 0; c < grid->Cols(); ++c)
        if (!grid->TextMatrix(row, c).isEmpty()) return true;
    return false;
}

// Asks first, then deletes a stored row in the database at once, without waiting for a save; a row
// that was never stored only leaves the grid. The database comes before the grid, so an exception
// there leaves the row on the form.
void TDS_Para::Delete_Row(VSFlexGrid* grid) {
    const int row = grid->Row();
    if (save_.Is_View_Only() || row < 1 || !Row_Has_Data(grid, row)) return;
    const bool pay = grid == VSF_Pay;
    const QString question = pay ? QStringLiteral("This record will be permanently removed from the table.")
                                 : QStringLiteral("This record will be deleted permanently.");
    if (MsgBox(question + QStringLiteral("\r\nDo you wish to proceed?"), vbYesNo + vbCritical) != vbYes) return;
    const int company = Tag(Txt_Name).toInt();
    // Worked out before the row is removed and the count goes down, because both change the result
    // of the comparison.
    const bool loaded = row <= (pay ? Pay_Loaded_Rows : Barr_Loaded_Rows);
    if (pay) {
        if (loaded) orv::tax::Delete_Tds_Nature(App_Conn(), company, grid->TextMatrix(row, nat::GlCode));
    } else if (loaded) {
        orv::tax::Delete_Tds_Series(App_Conn(), company, grid->TextMatrix(row, bar::Year), grid->TextMatrix(row, bar::GlCode));
    }
    grid->RemoveItem(row);
    if (loaded) {
        if (pay) {
            --Pay_Loaded_Rows;
        } else {
            --Barr_Loaded_Rows;
            // Keeps the lists in step with the grid. With three loaded rows, deleting row 2
            // removes entry 1; the former row 3 becomes row 2 and its numbers move to entry 1.
            loadedStart_.removeAt(row - 1);
            loadedNext_.removeAt(row - 1);
        }
    }
    MsgBox(pay ? QStringLiteral("Row deleted.") : QStringLiteral("Record deleted."), vbInformation);
    grid->SetFocus();
    // The two columns come from different enums, so both are cast to give the expression one type.
    grid->SetCol(pay ? int(nat::GlCode) : int(bar::Year));
}

// Sets up save_ once, from the constructor. The write callback reads the controls when it is
// called, so it takes their content at the time of the save.
void TDS_Para::Declare_Save() {
    save_.button = Cmd_Save;
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Parameters saved");
}

// Collects the form into plain structures and leaves the writing to Write_Tds_Parameters on the
// connection it is given. Every grid row below the heading is passed on, empty ones included, and
// the stored flags tell loaded records from new ones.
void TDS_Para::Write(orv::db::Connection& c) {
    orv::tax::Tds_Deductor d;
    d.company = Tag(Txt_Name).toInt();
    d.companyName = Txt_Name->text();
    d.add1 = Txt_Addr1->text();
    d.add2 = Txt_Addr2->text();
    d.circle[0] = Txt_Circ1->text();
    d.circle[1] = Txt_Circ2->text();
    d.circle[2] = Txt_Circ3->text();
    d.accNo[0] = Txt_Ac1->text();
    d.accNo[1] = Txt_AC2->text();
    d.pan = Txt_PAN->text();
    d.authority = Txt_Sign->text();
    d.designation = Txt_Desig->text();
    d.place = Txt_Place->text();
    d.single = Chk_Series->isChecked();
    d.stored = Para_Status == QLatin1String("U");
    std::vector<orv::tax::Tds_Nature_Row> natures;
    for (int r = 1; r < VSF_Pay->Rows(); ++r)
        natures.push_back({VSF_Pay->TextMatrix(r, nat::GlCode),
                           {VSF_Pay->TextMatrix(r, nat::Line1), VSF_Pay->TextMatrix(r, nat::Line2),
                            VSF_Pay->TextMatrix(r, nat::Line3)},
                           VSF_Pay->TextMatrix(r, nat::FormNo),
                           VSF_Pay->TextMatrix(r, nat::Status) == QLatin1String("U")});
    std::vector<orv::tax::Tds_Series_Row> series;
    for (int r = 1; r < VSF_Barr->Rows(); ++r) {
        // An empty cell becomes no value instead of 0, so the receiver can tell a missing number
        // from an entered zero.
        const auto number = [this, r](int col) {
            return Typed_Empty(*VSF_Barr, r, col) ? std::nullopt : std::optional<qint64>(Typed_Whole(*VSF_Barr, r, col));
        };
        orv::tax::Tds_Series_Row s{VSF_Barr->TextMatrix(r, bar::Year),   VSF_Barr->TextMatrix(r, bar::GlCode),
                                   VSF_Barr->TextMatrix(r, bar::Prefix), number(bar::StartNo),
                                   number(bar::EndNo),                   number(bar::NextNo),
                                   VSF_Barr->TextMatrix(r, bar::Status) == QLatin1String("U"), {}, {}};
        // A stored row also carries the start and next numbers as they were read, beside those now
        // in the grid. Row 2 takes entry 1 of each list; a new row keeps both at their defaults.
        if (s.stored && r - 1 < loadedStart_.size()) {
            s.loadedStart = loadedStart_[r - 1];
            s.loadedNext = loadedNext_[r - 1];
        }
        series.push_back(s);
    }
    orv::tax::Write_Tds_Parameters(c, d, natures, series);
}
