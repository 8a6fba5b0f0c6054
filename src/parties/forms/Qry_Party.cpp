/*
 * Shows party balances in three steps inside one form: the criteria, a summary with a row for each
 * party, and the ledger of one party, from which a line's document can be opened. The steps are
 * frames of the same window that are shown, hidden or disabled in turn. Criteria() reads the
 * controls afresh for both queries; they are hidden while the summary is up, so summary and ledger
 * work from the same choices. Amounts are handled as whole paise and become text only in the
 * cells. Form_Load has to run before the first View, as it sets the dates, the GL filter and the
 * starting frame.
 */
#include "parties/forms/Qry_Party.h"
#include "parties/forms/Outstanding_Criteria_Kit.h"
#include "parties/reports/Line_Document_Drill.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;
using namespace qry_party;

namespace {

const QColor kTotalBlue(0, 0, 255);

// A zero movement leaves its cell blank instead of printing a zero amount.
QString Amount_Or_Empty(qint64 paise) { return paise == 0 ? QString() : PaiseText(paise); }

// A balance into its Dr and Cr cells: a debit on the left, a credit
// without its sign on the right, nothing for zero.
void Put_Balance(VSFlexGrid& g, int row, int drCol, int crCol, qint64 balance) {
    // Both cells are written every time. A balance of 12500 paise fills the Dr cell and empties
    // the Cr cell; -12500 empties Dr and puts 12500 paise in Cr.
    g.SetTextMatrix(row, drCol, balance > 0 ? PaiseText(balance) : QString());
    g.SetTextMatrix(row, crCol, balance < 0 ? PaiseText(-balance) : QString());
}

// The grid's one grand-total row below the data, the columns summed in
// paise, bold blue, with its caption in captionCol.
int Add_Total_Row(VSFlexGrid& g, std::initializer_list<int> cols, int captionCol, const QString& caption) {
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    // The row count tells whether Subtotal added a row; if it did not, the result is -1 and no
    // data row is mistaken for the total.
    const int before = g.Rows();
    for (int c : cols) g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), kTotalBlue, true, caption);
    if (g.Rows() == before) return -1;
    const int t = g.Rows() - 1;
    // The totals are added again from the cells in whole paise and replace what Subtotal wrote, so
    // no floating-point rounding gets in: 10 and 20 paise make exactly 30. The loop stops before
    // t, which keeps the total out of its own sum.
    for (int c : cols) {
        qint64 sum = 0;
        for (int r = g.FixedRows(); r < t; ++r) sum += Shown_Cell_Paise(g, r, c);
        g.SetTextMatrix(t, c, PaiseText(sum));
    }
    // The first column is emptied when the caption belongs elsewhere. In the ledger that first
    // column is the hidden lTrxId, and the caption goes to lType where it can be seen.
    if (captionCol != g.FixedCols()) g.SetTextMatrix(t, g.FixedCols(), QString());
    g.SetTextMatrix(t, captionCol, caption);
    g.SetCell(Grid_Cell::Fore_Color, t, captionCol, kTotalBlue);
    g.SetCell(Grid_Cell::Font_Bold, t, captionCol, true);
    return t;
}

} // namespace

