#include "platform/shell/Help_Window.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The resources live in the static library: bring them in explicitly.
static void InitShellResources() { Q_INIT_RESOURCE(shell_resources); }

namespace orv::shell {

namespace {
QPointer<Help_Window>& Instance() {
    static QPointer<Help_Window> w;
    return w;
}
const QString kManual = QStringLiteral("qrc:/orvelle/help/manual.html");
} // namespace

Help_Window::Help_Window(QWidget* parent) : QWidget(parent, Qt::Window) {
    static const bool init = (InitShellResources(), true);
    Q_UNUSED(init);
    setObjectName(QStringLiteral("Help_Window"));
    setWindowTitle(QStringLiteral("Orvelle Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Txt_Help"));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setSource(QUrl(kManual));
    resize(760, 600);
}

Help_Window* Show_Help(const QString& section) {
    if (!Instance()) Instance() = new Help_Window;
    Help_Window* w = Instance();
    QUrl url(kManual);
    if (!section.isEmpty()) url.setFragment(section);
    w->Browser()->setSource(url);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

Help_Window* Current_Help() { return Instance(); }

void Install_Help_Key(QWidget* mainWindow) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), mainWindow);
    key->setObjectName(QStringLiteral("Help_Key"));
    key->setContext(Qt::ApplicationShortcut);
    QObject::connect(key, &QShortcut::activated, key, [] { Show_Help(); });
}

} // namespace orv::shell
