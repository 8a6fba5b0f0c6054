#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

namespace orv::ui {
class TreeView;
} // namespace orv::ui

// "Enter Gl Group": the income group and business activity of every income
// and expense GL code in one grid, and the codes as a tree by activity and
// income group. Save writes only the rows changed since the grid was
// loaded, so that what others changed meanwhile stays.
class Ent_Glgroup : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_Glgroup();

    void load_graphics();
    void init_grid();
    void Populate();

protected:
    void Form_Load() override;

private:
    void Write(orv::db::Connection& c);
    void Cmd_Grouping_Click();

    // What each grid row held when it was loaded or last saved: activity,
    // group; and what it holds once the save under way commits.
    std::vector<std::pair<QString, QString>> stored_, saving_;
    orv::ui::Save_Flow save_;

    orv::ui::VSFlexGrid* VSF = nullptr;
    QGroupBox* Fra_TreeView = nullptr;
    orv::ui::TreeView* TV = nullptr;
    QPushButton* cmd_CloseTree = nullptr;
    QPushButton* Cmd_Grouping = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
