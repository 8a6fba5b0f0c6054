#pragma once
#include <QWidget>

class QTextBrowser;

// The program's help: a short manual kept in the program's resources, shown
// in a window of its own. F1 opens it from any window once
// Install_Help_Key has been given the main window.
namespace orv::shell {

class Help_Window : public QWidget {
    Q_OBJECT
public:
    explicit Help_Window(QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

// Shows the help window (one for the whole program), at the named section
// of the manual when one is given ("reports", "printing", ...).
Help_Window* Show_Help(const QString& section = QString());
// The help window while it is open, else nullptr.
Help_Window* Current_Help();
// Makes F1 open the help anywhere in the program.
void Install_Help_Key(QWidget* mainWindow);

} // namespace orv::shell
