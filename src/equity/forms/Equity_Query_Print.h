#pragma once
// The equity queries' text report: what the grid shows, each column at its
// print width (its ColData), written into the user's data folder and sent
// to the printer.
#include "platform/ui/Form_Fwd.h"

#include <QString>

void Print_Equity_Query(orv::ui::PrintGrid& pg, const QString& company, const QString& title, int option,
                        const QString& fileName);
