#pragma once
#include "platform/ui/Form.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace orv::shell { class Report_File; }
namespace orv::ui { class DTPicker; }

// "General Ledger": the ledger of a company's GL codes over a range of
// periods, written as GL.txt, period by period or over the whole range.
class Rep_GL : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_GL();
    ~Rep_GL() override;

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txt_glcode_from = nullptr;
    QLineEdit* txt_glcode_to = nullptr;
    QPushButton* Cmd_GLCode_From = nullptr;
    QPushButton* Cmd_GLCode_To = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QWidget* Frame_Opt = nullptr;
    QRadioButton* Opt_Asset = nullptr;
    QRadioButton* Opt_Liabilities = nullptr;
    QRadioButton* Opt_Income = nullptr;
    QRadioButton* Opt_Expenses = nullptr;
    QRadioButton* Opt_All = nullptr;
    QCheckBox* Chk_Period = nullptr;
    QCheckBox* Chk_Memo = nullptr;
    QCheckBox* Chk_Reversal = nullptr;
    QPushButton* cmd_Run = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Close = nullptr;

    // One ledger line, or one transaction type's sums, of a GL code.
    struct Ledger_Row {
        QString gl;
        QDate period;
        QString type, desc;
        QString docNo;
        QDate docDate;
        QString particulars;
        qint64 dr = 0, cr = 0;
    };
    struct Gl_Code {
        QString code, desc, dsp;
    };
    struct Opening {
        QString gl;
        QDate period;
        qint64 dr = 0, cr = 0;
    };

protected:
    void Form_Load() override;

private:
    void Company_Pick();
    void GL_Pick(bool from);
    bool Validate_Selection();
    void Init_Report_State();
    void cmd_Run_Click();
    void Read_Selection(bool wholeRange);
    void Print_Page_Heading();
    void Page_Check(int threshold, int count);
    void Go_To(int column);
    void Print_Periodwise_Ledger();
    void Print_Period_Blocks(const Gl_Code& gl, const std::vector<Ledger_Row>& rows, bool summary);
    void Print_Period_Opening(const QDate& period, qint64 dr, qint64 cr);
    void Print_Period_Closing(const QDate& period);
    void Print_Whole_Range_Ledger();
    void Print_Gl_Totals(bool final);
    void Print_Total_And_Closing(const QString& closingLabel);
    void Amount_Line(const QString& label, qint64 dr, qint64 cr);
    void Print_Ledger_Line(const Ledger_Row& row, bool summary);
    void Print_Grand_Total();

    QString mReportFile;
    int mPageNo = 1;
    int mLineCount = 0;
    qint64 mOpeningDr = 0, mOpeningCr = 0, mPeriodDr = 0, mPeriodCr = 0, mGrandDr = 0, mGrandCr = 0;
    QDate mCurrentPeriod;
    std::unique_ptr<orv::shell::Report_File> file_;
    std::vector<Gl_Code> gls_;
    std::vector<Opening> openings_;
    std::vector<Ledger_Row> summary_, detail_;
};
