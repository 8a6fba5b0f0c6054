/*
 * Lets a user choose a company and optional criteria, runs the summary query and shows its ledger
 * lines in a grid with debit and credit totals. The criteria live in the controls: a picked code
 * sits in its box's tag, except the GL code, which is read from the text. Fields are numbered by
 * the enum, and pos_ maps each one to its present column, so code that touches a column goes
 * through pos_. Set_Positions must therefore run before Init_Summary_Grid, and both before rows
 * are written. View fills the grid and enables Print and Export, and Print builds the headings
 * from the same controls.
 */
#include "equity/forms/Qry_Eqt_Trans_Summary.h"
#include "equity/forms/Equity_Query_Print.h"

#include "app/App_Conn.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "equity/reports/Equity_Bill_Queries.h"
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

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The summary's fields, in the order of the grid's columns when nothing is
// totalled; a total brings its field (the broker or the equity type) to the
// first column (pos_ keeps the column of each).
enum { TrxType, DocNo, DocDate, GlCode, Group, Type, PurSell, Broker, ContractDate, EquityId, EquityName, BillNo,
       // Field_Count sizes the looks table, the row of cells in View and the grid itself. A new
       // field needs an entry at the same place in kCols and in View's cells, and a larger pos_ in
       // the header.
       BillDate, Qty, Rate, Dr, Cr, Field_Count };
// The fields' columns' looks, in the order of the fields.
struct Col { const char* caption; int width, print; };
// Each entry holds the heading, the width on screen and the width given to the print. Entries are
// matched to the enum by place alone, so reordering one list without the other puts captions over
// the wrong data.
const Col kCols[Field_Count] = {{"Trx Type", 750, 6},      {"Doc No", 700, 6},        {"Doc Date", 1100, 11},
                                {"GL Code", 800, 7},       {"Equity Group", 1500, 12}, {"Equity Type", 2500, 20},
                                {"Pur/Sell", 700, 4},      {"Broker", 3500, 35},      {"Contract Date", 1100, 11},
                                {"Equity ID", 750, 7},     {"Equity name", 1000, 20}, {"Bill No", 700, 10},
                                {"Bill Date", 1100, 11},   {"Quantity", 1200, 8},     {"Rate", 1200, 10},
                                {"Amount (Dr.)", 1500, 13}, {"Amount (Cr.)", 1500, 13}};
} // namespace

