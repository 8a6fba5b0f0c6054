#pragma once
#include "platform/ui/Form.h"

#include <QDate>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
namespace orv::ui {
class PrintGrid;
class VSFlexGrid;
} // namespace orv::ui

// The result levels the trial balance queries share, each a frame over the
// one beneath: the GL codes (frame_GL), one GL code's runs, teams or
// locations (frame_prd), one run's teams or locations (frame_team) and the
// posted lines (frame_det), each with its grid, its Print, Export To Excel
// and Close buttons and a small close button in its corner; the print grid
// PG. The query builds its own parameter frame (frame_main) and fills the
// levels.
class TB_Drill_Form : public orv::ui::Form {
public:
    QFrame* frame_main = nullptr;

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
    // Back to the level the lines were opened from.
    virtual void Close_Document() = 0;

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
