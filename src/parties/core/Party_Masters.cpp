/*
 * Maps a party type letter to the SQL texts that join its master to a ledger line and name the
 * party.
 */
#include "parties/core/Party_Masters.h"

namespace orv::parties {

namespace {
// These texts become part of statements and are not bound, so they must stay constants. The
// summary tests for the exact spelling NULL.
const Party_Master kMasters[] = {
    {"C", "ZB_CLIENTMST", "m.CM_CLIENT_NO = t.TM_PARTYCODE", "m.CM_NAME", "m.CM_NAME", "NULL"},
    {"I", "ZB_SECURITYMST", "CAST(m.SC_SECURITY_ID AS VARCHAR(20)) = t.TM_PARTYCODE", "m.SC_NAME", "m.SC_SHORTNAME", "NULL"},
    {"S", "ZB_SUPLMST", "m.SM_SUPPLIER_CODE = t.TM_PARTYCODE", "m.SM_NAME", "m.SM_NAME", "m.SM_TAX_CODE"},
    {"E", "ZB_EMPMST", "m.EM_EMP_CODE = t.TM_PARTYCODE", "m.EM_NAME", "m.EM_NAME", "NULL"},
    {"D", "ZB_DEPOSITORS", "m.DE_CODE = t.TM_PARTYCODE", "m.DE_NAME", "m.DE_NAME", "NULL"},
    {"O", "ZB_OTHER_PARTIES", "CAST(m.OP_PARTY_CODE AS VARCHAR(20)) = t.TM_PARTYCODE", "m.OP_NAME", "m.OP_NAME", "NULL"},
};
} // namespace

// The match is exact, so a small letter or an empty type gives nullptr. The result points into
// static data and is not to be freed.
const Party_Master* Party_Master_Of(const QString& type) {
    for (const auto& m : kMasters)
        if (type == QLatin1String(m.type)) return &m;
    return nullptr;
}

} // namespace orv::parties
