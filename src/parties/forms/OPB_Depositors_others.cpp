/*
 * Sets up the shared opening-items form without a fixed party type, so the user must choose
 * depositor or other.
 */
#include "parties/forms/OPB_Depositors_others.h"

namespace {

Opening_Member Member() {
    Opening_Member m;
    m.partyLabel = QStringLiteral("Party");
    m.year = QStringLiteral("2012");
    m.securityHidden = true;
    m.partyTitle = QStringLiteral("Select Party");
    return m;
}

} // namespace

OPB_Depositors_others::OPB_Depositors_others() : OPB_Party_Form(Member(), "Cmd_client") {}
