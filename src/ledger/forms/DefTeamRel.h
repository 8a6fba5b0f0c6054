#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"

class QPushButton;

namespace orv::ui {
class TreeView;
class Tree_Node;
} // namespace orv::ui

// "Define Team Hierarchy": teams, their locations and the dealers at each,
// under one root; the code list beside it offers what may go under the
// selected node. Save replaces ZB_TEAM_RELATION by the tree's complete
// paths. Opened by the dealer master, which sets View_Only before Show.
class DefTeamRel : public orv::ui::Form {
    Q_OBJECT
    Q_PROPERTY(bool View_Only READ Is_View_Only WRITE Open_View_Only)
public:
    DefTeamRel();

    // The opener's mode: taken until the form has loaded, fixed from then on.
    bool Is_View_Only() const { return save_.Is_View_Only(); }
    void Open_View_Only(bool viewOnly);

    void ShowTree();
    void PopulateCorel();
    void ExpandNodes();
    void SetImageCorel(const orv::ui::Tree_Node& node);
    void ShowTeams();
    void ShowLocation();
    void ShowDealer();
    static QString Getkey(const QString& own, const QString& parentKey);

protected:
    void Form_Load() override;

private:
    void Show_List_For(const orv::ui::Tree_Node& node);
    void Fill_List(const QString& sql, QChar kind, int width);
    void Tvw_code_NodeClick(const orv::ui::Tree_Node& node);
    void Write(orv::db::Connection& c);
    orv::ui::Save_Flow save_;

    orv::ui::TreeView* Tvw_rel = nullptr;
    orv::ui::TreeView* Tvw_code = nullptr;
    QPushButton* cmd_save = nullptr;
    QPushButton* Cmd_close = nullptr;
};
