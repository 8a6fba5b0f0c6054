/*
 * Runs the stored procedure that calculates tax depreciation for one company and one year, both
 * picked from lists into read-only boxes. The company's code is read from the tag of its box, not
 * from the shown text, by the year list as well as by the run. The company therefore has to be
 * picked before the year list is opened. A missing choice is thrown as a refusal before the
 * database is called.
 */
#include "assets/forms/Ast_Run_TaxDepre.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Command.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Ast_Run_TaxDepre::Ast_Run_TaxDepre() {
    setWindowTitle(QStringLiteral("Run Tax Depreciation"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    const Pick_Row year = rows.Pick("txt_Year", "cmd_Year", QStringLiteral("Year"), {.max = 4, .width = 60, .readOnly = true});
    txt_Year = year.box;
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_Run", "RUN", QStringLiteral("Run"), [this] { Cmd_Run_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(company.button, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(year.button, &QPushButton::clicked, this, [this] { cmd_Year_Click(); });
}

void Ast_Run_TaxDepre::Form_Load() { Center_Form(*this); }

void Ast_Run_TaxDepre::Cmd_Company_Click() {
    Pick_Company(Txt_Company);
}

void Ast_Run_TaxDepre::cmd_Year_Click() {
    // The years of the chosen company whose asset year is closed and tax year open.
    Lov_Picker lov;
    // One calendar row with the tax status open and the asset year closed is enough to list its
    // year. DISTINCT folds the rest, so a year with twelve such rows shows once.
    lov.Show_List(
        QStringLiteral("SELECT DISTINCT GC_YEAR AS Year FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_TAX_STATUS = 'O' "
                       "AND GC_ASSETYEAR_STATUS = 'C' ORDER BY GC_YEAR"),
        {Tag(Txt_Company).toInt()}, App_Conn(), 1, QStringLiteral("Select Year"), 0, 0);
    txt_Year->setText(lov.Get_Column_1());
}

void Ast_Run_TaxDepre::Cmd_Run_Click() {
    if (Txt_Company->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    if (txt_Year->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Year"), vbInformation);
    {
        // The inner block ends the wait cursor before the closing message opens. If the procedure
        // throws, the cursor goes the same way and the message is skipped.
        Wait_Cursor wait;
        orv::db::Command cmd(App_Conn());
        cmd.CommandText = QStringLiteral("Pkg_FA_Tax_Depreciation.CALCULATE_TAX_DEPRECIATION");
        cmd.Append(QStringLiteral("Year"), orv::db::ParamDir::In, QMetaType::QString, txt_Year->text(), 4);
        cmd.Append(QStringLiteral("Company"), orv::db::ParamDir::In, QMetaType::Int, Tag(Txt_Company).toInt(), 2);
        cmd.ExecuteProc();
    }
    MsgBox(QStringLiteral("Calculation of Tax Depreciation complete"));
}
