/*
 * Runs the window that defines one row of ZB_GLMST at a time, with a second face that lists many
 * of them. The boxes are tied to their columns once, in fields_, and loading, clearing and writing
 * a code then go through that one set. Leaving the code box after a change, or picking a code,
 * loads it and sets loaded_, which later decides between update and insert. Saving first asks
 * about balances, then hands over to save_ for the checks, the question and the write. The FBT
 * year ranges live in their own grid and table and are loaded and saved beside the fields. The
 * listing shares the window and hides the entry frames while it is shown.
 */
#include "ledger/forms/Mst_GL.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "ledger/core/GL_Codes.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstring>

using namespace orv::ui;
using orv::typed::Kind;

namespace {


// The letters stored for the account type and the party, in the order of the combo entries: index
// 2 of Cmb_AccType is Expense and gives E, index 5 of Cmb_Appl is Other Parties and gives O.
// Reordering a combo without its string changes what is stored.
const char* const Acc_Types = "ALEI";
const char* const Party_Types = "CSIEDON";

// The active codes of one lookup type, "00" (the type's own row) left out.
QString Sundry_List(int recType, const char* heading) {
    // The heading becomes a column alias, which cannot be a bound value, so it is put into the SQL
    // text itself. Callers must pass a fixed word and never something the user typed.
    return QStringLiteral("SELECT SM_CODE Code, SM_DESC %1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = %2 AND SM_CODE <> '00' "
                          "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE")
        .arg(QLatin1String(heading))
        .arg(recType);
}

// The writing side of the coded fields whose column takes a number: a blank text becomes NULL and
// not 0, so "no company" stays apart from a company numbered 0.
QVariant Number_Or_Null(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QVariant();
    return QVariant(static_cast<qlonglong>(orv::gl::Code_Number(t)));
}

// The columns of the FBT valuation grid.
namespace fbt { enum : int { FromYear, ToYear, Percent, Count }; }

// A valuation percentage as the grid shows it: as stored, with two decimals
// at least ("20.00", "12.3456").
QString Fbt_Percent_Text(const orv::money::Figure& percent) {
    QString text = orv::typed::Figure_Text(percent);
    // Text without a point, such as "20", gets ".00" at once. Otherwise zeros are added until two
    // decimals follow the point: "7.5" has one and becomes "7.50", while "12.3456" has four and is
    // left alone, so no stored digit is lost.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return text + QStringLiteral(".00");
    while (text.size() - point - 1 < 2) text += QLatin1Char('0');
    return text;
}

// The columns of the listing; List_Columns below follows them.
namespace lst {
// The values are the column numbers of the listing from left to right, and Count, kept last, sizes
// both the grid and List_Columns.
enum : int {
    GlCode, Desc, ShortDesc, AccType, CompanyLock, JvLock, BankCode, TaxType, SummaryPost, PartyAppl, DummyFlg, CfCode,
    TaxAudit, Variability, AssetAddition, OldCode, MaintainInv, PeriodYn, Ref1, Ref2, Ref3, Date1, Date2, Date3, ExpGroup,
    EmpNo, TelMobile, RefGl, VmRef, Equity, Activity, StdNarration, LockTeam, Royalty, Fbt, FbtPercent, LockEmployee,
    CashVoucher, Count
};
}

// Describes one column of the listing: its two heading lines, its width on the screen, its width
// in the printed report and the table column it shows.
struct List_Column {
    const char* head0;
    const char* head1;
    int width;
    int printWidth;
    const char* column;  // of ZB_GLMST; empty: worked out
};

// The entries must stand in the order of the lst values, as the position is the sole link between
// them. One too many does not compile, but a missing one leaves null pointers at the end, which
// cmd_view_Click would read through. An entry with an empty column name needs its own line in
// cmd_view_Click to be filled.
const List_Column List_Columns[lst::Count] = {
    {"GLCode", "", 1000, 6, "GM_GLCODE"},
    {"Description", "", 2500, 40, "GM_GLDESC"},
    {"Short", "Description", 2000, 12, "GM_SHORT_DESC"},
    {"A/C Type", "", 1000, 8, "GM_ACC_TYPE"},
    {"Lock TO", "Company", 1000, 7, "GM_COMPANY_LOCK"},
    {"Lock", "For JV", 1000, 6, "GM_JV_LOCK"},
    {"Bank Code", "", 1000, 9, "GM_BANK_CODE"},
    {"TaxType", "", 1000, 7, "GM_TAXTYPE"},
    {"Summary", "Posting", 1000, 7, "GM_DETAIL_SUMMARY_POST"},
    {"Party", "Applicable", 1000, 10, "GM_PARTY_APPL"},
    {"Dummy", "Flag", 1000, 5, "GM_DUMMY_FLG"},
    {"CF Code", "", 1000, 7, ""},
    {"Tax", "Audit", 1000, 5, "GM_TAXAUDIT_WINDOW"},
    {"Variability", "", 1000, 11, "GM_VARIABILITY"},
    {"Asset", "Addition", 1000, 8, "GM_ASSET_ADDITION"},
    {"Old Code", "", 1000, 10, "GM_OLDCODE"},
    {"Maintain", "Inventory", 1000, 9, "GM_MAINTAIN_INV"},
    {"Period", "Required", 1000, 8, "GM_PERIOD_YN"},
    {"Reference1", "", 1500, 25, "GM_REF1"},
    {"Reference2", "", 1500, 25, "GM_REF2"},
    {"Reference3", "", 1500, 25, "GM_REF3"},
    {"Date1", "", 1500, 25, "GM_DATE1"},
    {"Date2", "", 1500, 25, "GM_DATE2"},
    {"Date3", "", 1500, 25, "GM_DATE3"},
    {"Expense", "Group", 1000, 7, "GM_EXP_GROUP"},
    {"Employee No", "", 1300, 11, "GM_EMPNO"},
    {"Tel/Mobile", "", 1000, 10, "GM_TEL_MOBILE"},
    {"Ref GLCode", "", 1000, 10, "GM_REF_GL"},
    {"Vehicle", "Reference", 1500, 9, "GM_VM_REF"},
    {"Equity", "", 550, 6, "GM_EQUITY_YN"},
    {"Activity", "", 1700, 15, ""},
    {"Standard", "Narration", 2000, 30, "GM_STD_NARRATION"},
    {"Lock To", "Team", 1500, 15, ""},
    {"Royalty", "Applicable", 1500, 10, ""},
    {"FBT", "", 800, 3, "GM_FBT_YN"},
    {"FBT", "Percent", 1000, 7, "GM_FBT_PERCENT"},
    {"Lock To", "Employee", 1500, 0, ""},
    {"Allow for", "Cash Voucher", 1500, 0, ""},
};

} // namespace

// The frames are built before Declare_Fields, because that method hands the widgets' pointers to
// fields_ and needs them to exist. The stamps are created first so that they stand above the
// code's own fields in the left column.
Mst_GL::Mst_GL() {
    setWindowTitle(QStringLiteral("Define GL Codes"));
    auto* outer = new QVBoxLayout(this);
    auto* left = new QVBoxLayout;
    stamps_ = new Stamp_Box(*this, *left);
    Build_Entry_Face();
    Build_Info_Frame();
    Build_Fbt_Frame();
    Build_List_Face();
    Declare_Fields();
    // The code's own fields (under the stamps) and its flags side by side:
    // one above the other the window is taller than a laptop's screen.
    auto* faces = new QHBoxLayout;
    left->addWidget(Frame1);
    left->addStretch(1);
    faces->addLayout(left, 1);
    faces->addWidget(Frame5, 1, Qt::AlignTop);
    outer->addLayout(faces);
    // These four go below the two side-by-side frames. Three of them start hidden and are opened
    // by their buttons; the button bar in Frame2 stays visible.
    for (QWidget* w : {static_cast<QWidget*>(fra_Info), static_cast<QWidget*>(Frm_FBT_Valuation),
                       static_cast<QWidget*>(Frame2), static_cast<QWidget*>(frame_grid)})
        outer->addWidget(w);
    fra_Info->hide();
    Frm_FBT_Valuation->hide();
    frame_grid->hide();
}

