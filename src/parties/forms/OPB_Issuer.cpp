/*
 * Sets up the shared opening-items form for issuers, picked from the security master, with the
 * narrower grid that has no security columns.
 */
#include "parties/forms/OPB_Issuer.h"

namespace {

Opening_Member Member() {
    Opening_Member m;
    m.partyLabel = QStringLiteral("Issuer");
    m.partyType = QStringLiteral("I");
    m.year = QStringLiteral("2004");
    m.securityColumns = false;
    m.security = Opening_Member::Security::Party;
    m.hints = true;
    m.listingPicture = true;
    m.partySql = QStringLiteral("SELECT SC_SHORTNAME AS Security, SC_SERIES AS Series, SC_SECURITY_ID FROM ZB_SECURITYMST "
                                "ORDER BY SC_SHORTNAME");
    m.partyTitle = QStringLiteral("Select Security");
    // SC_SECURITY_ID, the third column, becomes the party code, which Collect also stores as the
    // items' security.
    m.partyCodeColumn = 3;
    m.partyTextColumn = 1;
    m.partyShown = 2;
    m.amountHeading = QStringLiteral("Balance Amount");
    return m;
}

} // namespace

OPB_Issuer::OPB_Issuer() : OPB_Party_Form(Member()) {}
