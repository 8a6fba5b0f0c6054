/*
 * Takes a year's GL balances as one signed amount per GL and period and hands them on as debits
 * and credits. The base form holds the company, year and account type and builds a column for each
 * period of the year; the derived form fills the lines, checks GL codes and saves. Picking a year
 * lays out the columns, View loads the lines and opens Save, and Clear goes back to the start.
 * Amounts are added up in whole paise, and the account type decides which side a plus sign means,
 * both when reading and when writing.
 */
#include "ledger/forms/Ent_GL_Bal.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "ledger/core/Calendar_Rules.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "server/Typed_Balances.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::periods::Amount_Text;
using orv::typed::Kind;

namespace {

// These texts state the sign rule that Split and the query in Cmd_View_Click both follow; all of
// them must change together.
const QString kExpenseRule = QStringLiteral("[ Dr : + ve    Cr : - ve ]");
const QString kIncomeRule = QStringLiteral("[ Cr : + ve    Dr : - ve ]");
const QColor kBlue(0, 0, 255);
// The flag column also marks the end of the periods: loops over the amounts run up to it, so it
// has to stay directly behind the last period.
const QString kFlagKey = QStringLiteral("Update Flg");
const QString kTotalKey = QStringLiteral("Total");

// The columns of the balances grid: the GL, then one column a period from
// FirstPeriod on, then the hidden update flag and the total, which are found
// by their keys.
namespace bal { enum : int { GlCode, GlDesc, FirstPeriod }; }

} // namespace

Last_Year_Form::Last_Year_Form(const QString& caption) {
    setWindowTitle(caption);
    // A database error shows its number and description; any other exception shows its text alone.
    save_.failureText = [](const std::exception& e) {
        if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e))
            return QStringLiteral("Error : \r\n%1 %2").arg(db->Number).arg(db->Description);
        return QStringLiteral("Error : ") + Error_Description(e);
    };
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    save_.message = QStringLiteral("Information Saved");
    outer_ = new QVBoxLayout(this);
    Frame_Para = Named(new QFrame(this), "Frame_Para");
    para_ = new QVBoxLayout(Frame_Para);
    Form_Rows rows(Frame_Para);
    // The boxes are read-only because their values come from the pick lists, and Company() reads
    // the number from the box's tag, which typing would not set.
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    const Pick_Row year = rows.Pick("Txt_Year", "Cmd_Year", QStringLiteral("Year"), {.width = 60, .readOnly = true});
    Txt_Year = year.box;
    Cmd_Year = year.button;
    Cmd_Company->setText(QStringLiteral("...."));
    Cmd_Year->setText(QStringLiteral("...."));
    const auto options = rows.Options(QString(), {{"Opt_Expenses", QStringLiteral("Expenses")}, {"Opt_Income", QStringLiteral("Income")}});
    Opt_Expenses = options[0];
    Opt_Income = options[1];
    Lbl_Inc_Exp = Named(new QLabel(kExpenseRule, Frame_Para), "Lbl_Inc_Exp");
    rows.Add(Lbl_Inc_Exp);
    para_->addLayout(rows.Layout());
    outer_->addWidget(Frame_Para);
    Frame_GL = Named(new QFrame(this), "Frame_GL");
    auto* gl = new QVBoxLayout(Frame_GL);
    VSF_GL = Named(new VSFlexGrid(Frame_GL), "VSF_GL");
    gl->addWidget(VSF_GL);
    outer_->addWidget(Frame_GL, 1);

    On(Cmd_Company, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Company);
    });
    // Both buttons report a change when the choice moves, so only the one being switched on acts.
    On(Opt_Expenses, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Set_Acc_Type(QStringLiteral("E"));
    });
    On(Opt_Income, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Set_Acc_Type(QStringLiteral("I"));
    });
}

// Also called from code, so it checks the button itself. That calls the toggled handler and comes
// back here once; the button is then already checked, no further signal follows, and the calls
// end. Any type other than "E" is treated as income.
void Last_Year_Form::Set_Acc_Type(const QString& type) {
    mAccType = type;
    Lbl_Inc_Exp->setText(type == QLatin1String("E") ? kExpenseRule : kIncomeRule);
    (type == QLatin1String("E") ? Opt_Expenses : Opt_Income)->setChecked(true);
}

// Gives 0 when the tag holds no number.
int Last_Year_Form::Company() const { return Tag(Txt_Company).toInt(); }

