#pragma once
#include "parties/core/Party_Ledger.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The depositors' ledger for the tax audit, DepAudit.txt: per parent
// depositor its name line, its opening, every line of the period with the
// particulars wrapped and the running balance at the end of each day and of
// the depositor; pages of 65 lines under a 14-line heading.
namespace orv::parties {

struct Dep_Audit_Heading {
    QString company;        // the company's name
    QString depositor;      // the chosen parent's short name; empty for all
    QString glCodes;        // the GL box as shown
    QDate from, to;
    QDateTime runDate;
};

// Writes the report into `path` (replacing it). Returns false when the
// period has no line: the file then holds the heading, the end line and the
// closing codes only.
bool Write_Dep_Audit_Report(const Depositor_Audit& audit, const Dep_Audit_Heading& h, const QString& path);

} // namespace orv::parties
