#pragma once
#include <QList>
#include <QStatusBar>
#include <QString>

class QLabel;

// The main window's status bar, with panels numbered from 1, and the hint
// service: the one-line hint for the field that has the focus ("<<List>> F9",
// "Enter date in dd-Mon-yyyy format") goes into panel 1 of the status bar
// set with Set_Hint_Bar. Without one (tests, tools) the hint is only kept,
// and Current_Hint reads it back.
namespace orv::ui {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr, int panels = 1);

    int Panel_Count() const { return static_cast<int>(panels_.size()); }
    QString Panel_Text(int panel) const;
    void Set_Panel_Text(int panel, const QString& text);
    QLabel* Panel(int panel) const;

private:
    QList<QLabel*> panels_;
};

void Set_Hint_Bar(StatusBar* bar);
StatusBar* Hint_Bar();
// Replaces the whole hint.
void Show_Hint(const QString& text);
QString Current_Hint();

} // namespace orv::ui
