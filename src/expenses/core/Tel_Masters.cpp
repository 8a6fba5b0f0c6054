/*
 * Writes the telephone master tables: charge types, each authority's charges with their GL codes,
 * and the telephones. The saves run on the caller's connection and open no transaction, so the
 * caller has to commit them; only the deletion of a single charge commits by itself, on the shared
 * connection. New charge types and telephones are numbered from the highest key in their table,
 * read under a write lock. GL codes travel as an array whose positions match one list of column
 * names.
 */
#include "expenses/core/Tel_Masters.h"

#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

#include <set>

namespace orv::expenses {

using orv::db::Row;

// The positions must follow the Tel_Gl enum, because loops below pair column i with code i; a
// changed order would store codes under the wrong column. The last three columns hold the CGST,
// SGST and IGST codes, whatever their names suggest.
const std::array<const char*, Tel_Gl_Count> Tel_Gl_Columns{
    "TA_RECOVERYGL_CODE", "TA_EXPGL_CODE",     "TA_CRGL_CODE",     "TA_DepositGL_Code",
    "TA_SERVICETAXGL_CODE", "TA_EDUCESSGL_CODE", "TA_SECCESSGL_CODE"};

Tel_Gl_Codes Default_Tel_Gl_Codes() {
    return {QStringLiteral("1663"), QStringLiteral("3056"), QStringLiteral("2560"), QStringLiteral("1476"),
            QString(), QString(), QString()};
}

namespace {
// Locks the table before reading the maximum, so that two saves at once cannot both read the same
// highest key; the caller's insert must follow in the same transaction. In an empty table MAX is
// null and the first key is 1; after 7 comes 8.
qint64 Next_Key(orv::db::Connection& c, const QString& table, const QString& column) {
    c.LockTableForWrite(table);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(%1) AS LAST_KEY FROM %2").arg(column, table));
    return (rs.RecordCount() && !rs["LAST_KEY"].IsNull() ? rs["LAST_KEY"].Lng() : 0) + 1;
}
// An invalid QDate stands for "no date" in the structs and is stored as null.
QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QString Yn(bool b) { return b ? QStringLiteral("Y") : QStringLiteral("N"); }
} // namespace

int Save_Tel_Charge_Type(orv::db::Connection& c, int type, const QString& name, const QString& glCode) {
    Row r(QStringLiteral("ZB_TEL_CHARGE_TYPES"));
    r.Set({{"CT_NAME", name.trimmed()}, {"CT_GLCODE", glCode}});
    if (type == 0) {
        // The number is known only now, so CT_TYPE joins the row for the insert alone; a rename
        // uses it as the key and leaves it unchanged.
        type = static_cast<int>(Next_Key(c, QStringLiteral("ZB_TEL_CHARGE_TYPES"), QStringLiteral("CT_TYPE")));
        r.Set(QStringLiteral("CT_TYPE"), type).Insert(c);
    } else {
        r.Update(c, QStringLiteral("CT_TYPE = ?"), {type}, QStringLiteral("Charge type %1 is no longer there").arg(type));
    }
    return type;
}

std::optional<Tel_Gl_Codes> Tel_Authority_Gl_Codes(orv::db::Connection& c, const QString& authority) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT * FROM ZB_TEL_CHARGES WHERE TA_AUTHORITY = ? ORDER BY TA_CHARGE_TYPE, TA_CHARGE_NAME"),
            {authority});
    if (rs.RecordCount() == 0) return std::nullopt;
    Tel_Gl_Codes gl;
    // Reading the first row is enough, because Save_Tel_Charges writes the same codes on every row
    // of the authority.
    for (int i = 0; i < Tel_Gl_Count; ++i) gl[i] = rs[QLatin1String(Tel_Gl_Columns[i])].Str();
    return gl;
}

// The set holds trimmed names, so "Rent" and "Rent " clash, while "rent" counts as another name
// because the comparison is by exact case.
QString Repeated_Charge_Name(const std::vector<Tel_Charge>& charges) {
    std::set<QString> seen;
    for (const Tel_Charge& ch : charges)
        if (!seen.insert(ch.name.trimmed()).second) return ch.name.trimmed();
    return {};
}

void Save_Tel_Charges(orv::db::Connection& c, const QString& authority, int type, const std::vector<Tel_Charge>& charges,
                      const Tel_Gl_Codes& gl) {
    // Checked before the DELETE, so that a refusal leaves the stored charges untouched.
    if (const QString twice = Repeated_Charge_Name(charges); !twice.isEmpty())
        throw Tel_Master_Refusal(QStringLiteral("Charge Name %1 is entered twice").arg(twice));
    // The list replaces what is stored for this type: a charge missing from it disappears, and an
    // empty list removes them all. Charges of the authority's other types stay.
    c.Execute(QStringLiteral("DELETE FROM ZB_TEL_CHARGES WHERE TA_AUTHORITY = ? AND TA_CHARGE_TYPE = ?"),
              {authority, type});
    for (const Tel_Charge& ch : charges) {
        Row r(QStringLiteral("ZB_TEL_CHARGES"));
        r.Set({{"TA_AUTHORITY", authority}, {"TA_CHARGE_TYPE", type}, {"TA_CHARGE_NAME", ch.name.trimmed()}});
        r.Set_Paise(QStringLiteral("TA_DEFAULT_AMT"), ch.defaultPaise);
        for (int i = 0; i < Tel_Gl_Count; ++i) r.Set(QLatin1String(Tel_Gl_Columns[i]), gl[i]);
        r.Insert(c);
    }
    // Rows of the other charge types were not rewritten above, so their GL codes are brought into
    // line here. Without this step Tel_Authority_Gl_Codes could return old codes, depending on
    // which type sorts first.
    Row all(QStringLiteral("ZB_TEL_CHARGES"));
    for (int i = 0; i < Tel_Gl_Count; ++i) all.Set(QLatin1String(Tel_Gl_Columns[i]), gl[i]);
    all.Update_Any(c, QStringLiteral("TA_AUTHORITY = ?"), {authority});
}

