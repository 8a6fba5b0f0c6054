// A kind made from a column's declaration. Kept apart from Typed_Kind.cpp:
// the table of declared columns is made from the migrations when the program
// is built, and the tool that makes it links the data layer without it.
#include "platform/columns/Declared_Columns.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Typed_Kind.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace orv::db {

QString Declared_Column_Type(const QString& table, const QString& column) {
    const QByteArray t = table.trimmed().toUpper().toLatin1(), c = column.trimmed().toUpper().toLatin1();
    const auto before = [](const Declared_Column& d, const std::pair<const char*, const char*>& key) {
        const int byTable = std::strcmp(d.table, key.first);
        return byTable < 0 || (byTable == 0 && std::strcmp(d.column, key.second) < 0);
    };
    const Declared_Column* end = kDeclared_Columns + kDeclared_Column_Count;
    const Declared_Column* at = std::lower_bound(kDeclared_Columns, end, std::pair{t.constData(), c.constData()}, before);
    if (at == end || std::strcmp(at->table, t.constData()) != 0 || std::strcmp(at->column, c.constData()) != 0) return {};
    return QString::fromLatin1(at->type);
}

int Declared_Text_Width(const QString& table, const QString& column) {
    const QString type = Declared_Column_Type(table, column);
    const Column_Type t = Declared_Type(type);
    if (t.kind != Column_Type::Text)
        throw std::logic_error((type.isEmpty() ? QStringLiteral("The schema declares no column %1.%2").arg(table, column)
                                               : QStringLiteral("%1.%2 is no text column but %3").arg(table, column, type))
                                   .toStdString());
    return t.width;
}

} // namespace orv::db

namespace orv::typed {

Kind Kind::Of_Column(const QString& table, const QString& column) {
    const QString type = orv::db::Declared_Column_Type(table, column);
    if (type.isEmpty())
        throw std::logic_error(QStringLiteral("The schema declares no column %1.%2").arg(table, column).toStdString());
    try {
        return Of_Type(type);
    } catch (const std::logic_error&) {
        throw std::logic_error(QStringLiteral("No kind reads %1.%2, a column of %3").arg(table, column, type).toStdString());
    }
}

} // namespace orv::typed