Qry_Eqt_Trans_Summary::Qry_Eqt_Trans_Summary() {
    setWindowTitle(QStringLiteral("Equity Transaction Summary"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Form_Rows left(this);
    // Builds a read-only box with its button and hands both back through the pointers. Since
    // nothing can be typed in the box, its text and the code in its tag change only through code.
    auto pick = [&](const char* box, const char* button, const QString& caption, QLineEdit** b, QPushButton** p) {
        const Pick_Row row = left.Pick(box, button, caption, {.readOnly = true});
        *b = row.box;
        *p = row.button;
    };
    pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), &Txt_Company, &Cmd_Company);
    pick("Txt_Eqt_Group", "Cmd_Eqt_Group", QStringLiteral("Equity Group  [  Blank For All  ]"), &Txt_Eqt_Group, &Cmd_Eqt_Group);
    pick("Txt_Eqt_Type", "Cmd_Eqt_Type", QStringLiteral("Equity Type  [  Blank For All  ]"), &Txt_Eqt_Type, &Cmd_Eqt_Type);
    pick("Txt_GLCode", "Cmd_GL", QStringLiteral("GL Code  [  Blank For All  ]"), &Txt_GLCode, &Cmd_GL);
    Txt_GLDesc = left.Text("Txt_GLDesc", QString(), {.readOnly = true});
    pick("Txt_Broker", "Cmd_Broker", QStringLiteral("Broker  [  Blank For All  ]"), &Txt_Broker, &Cmd_Broker);
    top->addLayout(left.Layout());
    Form_Rows right(this);
    DTP_From = right.Date("DTP_From", QStringLiteral("Document Date"));
    DTP_To = right.Date("DTP_To", QStringLiteral("To"));
    const auto side = right.Options(QString(), {{"Opt_Purchase", QStringLiteral("Purchase")},
                                                {"Opt_Sell", QStringLiteral("Sell")},
                                                {"Opt_Both", QStringLiteral("Both")}});
    // The options come back in the order they were listed above, so these indexes must follow that
    // list.
    Opt_Purchase = side[0];
    Opt_Sell = side[1];
    Opt_Both = side[2];
    auto* frame = Named(new QGroupBox(QStringLiteral("Total On"), this), "Frm_Total_On");
    auto* fl = new QHBoxLayout(frame);
    Opt_Broker = Named(new QRadioButton(QStringLiteral("Broker"), frame), "Opt_Broker");
    Opt_Eqt_Trx = Named(new QRadioButton(QStringLiteral("Equity Trx Type"), frame), "Opt_Eqt_Trx");
    // The two totals have a button group of their own, which is also what Set_Query_Defaults
    // reaches through Opt_Broker->group() to turn both off.
    auto* totals = new QButtonGroup(frame);
    totals->addButton(Opt_Broker);
    totals->addButton(Opt_Eqt_Trx);
    fl->addWidget(Opt_Broker);
    fl->addWidget(Opt_Eqt_Trx);
    right.Add(frame);
    top->addLayout(right.Layout());
    outer->addLayout(top);
    // The callback restores the defaults and then sets up the grid, in the same order as
    // Form_Load, because the defaults end by changing the column positions.
    Add_Grid_And_Buttons(*outer, [this] {
        Set_Query_Defaults();
        Init_Summary_Grid();
    });

    On(Cmd_Company, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Company);
    });
    // A newly chosen group drops the equity type, text and tag alike, since the type may belong to
    // the group chosen before. Without a choice the type stays.
    On(Cmd_Eqt_Group, &QPushButton::clicked, this, [this] {
        if (Pick_Into(Txt_Eqt_Group, QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST"
                                                    " WHERE SM_RECTYPE = 24 AND SM_CODE <> '00' ORDER BY SM_CODE"),
                      {}, QStringLiteral("Select Equity Group"))
                .Chosen()) {
            Txt_Eqt_Type->clear();
            Set_Tag(Txt_Eqt_Type, QString());
        }
    });
    On(Cmd_Eqt_Type, &QPushButton::clicked, this, [this] {
        // The group is read at each click, so the list follows the present choice: a group code
        // narrows the types to that group, and an empty tag offers them all.
        const QString group = Tag(Txt_Eqt_Group);
        if (group.isEmpty())
            Pick_Into(Txt_Eqt_Type, QStringLiteral("SELECT EQ_TYPE AS Code, EQ_DESC AS Description FROM ZB_EQUITY_TYPES"
                                                   " ORDER BY EQ_DESC"),
                      {}, QStringLiteral("Select Equity Type"));
        else
            Pick_Into(Txt_Eqt_Type, QStringLiteral("SELECT EQ_TYPE AS Code, EQ_DESC AS Description FROM ZB_EQUITY_TYPES"
                                                   " WHERE EQ_GROUP = ? ORDER BY EQ_DESC"),
                      {group}, QStringLiteral("Select Equity Type"));
    });
    // This picker fills two boxes, the code and its description, so it reads the chosen columns
    // itself. An empty code blanks the description too, which keeps the pair in step.
    On(Cmd_GL, &QPushButton::clicked, this, [this] {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT GM_GLCODE AS Code, GM_GLDESC AS Description FROM ZB_GLMST ORDER BY GM_GLCODE"),
                      {}, App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
        const Lov_Picker chosen = Get_Lov_Object();
        Txt_GLCode->setText(chosen.Get_Column_1());
        Txt_GLDesc->setText(chosen.Get_Column_1().isEmpty() ? QString() : chosen.Get_Column_2());
    });
    On(Cmd_Broker, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Broker, QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Description FROM ZB_SUPLMST"
                                             " ORDER BY SM_SUPPLIER_CODE"),
                  {}, QStringLiteral("Select Broker"));
    });
    // Choosing a total only changes pos_ and totalOn_. The grid on screen keeps its columns until
    // View sets it up again.
    On(Opt_Broker, &QRadioButton::clicked, this, [this] { Set_Positions(1); });
    On(Opt_Eqt_Trx, &QRadioButton::clicked, this, [this] { Set_Positions(2); });
}

// The grid is set up once more after the defaults, because Set_Query_Defaults calls
// Init_Summary_Grid before it resets the positions. On first load pos_ is still all zeros at that
// moment, so every heading would land in column 0.
void Qry_Eqt_Trans_Summary::Form_Load() {
    Center_Form(*this);
    Set_Query_Defaults();
    Init_Summary_Grid();
}

