#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace orv::db { class Connection; }
class QWidget;

// The pick list: a modal list over a query, from which the user chooses one
// row. The query's first columns are shown (`columns` of them) under the
// query's column names as headings (an alias as written; a raw column name
// such as SM_DESC in words, Pick_List_Heading); typing in the search box narrows the
// rows; Enter or a double-click chooses the current row, Escape (or closing
// the window) chooses nothing. The chosen row's columns come back as
// Get_Column_1 .. Get_Column_12; an empty first column means nothing was
// chosen.
//
// The choice is handed back in memory, both in the picker that showed the
// list and as the program's last pick (Last_Pick); it never outlives the
// next Show_List, which forgets the previous choice before anything else,
// so a failed list can never hand back an earlier choice.
namespace orv::ui {

class Lov_Picker {
public:
    // Shows the list. `left` and `top` place the window (twips from the main
    // window's corner; 0 or less centres it). Query errors (DbError) go to
    // the caller, with nothing chosen.
    void Show_List(const QString& sql, orv::db::Connection& connection, int columns, const QString& title, int left,
                   int top);
    // The same with bound values for the query's '?' placeholders.
    void Show_List(const QString& sql, const QVariantList& values, orv::db::Connection& connection, int columns,
                   const QString& title, int left, int top);

    // Column n (1..12) of the chosen row; "" when nothing was chosen or the
    // query has fewer columns.
    QString Get_Column(int n) const;
    QString Get_Column_1() const { return Get_Column(1); }
    QString Get_Column_2() const { return Get_Column(2); }
    QString Get_Column_3() const { return Get_Column(3); }
    QString Get_Column_4() const { return Get_Column(4); }
    QString Get_Column_5() const { return Get_Column(5); }
    QString Get_Column_6() const { return Get_Column(6); }
    QString Get_Column_7() const { return Get_Column(7); }
    QString Get_Column_8() const { return Get_Column(8); }
    QString Get_Column_9() const { return Get_Column(9); }
    QString Get_Column_10() const { return Get_Column(10); }
    QString Get_Column_11() const { return Get_Column(11); }
    QString Get_Column_12() const { return Get_Column(12); }
    bool Chosen() const { return !Get_Column_1().isEmpty(); }

    // The outcome of the latest Show_List of the program (a copy).
    static Lov_Picker Last_Pick();

private:
    QStringList chosen_;
};

// The heading a pick list shows for a column the query names `name`: an
// alias stands as written ("Code", "Supplier_Code"); a raw column name is
// put in words without its table's prefix ("SM_DESC" "Description",
// "GM_GLCODE" "GL Code", "SAC_CODE" "SAC Code", "CP_SHORTNAME" "Short Name").
QString Pick_List_Heading(const QString& name);

// ---- test mode -------------------------------------------------------------

struct Lov_Record {
    QString sql;
    QVariantList values;
    int columns = 0;
    QString title;
    int left = 0;
    int top = 0;
    QStringList headings;           // every column name of the query
    QStringList captions;           // the headings as the list shows them
    std::vector<QStringList> rows;  // what the list offered, as texts
    QStringList chosen;             // the chosen row (empty: nothing)
    bool scripted = false;          // a choice was queued for this list
    QRect placed;                   // where it stood on the screen, its frame included
};

void Set_Lov_Test_Mode(bool on);
bool Lov_Test_Mode();
// The next list chooses its first row whose column `column` (1-based)
// equals `value`; nothing when no row does (recorded as a problem).
void Queue_Lov_Choice(int column, const QString& value);
// The next list is closed without a choice.
void Queue_Lov_Nothing();
const std::vector<Lov_Record>& Shown_Lists();
// Each list shown in test mode is also put up where it would stand, modeless,
// while `look` runs (the form gallery's picture); none when empty.
void Set_Lov_Look(std::function<void(QWidget& list)> look);
int Pending_Lov_Choices();
QStringList Lov_Test_Problems();
void Reset_Lov_Test_State();

} // namespace orv::ui
