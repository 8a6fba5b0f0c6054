/*
 * Supplies what the text reports share: printer codes, text layout, amounts in figures and words,
 * and the ways to print or show a finished file. A report calls Init_Printer_Codes first, lays out
 * its lines with the wrapping, centring and padding helpers, and then hands the file's path to
 * Print_File or Open_In_Write. Wrap_Text and Format_Amount come in pairs: one form writes the
 * prepared values back to the caller, the other works on copies.
 */
#include "app/Text_Reports.h"

#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Shown_Text.h"
#include "platform/shell/Report_Printing.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Report_Viewer.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>

// These hold only their initial values until Init_Printer_Codes runs.
Printer_Code g_PrnFormFeed;
Printer_Code g_PrnCondensedOn;
Printer_Code g_PrnCondensedOff;
Printer_Code g_PrnBoldOn;
Printer_Code g_PrnBoldOff;
Printer_Code g_PrnElite;
Printer_Code g_PrnPica;
Printer_Code g_PrnUnderlineOn;
Printer_Code g_PrnUnderlineOff;

void Init_Printer_Codes() {
    using prn = orv::shell::Printer_Code;
    g_PrnFormFeed = prn::FormFeed;
    g_PrnCondensedOn = prn::CondensedOn;
    g_PrnCondensedOff = prn::CondensedOff;
    g_PrnBoldOn = prn::BoldOn;
    g_PrnBoldOff = prn::BoldOff;
    g_PrnElite = prn::Elite;
    g_PrnPica = prn::Pica;
    g_PrnUnderlineOn = prn::UnderlineOn;
    g_PrnUnderlineOff = prn::UnderlineOff;
}

// With width 5, "ab cde fgh" gives "ab", "cde" and "fgh", each padded to 5 characters. Every pass
// moves s forward, so the loop ends even for a text without a break character.
QStringList Wrap_Text(QString& text, int width) {
    // Returns before the text is prepared, so here the caller's text keeps its blanks and carriage
    // returns.
    if (width <= 0) return {};
    // Trimmed of blanks only (not of line feeds), carriage returns removed.
    QString t = text;
    // Done before the trimming, as a carriage return at either end would shield the blanks behind
    // it.
    t.remove(QLatin1Char('\r'));
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == QLatin1Char(' ')) ++a;
    while (b > a && t[b - 1] == QLatin1Char(' ')) --b;
    t = t.mid(a, b - a);
    text = t;

    QStringList lines;
    if (t.isEmpty()) {
        lines << QString(width, QLatin1Char(' '));
        return lines;
    }
    // Positions below are 0-based: s is the start of the next line.
    const qsizetype len = t.size();
    qsizetype s = 0;
    while (s < len) {
        const qsizetype lf = t.indexOf(QLatin1Char('\n'), s);
        if (lf == s) {
            // A line feed right at the start of the rest: an empty line.
            lines << QString();
            s = lf + 1;
            continue;
        }
        // A feed exactly at s + width belongs to the full line before it. With width 5,
        // "abcde\nfg" gives "abcde" and "fg"; if this case were left to the cut below, the feed
        // would start the next pass and add an empty line.
        if (lf > s && lf <= s + width) {
            lines << t.mid(s, lf - s);
            s = lf + 1;
            continue;
        }
        // No feed can be left in the rest here, since one this near was taken above.
        if (len - s <= width) {
            lines << t.mid(s);
            break;
        }
        // The last blank or comma at or before the position just past the width.
        qsizetype e = -1;
        // More than width characters remain, so t[s + width] exists. The search stops short of s,
        // so a break character that starts the line is not used.
        for (qsizetype k = s + width; k > s; --k) {
            if (t[k] == QLatin1Char(' ') || t[k] == QLatin1Char(',')) {
                e = k;
                break;
            }
        }
        if (e == s + width) {
            lines << t.mid(s, width);  // the break character is dropped
            s = e + 1;
        } else if (e > s) {
            lines << t.mid(s, e - s + 1);  // the break character ends its line
            s = e + 1;
        } else {
            lines << t.mid(s, width);
            s += width;
        }
    }
    // Padding waits until here, so empty and short lines get their full width in one place.
    for (QString& line : lines) line = line.leftJustified(width, QLatin1Char(' '));
    return lines;
}

