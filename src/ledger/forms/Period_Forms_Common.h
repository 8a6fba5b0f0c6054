#pragma once
// What the calendar's forms share: the company pick, the calls of the
// open-close routines with their typed positional parameters, and the
// dates as these forms show them.
#include "platform/db/Command.h"

#include <QDate>
#include <QString>
#include <vector>

class QLineEdit;
namespace orv::ui { class Form; }

namespace orv::periods {

// The company pick list of these forms; the name into the box, the id into
// its Tag, or both emptied. True when a company was chosen.
bool Pick_Company(QLineEdit* box);

// Parameters as the routines take them: the company numeric of size 2,
// periods as dates, runs as text of size 2, years as text of size 4.
orv::db::ProcParam Company_Param(const QString& companyTag);
orv::db::ProcParam Date_Param(const QDate& date);
orv::db::ProcParam Text_Param(const QString& text, int size);
// Calls a routine on the program's connection, in its transaction if one
// is open; a failure comes back as DbError.
void Call_Routine(const QString& name, std::vector<orv::db::ProcParam> params);

// "01-Apr-2004", "01/04/2004", "1-Apr-2004": dates as the forms show them.
QString Dd_Mon_Yyyy(const QDate& date);
QString Dd_Mm_Yyyy(const QDate& date);

// Places a form at Top 1500, Left 2000 twips.
void Place_Top_Left(orv::ui::Form& form);

// Amounts in the grids of these forms, shown with two decimals.
QString Amount_Text(qint64 paise);

} // namespace orv::periods
