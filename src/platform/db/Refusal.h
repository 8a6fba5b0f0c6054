#pragma once
#include <QPointer>
#include <QObject>
#include <QString>
#include <stdexcept>
#include <utility>

namespace orv::db {

// A rule refused what the user asked for: a check before a save, a status
// read again under a lock, a posting the books would not take. Core code
// throws it (it knows no window); the handler's guard (orv::ui::Guard)
// shows `text` as it stands, with its icon and title, once the handler's
// transaction has rolled back, and then puts the focus on the control the
// user has to correct (named as the form names it, or given directly).
// A form catches a refusal only to add to it, never just to show it.
//
// `text` is the message as the program words it, kept exactly; what a rule
// knows beyond it (the row, the day, the year, what to do) goes into
// `informative`, which the box shows below the text in its informative
// text, never into a box of its own.
struct Refusal : std::runtime_error {
    explicit Refusal(QString text, int style = 0, QString title = QString(), QString focusName = QString())
        : std::runtime_error(text.toStdString()), text(std::move(text)), style(style), title(std::move(title)),
          focusName(std::move(focusName)) {}

    // Words below the text: what was refused and what to do about it.
    Refusal& Informative(QString words) {
        informative = std::move(words);
        return *this;
    }

    // The control to correct, when the thrower holds it (a form's own check).
    Refusal& Focus(QObject* control) {
        focus = control;
        return *this;
    }
    Refusal& Focus(const QString& controlName) {
        focusName = controlName;
        return *this;
    }
    // A grid's cell to correct (row and column as the grid counts them, fixed
    // ones included): brought into view and made the grid's current cell.
    Refusal& Focus(QObject* grid, int row, int col) {
        focus = grid;
        focusRow = row;
        focusCol = col;
        return *this;
    }

    QString text;              // shown as it stands (no "Error : " before it)
    QString informative;       // shown below it, in the box's informative text; empty: none
    int style = 0;             // the message box's buttons plus its icon (vbOKOnly + vbCritical, ...)
    QString title;             // the box's caption; empty: the program's
    QString focusName;         // the control's object name on the handler's form
    QPointer<QObject> focus;   // or the control itself
    int focusRow = -1;         // a grid's cell, when the control is a grid
    int focusCol = -1;

protected:
    // For a refusal whose description (what(), as a caller that reports it
    // with words of its own reads it) is not the text shown.
    Refusal(const QString& description, QString text, int style)
        : std::runtime_error(description.toStdString()), text(std::move(text)), style(style) {}
};

} // namespace orv::db
