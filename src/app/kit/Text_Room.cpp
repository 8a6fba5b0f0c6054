/*
 * Sets a line edit's minimum width from its current font, so the font must be set before the call.
 */
#include "app/kit/Text_Room.h"

#include <QLineEdit>

void Room_For_Text(QLineEdit* box, int chars) {
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * chars + 16);
}
