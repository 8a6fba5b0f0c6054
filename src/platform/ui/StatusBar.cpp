/*
 * Keeps the current hint apart from the bar that shows it, so a hint given before a bar is set
 * appears once Set_Hint_Bar runs.
 */
#include "platform/ui/StatusBar.h"

#include <QLabel>
#include <QPointer>

namespace orv::ui {

namespace {
// Turns null when the bar is destroyed; Show_Hint then only stores the text.
QPointer<StatusBar> g_bar;
QString g_hint;
} // namespace

StatusBar::StatusBar(QWidget* parent, int panels) : QStatusBar(parent) {
    for (int i = 0; i < std::max(1, panels); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        addPermanentWidget(label, i == 0 ? 1 : 0);
        panels_ << label;
    }
}

// Panel 1 is index 0. A number out of range gives nullptr, which the text methods treat as empty
// or ignore.
QLabel* StatusBar::Panel(int panel) const { return panels_.value(panel - 1, nullptr); }

QString StatusBar::Panel_Text(int panel) const {
    QLabel* l = Panel(panel);
    return l ? l->text() : QString();
}

void StatusBar::Set_Panel_Text(int panel, const QString& text) {
    if (QLabel* l = Panel(panel)) l->setText(text);
}

void Set_Hint_Bar(StatusBar* bar) {
    g_bar = bar;
    if (bar) bar->Set_Panel_Text(1, g_hint);
}

StatusBar* Hint_Bar() { return g_bar; }

void Show_Hint(const QString& text) {
    g_hint = text;
    if (g_bar) g_bar->Set_Panel_Text(1, text);
}

QString Current_Hint() { return g_hint; }

} // namespace orv::ui
