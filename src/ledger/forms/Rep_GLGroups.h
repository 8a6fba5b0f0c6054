#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// "Print GL Groups": one GL group's tree with the amount of every node for a
// company, period and run, as a collapsible outline. The amounts are worked
// out into scratch rows of this session only, so two users never see each
// other's figures.
class Rep_GLGroups : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_GLGroups();

    // Fills the scratch rows, shows the tree and waits until the window is
    // closed. Nothing is shown when the amounts cannot be worked out.
    void Populate_GLGroups(int groupId, int company, const QDate& period, const QString& suplNo);
    bool Fill_Temp_Groups(int groupId, int company, const QDate& period, const QString& suplNo);

protected:
    void Form_Load() override;

private:
    void Init_Tree_Grid();
    void Fill_Tree(int groupId);
    void VSF_AfterCollapse(int row, int state);
    void VSF_MouseMove();
    void cmd_Print_Click();

    int lastMouseRow_ = 0;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QCheckBox* chkWallpaper = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QPushButton* cmd_Print = nullptr;
};
