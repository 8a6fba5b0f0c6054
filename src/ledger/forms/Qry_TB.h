#pragma once
#include "ledger/forms/Account_Type_Checks.h"
#include "ledger/forms/TB_Drill_Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>
#include <memory>

// "Trial Balance": a company's GL balances up to a period, drilled down to a
// GL code's periods, its teams or locations, the posted lines behind a
// figure and the document of a line. Every level sits in a frame of its own
// over the one beneath; each prints and exports its grid through PG.
// A kind of it (the GL-group trial balance) selects its GL codes its own way
// and loads its levels its own way; the selection frame round that and the
// levels are this query's.
class Qry_TB : public TB_Drill_Form {
    Q_OBJECT
public:
    Qry_TB();
    ~Qry_TB() override;

    // Selection (the company, period, run and memorandum choice the kit's)
    QLineEdit* txt_glcode_from = nullptr;
    QLineEdit* txt_glcode_to = nullptr;
    QPushButton* Cmd_GLCode_From = nullptr;
    QPushButton* Cmd_GLCode_To = nullptr;
    QCheckBox* Chk_Asset = nullptr;
    QCheckBox* Chk_Liab = nullptr;
    QCheckBox* Chk_Inc = nullptr;
    QCheckBox* Chk_Exp = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* Cmd_Close = nullptr;

    // The period level's choice of lines, and the lines' narration.
    QFrame* Fra_ShowDoc = nullptr;
    QRadioButton* opt_All = nullptr;
    QRadioButton* Opt_prd = nullptr;
    QTextEdit* txtNarration = nullptr;

protected:
    // A kind's query as far as the company: the kind adds its selection to
    // Selection_Rows(), then Finish_Selection adds the memorandum choice, the
    // View and Close buttons (named as given) and the levels.
    struct Kind_Tag {};
    Qry_TB(const QString& title, Kind_Tag);
    orv::ui::Form_Rows& Selection_Rows() { return *rows_; }
    QWidget* Selection_Frame() const { return fields_; }
    void Finish_Selection(const char* view, const char* close, const Level_Names& names,
                          const std::function<void(QVBoxLayout&)>& prdExtras = {},
                          const std::function<void(QVBoxLayout&)>& detExtras = {});
    virtual void Company_Pick();
    virtual void cmd_View_Click();

    void Form_Load() override;
    void VSF_GL_DblClick() override;
    void VSF_Per_DblClick() override;
    void vsf_team_DblClick() override;
    void VSF_Det_DblClick() override;
    void Print_Level(const QString& level) override;
    void Export_Level(const QString& level) override;
    bool Lines_From_Team() const override;

private:
    QVBoxLayout* outer_ = nullptr;
    QVBoxLayout* mainBox_ = nullptr;
    QWidget* fields_ = nullptr;
    std::unique_ptr<orv::ui::Form_Rows> rows_;

    void GL_Pick(bool from);
    QStringList Get_Acc_Type_List() const;
    Account_Type_Checks accTypes_;
    Gl_Code_Range glRange_;

    void Load_GL_Grid();
    QDate Get_Company_Year_Start(int company, const QDate& date);

    // The levels below the GL level: false when the row clicked leads
    // nowhere; a level with nothing to show refuses.
    bool Load_Period_Grid();
    bool Load_Period_Breakup(const QString& gl, const QDate& upto, const QDate& yearStart);
    bool Load_Year_Groups(const QString& gl, const QDate& upto);
    bool Load_Team_Grid();
    bool Load_Document_Grid();
    void Show_Lines();

    bool Year_Level_Groups() const;  // the GL-level option is Team or Location

    int mLookupType = 6;  // the lookup type of the teams (10) or the locations (6)
    QString mChargeColumn;
};