// Builds every frame at once, in the order they stand in the outer layout; which of them is seen
// is settled later by Form_Load and the click handlers.
Qry_Party::Qry_Party() {
    setWindowTitle(QStringLiteral("Party OutStanding"));
    auto* outer = new QVBoxLayout(this);

    // ---- Criteria
    frame_main = Named(new QFrame(this), "frame_main");
    auto* mainBox = new QVBoxLayout(frame_main);
    auto* fields = Named(new QFrame(frame_main), "frame_criteria");
    Form_Rows rows(fields, true);
    const Pick_Row comp = rows.Pick("txtComp", "cmdcomp", QStringLiteral("Company"), {.readOnly = true});
    txtComp = comp.box;
    cmdcomp = comp.button;
    cmdcomp->setText(QStringLiteral("...."));
    cmb_Party = Named(new QComboBox(fields), "cmb_Party");
    cmb_Party->addItems({QStringLiteral("Client"), QStringLiteral("Issuer"), QStringLiteral("Supplier"),
                         QStringLiteral("Employee"), QStringLiteral("Depositor"), QStringLiteral("Other Party")});
    // A combo box selects its first entry when filled. Resetting it to none makes the user choose
    // a type, and View refuses until that is done.
    cmb_Party->setCurrentIndex(-1);
    rows.Add(cmb_Party, QStringLiteral("PartyType"));
    const Pick_Row gl = rows.Pick("txt_glcode_from", "cmd_glcode_from", QStringLiteral("GL Code "), {.readOnly = true});
    txt_glcode_from = gl.box;
    cmd_glcode_from = gl.button;
    cmd_glcode_from->setText(QStringLiteral("...."));
    // Unlike company and GL code, this box can be typed in: the text is what Party_Pick searches
    // the names for.
    const Pick_Row party = rows.Pick("txt_partycd", "cmd_partycd", QStringLiteral("Party"));
    txt_partycd = party.box;
    cmd_partycd = party.button;
    cmd_partycd->setText(QStringLiteral("...."));
    // The label goes on the row Pick has just added, which is one before the next free row, so
    // this line must stay directly after that Pick.
    rows.Layout()->addWidget(Named(new QLabel(QStringLiteral("Blank for All"), fields), "Label5"), rows.Row() - 1, 3);
    dtp_fromdt = rows.Date("dtp_fromdt", QStringLiteral("From Date"));
    dtp_todt = rows.Date("dtp_todt", QStringLiteral("To"));
    {
        auto* f = Named(new QFrame(fields), "Frame_Bal");
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        Opt_Bal = Named(new QRadioButton(QStringLiteral("Balance >0"), f), "Opt_Bal");
        Opt_All = Named(new QRadioButton(QStringLiteral("All"), f), "Opt_All");
        h->addWidget(Opt_Bal);
        h->addWidget(Opt_All);
        h->addStretch();
        rows.Add(f);
    }
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    mainBox->addWidget(fields);
    {
        auto* inner = Named(new QFrame(frame_main), "Frame_Buttons");
        auto* v = new QVBoxLayout(inner);
        v->setContentsMargins(0, 0, 0, 0);
        Button_Strip strip(inner, *v);
        cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
        Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
        mainBox->addWidget(inner);
    }
    outer->addWidget(frame_main);

    // The GL selection lies over the criteria while the codes are picked.
    gls_ = new orv::parties::Gl_Selection(this, txt_glcode_from);
    gls_->VSFg->setObjectName(QStringLiteral("vsfg"));
    // Quoting affects only the text in the box; the query takes its codes from Codes().
    gls_->quoted = true;
    outer->addWidget(gls_->fra_to);

    // ---- Party summary
    frame_party = Named(new QFrame(this), "frame_party");
    frame_party->setFrameShape(QFrame::Box);
    {
        auto* v = new QVBoxLayout(frame_party);
        auto* top = new QHBoxLayout();
        lblParty = Named(new QLabel(frame_party), "lblParty");
        top->addWidget(lblParty, 1);
        cmd_pty = Named(new QPushButton(QStringLiteral("X"), frame_party), "cmd_pty");
        cmd_pty->setFixedWidth(24);
        top->addWidget(cmd_pty);
        v->addLayout(top);
        vsf_party = Named(new VSFlexGrid(frame_party), "vsf_party");
        v->addWidget(vsf_party, 1);
        Button_Strip s(frame_party, *v);
        // The letter tells the shared print and export methods which grid is meant: "P" for the
        // summary, "D" for the ledger.
        cmd_print_party = s.Add("cmd_print_party", "PRINT", QStringLiteral("Print"), [this] { Print_Grid(QStringLiteral("P")); });
        cmd_export_party = s.Add("cmd_export_party", "EXCEL", QStringLiteral("Export To Excel"),
                                 [this] { Export_Grid(QStringLiteral("P")); });
        cmd_vsf_party = s.Add("cmd_vsf_party", "CANCEL", QStringLiteral("Close"), [this] { Return_To_Criteria(); });
    }
    outer->addWidget(frame_party, 1);

    // ---- Ledger of one party
    frame_det = Named(new QFrame(this), "frame_det");
    frame_det->setFrameShape(QFrame::Box);
    {
        auto* v = new QVBoxLayout(frame_det);
        auto* top = new QHBoxLayout();
        Lbl_GL = Named(new QLabel(frame_det), "Lbl_GL");
        top->addWidget(Lbl_GL, 1);
        cmd_det = Named(new QPushButton(QStringLiteral("X"), frame_det), "cmd_det");
        cmd_det->setFixedWidth(24);
        top->addWidget(cmd_det);
        v->addLayout(top);
        vsf_det = Named(new VSFlexGrid(frame_det), "vsf_det");
        v->addWidget(vsf_det, 1);
        auto* narration = new QHBoxLayout();
        narration->addWidget(Named(new QLabel(QStringLiteral("Narration"), frame_det), "Label6"));
        // Shows the particulars of the current ledger line, whose own column is hidden in the
        // grid.
        txt_particulars = Named(new QTextEdit(frame_det), "txt_particulars");
        txt_particulars->setReadOnly(true);
        txt_particulars->setMaximumHeight(60);
        narration->addWidget(txt_particulars, 1);
        v->addLayout(narration);
        Button_Strip s(frame_det, *v);
        cmd_print_det = s.Add("cmd_print_det", "PRINT", QStringLiteral("Print"), [this] { Print_Grid(QStringLiteral("D")); });
        cmd_export_det = s.Add("cmd_export_det", "EXCEL", QStringLiteral("Export To Excel"),
                               [this] { Export_Grid(QStringLiteral("D")); });
        cmd_vsf_det = s.Add("cmd_vsf_det", "CANCEL", QStringLiteral("Close"), [this] { Close_Ledger(); });
    }
    outer->addWidget(frame_det, 1);

    PG = new PrintGrid(this);
    outer->addWidget(PG);

    On(cmdcomp, &QPushButton::clicked, this, [this] { Pick_Company(txtComp); });
    // activated fires for a user's choice only, and also when the same entry is chosen again, so
    // choosing the type anew always empties the party and the GL codes.
    On(cmb_Party, qOverload<int>(&QComboBox::activated), this, [this] { cmb_Party_Click(); });
    On(cmd_glcode_from, &QPushButton::clicked, this, [this] { gls_->Show(); });
    On(cmd_partycd, &QPushButton::clicked, this, [this] { Party_Pick(); });
    // A party typed over is no party picked: a blank box means every party.
    On(txt_partycd, &QLineEdit::textEdited, this, [this](const QString&) { Set_Tag(txt_partycd, QString()); });
    On(cmd_pty, &QPushButton::clicked, this, [this] { Return_To_Criteria(); });
    On(cmd_det, &QPushButton::clicked, this, [this] { Close_Ledger(); });

    On(vsf_party, &VSFlexGrid::DblClick, this, [this] { Open_Ledger(); });
    On(vsf_party, &VSFlexGrid::KeyPress, this, [this](int& key) {
        if (key == vbKeyReturn) Open_Ledger();
    });
    On(vsf_det, &VSFlexGrid::DblClick, this, [this] { Open_Line_Document(); });
    On(vsf_det, &VSFlexGrid::KeyPress, this, [this](int& key) {
        if (key == vbKeyReturn) Open_Line_Document();
    });
    // The box is cleared first and filled only for a data row, so a heading row or a row outside
    // the grid shows no narration from the line before.
    On(vsf_det, &VSFlexGrid::AfterRowColChange, this, [this](int, int, int newRow, int) {
        txt_particulars->clear();
        if (newRow >= vsf_det->FixedRows() && newRow < vsf_det->Rows())
            txt_particulars->setPlainText(vsf_det->TextMatrix(newRow, lParticulars));
    });
}

