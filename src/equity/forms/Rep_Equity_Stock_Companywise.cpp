/*
 * Builds a stock matrix with one row per equity and term, and a free and a pledged column for each
 * chosen company, ending in a grand total pair. The columns come in two steps: init_grid lays out
 * the four fixed ones, then OK adds a pair per ticked company under keys made of F or P and the
 * company number. View reads the stock, starts a new row whenever equity or term changes and finds
 * each cell's column through those keys. OK therefore has to come before View. The free or pledged
 * choice is applied last, by hiding columns.
 */
#include "equity/forms/Rep_Equity_Stock_Companywise.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "equity/core/Stock_Movement.h"
#include "equity/reports/Equity_Stock_Reports.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the stock grid: the equity's own, then a free and a pledged
// column for each chosen company and for the grand total.
namespace stk {
// First_Pair is 4, the first column after the fixed ones. With two companies the pairs are 4 and
// 5, then 6 and 7, and the grand total takes 8 and 9.
enum : int { Code, Isin, Equity, Term, First_Pair };
}
// The equity's own columns, in the order of the keys above.
const orv::equity::Stock_Column Fixed_Columns[] = {
    {"Code", "", 800, 6, ""},
    {"ISIN No", "", 1200, 8, ""},
    {"Equity", "", 2500, 30, ""},
    {"LT/ST", "", 600, 5, ""},
};
static_assert(std::size(Fixed_Columns) == stk::First_Pair);

// Qt doesn't let the checked button of an auto-exclusive set be unchecked, so exclusivity is
// lifted for the change and put back afterwards. The set is then left with no button checked.
void Clear_Options(std::initializer_list<QRadioButton*> buttons) {
    for (QRadioButton* b : buttons) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

} // namespace

