#include "payroll/forms/Set_Calendar.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "ledger/core/Calendar_Rules.h"
#include "ledger/forms/Calendar_Grid_Kit.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "payroll/core/Hr_Calendar.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::payroll::Hr_Cell_Date;
using orv::payroll::Hr_Period_Cells;

namespace {

// The columns of the period grid; its heading tables follow these keys.
enum Col { cNo, cPeriod, cStart, cEnd, cDays, cClear, cStatus, cSalary, cCount };
constexpr int kFirstRow = 2;

QString Yes_No(const QString& flag) { return flag == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No"); }
QString Status_Text(const QString& s) {
    if (s == QLatin1String("N")) return QStringLiteral("Not Open");
    if (s == QLatin1String("O")) return QStringLiteral("Open");
    return QStringLiteral("Close");
}
using orv::periods::Short_Date;
QDate Same_Day_In(int year, const QDate& d) { return QDate(year, d.month(), qMin(d.day(), QDate(year, d.month(), 1).daysInMonth())); }

} // namespace

Set_Calendar::Set_Calendar() {
    setWindowTitle(QStringLiteral("Define Calendar Year"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = company.box;
    Cmd_Comp = company.button;
    const Pick_Row year = rows.Pick("Txt_Year", "Cmd_Year", QStringLiteral("Year"), {.max = 10, .width = 70});
    Txt_Year = year.box;
    Cmd_Year = year.button;
    DTP_Start = rows.Date("DTP_Start", QStringLiteral("Start Date"));
    DTP_End = rows.Date("DTP_End", QStringLiteral("End Date"));
    DTP_Start->Set_Custom_Format(QStringLiteral("dd/MM/yyyy"));
    DTP_End->Set_Custom_Format(QStringLiteral("dd/MM/yyyy"));
    DTP_Start->Set_Value(QDate(2000, 6, 26));
    DTP_End->Set_Value(QDate(2000, 6, 26));
    outer->addLayout(rows.Layout());

    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    DTP = Named(new DTPicker(VSF->viewport()), "DTP");
    DTP->hide();

    Button_Strip strip(this, *outer);
    Cmd_Def = strip.Add("Cmd_Def", "RUN", QStringLiteral("View Defaults"), [this] { View_Defaults(); });
    cmd_save = strip.Add("cmd_save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Declare_Save();

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Pick_Company(); });
    On(Cmd_Year, &QPushButton::clicked, this, [this] { Pick_Year(); });
    // Leaving the year box reloads the year, even when its text is the same.
    On_Validate(Txt_Year, [this](bool&) {
        if (!Txt_Year->text().trimmed().isEmpty()) Load_Year();
    });

    On(VSF, &VSFlexGrid::EnterCell, this, [this] { VSF_EnterCell(); });
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col == cNo) cancel = true;  // numbers are given, never typed
    });
    connect(VSF, &VSFlexGrid::ValidateEdit, this,
            [this](int row, int col, bool& cancel) { Guard([&] { VSF_ValidateEdit(row, col, cancel); }, vbOKOnly, this); });
    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int row, int col) { VSF_AfterEdit(row, col); });
    connect(VSF, &VSFlexGrid::KeyPress, this, [this](int& key) {
        if (key == vbKeyReturn && editMode_ != QLatin1String("X") && (VSF->Col() == cStart || VSF->Col() == cEnd))
            Show_Picker(VSF->Row(), VSF->Col());
    });
    On(DTP, &DTPicker::CloseUp, this, [this] { DTP_CloseUp(); });
    connect(DTP, &DTPicker::KeyDown, this, [this](int& key, int) {
        if (key == vbKeyEscape) DTP->hide();
    });
    connect(DTP, &DTPicker::KeyPress, this, [this](int& key) {
        if (key != vbKeyReturn) return;
        VSF->SetTextMatrix(VSF->Row(), VSF->Col(), Short_Date(DTP->Value()));
        DTP->hide();
        VSF->SetFocus();
    });
}

