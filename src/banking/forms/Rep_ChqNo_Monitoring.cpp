/*
 * Lists cheques whose numbers recur, by one of two tests, over a range of months. The lines come
 * ready from the banking report code; this form shows them, colours them in bands by cheque
 * number, and prints or exports the grid. Loading must come first, since it lays out the columns
 * that filling, colouring and printing rely on. The transaction id is carried in a hidden last
 * column.
 */
#include "banking/forms/Rep_ChqNo_Monitoring.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "banking/reports/Cheque_Number_Reports.h"
#include "platform/db/Money.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QPushButton>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the cheque grid; the format string and the tables in
// Init_Grid follow them.
enum Col { cCompany, cBank, cClear, cChqNo, cChqDate, cChqType, cSlip, cTrxType, cDocNo, cParty, cPartyName, cAmount,
           // The transaction id stays last, and cCols after it counts the columns. The format
           // string and both width tables must keep this order, with one entry for each key.
           cDrCr, cEnterBy, cStatus, cTrxId, cCols };

// The day comes from the server, so a wrong clock on the workstation does not shift the default
// month. On 23-Jul it gives 01-Jul.
QDate First_Of_This_Month() {
    const QDate today = Get_Server_Date().date();
    return QDate(today.year(), today.month(), 1);
}

} // namespace

Rep_ChqNo_Monitoring::Rep_ChqNo_Monitoring() {
    setWindowTitle(QStringLiteral("Cheque No Monitoring"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    dtpFrom = rows.Date("dtpFrom", QStringLiteral("From"));
    dtpTo = rows.Date("dtpTo", QStringLiteral("To"));
    for (DTPicker* d : {dtpFrom, dtpTo}) d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    // View reads only Opt_Even, so the test for one number with several parties applies whenever
    // that option is not chosen.
    const auto opts = rows.Options(QString(), {{"Opt_All", QStringLiteral("Same Cheque no to multiple parties")},
                                               {"Opt_Even", QStringLiteral("Cheques appearing no.of times,the number being even.")}});
    Opt_All = opts[0];
    Opt_Even = opts[1];
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    outer->addLayout(rows.Layout());
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { View(); });
    strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    strip.Add("cmdExcel", "EXCEL", QStringLiteral("Excel"), [this] { Excel(); })->setToolTip(QStringLiteral("Export to Excel"));
    strip.Add("cmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    strip.Add("cmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
}

void Rep_ChqNo_Monitoring::Form_Load() {
    Init_Grid();
    dtpFrom->Set_Value(First_Of_This_Month());
    dtpTo->Set_Value(First_Of_This_Month());
    Center_Form(*this);
}

// Lays out the empty grid with one heading row. It runs once, on load; View and Clear change only
// the rows and keep the layout.
void Rep_ChqNo_Monitoring::Init_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetRows(1);
    // The bars separate the columns, and as no column count is set here, it follows from this
    // text: sixteen headings for the sixteen keys.
    g.SetFormatString(QStringLiteral("Company | BankCode | Chq.Clear Date|Chq.No|Chq.Date|Chq.Type|Pay in Slip|Trx Type|"
                                     "Doc No|Party |PartyName | Amount|Dr/Cr|Enter By|Status|Trxid"));
    g.SetEditable(0);
    g.SetSelectionMode(0);
    g.SetBackColorSel(Qt::white);
    g.SetForeColorSel(Qt::red);
    g.SetAllowUserResizing(3);
    g.SetTabBehavior(1);
    g.SetAutoSearch(2);
    g.SetBackColorBkg(palette().color(QPalette::Window));
    const int widths[cCols] = {-1, -1, 1000, 1500, 1000, 1000, 800, 800, 800, 1500, -1, 1500, 600, -1, -1, 0};
    const int print[cCols] = {7, 4, 11, 15, 11, 10, 11, 6, 6, 10, 25, 15, 3, 8, 10, 1};
    for (int c = cCompany; c < cCols; ++c) {
        // A width of -1 or 0 is skipped and leaves the grid's own width in place. Hiding the id
        // column is done separately below, not by its zero width.
        if (widths[c] > 0) g.SetColWidth(c, widths[c]);
        g.SetColData(c, print[c]);
    }
    for (int c : {cClear, cChqDate}) {
        // The two date columns get a date type besides their format, so that the grid can treat
        // them as dates and not as plain text.
        g.SetColDataType(c, 7);
        g.SetColFormat(c, QStringLiteral("dd-MMM-yyyy"));
    }
    g.SetColAlignment(cAmount, 7);
    g.SetColHidden(cTrxId, true);
}

void Rep_ChqNo_Monitoring::View() {
    Wait_Cursor hourglass;
    const auto lines = orv::banking::Monitored_Cheques(App_Conn(), dtpFrom->Value(), dtpTo->Value(), Opt_Even->isChecked(),
                                                       Chk_Reversal->isChecked());
    // The refusal comes before the grid is touched, so a search without result leaves the former
    // list on the screen.
    if (lines.empty()) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbCritical);
    VSFlexGrid& g = *PG->Inner_Grid;
    // Drawing is held back while the cells are filled and coloured, which spares a repaint for
    // each of them. It has to be switched on again before the message at the end, or the new list
    // would not show behind it.
    g.SetRedraw(false);
    // Dropping to the heading row first removes the old lines with their colours. Three lines then
    // make four rows, and filling starts at row 1.
    g.SetRows(1);
    g.SetRows(static_cast<int>(lines.size()) + 1);
    int r = 1;
    for (const auto& l : lines) {
        g.SetTextMatrix(r, cCompany, QString::number(l.company));
        g.SetTextMatrix(r, cBank, l.bankCode);
        g.SetTextMatrix(r, cClear, Date_Cell_Text(l.clearDate));
        g.SetTextMatrix(r, cChqNo, l.chequeNo);
        g.SetTextMatrix(r, cChqDate, Date_Cell_Text(l.chequeDate));
        g.SetTextMatrix(r, cChqType, l.chequeType);
        g.SetTextMatrix(r, cSlip, l.payInSlip);
        g.SetTextMatrix(r, cTrxType, l.trxType);
        g.SetTextMatrix(r, cDocNo, l.docNo);
        g.SetTextMatrix(r, cParty, l.partyCode);
        g.SetTextMatrix(r, cPartyName, l.partyName);
        g.SetTextMatrix(r, cAmount, orv::money::PaiseText(l.paise));
        g.SetTextMatrix(r, cDrCr, l.drCr);
        g.SetTextMatrix(r, cEnterBy, l.enteredBy);
        g.SetTextMatrix(r, cStatus, l.reversed ? QStringLiteral("Reversed") : QString());
        g.SetTextMatrix(r, cTrxId, QString::number(l.trxId));
        ++r;
    }
    // Columns are fitted to the text now in them, which replaces the widths given in Init_Grid.
    // Colouring also waits until the rows are filled, because it reads the cheque numbers from the
    // cells.
    g.AutoSize(cCompany, cCols - 1);
    Get_Color();
    g.SetRedraw(true);
    MsgBox(QStringLiteral("Report Created"), vbInformation);
}

