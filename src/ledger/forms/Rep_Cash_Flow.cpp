/*
 * Builds a cash flow statement for one company's bank group between two dates, with a column per
 * bank account and a total column. The form switches between a criteria frame and a report frame,
 * and View fills the report grid before the switch. Populate lays out the columns first, then the
 * inflow and outflow sections with their subtotals, and ends with a computed closing balance
 * beside the balance taken from the GL. Amounts are summed as whole paise and turned into text
 * only for the cells. Print and Excel both copy the finished grid into a hidden print grid, so
 * they need a statement that has been viewed.
 */
#include "ledger/forms/Rep_Cash_Flow.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "app/Periods.h"
#include "ledger/core/Daily_Balances.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>
#include <set>

using namespace orv::ui;
using orv::money::PaiseText;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
// This text also serves as part of the grouping key in Populate, which is what makes all
// restricted GLs of one cash-flow code fall into a single row.
const QString kRestricted = QStringLiteral("Restricted GL codes");

// The columns of the statement: the section (hidden), the cash-flow code's
// description and the GL; then a column per bank account (its code the
// column's key, its GL the column's data) and their total, added as the
// accounts are read.
namespace cols { enum : int { InOut, Desc, GlCode, Count, FirstBank = Count }; }

// An amount as its plain number: 1500, -2.5, 1234.56.
QString Plain_Amount(qint64 paise) {
    // Works on the formatted text: 150000 paise goes from 1500.00 to 1500, and 123450 from 1234.50
    // to 1234.5.
    QString t = PaiseText(paise);
    // Without a decimal point the zeros belong to the number itself, and trimming would turn 1500
    // into 15.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// A heading, total or balance row: bold, in its colours.
void Row_Style(VSFlexGrid& g, int row, const QColor& fore, const QColor& back) {
    // Styles only the columns that exist at the time of the call, so the bank columns must be
    // added first.
    const int last = g.Cols() - 1;
    g.SetCell(Grid_Cell::Font_Bold, row, cols::InOut, row, last, true);
    // A default-built QColor is invalid, so passing {} leaves that colour of the row as it is.
    if (fore.isValid()) g.SetCell(Grid_Cell::Fore_Color, row, cols::InOut, row, last, fore);
    if (back.isValid()) g.SetCell(Grid_Cell::Back_Color, row, cols::InOut, row, last, back);
}

// One row of a section: a GL (or the restricted GL codes) under a
// cash-flow code, with an amount per account code.
struct Flow_Row {
    int cfCode = 0;
    QString cfDesc, glText;
    // Paise keyed by bank account code; an account without an entry keeps a blank cell in the row.
    std::map<int, qint64> amounts;
};

} // namespace

Rep_Cash_Flow::Rep_Cash_Flow() {
    setWindowTitle(QStringLiteral("Cash Flow"));
    auto* outer = new QVBoxLayout(this);

    Fra_para = Named(new QFrame(this), "Fra_para");
    auto* para = new QVBoxLayout(Fra_para);
    auto* fields = new QFrame(Fra_para);
    Form_Rows rows(fields, true);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    Cmd_Company->setText(QStringLiteral("...."));
    const Pick_Row group = rows.Pick("txt_glgroup", "cmd_glgroup", QStringLiteral("Bank Group"), {.readOnly = true});
    txt_glgroup = group.box;
    cmd_glgroup = group.button;
    Dtp_From = rows.Date("Dtp_From", QStringLiteral("Date From"));
    Dtp_To = rows.Date("Dtp_To", QStringLiteral("To"));
    for (DTPicker* d : {Dtp_From, Dtp_To}) d->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    para->addWidget(fields);
    Button_Strip strip(Fra_para, *para);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("&Close"), [this] { Unload(); });
    PG = new PrintGrid(Fra_para);
    // Stays hidden: the form uses it only to write the print file and the workbook.
    PG->hide();
    para->addWidget(PG);
    outer->addWidget(Fra_para);

    Fra_Report = Named(new QFrame(this), "Fra_Report");
    auto* report = new QVBoxLayout(Fra_Report);
    VSF = Named(new VSFlexGrid(Fra_Report), "VSF");
    report->addWidget(VSF, 1);
    Button_Strip rs(Fra_Report, *report);
    cmd_print = rs.Add("cmd_print", "PRINT", QStringLiteral("Print"), [this] { cmd_print_Click(); });
    cmd_excel = rs.Add("cmd_excel", "EXCEL", QStringLiteral("Excel"), [this] { cmd_excel_Click(); });
    cmd_back = rs.Add("cmd_back", "BACK", QStringLiteral("Back"), [this] { cmd_back_Click(); });
    outer->addWidget(Fra_Report, 1);

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(cmd_glgroup, &QPushButton::clicked, this, [this] { cmd_glgroup_Click(); });
}

