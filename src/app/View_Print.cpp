/*
 * Asks the user whether to view or print one report file, and runs the choice on that path. The
 * static entry point builds the dialog on the stack and runs it modally; the View and Print
 * buttons pass the stored path through a common error guard to the text report functions. A
 * file-level pointer, set on construction and cleared on destruction, lets other code find the
 * current dialog.
 */
#include "app/View_Print.h"

#include "app/Text_Reports.h"
#include "platform/shell/Report_Viewer.h"
#include "platform/shell/Shell_Message.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <exception>

namespace {
// Null until a dialog is constructed; a later dialog replaces an earlier one here.
View_Print* g_instance = nullptr;

QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QIcon& icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setIcon(icon);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setMinimumWidth(80);
    return b;
}

// Takes a plain function pointer, so an action must be a free or static function whose only
// argument is the path.
void Guarded(void (*action)(const QString&), const QString& path) {
    // Nothing may escape into the event loop: failures are reported here.
    try {
        action(path);
    } catch (const std::exception& e) {
        orv::shell::Show_Message(QStringLiteral("Error : ") + QString::fromStdString(e.what()));
    }
}
} // namespace

void View_Print::show_dialog(const QString& filenm) {
    View_Print dialog(filenm, QApplication::activeWindow());
    orv::ui::Exec_Modal(dialog);
}

View_Print* View_Print::Instance() { return g_instance; }

View_Print::View_Print(const QString& filenm, QWidget* parent) : QDialog(parent), filenm_(filenm) {
    g_instance = this;
    setObjectName(QStringLiteral("View_Print"));
    setWindowTitle(QStringLiteral("View Or Print"));
    auto* question = new QLabel(QStringLiteral("Do You Want To View Or Print?"), this);
    question->setObjectName(QStringLiteral("Lbl_Question"));
    question->setAlignment(Qt::AlignCenter);
    QStyle* st = style();
    // The style's standard icon is the fallback when the desktop theme has no icon of that name.
    auto* view = MakeButton(this, QStringLiteral("cmd_View"), QStringLiteral("View"),
                            QIcon::fromTheme(QStringLiteral("document-preview"),
                                             st->standardIcon(QStyle::SP_FileDialogContentsView)));
    auto* print = MakeButton(this, QStringLiteral("cmd_Print"), QStringLiteral("Print"),
                             QIcon::fromTheme(QStringLiteral("document-print"),
                                              st->standardIcon(QStyle::SP_DialogSaveButton)));
    auto* cancel = MakeButton(this, QStringLiteral("Cmd_Cancel"), QStringLiteral("Cancel"),
                              QIcon::fromTheme(QStringLiteral("dialog-cancel"),
                                               st->standardIcon(QStyle::SP_DialogCancelButton)));
    auto* grid = new QGridLayout(this);
    grid->addWidget(question, 0, 0, 1, 3);
    grid->addWidget(view, 1, 0, Qt::AlignCenter);
    grid->addWidget(print, 1, 1, Qt::AlignCenter);
    grid->addWidget(cancel, 1, 2, Qt::AlignCenter);
    connect(view, &QToolButton::clicked, this, &View_Print::View_Clicked);
    connect(print, &QToolButton::clicked, this, &View_Print::Print_Clicked);
    // Cancel goes through reject, which calls done with Rejected, so the viewers are released on
    // this way out too.
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
}

View_Print::~View_Print() {
    // The comparison protects a newer dialog: if A is built, then B, destroying A leaves the
    // pointer on B.
    if (g_instance == this) g_instance = nullptr;
}

void View_Print::done(int result) {
    // Viewers opened from here stay open after the dialog goes.
    orv::shell::Report_Viewer::Release_From(this);
    QDialog::done(result);
}

// The handler does not call done itself, so choosing View does not by itself end the dialog.
void View_Print::View_Clicked() { Guarded(&Open_In_Write, filenm_); }

void View_Print::Print_Clicked() { Guarded(&Print_File, filenm_); }
