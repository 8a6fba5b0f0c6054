#pragma once
#include "app/Menu_Tree.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWindow>

// The menu window: the module's menu tree in an outline grid, trimmed to
// what the user was granted; a click or Enter on a program opens it.
class Menu : public orv::ui::Form {
    Q_OBJECT
public:
    Menu();

    orv::ui::VSFlexGrid* VSF = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Label1 = nullptr;

    // The program name of the row last clicked or entered.
    QString Last_Program() const { return lastProgram_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Init_Menu_Grid();
    void Build_Menu_Tree();
    void Apply_User_Access();
    void Fill_Grid(const std::vector<Menu_Row>& rows);
    void VSF_Click();
    void VSF_KeyPress(int& keyAscii);
    void Check1_Click();

    std::vector<Menu_Row> rows_;
    QString lastProgram_;
    QPixmap wallPaper_;  // Image1: the picture kept while the wallpaper is off
    // Sized to the main window once; then the user's size is kept.
    bool sized_ = false;
    // When a click last opened a program: the rest of a double click must
    // not bring the menu back over it.
    QElapsedTimer openedByClick_;
    quint64 releasedAt_ = 0;  // when the mouse button last came up on the rows
    quint64 clickedAt_ = 0;   // ... on the click that opened the program
    QPointer<QWindow> screenWindow_;  // the main window's, watched for the rest of that click

};
