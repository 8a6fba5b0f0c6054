// item ..., expect item, expect selected, expect items: nodes of a tree and
// items of a list, played with the mouse; expect date, expect period: what a
// date box and the period picker hold.
#include "Context.h"

#include "app/kit/UserControl1.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/TreeView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeView>

namespace orv::scenario {

namespace {

QAbstractItemView& View(const QString& name) {
    auto* v = qobject_cast<QAbstractItemView*>(Find_Widget(name));
    Require(v, QStringLiteral("%1 is neither a tree nor a list").arg(name));
    return *v;
}

void Collect(const QAbstractItemModel& m, const QModelIndex& parent, QList<QModelIndex>& out) {
    for (int r = 0; r < m.rowCount(parent); ++r) {
        const QModelIndex i = m.index(r, 0, parent);
        out << i;
        Collect(m, i, out);
    }
}

QList<QModelIndex> All_Items(const QAbstractItemView& v) {
    QList<QModelIndex> out;
    if (v.model()) Collect(*v.model(), v.rootIndex(), out);
    return out;
}

QString Text_Of(const QModelIndex& i) { return i.data(Qt::DisplayRole).toString(); }

// The item shown with that text (the first one), or the first node at the
// path "UPPER > ... > NODE" of texts down to it (from the top or from any
// node above it); an invalid index when none.
QModelIndex Find_Item(const QAbstractItemView& v, const QString& text) {
    const QList<QModelIndex> all = All_Items(v);
    for (const QModelIndex& i : all)
        if (Text_Of(i) == text) return i;
    if (!text.contains(QLatin1Char('>'))) return {};
    QStringList path;
    for (const QString& part : text.split(QLatin1Char('>'))) path << part.trimmed();
    for (const QModelIndex& i : all) {
        QModelIndex at = i;
        int k = path.size() - 1;
        while (k >= 0 && at.isValid() && Text_Of(at) == path.at(k)) at = at.parent(), --k;
        if (k < 0) return i;
    }
    return {};
}

QModelIndex Item(const QAbstractItemView& v, const QString& name, const QString& text) {
    const QModelIndex i = Find_Item(v, text);
    Require(i.isValid(), QStringLiteral("%1 shows no item \"%2\"").arg(name, text));
    return i;
}

// The item's place on the screen, its branches opened and scrolled to.
QPoint Place_Of(QAbstractItemView& v, const QModelIndex& i) {
    if (!v.window()->isVisible()) {
        if (v.window()->width() < 200) v.window()->resize(800, 600);
        v.window()->show();
    }
    if (auto* tree = qobject_cast<QTreeView*>(&v))
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) tree->expand(p);
    v.scrollTo(i);
    QApplication::processEvents();
    const QRect r = v.visualRect(i);
    Require(!r.isEmpty(), QStringLiteral("the item \"%1\" cannot be seen").arg(Text_Of(i)));
    return r.center();
}

// The mouse's events at a point of the view's viewport, as the window
// system sends them: press and release, and for a double click a second
// press that arrives as a double click, then its release.
void Mouse(QAbstractItemView& v, const QPoint& at, Qt::MouseButton button, bool twice) {
    QPointer<QWidget> port(v.viewport());
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        if (!port) return;
        QMouseEvent e(type, QPointF(at), QPointF(port->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    };
    send(QEvent::MouseButtonPress, button);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (!twice) return;
    send(QEvent::MouseButtonDblClick, button);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// A node's label edited in place: the node is clicked, the label editor
// opened as the form lets the user open it (its menu's "Rename", else the
// tree's own in-place editing), the text typed over and Enter pressed, so
// that the form's checks of the new label run. When the form opens no
// editor (it refused, with a message), nothing is typed.
void Rename(QAbstractItemView& v, const QPoint& at, const QString& text) {
    auto* tree = qobject_cast<orv::ui::TreeView*>(&v);
    Require(tree, QStringLiteral("%1 is not a tree whose labels can be edited").arg(v.objectName()));
    Mouse(v, at, Qt::LeftButton, false);
    QAction* rename = nullptr;
    for (QMenu* menu : v.window()->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!rename && a->isEnabled() && a->text().remove(QLatin1Char('&')) == QLatin1String("Rename")) rename = a;
    if (rename) rename->trigger();
    else tree->Start_Label_Edit();
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(tree->Label_Editor());
    if (!editor) return;
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
    orv::ui::Send_Text(editor, text);
    orv::ui::Send_Key(editor, orv::ui::vbKeyReturn);
    QApplication::processEvents();
}

QString Selected_Text(const QAbstractItemView& v) {
    const QModelIndex i = v.currentIndex();
    if (!i.isValid() || !v.selectionModel() || !v.selectionModel()->isSelected(i)) return QString();
    return Text_Of(i.siblingAtColumn(0));
}

} // namespace

void Register_Item_Commands() {
    // item NAME click|double-click|right-click "TEXT", item NAME tick "TEXT"
    // true|false, item NAME expand|collapse "TEXT"
    Register_Command(QStringLiteral("item"), [](Context&, const Step& s) {
        QAbstractItemView& v = View(Arg(s, 0));
        const QString action = Arg(s, 1);
        const QModelIndex i = Item(v, Arg(s, 0), Arg(s, 2));
        if (action == QLatin1String("tick")) {
            Require(i.flags() & Qt::ItemIsUserCheckable, QStringLiteral("\"%1\" has no check box").arg(Arg(s, 2)));
            v.model()->setData(i, Flag(Arg(s, 3)) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            return;
        }
        if (action == QLatin1String("expand") || action == QLatin1String("collapse")) {
            auto* tree = qobject_cast<QTreeView*>(&v);
            Require(tree, QStringLiteral("%1 is not a tree").arg(Arg(s, 0)));
            tree->setExpanded(i, action == QLatin1String("expand"));
            return;
        }
        const QPoint at = Place_Of(v, i);
        v.setFocus(Qt::MouseFocusReason);
        if (action == QLatin1String("rename")) {
            Rename(v, at, Arg(s, 3));
            return;
        }
        if (action == QLatin1String("click")) Mouse(v, at, Qt::LeftButton, false);
        else if (action == QLatin1String("double-click")) Mouse(v, at, Qt::LeftButton, true);
        else if (action == QLatin1String("right-click")) Mouse(v, at, Qt::RightButton, false);
        else throw Step_Failed(QStringLiteral("item: click, double-click, right-click, rename, tick, expand or collapse expected"));
    });
    // expect item NAME "TEXT" shown|absent|selected|checked|unchecked|expanded|collapsed
    // expect item NAME "TEXT" children N | column N "VALUE"
    Register_Command(QStringLiteral("expect item"), [](Context&, const Step& s) {
        QAbstractItemView& v = View(Arg(s, 0));
        const QString what = Arg(s, 2);
        const QModelIndex i = Find_Item(v, Arg(s, 1));
        const QString item = QStringLiteral("\"%1\" of %2").arg(Arg(s, 1), Arg(s, 0));
        if (what == QLatin1String("absent") || what == QLatin1String("shown")) {
            Require(i.isValid() == (what == QLatin1String("shown")),
                    QStringLiteral("%1 is %2").arg(item, i.isValid() ? "shown" : "absent"));
            return;
        }
        Require(i.isValid(), QStringLiteral("%1 is absent").arg(item));
        if (what == QLatin1String("selected")) {
            Require(Selected_Text(v) == Text_Of(i) && v.currentIndex().siblingAtColumn(0) == i,
                    QStringLiteral("%1 is not selected (\"%2\" is)").arg(item, Selected_Text(v)));
        } else if (what == QLatin1String("checked") || what == QLatin1String("unchecked")) {
            const bool checked = i.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            Require(checked == (what == QLatin1String("checked")),
                    QStringLiteral("%1 is %2").arg(item, checked ? "checked" : "unchecked"));
        } else if (what == QLatin1String("expanded") || what == QLatin1String("collapsed")) {
            auto* tree = qobject_cast<QTreeView*>(&v);
            Require(tree, QStringLiteral("%1 is not a tree").arg(Arg(s, 0)));
            Require(tree->isExpanded(i) == (what == QLatin1String("expanded")),
                    QStringLiteral("%1 is %2").arg(item, tree->isExpanded(i) ? "expanded" : "collapsed"));
        } else if (what == QLatin1String("children")) {
            const int n = v.model()->rowCount(i);
            Require(n == Number(s, 3), QStringLiteral("%1 has %2 children").arg(item).arg(n));
        } else if (what == QLatin1String("column")) {
            const QString got = Text_Of(i.siblingAtColumn(Number(s, 3) - 1));
            Require(got == Arg(s, 4), QStringLiteral("column %1 of %2 shows \"%3\"").arg(Arg(s, 3), item, got));
        } else {
            throw Step_Failed(QStringLiteral("expect item: shown, absent, selected, checked, unchecked, expanded, "
                                             "collapsed, children or column expected, not %1").arg(what));
        }
    });
    // expect selected NAME "TEXT": the selected node or item ("" for none)
    Register_Command(QStringLiteral("expect selected"), [](Context&, const Step& s) {
        const QString got = Selected_Text(View(Arg(s, 0)));
        Require(got == Arg(s, 1), QStringLiteral("%1 has \"%2\" selected").arg(Arg(s, 0), got));
    });
    // expect items NAME N: how many nodes or items it holds, at every level
    Register_Command(QStringLiteral("expect items"), [](Context&, const Step& s) {
        const int n = static_cast<int>(All_Items(View(Arg(s, 0))).size());
        Require(n == Number(s, 1), QStringLiteral("%1 holds %2 items").arg(Arg(s, 0)).arg(n));
    });
    // calendar NAME "YYYY-MM-DD": opens the date box's drop-down and clicks
    // that day in it; the box takes it, its Change and CloseUp follow
    Register_Command(QStringLiteral("calendar"), [](Context&, const Step& s) {
        auto* d = qobject_cast<orv::ui::DTPicker*>(Find_Widget(Arg(s, 0)));
        Require(d, QStringLiteral("%1 is not a date box").arg(Arg(s, 0)));
        Require(d->isEnabled() && d->isVisible(), QStringLiteral("%1 is disabled or hidden").arg(Arg(s, 0)));
        const QDate day = QDate::fromString(Arg(s, 1), Qt::ISODate);
        Require(day.isValid(), QStringLiteral("calendar: a date YYYY-MM-DD expected, not %1").arg(Arg(s, 1)));
        d->Drop_Down();
        Require(d->Is_Dropped_Down(), QStringLiteral("%1 did not open its calendar").arg(Arg(s, 0)));
        const QCalendarWidget* cal = d->Calendar();
        if (day < cal->minimumDate() || day > cal->maximumDate()) {
            d->Close_Calendar();
            throw Step_Failed(QStringLiteral("the calendar of %1 offers no %2").arg(Arg(s, 0), Arg(s, 1)));
        }
        d->Choose_From_Calendar(day);
    });
    // expect date NAME "YYYY-MM-DD": the date a date box holds ("" for none)
    Register_Command(QStringLiteral("expect date"), [](Context&, const Step& s) {
        auto* d = qobject_cast<orv::ui::DTPicker*>(Find_Widget(Arg(s, 0)));
        Require(d, QStringLiteral("%1 is not a date box").arg(Arg(s, 0)));
        const QString got = d->Value().isValid() ? d->Value().toString(Qt::ISODate) : QString();
        Require(got == Arg(s, 1), QStringLiteral("%1 holds \"%2\"").arg(Arg(s, 0), got));
    });
    // expect period NAME text|year|period|start|end|run "VALUE": the chosen
    // period of a period picker (dates as YYYY-MM-DD, "" when none)
    Register_Command(QStringLiteral("expect period"), [](Context&, const Step& s) {
        auto* p = qobject_cast<UserControl1*>(Find_Widget(Arg(s, 0)));
        Require(p, QStringLiteral("%1 is not a period picker").arg(Arg(s, 0)));
        auto date = [](const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); };
        const std::map<QString, QString> fields = {{"text", p->Text()},      {"year", p->year},
                                                   {"period", date(p->Period)}, {"start", date(p->st_date)},
                                                   {"end", date(p->End_date)}, {"run", p->supl_no}};
        auto it = fields.find(Arg(s, 1));
        Require(it != fields.end(), QStringLiteral("expect period: text, year, period, start, end or run expected"));
        Require(it->second == Arg(s, 2), QStringLiteral("the %1 of %2 is \"%3\"").arg(Arg(s, 1), Arg(s, 0), it->second));
    });
}

} // namespace orv::scenario
