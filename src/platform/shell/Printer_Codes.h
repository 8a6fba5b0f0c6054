#pragma once
#include <QString>
#include <type_traits>

// The printer control strings of the text reports (Epson ESC/P), and the
// only way one reaches a report file.
//
// A report's text is written with every control character blanked (see
// Printable_Text), so that nothing stored or imported can send a code to the
// printer. A report's own codes (condensed, bold, a form feed between pages)
// are Printer_Code values: only the ones named here exist, no text can be
// made into one, and they are written by Report_File's Print_Coded calls.
namespace orv::shell {

class Printer_Code {
public:
    Printer_Code() = default;  // no code: writes nothing
    // The characters the printer receives.
    const QString& Text() const { return codes_; }
    bool isEmpty() const { return codes_.isEmpty(); }
    friend bool operator==(const Printer_Code&, const Printer_Code&) = default;

    static const Printer_Code FormFeed;
    static const Printer_Code CondensedOn;
    static const Printer_Code CondensedOff;
    static const Printer_Code BoldOn;
    static const Printer_Code BoldOff;
    static const Printer_Code Elite;
    static const Printer_Code Pica;
    static const Printer_Code UnderlineOn;
    static const Printer_Code UnderlineOff;

private:
    explicit Printer_Code(const char* codes) : codes_(QString::fromLatin1(codes)) {}
    QString codes_;
};

inline const Printer_Code Printer_Code::FormFeed{"\x0C"};
inline const Printer_Code Printer_Code::CondensedOn{"\x0F"};
inline const Printer_Code Printer_Code::CondensedOff{"\x12"};
inline const Printer_Code Printer_Code::BoldOn{"\x1B" "E"};
inline const Printer_Code Printer_Code::BoldOff{"\x1B" "F"};
inline const Printer_Code Printer_Code::Elite{"\x1B" "M"};
inline const Printer_Code Printer_Code::Pica{"\x1B" "P"};
inline const Printer_Code Printer_Code::UnderlineOn{"\x1B" "-1"};
inline const Printer_Code Printer_Code::UnderlineOff{"\x1B" "-0"};

// Text made safe for a report line: every control character (C0 and C1,
// DEL, the line and paragraph separators, and the bidirectional embeddings,
// overrides, isolates and marks) becomes a blank, so that no value can send
// codes to the printer, break the layout or make a viewer lay the rest of
// its line out reversed ("Air" + U+202E + "00.001" shown as "100.00").
// The zero-width joiner and non-joiner stay: Indic scripts shape names with
// them.
QString Printable_Text(const QString& text);

// The same for a grid's cell on the screen: only the bidirectional controls
// are blanked, since a cell shows its own line breaks.
QString Bidi_Free_Text(const QString& text);

// A piece of a report line made of text and printer codes. Text put into it
// is blanked as Printable_Text has it on the way in; the codes are kept. It
// counts its characters as the report's columns do, codes included.
class Coded_Text {
public:
    Coded_Text() = default;
    Coded_Text(const Printer_Code& code) : text_(code.Text()) {}
    Coded_Text(const QString& text) : text_(Printable_Text(text)) {}
    // Literals, QChar, QLatin1String and the like, read as a QString.
    template <typename T, std::enable_if_t<std::is_constructible_v<QString, const T&> &&
                                               !std::is_same_v<std::decay_t<T>, QString>, int> = 0>
    Coded_Text(const T& text) : Coded_Text(QString(text)) {}

    // What the file receives.
    const QString& Text() const { return text_; }
    qsizetype size() const { return text_.size(); }
    bool isEmpty() const { return text_.isEmpty(); }

    Coded_Text& operator+=(const Coded_Text& other) {
        text_ += other.text_;
        return *this;
    }

private:
    QString text_;
};

inline Coded_Text operator+(Coded_Text a, const Coded_Text& b) { return a += b; }
inline Coded_Text operator+(const Printer_Code& a, const Printer_Code& b) { return Coded_Text(a) += b; }
inline Coded_Text operator+(const Printer_Code& a, const QString& b) { return Coded_Text(a) += b; }
inline Coded_Text operator+(const QString& a, const Printer_Code& b) { return Coded_Text(a) += b; }

} // namespace orv::shell
