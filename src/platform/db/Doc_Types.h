#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace orv::db { class Field; }

// The values that every document line and every numbering step passes
// around, one type each, so that no layer holds them its own way: a
// document's number, a company's id and a line's side. The columns keep
// their types; these say how a value is held, bound, read and written.
namespace orv::doc {

// A document's number within its year, company and transaction type
// (TM_DOCNO NUMERIC(10), the barrel's TB_START/END/NEXT_NUMBER): a whole
// number, held in 64 bits. Never a double: a double drops whole numbers
// past 2^53 and QString::number writes a large one with an exponent.
using Doc_No = qint64;
// As bound for its column: the whole number (NUMERIC takes it as it is on
// both databases).
QVariant Doc_No_Value(Doc_No no);
// As read back from a NUMERIC column (a number on one database, its text on
// the other); NULL is 0.
Doc_No Doc_No_Of(const orv::db::Field& field);
// Its text as stored in a text column and shown: decimal digits, no
// grouping, no exponent (1000000 -> "1000000").
QString Doc_No_Text(Doc_No no);
// A number read from a typed text as a document number: nothing unless it is
// whole and a double holds it exactly (12.5 and 1e300 name no document).
std::optional<Doc_No> Whole_Doc_No(double typed);

// A company's id (TM_SRC_COMPANY, TM_CHARGE_COMPANY, TB_COMPANY: INTEGER).
using Company_Id = int;
// The id a company box's text names (blanks aside), nothing when it is no
// whole number.
std::optional<Company_Id> Company_Of(const QString& text);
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
