#pragma once
#include "platform/ui/Message_Box.h"

#include <QPointer>
#include <QString>
#include <exception>
#include <functional>

class QAbstractButton;
namespace orv::db { class Connection; }

namespace orv::ui {

// The one sequence of a form's Save, and the Save button's state:
//
//     checks (throw orv::db::Refusal: shown as it stands, the focus on the
//     control it names) -> the question (and a further one, asked after a
//     Yes: a figure that does not agree) -> the checks of a confirmed save ->
//     one transaction: write -> commit -> the form's own state (marks,
//     stamps) -> the Save button -> the message -> the reload.
//
// A form that asks first puts its checks after the question. A refusal
// or any failure ends the transaction (rolled back) before anything is
// shown: a refusal goes on to the handler's guard, any other failure is
// shown here, as "Error : " and its description unless the form words it
// otherwise (`failurePrefix`, or `failureText` for wording of its own), after `failed` has put the form back (the stamps of an update
// that did not happen). A deadlock or serialisation failure between clients
// (PostgreSQL's 40P01, 40001: server::Is_Transient_Failure) is no fault of
// the record: a form whose write can run again whole (`retry`) is saved
// again, up to eight times, and one that still fails, or a form without
// `retry`, is told in the program's own words for every form alike
// (server::Transient_Failure_Text: nothing was saved, save again), never in
// the server's. A form declares its flow once, in its constructor:
//
//     save_.button = Cmd_Save;
//     save_.check = [this] { if (Txt_Title->text().isEmpty()) throw Refusal("Title cannot be blank", vbInformation).Focus(Txt_Title); };
//     save_.question = QStringLiteral("Are you sure ?");
//     save_.write = [this](orv::db::Connection& c) { ...; row.Insert(c); };
//     save_.saved = [this] { stamps_->Show_Updated(); };
//     save_.message = QStringLiteral("Record Saved");
//
// and its Save button's handler is `save_.Run();`. `View_Only(true)` in
// Form_Load keeps the button disabled for good (the form's mode is fixed when
// it opens); `Allow(bool)` follows what is shown (a posted document, a
// record loaded view-only) within that.
struct Save_Flow {
    QPointer<QAbstractButton> button;       // the Save button whose state the flow keeps

    std::function<void()> check;            // throws orv::db::Refusal
    QString question;                       // empty: the save asks nothing
    int questionStyle = vbYesNo;
    QString questionTitle;
    QString declined;                       // told after a No to the question; empty: nothing said
    int declinedStyle = vbInformation;
    std::function<bool()> confirm;          // a further question once the user said Yes; false ends the save, saying nothing
    std::function<void()> confirmedCheck;   // once the user said Yes; throws orv::db::Refusal

    // A document form's save: the right of its kind it needs
    // (Document_Action, app/kit/Document_Rights.h), asked in the transaction,
    // for the kind of the form of `button`, or of `form` for a save with no
    // button of its own.
    int documentAction = 0;
    QPointer<QObject> form;
    std::function<void(orv::db::Connection&)> write;   // inside the transaction; throws to roll back
    // The write reads the form afresh each time and keeps nothing of a run
    // that failed: a transient failure runs the transaction again (after
    // `failed`).
    bool retry = false;
    std::function<void()> saved;            // after the commit: the form's own state
    bool disableAfterSave = false;          // a saved record is saved again only once reloaded
    QString message;                        // empty: nothing said
    // Words below the message, in its informative text: what the write did
    // beyond the record itself (the journals a change booked). The write
    // sets it; each run starts it empty.
    QString messageInformative;
    int messageStyle = vbInformation;
    QString messageTitle;
    std::function<void()> reload;           // last

    std::function<void()> failed;           // after a rollback, before the message
    QString failurePrefix = QStringLiteral("Error : ");
    std::function<QString(const std::exception&)> failureText;   // instead of the prefix and description
    int failureStyle = vbOKOnly;
    QString failureTitle;

    // Runs the sequence; true when the record was saved. Nothing happens
    // while the flow is view-only (the button is what the user clicks: a
    // form still enabling it itself keeps working).
    bool Run();

    // The mode fixed at open: a view-only form never enables Save.
    void View_Only(bool viewOnly);
    bool Is_View_Only() const { return viewOnly_; }
    // Whether what is shown may be saved (within the mode).
    void Allow(bool allowed);

private:
    void Apply();
    bool viewOnly_ = false;
    bool allowed_ = true;
};

// A failure as many saves word it: "Error Occured while saving", a line
// break, the database error's number (0 for any other failure), a blank and
// the description. For `failureText`.
QString Saving_Error_Text(const std::exception& e);

} // namespace orv::ui
