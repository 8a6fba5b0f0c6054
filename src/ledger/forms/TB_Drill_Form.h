#pragma once
#include "ledger/reports/GL_Group_TB.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

// The result levels the trial balance queries share, each a frame over the
// one beneath: the GL codes (frame_GL), one GL code's runs, teams or
// locations (frame_prd), one run's teams or locations (frame_team) and the
// posted lines (frame_det), each with its grid, its Print, Export To Excel
// and Close buttons and a small close button in its corner; the print grid
// PG. The query builds its own parameter frame (frame_main), with the
// parameters both queries ask for among its own, and fills the levels.
class TB_Drill_Form : public orv::ui::Form {
public:
    QFrame* frame_main = nullptr;
    // The parameters both queries ask for, built by each in its own frame.
    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    orv::ui::DTPicker* dtp_prd = nullptr;
    QLineEdit* Txt_Supl = nullptr;
    QCheckBox* chk_memjv = nullptr;

    QFrame* frame_GL = nullptr;
    QLabel* Label4 = nullptr;
    orv::ui::VSFlexGrid* VSF_GL = nullptr;
    QRadioButton* Opt_Period = nullptr;
    QRadioButton* Opt_Team = nullptr;
    QRadioButton* Opt_Location = nullptr;
    QPushButton* cmd_GL = nullptr;

    QFrame* frame_prd = nullptr;
    QLabel* Lbl_GL = nullptr;
    orv::ui::VSFlexGrid* VSF_Per = nullptr;
    QFrame* fr_opt = nullptr;
    QRadioButton* opt_prd_doc = nullptr;
    QRadioButton* opt_prd_team = nullptr;
    QRadioButton* opt_prd_loc = nullptr;
    QPushButton* cmd_prd = nullptr;

    QFrame* frame_team = nullptr;
    QLabel* lbl_team = nullptr;
    orv::ui::VSFlexGrid* vsf_team = nullptr;
    QPushButton* cmd_team_frame = nullptr;

    QFrame* frame_det = nullptr;
    QLabel* Lbl_DetGl = nullptr;
    orv::ui::VSFlexGrid* VSF_Det = nullptr;
    QPushButton* cmd_det = nullptr;

    orv::ui::PrintGrid* PG = nullptr;

protected:
    // The names that differ between the queries.
    struct Level_Names {
        const char* glCorner;  // the GL level's corner button
        const char* glExport;  // its Export To Excel button
    };
    // Builds the levels into the layout; the extras add controls to the
    // period and lines levels above their buttons.
    void Build_Levels(QVBoxLayout& outer, const Level_Names& names, const std::function<void(QVBoxLayout&)>& prdExtras = {},
                      const std::function<void(QVBoxLayout&)>& detExtras = {});

    // A double-click or Enter on a row of each level.
    virtual void VSF_GL_DblClick() = 0;
    virtual void VSF_Per_DblClick() = 0;
    virtual void vsf_team_DblClick() = 0;
    virtual void VSF_Det_DblClick() = 0;
    // "G", "P", "T" or "D".
    virtual void Print_Level(const QString& level) = 0;
    virtual void Export_Level(const QString& level) = 0;
    // Whether the lines on show were opened from the team grid (else from
    // the period grid).
    virtual bool Lines_From_Team() const = 0;
    // Back to the level the lines were opened from.
    void Close_Document();

    using Group = orv::ledger::Breakdown_Row::Group;
    // The company picked (its id in the box's tag) and the period asked for.
    int Company() const;
    QDate Upto_Period();
    // The parameters as a query opens: the current month's run "00" without
    // the memorandum journals, every result frame hidden, a GL's runs and
    // their lines chosen.
    void Reset_Levels(const char* glExport);
    // The GL level over the parameters, headed by the caption, once `load`
    // filled it; the other levels go, and nothing more when it refused.
    void Show_GL_Level(const std::function<void()>& load, const std::function<QString()>& caption);

    // A GL code's figures, a run's, the sums of a team or location: the
    // closing is the opening and the movements netted.
    struct Gl_Row {
        QString code, desc;
        qint64 openingDr = 0, openingCr = 0, dr = 0, cr = 0;
    };
    struct Run_Row {
        QDate period;
        QString suplNo;
        qint64 openingDr = 0, openingCr = 0, dr = 0, cr = 0;
    };
    // VSF_GL: a closing of nothing left blank; the grand total.
    void Fill_GL_Grid(const std::vector<Gl_Row>& rows);
    // VSF_Per: a GL's runs, a closing of nothing shown as a debit; the
    // total of the movements.
    void Fill_Run_Rows(const std::vector<Run_Row>& rows);
    // VSF_Per (a GL's teams or locations over the year) or vsf_team (one
    // run's): the sums, their net and the netted total; `showZero` writes a
    // sum of nothing as "0.00".
    void Fill_Group_Rows(const std::vector<orv::ledger::Code_Total>& rows, bool showZero);
    void Fill_Team_Rows(const std::vector<orv::ledger::Code_Total>& rows, bool showZero);
    // VSF_Det's columns through EnteredBy; `entry` adds when the line was
    // entered, its story mark and whether it was reversed.
    void Setup_Document_Grid(bool entry);
    // A posted line into VSF_Det's columns through EnteredBy.
    void Put_Line(int row, const orv::ledger::Breakdown_Line& line);
    // The lines' level over the one they came from, headed by the GL's
    // caption and the row's: the GL's team or location (`perGroup`), or
    // the run and, when the lines came from the team grid, its team or
    // location (`teamGroup`, else None).
    void Show_Document_Frame(Group perGroup, Group teamGroup);
    // The grid of a level: "G", "P", "T" or "D".
    orv::ui::VSFlexGrid* Level_Grid(const QString& level) const;

    QString mYear;  // the year of the runs on show

    void Form_Activate() override;
    void Show_Period_Frame();
    void Show_Team_Frame();
    // Back to the parameters: every result frame goes.
    void Close_GL();
    void Close_Period();
    void Close_Team();
    // Opens the document of a line of VSF_Det (its id, document code, party
    // type and generated kind in the hidden columns of tb::det_cols); a line
    // without a code opens nothing.
    void Open_Line_Document(int row);
    // The GL code and description of the current GL row; empty on the
    // heading and total rows.
    QString Gl_Code() const;
    QString Gl_Desc() const;
    // A run row of VSF_Per keeps its period, the month's first day, as the
    // row's data; the rows of teams and locations and the total row have
    // none.
    void Set_Row_Period(int row, const QDate& period);
    QDate Row_Period(int row) const;
};
