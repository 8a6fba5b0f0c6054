/*
 * Writes number barrels while keeping the next number clear of documents already numbered, and
 * finds the transaction type for generated journals. Write_Barrel inserts a new barrel, or reads a
 * stored one for update and chooses between changing its end number alone and rewriting it whole.
 * The choice rests on the values the editor loaded, the values it now sends and the next number in
 * the table. Each path that writes a next number passes Refuse_Next_Behind_Documents first. The
 * caller's transaction must span the call, so that the row stays locked between the comparison and
 * the update.
 */
#include "ledger/core/Trx_Barrels.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Document_Codes.h"

namespace {

void Insert_Barrel(orv::db::Connection& c, const Barrel_Edit& b) {
    orv::db::Row(QStringLiteral("ZB_TRX_BARREL"))
        .Set({{"TB_YEAR", b.year},
              {"TB_COMPANY", b.company},
              {"TB_TRX_TYPE", b.trxType},
              {"TB_AUTOGENERATE", b.autoGenerate},
              {"TB_START_NUMBER", b.start},
              {"TB_END_NUMBER", b.end},
              {"TB_NEXT_NUMBER", b.next}})
        .Insert(c);
}

// A barrel's next number is above every number its documents carry, so
// that its draws never give one of them again: a next number at or below
// one is refused.
void Refuse_Next_Behind_Documents(orv::db::Connection& c, const Barrel_Edit& b) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(TM_DOCNO) AS HIGHEST FROM ZB_FIN_TRXMAIN WHERE TM_YEAR = ? AND TM_SRC_COMPANY = ? "
                           "AND TM_TRXTYPE = ?"),
            {b.year, b.company, b.trxType});
    // MAX over no documents still returns one row, holding null, so it is the null test that lets
    // a type without documents pass.
    if (rs.RecordCount() == 0 || rs["HIGHEST"].IsNull()) return;
    const orv::doc::Doc_No highest = rs["HIGHEST"].DocNo();
    // With documents up to 120, a next number of 120 is refused and 121 passes.
    if (b.next.value() > highest.value()) return;
    throw orv::db::DbError(orv::db::ErrGeneric,
                           QStringLiteral("Documents of transaction type %1 of %2 already carry numbers up to %3. "
                                          "Enter a Next number above it.")
                               .arg(b.trxType, b.year, orv::doc::Doc_No_Text(highest)),
                           QStringLiteral("Write_Barrel"));
}

} // namespace

bool Barrel_Used(orv::doc::Doc_No start, orv::doc::Doc_No next) { return start != next; }

void Write_Barrel(orv::db::Connection& c, const Barrel_Edit& b) {
    if (!b.stored) {
        Refuse_Next_Behind_Documents(c, b);
        Insert_Barrel(c, b);
        return;
    }
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_YEAR = ? AND TB_COMPANY = ? "
                           "AND TB_TRX_TYPE = ?") + c.ForUpdate(),
            {b.year, b.company, b.trxType});
    if (rs.RecordCount() == 0) {  // nothing removes barrels; should one be gone, it is written afresh
        Refuse_Next_Behind_Documents(c, b);
        Insert_Barrel(c, b);
        return;
    }
    const orv::doc::Doc_No currentNext = rs["TB_NEXT_NUMBER"].DocNo();
    // Judged by the loaded values, not the current ones. A barrel loaded with start 1 and next 5
    // is used, so a different flag, start or next number in `b` is ignored without an error. One
    // loaded with start 1 and next 1 gets here only if those fields are unchanged.
    const bool onlyEnd = Barrel_Used(b.loadedStart, b.loadedNext) ||
                         (b.autoGenerate == b.loadedAutoGenerate && b.start == b.loadedStart && b.next == b.loadedNext);
    const QString key = QStringLiteral("TB_YEAR = ? AND TB_COMPANY = ? AND TB_TRX_TYPE = ?");
    const QVariantList keyValues{b.year, b.company, b.trxType};
    orv::db::Row row(QStringLiteral("ZB_TRX_BARREL"));
    if (onlyEnd) {
        // No comparison with currentNext is needed, because the next number is not written and any
        // advance made by documents is kept.
        row.Set(QStringLiteral("TB_END_NUMBER"), b.end).Update_Any(c, key, keyValues);
        return;
    }
    // Loaded with next 1 and now at 5, the barrel has given out 1 to 4 since; writing the editor's
    // next number could give them again.
    if (currentNext != b.loadedNext)
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("Documents of transaction type %1 have been numbered from the barrel "
                                              "of %2 since it was read. Load it again.")
                                   .arg(b.trxType, b.year),
                               QStringLiteral("Write_Barrel"));
    // Still needed when nothing moved since loading, as the user may have typed a next number that
    // documents already carry.
    Refuse_Next_Behind_Documents(c, b);
    row.Set({{"TB_AUTOGENERATE", b.autoGenerate},
             {"TB_START_NUMBER", b.start},
             {"TB_END_NUMBER", b.end},
             {"TB_NEXT_NUMBER", b.next}})
        .Update_Any(c, key, keyValues);
}

QString Generated_Jv_Type(orv::db::Connection& c, int company) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TRX_TYPE FROM ZB_TRXTYPE WHERE TRX_DOCCODE = ? AND TRX_COMPANY = ? "
                           "AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
            {QString::number(orv::server::Journal_Doc_Code), company});
    // Takes the first row in the order of the type's code and ignores further active types.
    return rs.RecordCount() ? rs["TRX_TYPE"].Str() : QString();
}
