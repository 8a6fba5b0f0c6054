#pragma once
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

// The groupwise listing of expense types, ExpType.txt: each expense group's
// description in bold, underlined with dashes, and under it its expense
// types, code and description; pages of 65 lines under a 6-line heading.
namespace orv::expenses {

struct Exp_Type_Row {
    QString group;      // EP_GROUP
    QString groupDesc;  // the group's lookup description
    QString code;       // EP_EXPCODE
    QString desc;       // EP_DESC
};

// The expense types whose group has a lookup row (record type 29), of one
// group or (`group` empty) of all; grouped by group code, the codes of a
// group in numeric order.
std::vector<Exp_Type_Row> Read_Exp_Type_Listing(orv::db::Connection& c, const QString& group);

// Writes the listing into `path`, replacing it. With no rows the file holds
// the page heading alone. Throws std::runtime_error when the file cannot be
// written.
void Write_Exp_Type_Listing(const std::vector<Exp_Type_Row>& rows, const QString& path);

} // namespace orv::expenses
