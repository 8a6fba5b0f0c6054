/*
 * Values the FBT of one GL code for a company's quarter from the entry lines the user ticks.
 * Populate is the way in: it takes the choice from its caller, loads the lines and the previous
 * quarter's saved figures, and fills the grid. Each change of a tick leads to Recalc_Valuation,
 * which works out the current figures and their difference from the earlier ones. lines_ and the
 * grid run in step, with line i in row i + 1, and ticks live only in the grid. Save sends the
 * lines with their ticks, while Print writes the grid and figure boxes to a paged text file.
 */
#include "payroll/forms/Rep_FBT_Valuation.h"

#include "app/App_Conn.h"
#include "app/kit/Save_Flow.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::payroll::Fbt_Figures;

namespace {
// Grid columns, and also the index into heads and widths in Init_Line_Grid. cTrx and cSr hold the
// line's identifying numbers and are hidden.
enum { cTick, cType, cDoc, cDate, cParty, cName, cPart, cDr, cCr, cBy, cEntry, cTrx, cSr, cStatus, cCount };
// Amounts are kept as whole paise and become text only for display, so the sums stay exact.
QString Fixed(qint64 paise) { return orv::money::PaiseText(paise); }
// A blank amount stays blank instead of turning into 0.00; "1234567.50" becomes "1,234,567.50".
QString Grouped(const QString& amount) {
    return amount.isEmpty() ? QString() : orv::ui::grid::Format_Value(amount, QStringLiteral("#,##0.00"));
}
// Right-aligned in the width; an amount wider than its field is never cut.
QString Right(const QString& text, int width) { return text.rightJustified(width); }
// Pads a short text and cuts a long one, so the columns after it keep their place: width 4 turns
// "Journal" into "Jour".
QString Left(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' '), true); }
// The figures boxes show what the program wrote into them.
std::optional<qint64> Box_Value(const QLineEdit* box) {
    // Tells a blank box from one that shows zero; the caller decides what blank means.
    if (box->text().trimmed().isEmpty()) return std::nullopt;
    return orv::ui::Shown_Paise(box);
}
} // namespace

Rep_FBT_Valuation::Rep_FBT_Valuation() {
    setWindowTitle(QStringLiteral("FBT Valuation"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Txt_Company = rows.Text("Txt_Company", QStringLiteral("Company"), {.readOnly = true});
    txtYear = rows.Text("txtYear", QStringLiteral("Year"), {.max = 4, .width = 70, .readOnly = true});
    Txt_Quarter = rows.Text("Txt_Quarter", QStringLiteral("Quarter"), {.max = 1, .width = 40, .readOnly = true});
    DTP_From = rows.Date("DTP_From", QStringLiteral("Date  From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    // The period is for show only; Populate sets both dates.
    for (DTPicker* d : {DTP_From, DTP_To}) {
        d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
        d->setEnabled(false);
    }
    chk_Select_All = rows.Check("chk_Select_All", QStringLiteral("Select All"));
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);

    auto* figures = new QGridLayout();
    auto box = [this](const char* name) {
        auto* b = Named(new QLineEdit(this), name);
        b->setAlignment(Qt::AlignRight);
        // The figures follow the ticks; Save computes them again itself.
        b->setReadOnly(true);
        return b;
    };
    figures->addWidget(new QLabel(QStringLiteral("Net Amount"), this), 0, 1);
    figures->addWidget(new QLabel(QStringLiteral("Valuation"), this), 0, 2);
    figures->addWidget(new QLabel(QStringLiteral("Tax Amount"), this), 0, 3);
    lbl_Period = Named(new QLabel(this), "lbl_Period");
    figures->addWidget(lbl_Period, 1, 0);
    figures->addWidget(txt_Net_Amt = box("txt_Net_Amt"), 1, 1);
    figures->addWidget(txt_Valuation = box("txt_Valuation"), 1, 2);
    figures->addWidget(txt_Tax_Amt = box("txt_Tax_Amt"), 1, 3);
    figures->addWidget(Named(new QLabel(QStringLiteral("Earlier Period"), this), "lbl_Early_Period"), 2, 0);
    figures->addWidget(txt_E_Net_Amt = box("txt_E_Net_Amt"), 2, 1);
    figures->addWidget(txt_E_Valuation = box("txt_E_Valuation"), 2, 2);
    figures->addWidget(txt_E_Tax_Amt = box("txt_E_Tax_Amt"), 2, 3);
    figures->addWidget(Named(new QLabel(QStringLiteral("Difference"), this), "lbl_Difference"), 3, 0);
    figures->addWidget(txt_D_Net_Amt = box("txt_D_Net_Amt"), 3, 1);
    figures->addWidget(txt_D_Valuation = box("txt_D_Valuation"), 3, 2);
    figures->addWidget(txt_D_Tax_Amt = box("txt_D_Tax_Amt"), 3, 3);
    lbl_Val_Percent = Named(new QLabel(this), "lbl_Val_Percent");
    lbl_Tax_Rate = Named(new QLabel(this), "lbl_Tax_Rate");
    figures->addWidget(lbl_Val_Percent, 0, 4);
    figures->addWidget(lbl_Tax_Rate, 0, 5);
    figures->addWidget(new QLabel(QStringLiteral("Selected Dr Amount"), this), 4, 0);
    figures->addWidget(txt_Dr_Amt = box("txt_Dr_Amt"), 4, 1);
    figures->addWidget(new QLabel(QStringLiteral("Selected Cr Amount"), this), 4, 2);
    figures->addWidget(txt_Cr_Amt = box("txt_Cr_Amt"), 4, 3);
    outer->addLayout(figures);

    Button_Strip strip(this, *outer);
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { Save(); });
    CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // Qt emits clicked for the user's own click, not for setChecked, so Form_Load and Populate can
    // clear this box without running Select_All.
    On(chk_Select_All, &QCheckBox::clicked, this, [this] { Select_All(); });
    // Only the tick of a real line can be edited. The upper bound keeps the spare row and the
    // total row out, as they have no entry in lines_.
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (col != cTick || row < 1 || row > Last_Line_Row()) cancel = true;
    });
    // Runs after the edit because Recalc_Valuation reads the ticks back from the grid.
    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int, int col) {
        if (col == cTick) Recalc_Valuation();
    });
}