void Mst_GL::Build_Entry_Face() {
    Frame1 = Named(new QGroupBox(this), "Frame1");
    Form_Rows main(Frame1, true);
    const Pick_Row code = main.Pick("Txt_Code", "Cmd_Code", QStringLiteral("GL Code"), {.max = 5});
    Txt_Code = code.box;
    Cmd_Code = code.button;
    Txt_Desc = main.Text("Txt_Desc", QStringLiteral("Description"), {.max = 40});
    Txt_SDesc = main.Text("Txt_SDesc", QStringLiteral("Short Desc"), {.max = 20});
    Cmb_AccType = Named(new QComboBox(Frame1), "Cmb_AccType");
    // The order must match Acc_Types, as the position chosen here picks the letter that is stored.
    Cmb_AccType->addItems({QStringLiteral("Asset"), QStringLiteral("Liability"), QStringLiteral("Expense"), QStringLiteral("Income")});
    main.Add(Cmb_AccType, QStringLiteral("A/c Type"));
    Cmb_Appl = Named(new QComboBox(Frame1), "Cmb_Appl");
    // The order must match Party_Types, with Not Applicable last at index 6, the position used as
    // the default of a new code.
    Cmb_Appl->addItems({QStringLiteral("Client"), QStringLiteral("Supplier"), QStringLiteral("Issuer"), QStringLiteral("Employee"),
                        QStringLiteral("Depositor"), QStringLiteral("Other Parties"), QStringLiteral("Not Applicable")});
    main.Add(Cmb_Appl, QStringLiteral("Party Applicable"));
    const Pick_Row comp = main.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Lock to Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    Txt_Bank = main.Text("Txt_Bank", QStringLiteral("Bank Code"), {.max = 3});
    // a bank code of three digits at most
    Set_Kind(Txt_Bank, Kind::Of_Column(QStringLiteral("ZB_GLMST"), QStringLiteral("GM_BANK_CODE")).At_Most(orv::money::Figure{999, 0}));
    const Pick_Row tax = main.Pick("Txt_TaxAppl", "Cmd_TaxAppl", QStringLiteral("Tax Applicable"), {.readOnly = true});
    Txt_TaxAppl = tax.box;
    Cmd_TaxAppl = tax.button;
    cbo_TaxGroup = Named(new QComboBox(Frame1), "cbo_TaxGroup");
    // The position maps to the letters I, C, P, R, B and G in the GM_TDS_FORM field, so an entry
    // added or moved here needs the same change in Declare_Fields.
    cbo_TaxGroup->addItems({QStringLiteral("Interest"), QStringLiteral("Contract"), QStringLiteral("Proffessional"),
                            QStringLiteral("Rent"), QStringLiteral("Brokarage"), QStringLiteral("Capital Gain")});
    main.Add(cbo_TaxGroup);
    const Pick_Row taxWin = main.Pick("Txt_Taxwin", "Cmd_TaxWin", QStringLiteral("Tax Window"), {.readOnly = true});
    Txt_Taxwin = taxWin.box;
    Cmd_TaxWin = taxWin.button;
    const Pick_Row cf = main.Pick("Txt_CFCode", "Cmd_CFCode", QStringLiteral("CashFlow Code"), {.readOnly = true});
    Txt_CFCode = cf.box;
    Cmd_CFCode = cf.button;
    Txt_Std_Narration = Named(new QPlainTextEdit(Frame1), "Txt_Std_Narration");
    Txt_Std_Narration->setMaximumHeight(60);
    main.Add(Txt_Std_Narration, QStringLiteral("Standard Narration"));
    chk_Net_CF = main.Check("chk_Net_CF", QStringLiteral("Display Net Balance"));
    chk_tds_appl = main.Check("chk_tds_appl", QStringLiteral("TDS Applicable"));
    Chk_Royalty_Appl = main.Check("Chk_Royalty_Appl", QStringLiteral("Royalty Applicable"));
    // Kept out of view: nothing on the window shows them.
    chk_FBT_YN = main.Check("chk_FBT_YN", QStringLiteral("FBT Applicable"));
    txt_FBT_Percent = main.Text("txt_FBT_Percent", QStringLiteral("FBT Valuation %"));
    chk_FBT_YN->hide();
    txt_FBT_Percent->hide();
    // The percentage box was the last row added, so its label is in row Row() - 1, column 0. The
    // label is a widget of its own and would stay on the window if just the box were hidden.
    if (auto* label = main.Layout()->itemAtPosition(main.Row() - 1, 0)) label->widget()->hide();

    Frame5 = Named(new QGroupBox(this), "Frame5");
    Form_Rows flags(Frame5, true);
    Txt_OldCode = flags.Text("Txt_OldCode", QStringLiteral("Old Code"), {.max = 10});
    Cmb_Variable = Named(new QComboBox(Frame5), "Cmb_Variable");
    // Stored as F, V or S by position; see GM_VARIABILITY in Declare_Fields.
    Cmb_Variable->addItems({QStringLiteral("Fixed"), QStringLiteral("Variable"), QStringLiteral("Semi Variable")});
    flags.Add(Cmb_Variable, QStringLiteral("Variablity"));
    Cmb_Activity = Named(new QComboBox(Frame5), "Cmb_Activity");
    flags.Add(Cmb_Activity, QStringLiteral("Lock To Business Activity"));
    // Adds a Yes/No pair of radio buttons as one titled row and returns the two buttons through
    // the reference arguments, Yes first.
    auto pair = [&](Form_Rows& rows, const QString& title, const char* yes, const char* no, QRadioButton*& y, QRadioButton*& n) {
        const auto o = rows.Options(title, {{yes, QStringLiteral("Yes")}, {no, QStringLiteral("No")}});
        y = o[0];
        n = o[1];
    };
    pair(flags, QStringLiteral("Dummy"), "Opt_Yes", "Opt_No", Opt_Yes, Opt_No);
    pair(flags, QStringLiteral("Lock for JV"), "Opt_JVYes", "Opt_JVNo", Opt_JVYes, Opt_JVNo);
    // The asset flag and the inventory box share a frame so that both can be locked with one call:
    // Populate_GL disables the frame for a stored code, and a new code enables it again.
    Frame_Ast_Addn = Named(new QGroupBox(Frame5), "Frame_Ast_Addn");
    Form_Rows asset(Frame_Ast_Addn, true);
    pair(asset, QStringLiteral("Asset Addition "), "Opt_AssetYes", "Opt_AssetNo", Opt_AssetYes, Opt_AssetNo);
    Chk_Inventory = asset.Check("Chk_Inventory", QStringLiteral("Maintain Inventory"));
    flags.Add(Frame_Ast_Addn);
    Chk_SummPost = flags.Check("Chk_SummPost", QStringLiteral("Summary Posting"));
    Chk_Active = flags.Check("Chk_Active", QStringLiteral("Active"));
    const Pick_Row team = flags.Pick("txt_lock_team", "cmd_lock_team", QStringLiteral("Lock To Team"), {.readOnly = true});
    txt_lock_team = team.box;
    cmd_lock_team = team.button;
    const Pick_Row employee = flags.Pick("txt_Lock_Employee", "cmd_Lock_Employee", QStringLiteral("Lock To Employee"), {.readOnly = true});
    txt_Lock_Employee = employee.box;
    cmd_Lock_Employee = employee.button;
    pair(flags, QStringLiteral("Allow for Cash Expenses"), "opt_cv_yes", "opt_cv_no", opt_cv_yes, opt_cv_no);

    Frame2 = Named(new QGroupBox(this), "Frame2");
    auto* bar = new QVBoxLayout(Frame2);
    Button_Strip strip(this, *bar);
    Cmd_FBT_Valuation = strip.Add("Cmd_FBT_Valuation", "CERT", QStringLiteral("FBT Valuation"), [this] {
        Frm_FBT_Valuation->show();
        Frm_FBT_Valuation->raise();
    });
    cmd_list = strip.Add("cmd_list", "LISTING", QStringLiteral("List"), [this] { cmd_list_Click(); });
    cmd_add_info = strip.Add("cmd_add_info", "CERT", QStringLiteral("Additional Information"), [this] { fra_Info->show(); });
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { Cmd_Save_Click(); });
    // Called here because save_ takes the pointer to Cmd_Save, which exists from the line above
    // on.
    Declare_Save();
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // The code box and the narration box need focus and key events, which eventFilter handles;
    // without these two calls, typing a code and leaving the box would load nothing.
    Txt_Code->installEventFilter(this);
    Txt_Std_Narration->installEventFilter(this);
    On(Cmd_Code, &QPushButton::clicked, this, [this] { Cmd_Code_Click(); });
    On(Cmd_Comp, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Comp, QStringLiteral("Company"));
    });
    On(Cmd_TaxAppl, &QPushButton::clicked, this, [this] { Cmd_TaxAppl_Click(); });
    On(Cmd_CFCode, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_CFCode, QStringLiteral("SELECT CD_DESC Cash_Flow, CD_CF_CODE Code FROM ZB_FIN_CFCODES ORDER BY CD_CF_CODE"), {},
                  QStringLiteral("Select Cash Flow"), 2, 1, 1);
    });
    On(cmd_lock_team, &QPushButton::clicked, this,
       [this] { Pick_Into(txt_lock_team, Sundry_List(10, "Team"), {}, QStringLiteral("Select Team")); });
    On(cmd_Lock_Employee, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_Lock_Employee,
                  QStringLiteral("SELECT EM_EMP_CODE Code, EM_NAME Name FROM ZB_EMPMST WHERE EM_ACTIVE_FLG = 'Y' ORDER BY EM_EMP_CODE"), {},
                  QStringLiteral("Select Employee"));
    });
}

