#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>

// The values that every document line and every numbering step passes
// around, one type each, so that no layer holds them its own way: a
// document's number, its id, a company's id and a line's side. The columns
// keep their types; these say how a value is held, bound, read and written.
namespace orv::doc {

// A whole number that names one thing and is nothing else: made from its
// number only on purpose (Doc_No{n}), never from a double (a double drops
// whole numbers past 2^53), added to nothing, and handed to no integer
// unasked. 0 is its null: no number drawn yet, no id, no company. It binds
// as its number wherever the data layer takes a value (a statement's
// values, a Row's cells, a routine's parameters) and reads back from a
// field as its own (Field::DocNo, TrxId, CompanyId).
template <typename Tag, typename Rep>
class Whole_Name {
public:
    constexpr Whole_Name() = default;
    constexpr explicit Whole_Name(Rep number) : number_(number) {}
    template <typename F>
        requires std::is_floating_point_v<F>
    Whole_Name(F) = delete;

    constexpr Rep value() const { return number_; }
    constexpr bool IsNull() const { return number_ == 0; }

    friend constexpr bool operator==(Whole_Name, Whole_Name) = default;
    friend constexpr auto operator<=>(Whole_Name, Whole_Name) = default;

    // As bound: the number itself.
    operator QVariant() const { return QVariant::fromValue(number_); }

    friend size_t qHash(Whole_Name name, size_t seed = 0) noexcept { return ::qHash(name.number_, seed); }

private:
    Rep number_ = 0;
};

// A document's number within its year, company and transaction type
// (TM_DOCNO NUMERIC(10), the barrel's TB_START/END/NEXT_NUMBER): held in 64
// bits. QString::number of a double would write a large one with an
// exponent; Doc_No_Text writes its digits.
using Doc_No = Whole_Name<struct Doc_No_Tag, qint64>;
// The widest number the columns hold (NUMERIC(10)). A barrel's next number
// is one of them too, so the last number a barrel draws is one below it; a
// barrel whose next number has reached it is full.
inline constexpr qint64 kWidestDocNo = 9999999999LL;
// Its text as stored in a text column and shown: decimal digits, no
// grouping, no exponent (1000000 -> "1000000").
QString Doc_No_Text(Doc_No no);

// A document's id (TM_TRXID, drawn from SEQ_Trxmain_Trxid, and every column
// that links to one: TM_LINK_TRXID, the tax, vehicle and staging rows' ids):
// one width everywhere, 64 bits, whatever the column's own.
using Trx_Id = Whole_Name<struct Trx_Id_Tag, qint64>;

// A company's id (TM_SRC_COMPANY, TM_CHARGE_COMPANY, TB_COMPANY: INTEGER).
using Company_Id = Whole_Name<struct Company_Id_Tag, int>;
// The id a company box's text names (blanks aside), nothing when it is no
// whole number.
std::optional<Company_Id> Company_Of(const QString& text);
// The same, null when the text names no company (an empty box): a key that
// matches no row.
Company_Id Company_In(const QString& text);
// The value a company's text binds as in a key: its id; a text that names
// no id binds as it is, so it matches no row rather than company 0.
QVariant Company_Key(const QString& text);

// A line's side: stored as its letter (TM_DRCR_FLG "D" or "C"); a debit adds
// to a balance and a credit takes from it.
enum class Side { None, Dr, Cr };
Side Side_Of(const QString& letter);  // "D", "C"; anything else None
QString Side_Letter(Side side);       // "D", "C", or empty for None
// +1 for a debit, -1 for a credit, 0 for no side.
constexpr int Sign(Side side) { return side == Side::Dr ? 1 : side == Side::Cr ? -1 : 0; }
// The other side (None stays None).
constexpr Side Opposite(Side side) { return side == Side::Dr ? Side::Cr : side == Side::Cr ? Side::Dr : Side::None; }
// An amount in paise with its side's sign: debits positive.
constexpr qint64 Signed(qint64 paise, Side side) { return Sign(side) * paise; }

} // namespace orv::doc

template <typename Tag, typename Rep>
struct std::hash<orv::doc::Whole_Name<Tag, Rep>> {
    size_t operator()(orv::doc::Whole_Name<Tag, Rep> name) const noexcept { return std::hash<Rep>()(name.value()); }
};
