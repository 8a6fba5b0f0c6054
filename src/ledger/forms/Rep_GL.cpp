#include "ledger/forms/Rep_GL.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/kit/Lov_Access.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Money.h"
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

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <map>

using namespace orv::ui;

namespace {

QString Amount(qint64 paise) { return Amount_Field(paise, 18); }
// A label of `width` characters.
QString Padded(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' ')); }
// Centres a text over the 88 columns of the rules.
int Centre_Offset(const QString& text) { return Centre_Blanks(text, 88); }

} // namespace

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
    const char* names[4] = {"cmd_Run", "cmd_View", "cmd_Print", "Cmd_Close"};
    const Report_Buttons b = Add_Report_Buttons(this, *outer, names, [this] { cmd_Run_Click(); }, &mReportFile,
                                                [this] { Unload(); });
    cmd_Run = b.run;
    cmd_View = b.view;
    cmd_Print = b.print;
    Cmd_Close = b.close;

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Company_Pick(); });
    On(Cmd_GLCode_From, &QPushButton::clicked, this, [this] { GL_Pick(true); });
    On(Cmd_GLCode_To, &QPushButton::clicked, this, [this] { GL_Pick(false); });
    const std::pair<QRadioButton*, const char*> typeTags[] = {
        {Opt_Asset, "A"}, {Opt_Liabilities, "L"}, {Opt_Income, "I"}, {Opt_Expenses, "E"}, {Opt_All, ""}};
    for (const auto& [button, tag] : typeTags)
        On(button, &QRadioButton::toggled, this, [this, tag = QString::fromLatin1(tag)](bool on) {
            if (on) Set_Tag(Frame_Opt, tag);
        });
}

Rep_GL::~Rep_GL() = default;

namespace {
// The rows of one GL code: the rows come ordered by GL code first.
std::pair<std::vector<Rep_GL::Ledger_Row>::const_iterator, std::vector<Rep_GL::Ledger_Row>::const_iterator>
Rows_Of(const std::vector<Rep_GL::Ledger_Row>& rows, const QString& gl) {
    return std::equal_range(rows.begin(), rows.end(), gl, [](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, QString>) return a < b.gl;
        else return a.gl < b;
    });
}
} // namespace

void Rep_GL::Form_Load() {
    Center_Form(*this);
    const QDate today = App_Conn().ServerNow().date();
    QDate from = Get_Year_Start(today);
    QDate to = today;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT MAX(GS_PERIOD) FROM ZB_FIN_PERIOD_STATUS WHERE GS_PERIOD_STATUS = 'O'"));
    if (rs.RecordCount() && rs[0].Date().isValid()) to = rs[0].Date();
    DTP_From->Set_Value(QDate(from.year(), from.month(), 1));
    DTP_To->Set_Value(QDate(to.year(), to.month(), 1));
    Opt_All->setChecked(true);
    Set_Tag(Frame_Opt, QString());
    Init_Printer_Codes();
}

void Rep_GL::Company_Pick() { Pick_Company(Txt_Comp); }

void Rep_GL::GL_Pick(bool from) {
    orv::db::Sql_Filter f;
    f.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
    f.And_Equal(QStringLiteral("GM_ACC_TYPE"), Tag(Frame_Opt));
    Pick_Into(from ? txt_glcode_from : txt_glcode_to,
              QStringLiteral("SELECT GM_GLCODE AS \"GLCode\", GM_GLDESC AS \"Description\" FROM ZB_GLMST "
                             "WHERE COALESCE(GM_DUMMY_FLG, 'N') = 'N'") +
                  f.text + QStringLiteral(" ORDER BY GM_GLCODE"),
              f.values, QStringLiteral("Select GL Code"), 1, 1);
    if (from) txt_glcode_to->setText(txt_glcode_from->text());
}

bool Rep_GL::Validate_Selection() {
    if (Txt_Comp->text().isEmpty()) {
        MsgBox(QStringLiteral("Select Company."), vbCritical);
        Try_Set_Focus(Cmd_Comp);
        return false;
    }
    if (!txt_glcode_from->text().isEmpty() && txt_glcode_to->text().isEmpty()) {
        MsgBox(QStringLiteral("Select To GL Code."), vbCritical);
        Try_Set_Focus(Cmd_GLCode_To);
        return false;
    }
    if (!txt_glcode_to->text().isEmpty() && txt_glcode_from->text().isEmpty()) {
        MsgBox(QStringLiteral("Select From GL Code."), vbCritical);
        Try_Set_Focus(Cmd_GLCode_From);
        return false;
    }
    return true;
}