void Rep_FBT_Valuation::Form_Load() {
    Init_Line_Grid();
    chk_Select_All->setChecked(false);
}

void Rep_FBT_Valuation::Init_Line_Grid() {
    VSF->SetSubtotalPosition(0);
    VSF->Subtotal(1);
    VSF->SetRows(1);
    VSF->SetCols(cCount);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    const char* heads[] = {"", "Trx Type", "Doc No", "Doc Date", "Party Code", "Party", "Particulars",
                           "Amt Dr", "Amt Cr", "Enter By", "Entry Date", "", "", "Status"};
    const int widths[] = {600, 800, 800, 1000, 900, 2200, 2200, 1000, 1000, 1000, 1000, 0, 0, 1000};
    for (int c = cTick; c < cCount; ++c) {
        VSF->SetTextMatrix(0, c, QLatin1String(heads[c]));
        if (widths[c]) VSF->SetColWidth(c, widths[c]);
    }
    VSF->SetColHidden(cTrx, true);
    VSF->SetColHidden(cSr, true);
    VSF->SetColFormat(cDr, QStringLiteral("0.00"));
    VSF->SetColFormat(cCr, QStringLiteral("0.00"));
    VSF->SetColAlignment(cDr, 7);
    VSF->SetColAlignment(cCr, 7);
    VSF->SetSelectionMode(1);
    VSF->SetAllowUserResizing(1);
    VSF->SetBackColorSel(Qt::cyan);
    VSF->SetEditable(2);
    // Emptied together with the grid's rows, so Last_Line_Row gives 0 and no tick is looked up for
    // a row that is gone.
    lines_.clear();
}

// Row 0 is the heading, so the number of lines is also the last line's row. With 3 lines, rows 1
// to 3 are lines, row 4 is spare and row 5 is the total.
int Rep_FBT_Valuation::Last_Line_Row() const { return static_cast<int>(lines_.size()); }
// The grid's checked state is 1 for ticked and 2 for unticked, as Populate and Select_All write
// it.
bool Rep_FBT_Valuation::Ticked(int row) const { return VSF->Cell(Grid_Cell::Checked, row, cTick).toInt() == 1; }

