#include "platform/shell/Report_Text.h"

#include "platform/session/Session_Globals.h"
#include "platform/session/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace orv::shell {

QString Report_Folder() {
    return g_AppDataPath.isEmpty() ? orv::session::Settings::DataFolder() : g_AppDataPath;
}

QString Report_Path(const QString& path) {
    QString p = path.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(p)) p = Report_Folder() + QLatin1Char('/') + p;
    return QDir::cleanPath(p);
}

int Centred_Column(int width, qsizetype length, int leftOffset) {
    const double c = width / 2.0 - static_cast<double>(length) / 2.0 + leftOffset;
    // Halves go to the even neighbour: 34.5 -> 34, 35.5 -> 36.
    const int col = static_cast<int>(std::nearbyint(c));
    return col < 1 ? 1 : col;
}

QString Centred_Line(const QString& text, int width, int leftOffset) {
    return QString(Centred_Column(width, text.size(), leftOffset) - 1, QLatin1Char(' ')) + text;
}

namespace {

// The bidirectional formatting characters: the embeddings and overrides
// (U+202A-U+202E), the isolates (U+2066-U+2069) and the marks (LRM, RLM,
// the Arabic letter mark). U+200C and U+200D, the joiners, are not among them.
// A character below the first of them is told at one comparison: most of a
// report's text is.
inline bool Is_Bidi_Control(QChar ch) {
    const char16_t u = ch.unicode();
    return u >= 0x061C &&
           (u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069));
}

// C0, DEL and C1, the line and paragraph separators and the bidirectional
// controls: a printer or a viewer may act on any of them.
inline bool Is_Control(QChar ch) {
    const char16_t u = ch.unicode();
    return u < 0x20 || (u >= 0x7F && (u <= 0x9F || u == 0x2028 || u == 0x2029 || Is_Bidi_Control(ch)));
}

// The test is a type of its own (a lambda), not a pointer, so that each
// use has it inlined into its loop over every character of every cell.
template <typename Test>
QString Blanked(const QString& text, Test test) {
    // Reports and grids pass every cell through here and most hold no
    // control character: such a text is handed back as it is, not copied.
    if (std::none_of(text.cbegin(), text.cend(), test)) return text;
    QString out = text;
    for (QChar& ch : out)
        if (test(ch)) ch = QLatin1Char(' ');
    return out;
}

} // namespace

QString Printable_Text(const QString& text) {
    return Blanked(text, [](QChar ch) { return Is_Control(ch); });
}

QString Bidi_Free_Text(const QString& text) {
    return Blanked(text, [](QChar ch) { return Is_Bidi_Control(ch); });
}

namespace {

// Rounds "[-]digits[.digits]" to `decimals` places, half away from zero.
std::optional<QString> RoundDecimal(const QString& text, int decimals) {
    int i = 0;
    bool neg = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        neg = text[i] == QLatin1Char('-');
        ++i;
    }
    QString whole, frac;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) whole += text[i++];
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) frac += text[i++];
    }
    if (i != text.size() || (whole.isEmpty() && frac.isEmpty())) return std::nullopt;

    const bool roundUp = frac.size() > decimals && frac[decimals] >= QLatin1Char('5');
    frac = frac.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    QString digits = (whole.isEmpty() ? QStringLiteral("0") : whole) + frac;
    if (roundUp) {
        int k = static_cast<int>(digits.size()) - 1;
        while (k >= 0 && digits[k] == QLatin1Char('9')) digits[k--] = QLatin1Char('0');
        if (k >= 0) digits[k] = QChar(digits[k].unicode() + 1);
        else digits.prepend(QLatin1Char('1'));
    }
    QString intPart = digits.left(digits.size() - decimals);
    const QString fracPart = digits.right(decimals);
    while (intPart.size() > 1 && intPart[0] == QLatin1Char('0')) intPart.remove(0, 1);
    if (intPart.isEmpty()) intPart = QStringLiteral("0");
    bool zero = true;
    for (QChar d : digits)
        if (d != QLatin1Char('0')) zero = false;
    QString out = (neg && !zero ? QStringLiteral("-") : QString()) + intPart;
    if (decimals > 0) out += QLatin1Char('.') + fracPart;
    return out;
}