// Returns true only when a year was chosen, so the caller leaves the grid alone after a cancelled
// list.
bool Last_Year_Form::Pick_Year() {
    if (Txt_Company->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    // A null status is tested by itself because in SQL a null compared with 'O' is not true, and
    // such years would drop out of the list.
    return Pick_Into(Txt_Year,
                     QStringLiteral("SELECT DISTINCT GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                                    "AND (GC_YEAR_STATUS IS NULL OR GC_YEAR_STATUS <> 'O') ORDER BY GC_YEAR"),
                     {Company()}, QStringLiteral("Select Year"), 1, 1, 1)
        .Chosen();
}

// The order by period number becomes the order of the grid's columns.
std::vector<Last_Year_Form::Period_Column> Last_Year_Form::Year_Periods() const {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GC_PERIOD, GC_PERIOD_NO FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ? "
                           "ORDER BY GC_PERIOD_NO"),
            {Company(), Txt_Year->text()});
    std::vector<Period_Column> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs["GC_PERIOD"].Date(), rs["GC_PERIOD_NO"].Int()});
    return out;
}

// Appends to the columns already there, so the caller must reset the grid first or the periods
// would stand twice. Period numbers go into row 1, which needs a second heading row.
void Last_Year_Form::Add_Period_Columns_To_Grid(bool withNumbers) {
    const auto periods = Year_Periods();
    // Without periods no flag or total column is added either; Flag_Col() then stays negative, and
    // the other methods test for that.
    if (periods.empty()) return;
    for (const auto& p : periods) {
        const int c = VSF_GL->Cols();
        VSF_GL->SetCols(c + 1);
        const QString text = orv::periods::Period_Text(p.period);
        VSF_GL->SetTextMatrix(0, c, text);
        if (withNumbers) VSF_GL->SetTextMatrix(1, c, QString::number(p.no));
        VSF_GL->SetFixedAlignment(c, 4);
        // The period's text is the key by which View finds the column for a stored balance and
        // from which Write gets the date back.
        VSF_GL->SetColKey(c, text);
        VSF_GL->SetColData(c, p.no);
        // one signed amount a period, positive on the GL's own side
        VSF_GL->SetColKind(c, Kind::Of_Column(QStringLiteral("ZB_FIN_GLBALANCES"), QStringLiteral("GB_PERIOD_DR")).Signed());
        VSF_GL->SetColAlignment(c, 7);
        VSF_GL->SetColWidth(c, 1500);
    }
    // With two GL columns and twelve periods, the periods take columns 2 to 13, the flag 14 and
    // the total 15.
    const int flag = VSF_GL->Cols(), total = flag + 1;
    VSF_GL->SetCols(total + 1);
    VSF_GL->SetTextMatrix(0, flag, kFlagKey);
    VSF_GL->SetColKey(flag, kFlagKey);
    VSF_GL->SetColHidden(flag, true);
    VSF_GL->SetTextMatrix(0, total, kTotalKey);
    VSF_GL->SetColKey(total, kTotalKey);
    VSF_GL->SetFixedAlignment(total, 7);
    VSF_GL->SetColAlignment(total, 7);
    VSF_GL->SetColWidth(total, 1500);
    VSF_GL->SetColFormat(total, QStringLiteral("0.00"));
}

int Last_Year_Form::Flag_Col() const { return VSF_GL->ColIndex(kFlagKey); }
int Last_Year_Form::Total_Col() const { return VSF_GL->ColIndex(kTotalKey); }

void Last_Year_Form::Show_Line_Total(int row, int firstPeriod) {
    const int flag = Flag_Col();
    if (flag < 0) return;
    // Whole paise keep the total exact, with no rounding from one period to the next.
    qint64 sum = 0;
    for (int c = firstPeriod; c < flag; ++c) sum += Typed_Paise(*VSF_GL, row, c);
    VSF_GL->SetTextMatrix(row, Total_Col(), Amount_Text(sum));
}

