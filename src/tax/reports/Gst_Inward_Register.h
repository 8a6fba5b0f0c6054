#pragma once
#include <QDate>
#include <QStringList>

#include <vector>

namespace orv::db { class Connection; }

// The GST inward register: every GST item row of a company's documents
// dated within a range, one line per item, with its tax, registration and
// input-credit columns spelt out. One plain read of the item rows (with the
// document-code names and the parties); the state names are read once.
namespace orv::tax {

constexpr int kRegisterColumns = 47;

struct Register_Heading {
    const char* text;
    int width;  // twips; 0 keeps the grid's default
};
// The 47 headings and widths, in column order.
const Register_Heading* Register_Headings();

// The register's lines, each 47 texts: numbers as they convert to text,
// dates as "dd/MM/yyyy", empty values empty. Ordered by the document code's
// name, transaction type and document number, a document's items by number.
std::vector<QStringList> Read_Inward_Register(orv::db::Connection& c, int company, const QDate& from, const QDate& to);

} // namespace orv::tax
