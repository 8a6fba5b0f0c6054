#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/db/DbError.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QString>
#include <exception>

namespace orv::expenses {

// A voucher save's failure as the expense forms word it: a database error as
// "Error Occured while saving", the line break the form has always shown, its
// number, a blank and its description, critical, titled "Error"; any other
// failure as the guard words one ("Error : " and its description).
inline void Word_Voucher_Save_Failure(orv::ui::Save_Flow& flow, const QString& lineBreak) {
    flow.failureText = [lineBreak](const std::exception& e) {
        if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e))
            return QStringLiteral("Error Occured while saving") + lineBreak +
                   QStringLiteral("%1 %2").arg(db->Number).arg(db->Description);
        return QStringLiteral("Error : ") + orv::ui::Error_Description(e);
    };
    flow.failureStyle = orv::ui::vbCritical;
    flow.failureTitle = QStringLiteral("Error");
}

} // namespace orv::expenses
