#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

// A figure typed into a box or a cell that is not itself an amount but feeds
// one: a rate, a number of shares, a percentage, kilometres, units. It is
// read by the kind of its box or column (orv::typed::Scan) and kept as
// the decimal it was written in, so that an amount worked out from it
// (shares x rate) is rounded once, to the paisa, on the exact product.
namespace orv::money {

struct Figure {
    qint64 digits = 0;  // the figure is digits x 10^-scale
    int scale = 0;
    // For a box or a cell to show; never for an amount that is kept.
    double Value() const;
    // Nothing when it is wider than kMaxPaise or has a third decimal.
    std::optional<qint64> Exact_Paise() const;
    // The figure in units of 10^-decimals (a quantity in the thousandths it
    // is kept in), a finer decimal rounded half away from zero. One whose
    // units pass 64 bits is refused (orv::db::Refusal, "The figure ... is too
    // wide to be kept to N decimals"), never capped or wrapped round.
    qint64 Units(int decimals) const;
};

// Shares are kept to four decimals (ET_QTY, ET_BALQTY, OR_OP_STOCK, TM_QTY):
// a count of shares in C++ is its whole ten-thousandths (Share_Units), the
// figure Figure{units, Share_Scale}.
inline constexpr int Share_Scale = 4;
inline qint64 Share_Units(const Figure& shares) { return shares.Units(Share_Scale); }

// A lot's rates (ET_RATE, ET_RATE_WTAVG, the rates a carry records) are kept
// to four decimals.
inline constexpr int Lot_Rate_Scale = 4;

// The whole text as a plain decimal: blanks around it, a sign, digits with
// commas only where they group whole digits (Without_Grouping), at most one
// point; never an exponent ("1e3"), a second point or anything after the
// number ("2x5", "12 kg"). Nothing for anything else, for an empty text and
// for a figure of more than eighteen significant digits or decimals: the
// scanner's Kind::Figure(18).Signed() (platform/db/Typed_Kind.h), its scale
// the decimals as typed. A form reads a typed figure through its box's or
// column's kind instead (Typed_Figure).
std::optional<Figure> ParseFigure(const QString& text);

// The rule of a figure cell or box, which may be left empty: an empty (or
// blank) text is 0, anything else is read by ParseFigure.
std::optional<Figure> ParseFigureOrZero(const QString& text);

// a x b in paise, rounded half away from zero once, on the exact product;
// nothing when the product is wider than the amount columns (kMaxPaise):
// Reckoning(a).Times(b).Paise() (platform/db/Reckon.h).
std::optional<qint64> ProductPaise(const Figure& a, const Figure& b);

// The product of two typed figures in paise, each read by ParseFigureOrZero:
// nothing when either is not a figure or the product is too wide.
std::optional<qint64> TypedProductPaise(const QString& a, const QString& b);

// The refusal of an amount worked out from typed figures that is wider than
// the amount columns: "<what> is beyond the widest amount (9999999999999.99)".
QString Too_Wide_Text(const QString& what);

} // namespace orv::money
