/*
 * Runs a form's save from its checks to the reload through the hooks the form has set, and returns
 * false early on a No or a failure it has shown itself. The retry loop encloses the transaction
 * and nothing of the questions before it; what follows the loop runs once, after a commit. The
 * Save button's state comes from two flags, the form's mode and what it shows.
 */
#include "app/kit/Save_Flow.h"

#include "app/App_Conn.h"
#include "app/kit/Document_Rights.h"
#include "platform/db/Acting_For.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "server/Posting.h"

#include <QAbstractButton>
#include <exception>
#include <optional>

namespace orv::ui {

bool Save_Flow::Run() {
    if (viewOnly_) return false;
    if (check) check();
    if (!question.isEmpty() && MsgBox(question, questionStyle, questionTitle) != vbYes) {
        if (!declined.isEmpty()) MsgBox(declined, declinedStyle);
        return false;
    }
    if (confirm && !confirm()) return false;
    if (confirmedCheck) confirmedCheck();
    // The save acts for the form its button belongs to, however the button
    // is wired, and asks the document right it needs with it.
    std::optional<orv::db::Acting_Scope> acting;
    // acting is declared outside the loop, so the scope covers each attempt and also the hooks
    // after the commit. With documentAction 0 the button's own Acting_For is used, if it has one.
    if (documentAction)
        acting.emplace(Document_Action_Acting(button ? button.data() : form.data(), static_cast<Document_Action>(documentAction)));
    else if (const orv::db::Acting_For* a = button ? Acting_Of(button.data()) : nullptr)
        acting.emplace(*a);
    for (int attempt = 1;; ++attempt) {
        messageInformative.clear();  // a run that failed told nothing
        try {
            Wait_Cursor wait;
            auto& c = App_Conn();
            // An exception destroys the transaction and the wait cursor before a catch body
            // starts, so no message box waits for the user with the transaction open.
            orv::db::Transaction trx(c);
            if (write) write(c);
            trx.Commit();
            break;
        } catch (const orv::db::Refusal&) {
            if (failed) failed();
            throw;  // the guard shows it, the transaction over
        } catch (const std::exception& e) {
            if (failed) failed();
            const bool transient = orv::server::Is_Transient_Failure(e);
            // The eighth attempt fails the test attempt < 8 and falls through to the message.
            // failed has run by then, so a repeat starts from the form it has put back.
            if (transient && retry && attempt < 8) continue;
            MsgBox(transient ? orv::server::Transient_Failure_Text()
                             : failureText ? failureText(e) : failurePrefix + Error_Description(e),
                   failureStyle, failureTitle);
            return false;
        }
    }
    if (saved) saved();
    // Comes before reload, so a reload that calls Allow(true) has the last word on the button.
    if (disableAfterSave) Allow(false);
    if (!message.isEmpty()) MsgBox(message, messageStyle, messageTitle, messageInformative);
    if (reload) reload();
    return true;
}

void Save_Flow::View_Only(bool viewOnly) {
    viewOnly_ = viewOnly;
    Apply();
}

void Save_Flow::Allow(bool allowed) {
    allowed_ = allowed;
    Apply();
}

void Save_Flow::Apply() {
    // Both flags must agree: Allow(true) does not enable the button of a view-only form. The
    // QPointer is null once the button is destroyed.
    if (button) button->setEnabled(allowed_ && !viewOnly_);
}

QString Saving_Error_Text(const std::exception& e) {
    const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
    return QStringLiteral("Error Occured while saving\n%1 %2").arg(db ? db->Number : 0).arg(Error_Description(e));
}

} // namespace orv::ui
