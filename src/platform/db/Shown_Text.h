#pragma once
#include "platform/db/Money.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// Readers of text the program itself wrote: a total or a figure it shows, a
// report's cell, a cell it filled from a record (a hidden id, a stored
// amount, a date). They never refuse: the text came from the program, not
// from a user, so grouping commas are dropped and a text that is no number
// reads as 0 (no date for a date). They are never for what a user typed:
// that is read by its box's or column's kind (Typed_Kind.h and the kit's
// Typed_* readers), which refuses what is not a value of its kind.
namespace orv::typed {

// An amount the program wrote, in paise ("1,234.50" is 123450; a third
// decimal, as the database may hand back, rounds half away from zero), exact
// at any width the books hold: the data layer's one reader of it.
using orv::money::Shown_Paise;
// A figure the program wrote, exactly as written (commas dropped).
orv::money::Figure Shown_Figure(const QString& text);
// A whole number the program wrote: an id, a code, a count ("12"); 0 for
// any other text.
qint64 Shown_Whole(const QString& text);
// The same, `*ok` saying whether the text is a whole number at all (a code
// that may be one or not: "01" is 1, "A1" none).
qint64 Shown_Whole(const QString& text, bool* ok);
// A date the program wrote, in any shape a cell holds one
// (orv::typed::Parse_Date); no date for an empty text or no date.
QDate Shown_Date(const QString& text);

} // namespace orv::typed