// Works out the column of each field for the given total. With a broker total, Broker (field 7)
// takes column 0, fields 0 to 6 move to columns 1 to 7, and fields 8 to 16 stay where they were.
// With 0 each field has the column of its own number.
void Qry_Eqt_Trans_Summary::Set_Positions(int totalOn) {
    // The header writes the array size as a plain 17 because the enum is private to this file; a
    // field added here alone stops the build.
    static_assert(std::tuple_size_v<decltype(pos_)> == Field_Count);
    totalOn_ = totalOn;
    // The totalled field leads; the others follow in their order.
    const int lead = Lead_Field();
    int col = TrxType;
    // The lead field takes the first column and moves the count on, so the loop below starts at 1
    // and skips that field. With no lead, the loop starts at 0.
    if (lead >= 0) pos_[lead] = col++;
    for (int f = TrxType; f < Field_Count; ++f)
        if (f != lead) pos_[f] = col++;
}

// The result is a field number, not a column; View passes it through pos_ before handing it to the
// grid.
int Qry_Eqt_Trans_Summary::Lead_Field() const {
    if (totalOn_ == 1) return Broker;
    if (totalOn_ == 2) return Type;
    return -1;
}

// Puts the criteria back to their starting state, leaving the company as it is. It runs on load,
// from the callback given to the buttons, and when a query finds nothing.
void Qry_Eqt_Trans_Summary::Set_Query_Defaults() {
    // The dates run from the start of the year to today by the database server's clock, not the
    // workstation's.
    const QDate today = App_Conn().ServerNow().date();
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
    Opt_Both->setChecked(true);
    // Neither total option: the group lets both go off.
    if (auto* group = Opt_Broker->group()) group->setExclusive(false);
    Opt_Broker->setChecked(false);
    Opt_Eqt_Trx->setChecked(false);
    // The group is made exclusive again once both are off, so that choosing one total later turns
    // the other off.
    if (auto* group = Opt_Broker->group()) group->setExclusive(true);
    // Text and tag are cleared together: View filters on the tag, so a tag left behind would go on
    // filtering under a blank box.
    for (QLineEdit* box : {Txt_Eqt_Group, Txt_Eqt_Type, Txt_Broker}) {
        box->clear();
        Set_Tag(box, QString());
    }
    Txt_GLCode->clear();
    Txt_GLDesc->clear();
    Init_Summary_Grid();
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
    // Setting the radio buttons from code does not emit clicked, so the handlers that set the
    // positions have not run and the change to no total must be made here.
    Set_Positions(0);
    // The default group is set by hand, text and code together, and must come after the loop that
    // clears the boxes.
    Txt_Eqt_Group->setText(QStringLiteral("Investment"));
    Set_Tag(Txt_Eqt_Group, QStringLiteral("01"));
}

// Empties the grid to its heading row and dresses every column for the field that pos_ puts there.
// It relies on pos_ holding distinct columns.
void Qry_Eqt_Trans_Summary::Init_Summary_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.Subtotal(1);
    g.SetSelectionMode(1);
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetTabBehavior(1);
    g.SetEditable(0);
    g.SetAllowUserResizing(3);
    g.SetCols(Field_Count);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetSubtotalPosition(0);
    for (int c = TrxType; c < Field_Count; ++c) {
        const int p = pos_[c];
        g.SetTextMatrix(0, p, QLatin1String(kCols[c].caption));
        g.SetColWidth(p, kCols[c].width);
        // The print width travels with the column as its data, at the column's present position.
        g.SetColData(p, kCols[c].print);
        g.SetColAlignment(p, 9);
        // The format is wiped first because columns change fields. DocDate is in column 2 without
        // a total but in column 3 under a broker total, where column 2 holds DocNo and must not
        // keep a date format.
        g.SetColFormat(p, QString());
    }
    for (int c : {DocDate, ContractDate, BillDate}) g.SetColFormat(pos_[c], QStringLiteral("dd-MMM-yyyy"));
    g.SetColFormat(pos_[Qty], QStringLiteral("0"));
    for (int c : {Rate, Dr, Cr}) g.SetColFormat(pos_[c], QStringLiteral("0.00"));
    // These alignments replace the general one set in the loop, so they have to follow it.
    for (int c : {Qty, Rate, Dr, Cr}) g.SetColAlignment(pos_[c], 7);
    g.SetColAlignment(pos_[PurSell], 4);
}

