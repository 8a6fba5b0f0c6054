#pragma once
#include "platform/db/Doc_Types.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace orv::db { class Connection; }

// Writing a number barrel (ZB_TRX_BARREL) from one of its two editors: the
// transaction-type form (a type's barrels across years) and the barrel form
// (a company's types for one year).
//
// Documents advance a barrel's next number at any time, so an editor that
// shows a barrel may hold a next number that is already out of date. The
// rules that keep two documents from ever sharing a number:
// - a barrel is used once its next number differs from its start number;
//   the editors then let only its end number change;
// - a stored barrel's flag, start and next number are written back only
//   when its next number is still the one the editor read; when documents
//   moved it meanwhile and the user changed nothing but the end number, only
//   the end number is written; otherwise the save is refused;
// - a next number written is above every number the barrel's documents
//   carry (a typed number below a barrel's next leaves the barrel unused
//   to the editors), else the save is refused.

struct Barrel_Edit {
    QString year;
    int company = 0;
    QString trxType;
    QString autoGenerate;  // "Y", "N" or empty (never set)
    orv::doc::Doc_No start;
    orv::doc::Doc_No end;
    orv::doc::Doc_No next;
    // A barrel read from the table: the values it had then.
    bool stored = false;
    QString loadedAutoGenerate;
    orv::doc::Doc_No loadedStart;
    orv::doc::Doc_No loadedNext;
};

// True once documents have been numbered from the barrel.
bool Barrel_Used(orv::doc::Doc_No start, orv::doc::Doc_No next);

// What an editor's row held when it was read (or last saved), kept with the
// row (its RowData) for the save to compare with.
struct Loaded_Barrel {
    QString autoGenerate;
    orv::doc::Doc_No start;
    orv::doc::Doc_No next;
};
Q_DECLARE_METATYPE(Loaded_Barrel)

// Inserts a new barrel, or updates a stored one under its row lock by the
// rules above; runs in the caller's transaction. A stored barrel that
// documents moved meanwhile, whose flag, start or next number the user
// changed, fails with a DbError whose description says so and names the
// type and year (the caller rolls back and shows it).
void Write_Barrel(orv::db::Connection& c, const Barrel_Edit& b);

// The transaction type a company's computer-generated journals take (document
// code 15): its first active type of that code, in code order; empty when it
// has none (each caller refuses in its own words).
QString Generated_Jv_Type(orv::db::Connection& c, int company);
