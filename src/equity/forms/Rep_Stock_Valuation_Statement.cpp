#include "equity/forms/Rep_Stock_Valuation_Statement.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Market_Rates.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "equity/reports/Equity_Stock_Reports.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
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

// The columns of the statement; the table below follows these keys.
enum { C_Equity, C_Company, C_Qty, C_AvgRate, C_PurValue, C_Market, C_MktValue, C_Var, C_VarPct, C_Share, C_Count };

const orv::equity::Stock_Column Columns[] = {
    {"EquityCode", "", 0, 1, ""},          {"Company", "", 2500, 30, ""},
    {"Net", "Qty", 1000, 5, "0"},          {"Avg. Pur.", "Rate", 1000, 9, "0.00"},
    {"Value At", "Purch. Rate", 1200, 12, "0.00"}, {"Market", "Rate", 1000, 7, "0.00"},
    {"Value At", "Market Rate", 1200, 12, "0.00"}, {"Variation", "Amount", 1100, 12, "0.00"},
    {"Variation", "%", 1000, 7, "0.00"},   {"% To", "Total", 1000, 7, "0.00"},
};
static_assert(std::size(Columns) == C_Count);

// Row kinds, kept in each row's data.
const QString Equity_Row = QStringLiteral("E");
const QString Company_Row = QStringLiteral("C");
const QString Total_Row = QStringLiteral("T");

// A percentage as the statement shows it (a variation of amounts, a lot's
// share of the shares): part x 100 / whole of two values in the same units,
// in hundredths, rounded once half away from zero; nothing for a zero whole.
std::optional<qint64> Pct_Hundredths(qint64 part, qint64 whole) {
    return orv::money::Reckoning(part).Times(10000).Over(whole).Paise();
}
QString Pct(qint64 part, qint64 whole) {
    const auto h = Pct_Hundredths(part, whole);
    return h ? orv::money::PlainPaiseText(*h) : QString();
}
// A quantity or a rate as a cell holds it: every digit, no trailing zeros.
QString Fig(const orv::money::Figure& f) {
    return grid::Decimal_Text(grid::Leading_Decimal(orv::typed::Figure_Text(f)));
}
// A figure the statement wrote itself (a holding's quantity, its share).
orv::money::Figure Shown(const VSFlexGrid& g, int row, int col) { return orv::typed::Shown_Figure(g.TextMatrix(row, col)); }
// An amount over the holding's shares, exactly to the decimals an average
// rate keeps.
QString Rate_Over(qint64 paise, const orv::money::Figure& qty) {
    const auto rate = orv::money::Reckoning(paise).Over(qty).As_Figure(orv::equity::Avg_Rate_Decimals);
    return rate ? Fig(*rate) : QString();
}

// The value columns hold whole paise written as their decimal, so that a
// sum of them, on screen or in the export, is exact.
QString Amount(qint64 paise) { return orv::money::PlainPaiseText(paise); }
qint64 Amount_At(const VSFlexGrid& g, int row, int col) { return orv::typed::Shown_Paise(g.TextMatrix(row, col)); }

bool Is(const VSFlexGrid& g, int row, const QString& kind) { return g.RowData(row).toString() == kind; }

void Style_Total(VSFlexGrid& g, int row) {
    g.SetIsSubtotal(row, true);
    g.SetTextMatrix(row, C_Company, QStringLiteral("Total"));
    g.SetCell(Grid_Cell::Fore_Color, row, C_Equity, row, C_Count - 1, QColor(0, 0, 255));
    g.SetCell(Grid_Cell::Font_Bold, row, C_Equity, row, C_Count - 1, true);
}

} // namespace