// Both frames are built visible, so the closing cmd_back_Click call is what brings the form to its
// criteria view.
void Rep_Cash_Flow::Form_Load() {
    Init_Cash_Flow_Grid();
    const QDate today = orv::session::Business_Day();
    Dtp_From->Set_Value(Get_Year_Start(today));
    Dtp_To->Set_Value(today);
    cmd_back_Click();
}

void Rep_Cash_Flow::Cmd_Company_Click() {
    Pick_Company(Txt_Company);
    // Bank groups belong to a company, so the old choice is dropped. The tag has to go with the
    // text, because View tests the tag and reads the group's code from it.
    txt_glgroup->clear();
    Set_Tag(txt_glgroup, QString());
}

void Rep_Cash_Flow::cmd_glgroup_Click() {
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Company"), vbCritical);
    Pick_Into(txt_glgroup,
              QStringLiteral("SELECT CF_DESC AS \"Group\", CF_GROUPID AS \"Code\" FROM ZB_FIN_BANK_GROUP_MST "
                             "WHERE CF_COMPANY = ? ORDER BY CF_DESC"),
              {Tag(Txt_Company).toInt()}, QStringLiteral("Select Group"), 2, 1, 1);
}

void Rep_Cash_Flow::Cmd_View_Click() {
    // Checking the group is enough to cover the company too: a group can be picked only once a
    // company is set, and picking a company clears the group.
    if (Tag(txt_glgroup).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Group"), vbCritical);
    Wait_Cursor wait;
    try {
        Populate(Tag(Txt_Company).toInt(), Tag(txt_glgroup).toInt(), Dtp_From->Value(), Dtp_To->Value());
    } catch (const std::exception& e) {
        // Populate writes into the grid as it goes, so a failure halfway would leave a partial
        // statement; the grid is emptied and the error passed on as a refusal. The frames are
        // switched only after success, so the user stays on the criteria.
        Init_Cash_Flow_Grid();
        throw orv::db::Refusal(QStringLiteral("Error : ") + Error_Description(e), vbCritical);
    }
    Fra_para->hide();
    Fra_Report->show();
    // Frame_Window may be null or the form itself; only a separate surrounding window is
    // maximized, and cmd_back_Click restores it under the same test.
    if (QWidget* w = Frame_Window(); w && w != this) w->showMaximized();
}

void Rep_Cash_Flow::cmd_back_Click() {
    Fra_Report->hide();
    Fra_para->show();
    if (QWidget* w = Frame_Window(); w && w != this) w->showNormal();
    // Integer division: the margins come to 6 and 53 pixels around the criteria frame's preferred
    // size.
    resize(Fra_para->sizeHint().width() + 100 / 15, Fra_para->sizeHint().height() + 800 / 15);
    Center_Form(*this);
}

// Returns the grid to its state without banks. Cutting the columns back to cols::Count drops those
// of the previous run, which Add_Bank_Columns then appends afresh.
void Rep_Cash_Flow::Init_Cash_Flow_Grid() {
    VSF->Subtotal(1);
    VSF->SetOutlineBar(0);
    VSF->Clear();
    VSF->SetCols(cols::Count);
    VSF->SetRows(6);
    VSF->SetFixedCols(0);
    // All six rows are fixed: 0 to 2 take the titles, 4 the bank names and 5 the opening balances.
    // Rows added later therefore start at 6.
    VSF->SetFixedRows(6);
    VSF->SetTextMatrix(4, cols::InOut, QStringLiteral("INOUT_FLG"));
    VSF->SetTextMatrix(4, cols::Desc, QStringLiteral("Cash Flow / Banks -->"));
    VSF->SetTextMatrix(4, cols::GlCode, QStringLiteral("GLCode"));
    VSF->SetTextMatrix(5, cols::InOut, QStringLiteral("Opening Balance"));
    VSF->SetTextMatrix(5, cols::Desc, QStringLiteral("Opening Balance"));
    VSF->SetRowHeight(0, -1);
    VSF->SetRowHeight(4, 600);
    VSF->SetColWidth(cols::InOut, 2000);
    VSF->SetColHidden(cols::InOut, true);
    VSF->SetColWidth(cols::Desc, 3200);
    VSF->SetSubtotalPosition(0);
    VSF->SetEditable(0);
    VSF->SetFontName(QStringLiteral("Tahoma"));
    VSF->SetFontSize(8);
}

// Appends the accounts side by side from cols::FirstBank and then the Total column. The returned
// count leaves Total out; with no accounts there is no Total column either and the result is 0.
int Rep_Cash_Flow::Add_Bank_Columns(int company, int group, const QDate& from, const QDate& to) {
    const auto accounts = orv::ledger::Cash_Flow_Accounts(App_Conn(), company, group, from, to);
    for (const auto& a : accounts) {
        const int c = VSF->Cols();
        VSF->SetCols(c + 1);
        VSF->SetTextMatrix(4, c, a.bankName);
        // Populate finds an account's column through this key, and reads the GL kept as column
        // data for the As Per GL row.
        VSF->SetColKey(c, QString::number(a.code));
        VSF->SetColData(c, a.bankGl);
        // The opening is kept only as cell text; Populate reads it back into paise from row 5.
        VSF->SetTextMatrix(5, c, Plain_Amount(orv::ledger::GL_Balance_On(App_Conn(), company, a.bankGl, from, false)));
        VSF->SetColWidth(c, 1000);
        VSF->SetColFormat(c, QString());
    }
    if (!accounts.empty()) {
        const int c = VSF->Cols();
        VSF->SetCols(c + 1);
        VSF->SetTextMatrix(4, c, QStringLiteral("Total"));
        VSF->SetColKey(c, QStringLiteral("Total"));
        VSF->SetColWidth(c, 1000);
    }
    return static_cast<int>(accounts.size());
}

// The order matters: the columns must exist before any row is styled or any per-column sum is
// sized, and the sections must be summed before the closing balance.
void Rep_Cash_Flow::Populate(int company, int group, const QDate& from, const QDate& to) {
    Init_Cash_Flow_Grid();
    // Row numbers from the previous statement would put bold on the wrong rows of the printed
    // copy.
    boldRows_.clear();
    const auto style = [this](int row, const QColor& fore, const QColor& back) {
        Row_Style(*VSF, row, fore, back);
        // Remembered so that Copy_To_Print_Grid can repeat the bold rows.
        boldRows_.insert(row);
    };
    const int accounts = Add_Bank_Columns(company, group, from, to);
    const int firstAcc = cols::FirstBank;
    // With two accounts the banks are columns 3 and 4 and the total is 5; -1 means there is no
    // total column.
    const int totalCol = accounts ? firstAcc + accounts : -1;
    style(0, {}, {});
    for (int r = 1; r <= 5; ++r) style(r, r == 5 ? kRed : QColor(), {});
    // Both sums start at zero for each run, since a section without rows never assigns its own and
    // the closing balance reads them regardless.
    inflow_.assign(VSF->Cols() + 1, 0);
    outflow_.assign(VSF->Cols() + 1, 0);

    auto records = orv::ledger::Cash_Flow_Records(App_Conn(), company, group, from, to);
    if (!records.empty()) {
        VSF->SetTextMatrix(0, cols::Desc, QStringLiteral("Velmont & Company "));
        VSF->SetCell(Grid_Cell::Fore_Color, 0, cols::Desc, kBlue);
        VSF->SetRowHeight(0, 300);
        VSF->SetTextMatrix(1, cols::Desc, QStringLiteral("Cash Flow"));
        VSF->SetTextMatrix(2, cols::Desc, QStringLiteral("From ") + from.toString(QStringLiteral("dd-MMM-yyyy")) +
                                     QStringLiteral(" To ") + to.toString(QStringLiteral("dd-MMM-yyyy")));
        VSF->SetCell(Grid_Cell::Font_Bold, 0, cols::Desc, true);
    }

    // Users who may not see the salary GL codes get them merged into one
    // row per cash-flow code, so that the totals still reconcile.
    std::set<QString> restricted;
    for (const QVariant& v : Get_Salary_GL_Filter(QStringLiteral("GM")).Values()) restricted.insert(v.toString());

    // Per column, the opening (row 5) in paise, for the closing balance.
    std::vector<qint64> opening(VSF->Cols() + 1, 0);
    // Taken from the shown cells, so the closing balance starts from the very figures the reader
    // sees.
    for (int c = firstAcc; c < firstAcc + accounts; ++c)
        opening[c] = Shown_Cell_Paise(*VSF, 5, c);
    if (totalCol >= 0) {
        qint64 sum = 0;
        for (int c = firstAcc; c < totalCol; ++c) sum += opening[c];
        opening[totalCol] = sum;
        VSF->SetTextMatrix(5, totalCol, PaiseText(sum));
    }

    // The records are gone through twice, once per section, each time taking the amount that
    // belongs to that section.
    for (const bool in : {true, false}) {
        const QString section = in ? QStringLiteral("InFlow") : QStringLiteral("OutFlow");
        std::vector<Flow_Row> rows;
        std::map<std::pair<int, QString>, size_t> index;
        for (const auto& r : records) {
            if (r.inflow == 0 && r.outflow == 0) continue;
            // Records of a bank without a column are left out here, so the column lookup further
            // down finds a valid index for each amount kept.
            if (VSF->ColIndex(QString::number(r.bankCode)) < 0) continue;
            qint64 amount = in ? r.inflow : r.outflow;
            if (r.net) {
                // A net record appears on one side only. With 500 in and 200 out it gives 300
                // under InFlow, while OutFlow gets -300 and skips it; equal amounts show in
                // neither section.
                amount = in ? r.inflow - r.outflow : r.outflow - r.inflow;
                if (amount <= 0) continue;
            }
            const QString glText = restricted.count(r.glCode) ? kRestricted
                                                              : r.glCode + QStringLiteral(" [") + r.glDesc + QStringLiteral("]");
            const auto key = std::make_pair(r.cfCode, glText);
            // Records with the same code and GL text add up in one row. The index stores positions
            // rather than pointers, because push_back may move the rows in memory.
            auto it = index.find(key);
            if (it == index.end()) {
                it = index.emplace(key, rows.size()).first;
                rows.push_back({r.cfCode, r.cfDesc, glText, {}});
            }
            rows[it->second].amounts[r.bankCode] += amount;
        }
        // An empty section gets no rows and no total line, and its sum stays at the zeros set
        // above.
        if (rows.empty()) continue;
        // Rows came in code order; restricted rows may have joined a code's
        // group out of order, so keep each code's rows together.
        std::stable_sort(rows.begin(), rows.end(), [](const Flow_Row& a, const Flow_Row& b) { return a.cfCode < b.cfCode; });

        std::vector<qint64> sectionSum(VSF->Cols() + 1, 0);
        size_t i = 0;
        while (i < rows.size()) {
            const int code = rows[i].cfCode;
            const QString desc = rows[i].cfDesc;
            std::vector<qint64> codeSum(VSF->Cols() + 1, 0);
            // Moves the outer loop's counter on through one code's rows. It relies on the sort: if
            // a code's rows were apart, the code would get several totals.
            for (; i < rows.size() && rows[i].cfCode == code; ++i) {
                const int row = VSF->Rows();
                VSF->AddItem();
                VSF->SetTextMatrix(row, cols::InOut, section);
                VSF->SetTextMatrix(row, cols::Desc, desc);
                VSF->SetTextMatrix(row, cols::GlCode, rows[i].glText);
                qint64 rowSum = 0;
                for (const auto& [bank, paise] : rows[i].amounts) {
                    const int c = VSF->ColIndex(QString::number(bank));
                    VSF->SetTextMatrix(row, c, PaiseText(paise));
                    codeSum[c] += paise;
                    // Adds across the banks for the Total column, while codeSum adds down each
                    // bank's column.
                    rowSum += paise;
                }
                if (totalCol >= 0) {
                    VSF->SetTextMatrix(row, totalCol, PaiseText(rowSum));
                    codeSum[totalCol] += rowSum;
                }
            }
            const int t = VSF->Rows();
            VSF->AddItem();
            VSF->SetIsSubtotal(t, true);
            // Code totals are level 1 and section totals level 0, so the outline can fold the GL
            // rows beneath them.
            VSF->SetRowOutlineLevel(t, 1);
            VSF->SetTextMatrix(t, cols::InOut, section);
            VSF->SetTextMatrix(t, cols::Desc, QStringLiteral("Total ") + desc);
            // The range includes the Total column, whose codeSum was built from the row sums, so
            // section totals need no separate adding across.
            for (int c = firstAcc; c < VSF->Cols(); ++c) {
                VSF->SetTextMatrix(t, c, PaiseText(codeSum[c]));
                sectionSum[c] += codeSum[c];
            }
            style(t, kBlue, {});
        }
        const int t = VSF->Rows();
        VSF->AddItem();
        VSF->SetIsSubtotal(t, true);
        VSF->SetRowOutlineLevel(t, 0);
        VSF->SetTextMatrix(t, cols::InOut, QStringLiteral("Total ") + section);
        VSF->SetTextMatrix(t, cols::Desc, QStringLiteral("Total ") + section);
        for (int c = firstAcc; c < VSF->Cols(); ++c) VSF->SetTextMatrix(t, c, PaiseText(sectionSum[c]));
        // Kept per column for the closing balance, after sectionSum has collected all codes of the
        // section.
        style(t, kRed, {});
        (in ? inflow_ : outflow_) = sectionSum;
    }

    const int closing = VSF->Rows();
    VSF->AddItem();
    VSF->SetTextMatrix(closing, cols::Desc, QStringLiteral("Closing Balance"));
    // Opening plus inflow less outflow, in each bank column and in Total: 1000.00 + 300.00 -
    // 450.00 gives 850.00.
    for (int c = firstAcc; c < VSF->Cols(); ++c)
        VSF->SetTextMatrix(closing, c, PaiseText(opening[c] + inflow_[c] - outflow_[c]));
    style(closing, kRed, {});

    // The GL's own balance at the end date, fetched apart from the flow records, so the reader can
    // compare it with the computed closing above.
    const int asPerGl = VSF->Rows();
    VSF->AddItem();
    VSF->SetTextMatrix(asPerGl, cols::Desc, QStringLiteral("As Per GL"));
    qint64 glSum = 0;
    for (int c = firstAcc; c < firstAcc + accounts; ++c) {
        const qint64 b = orv::ledger::GL_Balance_On(App_Conn(), company, VSF->ColData(c).toString(), to, true);
        glSum += b;
        VSF->SetTextMatrix(asPerGl, c, Plain_Amount(b));
    }
    if (totalCol >= 0) VSF->SetTextMatrix(asPerGl, totalCol, PaiseText(glSum));
    style(asPerGl, Qt::white, kBlue);

    // Done last, when every total row has its level; outlining at level 1 brings the statement
    // down to the code and section totals.
    VSF->SetOutlineCol(cols::Desc);
    VSF->SetOutlineBar(1);
    VSF->Outline(1);
}

// Rebuilds the print grid from the report grid cell by cell, keeping row and column numbers the
// same. That match is what lets the remembered bold rows apply to the copy.
void Rep_Cash_Flow::Copy_To_Print_Grid() {
    // The statement as it stands, subtotal rows included.
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Subtotal(1);
    g.Clear();
    g.SetCols(VSF->Cols());
    g.SetRows(VSF->Rows());
    g.SetFixedCols(0);
    g.SetFixedRows(VSF->FixedRows());
    for (int c = 0; c < VSF->Cols(); ++c) {
        g.SetColHidden(c, VSF->ColHidden(c));
        // In this grid the column data holds the print width, which cmd_print_Click reads back,
        // whereas in VSF it holds the bank's GL. The hidden section column gets 0.
        g.SetColData(c, c == cols::InOut ? 0 : c == cols::Desc ? 30 : c == cols::GlCode ? 40 : 15);
    }
    for (int r = 0; r < VSF->Rows(); ++r) {
        for (int c = 0; c < VSF->Cols(); ++c) g.SetTextMatrix(r, c, VSF->TextMatrix(r, c));
        // The fixed rows are headings and are not asked for a subtotal flag.
        if (r >= VSF->FixedRows() && VSF->IsSubtotal(r)) g.SetIsSubtotal(r, true);
        if (boldRows_.count(r)) g.SetCell(Grid_Cell::Font_Bold, r, cols::InOut, r, g.Cols() - 1, true);
    }
}

void Rep_Cash_Flow::cmd_print_Click() {
    Copy_To_Print_Grid();
    std::vector<int> widths;
    // One width per column in grid order, so the list grows with the number of bank accounts.
    for (int c = 0; c < PG->Inner_Grid->Cols(); ++c) widths.push_back(PG->Inner_Grid->ColData(c).toInt());
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\CashFlow.txt"));
    PG->SetCompany_Heading(Txt_Company->text());
    PG->SetReport_Title(QStringLiteral("Cash Flow"));
    PG->SetHeading_Line(1, txt_glgroup->text());
    // Reads the date boxes again; they are hidden while the report is shown, so they still hold
    // the dates it was built with.
    PG->SetHeading_Line(3, QStringLiteral("From ") + Dtp_From->Value().toString(QStringLiteral("dd-MMM-yyyy")) +
                               QStringLiteral(" To ") + Dtp_To->Value().toString(QStringLiteral("dd-MMM-yyyy")));
    PG->Print_To_File(widths, true, 0);
    // The file must have been written by Print_To_File before it can be sent to print.
    Print_File(PG->Output_File());
}

// Copies afresh on each export, so the workbook does not depend on an earlier print.
void Rep_Cash_Flow::cmd_excel_Click() {
    Copy_To_Print_Grid();
    PG->SetExport_Folder(g_AppDataPath);
    PG->Export_To_Excel();
}
