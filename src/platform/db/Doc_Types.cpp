/*
 * Converts document values to and from text. The company readers all rest on Company_Of and differ
 * in what they give for a text that is no whole number.
 */
#include "platform/db/Doc_Types.h"

namespace orv::doc {

QString Doc_No_Text(Doc_No no) { return QString::number(no.value()); }

// A number too wide for an int gives nothing too, while "0" succeeds as the null id.
std::optional<Company_Id> Company_Of(const QString& text) {
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return Company_Id(id);
}

Company_Id Company_In(const QString& text) { return Company_Of(text).value_or(Company_Id()); }

QVariant Company_Key(const QString& text) {
    const std::optional<Company_Id> id = Company_Of(text);
    return id ? QVariant(*id) : QVariant(text);
}

Side Side_Of(const QString& letter) {
    if (letter == QLatin1String("D")) return Side::Dr;
    if (letter == QLatin1String("C")) return Side::Cr;
    return Side::None;
}

QString Side_Letter(Side side) {
    switch (side) {
    case Side::Dr: return QStringLiteral("D");
    case Side::Cr: return QStringLiteral("C");
    case Side::None: break;
    }
    return QString();
}

} // namespace orv::doc
