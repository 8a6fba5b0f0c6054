#include "ledger/core/Trx_Barrels.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

namespace {

bool Same_Number(double a, double b) { return orv::money::Equal(a, b); }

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

} // namespace

bool Barrel_Used(double start, double next) { return !Same_Number(start, next); }

void Write_Barrel(orv::db::Connection& c, const Barrel_Edit& b) {
    if (!b.stored) {
        Insert_Barrel(c, b);
        return;
    }
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_YEAR = ? AND TB_COMPANY = ? "
                           "AND TB_TRX_TYPE = ?") + c.ForUpdate(),
            {b.year, b.company, b.trxType});
    if (rs.RecordCount() == 0) {  // nothing removes barrels; should one be gone, it is written afresh
        Insert_Barrel(c, b);
        return;
    }
    const double currentNext = rs["TB_NEXT_NUMBER"].Dbl();
    const bool onlyEnd = Barrel_Used(b.loadedStart, b.loadedNext) ||
                         (b.autoGenerate == b.loadedAutoGenerate && Same_Number(b.start, b.loadedStart) &&
                          Same_Number(b.next, b.loadedNext));
    const QString key = QStringLiteral("TB_YEAR = ? AND TB_COMPANY = ? AND TB_TRX_TYPE = ?");
    const QVariantList keyValues{b.year, b.company, b.trxType};
    orv::db::Row row(QStringLiteral("ZB_TRX_BARREL"));
    if (onlyEnd) {
        row.Set(QStringLiteral("TB_END_NUMBER"), b.end).Update_Any(c, key, keyValues);
        return;
    }
    if (!Same_Number(currentNext, b.loadedNext))
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("Documents of transaction type %1 have been numbered from the barrel "
                                              "of %2 since it was read. Load it again.")
                                   .arg(b.trxType, b.year),
                               QStringLiteral("Write_Barrel"));
    row.Set({{"TB_AUTOGENERATE", b.autoGenerate},
             {"TB_START_NUMBER", b.start},
             {"TB_END_NUMBER", b.end},
             {"TB_NEXT_NUMBER", b.next}})
        .Update_Any(c, key, keyValues);
}

QString Generated_Jv_Type(orv::db::Connection& c, int company) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TRX_TYPE FROM ZB_TRXTYPE WHERE TRX_DOCCODE = '15' AND TRX_COMPANY = ? "
                           "AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
            {company});
    return rs.RecordCount() ? rs["TRX_TYPE"].Str() : QString();
}