void Last_Year_Form::Require_Company_And_Year() {
    if (Txt_Company->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    if (Txt_Year->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Year"), vbInformation).Focus(Cmd_Year);
}

// Turns a signed amount into a debit or a credit, never both. For an expense, 500 becomes debit
// 500 and -500 credit 500; for income, 500 becomes credit 500 and -500 debit 500. Zero gives 0 on
// both sides.
void Last_Year_Form::Split(qint64 amount, qint64* dr, qint64* cr) const {
    const bool expense = mAccType == QLatin1String("E");
    const bool ownSide = amount >= 0;
    const qint64 a = amount >= 0 ? amount : -amount;
    *dr = (expense == ownSide) ? a : 0;
    *cr = (expense == ownSide) ? 0 : a;
}

// ---- Ent_GL_Bal

Ent_GL_Bal::Ent_GL_Bal() : Last_Year_Form(QStringLiteral("Enter GL Balances")) {
    Button_Strip strip(this, *outer_);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] {
        Set_Acc_Type(QStringLiteral("E"));
        Reset_Balance_Grid();
        Txt_Year->clear();
        // Save stays closed until View has filled the grid again, and the frame that View disabled
        // is opened for a new choice. The company is kept.
        save_.Allow(false);
        Frame_Para->setEnabled(true);
    });
    cmd_Save = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Has to follow the line above, since it hands the new button's pointer to the save flow.
    Declare_Save();
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Year, &QPushButton::clicked, this, [this] {
        if (Pick_Year()) Add_Period_Columns();
    });
    On(VSF_GL, &VSFlexGrid::EnterCell, this, [this] { Enter_Cell(); });
    connect(VSF_GL, &VSFlexGrid::LeaveCell, this, [this] {
        if (VSF_GL->Col() == bal::GlCode) Clear_Status_Hint();
    });
    connect(VSF_GL, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // a stored GL code stays; the period cells take amounts; nothing else is typed
        if (col == bal::GlCode) cancel = !VSF_GL->TextMatrix(row, bal::GlCode).isEmpty();
        else cancel = !Is_Period_Col(col);
    });
    connect(VSF_GL, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Guard([&] { Key_Down(key); }, vbOKOnly, this); });
    connect(VSF_GL, &VSFlexGrid::ValidateEdit, this,
            [this](int row, int col, bool& cancel) { Guard([&] { Validate_Edit(row, col, cancel); }, vbOKOnly, this); });
    // Only lines with a GL code get a total, so the blank entry line stays blank.
    On(VSF_GL, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (Is_Period_Col(col) && !VSF_GL->TextMatrix(row, bal::GlCode).isEmpty()) Show_Line_Total(row, bal::FirstPeriod);
    });
}

void Ent_GL_Bal::Form_Load() {
    Center_Form(*this);
    Reset_Balance_Grid();
    Set_Acc_Type(QStringLiteral("E"));
    save_.Allow(false);
}

// False for every column while the grid has no periods. The flag can never be column 0, because
// the GL columns stand before it.
bool Ent_GL_Bal::Is_Period_Col(int col) const { return col >= bal::FirstPeriod && Flag_Col() > 0 && col < Flag_Col(); }

void Ent_GL_Bal::Reset_Balance_Grid() {
    VSF_GL->SetRows(2);
    // FirstPeriod serves as a count here: it is 2, the number of GL columns. Cutting back to them
    // removes the period, flag and total columns, so Flag_Col() finds nothing until they are added
    // again.
    VSF_GL->SetCols(bal::FirstPeriod);
    VSF_GL->SetFixedRows(2);
    VSF_GL->SetFixedCols(0);
    VSF_GL->SetEditable(2);
    VSF_GL->Clear();
    VSF_GL->SetTextMatrix(0, bal::GlCode, QStringLiteral("GL Code"));
    VSF_GL->SetColWidth(bal::GlCode, 800);
    VSF_GL->SetTextMatrix(0, bal::GlDesc, QStringLiteral("Description"));
    VSF_GL->SetColWidth(bal::GlDesc, 2000);
    VSF_GL->SetBackColorSel(QColor(0, 255, 255));
    VSF_GL->SetForeColorSel(QColor(255, 0, 0));
}

void Ent_GL_Bal::Add_Period_Columns() {
    Wait_Cursor wait;
    Reset_Balance_Grid();
    Add_Period_Columns_To_Grid(true);
}

