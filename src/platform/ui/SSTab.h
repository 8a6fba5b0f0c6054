#pragma once
#include <QString>
#include <QTabWidget>

// Tabbed pages (the company master's demat accounts and signing authorities,
// the asset history's six pages). Pages are numbered from 0; a page can be
// hidden and shown again without losing its controls.
namespace orv::ui {

class SSTab : public QTabWidget {
    Q_OBJECT
public:
    explicit SSTab(QWidget* parent = nullptr);

    // Adds a page with the caption ("&Signing Authorities" gives Alt+S) and
    // returns it, for the form to lay its controls on.
    QWidget* Add_Tab(const QString& caption);
    QWidget* Page(int tab) const { return widget(tab); }

    int Tab() const { return currentIndex(); }
    void Set_Tab(int tab) { setCurrentIndex(tab); }
    int Tabs() const { return count(); }
    QString Tab_Caption(int tab) const { return tabText(tab); }
    void Set_Tab_Caption(int tab, const QString& caption) { setTabText(tab, caption); }
    bool Tab_Visible(int tab) const { return isTabVisible(tab); }
    void Set_Tab_Visible(int tab, bool on) { setTabVisible(tab, on); }
    bool Tab_Enabled(int tab) const { return isTabEnabled(tab); }
    void Set_Tab_Enabled(int tab, bool on) { setTabEnabled(tab, on); }

signals:
    // Another page became current; gives the one that was current before.
    void Click(int previousTab);

private:
    int current_ = -1;
};

} // namespace orv::ui
