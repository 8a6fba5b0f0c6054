#pragma once
#include <QtGlobal>

class QString;

// The journal print: one journal document of any kind (entered, memo,
// generated, the year-end profit and loss journal) as "jv.txt" in the user's
// folder, then offered for viewing or printing. Reports its own failures.
void Print_JV(qint32 trxId);

// Writes the file only and returns its path (empty after a failure, which
// has been shown).
QString Write_JV_Print(qint32 trxId);
