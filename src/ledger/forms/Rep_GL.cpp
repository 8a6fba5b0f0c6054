/*
 * Collects a company, a GL code range, a range of months and some options, and turns them into a
 * ledger report written as a text file. The pick buttons fill read-only boxes, and the company's
 * number is kept as the tag of its box. The account type is shared state: the radio buttons write
 * it to the tag of the option frame, and both the GL code lists and the report request read it
 * from there. A run validates the boxes, queries the rows, writes the file and then enables the
 * view button.
 */
#include "ledger/forms/Rep_GL.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/kit/Lov_Access.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "ledger/reports/GL_Report.h"
#include "platform/db/Refusal.h"
#include "platform/db/Connection.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


using namespace orv::ui;

Rep_GL::Rep_GL() {
    setWindowTitle(QStringLiteral("General Ledger"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    const Pick_Row from = rows.Pick("txt_glcode_from", "Cmd_GLCode_From", QStringLiteral("GL Code  From"), {.readOnly = true});
    txt_glcode_from = from.box;
    Cmd_GLCode_From = from.button;
    const Pick_Row to = rows.Pick("txt_glcode_to", "Cmd_GLCode_To", QStringLiteral("To"), {.readOnly = true});
    txt_glcode_to = to.box;
    Cmd_GLCode_To = to.button;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period From"));
    DTP_From->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    DTP_To->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    // The buttons come back in the order of this list, so the indexes below must change with it.
    const auto types = rows.Options(QStringLiteral("Account Type"), {{"Opt_Asset", QStringLiteral("Asset")},
                                                                     {"Opt_Liabilities", QStringLiteral("Liabilities")},
                                                                     {"Opt_Income", QStringLiteral("Income")},
                                                                     {"Opt_Expenses", QStringLiteral("Expenses")},
                                                                     {"Opt_All", QStringLiteral("All")}},
                                    "Frame_Opt");
    Opt_Asset = types[0];
    Opt_Liabilities = types[1];
    Opt_Income = types[2];
    Opt_Expenses = types[3];
    Opt_All = types[4];
    // The kit lays options out in a group box: find the frame as a widget of any kind.
    Frame_Opt = findChild<QWidget*>(QStringLiteral("Frame_Opt"));
    Chk_Period = rows.Check("Chk_Period", QStringLiteral("Periodwise Break-up Required   "));
    Chk_Memo = rows.Check("Chk_Memo", QStringLiteral("Include Memo JV "));
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    outer->addLayout(rows.Layout());
    Add_Run_Buttons(*outer);

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Company_Pick(); });
    On(Cmd_GLCode_From, &QPushButton::clicked, this, [this] { GL_Pick(true); });
    On(Cmd_GLCode_To, &QPushButton::clicked, this, [this] { GL_Pick(false); });
    // The letters are the values GM_ACC_TYPE is compared with; All carries an empty tag.
    const std::pair<QRadioButton*, const char*> typeTags[] = {
        {Opt_Asset, "A"}, {Opt_Liabilities, "L"}, {Opt_Income, "I"}, {Opt_Expenses, "E"}, {Opt_All, ""}};
    for (const auto& [button, tag] : typeTags)
        On(button, &QRadioButton::toggled, this, [this, tag = QString::fromLatin1(tag)](bool on) {
            // A change of option fires toggled twice, for the button going off and for the one
            // going on; only the latter may write the tag.
            if (on) Set_Tag(Frame_Opt, tag);
        });
}


// Proposes a range from the month of the year start to the latest period with status 'O', or to
// the current month when there is none.
void Rep_GL::Form_Load() {
    Center_Form(*this);
    const QDate today = App_Conn().ServerNow().date();
    QDate from = Get_Year_Start(today);
    QDate to = today;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT MAX(GS_PERIOD) AS MAX_GS_PERIOD FROM ZB_FIN_PERIOD_STATUS WHERE GS_PERIOD_STATUS = 'O'"));
    // MAX over no matching rows still returns one row, holding null, so the row count alone proves
    // nothing. The date must be valid too, or today stays in place.
    if (rs.RecordCount() && rs["MAX_GS_PERIOD"].Date().isValid()) to = rs["MAX_GS_PERIOD"].Date();
    // The pickers show only month and year, so both values are put on day 1: 17 August becomes 1
    // August.
    DTP_From->Set_Value(QDate(from.year(), from.month(), 1));
    DTP_To->Set_Value(QDate(to.year(), to.month(), 1));
    Opt_All->setChecked(true);
    // Checking a button that is already checked emits no toggled signal, so the tag is set here
    // directly.
    Set_Tag(Frame_Opt, QString());
    Init_Printer_Codes();
}

