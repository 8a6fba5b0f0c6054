#include "assets/forms/Ast_Rep_TaxAssetAdditions.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/forms/Asset_Picks.h"
#include "assets/reports/Tax_Additions.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

Ast_Rep_TaxAssetAdditions::Ast_Rep_TaxAssetAdditions() {
    setWindowTitle(QStringLiteral("Tax Block wise Asset Additions"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Tax_Year_Rows taxYear = Add_Tax_Year_Rows(rows);
    Txt_Company = taxYear.company;
    txtYear = taxYear.year;
    cmdYear = taxYear.yearButton;
    const auto own = rows.Options(QString(), {{"Opt_Lease", "Lease"}, {"Opt_Own", "Own"}, {"Opt_All", "All"}});
    Opt_Lease = own[0];
    Opt_Own = own[1];
    Opt_All = own[2];
    Opt_All->setChecked(true);
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    strip.Add("cmd_Run", "RUN", QStringLiteral(" Run"), [this] { cmd_Run_Click(); });
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { Open_In_Write(reportPath_); });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_File(reportPath_); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(taxYear.companyButton, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(cmdYear, &QPushButton::clicked, this, [this] { cmdYear_Click(); });
}

void Ast_Rep_TaxAssetAdditions::Form_Load() {
    Center_Form(*this);
    Init_Printer_Codes();
    cmd_View->setEnabled(false);
    cmd_Print->setEnabled(false);
}

void Ast_Rep_TaxAssetAdditions::Cmd_Company_Click() {
    Pick_Company(Txt_Company);
}

void Ast_Rep_TaxAssetAdditions::cmdYear_Click() {
    txtYear->setText(Pick_Open_Tax_Year());
    if (txtYear->text().isEmpty()) cmdYear->setFocus();
}

void Ast_Rep_TaxAssetAdditions::cmd_Run_Click() {
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    if (txtYear->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Year"), vbInformation);
    const int company = Tag(Txt_Company).toInt();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SP_TAX_REFDATE FROM ZB_FIN_SYSTEM_PARA"));
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("Ref Date not defined in Sys Parameters"));
    const QDate ref = rs["SP_TAX_REFDATE"].Date();
    if (!ref.isValid())
        throw orv::db::Refusal(
            QStringLiteral("Reference date for Tax depreciation not defined in system parameteres, cannot proceed"));
    rs.Open(QStringLiteral("SELECT MIN(GC_YEAR_START_DATE) AS LOWEST, MAX(GC_YEAR_END_DATE) AS HIGHEST FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_YEAR = ?"),
            {company, txtYear->text()});
    // A reference date outside the year would put every addition on one side.
    if (!rs["LOWEST"].Date().isValid() || ref < rs["LOWEST"].Date() || ref > rs["HIGHEST"].Date())
        throw orv::db::Refusal(
            QStringLiteral("Reference date for Tax depreciation does not fall within the year, cannot proceed"));
    reportPath_ = g_AppDataPath + QStringLiteral("\\AssetAdd.txt");
    orv::assets::Tax_Additions_Request r;
    r.company = company;
    r.companyName = Txt_Company->text();
    r.year = txtYear->text();
    r.ownership = Opt_Lease->isChecked() ? QStringLiteral("L") : Opt_Own->isChecked() ? QStringLiteral("O") : QString();
    r.refDate = ref;
    r.runAt = Get_Server_Date();
    {
        Wait_Cursor wait;
        orv::assets::Write_Tax_Additions(App_Conn(), reportPath_, r);
    }
    MsgBox(QStringLiteral("Report Created."), vbInformation);
    cmd_View->setEnabled(true);
    cmd_Print->setEnabled(true);
}
