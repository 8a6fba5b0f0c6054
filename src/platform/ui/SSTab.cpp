/*
 * Announces the page being left: currentChanged reports only the new index, so current_ remembers
 * the old one.
 */
#include "platform/ui/SSTab.h"

namespace orv::ui {

SSTab::SSTab(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        const int before = current_;
        current_ = now;
        // The first page replaces -1 and emits nothing.
        if (before >= 0 && before != now) emit Click(before);
    });
}

QWidget* SSTab::Add_Tab(const QString& caption) {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Page%1").arg(count()));
    addTab(page, caption);
    if (current_ < 0) current_ = currentIndex();
    return page;
}

} // namespace orv::ui
