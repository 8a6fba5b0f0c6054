/*
 * Runs the pick lists and keeps track of which box texts came from a pick. Pick_Into shows the
 * list, reads the choice through Get_Lov_Object and marks the box with the text it received;
 * Box_Like_Pattern later compares that mark with the box to tell a pick from typing. The key hooks
 * are event filters owned by their box, so they go when it goes.
 */
#include "app/kit/Lov_Access.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/kit/Document_Form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/StatusBar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

orv::ui::Lov_Picker Get_Lov_Object() { return orv::ui::Lov_Picker::Last_Pick(); }

void Show_List_Hint() { orv::ui::Show_Hint(QStringLiteral("<<List>> F9")); }

void Clear_Status_Hint() { orv::ui::Show_Hint(QString()); }

void Set_Status_Text(const QString& text) { orv::ui::Show_Hint(text); }

namespace {

// Where a box keeps the text its last pick put there.
constexpr char kPickedText[] = "orv_picked_text";

class Pick_Key_Hook : public QObject {
public:
    Pick_Key_Hook(QWidget* box, std::function<void()> pick) : QObject(box), pick_(std::move(pick)) {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) Show_List_Hint();
        if (e->type() == QEvent::FocusOut) Clear_Status_Hint();
        if (e->type() == QEvent::KeyPress && orv::ui::Key_Code_Of(*static_cast<QKeyEvent*>(e)) == orv::ui::vbKeyF9) {
            orv::ui::Guard([&] { pick_(); }, orv::ui::vbOKOnly, parent());
            // Returning true keeps F9 from the box; focus events are merely watched and go on to
            // it.
            return true;
        }
        return false;
    }

private:
    std::function<void()> pick_;
};

class Picked_Only_Hook : public QObject {
public:
    Picked_Only_Hook(QLineEdit* box, QString words) : QObject(box), box_(box), words_(std::move(words)) {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !box_->isReadOnly()) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint();
        // Return carries a control character as its text, which is not printable, so it and Enter
        // are tested by key.
        if (typed || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) orv::ui::Show_Hint(words_);
        return false;
    }

private:
    QLineEdit* box_;
    QString words_;
};

} // namespace

void On_Pick_Key(QWidget* box, std::function<void()> pick) { new Pick_Key_Hook(box, std::move(pick)); }

void Tell_Typing_Is_Picked(QLineEdit* box, const QString& words) { new Picked_Only_Hook(box, words); }

orv::ui::Lov_Picker Pick_Into(QLineEdit* box, const QString& sql, const QVariantList& values, const QString& title,
                              int codeColumn, int textColumn, int shownColumns) {
    {
        orv::ui::Lov_Picker lov;
        // With the default columns 1 and 2 two columns are shown; code column 3 with text column 2
        // shows three.
        lov.Show_List(sql, values, App_Conn(), shownColumns > 0 ? shownColumns : std::max(codeColumn, textColumn),
                      title, 500, 500);
    }
    // The choice is read from the last pick, as the picker that showed the list is already gone.
    const orv::ui::Lov_Picker pick = Get_Lov_Object();
    if (!pick.Chosen()) {
        box->clear();
        orv::ui::Set_Tag(box, QString());
        box->setProperty(kPickedText, QVariant());
        return pick;
    }
    box->setText(pick.Get_Column(textColumn));
    orv::ui::Set_Tag(box, pick.Get_Column(codeColumn));
    // Read back from the box, not from the pick, because a line edit cuts text to its maximum
    // length and the later comparison needs what the box really holds.
    box->setProperty(kPickedText, box->text());
    Document_Form::Note_Typed(box);  // a document's box the user chose into
    return pick;
}

QString Box_Like_Pattern(const QLineEdit* box) {
    const QString text = box->text();
    const QVariant picked = box->property(kPickedText);
    // Text changed after the pick, by the user or the form, is no longer the pick's.
    if (!text.isEmpty() && picked.isValid() && picked.toString() == text) return Like_Literal(text);
    return Like_Typed_Or_All(text);
}
