#pragma once
#include "platform/shell/Printer_Codes.h"

#include <QString>
#include <QStringList>
#include <type_traits>

namespace orv::shell { class Report_File; }

// The shared pieces of every text report: the printer control strings, the
// layout helpers, the amount in words, and the two ways a finished report
// leaves the program (the printer, or the report viewer on the screen).

// The printer codes (Epson ESC/P), set by Init_Printer_Codes. They are
// written only by Report_File's Print_Coded calls (see Printer_Codes.h).
using orv::shell::Coded_Text;
using orv::shell::Printer_Code;
extern Printer_Code g_PrnFormFeed;
extern Printer_Code g_PrnCondensedOn;
extern Printer_Code g_PrnCondensedOff;
extern Printer_Code g_PrnBoldOn;
extern Printer_Code g_PrnBoldOff;
extern Printer_Code g_PrnElite;
extern Printer_Code g_PrnPica;
extern Printer_Code g_PrnUnderlineOn;
extern Printer_Code g_PrnUnderlineOff;

// Every report calls this before it writes.
void Init_Printer_Codes();

// Breaks a free text into lines of exactly `width` characters (blank-
// padded) for a column of a report. The text is trimmed of blanks and loses
// its carriage returns; the caller's text receives that prepared text. A line
// feed ends a line; otherwise a line breaks after the last blank or comma
// within the width (a break character just past the width is dropped), or
// is cut at the width when there is none. Width 0 gives no lines, an empty
// text one empty line.
QStringList Wrap_Text(QString& text, int width);
QStringList Wrap_Text(const QString& text, int width);

// Writes the text as one line of the open report file, centred in `width`
// and shifted by `leftOffset` (see orv::shell::Centred_Column).
void Print_Centred(const QString& text, int width, orv::shell::Report_File& file, int leftOffset);

// The number in `numericText` with `decimals` decimals (an empty text: 2),
// no grouping, right-aligned in `width` characters (0 becomes 15, written
// back). The caller's text receives the formatted number; a text that is not
// a number is kept as it is. A number longer than the width is returned
// whole, never cut.
QString Format_Amount(QString& numericText, int& width, const QString& decimals);
QString Format_Amount(const QString& numericText, int width, const QString& decimals);

// The text followed by copies of the first character of `fill` up to
// `length` characters; a text already that long comes back unchanged.
QString Pad_Right(const QString& text, int length, const QString& fill);

// The amount of paise in words from the database routine "to_words"; on an
// error it shows "Error : " with the error's description and returns empty
// text. An amount travels as its paise: a double is refused at compile time.
QString Get_Amount_In_Words(qint64 paise);
template <typename Real, std::enable_if_t<std::is_floating_point_v<Real>, int> = 0>
QString Get_Amount_In_Words(Real) = delete;

// True when a file (not a folder) exists at the path.
bool Check_File_Exists(const QString& path);

// Sends the report file to the printer (the site's print script when one is
// installed beside the program). A print that fails (the command cannot
// start, or it refuses the file) says so in a message box, "Printing
// failed: " with the command's own error, and returns false.
bool Print_File(const QString& path);

// Shows the report file in the report viewer, maximised and in front, and
// returns at once. Throws std::runtime_error when the file cannot be read.
void Open_In_Write(const QString& path);
