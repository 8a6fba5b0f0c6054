/*
 * Two list widgets that read the file system through QDir and refill themselves whenever their
 * folder or pattern is set. They are not connected to each other here: a form passes the folder
 * list's path on, typically from its Change signal.
 */
#include "platform/ui/File_Lists.h"

#include <QDir>
#include <QFileInfo>

namespace orv::ui {

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
    // Set directly, so construction raises no Change.
    path_ = QDir::currentPath();
    connect(this, &QListWidget::itemActivated, this, &DirListBox::Enter);
    Refresh();
}

void DirListBox::Set_Path(const QString& path) {
    // Paths are compared in cleaned absolute form: "/data/in/.." becomes "/data", and another
    // spelling of the same folder raises no Change.
    const QString p = QDir::cleanPath(QDir(path.isEmpty() ? QDir::currentPath() : path).absolutePath());
    const bool changed = p != path_;
    path_ = p;
    // Refilled before Change is raised, so a handler sees the new folders; setting the same path
    // again still rereads the disk.
    Refresh();
    if (changed) emit Change();
}

void DirListBox::Refresh() {
    clear();
    QDir d(path_);
    if (!d.isRoot()) addItem(QStringLiteral(".."));
    addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void DirListBox::Enter(QListWidgetItem* item) {
    if (!item) return;
    // ".." needs no case of its own, as Set_Path resolves it. The refill deletes `item`, so it
    // must not be used after this call.
    Set_Path(QDir(path_).absoluteFilePath(item->text()));
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    path_ = QDir::currentPath();
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
    connect(this, &QListWidget::itemActivated, this, [this] { emit DblClick(); });
    Refresh();
}

void FileListBox::Set_Path(const QString& path) {
    path_ = QDir::cleanPath(QDir(path.isEmpty() ? QDir::currentPath() : path).absolutePath());
    Refresh();
}

void FileListBox::Set_Pattern(const QString& pattern) {
    pattern_ = pattern.isEmpty() ? QStringLiteral("*.*") : pattern;
    Refresh();
}

QString FileListBox::File_Name() const {
    QListWidgetItem* i = currentItem();
    // The current item can be unselected, which counts as no file chosen.
    return i && i->isSelected() ? i->text() : QString();
}

void FileListBox::Set_File_Name(const QString& name) {
    const auto found = findItems(name, Qt::MatchExactly);
    // An unlisted name leaves the present choice alone and raises no Click.
    if (found.isEmpty()) return;
    setCurrentItem(found.front());
    found.front()->setSelected(true);
    emit Click();
}

void FileListBox::Refresh() {
    clear();
    QStringList filters = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& f : filters) {
        f = f.trimmed();
        // QDir would take "*.*" to require a dot and leave out names such as "README".
        if (f == QLatin1String("*.*")) f = QStringLiteral("*");
    }
    addItems(QDir(path_).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

} // namespace orv::ui
