#include "ledger/forms/Rep_TB.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/kit/Lov_Access.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "ledger/reports/Ledger_Report_Text.h"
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
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
const int kWidth = 127;
} // namespace

Rep_TB::Rep_TB() {
    setWindowTitle(QStringLiteral("Trial Balance"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_CompFrom", "Cmd_CompFrom", QStringLiteral("Company"), {.readOnly = true});
    Txt_CompFrom = comp.box;
    Cmd_CompFrom = comp.button;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period From"));
    DTP_From->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Txt_From = rows.Text("Txt_From", QStringLiteral("Supl No"), {.max = 2, .width = 40});
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    DTP_To->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Txt_To = rows.Text("Txt_To", QStringLiteral("Supl No"), {.max = 2, .width = 40});
    Chk_Memo = rows.Check("Chk_Memo", QStringLiteral("Include Memo JV "));
    outer->addLayout(rows.Layout());
    const char* names[4] = {"cmd_Run", "cmd_View", "cmd_Print", "Cmd_Close"};
    const Report_Buttons b = Add_Report_Buttons(this, *outer, names, [this] { cmd_Run_Click(); }, &mReportFile,
                                                [this] { Unload(); });
    cmd_Run = b.run;
    cmd_View = b.view;
    cmd_Print = b.print;
    Cmd_Close = b.close;
    On(Cmd_CompFrom, &QPushButton::clicked, this, [this] { Pick_Company(Txt_CompFrom); });
}

Rep_TB::~Rep_TB() = default;

void Rep_TB::Form_Load() {
    Center_Form(*this);
    const QDate today = App_Conn().ServerNow().date();
    const QDate from = Get_Year_Start(today);
    DTP_From->Set_Value(QDate(from.year(), from.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
    Txt_From->setText(QStringLiteral("00"));
    Txt_To->setText(QStringLiteral("00"));
}

void Rep_TB::Form_Activate() { Try_Set_Focus(Cmd_CompFrom); }

void Rep_TB::cmd_Run_Click() {
    if (Txt_CompFrom->text().isEmpty()) {
        MsgBox(QStringLiteral("Select Company"), vbInformation);
        Try_Set_Focus(Cmd_CompFrom);
        return;
    }
    if (DTP_From->Value() > DTP_To->Value()) {
        MsgBox(QStringLiteral("From Period cannot be later than To Period "));
        return;
    }
    mReportFile = g_AppDataPath + QStringLiteral("\\TB.txt");
    Init_Printer_Codes();
    cmd_View->setEnabled(false);
    mPageNo = 1;
    Wait_Cursor wait;
    try {
        file_ = std::make_unique<orv::shell::Report_File>(mReportFile);
        Print_TB_Heading();
        Print_TB_Body();
        file_->Print_Line(g_PrnCondensedOff);
        file_->Print_Line(g_PrnFormFeed);
        file_->Close();
        file_.reset();
    } catch (...) {
        if (file_) file_->Cancel();
        file_.reset();
        throw;
    }
    MsgBox(QStringLiteral("Report Created."), vbInformation);
    cmd_View->setEnabled(true);
}

void Rep_TB::Print_TB_Heading() {
    auto& f = *file_;
    const QString name = Txt_CompFrom->text().trimmed();
    const QString title = QStringLiteral("Trial Balance for the period ") +
                          DTP_From->Value().toString(QStringLiteral("MMM-yyyy")) + QStringLiteral("(") + Txt_From->text() +
                          QStringLiteral(")") + QStringLiteral(" - ") +
                          DTP_To->Value().toString(QStringLiteral("MMM-yyyy")) + QStringLiteral("(") + Txt_To->text() +
                          QStringLiteral(")");
    const QString runDate = QStringLiteral("Run Date : ") + App_Conn().ServerNow().toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
    const QString rule = QStringLiteral("   ") + QString(kWidth, QLatin1Char('-'));
    const QString c(Centre_Blanks(name, kWidth), QLatin1Char(' '));
    f.Print_Line();
    f.Print_Line(g_PrnCondensedOn);
    f.Print_Line(QStringLiteral("   ") + c + g_PrnBoldOn + name);
    f.Print_Line(QStringLiteral("   ") + c + QString(name.size(), QLatin1Char('-')) + g_PrnBoldOff);
    f.Print_Line(QStringLiteral("   ") + QString(Centre_Blanks(title, kWidth), QLatin1Char(' ')) + title);
    f.Print(QStringLiteral("   "));
    Go_To_Column(f, 130 - static_cast<int>(runDate.size()));
    f.Print_Line(runDate);
    f.Print(QStringLiteral("   ") + (Chk_Memo->isChecked() ? QStringLiteral("Memo JV Included") : QStringLiteral("Memo JV not Included")));
    Go_To_Column(f, 130 - static_cast<int>(runDate.size()));
    f.Print_Line(QStringLiteral("Page No : ") + QString::number(mPageNo));
    f.Print_Line(rule);
    f.Print_Line();
    f.Print_Line(QStringLiteral("   GLCode  Description                                Opening Balance         Period Debit     "
                                "Period Credit   Closing Balance"));
    f.Print_Line(QStringLiteral("                                                            (Rs)                 (Rs)              "
                                "(Rs)              (Rs)     "));
    f.Print_Line(rule);
    f.Print_Line();
    mLineCount = 14;
    ++mPageNo;
}

void Rep_TB::Check_TB_Page(int lines) {
    if (mLineCount + lines > 65) {
        file_->Print_Line(g_PrnFormFeed);
        Print_TB_Heading();
    }
    mLineCount += lines;
}

void Rep_TB::Print_Amounts(qint64 opening, qint64 dr, qint64 cr, qint64 closing) {
    auto& f = *file_;
    const auto balance = [](qint64 v) {
        return Amount_Field(v < 0 ? -v : v, 16) + (v < 0 ? QStringLiteral("CR") : QString());
    };
    Go_To_Column(f, 54);
    f.Print(balance(opening));
    Go_To_Column(f, 75);
    f.Print(Amount_Field(dr, 16));
    Go_To_Column(f, 93);
    f.Print(Amount_Field(cr, 16));
    Go_To_Column(f, 111);
    f.Print_Line(balance(closing));
}

void Rep_TB::Print_TB_Body() {
    const int company = Tag(Txt_CompFrom).toInt();
    const QDate from = DTP_From->Value(), to = DTP_To->Value();
    const QString fromNo = Txt_From->text(), toNo = Txt_To->text();
    // The runs of the range: from the first period's first run to the last
    // period's last run; within one period only the runs between the two.
    orv::db::Sql_Filter range;
    if (from == to)
        range.And(QStringLiteral("GB_PERIOD = ? AND GB_SUPL_NO >= ? AND GB_SUPL_NO <= ?"), {from, fromNo, toNo});
    else
        range.And(QStringLiteral("((GB_PERIOD = ? AND GB_SUPL_NO >= ?) OR (GB_PERIOD = ? AND GB_SUPL_NO <= ?) "
                                 "OR (GB_PERIOD > ? AND GB_PERIOD < ?))"),
                  {from, fromNo, to, toNo, from, to});
    range.And(QStringLiteral("GB_CHG_COMPANY = ? AND GB_AB_FLG = 'A'"), {company});

    orv::db::Sql_Filter glFilter = range;
    glFilter.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
    orv::db::Recordset gls(App_Conn());
    gls.Open(QStringLiteral("SELECT DISTINCT GB_GLCODE, GM_GLDESC FROM ZB_FIN_GLBALANCES JOIN ZB_GLMST ON GB_GLCODE = GM_GLCODE "
                            "WHERE COALESCE(GM_DUMMY_FLG, 'N') = 'N'") +
                 glFilter.text + QStringLiteral(" ORDER BY GB_GLCODE"),
             glFilter.values);

    QHash<QString, qint64> openings;
    {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT GB_GLCODE, SUM(COALESCE(GB_OP_BAL_DR, 0)), SUM(COALESCE(GB_OP_BAL_CR, 0)) "
                               "FROM ZB_FIN_GLBALANCES WHERE GB_PERIOD = ? AND GB_SUPL_NO = ? AND GB_CHG_COMPANY = ? "
                               "AND GB_AB_FLG = 'A' GROUP BY GB_GLCODE"),
                {from, fromNo, company});
        for (; !rs.Eof(); rs.MoveNext()) openings.insert(rs[0].Str(), rs[1].Paise() - rs[2].Paise());
    }
    QHash<QString, std::pair<qint64, qint64>> moves;
    {
        const bool memo = Chk_Memo->isChecked();
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT GB_GLCODE,"
                               " SUM(COALESCE(GB_PERIOD_DR, 0) + CASE WHEN ? = 1 AND GB_PERIOD = ? THEN COALESCE(GB_MEMO_PERIOD_DR, 0) ELSE 0 END),"
                               " SUM(COALESCE(GB_PERIOD_CR, 0) + CASE WHEN ? = 1 AND GB_PERIOD = ? THEN COALESCE(GB_MEMO_PERIOD_CR, 0) ELSE 0 END) "
                               "FROM ZB_FIN_GLBALANCES WHERE 1 = 1") +
                    range.text + QStringLiteral(" GROUP BY GB_GLCODE"),
                QVariantList{memo ? 1 : 0, to, memo ? 1 : 0, to} + range.values);
        for (; !rs.Eof(); rs.MoveNext()) moves.insert(rs[0].Str(), {rs[1].Paise(), rs[2].Paise()});
    }
    auto& f = *file_;
    if (gls.RecordCount() == 0) {
        Go_To_Column(f, 54);
        f.Print(Amount_Field(0, 16));
        Go_To_Column(f, 75);
        f.Print(Amount_Field(0, 16));
        Go_To_Column(f, 93);
        f.Print(Amount_Field(0, 16));
        Go_To_Column(f, 111);
        f.Print_Line(Amount_Field(0, 16));
        return;
    }
    qint64 tOpening = 0, tDr = 0, tCr = 0, tClosing = 0;
    for (; !gls.Eof(); gls.MoveNext()) {
        const QString gl = gls[0].Str();
        const qint64 opening = openings.value(gl, 0);
        const auto [dr, cr] = moves.value(gl, {0, 0});
        const qint64 closing = opening + dr - cr;
        tOpening += opening;
        tDr += dr;
        tCr += cr;
        tClosing += closing;
        Check_TB_Page(2);
        Go_To_Column(f, 4);
        f.Print(gl.trimmed());
        Go_To_Column(f, 12);
        f.Print(gls[1].Str().trimmed());
        Print_Amounts(opening, dr, cr, closing);
        f.Print_Line();
    }
    Check_TB_Page(3);
    f.Print_Line(QStringLiteral("   ") + g_PrnBoldOn + QString(kWidth, QLatin1Char('-')));
    Print_Amounts(tOpening, tDr, tCr, tClosing);
    f.Print_Line(QStringLiteral("   ") + g_PrnBoldOn + QString(kWidth, QLatin1Char('-')) + g_PrnBoldOff);
}
