#pragma once
// What the asset enquiry's forms share: the save that reports its refusal
// after the rollback, the code the lists show, and the lookup pick lists.
#include <QString>

#include <functional>
#include <optional>

class QDate;
class QLineEdit;
namespace orv::db { class Connection; class Field; }

// Runs `write` in one transaction and commits. A refusal of the rules
// ("Asset no longer on file", "Asset ... was changed by another user") is
// shown alone, any other failure as "Error : " and its description, both
// after the rollback; true when committed.
bool Save_Asset_Change(const std::function<void(orv::db::Connection&)>& write);

// The code an asset is listed by: its code, "/", and its lease id or nothing.
// `alias` prefixes the register's columns ("h." or empty).
QString Asset_Display_Code_Sql(const QString& alias = QString());

// A lookup pick list of record type `recType` (code "00", which names the
// type, never offered): the description into the box, the code into its
// Tag. `activeOnly` offers only codes in use; `descFirst` lists the
// description before the code (locations and asset groups), in description
// order, else the code first in code order.
void Pick_Lookup(QLineEdit* box, int recType, const QString& title, bool activeOnly, bool descFirst = false);

// A stored amount as its plain text ("1250", "1250.5"); empty for none.
QString Stored_Number_Text(const orv::db::Field& f);

// A typed amount as the saves take it: nothing for an empty text, false
// in `ok` for a text that is no amount (more than two decimals included).
std::optional<qint64> Typed_Amount(const QString& text, bool& ok);
// A typed or cell date: an invalid date for an empty text (or the empty
// mask), false in `ok` for a text that is no date.
QDate Typed_Date(const QString& text, bool& ok);
