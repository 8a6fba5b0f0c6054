/*
 * Configures the shared outstanding form for the opening items: title, caption, a filter by GL
 * codes and the writer function that produces the report.
 */
#include "parties/forms/Rep_PartyOS_Op.h"

#include "parties/reports/Party_OS_Reports.h"

Rep_PartyOS_Op::Rep_PartyOS_Op()
    : Outstanding_Report_Form({.title = QStringLiteral("Party OutStanding (Opening) Report"),
                               .otherPartiesCaption = QStringLiteral("Other Paries"),
                               .filter = orv::parties::Outstanding_Report_Kind::Filter::Gl_Codes,
                               .write = &orv::parties::Print_Party_OS_Opening}) {}
