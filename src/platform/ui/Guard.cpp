#include "platform/ui/Guard.h"

#include "platform/db/DbError.h"

namespace orv::ui {

QString Error_Description(const std::exception& e) {
    if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e)) return db->Description;
    return QString::fromUtf8(e.what());
}

bool Guard(const std::function<void()>& handler, int style) {
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error : ") + Error_Description(e), style);
    } catch (...) {
        MsgBox(QStringLiteral("Error : unknown failure"), style);
    }
    return false;
}

} // namespace orv::ui
