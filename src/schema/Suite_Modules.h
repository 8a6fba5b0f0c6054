#pragma once
#include <QString>
#include <QStringList>

// The modules of the suite that share the user, menu and access tables,
// by their module code. This program is module 3.
namespace orv::security {

constexpr int kThisModule = 3;

// The names of modules 1 to 5, in code order (the lists of the user and
// access listings offer them so).
QStringList Suite_Module_Names();
// The name of a module code; empty for a code outside 1 to 5.
QString Suite_Module_Name(int code);
// The code of a name of that list; 0 for any other text.
int Suite_Module_Code(const QString& name);

} // namespace orv::security
