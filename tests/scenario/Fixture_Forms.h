#pragma once
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class UserControl1;
namespace orv::ui { class DTPicker; class DirListBox; class FileListBox; class TreeView; class VSFlexGrid; }

// Forms of the runner's own scenarios: one control of each kind that no
// form of the program holds yet, each telling in Lbl_Event what the user
// did to it, so that the commands that drive them are shown to work.
namespace orv::scenario {

class Scn_Controls : public orv::ui::Form {
    Q_OBJECT
public:
    Scn_Controls();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tell(const QString& what);

    QLabel* Lbl_Event = nullptr;
    orv::ui::TreeView* TV = nullptr;
    QListWidget* Lst = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::DTPicker* DTP_Date = nullptr;
    UserControl1* ctlPeriod = nullptr;
    orv::ui::DirListBox* Dir_Data = nullptr;
    orv::ui::FileListBox* File_Data = nullptr;
};

// Two editable grids side by side, each with a column of whole numbers that
// refuses anything else in words naming the grid, and a note beyond them,
// which the form asks about before it unloads (No keeps it loaded).
class Scn_Grids : public orv::ui::Form {
    Q_OBJECT
public:
    Scn_Grids();

protected:
    void Form_Unload(bool& cancel) override;

private:
    QLineEdit* Txt_Note = nullptr;
};

// A modal window with a box and its own OK and Cancel buttons.
class Scn_Dialog : public orv::ui::Form {
    Q_OBJECT
public:
    Scn_Dialog();
    QString Typed;  // the box's text when OK was clicked
private:
    QLineEdit* Txt_Value = nullptr;
};

void Register_Fixture_Forms();

} // namespace orv::scenario