void Set_Calendar::Form_Load() {
    Center_Form(*this);
    Init_Grid();
    DTP->Set_Custom_Format(QStringLiteral("dd/MM/yyyy"));
    DTP->Set_Value(App_Conn().ServerNow().date());
    lastPeriodNo_ = periodEdits_ = storedCount_ = 0;
    Lay_Out();
}

void Set_Calendar::Init_Grid() {
    orv::periods::Start_Period_Grid(*VSF, kFirstRow,
                                    {{"Period", "No"}, {"Period", ""}, {"Period Start", "Date"}, {"Period End", "Date"},
                                     {"No.of", "Days"}, {"Attendance", "Clear"}, {"Period", "Status"}, {"Salary", "Processed"}});
    const int widths[] = {645, 1200, 1200, 1200, 630, 915, 855, 720};
    for (int c = cNo; c < cCount; ++c) VSF->SetColWidth(c, widths[c]);
    VSF->SetColAlignment(cStart, 7);
    VSF->SetColAlignment(cEnd, 7);
    VSF->SetColEditMask(cPeriod, QStringLiteral("LLL-9999"));
    DTP->hide();
}

void Set_Calendar::Lay_Out() {
    const bool stored = editMode_ == QLatin1String("U") || editMode_ == QLatin1String("X");
    for (int c : {cClear, cStatus, cSalary}) VSF->SetColHidden(c, !stored);
    Center_Form(*this);
}

int Set_Calendar::Company() const { return Tag(Txt_Comp).toInt(); }
QString Set_Calendar::Year() const { return Txt_Year->text().trimmed(); }
bool Set_Calendar::In_Year(const QDate& d) const { return d.isValid() && d >= DTP_Start->Value() && d <= DTP_End->Value(); }

void Set_Calendar::Pick_Company() {
    // The name shows; the id goes with it in the box's Tag.
    if (Pick_Into(Txt_Comp, QStringLiteral("SELECT CP_NAME, CP_COMPANYID FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"), {},
                  QStringLiteral("Select Company"), 2, 1, 1)
            .Chosen())
        Clear();
}

void Set_Calendar::Clear() {
    Txt_Year->clear();
    Init_Grid();
    const int thisYear = App_Conn().ServerNow().date().year();
    DTP_Start->Set_Value(Same_Day_In(thisYear - 1, DTP_Start->Value().isValid() ? DTP_Start->Value() : QDate(2000, 6, 26)));
    DTP_End->Set_Value(Same_Day_In(thisYear, DTP_End->Value().isValid() ? DTP_End->Value() : QDate(2000, 6, 26)));
    Try_Set_Focus(Cmd_Year);
    save_.Allow(true);
    DTP_Start->setEnabled(true);
    DTP_End->setEnabled(true);
    Cmd_Def->setEnabled(true);
    lastPeriodNo_ = storedCount_ = 0;
    editMode_.clear();
    Lay_Out();
}

