#pragma once
#include <QListWidget>
#include <QString>

// The folder list and the file list of the import forms. There are no drives
// on this system, so the drive list of the original forms has no stand-in:
// a folder list starts on the program's current folder and moves anywhere
// from there.
namespace orv::ui {

// Lists the folder above (as "..") and the folders inside Path; a
// double-click (or Enter) on one moves Path there. Every change of Path
// raises Change.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    // An empty path means the program's current folder.
    void Set_Path(const QString& path);
    void Refresh();

signals:
    void Change();

private:
    void Enter(QListWidgetItem* item);
    QString path_;
};

// Lists the files of Path that match Pattern ("*.xml"; several patterns
// separated by ";"). FileName is the chosen file's name (without folder).
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    void Set_Path(const QString& path);
    QString Pattern() const { return pattern_; }
    void Set_Pattern(const QString& pattern);
    QString File_Name() const;
    void Set_File_Name(const QString& name);  // chooses the file, raising Click
    void Refresh();

signals:
    void Click();
    void DblClick();

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace orv::ui