// Builds the frame of less used fields. They belong to the same row as the main ones and are
// loaded, cleared and written with them through fields_, so the frame can stay hidden without
// losing anything.
void Mst_GL::Build_Info_Frame() {
    fra_Info = Named(new QGroupBox(QStringLiteral("Additional Information"), this), "fra_Info");
    Form_Rows info(fra_Info, true);
    const char* refNames[4] = {"txt_Ref1", "txt_ref2", "txt_ref3", "txt_ref4"};
    // The four reference boxes are kept in an array so that Declare_Fields can tie them to GM_REF1
    // to GM_REF4 in a loop: index 0 belongs to GM_REF1.
    for (int i = 0; i < 4; ++i) txt_Ref[i] = info.Text(refNames[i], QStringLiteral("Reference %1").arg(i + 1), {.max = 25});
    const char* dateNames[3] = {"txt_date1", "txt_date2", "txt_date3"};
    for (int i = 0; i < 3; ++i) txt_date[i] = info.Text(dateNames[i], QStringLiteral("Date %1").arg(i + 1), {.max = 25});
    const Pick_Row expense = info.Pick("txt_exp_grp", "cmd_exgrp", QStringLiteral("Expense Group"), {.readOnly = true});
    txt_exp_grp = expense.box;
    cmd_exgrp = expense.button;
    const Pick_Row vehicle = info.Pick("txt_vehdata_grp", "cmd_vdgrp", QStringLiteral("Vehicle Data Group"), {.readOnly = true});
    txt_vehdata_grp = vehicle.box;
    cmd_vdgrp = vehicle.button;
    chk_refGL = info.Check("chk_refGL", QStringLiteral("Ref GL Code"));
    chk_tel = info.Check("chk_tel", QStringLiteral("Telephone/Mobile No."));
    chk_employee = info.Check("chk_employee", QStringLiteral("Employee No."));
    Chk_period = info.Check("Chk_period", QStringLiteral("Period Required"));
    chk_equity = info.Check("chk_equity", QStringLiteral("Equity"));
    cmd_OK = Named(new QPushButton(fra_Info), "cmd_OK");
    info.Add(Picture_Button_Panel(cmd_OK, QStringLiteral("TICK"), QStringLiteral("OK")));

    On(cmd_exgrp, &QPushButton::clicked, this,
       [this] { Pick_Into(txt_exp_grp, Sundry_List(29, "Description"), {}, QStringLiteral("Select Expense Group")); });
    On(cmd_vdgrp, &QPushButton::clicked, this,
       [this] { Pick_Into(txt_vehdata_grp, Sundry_List(32, "Description"), {}, QStringLiteral("Select Vehicle Data Group")); });
    On(cmd_OK, &QPushButton::clicked, this, [this] {
        // OK stores nothing by itself; it closes the frame and leads the user on to Save, provided
        // that button is enabled, as a disabled one cannot take the focus.
        fra_Info->hide();
        if (Cmd_Save->isEnabled()) Try_Set_Focus(Cmd_Save);
    });
}

// Builds the grid of year ranges and percentages and ties its events. Typing in it changes the
// grid alone; the rows reach the table when the code is saved.
void Mst_GL::Build_Fbt_Frame() {
    Frm_FBT_Valuation = Named(new QGroupBox(QStringLiteral("FBT Valuation %"), this), "Frm_FBT_Valuation");
    auto* v = new QVBoxLayout(Frm_FBT_Valuation);
    vsf_fbt_valuation = Named(new VSFlexGrid(Frm_FBT_Valuation), "vsf_fbt_valuation");
    vsf_fbt_valuation->setMinimumHeight(120);
    v->addWidget(vsf_fbt_valuation);
    Cmd_FBT_Valuation_OK = Named(new QPushButton(Frm_FBT_Valuation), "Cmd_FBT_Valuation_OK");
    v->addWidget(Picture_Button_Panel(Cmd_FBT_Valuation_OK, QStringLiteral("TICK"), QStringLiteral("OK")));

    auto* grid = vsf_fbt_valuation;
    On(grid, &VSFlexGrid::GotFocus, this, [this] {
        // With an empty first line the cursor is put on From Year, where an entry has to begin.
        if (vsf_fbt_valuation->TextMatrix(1, fbt::FromYear).isEmpty()) vsf_fbt_valuation->SetCol(fbt::FromYear);
    });
    On(grid, &VSFlexGrid::EnterCell, this, [this] { Fbt_EnterCell(); });
    On(grid, &VSFlexGrid::ValidateEdit, this, [this](int, int col, bool&) {
        if (col > fbt::ToYear) return;
        // A year is four digits or nothing: the bare mask, or a part of a
        // year, leaves the cell empty.
        QString t = vsf_fbt_valuation->EditText();
        // The mask leaves underscores where nothing was typed. "20__" becomes "20", which is not
        // four characters long, so the cell is emptied; "2005" passes as it is.
        t.remove(QLatin1Char('_'));
        t = t.trimmed();
        bool digits = t.size() == 4;
        for (QChar ch : t) digits = digits && ch.isDigit();
        vsf_fbt_valuation->SetEditText(digits ? t : QString());
    });
    On(grid, &VSFlexGrid::AfterEdit, this, [this](int row, int col) { Fbt_AfterEdit(row, col); });
    On(Cmd_FBT_Valuation_OK, &QPushButton::clicked, this, [this] {
        // When the check throws, the line that hides the frame is not reached, so the user stays
        // in front of the grid and can complete it.
        Check_FBT_Valuation();
        Frm_FBT_Valuation->hide();
    });
}

