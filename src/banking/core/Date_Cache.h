#pragma once
// Dates of a long listing read by their text once: its lines share few days.
#include "platform/db/Recordset.h"

#include <QDate>
#include <QHash>

namespace orv::banking {

struct Date_Cache {
    QHash<QString, QDate> dates;
    QDate operator()(const orv::db::Field& f) {
        if (f.IsNull()) return QDate();
        const int t = f.Value.typeId();
        if (t == QMetaType::QDate || t == QMetaType::QDateTime) return f.Date();
        const QString text = f.Value.toString().left(10);
        auto it = dates.constFind(text);
        if (it == dates.constEnd()) it = dates.insert(text, f.Date());
        return *it;
    }
};

} // namespace orv::banking
