/*
 * Saves and deletes the rows of the HSN and SAC code tables and of the GST services table. A row
 * not yet stored is inserted and a stored one is updated by its key; an update that finds no row
 * is refused, so a row deleted meanwhile is not silently lost. The rows are written one by one
 * with no transaction opened here, so the caller needs one if a refusal midway is to undo the rows
 * before it.
 */
#include "tax/core/Gst_Masters.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Row.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Kind.h"

#include <QDateTime>
#include <QVariant>

namespace orv::tax {

namespace {

// The names that differ between the two code tables; the column SUPPLY_TYPE is common to both, so
// the save names it directly.
struct Code_Table {
    const char* table;
    const char* code;
    const char* desc;
};

// Every kind other than Hsn gets the SAC table, so a new kind needs its own case here.
Code_Table Table_Of(Gst_Code_Kind kind) {
    return kind == Gst_Code_Kind::Hsn ? Code_Table{"ZB_GST_HSN_MST", "HSN_CODE", "HSN_DESC"}
                                      : Code_Table{"ZB_GST_SAC_MST", "SAC_CODE", "SAC_DESC"};
}

// A rate bound as its decimal text, never through a double.
QVariant Opt(const std::optional<orv::money::Figure>& v) {
    return v ? QVariant(orv::typed::Figure_Text(*v)) : QVariant();
}

} // namespace

// The code itself is the key of the update and is never changed by it; only the description and
// the supply type are. The rows are const, so stored is not set after an insert: the caller must
// mark or reload them before saving again, or they are inserted a second time.
void Save_Gst_Codes(orv::db::Connection& c, Gst_Code_Kind kind, const std::vector<Gst_Code>& rows) {
    const Code_Table t = Table_Of(kind);
    const QString table = QLatin1String(t.table), code = QLatin1String(t.code), desc = QLatin1String(t.desc);
    for (const Gst_Code& r : rows) {
        if (!r.stored) {
            orv::db::Row(table)
                .Set(code, r.code)
                .Set(desc, r.description)
                .Set(QStringLiteral("SUPPLY_TYPE"), r.gstType)
                .Insert(c);
        } else if (orv::db::Row(table)
                       .Set(desc, r.description.trimmed())
                       .Set(QStringLiteral("SUPPLY_TYPE"), r.gstType)
                       .Update_Any(c, code + QStringLiteral(" = ?"), {r.code}) == 0) {
            // Deleted by someone else since the grid was filled.
            throw orv::db::Refusal(QStringLiteral("Code ") + r.code + QStringLiteral(" is no longer in the table"));
        }
    }
}

void Delete_Gst_Code(orv::db::Connection& c, Gst_Code_Kind kind, const QString& code) {
    const Code_Table t = Table_Of(kind);
    // Table and column names cannot be bound as parameters, so they are put into the text from the
    // fixed names of Table_Of, while the code is bound. A code already gone passes without a
    // refusal, unlike in the save.
    c.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(t.table), QLatin1String(t.code)), {code});
}

void Save_Gst_Services(orv::db::Connection& c, const std::vector<Gst_Service>& rows, const QString& user) {
    // Read once before the loop, so all rows of one save carry the same database time.
    const QDateTime now = c.ServerNow();
    for (const Gst_Service& r : rows) {
        // A blank flag counts as active, for updated rows as well as new ones.
        const QString active = r.active.trimmed().isEmpty() ? QStringLiteral("Y") : r.active;
        if (!r.id) {
            // The new number goes to the database only and not back into the row, so the caller
            // has to read the table again to learn it.
            const qint64 id = c.NextVal(QStringLiteral("seq_GST_Services_id"));
            orv::db::Row(QStringLiteral("ZB_FIN_GST_SERVICES"))
                .Set({{"RS_SUPPLY_ID", id},
                      {"RS_SUPPLY_TYPE", r.kind},
                      {"RS_DESCRIPTION", r.description},
                      {"RS_HSN_SAC", r.hsnSac},
                      {"RS_GST_PERC", Opt(r.gstRate)},
                      {"RS_CESS_PERC", Opt(r.cessRate)},
                      {"RS_SUPPLY_ACTIVE_YN", active},
                      {"RS_ENTERED_BY", user},
                      {"RS_ENTERED_DATE", now}})
                .Insert(c);
        } else if (orv::db::Row(QStringLiteral("ZB_FIN_GST_SERVICES"))
                       .Set({{"RS_SUPPLY_TYPE", r.kind},
                             {"RS_DESCRIPTION", r.description.trimmed()},
                             {"RS_HSN_SAC", r.hsnSac},
                             {"RS_GST_PERC", Opt(r.gstRate)},
                             {"RS_CESS_PERC", Opt(r.cessRate)},
                             {"RS_SUPPLY_ACTIVE_YN", active},
                             {"RS_LAST_UPDATE_BY", user},
                             {"RS_LAST_UPDATE_DATE", now}})
                       .Update_Any(c, QStringLiteral("RS_SUPPLY_ID = ?"), {*r.id}) == 0) {
            throw orv::db::Refusal(QStringLiteral("Service ") + QString::number(*r.id) +
                                           QStringLiteral(" is no longer in the table"));
        }
    }
}

} // namespace orv::tax
