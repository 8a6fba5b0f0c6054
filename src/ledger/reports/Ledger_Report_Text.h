#pragma once
#include <QString>

namespace orv::shell { class Report_File; }

// The layout rules the ledger reports share.

// Moves to a column (from 1, printer codes counted): blanks up to it; a
// line already past it ends, and the next line starts at the column.
void Go_To_Column(orv::shell::Report_File& file, int column);

// The blanks that centre a text over `width` columns: (width - length) / 2,
// a half rounded to the even side.
int Centre_Blanks(const QString& text, int width);

// An amount in paise as "0.00" right-aligned in `width` characters; a wider
// amount is written whole.
QString Amount_Field(qint64 paise, int width);
