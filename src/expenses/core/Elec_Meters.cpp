/*
 * Stores a meter's master row and then its list of deposits, which is replaced as a whole rather
 * than compared with the stored one. The first overload only wraps the second in a transaction,
 * and an exception on the way skips the commit. The deposit total on the meter is stored as given,
 * not added up from the entries.
 */
#include "expenses/core/Elec_Meters.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

namespace orv::expenses {

using orv::db::Row;

qint64 Save_Elec_Meter(const Elec_Meter& m, const std::vector<Meter_Deposit>& deposits) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    const qint64 id = Save_Elec_Meter(c, m, deposits);
    trx.Commit();
    return id;
}

qint64 Save_Elec_Meter(orv::db::Connection& c, const Elec_Meter& m, const std::vector<Meter_Deposit>& deposits) {
    Row r(QStringLiteral("ZB_ELEC_METERS"));
    r.Set({{"EM_METER_NO", m.meterNo.trimmed()},
           {"EM_LOCATION", m.location},
           {"EM_AUTHORITY", m.authority},
           {"EM_TYPE", m.type},
           {"EM_COMPANY", m.company},
           {"EM_INSTALLATION_NO", m.installationNo.trimmed()},
           {"EM_CRGL_CODE", m.payGlCode},
           {"EM_EXPGL_CODE", m.expGlCode},
           {"EM_ACTIVE_FLG", m.active ? QStringLiteral("Y") : QStringLiteral("N")}});
    r.Set_Paise(QStringLiteral("EM_DEPOSIT"), m.depositPaise);
    qint64 id = m.id;
    if (id == 0) {
        // The lock must come before MAX is read; otherwise two saves could read the same highest
        // id.
        c.LockTableForWrite(QStringLiteral("ZB_ELEC_METERS"));
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT MAX(EM_ID) AS LAST_ID FROM ZB_ELEC_METERS"));
        // MAX over an empty table yields one row holding NULL, so the first meter gets 1; with 41
        // as the highest, the next gets 42.
        id = (rs.RecordCount() && !rs["LAST_ID"].IsNull() ? rs["LAST_ID"].Lng() : 0) + 1;
        r.Set(QStringLiteral("EM_ID"), id).Insert(c);
    } else {
        // Updating first means a meter that has gone is refused before its deposits are touched.
        r.Update(c, QStringLiteral("EM_ID = ?"), {id},
                 QStringLiteral("Meter %1 is no longer there").arg(m.meterNo.trimmed()));
        c.Execute(QStringLiteral("DELETE FROM ZB_ELEC_METERS_DEPOSIT WHERE MD_METER_ID = ?"), {id});
    }
    // Numbers follow the list's order, so dropping the second of three entries turns the third
    // into number 2.
    int srNo = 0;
    for (const Meter_Deposit& d : deposits) {
        Row dr(QStringLiteral("ZB_ELEC_METERS_DEPOSIT"));
        dr.Set({{"MD_METER_ID", id},
                {"MD_SRNO", ++srNo},
                {"MD_DEPOSIT_DATE", d.depositDate.isValid() ? QVariant(d.depositDate) : QVariant()},
                {"MD_TRXTYPE", d.trxType.isEmpty() ? QVariant() : QVariant(d.trxType)},
                {"MD_DOCNO", d.docNo}});
        dr.Set_Paise(QStringLiteral("MD_DEPOSIT_AMT"), d.depositPaise);
        dr.Set_Paise(QStringLiteral("MD_RECEIPT_AMT"), d.receiptPaise);
        dr.Insert(c);
    }
    return id;
}

} // namespace orv::expenses
