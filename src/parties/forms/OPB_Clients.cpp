/*
 * Sets up the shared opening-items form for clients: type C is fixed and the text typed in the
 * party box narrows the list.
 */
#include "parties/forms/OPB_Clients.h"

namespace {

Opening_Member Member() {
    Opening_Member m;
    m.partyLabel = QStringLiteral("Client");
    m.partyType = QStringLiteral("C");
    m.year = QStringLiteral("2015");
    m.hints = true;
    m.listingPicture = true;
    // Goes with the placeholder in partySql, for which Pick_Party then supplies the value.
    m.typedFilter = true;
    m.partySql = QStringLiteral("SELECT CM_NAME AS Client, CM_CLIENT_NO FROM ZB_CLIENTMST WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' "
                                "ORDER BY CM_NAME");
    m.partyTitle = QStringLiteral("Select Client");
    return m;
}

} // namespace

OPB_Clients::OPB_Clients() : OPB_Party_Form(Member()) {}
