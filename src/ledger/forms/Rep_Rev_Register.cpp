/*
 * Lets the user choose a company, dates, a bank code, a user and a document kind, and writes the
 * matching reversed voucher lines as a paged fixed-width text file. cmdRun_Click opens file_ and
 * drives the heading, the body and the closing line, then turns on View and Print. The printing
 * methods share file_, mPageNo and mLineCount, so they work only while a run has the file open.
 */
#include "ledger/forms/Rep_Rev_Register.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/ProgressBar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
const int kWidth = 135;
const QString kFirm = QStringLiteral("Velmont & Company ");
} // namespace

Rep_Rev_Register::Rep_Rev_Register() {
    setWindowTitle(QStringLiteral("Reverse Voucher Register"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("txtCompany", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    txtCompany = comp.box;
    cmdCompany = comp.button;
    DTP_From = rows.Date("DTP_From", QStringLiteral("From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    const Pick_Row bank = rows.Pick("txtBankCode", "cmdBankCode", QStringLiteral("Bank Code"), {.readOnly = true});
    txtBankCode = bank.box;
    cmdBankCode = bank.button;
    const Pick_Row user = rows.Pick("txt_ENTERED_by", "cmd_ENTERED_by", QStringLiteral("Entered By"), {.readOnly = true});
    txt_ENTERED_by = user.box;
    cmd_ENTERED_by = user.button;
    for (QPushButton* b : {cmdCompany, cmdBankCode, cmd_ENTERED_by}) b->setText(QStringLiteral("...."));
    const auto kinds = rows.Options(QStringLiteral("Documents"), {{"opt_All", QStringLiteral("All")},
                                                                  {"opt_BR", QStringLiteral("BR")},
                                                                  {"opt_BV", QStringLiteral("BV")},
                                                                  {"Opt_JV", QStringLiteral("JV")},
                                                                  {"Opt_EPV", QStringLiteral("EPV")}});
    opt_All = kinds[0];
    opt_BR = kinds[1];
    opt_BV = kinds[2];
    Opt_JV = kinds[3];
    Opt_EPV = kinds[4];
    outer->addLayout(rows.Layout());
    PBar = Named(new ProgressBar(this), "PBar");
    outer->addWidget(PBar);
    const char* names[4] = {"cmdRun", "cmdView", "cmdPrint", "CmdClose"};
    // The path is still empty here. Its address is handed over, so the buttons can reach the name
    // cmdRun_Click sets later.
    const Report_Buttons b = Add_Report_Buttons(this, *outer, names, [this] { cmdRun_Click(); }, &mReportFile,
                                                [this] { Unload(); });
    cmdRun = b.run;
    cmdView = b.view;
    cmdPrint = b.print;
    CmdClose = b.close;

    On(cmdCompany, &QPushButton::clicked, this, [this] { Pick_Company(txtCompany); });
    // The list is read on each click, for the company picked by then. With no company the tag
    // converts to 0 and the query asks for company 0.
    On(cmdBankCode, &QPushButton::clicked, this, [this] {
        Pick_Into(txtBankCode,
                  QStringLiteral("SELECT BA_BANKCODE, BM_BANKNAME, BM_BRANCH, BA_ACCOUNT_NAME, BA_GLCODE_BNK, BA_BANKID, "
                                 "BA_GLCODE_ONACCOUNT FROM ZB_FIN_BANK_ACCOUNTS JOIN ZB_FIN_BANKMST ON BA_BANKID = BM_BANKID "
                                 "WHERE BA_COMPANY = ? AND BA_BANK_CASH_FLG = 'B' ORDER BY BA_BANKCODE"),
                  {Tag(txtCompany).toInt()}, QStringLiteral("Select Bank Code"), 1, 2, 2);
    });
    On(cmd_ENTERED_by, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_ENTERED_by,
                  QStringLiteral("SELECT US_USERID AS \"Code\", US_NAME AS \"Name\" FROM APPL_USERS WHERE US_MODULE_CODE = 3 "
                                 "ORDER BY US_USERID"),
                  {}, QStringLiteral("Select Reversed By"));
    });
}

// Defined here because the header only declares Report_File, and destroying the unique_ptr needs
// the complete type.
Rep_Rev_Register::~Rep_Rev_Register() = default;

// The dates come from the database server's clock, not the workstation's. View and Print stay off
// until a run has finished its file.
void Rep_Rev_Register::Form_Load() {
    Center_Form(*this);
    PBar->hide();
    Init_Printer_Codes();
    cmdView->setEnabled(false);
    cmdPrint->setEnabled(false);
    const QDate today = App_Conn().ServerNow().date();
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
}

void Rep_Rev_Register::cmdRun_Click() {
    if (txtCompany->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(cmdCompany);
    mReportFile = g_AppDataPath + QStringLiteral("\\RevReg.txt");
    Wait_Cursor wait;
    // A failure inside this block cancels and drops the half-written file and passes the exception
    // on, so the lines that enable View and Print are not reached. file_ is still null when
    // opening the file itself failed.
    try {
        file_ = std::make_unique<orv::shell::Report_File>(mReportFile);
        PBar->Set_Min(1);
        PBar->Set_Value(1);
        PBar->show();
        // Has to be set before the first heading, which prints this number and then raises it.
        mPageNo = 1;
        Print_RevReg_Heading();
        Print_RevReg_Body();
        Print_End_Of_Report();
        file_->Print_Coded_Line(g_PrnCondensedOff);
        file_->Print_Coded_Line(g_PrnFormFeed);
        file_->Close();
        file_.reset();
    } catch (...) {
        if (file_) file_->Cancel();
        file_.reset();
        throw;
    }
    PBar->hide();
    cmdView->setEnabled(true);
    cmdPrint->setEnabled(true);
}

void Rep_Rev_Register::Print_RevReg_Heading() {
    auto& f = *file_;
    const QString title = QStringLiteral("Reverse Voucher Register");
    const QString runDate = QStringLiteral("Run Date : ") + App_Conn().ServerNow().toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
    const QString page = QStringLiteral(" Page No : ") + QString::number(mPageNo);
    const QString rule = QStringLiteral("   ") + QString(kWidth, QLatin1Char('-'));
    const QString c(Centre_Blanks(kFirm, kWidth), QLatin1Char(' '));
    f.Print_Line();
    f.Print_Coded_Line(g_PrnCondensedOn);
    f.Print_Coded_Line(QStringLiteral("   ") + c + g_PrnBoldOn + kFirm);
    f.Print_Coded_Line(QStringLiteral("   ") + c + QString(kFirm.size(), QLatin1Char('-')) + g_PrnBoldOff);
    f.Print_Line(QStringLiteral("   ") + QString(Centre_Blanks(title, kWidth), QLatin1Char(' ')) + title);
    f.Print(QStringLiteral("   "));
    // 138 is the margin of 3 plus kWidth, and the start column is 138 less the length of the text:
    // the 28 characters of the run date start at column 110, a page line of 12 characters at 126.
    Go_To_Column(f, 138 - static_cast<int>(runDate.size()));
    f.Print_Line(runDate);
    f.Print(QStringLiteral("   "));
    Go_To_Column(f, 138 - static_cast<int>(page.size()));
    f.Print_Line(page);
    f.Print_Line(rule);
    f.Print_Line();
    f.Print_Line(QStringLiteral("   Trx.Type Doc No.  Doc. Date  Cheque No. Chq Date   Particulars                               "
                                "Amount Dr(Rs.)  Amount Cr(Rs.) Reversed By"));
    f.Print_Line(rule);
    f.Print_Line();
    // One for each of the twelve line calls above; a heading line added there has to raise this
    // number, or the pages run over.
    mLineCount = 12;
    ++mPageNo;
}

// Reserves room for lines about to be printed, so it has to be called before them. It breaks the
// page when they would bring the count to 66 or more: at 64 one more line gives 65 and stays; at
// 65 it gives 66, so a new heading sets 12 and the count becomes 13.
void Rep_Rev_Register::Check_RevReg_Page(int lines) {
    if (mLineCount + lines >= 66) {
        file_->Print_Coded_Line(g_PrnFormFeed);
        Print_RevReg_Heading();
    }
    mLineCount += lines;
}

void Rep_Rev_Register::Print_End_Of_Report() {
    Go_To_Column(*file_, 3);
    file_->Print_Line(QStringLiteral("****End of Report****"));
}

// Prints the selected lines grouped by user, with a blank line where the document number changes.
// With no rows it tells the user and returns, and cmdRun_Click still closes the file normally.
void Rep_Rev_Register::Print_RevReg_Body() {
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("TM_BANK_CODE"), Tag(txtBankCode));
    // The upper bound is the midnight after the To date and is itself excluded: To 31-Mar-2025
    // becomes before 01-Apr-2025 00:00, so a document stamped 15:00 on the 31st still counts.
    f.And(orv::db::Sql_Filter::Literal("TM_DOCDATE >= ? AND TM_DOCDATE < ?", {QDateTime(DTP_From->Value(), QTime(0, 0)),
                                                                 QDateTime(DTP_To->Value().addDays(1), QTime(0, 0))}));
    f.And(orv::db::Sql_Filter::Literal("TM_SRC_COMPANY = ?", {Tag(txtCompany).toInt()}));
    // The picked user is the one whose short name the lines carry.
    f.And_Equal(QStringLiteral("US_USERID"), Tag(txt_ENTERED_by));
    // With All chosen the list stays empty and no condition on the document code is added.
    QVariantList codes;
    if (opt_BR->isChecked()) codes = {QStringLiteral("11")};
    else if (opt_BV->isChecked()) codes = {QStringLiteral("10")};
    else if (Opt_JV->isChecked()) codes = {QStringLiteral("14"), QStringLiteral("17"), QStringLiteral("19")};
    else if (Opt_EPV->isChecked()) codes = {QStringLiteral("7"), QStringLiteral("20")};
    if (!codes.isEmpty()) f.And(orv::db::In(QStringLiteral("TRX_DOCCODE"), codes));
    orv::db::Recordset rs(App_Conn());
    // US_NAME has to lead the sort, since the loop starts a group whenever the name changes. Both
    // joins are inner joins: a line is left out when its type is not set up for the company or its
    // entering name matches no user of module 3, whatever the case of the letters.
    rs.Open(QStringLiteral("SELECT TM_TRXID, TM_SRNO, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_CHEQUE_NO, TM_CHEQUE_DATE, "
                           "TM_REVERSED_BY, US_NAME, TM_ENTERED_BY, TM_REV_REASON, TM_REVERSED_DATE, TM_DRCR_FLG, "
                           "COALESCE(TM_AMOUNT_CONVERTED, 0) AS AMOUNT FROM ZB_FIN_TRXMAIN "
                           "JOIN ZB_TRXTYPE ON TM_TRXTYPE = TRX_TYPE AND TM_SRC_COMPANY = TRX_COMPANY "
                           "JOIN APPL_USERS ON UPPER(TM_ENTERED_BY) = UPPER(US_USER_SHORTNAME) AND US_MODULE_CODE = 3 "
                           "WHERE TM_STATUS = 'R'") +
                f.Sql() + QStringLiteral(" ORDER BY US_NAME, TM_DOCDATE, TM_TRXID, TM_SRNO"),
            f.Values());
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("No Record Found"), vbInformation, QStringLiteral("Warning "));
        return;
    }
    PBar->Set_Max(rs.RecordCount());
    auto& file = *file_;
    QString docNo = rs["TM_DOCNO"].Str();
    QString user;
    bool first = true;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The bar starts at 1, so with 5 rows it is full after the fourth, and the test keeps the
        // fifth from passing the maximum.
        if (PBar->Value() < PBar->Max()) PBar->Set_Value(PBar->Value() + 1);
        const QString name = rs["US_NAME"].Str();
        // first is needed because user starts empty: a first row with a blank name would otherwise
        // get no group heading.
        if (first || name != user) {
            Check_RevReg_Page(2);
            Go_To_Column(file, 4);
            file.Print_Coded_Line(g_PrnBoldOn + name);
            Go_To_Column(file, 4);
            file.Print_Coded_Line(QString(name.size(), QLatin1Char('-')) + g_PrnBoldOff);
            // Taking over the number here keeps the next test from adding a blank line right under
            // the name.
            docNo = rs["TM_DOCNO"].Str();
        }
        if (rs["TM_DOCNO"].Str() != docNo) {
            Check_RevReg_Page(1);
            file.Print_Line();
            docNo = rs["TM_DOCNO"].Str();
        }
        QString reason = orv::shell::Printable_Text(rs["TM_REV_REASON"].Str());
        const QDateTime reversedOn = rs["TM_REVERSED_DATE"].DateTime();
        reason += QLatin1Char(' ') + (reversedOn.isValid() ? reversedOn.toString(QStringLiteral("dd-MMM-yyyy")) : QString());
        // Forty characters from column 55 end at 94, clear of the debit amount at 96. The 15-wide
        // debit ends at 110, the credit runs from 112 to 126, and the reversing user follows at
        // 128.
        const QStringList lines = Wrap_Text(reason, 40);
        Check_RevReg_Page(1);
        Go_To_Column(file, 4);
        file.Print(rs["TM_TRXTYPE"].Str());
        Go_To_Column(file, 13);
        file.Print(rs["TM_DOCNO"].Str());
        Go_To_Column(file, 22);
        file.Print(rs["TM_DOCDATE"].Date().toString(QStringLiteral("dd/MM/yyyy")));
        Go_To_Column(file, 33);
        file.Print(rs["TM_CHEQUE_NO"].Str());
        Go_To_Column(file, 44);
        file.Print(rs["TM_CHEQUE_DATE"].Date().isValid() ? rs["TM_CHEQUE_DATE"].Date().toString(QStringLiteral("dd/MM/yyyy"))
                                                         : QString());
        Go_To_Column(file, 55);
        file.Print(lines.value(0));
        // Only the flag D goes to the debit column; every other value, a blank one too, lands
        // under credit.
        Go_To_Column(file, rs["TM_DRCR_FLG"].Str() == QLatin1String("D") ? 96 : 112);
        file.Print(Amount_Field(rs["AMOUNT"].Paise(), 15));
        Go_To_Column(file, 128);
        file.Print_Line(rs["TM_REVERSED_BY"].Str());
        for (int i = 1; i < lines.size(); ++i) {
            // Room is taken line by line, so a long reason may run on to the next page.
            Check_RevReg_Page(1);
            Go_To_Column(file, 55);
            file.Print_Line(lines[i]);
        }
        user = name;
        first = false;
    }
    MsgBox(QStringLiteral("Report Created."), vbInformation);
}