// Builds the listing face: the filters on top, the grid below and its buttons at the bottom. The
// grid inside PG gets its columns later, in Init_List_Grid, and until then listGrid_ is not
// usable.
void Mst_GL::Build_List_Face() {
    frame_grid = Named(new QGroupBox(this), "frame_grid");
    auto* v = new QVBoxLayout(frame_grid);
    Form_Rows filters(frame_grid);
    v->addLayout(filters.Layout());
    const Pick_Row from = filters.Pick("Txt_GL_From", "cmd_gl_from", QStringLiteral("GL Code From"), {.readOnly = true});
    Txt_GL_From = from.box;
    cmd_gl_from = from.button;
    const Pick_Row to = filters.Pick("txt_gl_to", "cmd_gl_to", QStringLiteral("To"), {.readOnly = true});
    txt_gl_to = to.box;
    cmd_gl_to = to.button;
    cmb_actype = Named(new QComboBox(frame_grid), "cmb_actype");
    // A blank entry stands first and means "no filter". The list combos are therefore shifted by
    // one against those of the entry face: Asset is 1 here and 0 there.
    cmb_actype->addItems({QString(), QStringLiteral("Asset"), QStringLiteral("Liability"), QStringLiteral("Expense"), QStringLiteral("Income")});
    cmb_actype->setCurrentIndex(-1);
    filters.Add(cmb_actype, QStringLiteral("A/c Type"));
    cmb_party = Named(new QComboBox(frame_grid), "cmb_party");
    cmb_party->addItems({QString(), QStringLiteral("Client"), QStringLiteral("Supplier"), QStringLiteral("Issuer"), QStringLiteral("Employee"),
                         QStringLiteral("Depositor"), QStringLiteral("Other Parties"), QStringLiteral("Not Applicable")});
    cmb_party->setCurrentIndex(-1);
    filters.Add(cmb_party, QStringLiteral("Party Applicable"));
    Chk_List_Royalty_Appl = filters.Check("Chk_List_Royalty_Appl", QStringLiteral("Royalty Applicable"));
    const auto status = filters.Options(QString(), {{"opt_active", QStringLiteral("Active")},
                                                    {"opt_inactive", QStringLiteral("Inactive")},
                                                    {"opt_all", QStringLiteral("All")}});
    opt_active = status[0];
    opt_inactive = status[1];
    opt_all = status[2];
    // Checked before the toggled signals are connected further down, so choosing the default does
    // not run Empty_List_Grid while the face is still being built.
    opt_all->setChecked(true);
    cmd_view = Named(new QPushButton(QStringLiteral("View"), frame_grid), "cmd_view");
    filters.Add(cmd_view);
    PG = Named(new PrintGrid(frame_grid), "PG");
    PG->setMinimumHeight(240);
    v->addWidget(PG);
    Button_Strip strip(this, *v);
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { cmd_Print_Click(); });
    cmd_export = strip.Add("cmd_export", "EXCEL", QStringLiteral("Export To Excel"), [this] { PG->Export_To_Excel(); });
    cmd_back = strip.Add("cmd_back", "", QStringLiteral("Back"), [this] { cmd_back_Click(); });

    On(cmd_gl_from, &QPushButton::clicked, this, [this] { Pick_Range(Txt_GL_From); });
    On(cmd_gl_to, &QPushButton::clicked, this, [this] { Pick_Range(txt_gl_to); });
    for (QRadioButton* o : {opt_active, opt_inactive, opt_all})
        On(o, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the choice toggles two buttons, the old one off and the new one on;
            // reacting to "on" alone empties the list once.
            if (on) Empty_List_Grid(true);
        });
    On(cmd_view, &QPushButton::clicked, this, [this] { cmd_view_Click(); });
}

void Mst_GL::Declare_Fields() {
    using orv::db::Field;
    // Makes the function that turns a code into its description for one lookup type: describe(11)
    // serves the tax types, 29 the expense groups, 32 the vehicle data groups and 10 the teams.
    // The numbers must match the ones used in the corresponding pick lists.
    auto describe = [](int recType) { return [recType](const QString& code) { return Get_Sundry_Desc(recType, code); }; };
    // Ties each control to its column of ZB_GLMST. The set serves three ways: Load fills the
    // controls from a row, Fill copies them into the row to be written, and Clear gives them their
    // new-code values. A column added here takes part in all three without further code. Coded
    // boxes show the description and keep the code in their tag.
    fields_.Text(Txt_Desc, QStringLiteral("GM_GLDESC"))
        .Text(Txt_SDesc, QStringLiteral("GM_SHORT_DESC"))
        .Letter(Cmb_AccType, QStringLiteral("GM_ACC_TYPE"), QLatin1String(Acc_Types), 0)
        .Letter(Cmb_Appl, QStringLiteral("GM_PARTY_APPL"), QLatin1String(Party_Types), 6)
        .Yes_No(Opt_Yes, Opt_No, QStringLiteral("GM_DUMMY_FLG"))
        .Coded(Txt_Comp, QStringLiteral("GM_COMPANY_LOCK"),
               [](const QString& code) { return Get_Company_Name(static_cast<int>(orv::typed::Shown_Whole(code))); },
               Number_Or_Null)
        .Yes_No(Opt_JVYes, Opt_JVNo, QStringLiteral("GM_JV_LOCK"))
        .Add({QStringLiteral("GM_BANK_CODE"), [this](const Field& f) { Txt_Bank->setText(f.Str()); },
              [this] { return Typed_Empty(Txt_Bank) ? QVariant() : QVariant(Typed_Whole(Txt_Bank)); },
              [this] { Txt_Bank->clear(); }})
        .Coded(Txt_TaxAppl, QStringLiteral("GM_TAXTYPE"), describe(11))
        .Check(Chk_SummPost, QStringLiteral("GM_DETAIL_SUMMARY_POST"), false, QStringLiteral("S"), QStringLiteral("D"))
        .Coded(Txt_CFCode, QStringLiteral("GM_CF_CODE"),
               [this](const QString& code) { return Get_CFCode_Desc(orv::gl::Code_Number(code)); }, Number_Or_Null)
        // Written as shown, and only over a stored code (a new code has none).
        .Add({QStringLiteral("GM_TAXAUDIT_WINDOW"), [this](const Field& f) { Txt_Taxwin->setText(f.Str()); },
              [this] { return !loaded_ ? QVariant() : QVariant(Txt_Taxwin->text()); }, [this] { Txt_Taxwin->clear(); }})
        // A code without a variability keeps none, so that saving it again
        // does not make it "Fixed".
        .Letter(Cmb_Variable, QStringLiteral("GM_VARIABILITY"), QStringLiteral("FVS"), -1)
        .Yes_No(Opt_AssetYes, Opt_AssetNo, QStringLiteral("GM_ASSET_ADDITION"))
        .Text(Txt_OldCode, QStringLiteral("GM_OLDCODE"))
        .Check(Chk_Inventory, QStringLiteral("GM_MAINTAIN_INV"))
        .Check(Chk_period, QStringLiteral("GM_PERIOD_YN"));
    for (int i = 0; i < 4; ++i) fields_.Text(txt_Ref[i], QStringLiteral("GM_REF%1").arg(i + 1));
    for (int i = 0; i < 3; ++i) fields_.Text(txt_date[i], QStringLiteral("GM_DATE%1").arg(i + 1));
    fields_.Coded(txt_exp_grp, QStringLiteral("GM_EXP_GROUP"), describe(29))
        .Check(chk_employee, QStringLiteral("GM_EMPNO"))
        .Check(chk_tel, QStringLiteral("GM_TEL_MOBILE"))
        .Check(chk_refGL, QStringLiteral("GM_REF_GL"))
        .Coded(txt_vehdata_grp, QStringLiteral("GM_VM_REF"), describe(32))
        .Check(chk_equity, QStringLiteral("GM_EQUITY_YN"))
        .Check(Chk_Active, QStringLiteral("GM_ACTIVE_YN"), true)
        // The TDS form belongs to the deducted tax type alone.
        .Add({QStringLiteral("GM_TDS_FORM"),
              [this](const Field& f) {
                  // The length is tested first because indexOf finds an empty string at position
                  // 0, which would show a code without a form as Interest. A stored "R" is found
                  // at 3 and shows Rent; an unknown letter gives -1 and leaves the combo blank.
                  const int i = f.Str().size() == 1 ? static_cast<int>(QStringLiteral("ICPRBG").indexOf(f.Str())) : -1;
                  // Depends on the tag of Txt_TaxAppl, so the tax type has to be in place before
                  // this field is loaded.
                  cbo_TaxGroup->setCurrentIndex(Tag(Txt_TaxAppl) == QLatin1String("D") ? i : -1);
              },
              [this] {
                  const int i = cbo_TaxGroup->currentIndex();
                  // Writes NULL unless the combo is enabled and has a choice. The enabled state
                  // stands for the deducted tax type, so a form chosen earlier is not stored after
                  // the tax type has changed to another one.
                  return cbo_TaxGroup->isEnabled() && i >= 0 && i < 6 ? QVariant(QString(QStringLiteral("ICPRBG").at(i))) : QVariant();
              },
              [this] { cbo_TaxGroup->setCurrentIndex(-1); }})
        .Add({QStringLiteral("GM_LOCK_ACTIVITY"),
              [this](const Field& f) {
                  const QString activity = Get_Segment_Desc(f.Str());
                  // A code with no activity description shows the first entry. A description that
                  // is not in the combo makes findText return -1, which leaves the combo blank.
                  Cmb_Activity->setCurrentIndex(activity.isEmpty() ? 0 : Cmb_Activity->findText(activity));
              },
              [this] { return QVariant(Get_Segment_Code(Cmb_Activity->currentText())); },
              [this] { Cmb_Activity->setCurrentIndex(0); }})
        .Text(Txt_Std_Narration, QStringLiteral("GM_STD_NARRATION"))
        .Coded(txt_lock_team, QStringLiteral("GM_LOCK_TEAM"), describe(10))
        .Check(chk_Net_CF, QStringLiteral("GM_NET_CASHFLOW"), true)
        .Check(Chk_Royalty_Appl, QStringLiteral("GM_ROYALTY_YN"))
        .Check(chk_tds_appl, QStringLiteral("GM_TDS_APPL_YN"))
        .Coded(txt_Lock_Employee, QStringLiteral("GM_LOCK_EMPLOYEE"), [](const QString& code) { return Get_Employee_Name(code); })
        .Yes_No(opt_cv_yes, opt_cv_no, QStringLiteral("GM_CASH_VOUCHER_ALLOW"));
}