void Rep_GL::Init_Report_State() {
    mOpeningDr = mOpeningCr = mPeriodDr = mPeriodCr = mGrandDr = mGrandCr = 0;
    mCurrentPeriod = QDate();
    mLineCount = 0;
    mPageNo = 1;
}

void Rep_GL::cmd_Run_Click() {
    mReportFile = g_AppDataPath + QStringLiteral("\\GL.txt");
    Wait_Cursor wait;
    Init_Report_State();
    if (!Validate_Selection()) return;
    try {
        // The rows are read before the file is opened: a failing query
        // leaves the last report as it was.
        Read_Selection(!Chk_Period->isChecked());
        file_ = std::make_unique<orv::shell::Report_File>(mReportFile);
        Print_Page_Heading();
        if (Chk_Period->isChecked()) Print_Periodwise_Ledger();
        else Print_Whole_Range_Ledger();
        file_->Print_Line(g_PrnCondensedOff);
        file_->Print_Line(g_PrnFormFeed);
        file_->Close();
        file_.reset();
    } catch (const std::exception& e) {
        if (file_) file_->Cancel();
        file_.reset();
        throw;
    }
    cmd_View->setEnabled(true);
    MsgBox(QStringLiteral("Report Created."), vbInformation);
}

// The four sets of rows of a run: the GL codes, their openings, their sums
// by transaction type and their lines. The company is the one the lines are
// charged to; openings are the first run's of a period; lines of opening
// documents are openings already, never movements.
void Rep_GL::Read_Selection(bool wholeRange) {
    const int company = Tag(Txt_Comp).toInt();
    const QDate from = DTP_From->Value(), to = DTP_To->Value();
    const QString glFrom = txt_glcode_from->text().trimmed(), glTo = txt_glcode_to->text().trimmed();
    orv::db::Sql_Filter common;
    common.And_Equal(QStringLiteral("GM_ACC_TYPE"), Tag(Frame_Opt));
    const bool range = !glFrom.isEmpty() && !glTo.isEmpty();

    gls_.clear();
    {
        orv::db::Sql_Filter f = common;
        f.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
        if (range) f.And(QStringLiteral("GB_GLCODE BETWEEN ? AND ?"), {glFrom, glTo});
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT DISTINCT GB_GLCODE, GM_GLDESC, COALESCE(GM_DETAIL_SUMMARY_POST, 'D') "
                               "FROM ZB_FIN_GLBALANCES JOIN ZB_GLMST ON GB_GLCODE = GM_GLCODE "
                               "WHERE GB_PERIOD >= ? AND GB_PERIOD <= ? AND GB_CHG_COMPANY = ? AND GB_AB_FLG = 'A' "
                               "AND COALESCE(GM_DUMMY_FLG, 'N') = 'N'") +
                    f.text + QStringLiteral(" ORDER BY GB_GLCODE"),
                QVariantList{from, to, company} + f.values);
        for (; !rs.Eof(); rs.MoveNext()) gls_.push_back({rs[0].Str(), rs[1].Str(), rs[2].Str()});
    }
    openings_.clear();
    {
        orv::db::Sql_Filter f = common;
        if (range) f.And(QStringLiteral("GB_GLCODE BETWEEN ? AND ?"), {glFrom, glTo});
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT GB_GLCODE, GB_PERIOD, GB_SUPL_NO, COALESCE(GB_OP_BAL_DR, 0), COALESCE(GB_OP_BAL_CR, 0) "
                               "FROM ZB_FIN_GLBALANCES JOIN ZB_GLMST ON GB_GLCODE = GM_GLCODE "
                               "WHERE GB_PERIOD >= ? AND GB_PERIOD <= ? AND GB_CHG_COMPANY = ? AND GB_AB_FLG = 'A'") +
                    f.text + QStringLiteral(" ORDER BY GB_GLCODE, GB_PERIOD, GB_SUPL_NO"),
                QVariantList{from, wholeRange ? from : to, company} + f.values);
        // A period's opening is its first run's: later runs open with the
        // closing of the run before, which would count the opening again.
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString gl = rs[0].Str();
            const QDate period = rs[1].Date();
            if (!openings_.empty() && openings_.back().gl == gl && openings_.back().period == period) continue;
            openings_.push_back({gl, period, rs[3].Paise(), rs[4].Paise()});
        }
    }
    orv::db::Sql_Filter lines = common;
    lines.And(QStringLiteral("TM_PERIOD >= ? AND TM_PERIOD <= ? AND TM_CHARGE_COMPANY = ?"), {from, to, company});
    lines.And(QStringLiteral("TM_FINALISED_FLG = 'Y' AND COALESCE(TM_BUDG_ACTUAL_FLG, 'A') = 'A'"));
    lines.And(QStringLiteral("COALESCE(TRX_DOCCODE, '') <> '16'"));
    if (Chk_Memo->isChecked()) lines.And(QStringLiteral("(TM_PERIOD = ? OR COALESCE(TRX_DOCCODE, '') <> '21')"), {to});
    else lines.And(QStringLiteral("COALESCE(TRX_DOCCODE, '') <> '21'"));
    if (range) lines.And(QStringLiteral("TM_GLCODE BETWEEN ? AND ?"), {glFrom, glTo});
    if (!Chk_Reversal->isChecked()) lines.And(QStringLiteral("TM_REV_TRXID IS NULL"));
    const QString joins = QStringLiteral(" FROM ZB_FIN_TRXMAIN JOIN ZB_TRXTYPE ON TM_TRXTYPE = TRX_TYPE AND TM_SRC_COMPANY = TRX_COMPANY "
                                         "JOIN ZB_GLMST ON TM_GLCODE = GM_GLCODE WHERE 1 = 1");
    const QString byPeriod = wholeRange ? QString() : QStringLiteral(", TM_PERIOD");
    summary_.clear();
    {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT TM_GLCODE, %1 TM_TRXTYPE, TRX_DESCRIPTION,"
                               " SUM(CASE WHEN TM_DRCR_FLG = 'D' THEN COALESCE(TM_AMOUNT_CONVERTED, 0) ELSE 0 END),"
                               " SUM(CASE WHEN TM_DRCR_FLG = 'C' THEN COALESCE(TM_AMOUNT_CONVERTED, 0) ELSE 0 END)")
                        .arg(wholeRange ? QStringLiteral("NULL,") : QStringLiteral("TM_PERIOD,")) +
                    joins + lines.text + QStringLiteral(" GROUP BY TM_GLCODE%1, TM_TRXTYPE, TRX_DESCRIPTION ORDER BY TM_GLCODE%1, TM_TRXTYPE").arg(byPeriod),
                lines.values);
        for (; !rs.Eof(); rs.MoveNext()) {
            Ledger_Row r;
            r.gl = rs[0].Str();
            r.period = rs[1].Date();
            r.type = rs[2].Str();
            r.desc = rs[3].Str();
            r.dr = rs[4].Paise();
            r.cr = rs[5].Paise();
            summary_.push_back(r);
        }
    }
    detail_.clear();
    {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT TM_GLCODE, TM_PERIOD, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_PARTICULARS, TM_DRCR_FLG, "
                               "COALESCE(TM_AMOUNT_CONVERTED, 0)") +
                    joins + lines.text +
                    QStringLiteral(" ORDER BY TM_GLCODE, TM_PERIOD, TM_DOCDATE, TM_TRXTYPE, TM_DOCNO, TM_TRXID, TM_SRNO"),
                lines.values);
        for (; !rs.Eof(); rs.MoveNext()) {
            Ledger_Row r;
            r.gl = rs[0].Str();
            r.period = rs[1].Date();
            r.type = rs[2].Str();
            r.docNo = QString::number(static_cast<qint64>(std::llround(rs[3].Dbl())));
            r.docDate = rs[4].Date();
            r.particulars = rs[5].Str();
            const QString side = rs[6].Str();
            (side == QLatin1String("D") ? r.dr : r.cr) = side == QLatin1String("D") || side == QLatin1String("C") ? rs[7].Paise() : 0;
            detail_.push_back(r);
        }
    }
}

