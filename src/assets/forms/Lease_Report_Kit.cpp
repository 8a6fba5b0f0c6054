#include "assets/forms/Lease_Report_Kit.h"

#include "app/kit/Form_Utilities.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>

bool Company_Chosen(const QLineEdit* company, QPushButton* button) {
    if (!company->text().isEmpty()) return true;
    orv::ui::MsgBox(QStringLiteral("Select Company"), orv::ui::vbInformation);
    Try_Set_Focus(button);
    return false;
}

std::vector<int> Column_Print_Widths(const orv::ui::VSFlexGrid& grid) {
    std::vector<int> widths;
    for (int c = 0; c < grid.Cols(); ++c) widths.push_back(grid.ColData(c).toInt());
    return widths;
}
