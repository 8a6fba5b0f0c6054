#pragma once
#include <QMainWindow>

class QLabel;
class QMdiArea;
namespace orv::ui { class StatusBar; }

// The main window: the parent of every form, with the status bar whose first
// panel shows the hint of the field that has the focus. It runs the start-up
// (connect, version gate, session values, login). Closing it unloads the
// forms, newest first; unless one of them keeps its work (its unload step
// cancels: it comes to the front and the program stays), the session ends,
// once, and the program with it.
class Appl_MDI : public QMainWindow {
    Q_OBJECT
public:
    explicit Appl_MDI(const QString& settings_file_path);
    ~Appl_MDI() override;

    // The start-up: the steps up to and including the login. False when the
    // program is to end (the session is then left to end with the process).
    bool Start();
    // Shows the main window: at the size the user last gave it (kept in the
    // settings file) when that fits the screen, else maximised on the
    // screen's available area.
    void Show_Main_Window();

    orv::ui::StatusBar* StatusBar1 = nullptr;
    QLabel* Picture1 = nullptr;
    QMdiArea* Mdi = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Map_Printer_Port(const QString& path);
    void Keep_Window_Size();
    void Load_Step();

    QString Settings_File_Path;
    bool loaded_ = false;
    bool ended_ = false;  // closed: the session and the program have ended
};

// The whole program from the menu window's point of view: builds the main
// window, runs the start-up, shows the menu. Returns false when start-up
// ended the program.
bool Start_Program(Appl_MDI& main);
