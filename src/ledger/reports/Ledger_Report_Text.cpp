/*
 * Sets text at columns, centres it and right-aligns amounts for the printed ledger reports.
 */
#include "ledger/reports/Ledger_Report_Text.h"

#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/shell/Report_Text.h"

#include <cmath>

void Go_To_Column(orv::shell::Report_File& file, int column) {
    const int used = file.Column() - 1;
    // From column 20, a move to column 12 ends the line and prints 11 blanks.
    if (used > column - 1) {
        file.Print_Line();
        file.Print(QString(column - 1, QLatin1Char(' ')));
    } else if (used < column - 1) {
        file.Print(QString(column - 1 - used, QLatin1Char(' ')));
    }
}

int Centre_Blanks(const QString& text, int width) {
    // 22 characters over 127 columns give 52 blanks (52.5 to even); a text wider than `width`
    // gives 0.
    return std::max(0, static_cast<int>(std::nearbyint((width - static_cast<int>(text.size())) / 2.0)));
}

QString Amount_Field(qint64 paise, int width) {
    return Format_Amount(orv::money::PaiseText(paise), width, QString());
}
