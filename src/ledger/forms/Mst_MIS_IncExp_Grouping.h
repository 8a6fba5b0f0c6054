#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <utility>
#include <vector>

namespace orv::ui {
class TreeView;
} // namespace orv::ui

// "Income Expense Grouping": the management income and expense groups of
// one side (Expense or Income) as a tree with their GL codes, the GL codes
// of that side without a group beside it; and, as a second face ("Define
// New Group"), the editor of the groups themselves. A transfer waits for
// Save; the Delete key takes a GL code out of its group at once.
class Mst_MIS_IncExp_Grouping : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_MIS_IncExp_Grouping();

protected:
    void Form_Load() override;

private:
    void Show_Frame(const QString& mode);
    void Set_Button_Pictures();
    void Choose_Side();
    QString Side() const;
    void Init_GL_Grid();
    void Load_Ungrouped_GLs();
    void Load_Group_Tree();
    void Init_Export_Grid(const QString& mode);
    void Transfer();
    void tv_KeyDown(int& keyCode);
    void Declare_Saves();
    void cmd_UnallotedGL_Click();
    void cmd_Excel_Click();

    // The group editor.
    int Get_Next_Group_Id();
    void Init_Group_Grid();
    void Load_Groups();
    void Add_New_Group_Row();
    void Write_Groups(orv::db::Connection& c);

    orv::ui::Save_Flow save_;     // the grouping; view-only fixed when the form opens
    orv::ui::Save_Flow groups_;   // the groups' frame
    std::vector<std::pair<int, int>> newIds_;   // rows given a new group id by the last save of groups
    std::vector<int> savedRows_;

    QGroupBox* Frm_ExpInc_Grouping = nullptr;
    QRadioButton* Opt_Expense = nullptr;
    QRadioButton* Opt_Income = nullptr;
    orv::ui::TreeView* tv = nullptr;
    orv::ui::VSFlexGrid* VSF_GL = nullptr;
    QPushButton* Cmd_GL = nullptr;
    QPushButton* Cmd_NewGrp = nullptr;
    QPushButton* Cmd_RefreshGrp = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* cmd_UnallotedGL = nullptr;
    QPushButton* cmd_Excel = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QGroupBox* fra_GLCode = nullptr;
    QLabel* lbl_Caption = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* Cmd_Export_GL = nullptr;
    QPushButton* Cmd_Close_Frame = nullptr;
    QPushButton* cmd_GLClose = nullptr;

    QGroupBox* Frm_NewGrp = nullptr;
    orv::ui::VSFlexGrid* Vsf_Grouping = nullptr;
    QPushButton* Cmd_SaveGrp = nullptr;
    QPushButton* Cmd_CloseGrp = nullptr;
};
