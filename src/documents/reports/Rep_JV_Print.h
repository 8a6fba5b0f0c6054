#pragma once
#include <QtGlobal>

class QString;

// The journal print: one journal document of any kind (entered, memo,
// generated, the year-end profit and loss journal) as "jv.txt" in the user's
// folder, then offered for viewing or printing. A failure throws, for the
// handler's guard to show ("Error : " and its description).
void Print_JV(qint64 trxId);

// Writes the file only and returns its path.
QString Write_JV_Print(qint64 trxId);
