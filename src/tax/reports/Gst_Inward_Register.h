#pragma once
#include <QDate>
#include <QStringList>

#include <vector>

namespace orv::db { class Connection; }

// The GST inward register: every GST item row of a company's documents
// dated within a range, one line per item, with its tax, registration and
// input-credit columns spelt out in C++ from one plain read of the item rows
// and their document-code names; the state and party names are read once
// (not per row, and not joined: a join to the party union costs seconds on
// a year of items).
namespace orv::tax {

constexpr int kRegisterColumns = 47;

struct Register_Heading {
    const char* text;
    int width;  // twips; 0 keeps the grid's default
};
// The 47 headings and widths, in column order.
const Register_Heading* Register_Headings();

// The register's lines, each 47 texts: amounts with two decimals (kept
// unrounded in the rows), other numbers as they convert to text,
// dates as "dd/MM/yyyy", empty values empty. Ordered by the document code's
// name, transaction type and document number, a document's items by number.
std::vector<QStringList> Read_Inward_Register(orv::db::Connection& c, int company, const QDate& from, const QDate& to);

} // namespace orv::tax