Rep_Stock_Valuation_Statement::Rep_Stock_Valuation_Statement() {
    setWindowTitle(QStringLiteral("Stock Valuation Statement"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Form_Rows rows(this);
    Add_Company_Row(rows);
    const Pick_Row eq = rows.Pick("txtEquityCode", "cmdEquity", QStringLiteral("Equity"), {.max = 20, .width = 80},
                                  "txtEquity");
    txtEquityCode = eq.box;
    cmdEquity = eq.button;
    txtEquity = eq.desc;
    txtEquity->setReadOnly(true);
    DTP_UPTODT = rows.Date("DTP_UPTODT", QStringLiteral("Stock As On"));
    auto* show = Named(new QPushButton(QStringLiteral("Show Market Rate"), this), "Cmd_Show_Market_Rate");
    rows.Add(show);
    top->addLayout(rows.Layout());
    Form_Rows opts(this);
    groups_ = orv::equity::Add_Group_Options(opts);
    top->addLayout(opts.Layout());
    top->addStretch();
    outer->addLayout(top);
    list_.Build(this, false);
    outer->addWidget(list_.fra_to);
    vsf = Named(new VSFlexGrid(this), "vsf");
    outer->addWidget(vsf, 1);
    PG = new PrintGrid(this);
    PG->hide();
    outer->addWidget(PG);
    orv::equity::Add_Statement_Buttons(this, *outer, [this] { Cmd_View_Click(); }, [this] { cmd_print_Click(); },
                        [this] { cmd_excel_Click(); }, [this] { Unload(); });
    On(Cmd_Comp, &QPushButton::clicked, this, [this] {
        list_.fra_to->show();
        list_.fra_to->raise();
        list_.vsfg->setFocus();
    });
    On(static_cast<QPushButton*>(list_.cmd_ok), &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    On(cmdEquity, &QPushButton::clicked, this, [this] { cmdEquity_Click(); });
    On(show, &QPushButton::clicked, this, [this] { Cmd_Show_Market_Rate_Click(); });
    connect(vsf, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = col != C_Market || vsf->TextMatrix(row, C_Qty).isEmpty() || !Is(*vsf, row, Company_Row);
    });
    // The column's kind has refused what is no rate; one wider than the
    // rates keep is refused in the same words.
    connect(vsf, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (col != C_Market || vsf->EditText().trimmed().isEmpty()) return;
        if (!orv::equity::Rate_Column_Text(Typed_Edit_Figure(*vsf, C_Market))) {
            MsgBox(QStringLiteral("Enter a rate of 0 or more"), vbInformation);
            cancel = true;
            return;
        }
        // The holding's value at the rate must fit an amount: refused here,
        // the rate and the value beside it stay as they were.
        if (!orv::money::ProductPaise(Shown(*vsf, row, C_Qty), Typed_Edit_Figure(*vsf, C_Market))) {
            MsgBox(orv::money::Too_Wide_Text(QStringLiteral("Value At Market Rate")), vbOKOnly);
            cancel = true;
        }
    });
    // A refusal undoes the edit (the grid puts the rate back).
    connect(vsf, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col != C_Market || !Is(*vsf, row, Company_Row)) return;
        Value_Company_Row(row);
        Calc_Total_Rates(*vsf);
    });
}

void Rep_Stock_Valuation_Statement::Clear_Criteria() {
    txtEquityCode->clear();
    txtEquity->clear();
}

void Rep_Stock_Valuation_Statement::init_grid() {
    orv::equity::Lay_Out_Stock_Grid(*vsf, Columns, std::size(Columns));
    vsf->SetEditable(2);
    // A company row's market rate, typed to value its holding at.
    vsf->SetColKind(C_Market, orv::equity::Market_Rate_Kind().Message(QStringLiteral("Enter a rate of 0 or more"), vbInformation));
}

void Rep_Stock_Valuation_Statement::cmd_ok_Click() {
    list_.fra_to->hide();
    companies_ = list_.Ticked();
    Txt_Comp->setText(orv::equity::Company_Check_List::Codes_Text(companies_));
    Txt_Comp->setToolTip(list_.Names_Text(companies_));
}

void Rep_Stock_Valuation_Statement::cmdEquity_Click() {
    const QString like = txtEquityCode->text().trimmed().isEmpty() ? QStringLiteral("%") : txtEquityCode->text().trimmed();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT EM_ID AS EquityID, EM_SHORTNAME AS Name FROM ZB_EQUITYMST"
                                 " WHERE CAST(EM_ID AS VARCHAR(20)) LIKE ? ORDER BY EM_ID"),
                  {like}, App_Conn(), 2, QStringLiteral("Select Equity"), 0, 0);
    const Lov_Picker pick = Get_Lov_Object();
    txtEquityCode->setText(pick.Chosen() ? pick.Get_Column_1() : QString());
    txtEquity->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
}

void Rep_Stock_Valuation_Statement::Cmd_Show_Market_Rate_Click() {
    Lov_Picker lov;
    // The day as every date box shows it.
    lov.Show_List(QStringLiteral("SELECT EM_EQUITY_ID AS Equity, %1 AS \"As On Date\", EM_AS_ON_DATE"
                                 " FROM ZB_EQUITY_MARKET_RATES ORDER BY EM_AS_ON_DATE")
                      .arg(orv::equity::Date_Text_Sql(QStringLiteral("EM_AS_ON_DATE"))),
                  {}, App_Conn(), 2, QStringLiteral("Select As On Date"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    QDateTime when;
    if (pick.Chosen() && grid::Parse_Date(pick.Get_Column_3(), &when)) DTP_UPTODT->Set_Value(when.date());
    else DTP_UPTODT->Set_Value(App_Conn().ServerNow().date());
}

// Value at the market rate, variation and its per cent of one company row;
// without a market rate the holding is valued at its cost.
void Rep_Stock_Valuation_Statement::Value_Company_Row(int row) {
    VSFlexGrid& g = *vsf;
    const qint64 cost = Amount_At(g, row, C_PurValue);
    const bool hasRate = !Typed_Empty(g, row, C_Market);
    // The shares times the rate as typed or stored, rounded once.
    const auto value = hasRate ? orv::money::ProductPaise(Shown(g, row, C_Qty), Typed_Figure(g, row, C_Market))
                               : std::optional<qint64>(cost);
    if (!value) throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("Value At Market Rate")));
    const qint64 market = *value;
    g.SetTextMatrix(row, C_MktValue, Amount(market));
    g.SetTextMatrix(row, C_Var, Amount(market - cost));
    g.SetTextMatrix(row, C_VarPct, Pct(market - cost, market));
}