void Rep_GL::Go_To(int column) { Go_To_Column(*file_, column); }

void Rep_GL::Print_Page_Heading() {
    auto& f = *file_;
    const QString company = Txt_Comp->text();
    const QString title = QStringLiteral("General Ledger for the period ") + Month_Text(DTP_From->Value()) +
                          QStringLiteral(" To ") + Month_Text(DTP_To->Value());
    const QString range = !txt_glcode_from->text().trimmed().isEmpty() && !txt_glcode_to->text().trimmed().isEmpty()
                              ? QStringLiteral("GL Code    From ") + txt_glcode_from->text().trimmed() + QStringLiteral(" To ") +
                                    txt_glcode_to->text().trimmed()
                              : QString();
    const QString runDate = QStringLiteral("Run Date : ") + App_Conn().ServerNow().toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
    const QString page = QStringLiteral(" Page No : ") + QString::number(mPageNo);
    const QString rule = QStringLiteral("  ") + QString(88, QLatin1Char('-'));
    f.Print_Line();
    f.Print_Line(QStringLiteral("  ") + QString(Centre_Offset(company), QLatin1Char(' ')) + g_PrnBoldOn + company);
    f.Print_Line(QStringLiteral("  ") + QString(Centre_Offset(company), QLatin1Char(' ')) +
                 QString(company.size(), QLatin1Char('-')) + g_PrnBoldOff);
    f.Print_Line(QStringLiteral("  ") + QString(Centre_Offset(title), QLatin1Char(' ')) + title);
    f.Print(QStringLiteral("  ") + range);
    Go_To(90 - static_cast<int>(runDate.size()));
    f.Print_Line(runDate);
    f.Print(QStringLiteral("  ") + (Chk_Memo->isChecked() ? QStringLiteral("Memo JV Included") : QStringLiteral("Memo JV not Included")));
    Go_To(90 - static_cast<int>(page.size()));
    f.Print_Line(page);
    f.Print_Line(rule);
    f.Print_Line(QStringLiteral("  Trx    Doc No Doc Date   Particulars                           Amount             Amount"));
    f.Print_Line(QStringLiteral("  Type                                                        Debit(Rs)         Credit(Rs)"));
    f.Print_Line(rule);
    f.Print_Line();
    mLineCount = 11;
    ++mPageNo;
}

