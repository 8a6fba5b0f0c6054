#pragma once
#include "platform/db/Typed_Figure.h"

#include <QString>

#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// The GST masters: HSN codes (goods), SAC codes (services) and the GST
// goods and services with their rates that the vouchers' GST grids offer.
namespace orv::tax {

enum class Gst_Code_Kind { Hsn, Sac };

// A row of ZB_GST_HSN_MST or ZB_GST_SAC_MST.
struct Gst_Code {
    QString code;
    QString description;
    QString gstType;     // SUPPLY_TYPE: G, E or N
    bool stored = false; // the table holds the row under this code
};

// Writes the rows in one transaction of the caller: a new row is inserted
// (its description as typed), a stored one updated by its code (the
// description trimmed). The caller passes only the rows that changed.
void Save_Gst_Codes(orv::db::Connection& c, Gst_Code_Kind kind, const std::vector<Gst_Code>& rows);
// Deletes a code at once (outside any transaction).
void Delete_Gst_Code(orv::db::Connection& c, Gst_Code_Kind kind, const QString& code);

// A row of ZB_FIN_GST_SERVICES.
struct Gst_Service {
    std::optional<int> id;          // RS_SUPPLY_ID; nullopt for a new row
    QString kind;                   // RS_SUPPLY_TYPE: G goods, S services
    QString description;
    QString hsnSac;
    // Percent, exactly as typed; nullopt stores an empty rate.
    std::optional<orv::money::Figure> gstRate;
    std::optional<orv::money::Figure> cessRate;
    QString active;                 // "Y" / "N"; empty stores "Y"
};

// Inserts the new rows (ids from seq_GST_Services_id, entered stamps) and
// updates the stored ones by id (update stamps), in the caller's transaction.
void Save_Gst_Services(orv::db::Connection& c, const std::vector<Gst_Service>& rows, const QString& user);

} // namespace orv::tax