void Set_Calendar::Pick_Year() {
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
    Lov_Picker().Show_List(QStringLiteral("SELECT DISTINCT AS_HR_CALENDER.GC_YEAR, AS_HR_CALENDER.GC_YEAR_START_DATE, "
                                         "AS_HR_CALENDER.GC_YEAR_END_DATE FROM AS_HR_CALENDER WHERE AS_HR_CALENDER.GC_COMPANY = ? "
                                         "ORDER BY AS_HR_CALENDER.GC_YEAR_START_DATE"),
                          {Company()}, App_Conn(), 3, QStringLiteral("Select Year"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    if (pick.Get_Column_1().isEmpty()) {
        Clear();
        return;
    }
    Txt_Year->setText(pick.Get_Column_1());
    Load_Year();
}

void Set_Calendar::Load_Year() {
    Init_Grid();
    // A year is a company's: without one nothing is read.
    if (Company() == 0) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM AS_HR_CALENDER WHERE AS_HR_CALENDER.GC_YEAR = ? AND AS_HR_CALENDER.GC_COMPANY = ? "
                           "ORDER BY AS_HR_CALENDER.GC_PERIOD_START_DATE, AS_HR_CALENDER.GC_PERIOD_NO"),
            {Year(), Company()});
    if (rs.RecordCount() == 0) {
        editMode_ = QStringLiteral("I");
        storedCount_ = 0;
        save_.Allow(true);
    } else {
        save_.Allow(rs["GC_YEAR_STATUS"].Str() != QLatin1String("O"));
        DTP_Start->Set_Value(rs["GC_YEAR_START_DATE"].Date());
        DTP_End->Set_Value(rs["GC_YEAR_END_DATE"].Date());
        VSF->SetRows(kFirstRow + rs.RecordCount() + 1);
        auto date = [](const orv::db::Field& f) { return f.IsNull() ? QString() : orv::periods::Dd_Mon_Yyyy(f.Date()); };
        for (int r = kFirstRow; !rs.Eof(); rs.MoveNext(), ++r) {
            VSF->SetTextMatrix(r, cNo, rs["GC_PERIOD_NO"].Str());
            VSF->SetTextMatrix(r, cPeriod, rs["GC_PERIOD"].IsNull() ? QString() : orv::periods::Period_Text(rs["GC_PERIOD"].Date()));
            VSF->SetTextMatrix(r, cStart, date(rs["GC_PERIOD_START_DATE"]));
            VSF->SetTextMatrix(r, cEnd, date(rs["GC_PERIOD_END_DATE"]));
            VSF->SetTextMatrix(r, cDays, rs["GC_NO_OF_DAYS"].Str());
            VSF->SetTextMatrix(r, cClear, Yes_No(rs["GC_ATTENDANCE_CLEAR_YN"].Str()));
            VSF->SetTextMatrix(r, cStatus, Status_Text(rs["GC_PERIOD_STATUS"].Str()));
            VSF->SetTextMatrix(r, cSalary, Yes_No(rs["GC_SALARY_PROCESSED_YN"].Str()));
        }
        storedCount_ = rs.RecordCount();
        periodEdits_ = 0;
        editMode_ = QStringLiteral("U");
    }
    Lay_Out();
    Check_Lock();
}

void Set_Calendar::Check_Lock() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) AS LOCKED FROM AS_HR_CALENDER WHERE AS_HR_CALENDER.GC_YEAR = ? AND "
                           "AS_HR_CALENDER.GC_COMPANY = ? AND AS_HR_CALENDER.GC_YEAR_STATUS <> 'N'"),
            {Year(), Company()});
    const bool locked = rs["LOCKED"].Int() > 0;
    orv::periods::Lock_Year(locked, *VSF, DTP_Start, DTP_End, Cmd_Def);
    if (locked) editMode_ = QStringLiteral("X");
}

void Set_Calendar::View_Defaults() {
    const auto periods = orv::payroll::Default_Hr_Periods(DTP_Start->Value(), DTP_End->Value());
    VSF->SetRows(kFirstRow + static_cast<int>(periods.size()) + 1);
    VSF->SetEditable(2);
    int r = kFirstRow;
    for (const auto& p : periods) {
        // No to Days, indexed by key; the stored columns stay empty.
        const QString cells[cDays + 1] = {p.no, p.period, p.start, p.end, p.days};
        for (int c = cNo; c < cCount; ++c) VSF->SetTextMatrix(r, c, c <= cDays ? cells[c] : QString());
        ++r;
    }
    for (int c = cNo; c < cCount; ++c) VSF->SetTextMatrix(r, c, QString());
    lastPeriodNo_ = static_cast<int>(periods.size());
}

std::vector<Hr_Period_Cells> Set_Calendar::Walk() const {
    std::vector<Hr_Period_Cells> rows;
    for (int r = kFirstRow; r < VSF->Rows(); ++r) {
        if (VSF->TextMatrix(r, cNo).trimmed().isEmpty() && VSF->TextMatrix(r, cPeriod).trimmed().isEmpty()) break;
        rows.push_back({VSF->TextMatrix(r, cNo), VSF->TextMatrix(r, cPeriod), VSF->TextMatrix(r, cStart),
                        VSF->TextMatrix(r, cEnd), VSF->TextMatrix(r, cDays)});
    }
    return rows;
}

