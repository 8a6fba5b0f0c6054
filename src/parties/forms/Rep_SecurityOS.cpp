/*
 * Configures the shared outstanding form for bills with a security: title, caption, a filter by
 * security and the writer function that produces the report.
 */
#include "parties/forms/Rep_SecurityOS.h"

#include "parties/reports/Party_OS_Reports.h"

Rep_SecurityOS::Rep_SecurityOS()
    : Outstanding_Report_Form({.title = QStringLiteral("Security wise OutStanding Report"),
                               .otherPartiesCaption = QStringLiteral("Other Parties"),
                               .filter = orv::parties::Outstanding_Report_Kind::Filter::Security,
                               .write = &orv::parties::Print_Security_OS_Detail}) {}