void Rep_GL::Page_Check(int threshold, int count) {
    if (mLineCount > threshold) {
        file_->Print_Line(g_PrnFormFeed);
        Print_Page_Heading();
    }
    mLineCount += count;
}

// A detail line with its continuation lines, or a transaction type's sums.
void Rep_GL::Print_Ledger_Line(const Ledger_Row& row, bool summary) {
    auto& f = *file_;
    Page_Check(64, 1);
    QStringList pieces;
    if (summary) {
        f.Print(QStringLiteral("  ") + row.type);
        Go_To(28);
        f.Print(g_PrnCondensedOn + Padded(row.desc, 40) + g_PrnCondensedOff);
    } else {
        f.Print(QStringLiteral("  ") + row.type);
        Go_To(10);
        f.Print(row.docNo);
        Go_To(17);
        f.Print(row.docDate.toString(QStringLiteral("dd/MM/yyyy")));
        Go_To(28);
        if (!row.particulars.trimmed().isEmpty()) pieces = Wrap_Text(row.particulars, 40);
        f.Print(g_PrnCondensedOn + (pieces.isEmpty() ? QString(40, QLatin1Char(' ')) : pieces.front()) + g_PrnCondensedOff);
    }
    Go_To(71);
    f.Print(Amount(row.dr));
    Go_To(90);
    f.Print_Line(Amount(row.cr));
    for (int i = 1; i < pieces.size(); ++i) {
        Page_Check(64, 1);
        Go_To(28);
        f.Print_Line(g_PrnCondensedOn + pieces[i] + g_PrnCondensedOff);
    }
    mPeriodDr += row.dr;
    mPeriodCr += row.cr;
    mGrandDr += row.dr;
    mGrandCr += row.cr;
}

void Rep_GL::Print_Grand_Total() {
    auto& f = *file_;
    f.Print_Line(QStringLiteral("  ") + QString(88, QLatin1Char('_')));
    f.Print_Line(g_PrnBoldOn);
    Amount_Line(QStringLiteral("Grand Total"), mGrandDr, mGrandCr < 0 ? -mGrandCr : mGrandCr);
    f.Print_Line();
    f.Print_Line(g_PrnBoldOff);
    f.Print_Line(g_PrnFormFeed);
}

// ---- Period by period

void Rep_GL::Print_Periodwise_Ledger() {
    for (const Gl_Code& gl : gls_) {
        Page_Check(64, 2);
        const QString heading = gl.code + QStringLiteral(" : ") + gl.desc;
        file_->Print_Line(g_PrnBoldOn + QStringLiteral("  ") + heading);
        file_->Print_Line(QStringLiteral("  ") + QString(heading.size(), QLatin1Char('-')) + g_PrnBoldOff);
        if (gl.dsp == QLatin1String("D")) Print_Period_Blocks(gl, detail_, false);
        else if (gl.dsp == QLatin1String("S")) Print_Period_Blocks(gl, summary_, true);
    }
    Print_Grand_Total();
}

void Rep_GL::Print_Period_Blocks(const Gl_Code& gl, const std::vector<Ledger_Row>& rows, bool summary) {
    int k = 0;
    for (const Opening& o : openings_) {
        if (o.gl != gl.code) continue;
        ++k;
        if (k > 1) Print_Period_Closing(mCurrentPeriod);
        Print_Period_Opening(o.period, o.dr, o.cr);
        mCurrentPeriod = o.period;
        const auto [first, last] = Rows_Of(rows, gl.code);
        for (auto r = first; r != last; ++r)
            if (r->period == o.period) Print_Ledger_Line(*r, summary);
    }
    if (k > 0) Print_Period_Closing(mCurrentPeriod);
}

