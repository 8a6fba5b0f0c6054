/*
 * The three functions all print through Put_At, so the line break and Printable_Text apply to
 * each, and a line must be filled from left to right.
 */
#include "assets/reports/Lease_Report_Text.h"

#include "platform/db/Money.h"

#include <algorithm>

namespace orv::assets {

void Put_At(orv::shell::Report_File& f, int column, const QString& text) {
    if (f.Column() > column) f.Print_Line();
    f.Tab(column);
    f.Print(orv::shell::Printable_Text(text));
}

void Put_Amount(orv::shell::Report_File& f, int column, int width, qint64 paise) {
    const QString text = orv::money::PaiseText(paise);
    Put_At(f, column, text.rightJustified(width));
}

void Put_Ending_At(orv::shell::Report_File& f, int lastColumn, const QString& text) {
    // A text of 20 characters ending at 132 starts at 113.
    Put_At(f, std::max(1, lastColumn - static_cast<int>(text.size()) + 1), text);
}

} // namespace orv::assets
