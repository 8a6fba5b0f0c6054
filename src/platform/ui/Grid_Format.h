#pragma once
#include "platform/db/Typed_Kind.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <Qt>
#include <string>
#include <vector>

class QKeyEvent;
class QWidget;

// The small rules of the grid that have nothing to do with widgets: how a
// cell's text reads as a number, how a column format shows it, what a combo
// list or an edit mask means, colours and key codes as the forms give them.
namespace orv::ui::grid {

// The numeric value of a cell: the leading number of its text (blanks
// before it, a sign, digits with thousands separators, a decimal part and an
// exponent), 0 when the text is empty or does not start with a number.
// "12.5 kg" -> 12.5, "1,234.50" -> 1234.5, "1e3" -> 1000, "abc" -> 0. A
// comma that does not group whole digits in Indian or international
// grouping ends the number: "5,00" -> 5.
// Unlike Leading_Plain_Number it reads separators and an exponent.
double Leading_Number(const QString& text);

// The plain leading number of a text: blanks, a sign, digits and one
// decimal point, nothing more; 0 when the text does not start with one.
// A thousands separator or an exponent ends the number: "1,234.50" -> 1,
// "1e3" -> 1 (where Leading_Number reads 1234.5 and 1000). A lenient rule for
// text that only chooses what is listed (the story finder's document number);
// a typed figure is read by its kind (orv::typed). orv::money::LeadingPaise is
// the same rule in paise.
double Leading_Plain_Number(const QString& text);

// True when the whole text (blanks around it aside) is one number; *value
// gets it. Thousands separators are accepted where they group whole digits
// ("1,00,000.50", "100,000.50"); "5,00", "1,5" and "1,000.5,0" are no number.
bool Parse_Number(const QString& text, double* value = nullptr);

// A number's text as its exact decimal digits, never through a double: what
// the grid shows, totals and sorts by, so that a figure of any width (an
// amount past the fifteen digits a double keeps) is shown and added to the
// paisa.
struct Decimal {
    bool negative = false;  // only when a digit is not zero
    std::string whole;      // the whole digits, no leading zeros ("" for none)
    std::string frac;       // the decimals, no trailing zeros
    bool Zero() const { return whole.empty() && frac.empty(); }
};
// The whole text as one number by Parse_Number's rule (grouping commas, an
// exponent), exactly.
bool Parse_Decimal(const QString& text, Decimal* out = nullptr);
// The leading number of the text by Leading_Number's rule, exactly; zero
// when the text does not start with one.
Decimal Leading_Decimal(const QString& text);
// -1, 0 or 1 as a is below, equal to or above b.
int Compare(const Decimal& a, const Decimal& b);
// The exact sum and difference.
Decimal Add(const Decimal& a, const Decimal& b);
Decimal Subtract(const Decimal& a, const Decimal& b);
// As a cell holds a number: no grouping, no trailing zeros ("-1234.5", "0").
QString Decimal_Text(const Decimal& d);

// A number as the grid writes it into a cell: no exponent for the sizes
// that money and quantities take, no trailing zeros ("1250", "12.5").
QString Number_Text(double value);

// Dates as cells hold them, and the dates the date controls take, the date
// box and a masked date cell alike (1601-01-01 to 9999-12-31): the data
// layer's one rule (orv::typed::Parse_Date, First_Date, Last_Date).
inline bool Parse_Date(const QString& text, QDateTime* value = nullptr) { return orv::typed::Parse_Date(text, value); }
inline QDate First_Date() { return orv::typed::First_Date(); }
inline QDate Last_Date() { return orv::typed::Last_Date(); }

// Applies a column format to a cell's raw text for display. Number formats
// ("0.00", "0.000", "#,##0.00", "#,###.#0", "####.00", "0", sections split
// by ";" for positive;negative;zero) apply to texts that are numbers; date
// formats ("dd-MMM-yyyy", "dd/MM/yyyy", "MMM-yyyy", "dd-MMM-yyyy hh:mm", in
// either case) to texts that are dates. Anything else is shown as it is. A
// number is rounded (half away from zero) on its decimal text, never through
// a double, so a figure of any width shows its own digits.
QString Format_Value(const QString& raw, const QString& format);
bool Is_Number_Format(const QString& format);
bool Is_Date_Format(const QString& format);

// A combo list: "A|B|C" items; a leading "|" lets the user type as well;
// "#code;text" items keep the code in the cell and show the text; "..."
// alone gives the cell a button instead of a list.
struct Combo_Item {
    QString code;  // what the cell holds
    QString text;  // what the list shows
};
struct Combo_List {
    bool button = false;
    bool editable = false;
    bool mapped = false;   // the items carry codes
    std::vector<Combo_Item> items;
    bool Empty() const { return !button && items.empty(); }
    // The text shown for a value the cell holds (the value itself when the
    // list has no item with that code).
    QString Text_For(const QString& code) const;
    // Index of the item a value stands for (by code, else by text), or -1.
    int Index_Of(const QString& value) const;
};
Combo_List Parse_Combo_List(const QString& list);

// Edit masks as the forms write them ("00-LLL-0000": 0 digit, 9 optional
// digit, L letter, ? optional letter, A letter or digit, a optional, & any
// character, C optional any, # digit or sign, > upper case, < lower case,
// \ the next character as it is; everything else is a literal). "_" shows a
// place not yet typed.
QString Qt_Input_Mask(const QString& mask);
QString Bare_Mask_Text(const QString& mask);  // "__-___-____" for "00-LLL-0000"
// The characters typed into a masked text: the "_" of the places left empty
// taken out, blanks around it trimmed ("501___" -> "501" for "######",
// "__/___/____" -> "" for "00/LLL/0000": no place typed is nothing typed,
// whatever the mask's separators). Without a mask, the text trimmed.
QString Masked_Value(const QString& text, const QString& mask);
// The places a mask shows, one character each: the mask character of a place
// to type ('0', 'L', ...), a blank for a separator ("00/LLL" -> "00 LLL").
QString Mask_Places(const QString& mask);
// Whether a character fits a place of that mask character.
bool Mask_Place_Takes(QChar place, QChar ch);

// Colours as the forms give them: a Windows colour number (&HBBGGRR, or a
// system colour &H80000000 + index such as &H8000000F, the button face).
QColor From_Vb_Color(qint64 value);

// Alignment numbers of the grid: 0 left-top, 1 left-centre, 2 left-bottom,
// 3 centre-top, 4 centre-centre, 5 centre-bottom, 6 right-top,
// 7 right-centre, 8 right-bottom, 9 general (text left, numbers right).
Qt::Alignment Qt_Alignment(int alignment, bool numeric);

// Twips: 1440 to the inch; 15 to a pixel at 96 dots per inch.
int Twips_To_Pixels(int twips, int dpi);
int Pixels_To_Twips(int pixels, int dpi);

} // namespace orv::ui::grid