void Qry_Party::Form_Load() {
    // 386 by 320 pixels, the size Return_To_Criteria goes back to.
    resize(5790 / 15, 4800 / 15);
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    // The period starts as the beginning of the year that holds today, up to today, both taken
    // from the server's date.
    dtp_fromdt->Set_Value(Get_Year_Start(today));
    dtp_todt->Set_Value(today);
    Opt_All->setChecked(true);
    Chk_Reversal->setChecked(false);
    // Users who may not see the salary GL codes are not offered them.
    gls_->hidden = Get_Salary_GL_Filter(QStringLiteral("GM"));
    // The filter set above has to be in place before a party type is chosen, because that is when
    // the GL codes are loaded.
    init_grid();
    Print_Mode.clear();
    // Only the criteria are left showing; the other frames appear when there is something to put
    // in them.
    frame_party->hide();
    frame_det->hide();
    PG->hide();
}

void Qry_Party::Form_Activate() {
    QWidget* w = Frame_Window();
    // There is nothing to resize when the form has no surrounding window or is that window itself.
    if (!w || w == this) return;
    // isHidden() tells whether the frame was hidden explicitly, so the answer is right even before
    // the form is on screen. Callers must switch frame_main first: hidden means a maximized window
    // for the grids, otherwise the normal size.
    if (frame_main->isHidden()) w->showMaximized();
    else w->showNormal();
}

