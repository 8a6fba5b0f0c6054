#pragma once
#include <QDialog>
#include <QString>

// The modal question a report asks when its file is written: view it, print
// it (both as often as the user likes), or close.
class View_Print : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog for the report file and returns when it is closed.
    // Each call starts from a fresh dialog.
    static void show_dialog(const QString& filenm);
    // The dialog while it is shown, else nullptr.
    static View_Print* Instance();

    QString File_Name() const { return filenm_; }

    void done(int result) override;

private:
    View_Print(const QString& filenm, QWidget* parent);
    ~View_Print() override;
    void View_Clicked();
    void Print_Clicked();

    QString filenm_;
};