// Leaves the boxes blank, not zero, so a period without lines shows and prints no figures.
void Rep_FBT_Valuation::Clear_Figures() {
    for (QLineEdit* b : {txt_Net_Amt, txt_Valuation, txt_Tax_Amt, txt_E_Net_Amt, txt_E_Valuation, txt_E_Tax_Amt, txt_D_Net_Amt,
                         txt_D_Valuation, txt_D_Tax_Amt, txt_Dr_Amt, txt_Cr_Amt})
        b->clear();
}

void Rep_FBT_Valuation::Populate(int company, const QString& companyName, const QString& year, int quarter,
                                 const QDate& from, const QDate& to, const QString& glCode, const QString& percent) {
    // Form_Load empties the grid and lines_, so loading has to be over before anything is filled
    // in below.
    Ensure_Loaded();
    Txt_Company->setText(companyName);
    Set_Tag(Txt_Company, QString::number(company));
    txtYear->setText(year);
    Txt_Quarter->setText(QString::number(quarter));
    // Both ends are moved to the first of their month: a period to 30 June is held as 1 June. The
    // queries and Save use these values, not the dates passed in.
    DTP_From->Set_Value(QDate(from.year(), from.month(), 1));
    DTP_To->Set_Value(QDate(to.year(), to.month(), 1));
    company_ = company;
    glCode_ = glCode;
    // The percent as the summary shows the GL code's, exactly.
    percent_ = orv::typed::Shown_Figure(percent);
    lbl_Period->setText(QStringLiteral("From  ") + orv::payroll::Fbt_Month_Text(DTP_From->Value()) + QStringLiteral(" To ") +
                        orv::payroll::Fbt_Month_Text(DTP_To->Value()));
    lbl_Val_Percent->setText(orv::money::Plain_Text(percent_) + QLatin1Char('%'));
    // A fixed text, which the report prints too. The tax itself comes from Fbt_Value, so a change
    // of rate there needs a change here as well.
    lbl_Tax_Rate->setText(QStringLiteral("33.66%"));
    Clear_Figures();
    // Dropped before loading, so that a first quarter or an early return does not keep the figures
    // of the selection shown before.
    earlier_.reset();
    chk_Select_All->setChecked(false);
    Show();
    Wait_Cursor wait;
    // Held locally because Init_Line_Grid empties lines_; the member is set only after both loads
    // have succeeded.
    std::vector<orv::payroll::Fbt_Line> lines;
    try {
        lines = orv::payroll::Query_Fbt_Lines(App_Conn(), company, year, DTP_From->Value(), DTP_To->Value(), glCode);
        Init_Line_Grid();
        // Without lines the grid keeps its heading alone, and the figures stay blank because
        // Recalc_Valuation is not reached.
        if (lines.empty()) return;
        // The comparison is with the quarter just before: quarter 3 loads quarter 2, and quarter 1
        // has none to load.
        if (quarter > 1) earlier_ = orv::payroll::Load_Fbt_Valuation(App_Conn(), company, year, quarter - 1, glCode);
    } catch (const orv::db::DbError& e) {
        // Database errors become a Refusal with the form's prefix; other exceptions pass on
        // unchanged.
        throw orv::db::Refusal(QStringLiteral(" ERROR  : ") + e.Description);
    }
    lines_ = lines;
    // Room for the heading, the lines and one spare row: 3 lines make 5 rows, numbered 0 to 4.
    VSF->SetRows(static_cast<int>(lines.size()) + 2);
    int r = 1;
    for (const auto& l : lines) {
        VSF->SetCell(Grid_Cell::Checked, r, cTick, l.ticked ? 1 : 2);
        VSF->SetTextMatrix(r, cType, l.trxType);
        VSF->SetTextMatrix(r, cDoc, l.docNo);
        VSF->SetTextMatrix(r, cDate, l.docDate.toString(QStringLiteral("dd-MM-yyyy")));
        VSF->SetTextMatrix(r, cParty, l.partyCode);
        VSF->SetTextMatrix(r, cName, l.partyName);
        VSF->SetTextMatrix(r, cPart, l.particulars);
        // A zero side is left blank, so a line shows an amount only where it has one.
        VSF->SetTextMatrix(r, cDr, l.debit ? Fixed(l.debit) : QString());
        VSF->SetTextMatrix(r, cCr, l.credit ? Fixed(l.credit) : QString());
        VSF->SetTextMatrix(r, cBy, l.enteredBy);
        VSF->SetTextMatrix(r, cEntry, l.entryDate.toString(QStringLiteral("dd-MM-yyyy")));
        VSF->SetTextMatrix(r, cTrx, QString::number(l.trxId));
        VSF->SetTextMatrix(r, cSr, QString::number(l.srNo));
        VSF->SetTextMatrix(r, cStatus, l.reversed ? QStringLiteral("Reversed") : QString());
        ++r;
    }
    // The grand total below a spare row.
    qint64 dr = 0, cr = 0;
    // This total covers all lines loaded, ticked or not; Recalc_Valuation adds up the ticked ones
    // alone.
    for (const auto& l : lines) {
        dr += l.debit;
        cr += l.credit;
    }
    // The old row count is the index of the row about to be added: with 5 rows, the total goes
    // into row 5.
    const int total = VSF->Rows();
    VSF->SetRows(total + 1);
    VSF->SetTextMatrix(total, cName, QStringLiteral("Total"));
    VSF->SetTextMatrix(total, cDr, Fixed(dr));
    VSF->SetTextMatrix(total, cCr, Fixed(cr));
    VSF->SetCell(Grid_Cell::Font_Bold, total, cTick, total, cStatus, true);
    VSF->SetCell(Grid_Cell::Fore_Color, total, cTick, total, cStatus, QColor(Qt::blue));
    if (earlier_) {
        // A figure that was not stored shows as blank. The boxes have to be filled before
        // Recalc_Valuation, which reads the earlier figures back from them.
        auto show = [](QLineEdit* b, const std::optional<qint64>& v) { b->setText(v ? Fixed(*v) : QString()); };
        show(txt_E_Net_Amt, earlier_->net);
        show(txt_E_Valuation, earlier_->valuation);
        show(txt_E_Tax_Amt, earlier_->tax);
    }
    Recalc_Valuation();
}