Rep_Equity_Stock_Companywise::Rep_Equity_Stock_Companywise() {
    setWindowTitle(QStringLiteral("Company wise Stock"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Form_Rows rows(this);
    Add_Company_Row(rows);
    DTP_UPTODT = rows.Date("DTP_UPTODT", QStringLiteral("Stock As On"));
    top->addLayout(rows.Layout());
    Form_Rows opts(this);
    groups_ = orv::equity::Add_Group_Options(opts);
    auto t = opts.Options(QStringLiteral("Term"), {{"Opt_STLT_all", QStringLiteral("All")},
                                                   {"Opt_ST", QStringLiteral("Short Term")},
                                                   {"Opt_LT", QStringLiteral("Long Term")}});
    Opt_STLT_all = t[0];
    Opt_ST = t[1];
    Opt_LT = t[2];
    auto f = opts.Options(QStringLiteral("Free / Pledge"), {{"Opt_FreePledge_all", QStringLiteral("All")},
                                                            {"Opt_Free", QStringLiteral("Free")},
                                                            {"Opt_Pledge", QStringLiteral("Pledge")}});
    Opt_FreePledge_all = f[0];
    Opt_Free = f[1];
    Opt_Pledge = f[2];
    top->addLayout(opts.Layout());
    top->addStretch();
    outer->addLayout(top);
    list_.Build(this, true);
    outer->addWidget(list_.fra_to);
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    orv::equity::Add_Statement_Buttons(this, *outer, [this] { Cmd_View_Click(); }, [this] { cmd_print_Click(); },
                        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });
    On(Cmd_Comp, &QPushButton::clicked, this, [this] {
        init_grid();
        list_.Load_Company_List();
        list_.fra_to->show();
        list_.fra_to->raise();
        list_.vsfg->setFocus();
    });
    On(static_cast<QPushButton*>(list_.cmd_ok), &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    // Rows read for another group are dropped as soon as the group changes; the two heading rows
    // and the company columns stay.
    for (QRadioButton* o : {groups_.opt_All, groups_.opt_Inventory, groups_.opt_Investment})
        On(o, &QRadioButton::clicked, this, [this] { PG->Inner_Grid->SetRows(2); });
}

// Leaves all three sets of options without a choice. For term and for free or pledged, View treats
// that like All: the term filter stays empty and no column is hidden.
void Rep_Equity_Stock_Companywise::Clear_Criteria() {
    Clear_Options({groups_.opt_All, groups_.opt_Inventory, groups_.opt_Investment, Opt_STLT_all, Opt_ST, Opt_LT, Opt_FreePledge_all, Opt_Free,
                   Opt_Pledge});
}

void Rep_Equity_Stock_Companywise::init_grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    orv::equity::Lay_Out_Stock_Grid(g, Fixed_Columns, std::size(Fixed_Columns));
    // Keeps the columns that identify a row in sight while the user scrolls sideways through the
    // company pairs.
    g.SetFrozenCols(stk::First_Pair);
    g.SetExplorerBar(7);
    g.SetAutoSearch(1);
    // Merging of code, ISIN and name is off while the grid is being set up; View turns it on once
    // the rows are filled.
    for (int c = stk::Code; c < stk::Term; ++c) g.SetMergeCol(c, false);
}

// Appends two columns at the right end, so the order of the calls is the order on screen: on a
// fresh grid c is 4 and the pair takes columns 4 and 5. Both share the caption in the first
// heading row, and the second row tells free from pledged.
void Rep_Equity_Stock_Companywise::Add_Pair(const QString& caption, const QString& freeKey, const QString& pledgeKey) {
    VSFlexGrid& g = *PG->Inner_Grid;
    const int c = g.Cols();
    g.SetCols(c + 2);
    const QString keys[2] = {freeKey, pledgeKey};
    for (int i = 0; i < 2; ++i) {
        g.SetTextMatrix(0, c + i, caption);
        g.SetTextMatrix(1, c + i, i == 0 ? QStringLiteral("Free") : QStringLiteral("Pledge"));
        g.SetColWidth(c + i, 1000);
        g.SetColData(c + i, 10);
        g.SetColFormat(c + i, QStringLiteral("0"));
        // View looks columns up by this key, so it has to be unique in the grid and keep its first
        // letter, which Apply_Free_Pledge_Choice reads.
        g.SetColKey(c + i, keys[i]);
        g.SetColAlignment(c + i, 7);
        g.SetFixedAlignment(c + i, 4);
    }
}

void Rep_Equity_Stock_Companywise::cmd_ok_Click() {
    list_.fra_to->hide();
    Txt_Comp->clear();
    // Goes back to the fixed columns first; otherwise a second OK would add its pairs after the
    // old ones.
    init_grid();
    companies_ = list_.Ticked();
    for (const QVariant& company : companies_) {
        // The row in the panel is needed only for the short name in the heading. The key uses the
        // company number: company 12 gets F12 and P12.
        const int row = list_.Row_Of(company);
        const QString code = company.toString();
        Add_Pair(list_.vsfg->TextMatrix(row, orv::equity::company_col::Short_Name), QStringLiteral("F") + code,
                 QStringLiteral("P") + code);
    }
    // Added after the loop so that it stands at the far right. Its keys can't meet those of a
    // company, which end in a number.
    Add_Pair(QStringLiteral("Grand Total"), QStringLiteral("FTotal"), QStringLiteral("PTotal"));
    Txt_Comp->setText(orv::equity::Company_Check_List::Codes_Text(companies_));
    Txt_Comp->setToolTip(list_.Names_Text(companies_));
}

void Rep_Equity_Stock_Companywise::Cmd_View_Click() {
    if (Txt_Comp->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company."), vbInformation);
    }
    Wait_Cursor wait;
    const QString group = groups_.Filter();
    const QString term = Opt_ST->isChecked() ? QStringLiteral("ST") : Opt_LT->isChecked() ? QStringLiteral("LT") : QString();
    const auto rows =
        orv::equity::Query_Companywise_Stock(App_Conn(), companies_, DTP_UPTODT->Value(), group, term);
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetRows(2);
    if (rows.empty()) {
        throw orv::db::Refusal(QStringLiteral("No Record Found."), vbInformation);
    }
    // The place of the total pair depends on how many companies were chosen, so it is looked up,
    // once for all rows.
    const int freeTotal = g.ColIndex(QStringLiteral("FTotal"));
    const int pledgeTotal = g.ColIndex(QStringLiteral("PTotal"));
    // Starts on the last heading row, so the first record moves it to 2, the first data row.
    int row = 1;
    qint64 lastEquity = -1;
    QString lastTerm;
    qint64 free = 0, pledged = 0;  // Qty4
    // Writes the totals of the row just finished. Before the first record row is still 1 and
    // nothing is written. The free total is written even when zero, while a pledged total of zero
    // stays blank.
    auto close = [&] {
        if (row < 2) return;
        g.SetTextMatrix(row, freeTotal, orv::equity::Qty4_Text(free));
        if (pledged != 0) g.SetTextMatrix(row, pledgeTotal, orv::equity::Qty4_Text(pledged));
    };
    for (const auto& r : rows) {
        // Records of one equity and term have to arrive together, or they would be split over
        // several rows. Equity 7 ST for two companies and then equity 7 LT gives row 2 for the
        // first two records and row 3 for the third.
        if (r.equityId != lastEquity || r.term != lastTerm) {
            close();
            ++row;
            g.SetRows(row + 1);
            g.SetTextMatrix(row, stk::Code, QString::number(r.equityId));
            g.SetTextMatrix(row, stk::Isin, r.isin);
            g.SetTextMatrix(row, stk::Equity, r.shortName);
            g.SetTextMatrix(row, stk::Term, r.term);
            free = pledged = 0;
            lastEquity = r.equityId;
            lastTerm = r.term;
        }
        const int fc = g.ColIndex(QStringLiteral("F%1").arg(r.company));
        const int pc = g.ColIndex(QStringLiteral("P%1").arg(r.company));
        // A company in the answer without its pair of columns stops the view with an error, so its
        // stock can't be left out unnoticed.
        if (fc < 0 || pc < 0) throw std::runtime_error("Company " + std::to_string(r.company) + " has no column");
        // The cell is set while the totals below are added up, so the row agrees with its total
        // only with one record per company, equity and term. Zero quantities leave the cell blank.
        if (r.freeQty != 0) g.SetTextMatrix(row, fc, orv::equity::Qty4_Text(r.freeQty));
        if (r.pledgedQty != 0) g.SetTextMatrix(row, pc, orv::equity::Qty4_Text(r.pledgedQty));
        free += r.freeQty;
        pledged += r.pledgedQty;
    }
    // No later record closes the last row, so its totals are written here.
    close();
    // Lets an equity with both a short-term and a long-term row show its code, ISIN and name once.
    // The term column is left out, as it tells the rows apart.
    for (int c = stk::Code; c < stk::Term; ++c) g.SetMergeCol(c, true);
    Apply_Free_Pledge_Choice();
}

// Sets every pair column to hidden or shown, so a column hidden by an earlier choice comes back.
// With Free chosen, P12 and PTotal are hidden while F12 and FTotal stay.
void Rep_Equity_Stock_Companywise::Apply_Free_Pledge_Choice() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // A pair's column says by its key ("F..." or "P...") which half it is.
    for (int c = stk::First_Pair; c < g.Cols(); ++c) {
        const bool pledge = g.ColKey(c).startsWith(QLatin1Char('P'));
        const bool hide = (Opt_Free->isChecked() && pledge) || (Opt_Pledge->isChecked() && !pledge);
        g.SetColHidden(c, hide);
    }
}

void Rep_Equity_Stock_Companywise::cmd_print_Click() {
    // The matrix can cover several companies, each named over its own pair, so no single one goes
    // into the heading.
    PG->SetCompany_Heading(QString());
    PG->SetHeading_Line(3, QStringLiteral("Stock as on  : ") + Format_Sql_Date(DTP_UPTODT->Value()));
    PG->SetHeading_Line(2, groups_.opt_Inventory->isChecked()    ? QStringLiteral("Equity Group : Inventory")
                           : groups_.opt_Investment->isChecked() ? QStringLiteral("Equity Group : Investmen")
                                                         : QStringLiteral("Equity Group : All"));
    Print_Listing(*PG, QStringLiteral("StockMat.txt"), QStringLiteral("Stock Statement Matrix"));
}
