#pragma once
#include "ledger/core/cGroups.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// "Print GL Group ": the grouped statement of a GL group for a company in up
// to four period columns, written as "Bsheet.txt" and as the rows of a
// workbook, with the check of the GL codes with a balance that the group
// leaves out. The daily statement (Rep_GLGroup_Param_Daily) is the same
// window with one column at a day.
class Rep_GLGroup_Param : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_GLGroup_Param();

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* txt_glgroup = nullptr;
    QPushButton* cmd_glgroup = nullptr;
    QRadioButton* Opt_Gr_Active = nullptr;
    QRadioButton* opt_gr_Inactive = nullptr;
    QRadioButton* opt_gr_all = nullptr;
    QLineEdit* txtReportTitle = nullptr;
    QCheckBox* chkMemJV = nullptr;
    QCheckBox* chkCol[4] = {};
    QGroupBox* fraPeriod[4] = {};
    orv::ui::DTPicker* dtpTo[4] = {};
    QLineEdit* txt_SuplNo[4] = {};
    QLabel* lblRepLen = nullptr;
    QGroupBox* fraAccType = nullptr;
    QCheckBox* chk_asset = nullptr;
    QCheckBox* chk_liability = nullptr;
    QCheckBox* chk_Income = nullptr;
    QCheckBox* chk_expense = nullptr;
    QPushButton* cmdCheckGL = nullptr;
    orv::ui::PrintGrid* pg = nullptr;

    void Validate_Params();  // throws orv::db::Refusal
    void Run_Group_Statement();
    // The node collection of a column (1 to 4) the last run built; empty when
    // the column was not in it.
    const cGroups& Column(int k) const { return columns_[k - 1]; }

protected:
    explicit Rep_GLGroup_Param(bool daily);
    void Form_Load() override;

    QString Report_File_Path() const;
    // The period the check reads: Column 1's.
    virtual QDate Check_Period();

    bool daily_ = false;

private:
    void Build();
    void Company_Pick();
    void Group_Pick();
    void Column_Click(int k);
    void cmd_Run_Click();
    void Cmd_Clear_Click();
    void cmdShowFrame_Click();
    void cmdCheckGL_Click();
    void Init_Export_Grid();

    cGroups columns_[4];
};

// "Print GL Group Daily": the grouped statement at one day ("DailyBS.txt").
class Rep_GLGroup_Param_Daily : public Rep_GLGroup_Param {
    Q_OBJECT
public:
    Rep_GLGroup_Param_Daily();
    // The company's calendar period that holds the day; null when none.
    QDate Get_Period(int company, const QDate& day);

protected:
    void Form_Load() override;
    QDate Check_Period() override;
};