// Adds up the ticked lines from lines_, not from the grid's text, and puts the results into the
// boxes. With nothing ticked both sums are 0, and Fbt_Value still supplies the figures shown.
void Rep_FBT_Valuation::Recalc_Valuation() {
    qint64 dr = 0, cr = 0;
    for (int r = 1; r <= Last_Line_Row(); ++r)
        if (Ticked(r)) {
            dr += lines_[r - 1].debit;
            cr += lines_[r - 1].credit;
        }
    const Fbt_Figures f = orv::payroll::Fbt_Value(dr, cr, percent_);
    txt_Dr_Amt->setText(Fixed(dr));
    txt_Cr_Amt->setText(Fixed(cr));
    txt_Net_Amt->setText(Fixed(f.net));
    txt_Valuation->setText(Fixed(f.valuation));
    txt_Tax_Amt->setText(Fixed(f.tax));
    // A blank earlier figure counts as 0, so the difference is then the whole current figure. With
    // a valuation of 500.00 now and 200.00 earlier the difference is 300.00; it goes negative when
    // the earlier one is larger.
    auto earlier = [](const QLineEdit* b) { return Box_Value(b).value_or(0); };
    txt_D_Net_Amt->setText(Fixed(f.net - earlier(txt_E_Net_Amt)));
    txt_D_Valuation->setText(Fixed(f.valuation - earlier(txt_E_Valuation)));
    txt_D_Tax_Amt->setText(Fixed(f.tax - earlier(txt_E_Tax_Amt)));
}

// Ticks or unticks the line rows only and recalculates once at the end, not per row. The link runs
// one way: ticking single lines does not change the Select All box.
void Rep_FBT_Valuation::Select_All() {
    const bool on = chk_Select_All->isChecked();
    for (int r = 1; r <= Last_Line_Row(); ++r) VSF->SetCell(Grid_Cell::Checked, r, cTick, on ? 1 : 2);
    Recalc_Valuation();
}

void Rep_FBT_Valuation::Save() {
    orv::payroll::Fbt_Valuation_Save s;
    s.company = company_;
    s.year = txtYear->text();
    s.quarter = static_cast<int>(orv::ui::Shown_Whole(Txt_Quarter));
    s.from = DTP_From->Value();
    s.to = DTP_To->Value();
    s.glCode = glCode_;
    // The kept percent is passed on, not the label's text, which has a percent sign added.
    s.percent = percent_;
    s.user = g_UserShortName;
    // Unticked lines go along too, each with its flag, so the write can see which lines were left
    // out as well as which were chosen.
    for (int r = 1; r <= Last_Line_Row(); ++r) s.lines.push_back({lines_[r - 1], Ticked(r)});
    Save_Flow flow;
    // Captures s by reference, so Run has to finish while this method is still active.
    flow.write = [&s](orv::db::Connection& c) { orv::payroll::Write_Fbt_Valuation(c, s); };
    // Database errors and other failures get different prefixes before the same description.
    flow.failureText = [](const std::exception& e) {
        return (dynamic_cast<const orv::db::DbError*>(&e) ? QStringLiteral(" ERROR  : ") : QStringLiteral("Error : ")) +
               Error_Description(e);
    };
    flow.message = QStringLiteral(" Record Saved.");
    flow.messageStyle = vbOKOnly;
    flow.Run();
}