void Mst_GL::Set_Button_Pictures() {
    Set_Button_Picture(Cmd_Code, QStringLiteral("ELLIPSIS"));
    // The dots stand in when no picture could be set, so the button is not left blank.
    if (Cmd_Code->icon().isNull()) Cmd_Code->setText(QStringLiteral("..."));
    // Room for the picture and the dots both (the style's least button width
    // is far wider).
    const int picture = Cmd_Code->icon().isNull() ? 0 : Cmd_Code->iconSize().width() + 4;
    // A picture 16 wide with text 10 wide gives 16 + 4 + 10 + 14 = 44; without either the sum is
    // 14 and the minimum of 28 holds.
    Cmd_Code->setFixedWidth(std::max(28, picture + Cmd_Code->fontMetrics().horizontalAdvance(Cmd_Code->text()) + 14));
}

// Puts the window into the state of a new code. The segment list has to be loaded before its combo
// is filled, and the combo filled before its first entry can be selected.
void Mst_GL::Form_Load() {
    save_.View_Only(g_ViewOnly == -1);
    chk_tds_appl->setChecked(false);
    Center_Form(*this);
    Cmb_AccType->setCurrentIndex(0);
    Cmb_Appl->setCurrentIndex(6);
    Set_Button_Pictures();
    fra_Info->hide();
    // Segments made after start-up are offered too.
    if (g_SegmentDescList.isEmpty()) Load_Segment_Lists();
    Fill_Segment_Combo(Cmb_Activity);
    Cmb_Activity->setCurrentIndex(0);
    Chk_Active->setChecked(true);
    // Set by hand to match the Active box just checked, because no row has been read that could
    // tell it. Cmd_Save_Click compares the two to notice that a code is being made inactive.
    mWasActive = 1;
    Show_New_Stamps();
    Frame_Ast_Addn->setEnabled(true);
    Init_FBT_Grid();
    // The other defaults of a new code.
    Cmb_Variable->setCurrentIndex(-1);
    cbo_TaxGroup->setCurrentIndex(-1);
    cbo_TaxGroup->setEnabled(false);
    chk_Net_CF->setChecked(true);
    Opt_No->setChecked(true);
    Opt_JVNo->setChecked(true);
    Opt_AssetNo->setChecked(true);
    opt_cv_no->setChecked(true);
}

QString Mst_GL::Get_CFCode_Desc(long cfCode) { return orv::gl::Get_CFCode_Desc(App_Conn(), cfCode); }

// Watches two boxes. Leaving the code box with a text other than the one it had on entry loads
// that code; the narration box shows its hint while it has the focus and opens the list of
// standard narrations on F9.
bool Mst_GL::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == Txt_Code && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The window itself losing the focus (a message box, another
        // program) is no leaving of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (type == QEvent::FocusIn) {
                // Remembered on entry so that merely passing through the box does not reload the
                // code and wipe out unsaved changes in the other fields.
                mCodeOnFocus = Txt_Code->text();
            } else if (!loadingCode_ && Txt_Code->text() != mCodeOnFocus && !Txt_Code->text().isEmpty()) {
                // Updated before the load, so that leaving the box again with the same text does
                // not start a second load, even when the first one failed.
                mCodeOnFocus = Txt_Code->text();
                Guard([this] { Populate_GL(); }, vbOKOnly, this);
            }
        }
    } else if (watched == Txt_Std_Narration) {
        if (type == QEvent::FocusIn) Show_List_Hint();
        else if (type == QEvent::FocusOut) Clear_Status_Hint();
        else if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9) {
            // Guard handles what the load or the list throws, since an exception must not leave a
            // Qt event handler.
            Guard([this] { Txt_Std_Narration_F9(); }, vbOKOnly, this);
            // Reports the key as handled, so F9 is not passed on to the text box.
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void Mst_GL::Show_New_Stamps() {
    stamps_->Show_New();
}

void Mst_GL::Reset_GL_Fields() {
    // The order matters. The first two lines blank the boxes and set the combos to their first
    // entry, including those of the listing; fields_.Clear then puts the real defaults over that,
    // such as Not Applicable for the party and no entry for the variability. The code box is
    // blanked too, so a caller that still needs the code has to copy it first.
    Clear_Text_Boxes(*this);
    for (QComboBox* c : findChildren<QComboBox*>()) c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    // Every field takes its new-code value, so that nothing of the code
    // shown before carries into the next one.
    fields_.Clear();
    chk_FBT_YN->setChecked(false);
    // Undoes the lock that Populate_GL puts on the party of a stored code.
    Cmb_Appl->setEnabled(true);
    fra_Info->hide();
    cbo_TaxGroup->setEnabled(false);
}

// Starts a new code. With loaded_ false the next save inserts, and the save button, disabled after
// a successful save, is allowed again.
void Mst_GL::Cmd_Clear_Click() {
    Reset_GL_Fields();
    Show_New_Stamps();
    loaded_ = false;
    Frame_Ast_Addn->setEnabled(true);
    save_.Allow(true);
    Reset_FBT_Grid();
}

void Mst_GL::Cmd_Code_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE GLCode, GM_GLDESC Description, GM_PARTY_APPL FROM ZB_GLMST ORDER BY GM_GLCODE"), App_Conn(),
                  2, QStringLiteral("Select GL Code"), 0, 0);
    const Lov_Picker pick = Get_Lov_Object();
    // Marks the text as set by the program, so that a focus change meanwhile does not make
    // eventFilter load the code as well; the load follows below, once.
    loadingCode_ = true;
    Txt_Code->setText(pick.Get_Column_1());
    Txt_Desc->setText(pick.Get_Column_2());
    loadingCode_ = false;
    // An empty pick leaves the box empty and loads nothing.
    if (!Txt_Code->text().isEmpty()) {
        // Keeps eventFilter from taking the picked code for a typed one when the user leaves the
        // box later.
        mCodeOnFocus = Txt_Code->text();
        Populate_GL();
    }
}

