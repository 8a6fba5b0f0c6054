#pragma once
#include "platform/db/Money.h"
#include "platform/db/Typed_Figure.h"

#include <QtGlobal>

#include <optional>

// An amount worked out from figures (shares x rate, a cost x a percentage, a
// year's charge x days / days in the year) is reckoned here, on the exact
// decimal values, and rounded once to the paisa. No double, float or long
// double takes part: 13.45 as a double is 13.4499999999999993, so an exact
// half paisa would round down, and a product rounded to fifteen digits and
// then to the paisa is rounded twice.
//
//     Reckoning(costPaise).Percent(rate).Times(days).Over(yearDays).Paise()
//     Reckoning(qty).Times(rate).Paise()                  // shares x rate
//
// A reckoning keeps its value as an exact fraction (128-bit numerator and
// denominator, reduced as it goes); one that no longer fits, or that divides
// by zero, gives nothing rather than a wrong amount.
namespace orv::money {

enum class Rounding {
    Half_Away,    // a half away from zero: 0.5 paisa is 1, -0.5 is -1
    Half_Even,    // a half to the even paisa: 0.5 is 0, 1.5 is 2
    Toward_Zero,  // the paise past the last whole one dropped
    Up,           // any part of a paisa is a whole one more (away from zero)
    Ceiling,      // any part of a paisa is a whole one more toward plus infinity:
                  // 0.1 is 1, -0.9 is 0
};

class Reckoning {
public:
    // An amount in paise.
    explicit Reckoning(qint64 paise);
    // A figure of rupees (a quantity or a rate when the other factor is
    // the rupee figure): Reckoning(qty).Times(rate) is qty x rate rupees.
    explicit Reckoning(const Figure& rupees);

    Reckoning& Times(const Figure& f);
    Reckoning& Times(qint64 n);
    Reckoning& Over(const Figure& f);
    Reckoning& Over(qint64 n);
    // x pct / 100.
    Reckoning& Percent(const Figure& pct);
    // + another reckoning, exactly (a worked-out amount less a refund
    // before a further percentage).
    Reckoning& Plus(const Reckoning& other);

    // Nothing when the reckoning overflowed, divided by zero, or its amount
    // is wider than `limit` paise (the amount columns' kMaxPaise by default).
    std::optional<qint64> Paise(Rounding rounding = Rounding::Half_Away, qint64 limit = kMaxPaise) const;
    // The same rounded once to the whole rupee (a tax or an interest kept
    // in whole units), in paise.
    std::optional<qint64> Rupee_Paise(Rounding rounding = Rounding::Half_Away, qint64 limit = kMaxPaise) const;
    // The reckoning as a figure of `decimals` decimals of rupees (a rate
    // worked out as amount over quantity), rounded once; nothing as above,
    // or past 64 bits.
    std::optional<Figure> As_Figure(int decimals, Rounding rounding = Rounding::Half_Away) const;
    // Negative, zero or positive, exactly (a reckoning that failed is 0).
    int Sign() const;
    bool Failed() const { return failed_; }

private:
    __int128 num_ = 0;
    __int128 den_ = 1;
    bool failed_ = false;
    void Multiply(__int128 n, __int128 d);
};

// a x b / c rounded once: the one helper for a share of an amount (a sale's
// proceeds over its lots, a tax over its bill, a percentage of a total).
// Nothing when c is 0 or the quotient is past 64 bits: a caller shows the
// figure empty or refuses its action, never a 0 it did not reckon.
std::optional<qint64> Mul_Div_Paise(qint64 a, qint64 b, qint64 c, Rounding rounding = Rounding::Half_Away);

// num / den rounded once to a whole number, for a numerator already worked
// out exactly in 128 bits (a difference scaled to hundredths of a per cent);
// nothing as Mul_Div_Paise.
std::optional<qint64> Quotient(__int128 num, __int128 den, Rounding rounding);

// amount x pct / 100 in paise, rounded once; nothing when too wide.
std::optional<qint64> Percent_Of_Paise(qint64 paise, const Figure& pct, Rounding rounding = Rounding::Half_Away);

// Sums and differences of figures, exactly, at the finer of their scales;
// nothing past 64 bits.
std::optional<Figure> Figure_Plus(const Figure& a, const Figure& b);
std::optional<Figure> Figure_Minus(const Figure& a, const Figure& b);
// Compares two figures exactly: negative, zero or positive.
int Figure_Compare(const Figure& a, const Figure& b);

// A figure as a box or a cell shows a rate or a quantity: its exact
// decimals without trailing zeros ("9", "2.25", "-0.125"), never through a
// double, so that 13.45 is shown as it was stored.
QString Plain_Text(const Figure& f);
// A count of shares (its ten-thousandths, Share_Units) as a finding or a
// refusal shows it: Plain_Text ("41", "51863.4101").
inline QString Shares_Text(qint64 units) { return Plain_Text(Figure{units, Share_Scale}); }

} // namespace orv::money
