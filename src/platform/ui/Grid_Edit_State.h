#pragma once
#include "platform/ui/Grid_Format.h"
#include "platform/ui/VSFlexGrid.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace orv::ui {

// The edit under way in a VSFlexGrid: which cell, which editor.
struct VSFlexGrid::Edit_State {
    enum Kind { Text, Mask, Combo } kind = Text;
    int row = 0;
    int col = 0;
    QPointer<QWidget> widget;
    grid::Combo_List list;
    QString mask;  // the column's edit mask, as the form gave it
    QElapsedTimer openedByPress;  // started when a mouse press opened the editor
    // The text the edit was last refused with (none before a refusal): while
    // the editor still holds it, a Close is not held by it (VSFlexGrid.h).
    std::optional<QString> refusedText;
};

} // namespace orv::ui
