#pragma once
#include "ledger/core/GL_Group_Tree.h"
#include "ledger/core/cGroups.h"
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace orv::db { class Connection; }
namespace orv::shell { class Report_File; }

// The grouped statement of a GL group: the group's tree with the closing of
// every GL code and the total of every heading in up to four columns (runs
// of periods, or one run at a day), written depth by depth as a text report
// for the dot-matrix printer and as the rows of a workbook.
namespace orv::ledger {

// One column's node collection from the group's rows (Read_Group_Rows):
// each row a node under its level, its
// amount (ten-thousandths) from Node_Amounts over the closings.
cGroups Build_Column(const std::vector<orv::glgroups::Group_Row>& rows, const std::map<QString, qint64>& closings);

// What the heading lines say.
struct Statement_Heading {
    QString title, company, group;
    bool memo = false;
    bool daily = false;
    QDate date;      // the first column's period, or the day
    QString suplNo;  // the first column's run
    std::vector<QDate> columnPeriods;  // every column in use (period statement)
};

// The width a statement of that many columns takes: 84, 104, 124 or 136.
int Report_Length(int columns);

// "#,0.00" of the absolute amount, right-aligned in 17 characters; a wider
// amount is written whole.
QString Statement_Amount(qint64 paise);

// Writes the statement into the file (from its printer codes to its last
// line) and gives the workbook's rows, eight cells each. `columns` holds the
// collection of each column in use, the first giving the tree.
void Write_Group_Statement(orv::shell::Report_File& f, const Statement_Heading& h,
                           const std::vector<const cGroups*>& columns, std::vector<QStringList>& exportRows);

// The GL codes (with their descriptions, by code) of the account types that
// have a balance for the company in the period (any run; memo journals with
// `memo`; null amounts read as 0) and that the group lacks; dummy codes
// left out. `glFilter` holds conditions on GB_GLCODE (the salary GL codes).
std::vector<std::pair<QString, QString>> Gl_Codes_Outside_Group(orv::db::Connection& c, int company, int groupId,
                                                                const QDate& period, const QStringList& accTypes,
                                                                bool memo, const orv::db::Sql_Filter& glFilter);

} // namespace orv::ledger