// Fills the grid in one of two ways: with the stored balances of the year and account type or, if
// there are none, with the list of GLs to type against.
void Ent_GL_Bal::Cmd_View_Click() {
    Require_Company_And_Year();
    Wait_Cursor wait;
    Add_Period_Columns();
    if (Flag_Col() < 0) return;
    // The regular run only: the year-end journal's run "99" is not typed here.
    orv::db::Recordset rs(App_Conn());
    // The period's net in paise.
    const QString dr = orv::money::Paise_Sql(QStringLiteral("COALESCE(b.GB_PERIOD_DR, 0)")),
                  cr = orv::money::Paise_Sql(QStringLiteral("COALESCE(b.GB_PERIOD_CR, 0)"));
    // An expense reads as debit less credit and income as credit less debit, the reverse of what
    // Split does on saving, so an unchanged amount goes back to the side it came from. The sort by
    // GL code is needed by the loop below, which starts a new line whenever the code changes.
    rs.Open(QStringLiteral("SELECT b.GB_GLCODE, g.GM_GLDESC, b.GB_PERIOD, CASE WHEN g.GM_ACC_TYPE = 'E' "
                           "THEN %1 - %2 ELSE %2 - %1 END AS AMT "
                           "FROM ZB_FIN_GLBALANCES b JOIN ZB_FIN_CALENDER c ON b.GB_PERIOD = c.GC_PERIOD "
                           "AND b.GB_CHG_COMPANY = c.GC_COMPANY JOIN ZB_GLMST g ON b.GB_GLCODE = g.GM_GLCODE "
                           "WHERE b.GB_CHG_COMPANY = ? AND c.GC_YEAR = ? AND g.GM_ACC_TYPE = ? AND b.GB_SUPL_NO = '00' "
                           "ORDER BY b.GB_GLCODE, b.GB_PERIOD")
                .arg(dr, cr),
            {Company(), Txt_Year->text(), mAccType});
    // Read only now, because the columns were rebuilt above.
    const int flag = Flag_Col(), total = Total_Col();
    // Finishes a line: "U" marks it as stored, which Write passes on with each movement, and the
    // total is set from the sum kept while reading.
    auto closeLine = [&](int row, qint64 sum) {
        VSF_GL->SetTextMatrix(row, flag, QStringLiteral("U"));
        VSF_GL->SetTextMatrix(row, total, Amount_Text(sum));
        VSF_GL->SetCell(Grid_Cell::Fore_Color, row, total, kBlue);
    };
    if (rs.RecordCount() == 0) {
        orv::db::Recordset gls(App_Conn());
        gls.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_ACC_TYPE = ? AND GM_DUMMY_FLG = 'N' "
                                "ORDER BY GM_GLCODE"),
                 {mAccType});
        Grow_Grid_Rows(*VSF_GL, gls.RecordCount(), 1);
        // Row 2 is the first below the headings. These lines get no "U", so they are saved as not
        // yet stored.
        for (int r = 2; !gls.Eof(); gls.MoveNext(), ++r) {
            VSF_GL->SetTextMatrix(r, bal::GlCode, gls["GM_GLCODE"].Str());
            VSF_GL->SetTextMatrix(r, bal::GlDesc, gls["GM_GLDESC"].Str());
            VSF_GL->SetCell(Grid_Cell::Fore_Color, r, total, kBlue);
        }
    } else {
        qint64 sum = 0;
        int line = 1;
        QString previous;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString code = rs["GB_GLCODE"].Str();
            if (line == 1 || code != previous) {
                VSF_GL->SetRows(VSF_GL->Rows() + 1);
                if (line > 1) closeLine(line, sum);
                sum = 0;
                ++line;
                VSF_GL->SetTextMatrix(line, bal::GlCode, code);
                VSF_GL->SetTextMatrix(line, bal::GlDesc, rs["GM_GLDESC"].Str());
                previous = code;
            }
            // Balances are placed by period and not by position, so a GL with no balance in some
            // period leaves that cell empty.
            const int col = VSF_GL->ColIndex(orv::periods::Period_Text(rs["GB_PERIOD"].Date()));
            if (col >= 0 && !rs["AMT"].IsNull()) {
                const qint64 amount = rs["AMT"].Lng();
                VSF_GL->SetTextMatrix(line, col, Amount_Text(amount));
                sum += amount;
            }
        }
        // The loop closes a line only when the next one begins, so the last is closed here.
        closeLine(line, sum);
        // One blank line is left at the end for entering a further GL.
        VSF_GL->SetRows(VSF_GL->Rows() + 1);
    }
    save_.Allow(true);
    // Write reads the company and account type from the form at saving time. Locking them keeps
    // them the same as those the grid was loaded for.
    Frame_Para->setEnabled(false);
}

void Ent_GL_Bal::Enter_Cell() {
    if (VSF_GL->Col() == bal::GlCode) Show_List_Hint();
}

// The line's own row is skipped, so that a code is not reported as a duplicate of itself.
bool Ent_GL_Bal::Other_Line_Holds(const QString& code, int row) const {
    for (int r = 2; r < VSF_GL->Rows(); ++r)
        if (r != row && VSF_GL->TextMatrix(r, bal::GlCode) == code) return true;
    return false;
}