// The total rows from their company rows: sums, the average purchase rate,
// the market rate of the holding, the variation per cent and the shares.
void Rep_Stock_Valuation_Statement::Calc_Total_Rates(VSFlexGrid& g) {
    int first = -1;
    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        if (Is(g, row, Equity_Row)) first = row + 1;
        if (!Is(g, row, Total_Row) || first < 0) continue;
        qint64 units = 0;  // the shares, in the ten-thousandths lots keep
        qint64 cost = 0, market = 0, var = 0;
        for (int r = first; r < row; ++r) {
            units += orv::money::Share_Units(Shown(g, r, C_Qty));
            cost += Amount_At(g, r, C_PurValue);
            market += Amount_At(g, r, C_MktValue);
            var += Amount_At(g, r, C_Var);
        }
        const orv::money::Figure qty{units, orv::money::Share_Scale};
        qint64 shares = 0;  // the lots' shown shares, in hundredths of a per cent
        for (int r = first; r < row; ++r) {
            const auto share = Pct_Hundredths(orv::money::Share_Units(Shown(g, r, C_Qty)), units);
            g.SetTextMatrix(r, C_Share, share ? orv::money::PlainPaiseText(*share) : QString());
            shares += share.value_or(0);
        }
        g.SetTextMatrix(row, C_Qty, Fig(qty));
        g.SetTextMatrix(row, C_AvgRate, units != 0 ? Rate_Over(cost, qty) : QString());
        g.SetTextMatrix(row, C_PurValue, Amount(cost));
        g.SetTextMatrix(row, C_Market, units != 0 ? Rate_Over(market, qty) : QString());
        g.SetTextMatrix(row, C_MktValue, Amount(market));
        g.SetTextMatrix(row, C_Var, Amount(var));
        g.SetTextMatrix(row, C_VarPct, market != 0 ? Pct(var, market) : QStringLiteral("0"));
        g.SetTextMatrix(row, C_Share, units != 0 ? orv::money::PlainPaiseText(shares) : QString());
        first = -1;
    }
}

void Rep_Stock_Valuation_Statement::Cmd_View_Click() {
    if (Txt_Comp->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company."), vbInformation);
    }
    Wait_Cursor wait;
    init_grid();
    const QString group = groups_.Filter();
    const auto rows = orv::equity::Query_Stock_Valuation(App_Conn(), companies_, txtEquityCode->text(), group,
                                                         DTP_UPTODT->Value());
    if (rows.empty()) {
        throw orv::db::Refusal(QStringLiteral("No Record Found."), vbInformation);
    }
    VSFlexGrid& g = *vsf;
    auto add = [&g](const QString& kind, qint64 equity) {
        const int row = g.Rows();
        g.SetRows(row + 1);
        g.SetRowData(row, kind);
        g.SetTextMatrix(row, C_Equity, QString::number(equity));
        return row;
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        if (i == 0 || rows[i - 1].equityId != r.equityId)
            g.SetTextMatrix(add(Equity_Row, r.equityId), C_Company, QString::number(r.equityId) + QStringLiteral(" ") + r.shortName);
        const int row = add(Company_Row, r.equityId);
        g.SetTextMatrix(row, C_Company, Get_Company_Name(r.company));
        g.SetTextMatrix(row, C_Qty, Fig(r.qty));
        g.SetTextMatrix(row, C_AvgRate, Fig(r.avgRate.value_or(orv::money::Figure{})));
        g.SetTextMatrix(row, C_PurValue, Amount(r.costPaise));
        g.SetTextMatrix(row, C_Market, r.marketRate ? Fig(*r.marketRate) : QString());
        Value_Company_Row(row);
        if (i + 1 == rows.size() || rows[i + 1].equityId != r.equityId) Style_Total(g, add(Total_Row, r.equityId));
    }
    Calc_Total_Rates(g);
}

void Rep_Stock_Valuation_Statement::cmd_print_Click() {
    // The copy carries the total rows as the screen shows them.
    VSFlexGrid& p = *PG->Inner_Grid;
    orv::equity::Lay_Out_Stock_Grid(p, Columns, std::size(Columns));
    p.SetRows(vsf->Rows());
    for (int row = vsf->FixedRows(); row < vsf->Rows(); ++row) {
        for (int c = C_Equity; c < C_Count; ++c) p.SetTextMatrix(row, c, vsf->TextMatrix(row, c));
        p.SetRowData(row, vsf->RowData(row));
        if (Is(*vsf, row, Total_Row)) Style_Total(p, row);
    }
    PG->SetCompany_Heading(QString());
    PG->SetHeading_Line(3, txtEquityCode->text().isEmpty()
                               ? QStringLiteral("For Equity : All")
                               : QStringLiteral("For Equity : ") + txtEquityCode->text() + QStringLiteral("   ") +
                                     txtEquity->text());
    Print_Listing(*PG, QStringLiteral("SValueStatement.txt"), QStringLiteral("Stock Valuation Statement"));
}

void Rep_Stock_Valuation_Statement::cmd_excel_Click() {
    Copy_Grid(*vsf, *PG->Inner_Grid, false, 0);
    PG->Export_To_Excel();
}
