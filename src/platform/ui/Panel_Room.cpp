/*
 * Keeps a grid's minimum height in step with the panels below it. Of makes one room per grid, Add
 * registers a panel and watches its events, and a registered panel's showing or hiding leads to
 * Update, which works the height out afresh.
 */
#include "platform/ui/Panel_Room.h"

#include "platform/ui/VSFlexGrid.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace orv::ui {

Panel_Room::Panel_Room(VSFlexGrid& grid) : QObject(&grid), grid_(grid), own_(grid.minimumHeight()) {
    setObjectName(QStringLiteral("Panel_Room"));
}

Panel_Room& Panel_Room::Of(VSFlexGrid& grid) {
    if (auto* room = grid.findChild<Panel_Room*>(QStringLiteral("Panel_Room"), Qt::FindDirectChildrenOnly)) return *room;
    return *new Panel_Room(grid);
}

void Panel_Room::Add(QWidget& panel, int spacing) {
    panels_.push_back({&panel, std::max(0, spacing)});
    panel.installEventFilter(this);
    Update();
}

bool Panel_Room::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) {
        for (const Panel& p : panels_)
            if (p.widget == watched) Update();
    }
    return QObject::eventFilter(watched, e);
}

// With two rows at 60, own_ at 90 and two panels needing 106 and 86 with their spacing, the
// minimum is 252 while both are hidden and 60 while either is open.
void Panel_Room::Update() {
    const int twoRows = grid_.Height_For_Rows(2);
    int room = twoRows;
    bool open = false;
    for (const Panel& p : panels_) {
        if (!p.widget) continue;
        room += p.spacing + p.widget->minimumSizeHint().height();
        open = open || !p.widget->isHidden();
    }
    grid_.setMinimumHeight(open ? twoRows : std::max(own_, room));
}

} // namespace orv::ui
