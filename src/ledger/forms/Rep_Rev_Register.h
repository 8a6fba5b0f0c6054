#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>
#include <memory>

namespace orv::shell { class Report_File; }
namespace orv::ui {
class ProgressBar;
} // namespace orv::ui

// "Reverse Voucher Register": the lines of a company's reversed documents by
// the user who entered them, with the reason and date of each reversal,
// written as RevReg.txt.
class Rep_Rev_Register : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Rev_Register();
    ~Rep_Rev_Register() override;

    QLineEdit* txtCompany = nullptr;
    QPushButton* cmdCompany = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QLineEdit* txtBankCode = nullptr;
    QPushButton* cmdBankCode = nullptr;
    QLineEdit* txt_ENTERED_by = nullptr;
    QPushButton* cmd_ENTERED_by = nullptr;
    QRadioButton* opt_All = nullptr;
    QRadioButton* opt_BR = nullptr;
    QRadioButton* opt_BV = nullptr;
    QRadioButton* Opt_JV = nullptr;
    QRadioButton* Opt_EPV = nullptr;
    orv::ui::ProgressBar* PBar = nullptr;
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdRun_Click();
    void Print_RevReg_Heading();
    void Print_RevReg_Body();
    void Check_RevReg_Page(int lines);
    void Print_End_Of_Report();

    QString mReportFile;
    int mPageNo = 1;
    int mLineCount = 0;
    std::unique_ptr<orv::shell::Report_File> file_;
};