// Taken for const or temporary texts; a plain QString variable selects the form above and is
// changed.
QStringList Wrap_Text(const QString& text, int width) {
    QString copy = text;
    return Wrap_Text(copy, width);
}

void Print_Centred(const QString& text, int width, orv::shell::Report_File& file, int leftOffset) {
    file.Tab(orv::shell::Centred_Column(width, static_cast<int>(text.size()), leftOffset));
    file.Print_Line(text);
}

namespace {

// Blank or unreadable text gives 2 decimals; a number is held within 0 to 15, so "20" becomes 15
// and "-1" becomes 0.
int DecimalCount(const QString& decimals) {
    if (decimals.trimmed().isEmpty()) return 2;
    bool ok = false;
    const qint64 d = orv::typed::Shown_Whole(decimals, &ok);
    return ok ? static_cast<int>(std::clamp<qint64>(d, 0, 15)) : 2;
}

QString RightAligned(const QString& text, int width) {
    // Never cut: a number wider than its place is returned whole.
    return text.size() >= width ? text : text.rightJustified(width, QLatin1Char(' '));
}

} // namespace

// With empty decimals and width 10, "1234.5" becomes "1234.50" in the caller's text, and the
// returned string has three blanks before it. Text that is not a number is only trimmed.
QString Format_Amount(QString& numericText, int& width, const QString& decimals) {
    const auto formatted = orv::shell::Fixed_Decimal_Text(numericText, DecimalCount(decimals));
    numericText = formatted ? *formatted : numericText.trimmed();
    if (width == 0) width = 15;
    return RightAligned(numericText, width);
}

QString Format_Amount(const QString& numericText, int width, const QString& decimals) {
    QString t = numericText;
    return Format_Amount(t, width, decimals);
}

QString Pad_Right(const QString& text, int length, const QString& fill) {
    // The test for an empty fill also protects fill.at(0), which needs at least one character.
    if (fill.isEmpty() || text.size() >= length) return text;
    return text.leftJustified(length, fill.at(0));
}

QString Get_Amount_In_Words(qint64 paise) {
    try {
        orv::db::Command cmd;
        cmd.CommandText = QStringLiteral("to_words");
        cmd.Append(QStringLiteral("p_amount"), orv::db::ParamDir::In, QMetaType::LongLong, QVariant::fromValue(paise))
            .Append(QStringLiteral("p_words"), orv::db::ParamDir::Out, QMetaType::QString, QVariant(), 1000);
        cmd.ExecuteProc();
        // Parameters count from 0, so 1 is p_words; the order of the Append calls matters. A null
        // gives empty text without a message.
        const QVariant words = cmd.Param(1).Value;
        return words.isNull() ? QString() : words.toString();
    } catch (const orv::db::DbError& e) {
        orv::ui::MsgBox(QStringLiteral("Error : ") + e.Description);
    } catch (const std::exception& e) {
        orv::ui::MsgBox(QStringLiteral("Error : ") + QString::fromStdString(e.what()));
    }
    return QString();
}

bool Check_File_Exists(const QString& path) {
    QString p = path;
    // Lets a path written with backslashes be found where the separator is a slash; the caller's
    // string is not changed.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return !p.trimmed().isEmpty() && QFileInfo(p).isFile();
}

bool Print_File(const QString& path) {
    try {
        orv::shell::Send_To_Printer(path);
        return true;
    } catch (const std::exception& e) {
        orv::ui::MsgBox(QStringLiteral("Printing failed: ") + orv::ui::Error_Description(e), orv::ui::vbCritical);
        return false;
    }
}

// Nothing is caught here, unlike in Print_File, so callers handle a failure themselves.
void Open_In_Write(const QString& path) { orv::shell::Report_Viewer::Open_Report(path); }
