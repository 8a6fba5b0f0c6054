/*
 * Shows a company's equity stock ledger up to a contract date, in a plain and a weighted average
 * form that share this code. The boxes supply the criteria, Cmd_Show_Click hands them to the
 * query, and the rows come back in display order, each with a kind that decides which cells are
 * filled and how the row is coloured. Nothing is added up here: balances and totals arrive as rows
 * of their own. init_grid has to run before the first show, because it sets up the columns that
 * showing and printing rely on.
 */
#include "equity/forms/Rep_Equity_Stock_Ledger.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "equity/core/Equity_Masters.h"
#include "equity/core/Stock_Movement.h"
#include "equity/forms/Equity_Report_Kit.h"
#include "equity/forms/Stock_Grid_Kit.h"
#include "equity/reports/Equity_Stock_Ledger.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"
#include "server/Weighted_Holdings.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::equity::Ledger_Kind;
using orv::equity::Ledger_Row;

namespace {

// The text as the column's format shows it.
QString Shown_Text(const VSFlexGrid& g, int col, const QString& text) {
    // Formatting can lengthen a text, so a width taken from the raw cell could be too small: under
    // 0.00 the text 1200 is shown as 1200.00.
    const QString f = g.ColFormat(col);
    return f.isEmpty() ? text : orv::ui::grid::Format_Value(text, f);
}

// The columns of the ledger grid; the last one stays empty.
namespace led {
// The titles in init_grid and the entries of Print_Widths follow this order too, so a new column
// goes in at the same place in all three.
enum : int {
    Equity_Id, Equity_Name, Trx_Doc_No, Doc_No, Doc_Date, Contract_Date, Org_Date, Equity_Type, Pur_Qty, Pur_Amount,
    Sale_Qty, Sale_Amount, Cost, Bal_Qty, Bal_Amount, Blank, Count
};
}
// Characters of each column in the text report, in the order of the keys.
const int Print_Widths[led::Count] = {6, 1, 25, 10, 11, 13, 13, 30, 9, 17, 9, 17, 17, 9, 17, 1};
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// The C locale keeps the month names English whatever the machine's settings: 5 March 2024 gives
// 05-Mar-2024. An invalid date gives an empty cell.
QString Date_Cell(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }
// Here and in Qty a missing value leaves the cell blank while a zero that is present is written
// out, so the two can be told apart.
QString Money(const std::optional<qint64>& p) { return p ? orv::equity::Paise_Text(*p) : QString(); }
QString Qty(const std::optional<qint64>& q) { return q ? orv::equity::Qty4_Text(*q) : QString(); }

// Reaches all columns, the hidden and blank ones included. With bold false the weight is left as
// it was, not reset.
void Colour_Row(VSFlexGrid& g, int row, const QColor& colour, bool bold) {
    for (int c = 0; c < g.Cols(); ++c) {
        g.SetCell(Grid_Cell::Fore_Color, row, c, colour);
        if (bold) g.SetCell(Grid_Cell::Font_Bold, row, c, true);
    }
}

// Sizes each column to its longest text: measuring every cell of a
// ledger of tens of thousands of rows would keep the user waiting.
void Fit_Columns(VSFlexGrid& g) {
    // Headings and totals are drawn bold, so measuring in bold leaves room for them; plain rows
    // then have a little to spare.
    QFont bold = g.font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    for (int c = 0; c < g.Cols(); ++c) {
        QString widest;
        // Row 0 is included, so a title can set the width. Lengths are compared in characters of
        // the unformatted text and the first of equals wins; only that one is formatted and
        // measured.
        for (int r = 0; r < g.Rows(); ++r) {
            const QString text = g.TextMatrix(r, c);
            if (text.size() > widest.size()) widest = text;
        }
        const QString shown = Shown_Text(g, c, widest);
        // A text 100 pixels wide gives (100 + 12) x 15 = 1680, and the empty last column still
        // gets 12 x 15 = 180.
        g.SetColWidth(c, (fm.horizontalAdvance(shown) + 12) * 15);
    }
}

} // namespace

Rep_Equity_Stock_Ledger::Rep_Equity_Stock_Ledger() : Rep_Equity_Stock_Ledger(false) {}

// The flag is set before Build runs, because Build reads it at once for the window title. The
// company button and Cmd_Show_Click read it again later.
Rep_Equity_Stock_Ledger::Rep_Equity_Stock_Ledger(bool weighted) : weighted_(weighted) { Build(); }

