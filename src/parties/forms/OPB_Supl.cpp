/*
 * Passes the supplier settings, filled into an Opening_Member, to the OPB_Party_Form constructor
 * and adds no behaviour of its own.
 */
#include "parties/forms/OPB_Supl.h"

namespace {

Opening_Member Member() {
    Opening_Member m;
    m.partyLabel = QStringLiteral("Supplier");
    m.partyType = QStringLiteral("S");
    m.year = QStringLiteral("2004");
    m.securityColumns = false;
    m.fromPeriodHidden = true;
    m.security = Opening_Member::Security::None;
    m.storesInterestPeriod = false;
    m.hints = true;
    m.listingPicture = true;
    m.typedFilter = true;
    m.partySql = QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST WHERE UPPER(SM_NAME) LIKE ? "
                                "ESCAPE '!' ORDER BY SM_NAME");
    m.partyTitle = QStringLiteral("Select Supplier");
    // The query returns the code first and the name second, the reverse of the struct's defaults
    // of 2 and 1.
    m.partyCodeColumn = 1;
    m.partyTextColumn = 2;
    m.partyShown = 2;
    m.amountHeading = QStringLiteral("Balance Amount");
    return m;
}

} // namespace

OPB_Supl::OPB_Supl() : OPB_Party_Form(Member()) {}
