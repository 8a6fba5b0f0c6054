/*
 * Maps the suite's module codes to names and back through one ordered list: a code is the name's
 * position plus one, so order matters.
 */
#include "schema/Suite_Modules.h"

namespace orv::security {

QStringList Suite_Module_Names() {
    return {QStringLiteral("Broking"), QStringLiteral("Depository"), QStringLiteral("Orvelle"), QStringLiteral("HR"),
            QStringLiteral("Risk")};
}

QString Suite_Module_Name(int code) { return code >= 1 && code <= 5 ? Suite_Module_Names().at(code - 1) : QString(); }

int Suite_Module_Code(const QString& name) {
    const int i = Suite_Module_Names().indexOf(name);
    return i < 0 ? 0 : i + 1;
}

} // namespace orv::security
