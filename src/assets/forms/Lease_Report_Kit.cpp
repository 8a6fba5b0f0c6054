/*
 * Stops a report that has no company by throwing a refusal, and copies the grid's column data into
 * print widths in column order, so entry c belongs to column c.
 */
#include "assets/forms/Lease_Report_Kit.h"

#include "app/kit/Form_Utilities.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>

void Need_Company(const QLineEdit* company, QPushButton* button) {
    if (company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), orv::ui::vbInformation).Focus(button);
}

std::vector<int> Column_Print_Widths(const orv::ui::VSFlexGrid& grid) {
    std::vector<int> widths;
    for (int c = 0; c < grid.Cols(); ++c) widths.push_back(grid.ColData(c).toInt());
    return widths;
}
