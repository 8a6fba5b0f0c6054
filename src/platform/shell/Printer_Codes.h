#pragma once
#include <QString>

// The Epson ESC/P control strings that the text reports write inline. The
// printer acts on them; the report viewer interprets or hides them.
namespace orv::shell::prn {

inline const QString FormFeed = QStringLiteral("\x0C");
inline const QString CondensedOn = QStringLiteral("\x0F");
inline const QString CondensedOff = QStringLiteral("\x12");
inline const QString BoldOn = QStringLiteral("\x1B" "E");
inline const QString BoldOff = QStringLiteral("\x1B" "F");
inline const QString Elite = QStringLiteral("\x1B" "M");
inline const QString Pica = QStringLiteral("\x1B" "P");
inline const QString UnderlineOn = QStringLiteral("\x1B" "-1");
inline const QString UnderlineOff = QStringLiteral("\x1B" "-0");

} // namespace orv::shell::prn
