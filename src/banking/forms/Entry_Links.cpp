/*
 * Finds a form by its class name, sets its properties and controls from text pairs, calls its
 * loading method by name if one is given, and then shows it.
 */
#include "banking/forms/Entry_Links.h"

#include "app/kit/Document_Form.h"
#include "platform/ui/Form.h"

#include <QMetaObject>

bool Open_Entry_Form(const char* name, std::initializer_list<std::pair<const char*, const char*>> settings,
                     const char* method, qint64 trxId, const QString& docCode) {
    orv::ui::Form* form = orv::ui::Form_By_Name(QString::fromLatin1(name));
    if (!form) return false;
    // A document typed there and not saved is asked about before the
    // settings below change the window for the one to be loaded.
    if (auto* doc = dynamic_cast<Document_Form*>(form); doc && method && !doc->May_Replace_Document()) return true;
    for (const auto& [key, value] : settings) {
        const QString k = QString::fromLatin1(key);
        const bool on = QLatin1String(value) != QLatin1String("0");
        if (k.endsWith(QLatin1String(".Visible")) || k.endsWith(QLatin1String(".Enabled"))) {
            // Controls are looked up on a loaded form, so loading comes first; a name that matches
            // no control is skipped.
            form->Ensure_Loaded();
            if (QWidget* w = form->Control(k.section(QLatin1Char('.'), 0, 0))) {
                if (k.endsWith(QLatin1String(".Visible"))) w->setVisible(on);
                else w->setEnabled(on);
            }
        } else {
            form->setProperty(key, QString::fromLatin1(value));
        }
    }
    if (method) {
        form->Ensure_Loaded();
        // The method is matched by its arguments at run time: a null docCode calls the version
        // taking the id alone. If no such method exists, the form is not shown.
        const bool called = docCode.isNull()
                                ? QMetaObject::invokeMethod(form, method, Q_ARG(qint64, trxId))
                                : QMetaObject::invokeMethod(form, method, Q_ARG(qint64, trxId), Q_ARG(QString, docCode));
        if (!called) return false;
    }
    form->Show();
    return true;
}