QString DoubleDigits(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    // 15 significant digits give back the decimal the double was made from.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString s = QString::fromLatin1(buf);
    if (s.contains(QLatin1Char('e')) || s.contains(QLatin1Char('E'))) {
        std::snprintf(buf, sizeof buf, "%.17f", value);
        s = QString::fromLatin1(buf);
    }
    return s;
}

} // namespace

std::optional<QString> Fixed_Decimal_Text(const QString& numericText, int decimals) {
    if (decimals < 0) decimals = 0;
    QString t = numericText.trimmed();
    t.remove(QLatin1Char(','));
    if (auto exact = RoundDecimal(t, decimals)) return exact;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return RoundDecimal(DoubleDigits(v), decimals);
}

Report_File::Report_File(const QString& path) : path_(Report_Path(path)), uncaught_(std::uncaught_exceptions()) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Cannot create the report file %1: %2")
                                     .arg(path_, file_->errorString())
                                     .toStdString());
}

Report_File::~Report_File() {
    if (!file_) return;
    if (std::uncaught_exceptions() > uncaught_) {
        Cancel();
        return;
    }
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; Close() called explicitly does.
    }
}

void Report_File::Print(const QString& text) { line_ += Printable_Text(text); }

void Report_File::Print_Coded(const Coded_Text& text) { line_ += text.Text(); }

void Report_File::Tab(int column) {
    if (Column() < column) line_.resize(column - 1, QLatin1Char(' '));
    else if (Column() > column) line_ += QLatin1Char(' ');
}

void Report_File::Print_Line(const QString& text) {
    Print(text);
    End_Line();
}

void Report_File::Print_Coded_Line(const Coded_Text& text) {
    Print_Coded(text);
    End_Line();
}

// The lines' own ends are the file's: nothing a report prints ends one.
void Report_File::End_Line() {
    line_ += QStringLiteral("\r\n");
    if (file_) Put(line_);
    line_.resize(0);  // keeps its room for the next line
}

// A report's lines are nearly always plain ASCII: such a line is copied
// byte by byte into the bytes kept for the file, in place of a UTF-8 text
// made and written for every line; a line with any other character is
// encoded as before. The bytes go to the file in blocks.
void Report_File::Put(const QString& text) {
    const qsizetype n = text.size();
    const char16_t* u = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype i = 0;
    while (i < n && u[i] < 0x80) ++i;
    if (i == n) {
        const qsizetype at = bytes_.size();
        bytes_.resize(at + n);
        char* out = bytes_.data() + at;
        for (qsizetype k = 0; k < n; ++k) out[k] = char(u[k]);
    } else {
        bytes_ += text.toUtf8();
    }
    if (bytes_.size() >= 1 << 16) Flush();
}

void Report_File::Flush() {
    if (file_ && !bytes_.isEmpty()) file_->write(bytes_);
    bytes_.resize(0);
}

void Report_File::Close(bool endLine) {
    if (!file_) return;
    if (!line_.isEmpty()) {
        if (endLine) {
            End_Line();
        } else {
            Put(line_);
            line_.clear();
        }
    }
    Flush();
    std::unique_ptr<QSaveFile> f = std::move(file_);
    if (!f->commit())
        throw std::runtime_error(
            QStringLiteral("Cannot write the report file %1: %2").arg(path_, f->errorString()).toStdString());
}

void Report_File::Cancel() {
    if (!file_) return;
    file_->cancelWriting();
    file_->commit();
    file_.reset();
    line_.clear();
    bytes_.clear();
}

} // namespace orv::shell