void Rep_FBT_Valuation::Print() {
    const QString path = g_AppDataPath + QStringLiteral("\\FBT_Valuation.TXT");
    // The report is finished and closed before the message appears and the file is opened.
    Write_Valuation_Report(path);
    MsgBox(QStringLiteral("Report Generated"));
    Open_In_Write(path);
}

void Rep_FBT_Valuation::Write_Valuation_Report(const QString& path) {
    Init_Printer_Codes();
    orv::shell::Report_File f(orv::shell::Report_Path(path));
    const QString dashes(132, QLatin1Char('-'));
    const QString equals(132, QLatin1Char('='));
    // Starts above the limit of 60, so the first row printed brings the first heading with it.
    int counter = 61, page = 0;
    // Starts a page. The flag continuation picks the column titles used when a wrapped row runs
    // over to a new page; full = false leaves the titles out, for a page that holds only the
    // summary.
    auto heading = [&](bool continuation, bool full) {
        // The first page needs no form feed, which would put an empty sheet in front.
        if (page > 0) f.Print_Coded_Line(orv::shell::Printer_Code::FormFeed);
        ++page;
        f.Print_Coded_Line(orv::shell::Printer_Code::CondensedOff + QStringLiteral("Date - ") + orv::session::Business_Day().toString(QStringLiteral("dd.MM.yyyy")) +
                     QStringLiteral(" ]") + QString(40, QLatin1Char(' ')) + Left(QStringLiteral("Velmont & Company "), 30) +
                     QString(20, QLatin1Char(' ')) + QStringLiteral("[ Page - ") + Right(QString::number(page), 4));
        f.Print_Line();
        f.Print_Line(QString(50, QLatin1Char(' ')) + QStringLiteral(" FBT Valuation Report For Year ") + txtYear->text());
        f.Print_Line(QString(50, QLatin1Char(' ')) + QStringLiteral(" For The Period ") +
                     orv::payroll::Fbt_Month_Text(DTP_From->Value()) + QStringLiteral(" To ") +
                     orv::payroll::Fbt_Month_Text(DTP_To->Value()));
        f.Print_Line(dashes);
        if (full) {
            f.Print_Line(continuation
                             ? QStringLiteral(" FBT Trx Type Doc No  Doc Date   Party     Name                  Particulars               Amount Dr  Amount Cr  EnterBy Entry Date")
                             : QStringLiteral(" FBT TrxType DocNo  Doc Date   Party     Name               Particulars            Amount Dr  Amount Cr  EnterBy Entry Date Status  "));
            f.Print_Line(dashes);
        }
        // A full heading takes seven lines, so the next line is the eighth. Lines are printed
        // while the counter runs from 8 to 60, which gives 53 to a page.
        counter = 8;
    };
    // Unlike Last_Line_Row, this count takes in the spare row and the total, so both are printed.
    const int rows = VSF->Rows();
    for (int r = 1; r < rows; ++r) {
        const bool totalRow = r == rows - 1;
        if (totalRow) f.Print_Line(dashes);
        if (counter > 60) heading(false, true);
        const QString type = VSF->TextMatrix(r, cType);
        QString tick;
        // The spare and total rows have no type and get a blank tick field instead of " No". The
        // row test comes before Ticked, which is meant for line rows only.
        if (!type.isEmpty()) tick = r <= Last_Line_Row() && Ticked(r) ? QStringLiteral(" Yes") : QStringLiteral(" No");
        // The wrap widths 17 and 22 equal the field widths used below, so Left has nothing more to
        // cut from the pieces.
        const QStringList names = Wrap_Text(orv::shell::Printable_Text(VSF->TextMatrix(r, cName)), 17);
        const QStringList parts = Wrap_Text(orv::shell::Printable_Text(VSF->TextMatrix(r, cPart)), 22);
        // The fields before the name, with their spaces, take 5 + 8 + 7 + 11 + 9 = 40 characters,
        // which is the indent of the continuation lines below. A change in one of these widths has
        // to be made there too. An amount too wide for its field pushes the rest of the line to
        // the right.
        QString line = Left(tick, 4) + QLatin1Char(' ') + Left(type, 7) + QLatin1Char(' ') + Left(VSF->TextMatrix(r, cDoc), 6) +
                       QLatin1Char(' ') + Left(VSF->TextMatrix(r, cDate), 10) + QLatin1Char(' ') +
                       Left(VSF->TextMatrix(r, cParty), 8) + QLatin1Char(' ') + Left(names.value(0), 17) + QLatin1Char(' ') +
                       Left(parts.value(0), 22) + QLatin1Char(' ') + Right(Grouped(VSF->TextMatrix(r, cDr)), 10) +
                       Right(Grouped(VSF->TextMatrix(r, cCr)), 12) + QStringLiteral("  ") + Left(VSF->TextMatrix(r, cBy), 7) +
                       QLatin1Char(' ') + Left(VSF->TextMatrix(r, cEntry), 10) + QLatin1Char(' ') +
                       Left(VSF->TextMatrix(r, cStatus), 8) + QLatin1Char(' ');
        f.Print_Line(line);
        ++counter;
        // Piece 0 is already on the main line, so this starts at 1 and runs to the longer of the
        // two lists. A name in one piece with particulars in three gives two more lines; value(k)
        // returns an empty text where a list has run out.
        for (int k = 1; k < std::max(names.size(), parts.size()); ++k) {
            if (counter > 60) heading(true, true);
            QString more = QString(40, QLatin1Char(' ')) + Left(names.value(k), 17) + QLatin1Char(' ') + Left(parts.value(k), 22) + QLatin1Char(' ');
            f.Print_Line(more);
            ++counter;
        }
    }
    f.Print_Line(equals);
    // Starts a new page if the rows have filled the last one. Without rows the counter is still
    // 61, so the only heading is printed here. The summary lines below are not counted.
    if (counter > 60) heading(false, false);
    f.Print_Line();
    // The summary prints what the boxes show, so it follows the ticks as last calculated.
    f.Print_Line(QStringLiteral("  Selected Dr Amount - ") + Grouped(txt_Dr_Amt->text()) + QString(10, QLatin1Char(' ')) +
                 QStringLiteral("Selected Cr Amount - ") + Grouped(txt_Cr_Amt->text()));
    f.Print_Line();
    f.Print_Line(QString(70, QLatin1Char(' ')) + QStringLiteral("   Net Amount            Valuation            Tax Amount"));
    f.Print_Line(Right(lbl_Period->text(), 40) + QString(30, QLatin1Char(' ')) + Right(Grouped(txt_Net_Amt->text()), 13) +
                 Right(lbl_Val_Percent->text(), 8) + Right(Grouped(txt_Valuation->text()), 13) + Right(lbl_Tax_Rate->text(), 8) +
                 Right(Grouped(txt_Tax_Amt->text()), 14));
    // This row has no percent or rate, so its fields take in that space: 21 is 8 + 13 and 22 is 8
    // + 14. That keeps the amounts under those of the row above, and the Difference row does the
    // same.
    f.Print_Line(Right(QStringLiteral("Earlier Period"), 40) + QString(30, QLatin1Char(' ')) + Right(Grouped(txt_E_Net_Amt->text()), 13) +
                 Right(Grouped(txt_E_Valuation->text()), 21) + Right(Grouped(txt_E_Tax_Amt->text()), 22));
    f.Print_Line(dashes);
    f.Print_Line(Right(QStringLiteral("Difference"), 40) + QString(30, QLatin1Char(' ')) + Right(Grouped(txt_D_Net_Amt->text()), 13) +
                 Right(Grouped(txt_D_Valuation->text()), 21) + Right(Grouped(txt_D_Tax_Amt->text()), 22));
    f.Print_Line(equals);
    f.Print_Line();
    f.Print_Coded_Line(orv::shell::Printer_Code::CondensedOff);
    f.Print_Line();
    f.Print_Line();
    f.Print_Line(QStringLiteral("   *** End of Run ***"));
    f.Print_Line();
    f.Close();
}
