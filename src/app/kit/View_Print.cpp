/*
 * Asks in a modal dialog whether to open or print one report file. show_dialog keeps the dialog on
 * its stack for the whole modal run, while the constructor and destructor maintain the pointer
 * Instance returns. View and Print act on the file and leave the dialog open; closing it goes
 * through done, which first releases the viewers opened from it.
 */
#include "app/kit/View_Print.h"

#include "app/Text_Reports.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Report_Viewer.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

namespace {
// Does not own the dialog, which lives on the stack of show_dialog.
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

// A plain printer, drawn: the desktop's icon theme may have none.
QIcon PrinterPicture() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    // Painted from back to front: the body (y 11 to 23) covers the lower edge of the paper going
    // in (y 3 to 13), and the paper coming out (y 19 to 29) covers the lower part of the body.
    p.drawRect(QRectF(9, 3, 14, 10));   // paper in
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 19, 16, 10));  // paper out
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(18, 26));
    return QIcon(pm);
}

} // namespace

void View_Print::show_dialog(const QString& filenm) {
    // The window active now becomes the parent; with none active the parent is null and the dialog
    // stands alone.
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
    // The second argument of fromTheme is used when the desktop's theme has no icon of that name.
    auto* view = MakeButton(this, QStringLiteral("cmd_View"), QStringLiteral("View"),
                            QIcon::fromTheme(QStringLiteral("document-preview"),
                                             st->standardIcon(QStyle::SP_FileDialogContentsView)));
    auto* print = MakeButton(this, QStringLiteral("cmd_Print"), QStringLiteral("Print"),
                             QIcon::fromTheme(QStringLiteral("document-print"), PrinterPicture()));
    auto* cancel = MakeButton(this, QStringLiteral("Cmd_Cancel"), QStringLiteral("Cancel"),
                              QIcon::fromTheme(QStringLiteral("dialog-cancel"),
                                               st->standardIcon(QStyle::SP_DialogCancelButton)));
    auto* grid = new QGridLayout(this);
    grid->addWidget(question, 0, 0, 1, 3);
    grid->addWidget(view, 1, 0, Qt::AlignCenter);
    grid->addWidget(print, 1, 1, Qt::AlignCenter);
    grid->addWidget(cancel, 1, 2, Qt::AlignCenter);
    // View and Print run code that can fail, so they are connected through On, which runs them
    // inside the guard; Cancel has nothing to report and uses a plain connect.
    orv::ui::On(view, &QToolButton::clicked, this, [this] { View_Clicked(); });
    orv::ui::On(print, &QToolButton::clicked, this, [this] { Print_Clicked(); });
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
}

View_Print::~View_Print() {
    // The test keeps a dialog that goes from clearing the pointer of one created after it.
    if (g_instance == this) g_instance = nullptr;
}

// QDialog's accept and reject both end in done, so Cancel, Escape and the window's close button
// all release the viewers.
void View_Print::done(int result) {
    // Viewers opened from here stay open after the dialog goes.
    orv::shell::Report_Viewer::Release_From(this);
    QDialog::done(result);
}

void View_Print::View_Clicked() { Open_In_Write(filenm_); }

void View_Print::Print_Clicked() { Print_File(filenm_); }