void Mst_GL::Cmd_TaxAppl_Click() {
    Pick_Into(Txt_TaxAppl,
              QStringLiteral("SELECT SM_DESC Tax_Type, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 11 AND SM_CODE <> '00' "
                             "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
              {}, QStringLiteral("Select Tax Types"), 2, 1, 1);
    // The form of deduction applies to tax type D alone; any other choice disables the combo,
    // which also makes the save write NULL for it.
    if (!Txt_TaxAppl->text().isEmpty()) cbo_TaxGroup->setEnabled(Tag(Txt_TaxAppl) == QLatin1String("D"));
}

void Mst_GL::Txt_Std_Narration_F9() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SN_TITLE Title, SN_NARRATION Narration FROM ZB_STD_NARRATIONS ORDER BY SN_TITLE"), App_Conn(), 2,
                  QStringLiteral("Select Narration"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // Closing the list without a choice empties the narration, and a choice replaces the whole
    // text; nothing is added to what was there.
    Txt_Std_Narration->setPlainText(pick.Chosen() ? pick.Get_Column_2() : QString());
}

// Loads the code in the box, or prepares a new one under that code when the table has none. In
// both cases the fields are reset first, so nothing of the previous code remains.
void Mst_GL::Populate_GL() {
    // Copied because Reset_GL_Fields blanks Txt_Code; the text is put back right after it.
    const QString code = Txt_Code->text();
    try {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT * FROM ZB_GLMST WHERE GM_GLCODE = ?"), {code});
        loadingCode_ = true;
        Reset_GL_Fields();
        Txt_Code->setText(code);
        loadingCode_ = false;
        if (rs.RecordCount() == 0) {
            // An unknown code is no error: the typed code stays in the box, the rest shows the
            // defaults, and the save will insert it.
            loaded_ = false;
            Show_New_Stamps();
            Frame_Ast_Addn->setEnabled(true);
            Reset_FBT_Grid();
            return;
        }
        // The party and the asset settings of a stored code cannot be changed here; both are open
        // for a new code.
        Cmb_Appl->setEnabled(false);
        Frame_Ast_Addn->setEnabled(false);
        Txt_Code->setText(rs["GM_GLCODE"].Str());
        fields_.Load(rs);
        // Set after the load, because it goes by the tax type's tag that the load has just filled.
        // The reset above had disabled the combo.
        cbo_TaxGroup->setEnabled(Tag(Txt_TaxAppl) == QLatin1String("D"));
        // Keeps the stored state, against which Cmd_Save_Click later compares the box.
        mWasActive = Chk_Active->isChecked() ? 1 : 0;
        stamps_->Show_Row(rs, QStringLiteral("GM_"));
        Populate_FBT_Valuation();
        loaded_ = true;
    } catch (const std::exception& e) {
        // The flag must also be lowered on failure; left at true it would stop eventFilter from
        // loading typed codes from then on.
        loadingCode_ = false;
        throw orv::db::Refusal(QStringLiteral("Error : ") + Error_Description(e), vbOKOnly);
    }
}

void Mst_GL::Cmd_Save_Click() {
    // Inactivating a code that holds balances is asked about before anything else.
    const QString code = Txt_Code->text();
    // Asks just when the code was active and the box is now unchecked. Without balances the save
    // goes on unasked; with balances any answer but Yes returns before save_ has started, so
    // nothing is written.
    if (mWasActive == 1 && !Chk_Active->isChecked()) {
        const auto balances = orv::gl::NonZero_Balances(App_Conn(), code);
        if (!balances.empty() && MsgBox(orv::gl::Inactivation_Question(balances, code), vbYesNo) != vbYes) return;
    }
    save_.Run();
}

// Describes the save to save_, which Cmd_Save_Click starts with Run. The conditions that do not
// need the database transaction are in check; the writing is left to Write, which gets the
// connection to work on.
void Mst_GL::Declare_Save() {
    save_.button = Cmd_Save;
    save_.check = [this] {
        using orv::db::Refusal;
        // A bank code is accepted only together with the company it belongs to.
        if (!Txt_Bank->text().trimmed().isEmpty() && Txt_Comp->text().trimmed().isEmpty())
            throw Refusal(QStringLiteral("Enter Company Code"), vbOKOnly);
        // Tested with the tag of Txt_Comp, which holds the company's code, and not with the name
        // that the box shows.
        if (orv::gl::Reserved_For_Family(Txt_Code->text(), Tag(Txt_Comp)))
            throw Refusal(QStringLiteral("Glcodes between 6001 and 7999 are locked to Family companies, not allowed for TQNB/Rvex"),
                          vbOKOnly);
        // A code without its description would be offered nameless in every
        // GL list of the program.
        if (Txt_Desc->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Enter Description"), vbOKOnly);
    };
    save_.question = QStringLiteral("Are you sure?");
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // A failed save must not leave an update stamp on the window for something that was not
    // stored.
    save_.failed = [this] { stamps_->Clear_Update(); };
    save_.failureStyle = vbCritical;
    save_.saved = [this] {
        // Just an update has a new stamp to show; for an inserted code loaded_ is still false
        // here.
        if (loaded_) stamps_->Show_Updated();
    };
    // Keeps a second press from saving the same entry again; Cmd_Clear_Click enables saving once
    // more.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("GL Details saved.\n Update GLgroups ");
}

// Writes the row of the code and its year ranges. loaded_ chooses between an update and an insert,
// and a blank code is refused before anything is written.
void Mst_GL::Write(orv::db::Connection& c) {
    const QString code = Txt_Code->text();
    const bool update = loaded_;
    if (code.trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Error : GL Code cannot be blank"), vbCritical);
    orv::db::Row r(QStringLiteral("ZB_GLMST"));
    // The stamp uses the database server's clock, so rows written from different machines carry
    // comparable times.
    const QDateTime now = c.ServerNow();
    // The key is set for an insert alone; an update finds its row by the code and leaves the key
    // column untouched.
    if (!update) r.Set(QStringLiteral("GM_GLCODE"), code.trimmed());
    fields_.Fill(r);
    if (!update) {
        // A new code starts with FBT off, without a percentage, and with the user and time of its
        // entry.
        r.Set(QStringLiteral("GM_FBT_YN"), QStringLiteral("N"))
            .Set(QStringLiteral("GM_FBT_PERCENT"), QVariant())
            .Set(QStringLiteral("GM_ENTERED_BY"), g_UserShortName)
            .Set(QStringLiteral("GM_ENTERED_DATE"), now);
    } else {
        // The FBT flag and percentage have no control on the window: an
        // update leaves what another program stored there.
        r.Set(QStringLiteral("GM_UPDATED_BY"), g_UserShortName).Set(QStringLiteral("GM_UPDATED_DATE"), now);
    }
    Save_FBT_Valuation();
    // An update is given the text to report when no row has this code any more, for instance
    // because it was deleted after being loaded; the save then does not end as if it had worked.
    if (update) r.Update(c, QStringLiteral("GM_GLCODE = ?"), {code}, QStringLiteral("GL Code %1 was not found").arg(code));
    else r.Insert(c);
}

// ---- FBT valuation ---------------------------------------------------------

void Mst_GL::Init_FBT_Grid() {
    // Sets up the grid with one heading line and one line for entries. Clear comes first, and the
    // headings, widths, masks and kinds are then set anew, so the method can be run again at any
    // time.
    auto* g = vsf_fbt_valuation;
    g->Clear();
    g->SetCols(fbt::Count);
    g->SetFixedCols(0);
    g->SetRows(2);
    g->SetFixedRows(1);
    // the headings and widths follow the keys
    const char* heads[fbt::Count] = {"From Year", "To Year", "Valuation %"};
    const int widths[fbt::Count] = {1300, 1500, 1800};
    for (int c = fbt::FromYear; c < fbt::Count; ++c) {
        g->SetTextMatrix(0, c, QString::fromLatin1(heads[c]));
        g->SetColWidth(c, widths[c]);
    }
    // The mask takes four digits and marks open places with underscores, which the ValidateEdit
    // handler strips before it judges the year.
    g->SetColEditMask(fbt::FromYear, QStringLiteral("0000"));
    g->SetColEditMask(fbt::ToYear, QStringLiteral("0000"));
    g->SetColKind(fbt::FromYear, Kind::Whole(0, 9999));
    g->SetColKind(fbt::ToYear, Kind::Whole(0, 9999));
    // the percentage is not checked for its value: any its column holds
    g->SetColKind(fbt::Percent, Kind::Of_Column(QStringLiteral("ZB_FIN_GL_FBT_VALUATION"), QStringLiteral("FV_FBT_VALUATION_PER")).Signed());
    g->SetEditable(2);
}

void Mst_GL::Reset_FBT_Grid() {
    // Used when a new code begins. The cells of the first line are emptied one by one, so that no
    // range of the code shown before would be saved under the new one.
    Init_FBT_Grid();
    vsf_fbt_valuation->SetRows(2);
    for (int c = fbt::FromYear; c < fbt::Count; ++c) vsf_fbt_valuation->SetTextMatrix(1, c, QString());
}

void Mst_GL::Populate_FBT_Valuation() {
    auto* g = vsf_fbt_valuation;
    // Cut back to one empty line first, as the code shown before may have had more ranges than
    // this one.
    g->SetRows(2);
    for (int c = fbt::FromYear; c < fbt::Count; ++c) g->SetTextMatrix(1, c, QString());
    const auto ranges = orv::gl::Load_Fbt_Ranges(App_Conn(), Txt_Code->text());
    // The rows must exist before the loop below writes to them; without ranges the single empty
    // line stays for the first entry.
    if (!ranges.empty()) Grow_Grid_Rows(*g, static_cast<long>(ranges.size()), 1);
    int r = 1;
    for (const auto& range : ranges) {
        g->SetTextMatrix(r, fbt::FromYear, range.fromYear);
        g->SetTextMatrix(r, fbt::ToYear, range.toYear);
        // The percentage goes through Fbt_Percent_Text, so a stored 20 appears as 20.00.
        g->SetTextMatrix(r, fbt::Percent, Fbt_Percent_Text(range.percent));
        ++r;
    }
}

// Refuses a line that has a From Year but no percentage. Lines without a From Year are passed
// over, which lets the empty line at the end through.
void Mst_GL::Check_FBT_Valuation() {
    auto* g = vsf_fbt_valuation;
    for (int r = 1; r < g->Rows(); ++r)
        if (!g->TextMatrix(r, fbt::FromYear).isEmpty() && g->TextMatrix(r, fbt::Percent).trimmed().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Please Enter Valuation%"), vbCritical);
}

// Collects the lines from row 1 on and hands them over in one call, under the trimmed code, the
// same form in which Write stores the key of a new code.
void Mst_GL::Save_FBT_Valuation() {
    std::vector<orv::gl::Fbt_Range> ranges;
    auto* g = vsf_fbt_valuation;
    for (int r = 1; r < g->Rows(); ++r)
        ranges.push_back({g->TextMatrix(r, fbt::FromYear), g->TextMatrix(r, fbt::ToYear), Typed_Figure(*g, r, fbt::Percent)});
    orv::gl::Save_Fbt_Ranges(App_Conn(), Txt_Code->text().trimmed(), ranges);
}

// Proposes the start of the next range when the cursor enters an empty From Year below a finished
// line. It needs a line above, so it does nothing on the headings and on the first line.
void Mst_GL::Fbt_EnterCell() {
    auto* g = vsf_fbt_valuation;
    const int r = g->Row();
    if (g->Col() != fbt::FromYear || r <= 1) return;
    const QString above = g->TextMatrix(r - 1, fbt::ToYear);
    if (above.isEmpty() || !g->TextMatrix(r, fbt::FromYear).isEmpty()) return;
    // One more line is added, so there is still an empty one below the line being filled now.
    g->SetRows(g->Rows() + 1);
    // The range goes on without a gap: a To Year of 2005 above gives 2006 here. The value is
    // padded to four digits, as the mask expects.
    g->SetTextMatrix(r, fbt::FromYear, QStringLiteral("%1").arg(Typed_Whole(*g, r - 1, fbt::ToYear) + 1, 4, 10, QLatin1Char('0')));
}

void Mst_GL::Fbt_AfterEdit(int row, int) {
    auto* g = vsf_fbt_valuation;
    // Filling From Year on the last line adds the next empty line, so the user does not run out of
    // lines.
    if (row == g->Rows() - 1 && !g->TextMatrix(row, fbt::FromYear).isEmpty()) g->SetRows(g->Rows() + 1);
    const QString from = g->TextMatrix(row, fbt::FromYear);
    if (row != 1 && g->TextMatrix(row, fbt::ToYear).isEmpty() && !from.isEmpty())
        g->SetTextMatrix(row - 1, fbt::ToYear, QStringLiteral("%1").arg(Typed_Whole(*g, row, fbt::FromYear) - 1, 4, 10, QLatin1Char('0')));
}

// ---- the listing face ------------------------------------------------------

void Mst_GL::cmd_list_Click() {
    Frame1->hide();
    Frame5->hide();
    Frame2->hide();
    fra_Info->hide();
    Frm_FBT_Valuation->hide();
    frame_grid->show();
    cmb_actype->setCurrentIndex(0);
    cmb_party->setCurrentIndex(6);
    Center_Form(*this);
    Init_List_Grid();
}

void Mst_GL::cmd_back_Click() {
    frame_grid->hide();
    Frame1->show();
    Frame5->show();
    Frame2->show();
    Center_Form(*this);
}

// Prepares the grid inside PG and keeps its pointer in listGrid_, which the other listing methods
// test before they use the grid.
void Mst_GL::Init_List_Grid() {
    listGrid_ = PG->Inner_Grid;
    auto* g = listGrid_;
    g->Clear();
    g->SetCols(lst::Count);
    g->SetFixedCols(0);
    // Two rows, both of them headings, so the grid starts without data lines and the first code
    // goes into row 2.
    g->SetRows(2);
    g->SetFixedRows(2);
    g->SetTabBehavior(1);
    g->SetBackColorBkg(palette().color(QPalette::Button));
    g->SetHighLight(0);
    g->SetAllowUserResizing(1);
    g->SetSelectionMode(1);
    g->SetExplorerBar(5);
    g->SetAutoSearch(2);
    g->SetEditable(0);
    for (int c = lst::GlCode; c < lst::Count; ++c) {
        const List_Column& col = List_Columns[c];
        g->SetTextMatrix(0, c, QString::fromLatin1(col.head0));
        g->SetTextMatrix(1, c, QString::fromLatin1(col.head1));
        g->SetFixedAlignment(c, c == lst::Activity || c == lst::FbtPercent ? 1 : 4);
        // The print width is stored with the column, where cmd_Print_Click picks it up again.
        g->SetColData(c, col.printWidth);
        g->SetColWidth(c, col.width);
    }
}

void Mst_GL::Empty_List_Grid(bool resetCombos) {
    // Called by the filters as well, which can happen before the grid has been prepared; then
    // there is nothing to empty.
    if (listGrid_) {
        // Cuts back to the two heading rows, so that no result of an earlier filter stays on view.
        listGrid_->SetRows(2);
    }
    if (resetCombos) {
        cmb_actype->setCurrentIndex(0);
        cmb_party->setCurrentIndex(6);
    }
}

void Mst_GL::Pick_Range(QLineEdit* box) {
    // The lines shown belong to the old range, so the list is emptied before a new limit is
    // chosen. The box is cleared too, and an empty pick leaves that end open.
    Empty_List_Grid(true);
    box->clear();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE GLCode, GM_GLDESC Description FROM ZB_GLMST ORDER BY GM_GLCODE"), App_Conn(), 2,
                  QStringLiteral("Select GL Code"), 500, 500);
    box->setText(Get_Lov_Object().Get_Column_1());
}

// Builds the query from the filters that are set and fills the grid. Each condition and its value
// are added in the same step, as the values are bound to the question marks by their order.
void Mst_GL::cmd_view_Click() {
    // The combos are kept here, since they are about to be read as filters.
    Empty_List_Grid(false);
    if (!listGrid_) Init_List_Grid();
    auto* g = listGrid_;
    // The condition that is true for every row lets each filter below begin with AND, whichever of
    // them comes first.
    QString sql = QStringLiteral("SELECT * FROM ZB_GLMST WHERE 1 = 1");
    QVariantList values;
    const int party = cmb_party->currentIndex();
    if (party > 0) {
        sql += QStringLiteral(" AND GM_PARTY_APPL = ?");
        // Index 0 is the blank entry, hence the minus one: Client is 1 in the combo and takes
        // position 0 of Party_Types, the letter C.
        values << QString(QLatin1Char(Party_Types[party - 1]));
    }
    const int type = cmb_actype->currentIndex();
    if (type > 0) {
        sql += QStringLiteral(" AND GM_ACC_TYPE = ?");
        // Shifted in the same way: Expense is index 3 and takes position 2 of Acc_Types, the
        // letter E.
        values << QString(QLatin1Char(Acc_Types[type - 1]));
    }
    // The range applies when both ends are given; with one of them empty the codes are not
    // limited. Both ends are included.
    if (!Txt_GL_From->text().isEmpty() && !txt_gl_to->text().isEmpty()) {
        sql += QStringLiteral(" AND GM_GLCODE >= ? AND GM_GLCODE <= ?");
        values << Txt_GL_From->text() << txt_gl_to->text();
    }
    if (Chk_List_Royalty_Appl->isChecked()) sql += QStringLiteral(" AND GM_ROYALTY_YN = 'Y'");
    // With "All" chosen neither condition is added.
    if (opt_active->isChecked()) sql += QStringLiteral(" AND GM_ACTIVE_YN = 'Y'");
    else if (opt_inactive->isChecked()) sql += QStringLiteral(" AND GM_ACTIVE_YN = 'N'");
    sql += QStringLiteral(" ORDER BY GM_GLCODE");
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, values);
    int row = 2;
    for (; !rs.Eof(); rs.MoveNext(), ++row) {
        // The grid grows one line at a time: with two rows and the first code due in row 2, it is
        // set to three.
        if (row == g->Rows()) g->SetRows(row + 1);
        for (int c = lst::GlCode; c < lst::Count; ++c) {
            const char* column = List_Columns[c].column;
            // An empty column name marks a value that has to be worked out; those cells are filled
            // by the lines after this loop.
            if (*column) g->SetTextMatrix(row, c, rs[QLatin1String(column)].Str());
        }
        // The row holds codes for the cash flow, activity, team and employee; the listing shows
        // their descriptions, looked up for each line.
        g->SetTextMatrix(row, lst::CfCode, Get_CFCode_Desc(orv::gl::Code_Number(rs[QStringLiteral("GM_CF_CODE")].Str())));
        g->SetTextMatrix(row, lst::Activity, Get_Segment_Desc(rs[QStringLiteral("GM_LOCK_ACTIVITY")].Str()));
        g->SetTextMatrix(row, lst::LockTeam, Get_Sundry_Desc(10, rs[QStringLiteral("GM_LOCK_TEAM")].Str()));
        g->SetTextMatrix(row, lst::Royalty, rs[QStringLiteral("GM_ROYALTY_YN")].Str() == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No"));
        g->SetTextMatrix(row, lst::LockEmployee, Get_Employee_Name(rs[QStringLiteral("GM_LOCK_EMPLOYEE")].Str()));
        g->SetTextMatrix(row, lst::CashVoucher,
                         rs[QStringLiteral("GM_CASH_VOUCHER_ALLOW")].Str() == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
}

// Writes the listing to a text file and then prints that file. It prints the lines now in the grid
// and does not run the query again; the headings are taken from the filters as they stand.
void Mst_GL::cmd_Print_Click() {
    try {
        // Column count and widths are read from the grid, so it has to be prepared even when
        // nothing has been listed yet.
        if (!listGrid_) Init_List_Grid();
        // Has one element more than there are columns, and that last one stays 0; the others get
        // the print widths stored by Init_List_Grid.
        std::vector<int> widths(static_cast<size_t>(listGrid_->Cols()) + 1, 0);
        for (int c = 0; c < listGrid_->Cols(); ++c) widths[static_cast<size_t>(c)] = listGrid_->ColData(c).toInt();
        const QString status = opt_active->isChecked()     ? QStringLiteral("Active GL Codes")
                               : opt_inactive->isChecked() ? QStringLiteral("InActive GL Codes")
                                                           : QStringLiteral("All GL Codes");
        PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\glmst.txt"));
        PG->SetReport_Title(QStringLiteral("General Ledger Codes"));
        PG->SetHeading_Line(3, QStringLiteral("GL Codes from : ") + Txt_GL_From->text() + QStringLiteral(" To ") + txt_gl_to->text());
        PG->SetHeading_Line(2, status);
        PG->SetPrint_Option(0);
        PG->Print_To_File(widths, true, 0);
        Print_File(PG->Output_File());
    } catch (const std::exception& e) {
        // A failure leaves the method here with its reason, so the "Report Printed" message below
        // appears just when the try block has run to its end.
        throw orv::db::Refusal(QStringLiteral("Error :") + Error_Description(e), vbCritical);
    }
    MsgBox(QStringLiteral("Report Printed"), vbOKOnly);
}
