#pragma once
#include "platform/shell/Printer_Codes.h"

#include <QSaveFile>
#include <QString>
#include <memory>
#include <optional>

// What every text report shares: where report files go, centring, the
// decimal text of an amount, and the file a report is written into.
namespace orv::shell {

// The folder of the text reports: the user's application-data folder that
// start-up puts into g_AppDataPath, or the program's data folder before that.
QString Report_Folder();

// A report path as the forms build it ("<folder>\TB.txt", or a bare file
// name): backslashes become slashes, and a relative path is taken under
// Report_Folder().
QString Report_Path(const QString& path);

// The 1-based column at which a text of `length` characters starts when it
// is centred in `width` columns and shifted by `leftOffset`: width / 2 -
// length / 2 + leftOffset, halves rounded to the even neighbour, never
// below 1.
int Centred_Column(int width, qsizetype length, int leftOffset = 0);
// The text preceded by the blanks that centre it that way.
QString Centred_Line(const QString& text, int width, int leftOffset = 0);

// A number with exactly `decimals` decimals (0 for none), rounded half away
// from zero on the decimal value it stands for, no digit grouping, a minus
// sign when negative (never on a value that rounds to zero). It takes
// "1234.5", "-12", " 1,234.50 ", "1E3", and gives nothing for a text that is
// not a number.
std::optional<QString> Fixed_Decimal_Text(const QString& numericText, int decimals);

// A text report being written: lines end with carriage return and line
// feed, columns are counted from 1 and count every character written,
// printer control strings included. Text is written through Print and
// Print_Line with every control character in it blanked (Printable_Text);
// the report's own printer codes go only through Print_Coded and
// Print_Coded_Line, which take them as Printer_Code values. The file replaces the old one only
// when the report is complete: at Close, or when the object goes out of
// scope normally; a report abandoned by an exception leaves the previous
// file untouched.
class Report_File {
public:
    // Takes the path through Report_Path; throws std::runtime_error when
    // the file cannot be created.
    explicit Report_File(const QString& path);
    ~Report_File();
    Report_File(const Report_File&) = delete;
    Report_File& operator=(const Report_File&) = delete;

    const QString& Path() const { return path_; }
    // Appends text to the current line; every control character inside it
    // (a tab, a line break, an escape, a form feed...) is written as a
    // blank, so that a value never leaves its line or column nor reaches
    // the printer as a code.
    void Print(const QString& text);
    // Pads the current line with blanks up to the column (1-based); a line
    // already past it gets one blank, so two items never run together.
    void Tab(int column);
    // Appends text (as Print does) and ends the line.
    void Print_Line(const QString& text = QString());
    // The same for a piece made of text and the report's printer codes.
    void Print_Coded(const Coded_Text& text);
    void Print_Coded_Line(const Coded_Text& text);
    // The column where the next character goes.
    int Column() const { return static_cast<int>(line_.size()) + 1; }
    // Ends an unfinished line (left as it is with `endLine` false, for a
    // report that ends on a printer code) and writes the file; throws
    // std::runtime_error.
    void Close(bool endLine = true);
    // Drops everything written; the previous file stays.
    void Cancel();

private:
    void Put(const QString& text);
    void End_Line();
    void Flush();

    QString path_;
    QString line_;
    QByteArray bytes_;  // written lines not yet handed to the file
    std::unique_ptr<QSaveFile> file_;
    int uncaught_ = 0;
};

} // namespace orv::shell