// The two forms differ by this flag alone: it changes the title, the method passed to the company
// picker and the criteria of the query.
Rep_Equity_Stock_Ledger_WAvg::Rep_Equity_Stock_Ledger_WAvg() : Rep_Equity_Stock_Ledger(true) {}

void Rep_Equity_Stock_Ledger::Build() {
    setWindowTitle(weighted_ ? QStringLiteral("Equity Stock Ledger (Wt.Avg.Method)") : QStringLiteral("Equity Stock Ledger"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.width = 250, .readOnly = true});
    txt_company = comp.box;
    cmd_company = comp.button;
    const Pick_Row group = rows.Pick("txtGroup", "cmdGroup", QStringLiteral("Group"), {.width = 200, .readOnly = true});
    txtGroup = group.box;
    cmdGroup = group.button;
    const Pick_Row eq = rows.Pick("txtEquityCode", "cmdEquity", QStringLiteral("Equity"), {.max = 20, .width = 80}, "txtEquity");
    txtEquityCode = eq.box;
    // With this kind the box itself refuses text that is no equity id, so the lookup and the show
    // can read it as a whole number.
    Set_Kind(txtEquityCode, orv::equity::Equity_Id_Kind());
    cmdEquity = eq.button;
    txtEquity = eq.desc;
    for (QPushButton* b : {cmd_company, cmdGroup, cmdEquity}) b->setText(QStringLiteral(".."));
    DTP_To = rows.Date("DTP_To", QStringLiteral("Contract Date Upto"));
    chk_zerobal = rows.Check("chk_zerobal", QStringLiteral("Include Zero Balance"));
    top->addLayout(rows.Layout());
    top->addStretch();
    outer->addLayout(top);
    pg = new PrintGrid(this);
    pg->setObjectName(QStringLiteral("pg"));
    outer->addWidget(pg, 1);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_Show", "SHOWDET", QStringLiteral("Show"), [this] { Cmd_Show_Click(); });
    strip.Add("cmd_print", "PRINT", QStringLiteral("Print File"), [this] { cmd_print_Click(); });
    strip.Add("cmd_excel", "EXCEL", QStringLiteral("Excel"), [this] { pg->Export_To_Excel(); });
    strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(cmd_company, &QPushButton::clicked, this, [this] {
        orv::equity::Pick_One_Company(txt_company, weighted_ ? orv::server::Wtavg_Method : QString());
    });
    On(cmdGroup, &QPushButton::clicked, this,
       [this] { orv::equity::Pick_Equity_Group(txtGroup, QStringLiteral("Select Equity Group"), false); });
    On(cmdEquity, &QPushButton::clicked, this, [this] {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT EM_ID, EM_SHORTNAME FROM ZB_EQUITYMST ORDER BY EM_ID"), App_Conn(), 2,
                      QStringLiteral("Select Equity"), 0, 0);
        const Lov_Picker pick = Get_Lov_Object();
        // The picker's columns come in the order of the SELECT, so the id has to stay first there
        // and the name second.
        txtEquityCode->setText(pick.Get_Column_1());
        txtEquity->setText(pick.Get_Column_2());
    });
    // Checked as the focus leaves the box; the focus is never kept.
    On_Validate(txtEquityCode, [this](bool&) { txtEquityCode_LostFocus(); });
}

void Rep_Equity_Stock_Ledger::Form_Load() {
    Center_Form(*this);
    // Cmd_Show_Click changes rows and cells but not the column set-up, so the columns must be in
    // place before the user can press Show.
    init_grid();
    // The server's date is used, so the default limit does not depend on the workstation's clock.
    DTP_To->Set_Value(App_Conn().ServerNow().date());
    orv::equity::Set_Investment_Group(txtGroup);
}

