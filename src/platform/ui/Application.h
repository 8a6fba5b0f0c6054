#pragma once
#include <QApplication>
#include <QByteArray>

namespace orv::ui {

// Qt looks for the user's runtime folder (XDG_RUNTIME_DIR) while the
// application object is made, and warns when the session names none (a
// login without a session manager, a container, a test run). The program
// then gives Qt one of the user's alone before it looks: orvelle-runtime-UID
// in the temporary folder, made with mode 0700 and kept, or taken when it is
// a private folder of the user's; when it is not (another user made the
// name first), a fresh one of this run's, removed at the end.
class Runtime_Folder {
protected:
    Runtime_Folder();
    ~Runtime_Folder();

private:
    QByteArray made_;
};

} // namespace orv::ui

// The program's application object (the program's, the tests' and the
// scenario runner's alike, so that the tests meet what the user meets).
//
// Handlers run inside Guard: those bound with On(), and every event of the
// grid and of the date box. An exception that escapes all the same (a
// handler connected otherwise, a widget's own event code) would cross Qt's
// event loop and end the program with the user's unsaved work. notify is
// the last place that sees it: the transaction the event began on the
// shared connection and left open is rolled back, the exception is shown
// as Guard shows it (a refusal as it stands, anything else as "Error : "
// and its description) and the program goes on with its next event.
namespace orv::ui {

// (Runtime_Folder comes first: it is made before QApplication, and goes after.)
class Application : private Runtime_Folder, public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace orv::ui