void Qry_Party::init_grid() { gls_->init_grid(); }

// ---- Criteria

QString Qry_Party::Party_Type() const { return orv::parties::Party_Type_Letter(cmb_Party); }

// Takes codes from Tags, not from the texts. A party typed but not picked has an empty Tag, so the
// query runs for every party.
orv::parties::Party_Query Qry_Party::Criteria() const {
    orv::parties::Party_Query q;
    q.company = Tag(txtComp).toInt();
    q.partyType = Party_Type();
    q.glCodes = gls_->Codes();
    q.partyCode = Tag(txt_partycd).trimmed();
    q.from = dtp_fromdt->Value();
    q.to = dtp_todt->Value();
    q.includeReversal = Chk_Reversal->isChecked();
    // This filter is fetched on each call and is separate from the one on the GL pick list, which
    // was asked for with another argument.
    q.hidden = Get_Salary_GL_Filter(QStringLiteral("TM"));
    return q;
}

// Party codes and GL codes belong to one type, so both choices are dropped before the new type's
// GL codes are loaded. The Tag is reset apart from the text because the query reads only the Tag.
void Qry_Party::cmb_Party_Click() {
    txt_partycd->clear();
    Set_Tag(txt_partycd, QString());
    gls_->Clear_Selection();
    gls_->Load_Party_GL_Codes(Party_Type());
}

