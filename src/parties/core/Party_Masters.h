#pragma once
#include <QString>

// The master of each party type as a ledger line's party code meets it:
// the table, the join on m (the master) and t (the line), numeric keys
// compared as text as the ledger keeps every party code, and the columns
// that name the party.
namespace orv::parties {

struct Party_Master {
    const char* type;       // C, I, S, E, D or O
    const char* table;
    const char* join;
    const char* name;       // the master's name column
    const char* shortName;  // the name the outstanding reports print (an issuer's short name)
    const char* tax;        // the tax code beside the name, or NULL
};

// Nothing for a letter that is no party type.
const Party_Master* Party_Master_Of(const QString& type);

} // namespace orv::parties
