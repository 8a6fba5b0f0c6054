/*
 * Writes the TDS return annexure of one company, GL code and year to a text file, then lets the
 * user view or print it. Picking a GL code also fixes the return type, and validating the year
 * looks up its first and last period, which bound the rows that are read. Cmd_Gen_Click brings
 * these together and enables View and Print, which share path_ with it.
 */
#include "tax/forms/TDS_Ret.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Refusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "tax/forms/Tds_Cert_Picks.h"
#include "tax/reports/Tds_Return.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

TDS_Ret::TDS_Ret() {
    setWindowTitle(QStringLiteral("Generate TDS Returns"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const auto picks = orv::tax::Add_Company_Gl_Rows(*this, rows, false, false);
    txtCompany = picks.company;
    cmdCompany = picks.companyButton;
    Txt_GL = picks.gl;
    Cmd_GL = picks.glButton;
    Txt_Year = rows.Text("Txt_Year", QStringLiteral("Year"), {.max = 4});
    txtReturnType = rows.Text("txtReturnType", QString(), {.max = 1, .readOnly = true, .noFocus = true});
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_Gen", "RUN", QStringLiteral("Generate"), [this] { Cmd_Gen_Click(); });
    // path_ is read when the button is clicked, not when it is added, so both handlers use the
    // file of the latest run. They stay disabled until a run has set it.
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Open_In_Write(path_); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_File(path_); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Cmd_View->setEnabled(false);
    Cmd_Print->setEnabled(false);

    // Add_Company_Gl_Rows was told not to wire this button, because the pick here also needs the
    // GL code's return form from the third column. A pick without a code blanks the return type,
    // and Check_Annexure_Selection then refuses to generate.
    On(Cmd_GL, &QPushButton::clicked, this, [this] {
        const auto pick = Pick_Into(Txt_GL,
                                    QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, GM_TDS_FORM FROM ZB_GLMST WHERE GM_TAXTYPE = 'D'"
                                                   " AND GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE"),
                                    {}, QStringLiteral("Select GL Code"), 1, 1, 2);
        txtReturnType->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_3());
    });
    const QString fourDigits = QStringLiteral("Enter Four Digit Numeric value");
    Set_Kind(Txt_Year, Kind::Whole(0, 9999).Message(fourDigits));
    // The kind has taken the text as a whole number; a year is four digits.
    On_Validate(Txt_Year, [this, fourDigits](bool& cancel) {
        // "24" passes as a whole number from 0 to 9999 but has two characters and is refused here;
        // "0024" would go on to the calendar lookup.
        if (Txt_Year->text().size() < 4) {
            cancel = true;
            throw orv::db::Refusal(fourDigits, vbInformation);
        }
        Year_Left();
    });
}

void TDS_Ret::Form_Load() { Center_Form(*this); }

void TDS_Ret::Year_Left() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT MIN(GC_PERIOD) AS FIRST_PERIOD, MAX(GC_PERIOD) AS LAST_PERIOD FROM ZB_FIN_CALENDER WHERE GC_YEAR = ?"), {Txt_Year->text()});
    // MIN and MAX return one row even when no period matches, so an unknown year shows up as nulls
    // rather than as an empty recordset.
    if (rs.Eof() || rs["FIRST_PERIOD"].IsNull() || rs["LAST_PERIOD"].IsNull()) {
        Txt_Year->clear();
        // The old periods go with the year, so a later run cannot use those of the year typed
        // before.
        firstPeriod_ = lastPeriod_ = QDate();
        throw orv::db::Refusal(QStringLiteral("Year Not Defined"), vbInformation);
    }
    firstPeriod_ = rs["FIRST_PERIOD"].Date();
    lastPeriod_ = rs["LAST_PERIOD"].Date();
}

void TDS_Ret::Check_Annexure_Selection() {
    using orv::db::Refusal;
    if (txtCompany->text().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbInformation);
    if (Txt_Year->text().isEmpty()) throw Refusal(QStringLiteral("Enter Year."), vbCritical);
    if (Txt_GL->text().isEmpty()) throw Refusal(QStringLiteral("Select GL Code."), vbCritical);
    if (txtReturnType->text().isEmpty())
        throw Refusal(QStringLiteral("Return Type not defined for this GLCode, Can't Proceed"), vbInformation);
}

void TDS_Ret::Cmd_Gen_Click() {
    Check_Annexure_Selection();
    // The periods are normally in place from the year's validation; they are looked up here only
    // when there are none.
    if (!firstPeriod_.isValid()) Year_Left();
    if (!firstPeriod_.isValid()) return;
    path_ = g_AppDataPath + QStringLiteral("\\TDS_RET.TXT");
    QStringList withoutPayee;
    {
        Wait_Cursor wait;
        const int company = Tag(txtCompany).toInt();
        const QString code = txtReturnType->text();
        std::vector<orv::tax::Return_Row> rows;
        // A return type without an annexure title skips the read. The writer is still called, with
        // no rows, and withoutPayee stays empty.
        if (!orv::tax::Annexure_Title(code).isEmpty())
            rows = orv::tax::Read_Return_Rows(App_Conn(), company, Txt_GL->text(), firstPeriod_, lastPeriod_, &withoutPayee);
        orv::tax::Write_Return_Annexure(path_, code, orv::tax::Read_Return_Title(App_Conn(), company, Txt_GL->text()), rows);
    }
    // Reached only when the read and the write did not throw.
    Cmd_View->setEnabled(true);
    Cmd_Print->setEnabled(true);
    MsgBox(QStringLiteral("Certificates Generated"), vbInformation);
    if (!withoutPayee.isEmpty())
        MsgBox(QString::number(withoutPayee.size()) + QStringLiteral(" tax row(s) have no payee details and were left out: ") +
                   withoutPayee.join(QStringLiteral(", ")),
               vbExclamation);
}