void Rep_Equity_Stock_Ledger::init_grid() {
    VSFlexGrid& g = *pg->Inner_Grid;
    g.Subtotal(1);
    g.Clear();
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(0);
    // The headings follow the keys.
    g.SetFormatString(QStringLiteral("Equity ID |Equity Name |Trxtype DocNo |Doc No  |Doc Date |Contract Date |Org Con. Date "
                                     "|Equity Type |Purchase Qty |Purchase Amount|Sale Qty|Sale Amount|Cost     |Bal Qty  "
                                     "|Bal Amount "));
    // The heading string holds fifteen titles while the keys run to sixteen columns; this count
    // takes in the blank last one.
    g.SetCols(led::Count);
    // These columns are filled though not shown. The user sees their content in Trx_Doc_No, where
    // a heading joins id and name and a movement joins type and document number.
    for (int c : {led::Equity_Id, led::Equity_Name, led::Doc_No}) g.SetColHidden(c, true);
    g.SetSubtotalPosition(0);
    g.SetColFormat(led::Bal_Qty, QStringLiteral("0.00"));
    // Each column carries its report width as its data, the blank one included.
    for (int c = led::Equity_Id; c < led::Count; ++c) g.SetColData(c, Print_Widths[c]);
    g.SetSelectionMode(1);
    g.SetAllowUserResizing(1);
}

void Rep_Equity_Stock_Ledger::txtEquityCode_LostFocus() {
    // The box's kind has refused what is no equity's id ("Enter Numeric Value").
    if (Typed_Empty(txtEquityCode)) {
        // The name has to go with the code, since cmd_print_Click goes by the name box when it
        // chooses between one equity and ALL.
        txtEquity->clear();
        return;
    }
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT EM_SHORTNAME FROM ZB_EQUITYMST WHERE EM_ID = ?"), {Typed_Whole(txtEquityCode)});
    if (rs.RecordCount() == 0) {
        // Both boxes are emptied before the throw, as nothing after it runs. Otherwise the unknown
        // code would stay and go into the next show's criteria.
        txtEquityCode->clear();
        txtEquity->clear();
        throw orv::db::Refusal(QStringLiteral("Equity Code not Found"), vbInformation);
    }
    txtEquity->setText(rs["EM_SHORTNAME"].Str());
}

