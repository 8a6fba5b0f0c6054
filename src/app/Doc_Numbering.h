#pragma once
#include <QString>
#include <QVariantList>

#include "platform/db/Doc_Types.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"

#include <optional>

class QLineEdit;
namespace orv::db { class Connection; class DbError; }

// Document numbers come from the number barrel of a year, company and
// transaction type (ZB_TRX_BARREL). An automatic barrel ("Y") hands out its
// next number at save; a manual one takes the number the user types, which
// must not be in use by any document of the same year, company and type.
//
// Every step that draws or moves a number runs inside the form's save
// transaction, so a save that rolls back leaves the barrel as it was. The
// barrel row stays locked until that transaction ends, which serialises the
// numbering of one barrel across all clients.
//
// No number is ever on two documents of a barrel: every number a document of
// the barrel carries is below the barrel's next number, so a draw gives only
// free numbers. The next number only moves forward (a typed number below it
// leaves it where it is, one at or above it moves it to that number plus 1);
// the barrel editors never set it at or below a number in use.
//
// A save goes:
//   automatic barrel: number = Get_Next_Doc_No(year, company, type)
//   manual barrel:    if (!Claim_Typed_Doc_No(typed, year, company, type))
//                         -> "The Given Voucher No. already used, Enter other", roll back
//
// A number is an orv::doc::Doc_No and the company an orv::doc::Company_Id
// (a form's company box gives one through orv::doc::Company_In).


// Reads the barrel when the form knows its year, company and transaction
// type: disables the number box for an automatic barrel, enables it with the
// next number as a suggestion for a manual one, and hands the barrel's
// figures back. Shows its message and returns false when there is no barrel
// or it cannot be read; a barrel missing is told once for the number box
// (the form's header reads it again as the user goes on: those reads of the
// same missing barrel say nothing), and again once the box has found a
// barrel or looked for another year's, company's or type's.
bool Check_Doc_Barrel(QLineEdit* docNoBox, orv::doc::Doc_No& startNumber, orv::doc::Doc_No& endNumber,
                      orv::doc::Doc_No& nextNumber,
                      QString& autoGenerate, const QString& year, orv::doc::Company_Id company, const QString& trxType);

// A barrel missing for the year, company and type: " Document barrels for
// entered transaction type not defined. Cannot Proceed", the type, year and
// company below it as the box's informative text.
struct Missing_Barrel_Refusal : orv::db::Refusal {
    Missing_Barrel_Refusal()
        : orv::db::Refusal(QStringLiteral(" Document barrels for entered transaction type not defined. Cannot Proceed"),
                           orv::ui::vbCritical) {}
};

// The same read, refusing (orv::db::Refusal, in the words Check_Doc_Barrel
// shows) where that shows a message: for a save, whose guard shows it once
// nothing was written. A save passes no number box, so that a number typed
// for a manual barrel stays as typed.
void Read_Doc_Barrel(QLineEdit* docNoBox, orv::doc::Doc_No& startNumber, orv::doc::Doc_No& endNumber,
                     orv::doc::Doc_No& nextNumber, QString& autoGenerate, const QString& year,
                     orv::doc::Company_Id company, const QString& trxType);

// The barrel's next number, which it then no longer offers (row locked).
// Fails with -2147221504 "Document Barrel not defined" when there is no barrel;
// a full barrel (its next number at orv::doc::kWidestDocNo) refuses
// (orv::db::Refusal, naming the transaction type and the year).
orv::doc::Doc_No Get_Next_Doc_No(const QString& year, orv::doc::Company_Id company, const QString& trxType);

// count numbers in a row from the barrel (row locked); the first of them.
orv::doc::Doc_No Get_Next_Doc_Nos(const QString& year, orv::doc::Company_Id company, const QString& trxType, int count);

// The barrel's draw as one statement, for a caller that puts it into a
// statement of its own (a WITH item): hands back the first number as DOC_NO,
// or no row when there is no barrel. Its values: Doc_No_Draw_Params.
QString Doc_No_Draw_Sql();
QVariantList Doc_No_Draw_Params(const QString& year, orv::doc::Company_Id company, const QString& trxType, int count);

// count numbers in a row from the barrel on the given connection (row
// locked); the first of them, or none when there is no barrel or it has no
// next number (for a caller with a message of its own for that).
std::optional<orv::doc::Doc_No> Draw_Doc_Nos(orv::db::Connection& c, const QString& year, orv::doc::Company_Id company,
                                             const QString& trxType, int count);

// A new document's id (Get_Next_Trx_Id) and the barrel's next number
// (Get_Next_Doc_No), drawn together: on PostgreSQL in one round trip.
// Fails as those two do.
void Get_Next_Trx_Id_And_Doc_No(const QString& year, orv::doc::Company_Id company, const QString& trxType,
                                orv::doc::Trx_Id* trxId, orv::doc::Doc_No* docNo);

// Moves the barrel's next number past a number just used (row locked): to
// the number plus 1, unless the barrel's next is already above the number;
// after the widest number the barrel is full. A number past the widest is
// refused (orv::db::Refusal), as it is by Claim_Typed_Doc_No.
void Set_Next_Doc_No(orv::doc::Doc_No number, const QString& year, orv::doc::Company_Id company, const QString& trxType);

// True when a document of the year, company and type carries the number,
// whatever its status. Only ZB_FIN_TRXMAIN is known.
bool Check_Doc_No_Exists(orv::doc::Doc_No docNo, const QString& year, orv::doc::Company_Id company, const QString& trxType,
                         const QString& table);

// A typed number at save: locks the barrel row first, then checks that no
// document uses the number, then moves the barrel past it as
// Set_Next_Doc_No does. Two users typing the same number, or one typing the
// number another draws, thus cannot both get it. False (barrel untouched) when the
// number is in use; -2147221504 "Document Barrel not defined" without barrel.
bool Claim_Typed_Doc_No(orv::doc::Doc_No number, const QString& year, orv::doc::Company_Id company, const QString& trxType);

// The error of a missing barrel.
enum : long { ErrNoDocBarrel = -2147221504 };

// A draw (Doc_No_Draw_Sql, alone or within a statement of the caller's)
// that failed on PostgreSQL: a full barrel refuses as Get_Next_Doc_No does,
// a numbering statement that found no barrel fails as a missing barrel;
// anything else is thrown again as it is.
[[noreturn]] void Rethrow_Draw_Failure(const orv::db::DbError& e, const QString& year, const QString& trxType);
