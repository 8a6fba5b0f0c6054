/*
 * Writes the opening asset register of one company to a text file, which the other buttons then
 * open or print. The company pick leaves its number in the box's tag, and Run takes it from there,
 * queries the rows and writes the file. The path is set once on load and shared by Run, View and
 * Print, so Run has to come first for the other two to show a current register. The period pickers
 * depend on each other: From sets To, and To offers nothing before From.
 */
#include "assets/forms/Ast_Rep_OpAstReg.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Report_Dialog.h"
#include "assets/reports/Opening_Asset_Register.h"
#include "ledger/core/Calendar_Rules.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Typed_Input.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The periods of the open years of the fixed-asset calendar.
const QString kOpenPeriods = QStringLiteral(
    "FROM HC1_FA_CALENDER_PERIOD p JOIN HC1_FA_CALENDER_YEAR y ON y.GC_YEAR = p.GP_YEAR "
    "WHERE COALESCE(y.GC_YEAR_STATUS, 'N') = 'O' ");

}  // namespace

Ast_Rep_OpAstReg::Ast_Rep_OpAstReg() {
    setWindowTitle(QStringLiteral("Opening Asset Register"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txtCompany", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    txtCompany = company.box;
    cmdCompany = company.button;
    const Pick_Row from = rows.Pick("txtFrmPeriod", "cmdFrmPeriod", QStringLiteral("From"), {.width = 90, .readOnly = true});
    txtFrmPeriod = from.box;
    cmdFrmPeriod = from.button;
    const Pick_Row to = rows.Pick("txtToPeriod", "cmdToPeriod", QStringLiteral("To"), {.width = 90, .readOnly = true});
    txtToPeriod = to.box;
    cmdToPeriod = to.button;
    const auto kind = rows.Options(QString(), {{"optAddition", "Additions"}, {"optOpening", "Opening"}, {"optBoth", "Both"}});
    optAddition = kind[0];
    optOpening = kind[1];
    optBoth = kind[2];
    Pbar = Named(new ProgressBar(this), "Pbar");
    rows.Add(Pbar);
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    strip.Add("cmdRun", "RUN", QStringLiteral(" Run"), [this] { cmdRun_Click(); });
    // The path is read when the button is clicked, not when the strip is built. It has to be so,
    // because Form_Load fills it after the constructor has run.
    strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { Open_In_Write(reportFile_); });
    strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_File(reportFile_); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(cmdCompany, &QPushButton::clicked, this, [this] { cmdCompany_Click(); });
    On(cmdFrmPeriod, &QPushButton::clicked, this, [this] { cmdFrmPeriod_Click(); });
    On(cmdToPeriod, &QPushButton::clicked, this, [this] { cmdToPeriod_Click(); });
}

void Ast_Rep_OpAstReg::Form_Load() {
    Pbar->setVisible(false);
    Center_Form(*this);
    optBoth->setChecked(true);
    load_graphics();
    // Each run writes to this one path, whichever company is picked.
    reportFile_ = g_AppDataPath + QStringLiteral("\\FXASTREG.TXT");
}

// The strip's buttons carry their pictures from the start.
void Ast_Rep_OpAstReg::load_graphics() {}

void Ast_Rep_OpAstReg::cmdCompany_Click() { Pick_Company(txtCompany); }

// Sets both ends of the range from one pick, so that From and To start as the same month. The tags
// take the period's dates: its start for From and its end for To.
void Ast_Rep_OpAstReg::cmdFrmPeriod_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT ") + orv::periods::Period_Text_Sql(QStringLiteral("p.GP_PERIOD")) +
                      QStringLiteral(" AS Period, p.GP_PERIOD_START_DATE, p.GP_PERIOD_END_DATE ") + kOpenPeriods +
                      QStringLiteral("ORDER BY p.GP_PERIOD"),
                  {}, App_Conn(), 1, QStringLiteral("Select Period"), 500, 500);
    // Cancelling empties both ends, texts and tags, since a To without a From would have no lower
    // limit.
    if (!lov.Chosen()) {
        for (QLineEdit* box : {txtFrmPeriod, txtToPeriod}) {
            box->clear();
            Set_Tag(box, QString());
        }
        cmdFrmPeriod->setFocus();
        return;
    }
    txtFrmPeriod->setText(lov.Get_Column_1());
    txtToPeriod->setText(lov.Get_Column_1());
    Set_Tag(txtFrmPeriod, lov.Get_Column_2());
    Set_Tag(txtToPeriod, lov.Get_Column_3());
    cmdToPeriod->setFocus();
}

// From is needed first because it is the lower limit of the list. With "Apr-2019" in From the
// query is bound to 1 April 2019, and the test is >=, so a period dated that day is still offered
// and a range of one month is possible.
void Ast_Rep_OpAstReg::cmdToPeriod_Click() {
    if (txtFrmPeriod->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Define Period From First")).Focus(cmdFrmPeriod);
    // The month the period pick wrote ("Apr-2019"): its first day.
    const QDate from = orv::ui::Shown_Date(txtFrmPeriod);
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT ") + orv::periods::Period_Text_Sql(QStringLiteral("p.GP_PERIOD")) +
                      QStringLiteral(" AS Period, p.GP_PERIOD_END_DATE ") + kOpenPeriods +
                      QStringLiteral("AND p.GP_PERIOD >= ? ORDER BY p.GP_PERIOD"),
                  {from}, App_Conn(), 1, QStringLiteral("Select Period"), 500, 500);
    if (!lov.Chosen()) {
        // Cancelling makes To show the same month as From again.
        txtToPeriod->setText(txtFrmPeriod->text());
        cmdToPeriod->setFocus();
        return;
    }
    txtToPeriod->setText(lov.Get_Column_1());
    Set_Tag(txtToPeriod, lov.Get_Column_2());
    optBoth->setFocus();
}

void Ast_Rep_OpAstReg::cmdRun_Click() {
    Pbar->Set_Min(1);
    Pbar->Set_Value(10);
    Pbar->setVisible(true);
    if (Tag(txtCompany).trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company")).Focus(cmdCompany);
    // The periods and the choice beside them do not limit the register: it
    // is always that of the opening depreciation.
    {
        // The block keeps the wait cursor up for both the query and the writing, and drops it
        // before the message.
        Wait_Cursor wait;
        const auto rows = orv::assets::Query_Opening_Asset_Register(App_Conn(), Tag(txtCompany).toInt());
        // The scale is set once the number of rows is known, and the query counts as 0.3 of the
        // whole: 200 rows give a maximum of 260 and a value of 78. No rows would give a maximum of
        // 0, so 10 is used instead and the bar stands at 3.
        Pbar->Set_Max(rows.empty() ? 10 : 1.3 * static_cast<double>(rows.size()));
        Pbar->Set_Value(0.3 * Pbar->maximum());
        // The file is written even when the query returns no rows, so the success message tells
        // that the run ended, not that assets were found.
        orv::assets::Write_Opening_Asset_Register(reportFile_, txtCompany->text(), Get_Server_Date(), rows);
        Pbar->Set_Value(Pbar->maximum());
    }
    MsgBox(QStringLiteral("Report Generated"));
    Pbar->setVisible(false);
}