orv::payroll::Hr_Year_Save Set_Calendar::Year_To_Save() const {
    orv::payroll::Hr_Year_Save s;
    s.company = Company();
    s.year = Txt_Year->text();
    s.start = DTP_Start->Value();
    s.end = DTP_End->Value();
    s.rows = Walk();
    s.stored = storedCount_;
    s.isNew = editMode_.isEmpty() || editMode_ == QLatin1String("I");
    return s;
}

void Set_Calendar::Declare_Save() {
    save_.button = cmd_save;
    save_.write = [this](orv::db::Connection& c) { inserted_ = orv::payroll::Write_Hr_Year(c, Year_To_Save()); };
    save_.saved = [this] {
        storedCount_ += inserted_;
        if (editMode_ != QLatin1String("X")) editMode_ = QStringLiteral("U");
        // What the save computed is what the grid shows.
        const int rows = static_cast<int>(Walk().size());
        for (int r = kFirstRow; r < kFirstRow + rows; ++r) {
            const auto a = Hr_Cell_Date(VSF->TextMatrix(r, cStart)), b = Hr_Cell_Date(VSF->TextMatrix(r, cEnd));
            if (a && b) VSF->SetTextMatrix(r, cDays, QString::number(a->daysTo(*b) + 1));
        }
    };
    save_.message = QStringLiteral("Saved");
    save_.messageStyle = vbExclamation;
}

void Set_Calendar::Show_Picker(int row, int col) { orv::periods::Show_Period_Picker(*VSF, *DTP, row, col, cPeriod); }

void Set_Calendar::VSF_EnterCell() {
    if (editMode_ == QLatin1String("X")) return;
    const int col = VSF->Col();
    if (col == cStart || col == cEnd) Show_Picker(VSF->Row(), col);
}

void Set_Calendar::VSF_ValidateEdit(int, int col, bool&) {
    if (col != cPeriod) return;
    if (!orv::periods::Period_From_Text(VSF->EditText()).isValid()) MsgBox(QStringLiteral("Period not properly defined."), vbCritical);
}

void Set_Calendar::VSF_AfterEdit(int row, int col) {
    if (col == cPeriod) {
        const QString text = VSF->TextMatrix(row, cPeriod);
        const QDate period = orv::periods::Period_From_Text(text);
        if (!period.isValid()) return;
        if (Company() == 0) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
        if (periodEdits_++ == 0) {
            if (const auto last = orv::payroll::Last_Hr_Period_No(App_Conn(), Company(), Year())) lastPeriodNo_ = *last;
        }
        if (!In_Year(period)) {
            orv::periods::Refuse_Period_Outside(*VSF, row, cPeriod, text, DTP_Start->Value(), DTP_End->Value());
            return;
        }
        if (VSF->TextMatrix(row, cNo).isEmpty()) {
            VSF->SetTextMatrix(row, cNo, QString::number(++lastPeriodNo_));
            VSF->AddItem({}, row + 1);
        }
        return;
    }
    if ((col == cStart || col == cEnd) && !Hr_Cell_Date(VSF->TextMatrix(row, col))) orv::periods::Refuse_Date_Cell(*VSF, row, col);
}

void Set_Calendar::DTP_CloseUp() {
    const int row = VSF->Row(), col = VSF->Col();
    const QDate picked = DTP->Value();
    VSF->SetTextMatrix(row, col, orv::periods::Dd_Mon_Yyyy(picked));
    if (!In_Year(picked)) {
        orv::periods::Refuse_Picked_Outside(*VSF, row, col, DTP_Start->Value(), DTP_End->Value());
        return;
    }
    DTP->hide();
    VSF->SetFocus();
    const auto s = Hr_Cell_Date(VSF->TextMatrix(row, cStart)), e = Hr_Cell_Date(VSF->TextMatrix(row, cEnd));
    if (s && e) VSF->SetTextMatrix(row, cDays, QString::number(s->daysTo(*e) + 1));
}