void Ent_GL_Bal::Key_Down(int& key) {
    const int row = VSF_GL->Row(), col = VSF_GL->Col();
    // The list opens on F9 only in an empty GL code cell below the headings, and not in a locked
    // grid; a code once set is not replaced, as in BeforeEdit.
    if (key != vbKeyF9 || col != bal::GlCode || row < 2 || !VSF_GL->TextMatrix(row, bal::GlCode).isEmpty() || VSF_GL->Editable() == 0) return;
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_ACC_TYPE = ? AND GM_DUMMY_FLG = 'N' "
                                 "AND GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE"),
                  {mAccType}, App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    const QString code = pick.Get_Column_1();
    // No code came back from the list, so the line is left blank and no row is added.
    if (code.isEmpty()) {
        VSF_GL->SetTextMatrix(row, bal::GlCode, QString());
        VSF_GL->SetTextMatrix(row, bal::GlDesc, QString());
        return;
    }
    if (Other_Line_Holds(code, row)) throw orv::db::Refusal(QStringLiteral("Duplicate GL Code"), vbCritical);
    // The picked code uses up this line, so another blank one is added at the end. The flag stays
    // empty, which marks the line as new.
    VSF_GL->SetRows(VSF_GL->Rows() + 1);
    VSF_GL->SetTextMatrix(row, bal::GlCode, code);
    VSF_GL->SetTextMatrix(row, bal::GlDesc, pick.Get_Column_2());
}

// Checks a typed code against the same conditions as the F9 list: right account type, not a dummy,
// active. An empty entry passes without a lookup.
void Ent_GL_Bal::Validate_Edit(int row, int col, bool& cancel) {
    // the period cells are amounts, read by their column's kind
    if (col != bal::GlCode) return;
    const QString text = VSF_GL->EditText().trimmed();
    if (text.isEmpty()) return;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GM_GLDESC FROM ZB_GLMST WHERE GM_ACC_TYPE = ? AND GM_DUMMY_FLG = 'N' AND GM_GLCODE = ? "
                           "AND GM_ACTIVE_YN = 'Y'"),
            {mAccType, text});
    if (rs.RecordCount() == 0) {
        // Set before the throw, since nothing after it would run; the reference carries the answer
        // back to the grid.
        cancel = true;
        throw orv::db::Refusal(QStringLiteral("Invalid GL Code"), vbOKOnly);
    }
    if (Other_Line_Holds(text, row)) {
        cancel = true;
        throw orv::db::Refusal(QStringLiteral("Duplicate GL Code"), vbCritical);
    }
    VSF_GL->SetTextMatrix(row, bal::GlDesc, rs["GM_GLDESC"].Str());
}

void Ent_GL_Bal::Declare_Save() {
    save_.button = cmd_Save;
    // The first line must hold a code and the period columns must exist, otherwise Write would
    // have no movement to pass on.
    save_.check = [this] {
        if (VSF_GL->Rows() <= 2 || VSF_GL->TextMatrix(2, bal::GlCode).isEmpty() || Flag_Col() < 0)
            throw orv::db::Refusal(QStringLiteral("Nothing To Save"), vbInformation);
    };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
}

// Gathers a movement for each line and period and passes them on in one call on the save's own
// connection. Three lines over twelve periods make 36 movements.
void Ent_GL_Bal::Write(orv::db::Connection& c) {
    const int flag = Flag_Col();
    std::vector<orv::ledger::Typed_Movement> movements;
    for (int r = 2; r < VSF_GL->Rows(); ++r) {
        const QString code = VSF_GL->TextMatrix(r, bal::GlCode);
        // Reading ends at the first line without a code, such as the blank one that View leaves
        // below the stored lines.
        if (code.isEmpty()) break;
        for (int col = bal::FirstPeriod; col < flag; ++col) {
            orv::ledger::Typed_Movement m;
            // A zero amount still makes a movement, with 0 on both sides, so a balance changed to
            // zero is passed on as well.
            Split(Typed_Paise(*VSF_GL, r, col), &m.dr, &m.cr);
            // The date comes from the column's key and the number from its data, both set when the
            // column was added, so the headings are not read back.
            m.period = orv::periods::Period_From_Text(VSF_GL->ColKey(col));
            m.periodNo = VSF_GL->ColData(col).toInt();
            m.glCode = code;
            // a stored line keeps to the regular run's rows
            m.stored = VSF_GL->TextMatrix(r, flag) == QLatin1String("U");
            movements.push_back(m);
        }
    }
    orv::ledger::Write_Typed_Movements(c, Company(), movements);
}