// Checks the company, gathers the filter, runs the query and fills the grid. A refusal is thrown,
// so nothing after it runs.
void Qry_Eqt_Trans_Summary::View() {
    if (Txt_Company->text().trimmed().isEmpty()) {
        // The company is the one criterion that must be given. Focus goes to the button because
        // the box itself is read-only.
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    }
    orv::equity::Trans_Filter f;
    f.company = Tag(Txt_Company).toInt();
    f.from = DTP_From->Value();
    f.to = DTP_To->Value();
    f.group = Tag(Txt_Eqt_Group);
    f.type = Tag(Txt_Eqt_Type);
    f.broker = Tag(Txt_Broker);
    f.glCode = Txt_GLCode->text();
    // Purchase gives P, Sell gives S, and Both leaves the side empty.
    f.side = Opt_Purchase->isChecked() ? QStringLiteral("P") : Opt_Sell->isChecked() ? QStringLiteral("S") : QString();
    f.totalOn = totalOn_ == 1 ? orv::equity::Total_On::Broker
                : totalOn_ == 2 ? orv::equity::Total_On::Type
                                : orv::equity::Total_On::None;
    Wait_Cursor wait;
    // Done before the rows arrive, so that the headings follow the total chosen since the last
    // listing and old lines are gone.
    Init_Summary_Grid();
    const auto rows = orv::equity::Equity_Trans_Summary(App_Conn(), f);
    if (rows.empty()) {
        // An empty result resets the criteria, which also disables Print and Export, before the
        // refusal leaves the method.
        Set_Query_Defaults();
        throw orv::db::Refusal(QStringLiteral("There Are No Records Matching With Your Query Criteria."), vbInformation);
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetRows(1 + static_cast<int>(rows.size()));
    int r = 1;
    // Amounts are whole paise and may be absent; an absent debit or credit gives a blank cell
    // rather than a zero.
    auto amount = [](const std::optional<qint64>& v) { return v ? orv::money::PaiseText(*v) : QString(); };
    for (const auto& row : rows) {
        // The cells must stand in the order of the enum, since the loop below uses one index for
        // both the cell and its position.
        const QString cells[Field_Count] = {row.trxType,   row.docNo,      Date_Cell_Text(row.docDate),
                                            row.glCode,    row.groupDesc,  row.typeDesc,
                                            row.purSell,   row.broker,     Date_Cell_Text(row.contractDate),
                                            row.equityId,  row.equityName, row.billNo,
                                            Date_Cell_Text(row.billDate), row.qty, row.rate,
                                            amount(row.dr), amount(row.cr)};
        for (int c = TrxType; c < Field_Count; ++c) g.SetTextMatrix(r, pos_[c], cells[c]);
        ++r;
    }
    g.Subtotal(1);
    // The lead field is in column 0 whenever there is one, so the grid groups on 0, or on -1 for a
    // single total over the whole list.
    const int groupOn = Lead_Field() < 0 ? -1 : pos_[Lead_Field()];
    for (int c : {Dr, Cr})
        g.Subtotal(2, groupOn, pos_[c], QStringLiteral("0.00"), {}, QColor(0, 0, 255), true, QStringLiteral("Total"));
    // Reached only when rows were listed, so there is something to print or export.
    Cmd_Print->setEnabled(true);
    Cmd_Export->setEnabled(true);
}

void Qry_Eqt_Trans_Summary::Print() {
    // The broker, the document dates, and the group and type chosen, each
    // line empty when its criterion is.
    const QString group = Txt_Eqt_Group->text().trimmed(), type = Txt_Eqt_Type->text().trimmed();
    PG->SetHeading_Line(1, Txt_Broker->text().isEmpty() ? QString() : QStringLiteral("Broker Name   : ") + Txt_Broker->text());
    const QDate from = DTP_From->Value(), to = DTP_To->Value();
    PG->SetHeading_Line(2, from.isValid() && to.isValid()
                               ? QStringLiteral("Document Date : From %1 To %2").arg(Date_Cell_Text(from), Date_Cell_Text(to))
                               : QString());
    QString third;
    // With both chosen, the line reads "Equity Group  : Investment , Equity Type  : " and the
    // type; with one chosen, only that part appears; with neither, the line stays empty.
    if (!group.isEmpty() && type.isEmpty()) third = QStringLiteral("Equity Group  : ") + group;
    else if (group.isEmpty() && !type.isEmpty()) third = QStringLiteral("Equity Type   : ") + type;
    else if (!group.isEmpty()) third = QStringLiteral("Equity Group  : ") + group + QStringLiteral(" , Equity Type  : ") + type;
    PG->SetHeading_Line(3, third);
    Print_Equity_Query(*PG, Txt_Company->text(), QStringLiteral("Equity Inventory / Investment Transaction Summary"), 3, QStringLiteral("EqTrSumm.txt"));
}
