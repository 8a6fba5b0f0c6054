#include "payroll/forms/Rep_FBT_Valuation_Summary.h"

#include "app/App_Conn.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "payroll/core/Fbt.h"
#include "payroll/forms/Rep_FBT_Valuation.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the summary grid (the table of Init_Summary_Grid follows these
// keys); the three amounts stand side by side from cNet, the rate is hidden.
enum { cGl, cDesc, cNet, cVal, cTax, cPercent, cCount };
// The pick lists' dates, the quarter picked and the hidden rate are the
// program's own.
QDate Iso_Date(const QString& text) { return orv::typed::Shown_Date(text); }
int Shown_Int(const QString& text) { return static_cast<int>(orv::typed::Shown_Whole(text)); }
} // namespace

Rep_FBT_Valuation_Summary::Rep_FBT_Valuation_Summary() {
    setWindowTitle(QStringLiteral("FBT Valuation Summary"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Company_Year(rows);
    const Pick_Row quarter = rows.Pick("Txt_Quarter", "Cmd_Quarter", QStringLiteral("Quarter"), {.max = 1, .width = 40, .readOnly = true});
    Txt_Quarter = quarter.box;
    Cmd_Quarter = quarter.button;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Date  From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    outer->addLayout(rows.Layout());
    outer->addWidget(Named(new QLabel(QStringLiteral("If you freeze the quarter, you cannot do valuation again for this quarter."), this),
                           "Label1"));
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { View(); });
    CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    cmd_Freeze = strip.Add("cmd_Freeze", "TICK", QStringLiteral("Freeze Quarter"), [this] { Freeze(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(); });
    On(cmdYear, &QPushButton::clicked, this, [this] { Pick_Year(); });
    On(Cmd_Quarter, &QPushButton::clicked, this, [this] { Pick_Quarter(); });
    On(PG, &PrintGrid::Row_Chosen, this, [this](int row) { Row_Chosen(row); });
}

void Rep_FBT_Valuation_Summary::Form_Load() {
    Center_Form(*this);
    mode_ = g_FbtMode;
    Init_Summary_Grid();
    DTP_From->Set_Value(orv::session::Business_Day());
    DTP_To->Set_Value(orv::session::Business_Day());
    cmd_Freeze->setEnabled(mode_ == 1);
}

void Rep_FBT_Valuation_Summary::Init_Summary_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    Init_Listing_Grid(g, {{"GL Code", 1000, 7}, {"Description", 3000, 40}, {"Net Amount", 1500, 10}, {"Valuation", 1500, 10},
                          {"Tax Amount", 1500, 10}, {"", 0, 0, true}});
    for (int c : {cNet, cVal, cTax}) g.SetColAlignment(c, 7);
}

void Rep_FBT_Valuation_Summary::Pick_Company() {
    Pick_Fbt_Company();
    Txt_Quarter->clear();
    Init_Summary_Grid();
}

void Rep_FBT_Valuation_Summary::Pick_Year() {
    const Lov_Picker pick = Pick_Fbt_Year();
    if (pick.Get_Column_1().isEmpty()) {
        txtYear->clear();
        DTP_From->Set_Value(orv::session::Business_Day());
    } else {
        txtYear->setText(pick.Get_Column_1());
        DTP_From->Set_Value(Iso_Date(pick.Get_Column_5()));
    }
    Txt_Quarter->clear();
    Init_Summary_Grid();
}

void Rep_FBT_Valuation_Summary::Pick_Quarter() {
    if (txtYear->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Year"));
    const QVariantList keys{Tag(Txt_Company).toInt(), txtYear->text()};
    QString sql = QStringLiteral("SELECT FC_QUARTER AS Quarter, FC_UPTO_PERIOD AS UpTo, FC_UPTO_PERIOD AS UpTo_Date "
                                 "FROM ZB_FIN_FBT_CALENDAR WHERE FC_COMPANY = ? AND FC_YEAR = ? ");
    QVariantList values = keys;
    if (mode_ == 1) {
        // Quarters are valued and frozen in order: only the first open one.
        sql += QStringLiteral("AND FC_QUARTER = (SELECT MIN(FC_QUARTER) FROM ZB_FIN_FBT_CALENDAR WHERE FC_COMPANY = ? AND "
                              "FC_YEAR = ? AND FC_FREEZE_YN = 'N')");
        values += keys;
    } else {
        sql += QStringLiteral("AND FC_FREEZE_YN = 'Y' ORDER BY FC_QUARTER");
    }
    Lov_Picker lov;
    lov.Show_List(sql, values, App_Conn(), 2, QStringLiteral("Select Quarter"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    if (pick.Get_Column_1().isEmpty()) {
        Txt_Quarter->clear();
        DTP_To->Set_Value(orv::session::Business_Day());
    } else {
        Txt_Quarter->setText(pick.Get_Column_1());
        DTP_To->Set_Value(Iso_Date(pick.Get_Column_3()));
    }
    Init_Summary_Grid();
}

void Rep_FBT_Valuation_Summary::View() {
    if (Txt_Quarter->text().isEmpty()) throw orv::db::Refusal(QStringLiteral(" Select Quarter."), vbCritical).Focus(Cmd_Quarter);
    Wait_Cursor wait;
    orv::db::Recordset rs(App_Conn());
    try {
        // One percent range per GL code: the latest range that holds the year.
        rs.Open(QStringLiteral(
                    "SELECT g.GM_GLCODE, g.GM_GLDESC, v.FV_NET_EXP, v.FV_VALUATION, v.FV_TAX_AMOUNT, "
                    "p.FV_FBT_VALUATION_PER AS GM_FBT_PERCENT FROM ZB_GLMST g "
                    "JOIN ZB_FIN_GL_FBT_VALUATION p ON p.FV_GLCODE = g.GM_GLCODE AND p.FV_FROM_YEAR <= ? "
                    "AND (p.FV_TO_YEAR IS NULL OR p.FV_TO_YEAR >= ?) "
                    "AND p.FV_FROM_YEAR = (SELECT MAX(q.FV_FROM_YEAR) FROM ZB_FIN_GL_FBT_VALUATION q WHERE q.FV_GLCODE = g.GM_GLCODE "
                    "AND q.FV_FROM_YEAR <= ? AND (q.FV_TO_YEAR IS NULL OR q.FV_TO_YEAR >= ?)) "
                    "LEFT JOIN ZB_FIN_FBT_VALUATION v ON v.FV_GLCODE = g.GM_GLCODE AND v.FV_COMPANY = ? AND v.FV_YEAR = ? "
                    "AND v.FV_QUARTER = ? WHERE g.GM_FBT_YN = 'Y' ORDER BY g.GM_GLCODE"),
                {txtYear->text(), txtYear->text(), txtYear->text(), txtYear->text(), Tag(Txt_Company).toInt(), txtYear->text(),
                 Shown_Int(Txt_Quarter->text())});
    } catch (const orv::db::DbError& e) {
        throw orv::db::Refusal(QStringLiteral(" ERROR  : ") + e.Description);
    }
    Init_Summary_Grid();
    if (rs.Eof()) {
        MsgBox(QStringLiteral("Record Not Found."));
        return;
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    Grow_Grid_Rows(g, rs.RecordCount(), 1);
    static const char* const kFigures[3] = {"FV_NET_EXP", "FV_VALUATION", "FV_TAX_AMOUNT"};
    qint64 sums[3] = {0, 0, 0};
    int r = 1;
    for (; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, cGl, rs["GM_GLCODE"].Str());
        g.SetTextMatrix(r, cDesc, rs["GM_GLDESC"].Str());
        // The net, the valuation and the tax, in the grid's order.
        for (int i = 0; i < 3; ++i) {
            const orv::db::Field f = rs[QLatin1String(kFigures[i])];
            if (f.IsNull()) continue;
            g.SetTextMatrix(r, cNet + i, orv::money::PaiseText(f.Paise()));
            sums[i] += f.Paise();
        }
        g.SetTextMatrix(r, cPercent, rs["GM_FBT_PERCENT"].Str());
    }
    const int total = g.Rows();
    g.SetRows(total + 1);
    g.SetTextMatrix(total, cDesc, QStringLiteral("Total"));
    for (int i = 0; i < 3; ++i) g.SetTextMatrix(total, cNet + i, orv::money::PaiseText(sums[i]));
    g.SetCell(Grid_Cell::Font_Bold, total, cGl, total, cTax, true);
    g.SetCell(Grid_Cell::Fore_Color, total, cGl, total, cTax, QColor(Qt::blue));
}

void Rep_FBT_Valuation_Summary::Row_Chosen(int row) {
    // Only in calculate mode does a row open its valuation (which saves).
    if (mode_ != 1) return;
    VSFlexGrid& g = *PG->Inner_Grid;
    if (row < 1 || row >= g.Rows()) return;
    const QString gl = g.TextMatrix(row, cGl);
    const QString percent = g.TextMatrix(row, cPercent);
    if (gl.isEmpty() || percent.isEmpty()) return;
    auto& valuation = Instance<Rep_FBT_Valuation>();
    valuation.Populate(Tag(Txt_Company).toInt(), Txt_Company->text(), txtYear->text(), Shown_Int(Txt_Quarter->text()),
                       DTP_From->Value(), DTP_To->Value(), gl, percent);
}

void Rep_FBT_Valuation_Summary::Freeze() {
    // Opened to view, the form freezes nothing, however its handler is
    // reached: the disabled button is not what holds it back.
    if (mode_ != 1) return;
    if (MsgBox(QStringLiteral("Are you sure you want to freeze this quarter?"), vbYesNo) != vbYes) return;
    try {
        orv::payroll::Freeze_Fbt_Quarter(App_Conn(), Tag(Txt_Company).toInt(), txtYear->text(), Shown_Int(Txt_Quarter->text()),
                                         g_UserShortName);
    } catch (const orv::db::DbError& e) {
        throw orv::db::Refusal(QStringLiteral(" ERROR  : ") + e.Description);
    }
    MsgBox(QStringLiteral(" Quarter Freezed."));
}

void Rep_FBT_Valuation_Summary::Print() {
    PG->SetReport_Title(QStringLiteral("FBT Valuation Summary "));
    PG->SetHeading_Line(3, QStringLiteral(" Year  : ") + txtYear->text() + QStringLiteral("  Quarter  : ") + Txt_Quarter->text());
    PG->SetHeading_Line(2, QStringLiteral(" From Period  : ") + DTP_From->Value().toString(DTPicker::Short_Date_Format()) +
                               QStringLiteral("  To  ") + DTP_To->Value().toString(DTPicker::Short_Date_Format()));
    PG->SetPrint_Option(3);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\FBT_Summary.txt"));
    PG->SetCompany_Heading(Txt_Company->text());
    PG->Print_To_File({7, 40, 10, 10, 10, 0}, true);
    Print_File(PG->Output_File());
}
