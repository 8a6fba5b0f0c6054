/*
 * Sets up the shared opening-items form for employees: type E is fixed, the list is unfiltered and
 * the security column is hidden.
 */
#include "parties/forms/OPB_Employees.h"

namespace {

Opening_Member Member() {
    Opening_Member m;
    m.partyLabel = QStringLiteral("Employee");
    m.partyType = QStringLiteral("E");
    m.year = QStringLiteral("2004");
    m.securityHidden = true;
    m.partySql = QStringLiteral("SELECT EM_NAME AS Employee, EM_EMP_CODE FROM ZB_EMPMST ORDER BY EM_NAME");
    m.partyTitle = QStringLiteral("Select Employee");
    return m;
}

} // namespace

OPB_Employees::OPB_Employees() : OPB_Party_Form(Member()) {}
