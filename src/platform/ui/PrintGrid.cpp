/*
 * Wraps a VSFlexGrid as a report's screen view and as the source of its two outputs. A double
 * click or Enter on a row below the fixed ones ends in Row_Chosen, while both outputs take the
 * grid's table at the time of the call, so the grid has to be filled first.
 */
#include "platform/ui/PrintGrid.h"

#include "platform/ui/Guard_Event.h"
#include "platform/ui/VSFlexGrid.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace orv::ui {

PrintGrid::PrintGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PG"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Inner_Grid = new VSFlexGrid(this);
    Inner_Grid->setObjectName(QStringLiteral("Inner_Grid"));
    layout->addWidget(Inner_Grid);
    Inner_Grid->installEventFilter(this);
    connect(Inner_Grid, &VSFlexGrid::DblClick, this, [this] {
        const int row = Inner_Grid->Row();
        if (row >= Inner_Grid->FixedRows()) emit Row_Chosen(row);
    });
}

bool PrintGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Inner_Grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With one fixed row, Row() 0 is a heading and Enter there goes on to the grid; on row 1
        // or later the key is consumed here.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Inner_Grid->Row() >= Inner_Grid->FixedRows()) {
            const int row = Inner_Grid->Row();
            Guard_Event(this, [&] { emit Row_Chosen(row); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PrintGrid::Print_To_File(const std::vector<int>& widths, bool flag, int option) {
    print_.Print_To_File(Inner_Grid->Table(), widths, flag, option);
}

int PrintGrid::Col_Count() const { return Inner_Grid->Cols(); }
void PrintGrid::SetCol_Count(int count) { Inner_Grid->SetCols(count); }

QString PrintGrid::Export_To_Excel(bool open) { return print_.Export_To_Excel(Inner_Grid->Table(), open); }

} // namespace orv::ui
