#pragma once
// What the lease text reports share: fields at print columns (a line past
// the column goes on at that column of a new line) and amounts right-aligned
// in a field, never cut.
#include "platform/shell/Report_Text.h"

#include <QString>

namespace orv::assets {

// Text at a print column (from 1) of the current line.
void Put_At(orv::shell::Report_File& f, int column, const QString& text);
// The amount with two decimals, right-aligned in `width` characters from
// `column`; a longer amount is written whole.
void Put_Amount(orv::shell::Report_File& f, int column, int width, qint64 paise);
// Text that ends at a print column.
void Put_Ending_At(orv::shell::Report_File& f, int lastColumn, const QString& text);

} // namespace orv::assets
