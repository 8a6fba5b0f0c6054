#include "platform/ui/Guard.h"
#include "platform/ui/Guard_Event.h"

#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Form.h"

#include <QWidget>

namespace orv::ui {

QString Error_Description(const std::exception& e) {
    if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e)) return db->Description;
    return QString::fromUtf8(e.what());
}

namespace {

QWidget* Refused_Control(const orv::db::Refusal& r, QObject* context) {
    if (r.focus) return qobject_cast<QWidget*>(r.focus.data());
    if (r.focusName.isEmpty() || !context) return nullptr;
    if (context->objectName() == r.focusName) return qobject_cast<QWidget*>(context);
    if (auto* w = context->findChild<QWidget*>(r.focusName)) return w;
    if (auto* widget = qobject_cast<QWidget*>(context); widget && widget->window() != widget)
        return widget->window()->findChild<QWidget*>(r.focusName);
    return nullptr;
}

} // namespace

bool Guard(const std::function<void()>& handler, int style, QObject* context) {
    try {
        handler();
        return true;
    } catch (const orv::db::Refusal& r) {
        // Looked up before the box: the box's own event loop may run deferred deletes.
        QPointer<QWidget> control = Refused_Control(r, context);
        MsgBox(r.text, r.style, r.title);
        if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
            control->setFocus();
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error : ") + Error_Description(e), style);
    } catch (...) {
        MsgBox(QStringLiteral("Error : unknown failure"), style);
    }
    return false;
}

QObject* Owning_Form(QObject* object) {
    for (QObject* o = object; o; o = o->parent())
        if (qobject_cast<Form*>(o)) return o;
    return object;
}

bool Guard_Event(QObject* control, const std::function<void()>& emitter) {
    return Guard(emitter, vbOKOnly, Owning_Form(control));
}

} // namespace orv::ui