bool Delete_Tel_Charge(const QString& authority, int type, const QString& name) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    // The name is trimmed to match the way Save_Tel_Charges stores it. A charge that was never
    // saved matches no row, and the result is then false.
    const qint64 n = c.Execute(QStringLiteral("DELETE FROM ZB_TEL_CHARGES WHERE TA_AUTHORITY = ? AND TA_CHARGE_TYPE = ? "
                                           "AND TA_CHARGE_NAME = ?"),
                            {authority, type, name.trimmed()});
    trx.Commit();
    return n > 0;
}

QString Tel_Type_Name(const QString& letter) {
    static const std::pair<const char*, const char*> names[] = {
        {"P", "Pager"}, {"H", "Hotline"}, {"N", "Landline"}, {"M", "Mobile"},     {"S", "Phone Plus"},
        {"V", "VSAT"},  {"I", "Internet"}, {"C", "Data Card"}, {"D", "Data Circuit"}, {"L", "Lease Line"}};
    for (const auto& [l, n] : names)
        if (letter == QLatin1String(l)) return QString::fromLatin1(n);
    return {};
}

qint64 Save_Telephone(orv::db::Connection& c, const Telephone& t) {
    // Text that is blank after trimming is stored as null, not as an empty string.
    const auto opt = [](const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s.trimmed()); };
    // Keeps "no amount" apart from an amount of zero: none becomes null, 0 is stored as 0.
    const auto amount = [](const std::optional<qint64>& paise) {
        return paise ? orv::money::DbAmount(*paise) : QVariant();
    };
    Row r(QStringLiteral("ZB_TELEPHONES"));
    // These columns are common to insert and update. The key and the user and time stamps are
    // added further down, since they differ between the two.
    r.Set({{"DT_TELE_NO", t.teleNo.trimmed()},
           {"DT_LOCATION", opt(t.location)},
           {"DT_EMPLOYEE", opt(t.employee)},
           {"DT_TEAM", opt(t.team)},
           {"DT_ROAMING_YN", Yn(t.roaming)},
           {"DT_AUTHORITY", opt(t.authority)},
           {"DT_COMPANY", t.company},
           {"DT_COMMENCEMENT_DATE", Date_Or_Null(t.commencement)},
           {"DT_Identification", opt(t.identification)},
           {"DT_Model", opt(t.model)},
           {"DT_TEL_TYPE", t.type},
           {"DT_ACTIVE_FLG", Yn(t.active)},
           {"DT_HOTLINE_FROM", opt(t.hotlineFrom)},
           {"DT_HOTLINE_TO", opt(t.hotlineTo)},
           {"DT_FREQUENCY", t.frequency ? QVariant(*t.frequency) : QVariant()},
           {"DT_FREE_CALLS", t.freeCalls},
           {"DT_SURRENDER_DATE", Date_Or_Null(t.surrender)},
           {"DT_TEL_PLAN", opt(t.plan)},
           {"DT_DEP_AMT_PAID", amount(t.depositPaid)},
           {"DT_DEP_REFUNDABLE_YN", t.refundable.isEmpty() ? QVariant() : QVariant(t.refundable)},
           {"DT_DEP_PAID_DETAILS", opt(t.depositDetails)},
           {"DT_DEATIVATE_REASON", opt(t.deactivateReason)},
           {"DT_LAST_BILL_PAID", t.lastBillPaid},
           {"DT_DEP_LETTER_SENT_YN", Yn(t.letterSent)},
           {"DT_DEP_AMT_RECD", amount(t.depositReceived)},
           {"DT_DEP_AMT_RECD_DT", Date_Or_Null(t.depositReceivedOn)}});
    r.Set_Paise(QStringLiteral("DT_LIMIT"), t.limitPaise);
    const QDateTime now = c.ServerNow();
    qint64 id = t.id;
    if (id == 0) {
        id = Next_Key(c, QStringLiteral("ZB_TELEPHONES"), QStringLiteral("DT_ID"));
        // The entry stamps are set only here, so later updates leave the record of who created the
        // telephone as it was.
        r.Set({{"DT_ID", id}, {"DT_ENTERED_BY", g_UserShortName}, {"DT_ENTERED_DATE", now}}).Insert(c);
    } else {
        r.Set({{"DT_UPDATED_BY", g_UserShortName}, {"DT_UPDATED_DATE", now}});
        r.Update(c, QStringLiteral("DT_ID = ?"), {id}, QStringLiteral("Telephone %1 is no longer there").arg(t.teleNo.trimmed()));
    }
    return id;
}

} // namespace orv::expenses
