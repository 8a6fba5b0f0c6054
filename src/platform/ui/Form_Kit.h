#pragma once
#include "platform/ui/Typed_Input.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The form kit: a master form's rows, its button strip and its money boxes
// from short declarations, so that its constructor reads as the list of its
// controls. Every control gets the object name the form passes (the name
// the program and the tests know it by).
namespace orv::ui {

class DTPicker;

// The mode a master form is in. A form fixes whether it is view-only when
// it opens (Record_Mode::View) and never reads the mode globals again.
enum class Record_Mode { New, Edit, View };

// How a text box looks and takes typing.
struct Box {
    int max = 0;            // max length; 0 for none (a typed row takes its kind's); a text
                            // column's width is orv::db::Declared_Text_Width(table, column)
    int width = 0;          // fixed width in pixels; 0 to stretch
    bool upper = false;     // letters typed in capitals
    bool readOnly = false;  // shown, never typed into
    bool noFocus = false;   // passed over by Tab and clicks
};

// A row with a pick button: the caption, the box, the "..." button and,
// when asked for, a read-only description box after it.
struct Pick_Row {
    QLabel* caption = nullptr;
    QLineEdit* box = nullptr;
    QPushButton* button = nullptr;
    QLineEdit* desc = nullptr;
};

// A text box of a length: a key or a paste that goes past it is told in the
// status bar, naming the box by its caption ("The box" without one) and the
// limit. Form_Rows' text and pick rows name theirs; every other text box is
// told so, without its caption, as it is first shown (Application). Once a
// box.
void Say_Length_Limit(QLineEdit* box, const QString& caption);

// Rows of captioned controls on a grid layout: column 0 the caption, 1 the
// control, 2 a pick button, 3 a description.
//
//     Form_Rows rows(this);                           // or Form_Rows rows(frame)
//     Txt_Name = rows.Text("Txt_Name", "Company Name", {.max = 40});
//     auto company = rows.Pick("Txt_Company", "Cmd_Company", "Company", {.readOnly = true});
//     Chk_Active = rows.Check("Chk_Active", "Active");
//     auto opts = rows.Options("Equity PL Method", {{"Opt_F", "FIFO"}, {"Opt_W", "Weighted Avg"}});
//     DTP_From = rows.Date("DTP_From", "From Date");
//     Txt_Limit = rows.Money("Txt_Limit", "Limit");        // an amount (Kind::Amount)
//     Txt_Rate = rows.Typed("Txt_Rate", "Rate", Kind::Rate(4));
//     outer->addLayout(rows.Layout());
class Form_Rows {
public:
    // Controls are made as children of `parent`; the grid is new (add it to
    // the form's layout), or set on `parent` when `ownLayout` is true.
    explicit Form_Rows(QWidget* parent, bool ownLayout = false);

    QGridLayout* Layout() const { return grid_; }
    int Row() const { return row_; }

    QLineEdit* Text(const char* name, const QString& caption, Box box = {});
    Pick_Row Pick(const char* name, const char* button, const QString& caption, Box box = {},
                  const char* descName = nullptr);
    QCheckBox* Check(const char* name, const QString& caption);
    struct Option { const char* name; QString caption; };
    // A frame titled `title` with its option buttons side by side; the
    // first is on. The buttons come back in the order given.
    std::vector<QRadioButton*> Options(const QString& title, std::initializer_list<Option> options,
                                       const char* frameName = nullptr);
    // A date box shown as dd-MMM-yyyy; with a check box it may hold no date
    // (it starts empty then).
    DTPicker* Date(const char* name, const QString& caption, bool checkBox = false);
    // A money box (Make_Money_Box): an amount, or the kind given.
    QLineEdit* Money(const char* name, const QString& caption, Box box = {},
                     const orv::typed::Kind& kind = orv::typed::Kind::Amount());
    // A box for a typed value of that kind (Make_Typed_Box).
    QLineEdit* Typed(const char* name, const QString& caption, const orv::typed::Kind& kind, Box box = {});
    // Any other control in the control's column (a caption when given).
    void Add(QWidget* control, const QString& caption = QString());

private:
    QLabel* Caption(const QString& caption);
    QLineEdit* Make_Box(const char* name, const Box& box);

    QWidget* parent_;
    QGridLayout* grid_;
    int row_ = 0;
};

// A text box for a typed value of the kind (Set_Kind), a number's
// right-aligned. Read it with the typed readers (Typed_Paise, Typed_Figure,
// ... of platform/ui/Typed_Input.h), never through a double.
QLineEdit* Make_Typed_Box(QWidget* parent, const char* name, const orv::typed::Kind& kind);
// A money box: a typed box for an amount (Kind::Amount()), read with
// Typed_Paise.
QLineEdit* Make_Money_Box(QWidget* parent, const char* name);

// A row of picture buttons, the caption of each beneath it, centred.
//
//     Button_Strip strip(this, *outer);
//     Cmd_Save = strip.Add("Cmd_Save", "SAVE", "Save", [this] { Cmd_Save_Click(); });
class Button_Strip {
public:
    Button_Strip(QWidget* form, QBoxLayout& outer);
    // The handler runs through On (inside Guard). `labelName` names the
    // caption's label when the form's tests know it.
    QPushButton* Add(const char* name, const char* picture, const QString& caption, std::function<void()> handler,
                     const char* labelName = nullptr);

private:
    QWidget* form_;
    QHBoxLayout* row_;
};

// The master forms' strip: Clear, Save and Close (Close unloads the form).
// A form without Clear passes no handler for it.
struct Master_Buttons {
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
Master_Buttons Add_Master_Buttons(QWidget* form, QBoxLayout& outer, std::function<void()> clear,
                                  std::function<void()> save, std::function<void()> close);

} // namespace orv::ui
