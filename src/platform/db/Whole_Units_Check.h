#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// The test build reads every statement as the data layer sends it, after
// every .arg, join and constant is in, on either database, by the
// whole-units rule (platform/db/Whole_Units_Rule.h) over the schema's
// columns as the build's reader of the migrations lists them: a statement
// that sums or reckons a decimal column outside whole units is the
// program's fault, stopped before it goes. A SQL function or view is read
// at its definition, when the schema is made. What a text reckons is read
// once per text (and database): the same text sent again costs a look-up.
// The program never starts it, and pays one test of a null pointer per
// statement.
namespace orv::db {

// Starts reading every statement of every connection. `listing`: the
// schema's columns and views as orvelle-declared-columns --json prints
// them; `allowed`: the text of the rule's allowed list
// (scripts/sql-whole-units-allowed.txt), whose entries let the expression
// they name stand in any statement (a sent statement knows no file);
// `fault`: told of each statement refused, in words naming the statement,
// what it reckons and the column, before the statement is stopped by a
// std::logic_error of the same words. A malformed listing or list is the
// program's fault (std::logic_error).
void Read_Statements_Sent(const QByteArray& listing, const QString& allowed,
                          std::function<void(const QString& message)> fault);

// For a test of the data layer's own reading of what a reckoned decimal
// gives back (a column's type, a driver's value): the statements sent on
// this thread while it lives are not read.
class Whole_Units_Unread {
public:
    Whole_Units_Unread();
    ~Whole_Units_Unread();
    Whole_Units_Unread(const Whole_Units_Unread&) = delete;
    Whole_Units_Unread& operator=(const Whole_Units_Unread&) = delete;
};

// Whether an entry of the allowed list (its expression) names the
// expression a hit shows: the same text, an <expr> or a <whole units> of
// the entry standing for any operand, and an entry cut short ("...")
// standing for the expressions it begins.
bool Allowed_Expression(const QString& entry, const QString& shown);

} // namespace orv::db