void Rep_Equity_Stock_Ledger::Cmd_Show_Click() {
    using orv::db::Refusal;
    // Both checks come before the grid is touched, so a refusal leaves the ledger already on
    // screen as it was.
    if (txt_company->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbInformation);
    if (txtGroup->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Select Equity Group"), vbOKOnly);
    Wait_Cursor wait;
    orv::equity::Ledger_Criteria m;
    // The company number and the group come from the boxes' tags; the visible text serves the
    // checks above and the report headings.
    m.company = Tag(txt_company).toInt();
    m.group = Tag(txtGroup);
    m.equity = txtEquityCode->text();
    m.equityId = Typed_Whole(txtEquityCode);
    m.upTo = DTP_To->Value();
    m.weighted = weighted_;
    m.includeZero = chk_zerobal->isChecked();
    std::vector<Ledger_Row> rows;
    VSFlexGrid& g = *pg->Inner_Grid;
    g.Subtotal(1);
    // The old rows go before the read, so an empty result cannot leave the previous ledger
    // standing under the new criteria.
    g.SetRows(1);
    // A failed read is shown with the critical icon, the grid left empty.
    if (!Guard([&] { rows = orv::equity::Query_Stock_Ledger(App_Conn(), m); }, vbCritical, this)) return;
    if (rows.empty()) {
        // This refusal leaves the method as an exception with just the title row in the grid. A
        // failed read returns quietly instead, because Guard has dealt with it by then.
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    g.SetMergeCells(2);
    // One grid row for each ledger row below the titles: ten ledger rows make eleven, filled from
    // 1 to 10.
    g.SetRows(1 + static_cast<int>(rows.size()));
    int row = 1;
    for (const Ledger_Row& r : rows) {
        switch (r.kind) {
        case Ledger_Kind::Heading:
            g.SetTextMatrix(row, led::Equity_Id, QString::number(r.equityId));
            g.SetTextMatrix(row, led::Equity_Name, r.name);
            // The id and name columns are hidden, so the visible heading is put together here: id
            // 12 with the name ABC reads 12, two spaces, ABC.
            g.SetTextMatrix(row, led::Trx_Doc_No, QString::number(r.equityId) + QStringLiteral("  ") + r.name);
            Colour_Row(g, row, Red, true);
            g.SetMergeRow(row, true);
            break;
        case Ledger_Kind::Movement:
            g.SetTextMatrix(row, led::Equity_Id, QString::number(r.equityId));
            g.SetTextMatrix(row, led::Equity_Name, r.name);
            g.SetTextMatrix(row, led::Trx_Doc_No, r.trxType + QLatin1Char(' ') + r.docNo);
            g.SetTextMatrix(row, led::Doc_No, r.docNo);
            g.SetTextMatrix(row, led::Doc_Date, Date_Cell(r.docDate));
            g.SetTextMatrix(row, led::Contract_Date, Date_Cell(r.contractDate));
            g.SetTextMatrix(row, led::Org_Date, Date_Cell(r.orgDate));
            g.SetTextMatrix(row, led::Equity_Type, r.typeDesc);
            // A side of the movement that has no value stays blank through Qty and Money.
            g.SetTextMatrix(row, led::Pur_Qty, Qty(r.qtyP));
            g.SetTextMatrix(row, led::Pur_Amount, Money(r.amountP));
            g.SetTextMatrix(row, led::Sale_Qty, Qty(r.qtyS));
            g.SetTextMatrix(row, led::Sale_Amount, Money(r.amountS));
            g.SetTextMatrix(row, led::Cost, Money(r.cost));
            break;
        case Ledger_Kind::Balance:
            g.SetTextMatrix(row, led::Equity_Id, QString::number(r.equityId));
            g.SetTextMatrix(row, led::Trx_Doc_No, QStringLiteral("Balance"));
            g.SetTextMatrix(row, led::Bal_Qty, orv::equity::Qty4_Text(r.balQty));
            // The ledger row itself says which form its amount takes: the plain decimal when
            // plainBalance is set, otherwise the same text as the other amounts.
            g.SetTextMatrix(row, led::Bal_Amount, r.plainBalance ? orv::money::PlainPaiseText(r.balPaise) : Money(r.balPaise));
            // Blue without bold, and no subtotal mark, keeps a balance line distinct from the
            // totals, which have both.
            Colour_Row(g, row, Blue, false);
            break;
        case Ledger_Kind::Subtotal:
            g.SetTextMatrix(row, led::Equity_Id, QString::number(r.equityId));
            g.SetTextMatrix(row, led::Trx_Doc_No, QStringLiteral("Total"));
            g.SetTextMatrix(row, led::Bal_Qty, orv::equity::Qty4_Text(r.balQty));
            g.SetTextMatrix(row, led::Bal_Amount, Money(r.balPaise));
            g.SetIsSubtotal(row, true);
            Colour_Row(g, row, Blue, true);
            break;
        case Ledger_Kind::Grand_Total:
            // This row belongs to no single equity, so its id cell stays blank, and it carries
            // amounts but no quantities.
            g.SetTextMatrix(row, led::Trx_Doc_No, QStringLiteral("Grand Total"));
            g.SetTextMatrix(row, led::Pur_Amount, Money(r.purchasePaise));
            g.SetTextMatrix(row, led::Sale_Amount, Money(r.salePaise));
            g.SetTextMatrix(row, led::Cost, Money(r.costPaise));
            g.SetTextMatrix(row, led::Bal_Amount, Money(r.balPaise));
            g.SetIsSubtotal(row, true);
            Colour_Row(g, row, Blue, true);
            break;
        }
        // Stands outside the switch so that each ledger row takes exactly one grid row, whatever
        // its kind.
        ++row;
    }
    // Comes after the fill because it reads the finished texts. The joined id and name of the
    // headings count towards the width of Trx_Doc_No.
    Fit_Columns(g);
}

void Rep_Equity_Stock_Ledger::cmd_print_Click() {
    VSFlexGrid& g = *pg->Inner_Grid;
    // init_grid gives a format to Bal_Qty alone; for the report all seven columns from Pur_Qty to
    // Bal_Amount take two decimals.
    for (int c = led::Pur_Qty; c <= led::Bal_Amount; ++c) g.SetColFormat(c, QStringLiteral("0.00"));
    pg->SetHeading_Line(3, QStringLiteral("Equity Group : ") + txtGroup->text());
    pg->SetHeading_Line(2, QStringLiteral("Contract Date Upto :") + Date_Cell(DTP_To->Value()));
    // With no name in the equity box the line reads ALL.
    pg->SetHeading_Line(1, QStringLiteral("Equity : ") +
                               (txtEquity->text().isEmpty() ? QStringLiteral("ALL") : txtEquity->text()));
    orv::equity::Print_Report_Grid(*pg, QStringLiteral("eqstkldr.txt"), QStringLiteral("Equity Stock Ledger"),
                                   txt_company->text(), 5);
}
