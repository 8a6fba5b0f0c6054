// open form, close form, close window, answer, input, choose file, pick, expect message,
// expect list, expect hint: what a user meets around the controls.
#include "Context.h"

#include "platform/db/Money.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid_Format.h"
#include "tax/forms/ShowTax.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/StatusBar.h"

#include <QApplication>
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <QMetaMethod>
#include <algorithm>
#include <deque>

namespace orv::scenario {

namespace {

// The word is lowered first, so "Yes" and "YES" both match. An unknown word fails the `answer`
// step itself, before anything is queued.
int Answer_Code(const QString& word) {
    static const std::map<QString, int> answers = {
        {"ok", orv::ui::vbOK}, {"cancel", orv::ui::vbCancel}, {"abort", orv::ui::vbAbort}, {"retry", orv::ui::vbRetry},
        {"ignore", orv::ui::vbIgnore}, {"yes", orv::ui::vbYes}, {"no", orv::ui::vbNo}};
    auto it = answers.find(word.toLower());
    if (it == answers.end()) throw Step_Failed(QStringLiteral("unknown answer %1").arg(word));
    return it->second;
}

// A message box's icon by the word a scenario names it with (-1: no such
// icon), and back.
const std::pair<const char*, int> kIcons[] = {{"none", 0},
                                              {"critical", orv::ui::vbCritical},
                                              {"question", orv::ui::vbQuestion},
                                              {"exclamation", orv::ui::vbExclamation},
                                              {"information", orv::ui::vbInformation}};
// Unlike the answer words, icon words are compared with their case, so "Critical" gives -1. The
// code 0 is a real result, for "none", so callers test for >= 0.
int Icon_Code(const QString& word) {
    for (const auto& [name, code] : kIcons)
        if (word == QLatin1String(name)) return code;
    return -1;
}
// A code outside the table comes back as its digits, so a failure text still shows what the box
// had.
QString Icon_Name(int code) {
    for (const auto& [name, c] : kIcons)
        if (c == code) return QString::fromLatin1(name);
    return QString::number(code);
}

// Messages are checked in the order they were shown.
size_t& Messages_Checked() {
    // Index into Shown_Messages() of the next message to check. It is handed out by reference so
    // that the commands advance it and Reset_Form_Command_State sets it back.
    static size_t checked = 0;
    return checked;
}

// Pick lists seen by an "expect list" or "expect no list" so far.
size_t& Lists_Checked() {
    // Set to the number of lists shown and not counted up one by one, because "expect list" looks
    // at the newest list and passes over the earlier ones.
    static size_t checked = 0;
    return checked;
}

// Questions (a box with more than an OK button, an input box) checked for
// an answer so far.
size_t& Questions_Checked() {
    // Kept apart from Messages_Checked: a question examined here for its answer still waits for
    // its own "expect message".
    static size_t checked = 0;
    return checked;
}

// The picks queued by `pick`, in order (nothing: an empty value at column 0),
// and how many of the lists shown have been matched with them.
struct Queued_Pick {
    // Real columns count from 1, so 0 is free to mark a `pick nothing`.
    int column = 0;
    QString value;
};
// Mirrors the choices handed to the user interface's own queue, so that a failed match can later
// be reported with the column and value the scenario asked for.
std::deque<Queued_Pick>& Queued_Picks() {
    static std::deque<Queued_Pick> picks;
    return picks;
}
size_t& Lists_Matched() {
    static size_t matched = 0;
    return matched;
}

QString Answer_Word(int answer) {
    switch (answer) {
    case orv::ui::vbOK: return QStringLiteral("ok");
    case orv::ui::vbCancel: return QStringLiteral("cancel");
    case orv::ui::vbAbort: return QStringLiteral("abort");
    case orv::ui::vbRetry: return QStringLiteral("retry");
    case orv::ui::vbIgnore: return QStringLiteral("ignore");
    case orv::ui::vbYes: return QStringLiteral("yes");
    case orv::ui::vbNo: return QStringLiteral("no");
    default: return QString::number(answer);
    }
}

// Lists the prompts from Messages_Checked to the end without moving the index. With 3 shown and 1
// checked it gives the second and third, quoted and separated by commas.
QString Describe_Unchecked() {
    QStringList rest;
    const auto& shown = orv::ui::Shown_Messages();
    for (size_t i = Messages_Checked(); i < shown.size(); ++i) rest << QStringLiteral("\"%1\"").arg(shown[i].prompt);
    return rest.isEmpty() ? QStringLiteral("none") : rest.join(QStringLiteral(", "));
}

// The tax dialog is reached by its callers as plain C++ (not through Qt's
// meta-objects): show_tax TYPE TAXABLE SIDE GLCODE DATE, as a voucher line
// calls it, and the results it hands back in its public members.
bool Call_Tax_Dialog(const QString& target, const QStringList& args) {
    // False tells `call` that the target is not the tax dialog and that it should go on to the
    // meta-object lookup. Once the target matches, bad arguments fail the step and do not fall
    // through.
    if (target != QLatin1String("ShowTax.show_tax")) return false;
    Require(args.size() == 5, QStringLiteral("call ShowTax.show_tax TAXTYPE TAXABLE D|C GLCODE YYYY-MM-DD expected"));
    const std::optional<qint64> taxable = orv::money::ParsePaise(args.at(1));
    Require(taxable.has_value(), QStringLiteral("call ShowTax.show_tax: a taxable amount expected, not %1").arg(args.at(1)));
    const QDate on = QDate::fromString(args.at(4), Qt::ISODate);
    Require(on.isValid(), QStringLiteral("call ShowTax.show_tax: a date YYYY-MM-DD expected, not %1").arg(args.at(4)));
    orv::ui::Instance<ShowTax>().show_tax(args.at(0), *taxable, args.at(2), args.at(3), on);
    return true;
}

QString Tax_Dialog_Result(const QString& name) {
    // Passing false asks for an existing form; a null result is reported as a dialog that was
    // never called. Reading results thus does not stand in for the call itself.
    auto* d = qobject_cast<ShowTax*>(orv::ui::Form_By_Name(QStringLiteral("ShowTax"), false));
    Require(d, QStringLiteral("the tax dialog was never called"));
    // The map is rebuilt from the members at each call, so it shows their present values. Keys
    // keep the members' exact spelling and case: "Tax_type" is found, "tax_type" is not. The
    // amount and the flag are turned into text, since a scenario compares text.
    const std::map<QString, QString> results = {
        {"Tax_type", d->Tax_type},     {"tax_code", d->tax_code},     {"tax_perc", d->tax_perc},
        {"tax_able", d->tax_able},     {"Tax_DrCr", d->Tax_DrCr},     {"Tax_Amt", orv::money::PlainPaiseText(d->Tax_Amt)},
        {"Tax_Cancel", d->Tax_Cancel}, {"OkClk", d->OkClk ? QStringLiteral("true") : QStringLiteral("false")}};
    auto it = results.find(name);
    if (it == results.end()) {
        QStringList names;
        for (const auto& [n, v] : results) names << n;
        throw Step_Failed(QStringLiteral("ShowTax hands back no %1 (it has %2)").arg(name, names.join(QStringLiteral(", "))));
    }
    return it->second;
}

} // namespace

// These indexes count into the lists of messages and pick lists that the user interface keeps, so
// both sides must start over together. With 3 messages still counted as checked and none shown,
// "expect no message" would fail and "expect message" would find nothing.
void Reset_Form_Command_State() {
    Messages_Checked() = 0;
    Lists_Checked() = 0;
    Questions_Checked() = 0;
    Queued_Picks().clear();
    Lists_Matched() = 0;
}

// Looks at the questions and pick lists that came up since its last call and fails on the first
// that the scenario did not provide for. Both loops resume from their stored index, so what was
// examined before is not examined again.
void Check_Questions_And_Picks() {
    const auto& shown = orv::ui::Shown_Messages();
    for (; Questions_Checked() < shown.size(); ++Questions_Checked()) {
        const orv::ui::Message_Record& r = shown[Questions_Checked()];
        // A scripted record took its answer from the queue, so there is nothing to complain about.
        if (r.scripted) continue;
        if (r.kind == orv::ui::Message_Kind::InputBox) {
            // The throw skips the loop's own increment, so the index is moved by hand first.
            // Without this the next call would report the same box again.
            ++Questions_Checked();
            throw Step_Failed(QStringLiteral("the input box \"%1\" came up with no answer queued (queue `input` or "
                                             "`input cancel` before the step)")
                                  .arg(r.prompt));
        }
        // A box with a lone OK button needs no decision and passes here; it is left to "expect
        // message" and "expect no message".
        if (r.kind == orv::ui::Message_Kind::MsgBox && r.buttons != orv::ui::vbOKOnly) {
            ++Questions_Checked();
            // An answer was queued but the box has no such button: say that.
            const QString misfit = QStringLiteral("is not a button of the box \"%1\"").arg(r.prompt);
            // This depends on the wording of the recorded problems: one must end with the misfit
            // text for the clearer failure to be chosen. The first two space-separated words of
            // the problem are then quoted as the queued answer. If the wording changes, the step
            // fails with the general text below.
            for (const QString& problem : orv::ui::Message_Test_Problems())
                if (problem.endsWith(misfit))
                    throw Step_Failed(QStringLiteral("the question \"%1\" came up and the answer queued for it (%2) is "
                                                     "none of its buttons")
                                          .arg(r.prompt, problem.section(QLatin1Char(' '), 0, 1)));
            throw Step_Failed(QStringLiteral("the question \"%1\" came up with no answer queued (it would take its "
                                             "default, %2: queue `answer` before the step)")
                                  .arg(r.prompt, Answer_Word(r.answer)));
        }
    }
    const auto& lists = orv::ui::Shown_Lists();
    for (; Lists_Matched() < lists.size(); ++Lists_Matched()) {
        const orv::ui::Lov_Record& list = lists[Lists_Matched()];
        // A list that took no queued choice uses up no pick, so the queue stays aligned with the
        // scripted lists.
        if (!list.scripted || Queued_Picks().empty()) continue;
        // Copied and not held by reference, because pop_front on the next line destroys the
        // element.
        const Queued_Pick pick = Queued_Picks().front();
        Queued_Picks().pop_front();
        // Either the scenario wanted nothing picked, or a row was chosen; both are in order. What
        // remains is a pick whose value matched no row.
        if (pick.column == 0 || !list.chosen.isEmpty()) continue;
        QStringList offered;
        for (const auto& row : list.rows) {
            // At most five values are quoted. Eight rows give five values and "..."; exactly five
            // give no dots, as the loop ends before this test runs again.
            if (offered.size() == 5) {
                offered << QStringLiteral("...");
                break;
            }
            offered << QStringLiteral("\"%1\"").arg(row.value(pick.column - 1));
        }
        // Moved on before the throw for the same reason as the question index above.
        ++Lists_Matched();
        throw Step_Failed(QStringLiteral("the list \"%1\" offers no row whose column %2 is \"%3\" (it offers %4)")
                              .arg(list.title)
                              .arg(pick.column)
                              .arg(pick.value, offered.isEmpty() ? QStringLiteral("no rows") : offered.join(QStringLiteral(", "))));
    }
}

// Each command gets the words after its own name, so Arg(s, 0) is the first word behind "open
// form" or "pick". The handlers keep no state of their own: what must last between steps lives in
// the counters and the pick queue above, which makes the order of steps in a scenario matter.
void Register_Form_Commands() {
    // open form CLASS [as "PROGRAM"]: shows the form as another form would
    // (acting for its own programs, or for nothing); with `as`, as the
    // dispatcher opens that program's form (its mode values aside).
    Register_Command(QStringLiteral("open form"), [](Context&, const Step& s) {
        orv::ui::Form* f = orv::ui::Form_By_Name(Arg(s, 0));
        Require(f, QStringLiteral("no form class %1").arg(Arg(s, 0)));
        if (s.words.size() > 1) {
            Require(s.words.size() == 3 && s.words.at(1) == QLatin1String("as"),
                    QStringLiteral("open form CLASS [as \"PROGRAM\"] expected"));
            // Set before Show, so the form already acts for that program while it is being shown.
            f->Set_Program(s.words.at(2));
        }
        f->Show();
    });
    // call FORM.METHOD ARGS...: calls an entry point the form offers other
    // forms (a Q_INVOKABLE method or public slot), each word converted to
    // its parameter's type
    Register_Command(QStringLiteral("call"), [](Context&, const Step& s) {
        const QString target = Arg(s, 0);
        // Requiring a position above 0 refuses both a missing dot (-1) and an empty form name (0).
        const int dot = target.indexOf(QLatin1Char('.'));
        Require(dot > 0, QStringLiteral("call: FORM.METHOD expected, not %1").arg(target));
        if (Call_Tax_Dialog(target, s.words.mid(1))) return;
        orv::ui::Form* f = orv::ui::Form_By_Name(target.left(dot));
        Require(f, QStringLiteral("no form class %1").arg(target.left(dot)));
        const QStringList args = s.words.mid(1);
        // Ten is the most arguments QMetaMethod::invoke takes, and the size of the array filled
        // below.
        Require(args.size() <= 10, QStringLiteral("call: at most ten arguments"));
        const QByteArray name = target.mid(dot + 1).toLatin1();
        const QMetaObject* mo = f->metaObject();
        QMetaMethod method;
        QStringList offered;
        // Starts at 0 and not at methodOffset(), so methods inherited from base classes can be
        // called too.
        for (int i = 0; i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            // Signals are public in Qt's meta-object, so they have to be left out by their type.
            if (m.access() != QMetaMethod::Public || m.methodType() == QMetaMethod::Signal) continue;
            if (m.name() == name) offered << QString::fromLatin1(m.methodSignature());
            // Chosen by name and argument count, not by type. The loop runs on after a match, so
            // of two overloads with equal counts the later one wins, which puts a derived class
            // before its base. Default arguments work as well, because moc lists a shorter variant
            // for each.
            if (m.name() == name && m.parameterCount() == args.size()) method = m;
        }
        // An empty list means that no public method has this name; otherwise the signatures found
        // are shown, so the scenario's author sees which arguments fit.
        Require(method.isValid(), offered.isEmpty()
                                      ? QStringLiteral("%1 offers no entry point %2 (a Q_INVOKABLE method)").arg(target.left(dot), QString::fromLatin1(name))
                                      : QStringLiteral("%1 takes other arguments: %2").arg(target, offered.join(QStringLiteral(", "))));
        std::vector<QVariant> values;
        for (int i = 0; i < args.size(); ++i) {
            const QMetaType type = method.parameterMetaType(i);
            QVariant v;
            const QString word = args.at(i);
            // Converted by hand because QVariant takes nearly any non-empty text as true, "no"
            // included. Here a word outside the five accepted leaves v invalid, and the check
            // below fails the step.
            if (type.id() == QMetaType::Bool) {
                if (word == QLatin1String("true") || word == QLatin1String("-1") || word == QLatin1String("1")) v = true;
                else if (word == QLatin1String("false") || word == QLatin1String("0")) v = false;
            } else if (type.id() == QMetaType::QDate) {
                const QDate d = QDate::fromString(word, Qt::ISODate);
                if (d.isValid()) v = d;
            } else {
                v = word;
                // After a failed conversion QVariant holds a null value of the target type, which
                // still counts as valid. Replacing it with an empty QVariant makes the check below
                // catch "abc" given for an int.
                if (!v.convert(type)) v = QVariant();
            }
            Require(v.isValid(), QStringLiteral("argument %1 of %2: \"%3\" is no %4").arg(i + 1).arg(target, word, QString::fromLatin1(type.name())));
            values.push_back(v);
        }
        QGenericArgument a[10];
        // QGenericArgument stores bare pointers into the variants, so this waits until the vector
        // has stopped growing; a reallocation would leave them dangling. Array places without a
        // value stay empty, which invoke reads as no further argument.
        for (size_t i = 0; i < values.size(); ++i) a[i] = QGenericArgument(values[i].metaType().name(), values[i].constData());
        // A direct connection runs the method at once in this thread, so its effects are there
        // when the next step starts. A returned value is dropped.
        Require(method.invoke(f, Qt::DirectConnection, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]),
                QStringLiteral("%1 could not be called").arg(target));
    });
    // expect result FORM.NAME "VALUE": what a dialog hands back to its
    // caller once closed (the tax dialog's results)
    Register_Command(QStringLiteral("expect result"), [](Context&, const Step& s) {
        const QString target = Arg(s, 0);
        Require(target.startsWith(QLatin1String("ShowTax.")), QStringLiteral("expect result: ShowTax.NAME expected, not %1").arg(target));
        // The prefix "ShowTax." is 8 characters long, so "ShowTax.Tax_Amt" leaves "Tax_Amt".
        const QString got = Tax_Dialog_Result(target.mid(8));
        Require(got == Arg(s, 1), QStringLiteral("%1 is \"%2\", not \"%3\"").arg(target, got, Arg(s, 1)));
    });
    Register_Command(QStringLiteral("close form"), [](Context&, const Step& s) {
        orv::ui::Form* f = orv::ui::Form_By_Name(Arg(s, 0), false);
        Require(f, QStringLiteral("%1 is not open").arg(Arg(s, 0)));
        // Unloads by code, without going through the window's close box. The step does not check
        // the outcome: a form that cancels its unloading stays open and the step still passes, so
        // follow it with "expect open" where that matters.
        f->Unload();
    });
    // close window CLASS: the close box of the form's window (its MDI
    // child window's, or its own), as the user clicks it
    Register_Command(QStringLiteral("close window"), [](Context&, const Step& s) {
        orv::ui::Form* f = orv::ui::Form_By_Name(Arg(s, 0), false);
        // A form that is loaded but hidden counts as not open, since a user would have no close
        // box to click.
        Require(f && f->isVisible(), QStringLiteral("%1 is not open").arg(Arg(s, 0)));
        f->Frame_Window()->close();
    });
    Register_Command(QStringLiteral("expect open"), [](Context&, const Step& s) {
        orv::ui::Form* f = orv::ui::Form_By_Name(Arg(s, 0), false);
        const bool open = f && f->Is_Loaded() && !f->Is_Released() && f->isVisible();
        // The second word is optional and stands for "true" when left out; "expect open Scn_Grids
        // false" passes when the form is absent, released or hidden.
        Require(open == (s.words.value(1, QStringLiteral("true")) == QLatin1String("true")),
                QStringLiteral("%1 is %2").arg(Arg(s, 0), open ? "open" : "not open"));
    });
    // expect front CLASS: the form of that class is the window in front, the
    // main window's active child (or, without one, the active window)
    Register_Command(QStringLiteral("expect front"), [](Context&, const Step& s) {
        QWidget* front = nullptr;
        if (QMdiArea* area = orv::ui::Mdi_Area(); area && area->activeSubWindow()) front = area->activeSubWindow()->widget();
        if (!front) front = QApplication::activeWindow();
        // qobject_cast accepts null, so no window at all also passes through here. A window that
        // is not a Form is named by its object name instead of its class.
        const auto* form = qobject_cast<orv::ui::Form*>(front);
        const QString name = form ? QString::fromLatin1(form->metaObject()->className())
                             : front ? front->objectName()
                                     : QStringLiteral("no window");
        Require(name == Arg(s, 0), QStringLiteral("%1 is in front, not %2").arg(name, Arg(s, 0)));
    });
    // answer yes|no|ok|cancel|...: the next message box
    Register_Command(QStringLiteral("answer"), [](Context&, const Step& s) { orv::ui::Queue_Message_Answer(Answer_Code(Arg(s, 0))); });
    // input "text" | input cancel: the next input box
    Register_Command(QStringLiteral("input"), [](Context&, const Step& s) {
        // The lone word cancel means the Cancel button, so it cannot be queued as typed text.
        if (s.words.size() == 1 && Arg(s, 0) == QLatin1String("cancel")) orv::ui::Queue_Input_Cancel();
        else orv::ui::Queue_Input_Answer(Arg(s, 0));
    });
    Register_Command(QStringLiteral("choose file"), [](Context& ctx, const Step& s) {
        QString path = Arg(s, 0);
        // Relative names are placed in the data folder, as the `file` command does, so "choose
        // file in.csv" finds what "file in.csv" wrote. An empty name is passed on as it is.
        if (!path.isEmpty() && !path.startsWith(QLatin1Char('/'))) path = ctx.data_folder() + QLatin1Char('/') + path;
        orv::ui::Queue_File_Choice(path);
    });
    // pick N "value" | pick nothing: the next pick list
    Register_Command(QStringLiteral("pick"), [](Context&, const Step& s) {
        if (Arg(s, 0) == QLatin1String("nothing")) {
            orv::ui::Queue_Lov_Nothing();
            // Each pick goes into both queues, here and below. If one were skipped,
            // Check_Questions_And_Picks would match later lists with the wrong picks.
            Queued_Picks().push_back({});
            return;
        }
        bool ok = false;
        const int column = Arg(s, 0).toInt(&ok);
        // Checked before either queue is touched, so a refused step leaves them in line with each
        // other.
        Require(ok && column >= 1, QStringLiteral("pick: a column number from 1 expected"));
        orv::ui::Queue_Lov_Choice(column, Arg(s, 1));
        Queued_Picks().push_back({column, Arg(s, 1)});
    });
    // expect message "text" [icon KIND]: the next message shown, in order
    Register_Command(QStringLiteral("expect message"), [](Context&, const Step& s) {
        const auto& shown = orv::ui::Shown_Messages();
        Require(Messages_Checked() < shown.size(),
                QStringLiteral("no message was shown; expected \"%1\"").arg(Arg(s, 0)));
        const orv::ui::Message_Record& message = shown[Messages_Checked()];
        const QString got = Plain_Lines(message.prompt);
        // The words "starting" and "containing" are keywords if something follows them; alone they
        // are the expected message itself.
        const bool partial = (Arg(s, 0) == QLatin1String("starting") || Arg(s, 0) == QLatin1String("containing")) && s.words.size() > 1;
        if (partial && Arg(s, 0) == QLatin1String("starting"))
            Require(got.startsWith(Plain_Lines(Arg(s, 1))), QStringLiteral("message \"%1\" was shown, not one starting \"%2\"").arg(got, Arg(s, 1)));
        else if (partial)
            Require(got.contains(Plain_Lines(Arg(s, 1))), QStringLiteral("message \"%1\" was shown, not one containing \"%2\"").arg(got, Arg(s, 1)));
        else
            Require(got == Plain_Lines(Arg(s, 0)), QStringLiteral("message \"%1\" was shown, not \"%2\"").arg(got, Arg(s, 0)));
        // The icon part comes right after the text: at word 1 in a plain check such as "Saved"
        // icon none, and at word 2 when "starting" or "containing" stands before the text.
        const int iconAt = partial ? 2 : 1;
        if (s.words.size() > iconAt) {
            Require(s.words.at(iconAt) == QLatin1String("icon") && s.words.size() == iconAt + 2,
                    QStringLiteral("expect message: icon critical|question|exclamation|information|none expected after the text"));
            const QString want = s.words.at(iconAt + 1);
            // Refuses a misspelt icon word by itself, so it is not mistaken for a box that showed
            // the wrong icon.
            Require(Icon_Code(want) >= 0, QStringLiteral("no icon %1: critical, question, exclamation, information or none").arg(want));
            Require(message.icon == Icon_Code(want),
                    QStringLiteral("message \"%1\" was shown with the icon %2, not %3").arg(got, Icon_Name(message.icon), want));
        }
        // Reached when the text and any icon agree; a failed check leaves the message unchecked.
        ++Messages_Checked();
    });
    // expect informative ["text" | starting "text" | containing "text"]: the
    // informative text below the message last checked ("" for none)
    Register_Command(QStringLiteral("expect informative"), [](Context&, const Step& s) {
        const auto& shown = orv::ui::Shown_Messages();
        // The index is unsigned, so 0 - 1 would wrap to a huge position; the first test prevents
        // that. The index is not moved, so one message may have its informative text checked
        // several times.
        Require(Messages_Checked() > 0 && Messages_Checked() <= shown.size(),
                QStringLiteral("expect informative: check its message first (expect message)"));
        const orv::ui::Message_Record& message = shown[Messages_Checked() - 1];
        const QString got = Plain_Lines(message.informative);
        const bool partial = (Arg(s, 0) == QLatin1String("starting") || Arg(s, 0) == QLatin1String("containing")) && s.words.size() > 1;
        if (partial && Arg(s, 0) == QLatin1String("starting"))
            Require(got.startsWith(Plain_Lines(Arg(s, 1))),
                    QStringLiteral("the message \"%1\" had the informative text \"%2\", not one starting \"%3\"").arg(message.prompt, got, Arg(s, 1)));
        else if (partial)
            Require(got.contains(Plain_Lines(Arg(s, 1))),
                    QStringLiteral("the message \"%1\" had the informative text \"%2\", not one containing \"%3\"").arg(message.prompt, got, Arg(s, 1)));
        else
            Require(got == Plain_Lines(Arg(s, 0)),
                    QStringLiteral("the message \"%1\" had the informative text \"%2\", not \"%3\"").arg(message.prompt, got, Arg(s, 0)));
    });
    Register_Command(QStringLiteral("expect no message"), [](Context&, const Step&) {
        // Compares counts, so messages checked earlier in the scenario do no harm; a single
        // unchecked one fails the step and is quoted.
        Require(Messages_Checked() == orv::ui::Shown_Messages().size(),
                QStringLiteral("messages shown: %1").arg(Describe_Unchecked()));
    });
    // expect list "title" offers N "value" | expect list "title" rows N
    // | expect list "title" headings "heading"... | expect list "title" at NAME
    Register_Command(QStringLiteral("expect list"), [](Context&, const Step& s) {
        const auto& lists = orv::ui::Shown_Lists();
        Require(!lists.empty(), QStringLiteral("no pick list was shown"));
        const auto& last = lists.back();
        // Marks the lists shown so far as seen, older ones included, and does so before the title
        // is compared. A later "expect no list" therefore speaks of lists that come up after this
        // step.
        Lists_Checked() = lists.size();
        Require(last.title == Arg(s, 0), QStringLiteral("the last list was \"%1\", not \"%2\"").arg(last.title, Arg(s, 0)));
        if (s.words.size() == 1) return;
        if (Arg(s, 1) == QLatin1String("headings")) {
            // The headings of the columns the list shows, in order.
            const int shown = std::clamp(last.columns, 1, std::max(1, static_cast<int>(last.captions.size())));
            // The count is held between 1 and the number of captions: 5 columns with 3 captions
            // compare three headings, and 0 columns still compare one. The expected headings must
            // agree in number and order.
            const QStringList got = last.captions.mid(0, shown);
            QStringList want;
            for (int i = 2; i < static_cast<int>(s.words.size()); ++i) want << Arg(s, i);
            Require(got == want, QStringLiteral("the list is headed \"%1\"").arg(got.join(QStringLiteral("\" \""))));
            return;
        }
        if (Arg(s, 1) == QLatin1String("at")) {
            // Where it stood: just under the box it fills (or just over it),
            // from the box's left edge unless the screen's right edge pulled
            // it in, wholly on the box's screen and clear of the box.
            const QWidget* box = Find_Widget(Arg(s, 2));
            // Mapped to global coordinates, because the list's recorded rectangle is compared with
            // it and with the screen's.
            const QRect at(box->mapToGlobal(QPoint(0, 0)), box->size());
            const QRect list = last.placed;
            // Without a screen the rectangle is empty, and the edge check below is passed over.
            const QRect screen = box->screen() ? box->screen()->availableGeometry() : QRect();
            const auto where = [&] {
                return QStringLiteral("the list stood at (%1,%2 %3x%4), %5 at (%6,%7 %8x%9), the screen (%10x%11)")
                    .arg(list.x()).arg(list.y()).arg(list.width()).arg(list.height())
                    .arg(Arg(s, 2)).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
                    .arg(screen.width()).arg(screen.height());
            };
            Require(screen.isEmpty() || screen.contains(list), where() + QStringLiteral(": past the screen's edge"));
            Require(!list.intersects(at), where() + QStringLiteral(": over its box"));
            // QRect::bottom() is top + height - 1, the last row of pixels inside. A box at y 100
            // with height 20 has its bottom at 119, so a list under it may start at 120 to 122;
            // one over it may end at 97 to 99.
            const bool under = list.top() > at.bottom() && list.top() <= at.bottom() + 3;
            const bool over = list.bottom() < at.top() && list.bottom() >= at.top() - 3;
            // A list moved left of its box is accepted if its right edge lies exactly on the
            // screen's right edge.
            const bool pulledIn = list.left() < at.left() && list.right() == screen.right();
            Require((under || over) && (list.left() == at.left() || pulledIn), where() + QStringLiteral(": away from its box"));
            return;
        }
        if (Arg(s, 1) == QLatin1String("rows")) {
            Require(static_cast<int>(last.rows.size()) == Arg(s, 2).toInt(),
                    QStringLiteral("the list offered %1 rows").arg(last.rows.size()));
            return;
        }
        Require(Arg(s, 1) == QLatin1String("offers") || Arg(s, 1) == QLatin1String("lacks"),
                QStringLiteral("expect list: offers, lacks, rows, headings or at"));
        const int column = Arg(s, 2).toInt();
        bool found = false;
        // Columns count from 1 in scenarios and from 0 in a row, so column 2 reads index 1.
        // QList's value() gives an empty text for a column the row does not have.
        for (const auto& row : last.rows) found = found || row.value(column - 1) == Arg(s, 3);
        // One test serves both words: "offers" needs a matching row, "lacks" needs that there is
        // none.
        Require(found == (Arg(s, 1) == QLatin1String("offers")),
                QStringLiteral("the list %1 a row with \"%2\" in column %3").arg(found ? "offers" : "lacks", Arg(s, 3)).arg(column));
    });
    // expect no list: no pick list came up since the last list checked
    Register_Command(QStringLiteral("expect no list"), [](Context&, const Step&) {
        const auto& lists = orv::ui::Shown_Lists();
        // Compares with the count left by the last "expect list", so a list that has been checked
        // does not fail this step. The step does not move the count itself.
        Require(Lists_Checked() == lists.size(),
                QStringLiteral("the pick list \"%1\" was shown").arg(lists.empty() ? QString() : lists.back().title));
    });
    // expect hint ["TEXT" | starting "TEXT" | containing "TEXT"]
    Register_Command(QStringLiteral("expect hint"), [](Context&, const Step& s) {
        // Reads the hint as it stands now. There is no record of earlier hints, so the check has
        // to follow directly on the step that brings the hint up.
        const QString got = orv::ui::Current_Hint();
        const QString how = Arg(s, 0);
        if (s.words.size() > 1 && how == QLatin1String("starting"))
            Require(got.startsWith(Arg(s, 1)), QStringLiteral("the hint is \"%1\", not one starting \"%2\"").arg(got, Arg(s, 1)));
        else if (s.words.size() > 1 && how == QLatin1String("containing"))
            Require(got.contains(Arg(s, 1)), QStringLiteral("the hint is \"%1\", not one containing \"%2\"").arg(got, Arg(s, 1)));
        else
            Require(got == how, QStringLiteral("the hint is \"%1\", not \"%2\"").arg(got, how));
    });
}

} // namespace orv::scenario