void Rep_GL::Company_Pick() { Pick_Company(Txt_Comp); }

void Rep_GL::GL_Pick(bool from) {
    orv::db::Sql_Filter f;
    f.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
    // The account type is read when the list opens; changing it later leaves codes already picked
    // in their boxes.
    f.And_Equal(QStringLiteral("GM_ACC_TYPE"), Tag(Frame_Opt));
    Pick_Into(from ? txt_glcode_from : txt_glcode_to,
              QStringLiteral("SELECT GM_GLCODE AS \"GLCode\", GM_GLDESC AS \"Description\" FROM ZB_GLMST "
                             "WHERE COALESCE(GM_DUMMY_FLG, 'N') = 'N'") +
                  f.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
              f.Values(), QStringLiteral("Select GL Code"), 1, 1, 2);
    // A pick in From is copied to To, so choosing 1001 gives the range 1001 to 1001, which a pick
    // in To can then widen. It replaces an earlier To, and an emptied From empties To as well,
    // which keeps the pair both filled or both empty.
    if (from) txt_glcode_to->setText(txt_glcode_from->text());
}

// The two GL boxes must be both filled or both empty. Both empty is a valid choice and passes.
void Rep_GL::Validate_Selection() {
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company."), vbCritical).Focus(Cmd_Comp);
    if (!txt_glcode_from->text().isEmpty() && txt_glcode_to->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select To GL Code."), vbCritical).Focus(Cmd_GLCode_To);
    }
    if (!txt_glcode_to->text().isEmpty() && txt_glcode_from->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select From GL Code."), vbCritical).Focus(Cmd_GLCode_From);
    }
}

void Rep_GL::cmd_Run_Click() {
    mReportFile = g_AppDataPath + QStringLiteral("\\GL.txt");
    Wait_Cursor wait;
    Validate_Selection();
    orv::ledger::GL_Report_Request q;
    q.company = Tag(Txt_Comp).toInt();
    q.from = DTP_From->Value();
    q.to = DTP_To->Value();
    q.gls.from = txt_glcode_from->text().trimmed();
    q.gls.to = txt_glcode_to->text().trimmed();
    // The conditions of the pick lists are applied again because a range takes in the codes
    // between its ends: with Asset chosen, two asset codes may have codes of other types between
    // them.
    q.gls.master.And_Equal(QStringLiteral("GM_ACC_TYPE"), Tag(Frame_Opt));
    q.gls.master.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
    q.periodwise = Chk_Period->isChecked();
    q.memo = Chk_Memo->isChecked();
    q.reversals = Chk_Reversal->isChecked();
    // The rows are read before the file is opened: a failing query leaves
    // the last report as it was.
    orv::ledger::GL_Report report = orv::ledger::Query_GL_Report(App_Conn(), q);
    report.companyName = Txt_Comp->text();
    report.runAt = App_Conn().ServerNow();
    orv::shell::Report_File file(mReportFile);
    orv::ledger::Write_GL_Report(file, report);
    file.Close();
    // Reached only after the file is closed; a refusal or a failing query leaves by exception and
    // the button keeps its state.
    cmd_View->setEnabled(true);
    // The range the report took, below the message: GL codes come only from
    // their lists, and boxes left empty (or emptied by a list closed without
    // a choice) take every code.
    MsgBox(QStringLiteral("Report Created."), vbInformation, QString(),
           q.gls.from.isEmpty() ? QStringLiteral("Every GL code: no GL Code From and To were chosen (\"...\" beside each).")
                                : QStringLiteral("GL codes %1 to %2.").arg(q.gls.from, q.gls.to));
}