// Shades the rows in two alternating colours, changing at each new cheque number. Numbers 1001,
// 1001, 1002, 1003 give tinted, tinted, white, tinted. Only neighbouring rows are compared, so the
// lines of one cheque number must come together to form one band.
void Rep_ChqNo_Monitoring::Get_Color() {
    VSFlexGrid& g = *PG->Inner_Grid;
    QString remembered;
    bool on = false;
    const QColor tip = QApplication::palette().color(QPalette::ToolTipBase);
    for (int r = 1; r < g.Rows(); ++r) {
        // The remembered number starts empty, so a first row without a cheque number counts as no
        // change and stays white.
        if (g.TextMatrix(r, cChqNo) != remembered) {
            remembered = g.TextMatrix(r, cChqNo);
            on = !on;
        }
        g.SetCell(Grid_Cell::Back_Color, r, cCompany, r, g.Cols() - 1, on ? tip : QColor(Qt::white));
    }
}

void Rep_ChqNo_Monitoring::Print() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    for (int c = 0; c < PG->Col_Count(); ++c) widths.push_back(g.ColData(c).toInt());
    widths.push_back(0);
    // The English locale keeps the month names in the heading the same whatever the language of
    // the workstation.
    const QLocale en(QLocale::English);
    PG->SetReport_Title(QStringLiteral("Same Cheques with Different Parties"));
    PG->SetHeading_Line(3, QStringLiteral("From ") + en.toString(dtpFrom->Value(), QStringLiteral("MMM-yyyy")) +
                               QStringLiteral(" To ") + en.toString(dtpTo->Value(), QStringLiteral("MMM-yyyy")));
    PG->SetPrint_Option(3);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\SameChq.txt"));
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}

// The folder is set on each call, before the export that writes into it.
void Rep_ChqNo_Monitoring::Excel() {
    PG->SetExport_Folder(g_AppDataPath);
    PG->Export_To_Excel();
}

// Removes the lines and puts both months back to the current one. The chosen test and the reversal
// box keep their state.
void Rep_ChqNo_Monitoring::Clear() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetRows(1);
    dtpFrom->Set_Value(First_Of_This_Month());
    dtpTo->Set_Value(First_Of_This_Month());
}
