/*
 * Looks up one bill number for a company, optionally for a single equity type, and lists its lines
 * with the net amount and its D or C mark. View checks the two required boxes, rebuilds the grid,
 * runs the query and fills both grid and net boxes. The column keys in the bill namespace tie the
 * headings table, the grid setup and the cells together. Clear brings the form back to its
 * starting state but keeps the company, and it also serves on load and when no bill is found.
 */
#include "equity/forms/Qry_Equity_Bill.h"
#include "equity/forms/Equity_Query_Print.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "equity/reports/Equity_Bill_Queries.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the bill's lines grid; the table below follows the keys.
namespace bill {
// The keys are the grid's column numbers, starting at 0, and Count is the number of columns. They
// sit in a namespace so that short names such as Rate or Count do not clash with others.
enum : int {
    Trx_Type, Doc_No, Doc_Date, Sr_No, Gl_Code, Equity_Id, Equity_Type, Broker, Side, Shares, Rate, Amount, Dr_Cr, Count
};
}
struct Col { const char* heading; int width, print; };
// Each entry gives the heading, the width on screen and the width for the print, matched to the
// keys by place. The last heading is blank: that column holds the debit or credit mark of the
// amount beside it.
const Col kCols[bill::Count] = {{"Trx Type", 750, 6},
                       {"Doc No ", 750, 6},
                       {"Doc Date ", 1000, 11},
                       {"Sr No", 500, 2},
                       {"GL Code", 800, 4},
                       {"Equity ID", 800, 6},
                       {"Equity Type     ", 2500, 20},
                       {"Broker                         ", 3500, 25},
                       {"P/ S", 500, 2},
                       {"No.of Shares", 900, 8},
                       {"Rate    ", 600, 10},
                       {"Amount         ", 1200, 13},
                       {"", 400, 1}};
} // namespace

Qry_Equity_Bill::Qry_Equity_Bill() {
    setWindowTitle(QStringLiteral("Equity Bill"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    // The bill number is the one criterion typed by hand; the company and type boxes are read-only
    // and filled by their buttons.
    txt_bill_no = rows.Text("txt_bill_no", QStringLiteral("Bill No"));
    const Pick_Row type = rows.Pick("Txt_Eqt_Type", "Cmd_Eqt_Type", QStringLiteral("Equity Type  [  Blank  For  All  ]"),
                                    {.readOnly = true});
    Txt_Eqt_Type = type.box;
    Cmd_Eqt_Type = type.button;
    txtNetAmount = rows.Text("txtNetAmount", QStringLiteral("Net Amount"), {.readOnly = true});
    txtNetDrCr = rows.Text("txtNetDrCr", QString(), {.readOnly = true});
    outer->addLayout(rows.Layout());
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    // The buttons call the methods through lambdas that hold this form, so each acts on the boxes
    // as they stand at the click.
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(cmd_company, &QPushButton::clicked, this, [this] {
        Pick_Company(txt_company);
    });
    // The description shows in the box while the code goes to its tag, which is what View sends to
    // the query.
    On(Cmd_Eqt_Type, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Eqt_Type, QStringLiteral("SELECT EQ_TYPE AS Code, EQ_DESC AS Description FROM ZB_EQUITY_TYPES"
                                               " ORDER BY EQ_DESC"),
                  {}, QStringLiteral("Select Equity Type"));
    });
}

void Qry_Equity_Bill::Form_Load() {
    Center_Form(*this);
    Clear();
}

// Cuts the grid down to its heading row and sets the columns up again. View calls it before
// filling, so lines of an earlier bill cannot remain below a shorter one.
void Qry_Equity_Bill::Init_Bill_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.SetCols(bill::Count);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetSelectionMode(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetAllowUserResizing(3);
    g.SetTabBehavior(1);
    for (int c = bill::Trx_Type; c < bill::Count; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(kCols[c].heading));
        g.SetColWidth(c, kCols[c].width);
        // The print width is kept as the column's data, apart from the width on screen.
        g.SetColData(c, kCols[c].print);
    }
    g.SetColFormat(bill::Doc_Date, QStringLiteral("dd-MMM-yyyy"));
    g.SetColAlignment(bill::Side, 4);
    g.SetColFormat(bill::Amount, QStringLiteral("0.00"));
}

// Drops the bill number, the type and the results. The company is left alone so that another of
// its bills can be looked up at once.
void Qry_Equity_Bill::Clear() {
    txt_bill_no->clear();
    txtNetAmount->clear();
    txtNetDrCr->clear();
    Txt_Eqt_Type->clear();
    // The tag must go with the text, or the next query would still be narrowed to the old type.
    Set_Tag(Txt_Eqt_Type, QString());
    Init_Bill_Grid();
}

// Shows the bill, or throws a refusal that names the missing box or says the bill was not found.
void Qry_Equity_Bill::View() {
    if (txt_company->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(cmd_company);
    }
    if (txt_bill_no->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Enter Bill No"), vbInformation).Focus(txt_bill_no);
    }
    Wait_Cursor wait;
    Init_Bill_Grid();
    const auto q = orv::equity::Query_Equity_Bill(App_Conn(), Tag(txt_company).toInt(), txt_bill_no->text(),
                                                  Tag(Txt_Eqt_Type));
    if (!q.found) {
        // The form is cleared before the throw, since nothing after the throw runs; the typed bill
        // number goes as well.
        Clear();
        throw orv::db::Refusal(QStringLiteral("Bill Does Not Exist"), vbExclamation, QStringLiteral("Warning"));
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    // Two rows beyond the lines: the heading and one that stays blank at the end. Three lines make
    // five rows, with the lines in rows 1 to 3 and row 4 empty.
    g.SetRows(static_cast<int>(q.lines.size()) + 2);
    int r = 1;
    for (const auto& l : q.lines) {
        // The values follow the column keys one for one; a column added to the enum needs its
        // value at the same place here.
        const QString cells[bill::Count] = {
            l.trxType, l.docNo, Date_Cell_Text(l.docDate), QString::number(l.srNo), l.glCode, l.equityId, l.typeDesc,
            l.broker,  l.side,  l.qty,                     l.rate,                  orv::money::PaiseText(l.amountPaise),
            l.drCr};
        for (int c = bill::Trx_Type; c < bill::Count; ++c) g.SetTextMatrix(r, c, cells[c]);
        ++r;
    }
    // The sign moves out of the figure into the mark. A net of -125000 paise shows as the amount
    // of 125000 paise with C; only a net above zero gets D, so zero shows C.
    txtNetAmount->setText(orv::money::PaiseText(q.netPaise > 0 ? q.netPaise : -q.netPaise));
    txtNetDrCr->setText(q.netPaise > 0 ? QStringLiteral("D") : QStringLiteral("C"));
}

void Qry_Equity_Bill::Print() {
    Print_Equity_Query(*PG, txt_company->text(), QStringLiteral("Equity Bills"), 2, QStringLiteral("EqtBills.txt"));
}
