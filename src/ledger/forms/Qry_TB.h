#pragma once
#include "ledger/forms/Account_Type_Checks.h"
#include "platform/ui/Form.h"

#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
namespace orv::ui {
class DTPicker;
class PrintGrid;
class VSFlexGrid;
} // namespace orv::ui

// "Trial Balance": a company's GL balances up to a period, drilled down to a
// GL code's periods, its teams or locations, the posted lines behind a
// figure and the document of a line. Every level sits in a frame of its own
// over the one beneath; each prints and exports its grid through PG.
class Qry_TB : public orv::ui::Form {
    Q_OBJECT
public:
    Qry_TB();

    // Selection
    QFrame* frame_main = nullptr;
    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    orv::ui::DTPicker* dtp_prd = nullptr;
    QLineEdit* Txt_Supl = nullptr;
    QLineEdit* txt_glcode_from = nullptr;
    QLineEdit* txt_glcode_to = nullptr;
    QPushButton* Cmd_GLCode_From = nullptr;
    QPushButton* Cmd_GLCode_To = nullptr;
    QCheckBox* Chk_Asset = nullptr;
    QCheckBox* Chk_Liab = nullptr;
    QCheckBox* Chk_Inc = nullptr;
    QCheckBox* Chk_Exp = nullptr;
    QCheckBox* chk_memjv = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* Cmd_Close = nullptr;

    // GL level
    QFrame* frame_GL = nullptr;
    QLabel* Label4 = nullptr;
    orv::ui::VSFlexGrid* VSF_GL = nullptr;
    QRadioButton* Opt_Period = nullptr;
    QRadioButton* Opt_Team = nullptr;
    QRadioButton* Opt_Location = nullptr;
    QPushButton* Cmd_GL = nullptr;

    // Period (or team and location over the year) level
    QFrame* frame_prd = nullptr;
    QLabel* Lbl_GL = nullptr;
    orv::ui::VSFlexGrid* VSF_Per = nullptr;
    QFrame* fr_opt = nullptr;
    QRadioButton* opt_prd_doc = nullptr;
    QRadioButton* opt_prd_team = nullptr;
    QRadioButton* opt_prd_loc = nullptr;
    QFrame* Fra_ShowDoc = nullptr;
    QRadioButton* opt_All = nullptr;
    QRadioButton* Opt_prd = nullptr;
    QPushButton* cmd_prd = nullptr;

    // Team or location totals of one period
    QFrame* frame_team = nullptr;
    QLabel* lbl_team = nullptr;
    orv::ui::VSFlexGrid* vsf_team = nullptr;
    QPushButton* cmd_team_frame = nullptr;

    // Documents
    QFrame* frame_det = nullptr;
    QLabel* Lbl_DetGl = nullptr;
    orv::ui::VSFlexGrid* VSF_Det = nullptr;
    QTextEdit* txtNarration = nullptr;
    QPushButton* cmd_det = nullptr;

    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:

    void Company_Pick();
    void GL_Pick(bool from);
    QStringList Get_Acc_Type_List() const;
    Account_Type_Checks accTypes_;
    int Company() const;
    QDate Upto_Period();

    void cmd_View_Click();
    bool Load_GL_Grid();
    void Init_GL_Grid();
    void Init_Period_Grid();
    void Init_Team_Grid();
    void Init_Document_Grid();
    QDate Get_Company_Year_Start(int company, const QDate& date);
    void Show_Period_Frame();

    void VSF_GL_DblClick();
    bool Load_Period_Grid();
    bool Load_Period_Breakup(const QString& gl, const QDate& upto, const QDate& yearStart);
    bool Load_Year_Groups(const QString& gl, const QDate& upto);
    void VSF_Per_DblClick();
    bool Load_Team_Grid();
    void Show_Team_Frame();
    void vsf_team_DblClick();
    bool Load_Document_Grid();
    void Show_Document_Frame();
    void VSF_Det_DblClick();

    void Close_GL();
    void Close_Period();
    void Close_Team();
    void Close_Document();

    void Print_Level(const QString& level);
    void Export_Level(const QString& level);

    bool Year_Level_Groups() const;  // the GL-level option is Team or Location
    QString Gl_Code() const;
    QString Gl_Desc() const;

    QString mYear;
    QString mLookupType;
    QString mChargeColumn;
    QString mGridLevel;
};