void Rep_GL::Print_Period_Opening(const QDate& period, qint64 dr, qint64 cr) {
    auto& f = *file_;
    Page_Check(64, 1);
    const qint64 net = dr - cr;
    if (net >= 0) mOpeningDr += net;
    else mOpeningCr += -net;
    f.Print(g_PrnBoldOn + QStringLiteral("  "));
    Go_To(29);
    f.Print(g_PrnCondensedOn + Padded(QStringLiteral("Opening Balance ") + Month_Text(period), 40) + g_PrnCondensedOff);
    // Both amounts stay on this line, following directly where the label
    // already reaches their columns.
    if (f.Column() < 70) Go_To(70);
    f.Print(Amount(net >= 0 ? net : 0));
    if (f.Column() < 89) Go_To(89);
    f.Print_Line(Amount(net < 0 ? -net : 0) + g_PrnBoldOff);
}

void Rep_GL::Print_Period_Closing(const QDate& period) {
    Page_Check(62, 4);
    Print_Total_And_Closing(QStringLiteral("Closing Balance ") + Month_Text(period));
    file_->Print_Line(g_PrnBoldOff);
    file_->Print_Line();
    mPeriodDr = mPeriodCr = mOpeningDr = mOpeningCr = 0;
}

// The bold total line of the movements and the closing line after it, left
// open for the caller to end.
void Rep_GL::Print_Total_And_Closing(const QString& closingLabel) {
    file_->Print_Line(g_PrnBoldOn);
    Amount_Line(QStringLiteral("Total"), mPeriodDr, mPeriodCr < 0 ? -mPeriodCr : mPeriodCr);
    file_->Print_Line();
    const qint64 closing = (mOpeningDr + mPeriodDr) - (mOpeningCr + mPeriodCr);
    Amount_Line(closingLabel, closing >= 0 ? closing : 0, closing < 0 ? -closing : 0);
}

// A labelled line of two amounts: the label condensed at column 28, the
// debit at 71 and the credit at 90; the line is left open.
void Rep_GL::Amount_Line(const QString& label, qint64 dr, qint64 cr) {
    auto& f = *file_;
    f.Print(QStringLiteral("  "));
    Go_To(28);
    f.Print(g_PrnCondensedOn + Padded(label, 40) + g_PrnCondensedOff);
    Go_To(71);
    f.Print(Amount(dr));
    Go_To(90);
    f.Print(Amount(cr));
}

// ---- Over the whole range

void Rep_GL::Print_Gl_Totals(bool final) {
    Print_Total_And_Closing(QStringLiteral("Closing Balance"));
    if (final) {
        file_->Print_Line(g_PrnBoldOff);
    } else {
        file_->Print_Line();
        file_->Print_Line(g_PrnBoldOff);
    }
}

void Rep_GL::Print_Whole_Range_Ledger() {
    auto& f = *file_;
    std::map<QString, const Opening*> openingOf;
    for (const Opening& o : openings_) openingOf.emplace(o.gl, &o);
    for (size_t i = 0; i < gls_.size(); ++i) {
        const Gl_Code& gl = gls_[i];
        if (i > 0) {
            Page_Check(62, 3);
            Print_Gl_Totals(false);
        }
        mOpeningDr = mOpeningCr = mPeriodDr = mPeriodCr = 0;
        Page_Check(62, 3);
        const QString heading = gl.code + QStringLiteral(" : ") + gl.desc;
        f.Print_Line(g_PrnBoldOn + QStringLiteral("  ") + heading);
        f.Print_Line(QStringLiteral("  ") + QString(heading.size(), QLatin1Char('-')));
        if (auto it = openingOf.find(gl.code); it != openingOf.end()) {
            mOpeningDr = it->second->dr;
            mOpeningCr = it->second->cr;
        }
        Amount_Line(QStringLiteral("Opening Balance"), mOpeningDr, mOpeningCr);
        f.Print_Line(g_PrnBoldOff);
        Page_Check(64, 1);
        f.Print_Line();
        const bool summary = gl.dsp == QLatin1String("S");
        if (summary || gl.dsp == QLatin1String("D")) {
            const auto [first, last] = Rows_Of(summary ? summary_ : detail_, gl.code);
            for (auto r = first; r != last; ++r) Print_Ledger_Line(*r, summary);
        }
    }
    Page_Check(58, 7);
    Print_Gl_Totals(true);
    Print_Grand_Total();
}