void Qry_Party::Party_Pick() {
    const QString type = Party_Type();
    // Without a type there is no table to pick from, so the button does nothing.
    if (type.isEmpty()) return;
    const QString title = QStringLiteral("Select Party");
    // The typed text, in capitals, anywhere in the name; bound, so a quote
    // is a quote and a typed "%" or "_" only itself.
    const QVariantList like{Like_Contains(txt_partycd->text().toUpper())};
    // Each type has its own table, and each query returns the code first and the name second. For
    // the last type, other parties, the typed text is not used and the whole list is offered.
    if (type == QLatin1String("C"))
        Pick_Into(txt_partycd, QStringLiteral("SELECT CM_CLIENT_NO AS \"Code\", CM_NAME AS \"Client\" FROM ZB_CLIENTMST "
                                              "WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' ORDER BY CM_NAME"),
                  like, title);
    else if (type == QLatin1String("I"))
        Pick_Into(txt_partycd, QStringLiteral("SELECT SC_SECURITY_ID AS \"Code\", SC_NAME AS \"Name\" FROM ZB_SECURITYMST "
                                              "WHERE UPPER(SC_NAME) LIKE ? ESCAPE '!' ORDER BY SC_NAME"),
                  like, title);
    else if (type == QLatin1String("S"))
        Pick_Into(txt_partycd, QStringLiteral("SELECT SM_SUPPLIER_CODE AS \"Code\", SM_NAME AS \"Name\" FROM ZB_SUPLMST "
                                              "WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_NAME"),
                  like, title);
    else if (type == QLatin1String("E")) {
        // Employees are listed for one company only, so this type alone needs the company before
        // the pick; an empty Tag would otherwise be searched as company 0.
        if (Tag(txtComp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        // The values are bound by position: the company number fills the first "?" and the name
        // pattern the second, so the list must keep that order.
        Pick_Into(txt_partycd, QStringLiteral("SELECT EM_EMP_CODE AS \"Code\", EM_NAME AS \"Employee\", CP_NAME AS \"Company\" "
                                              "FROM ZB_EMPMST JOIN ZB_COMPANYMST ON EM_COMPANY = CP_COMPANYID "
                                              "WHERE EM_ACTIVE_FLG = 'Y' AND EM_COMPANY = ? AND UPPER(EM_NAME) LIKE ? ESCAPE '!' "
                                              "ORDER BY EM_EMP_CODE"),
                  QVariantList{Tag(txtComp).toInt()} + like, title, 1, 2, 3);
    } else if (type == QLatin1String("D"))
        Pick_Into(txt_partycd, QStringLiteral("SELECT DE_CODE AS \"Code\", DE_NAME AS \"Name\" FROM ZB_DEPOSITORS "
                                              "WHERE UPPER(DE_NAME) LIKE ? ESCAPE '!' ORDER BY DE_NAME"),
                  like, title);
    else
        Pick_Into(txt_partycd, QStringLiteral("SELECT OP_PARTY_CODE AS \"Code\", OP_NAME AS \"Name\" FROM ZB_OTHER_PARTIES "
                                              "ORDER BY OP_NAME"),
                  {}, title);
}

// ---- Party summary

void Qry_Party::cmd_View_Click() {
    // The checks run from the top of the form down, and each refusal puts the focus on the control
    // that needs attention. Nothing has changed on screen up to this point.
    if (Tag(txtComp).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical + vbOKOnly).Focus(cmdcomp);
    if (cmb_Party->currentText().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Party Type"), vbCritical + vbOKOnly).Focus(cmb_Party);
    // Both are tested: the box shows the choice, but the query uses the code list, and an empty
    // list must not get that far.
    if (txt_glcode_from->text().isEmpty() || gls_->Codes().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select GL Code"), vbCritical + vbOKOnly).Focus(cmd_glcode_from);
    const Wait_Cursor wait;
    // The headings must be set up before the rows are filled, since Fill_Party_Grid starts right
    // after the fixed rows.
    Init_Party_Grid();
    frame_party->show();
    frame_det->hide();
    Fill_Party_Grid();
    lblParty->setText(QStringLiteral("  Party Outstanding Summary for ") + txtComp->text() + QStringLiteral("  (From ") +
                      Format_Sql_Date(dtp_fromdt->Value()) + QStringLiteral(" To ") + Format_Sql_Date(dtp_todt->Value()) +
                      QStringLiteral(")"));
    frame_main->hide();
    // The GL selection may still be open when View is pressed and would otherwise stay above the
    // summary.
    gls_->fra_to->hide();
    // An earlier ledger may have left these disabled, as Open_Ledger and Place_Ledger_Frame switch
    // them off.
    frame_party->setEnabled(true);
    vsf_party->setEnabled(true);
    cmd_pty->setEnabled(true);
    // Comes last because it maximizes the window only once frame_main is hidden.
    Form_Activate();
}

void Qry_Party::Init_Party_Grid() {
    VSFlexGrid& g = *vsf_party;
    g.Clear();
    g.Subtotal(1);
    g.SetCols(pCount);
    // The rows are set before the fixed rows, because a grid cannot have more fixed rows than
    // rows.
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetSelectionMode(1);
    g.SetAllowUserResizing(1);
    // The tables follow the party keys.
    const char* top[pCount] = {"Party",     "Party Name", "Opening Balance", "Opening Balance",
                               "Dr Amount", "Cr Amount",  "Closing Balance", "Closing Balance"};
    // The two heading rows work together: "Opening Balance" stands twice on top, with "Dr" and
    // "Cr" below to tell the columns apart. A key added to the enum needs its entry at the same
    // place in all three tables; a shorter list still compiles and leaves a null caption or a zero
    // width.
    const char* second[pCount] = {"", "", "Dr", "Cr", "", "", "Dr", "Cr"};
    const int widths[pCount] = {795, 2340, 1215, 1320, 1365, 1305, 1245, 1275};
    for (int c = pCode; c < pCount; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(top[c]));
        g.SetTextMatrix(1, c, QString::fromLatin1(second[c]));
        g.SetColWidth(c, widths[c]);
        g.SetFixedAlignment(c, 4);
        // Every column from the opening debit on holds an amount.
        if (c >= pOpDr) g.SetColFormat(c, QStringLiteral("0.00"));
    }
}

void Qry_Party::Fill_Party_Grid() {
    VSFlexGrid& g = *vsf_party;
    // Cuts the grid back to its headings, so an empty result shows no rows from an earlier view
    // and no total.
    g.SetRows(g.FixedRows());
    const auto parties = orv::parties::Read_Party_Summary(App_Conn(), Criteria());
    if (parties.empty()) return;
    // "Balance >0" keeps any closing other than zero, so a party with a credit balance is listed
    // too.
    const bool nonZeroOnly = Opt_Bal->isChecked();
    for (const auto& p : parties) {
        // The closing as shown: the cells' own amounts, in paise.
        if (nonZeroOnly && p.Closing() == 0) continue;
        const int r = g.Rows();
        g.SetRows(r + 1);
        g.SetTextMatrix(r, pCode, p.code);
        g.SetTextMatrix(r, pName, p.name);
        Put_Balance(g, r, pOpDr, pOpCr, p.opening);
        g.SetTextMatrix(r, pDr, Amount_Or_Empty(p.dr));
        g.SetTextMatrix(r, pCr, Amount_Or_Empty(p.cr));
        Put_Balance(g, r, pClDr, pClCr, p.Closing());
    }
    // The total adds up the cells shown, so parties left out above do not count in it. Debit and
    // credit balances are summed apart and not set off against each other.
    Add_Total_Row(g, {pOpDr, pOpCr, pDr, pCr, pClDr, pClCr}, pCode, QStringLiteral("Total"));
}

// The frames are switched before Form_Activate, which looks at frame_main to choose the normal
// window; the resize follows, as it would have no lasting effect on a maximized one.
void Qry_Party::Return_To_Criteria() {
    frame_det->hide();
    frame_party->hide();
    frame_main->show();
    Form_Activate();
    resize(5790 / 15, 4800 / 15);
}

// ---- Ledger of one party

void Qry_Party::Open_Ledger() {
    // Row() can point at a heading or outside the grid, and a double click there must open
    // nothing.
    const int r = vsf_party->Row();
    if (r < vsf_party->FixedRows() || r >= vsf_party->Rows()) return;
    {
        const Wait_Cursor wait;
        vsf_party->setEnabled(false);
        cmd_pty->setEnabled(false);
        Show_Party_Ledger();
        // The grid's own flag is set back here, but the next call disables the whole frame, and a
        // child of a disabled frame stays disabled. cmd_pty is not set back until Close_Ledger.
        vsf_party->setEnabled(true);
        Place_Ledger_Frame();
    }
    Lbl_GL->setText(QStringLiteral("  Party (") + vsf_party->TextMatrix(r, pCode) + QStringLiteral(" )  ") +
                    vsf_party->TextMatrix(r, pName) + QStringLiteral(" (From ") + Format_Sql_Date(dtp_fromdt->Value()) +
                    QStringLiteral(" To ") + Format_Sql_Date(dtp_todt->Value()) + QStringLiteral(")"));
}

void Qry_Party::Init_Ledger_Grid() {
    VSFlexGrid& g = *vsf_det;
    g.Clear();
    g.Subtotal(1);
    g.SetCols(lCount);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetSelectionMode(1);
    g.SetAllowUserResizing(1);
    // The tables follow the ledger keys.
    const char* headings[lCount] = {"",          "TrxType",     "DOC No.",   "DOC Date",  "GL Code",    "Description",
                                    "Cheque No.", "Cheque Date", "Amount Dr", "Amount Cr", "Day Closing", "",
                                    "",           "Status",      "Particulars", "Entered By"};
    const int widths[lCount] = {-1, 780, 765, 1050, 795, 2370, 1200, 1260, 1215, 1350, 1215, -1, -1, -1, -1, -1};
    // The headings and widths are looked up by column key, so the order of the ledger enum and of
    // both tables must stay the same.
    for (int c = lTrxId; c < lCount; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        g.SetColWidth(c, widths[c]);
        if (c != lParticulars && c != lDayClosing) g.SetFixedAlignment(c, 4);
    }
    // These columns carry data, not display: the first three are read when a line's document is
    // opened, and the particulars feed the narration box.
    for (int c : {lTrxId, lDocCode, lJvTrx, lParticulars}) g.SetColHidden(c, true);
    g.SetColFormat(lDate, QStringLiteral("dd-MMM-yyyy"));
    g.SetColFormat(lChqDate, QStringLiteral("dd-MMM-yyyy"));
    g.SetColFormat(lDr, QStringLiteral("0.00"));
    g.SetColFormat(lCr, QStringLiteral("0.00"));
    g.SetColFormat(lDayClosing, QStringLiteral("(0.00)"));
}

void Qry_Party::Show_Party_Ledger() {
    Init_Ledger_Grid();
    orv::parties::Party_Query q = Criteria();
    // The criteria may name no party; the one of the current summary row always replaces it here.
    q.partyCode = vsf_party->TextMatrix(vsf_party->Row(), pCode);
    // The total row names no party: its ledger is the headings alone.
    if (vsf_party->IsSubtotal(vsf_party->Row()) || q.partyCode.isEmpty()) return;
    const auto lines = orv::parties::Read_Party_Ledger(App_Conn(), q);
    if (lines.empty()) return;
    VSFlexGrid& g = *vsf_det;
    // All rows are made before the loop, which only fills them and adds none.
    Grow_Grid_Rows(g, static_cast<long>(lines.size()), 0);
    qint64 running = 0;
    int row = g.FixedRows();
    QDate lastDay;
    for (const auto& l : lines) {
        // The opening line is no transaction, so its id cell gets "0" whatever the line itself
        // carries.
        g.SetTextMatrix(row, lTrxId, l.opening ? QStringLiteral("0") : QString::number(l.trxId));
        g.SetTextMatrix(row, lType, l.trxType);
        g.SetTextMatrix(row, lJvTrx, l.jvTrx);
        g.SetTextMatrix(row, lDocNo, l.docNo);
        g.SetTextMatrix(row, lDate, Date_Cell_Text(l.docDate));
        g.SetTextMatrix(row, lChq, l.chequeNo);
        g.SetTextMatrix(row, lChqDate, l.chequeDate.isValid() ? l.chequeDate.toString(QStringLiteral("dd-MMM-yyyy")) : QString());
        g.SetTextMatrix(row, lGl, l.glCode);
        g.SetTextMatrix(row, lDesc, l.glDesc);
        g.SetTextMatrix(row, lStatus, l.status == QLatin1String("R") ? QStringLiteral("Reversed") : QString());
        g.SetTextMatrix(row, lParticulars, l.particulars);
        g.SetTextMatrix(row, lEnteredBy, l.enteredBy);
        g.SetTextMatrix(row, lDr, Amount_Or_Empty(l.dr));
        g.SetTextMatrix(row, lCr, Amount_Or_Empty(l.cr));
        // The balance stands on the last row of each calendar day.
        if (row > g.FixedRows() && l.docDate != lastDay) g.SetTextMatrix(row - 1, lDayClosing, PaiseText(running));
        // The line is added only after the day check above, so the balance written there excludes
        // it. Take 10000 Dr and 4000 Cr on one day and 1000 Dr on the next: the third line finds a
        // new date and writes 6000 on the second row, then running becomes 7000.
        running += l.dr - l.cr;
        lastDay = l.docDate;
        ++row;
    }
    // No later line follows the last day to trigger its balance, so it is written here. The early
    // return on an empty result guarantees that row - 1 is a data row.
    g.SetTextMatrix(row - 1, lDayClosing, PaiseText(running));
    const int t = Add_Total_Row(g, {lDr, lCr}, lType, QStringLiteral("Closing Bal"));
    // The closing is total debit less total credit: 11000 less 4000 gives 7000, the same as the
    // last day's balance. With no total row t is -1 and nothing is written.
    if (t > 0) g.SetTextMatrix(t, lDayClosing, PaiseText(Shown_Cell_Paise(g, t, lDr) - Shown_Cell_Paise(g, t, lCr)));
}

void Qry_Party::Place_Ledger_Frame() {
    // The summary stays visible but cannot be used while a ledger is open, so its current row
    // keeps matching the ledger shown.
    frame_party->setEnabled(false);
    frame_det->show();
    vsf_det->setEnabled(true);
    // The focus moves once the frame is shown and the grid enabled, as a hidden or disabled widget
    // cannot take it.
    Try_Set_Focus(vsf_det);
}

// Undoes what opening a ledger switched off: the frame by Place_Ledger_Frame, cmd_pty by
// Open_Ledger. All three are needed for the summary to respond again.
void Qry_Party::Close_Ledger() {
    frame_det->hide();
    frame_party->setEnabled(true);
    vsf_party->setEnabled(true);
    cmd_pty->setEnabled(true);
}

void Qry_Party::Open_Line_Document() {
    VSFlexGrid& g = *vsf_det;
    const int r = g.Row();
    // Headings and the total row stand for no document.
    if (r < g.FixedRows() || r >= g.Rows() || g.IsSubtotal(r)) return;
    orv::parties::Grid_Line_Document line;
    line.company = Tag(txtComp).toInt();
    line.trxId = g.TextMatrix(r, lTrxId);
    line.trxType = g.TextMatrix(r, lType);
    line.partyType = Party_Type();
    line.jvTrx = g.TextMatrix(r, lJvTrx);
    // Showing a ledger leaves this cell empty, so it holds a code only if the line was opened
    // before.
    line.knownCode = g.TextMatrix(r, lDocCode);
    // The code that comes back is kept in the line's hidden cell and handed over as knownCode the
    // next time; setting up the ledger grid again drops it.
    g.SetTextMatrix(r, lDocCode, orv::parties::Open_Grid_Line_Document(line));
}
