#pragma once
#include "mis/core/Activity_Figures.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>

// The activity-wise income and expense report, shared by the live form
// (Rep_Actwise_IncExp) and its older variant (tmp_Actwise_IncExp), whose
// differences are the variant's: a chosen first period, the fixed list of
// activities, no team-wise level, the year alone in the headings and one
// sub-heading in its prints.
//
// A company, a year and a last period give the activity level: each
// activity's income, expenses and net beside the same months a year
// earlier. From there the GL-wise or team-wise level and the reconciliation
// of each income and expense GL code's activity split with the trial
// balance, whose cells drill into Update_Activity.
class Actwise_Report : public orv::ui::Form {
    Q_OBJECT
public:
    explicit Actwise_Report(bool older);

    QFrame* Frame_Para = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_Year = nullptr;
    QPushButton* Cmd_Year = nullptr;
    QLineEdit* Txt_Period_From = nullptr;
    QPushButton* Cmd_Period_From = nullptr;
    QLineEdit* Txt_Period_To = nullptr;
    QPushButton* Cmd_Period_To = nullptr;
    QCheckBox* Chk_Memo = nullptr;
    QCheckBox* Chk_Comparison = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;

    QFrame* Frame_Activity = nullptr;
    QLabel* LBL_Activity = nullptr;
    orv::ui::VSFlexGrid* VSF_Activity = nullptr;
    QRadioButton* Opt_Selected = nullptr;
    QRadioButton* Opt_All_GL = nullptr;
    QPushButton* Cmd_Activity = nullptr;
    QPushButton* CmdPrint_Activity = nullptr;
    QPushButton* CmdExport_Activity = nullptr;
    QPushButton* Cmd_GLwise = nullptr;
    QPushButton* Cmd_Teamwise = nullptr;
    QPushButton* Cmd_Activity_Reconcile = nullptr;

    QFrame* Frame_Team_GL = nullptr;
    QLabel* LBL_Team_GL = nullptr;
    orv::ui::VSFlexGrid* VSF_Team_GL = nullptr;
    QPushButton* Cmd_Team_GL = nullptr;
    QPushButton* CmdPrint_Team_GL = nullptr;
    QPushButton* CmdExport_Team_GL = nullptr;

    QFrame* Frame_Reconcile = nullptr;
    QLabel* LBL_Reconcile = nullptr;
    orv::ui::VSFlexGrid* VSF_Reconcile = nullptr;
    QPushButton* Cmd_Reconcile = nullptr;
    QPushButton* CmdPrint_Reconcile = nullptr;
    QPushButton* CmdExport_Reconcile = nullptr;

    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Clear_Parameters();
    void Init_Activity_Grid();
    void Init_GL_Grid();
    void Init_Reconcile_Grid();
    void Chk_Comparison_Click();
    void Cmd_Company_Click();
    void Cmd_Year_Click();
    void Cmd_Period_Click(bool to);
    void cmdView_Click();
    void Back_To_Parameters();
    bool Show_Activities();
    bool Show_GL_Level();
    void Open_GL_Level(char mode);
    bool Reconcile_Activities();
    void Open_Reconcile();
    void VSF_Reconcile_DblClick();
    void Write_Report(const QString& title);
    void Print_Activity();
    void Export_Activity();
    void Print_GL_Level();
    void Export_GL_Level();
    void Copy_Reconcile();
    void Print_Reconcile();
    void Export_Reconcile();

    // What every query of the report shares: the company, the ranges, the
    // memo rule, the activities and the salary GL codes hidden.
    orv::mis::Activity_Query Query(char level) const;
    QDate Period_Date(const QLineEdit* box) const;
    QString Year_Heading() const;
    std::vector<orv::mis::Activity_Name> Activities() const;

    const bool older_;
    QDate Prev_Period_From, Prev_Period_To;
    char Level_Mode = 'G';
    // The reconciliation's columns: the activity code and the kind ("Y" with
    // deal, "N" without, "T" a deal-wise total, "A" one column) of each.
    struct Reconcile_Column {
        QString code, kind;
    };
    std::vector<Reconcile_Column> reconcileCols_;
    int colUnallocated_ = 0, colTotal_ = 0, colTBal_ = 0, colDiff_ = 0, colGl_ = 0;
};
