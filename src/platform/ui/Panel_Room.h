#pragma once
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace orv::ui {

class VSFlexGrid;

// The room a grid keeps for the panels a form opens under it on a user's
// step (the equity forms' lot panel, a bill's story), so that each opens
// whole at the window's own size and nothing above the grid is squeezed:
// while every panel is closed the grid's least height holds its headings,
// two rows and the room of all its panels (any of them may be open at
// once); while one is open the grid gives that room up and keeps only its
// headings and two rows (Height_For_Rows). The panels' showing and hiding
// are followed; nothing else of the grid changes.
class Panel_Room : public QObject {
public:
    // The grid's room, made on first use.
    static Panel_Room& Of(VSFlexGrid& grid);
    // A panel standing under the grid in its layout, `spacing` apart from
    // the item above it. Added once its own controls are laid out.
    void Add(QWidget& panel, int spacing);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit Panel_Room(VSFlexGrid& grid);
    void Update();

    struct Panel {
        QPointer<QWidget> widget;
        int spacing = 0;
    };
    VSFlexGrid& grid_;
    int own_;  // the grid's own least height
    std::vector<Panel> panels_;
};

} // namespace orv::ui
