#pragma once
#include "platform/ui/Form.h"

#include <QString>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace orv::shell { class Report_File; }
namespace orv::ui { class DTPicker; }

// "Trial Balance" printed: a company's GL balances over a range of periods
// and runs, written as TB.txt.
class Rep_TB : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_TB();
    ~Rep_TB() override;

    QLineEdit* Txt_CompFrom = nullptr;
    QPushButton* Cmd_CompFrom = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QLineEdit* Txt_From = nullptr;
    QLineEdit* Txt_To = nullptr;
    QCheckBox* Chk_Memo = nullptr;
    QPushButton* cmd_Run = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void cmd_Run_Click();
    void Print_TB_Heading();
    void Print_TB_Body();
    void Check_TB_Page(int lines);
    void Print_Amounts(qint64 opening, qint64 dr, qint64 cr, qint64 closing);

    QString mReportFile;
    int mPageNo = 1;
    int mLineCount = 0;
    std::unique_ptr<orv::shell::Report_File> file_;
};
