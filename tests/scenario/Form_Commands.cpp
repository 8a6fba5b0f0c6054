// open form, close form, answer, input, choose file, pick, expect message,
// expect list, expect hint: what a user meets around the controls.
#include "Context.h"

#include "platform/ui/Form.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/StatusBar.h"

#include <QDate>
#include <QMetaMethod>

namespace orv::scenario {

namespace {

int Answer_Code(const QString& word) {
    static const std::map<QString, int> answers = {
        {"ok", orv::ui::vbOK}, {"cancel", orv::ui::vbCancel}, {"abort", orv::ui::vbAbort}, {"retry", orv::ui::vbRetry},
        {"ignore", orv::ui::vbIgnore}, {"yes", orv::ui::vbYes}, {"no", orv::ui::vbNo}};
    auto it = answers.find(word.toLower());
    if (it == answers.end()) throw Step_Failed(QStringLiteral("unknown answer %1").arg(word));
    return it->second;
}

// Messages are checked in the order they were shown.
size_t& Messages_Checked() {
    static size_t checked = 0;
    return checked;
}

// Pick lists seen by an "expect list" or "expect no list" so far.
size_t& Lists_Checked() {
    static size_t checked = 0;
    return checked;
}

QString Describe_Unchecked() {
    QStringList rest;
    const auto& shown = orv::ui::Shown_Messages();
    for (size_t i = Messages_Checked(); i < shown.size(); ++i) rest << QStringLiteral("\"%1\"").arg(shown[i].prompt);
    return rest.isEmpty() ? QStringLiteral("none") : rest.join(QStringLiteral(", "));
}

} // namespace

void Reset_Form_Command_State() {
    Messages_Checked() = 0;
    Lists_Checked() = 0;
}

void Register_Form_Commands() {
    Register_Command(QStringLiteral("open form"), [](Context&, const Step& s) {
        orv::ui::Form* f = orv::ui::Form_By_Name(Arg(s, 0));
        Require(f, QStringLiteral("no form class %1").arg(Arg(s, 0)));
        f->Show();
    });
    // call FORM.METHOD ARGS...: calls an entry point the form offers other
    // forms (a Q_INVOKABLE method or public slot), each word converted to
    // its parameter's type
    Register_Command(QStringLiteral("call"), [](Context&, const Step& s) {
        const QString target = Arg(s, 0);
        const int dot = target.indexOf(QLatin1Char('.'));
        Require(dot > 0, QStringLiteral("call: FORM.METHOD expected, not %1").arg(target));
        orv::ui::Form* f = orv::ui::Form_By_Name(target.left(dot));
        Require(f, QStringLiteral("no form class %1").arg(target.left(dot)));
        const QStringList args = s.words.mid(1);
        Require(args.size() <= 10, QStringLiteral("call: at most ten arguments"));
        const QByteArray name = target.mid(dot + 1).toLatin1();
        const QMetaObject* mo = f->metaObject();
        QMetaMethod method;
        QStringList offered;
        for (int i = 0; i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.access() != QMetaMethod::Public || m.methodType() == QMetaMethod::Signal) continue;
            if (m.name() == name) offered << QString::fromLatin1(m.methodSignature());
            if (m.name() == name && m.parameterCount() == args.size()) method = m;
        }
        Require(method.isValid(), offered.isEmpty()
                                      ? QStringLiteral("%1 offers no entry point %2 (a Q_INVOKABLE method)").arg(target.left(dot), QString::fromLatin1(name))
                                      : QStringLiteral("%1 takes other arguments: %2").arg(target, offered.join(QStringLiteral(", "))));
        std::vector<QVariant> values;
        for (int i = 0; i < args.size(); ++i) {
            const QMetaType type = method.parameterMetaType(i);
            QVariant v;
            const QString word = args.at(i);
            if (type.id() == QMetaType::Bool) {
                if (word == QLatin1String("true") || word == QLatin1String("-1") || word == QLatin1String("1")) v = true;
                else if (word == QLatin1String("false") || word == QLatin1String("0")) v = false;
            } else if (type.id() == QMetaType::QDate) {
                const QDate d = QDate::fromString(word, Qt::ISODate);
                if (d.isValid()) v = d;
            } else {
                v = word;
                if (!v.convert(type)) v = QVariant();
            }
            Require(v.isValid(), QStringLiteral("argument %1 of %2: \"%3\" is no %4").arg(i + 1).arg(target, word, QString::fromLatin1(type.name())));
            values.push_back(v);
        }
        QGenericArgument a[10];
        for (size_t i = 0; i < values.size(); ++i) a[i] = QGenericArgument(values[i].metaType().name(), values[i].constData());
        Require(method.invoke(f, Qt::DirectConnection, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]),
                QStringLiteral("%1 could not be called").arg(target));
    });
    Register_Command(QStringLiteral("close form"), [](Context&, const Step& s) {
        orv::ui::Form* f = orv::ui::Form_By_Name(Arg(s, 0), false);
        Require(f, QStringLiteral("%1 is not open").arg(Arg(s, 0)));
        f->Unload();
    });
    Register_Command(QStringLiteral("expect open"), [](Context&, const Step& s) {
        orv::ui::Form* f = orv::ui::Form_By_Name(Arg(s, 0), false);
        const bool open = f && f->Is_Loaded() && !f->Is_Released() && f->isVisible();
        Require(open == (s.words.value(1, QStringLiteral("true")) == QLatin1String("true")),
                QStringLiteral("%1 is %2").arg(Arg(s, 0), open ? "open" : "not open"));
    });
    // answer yes|no|ok|cancel|...: the next message box
    Register_Command(QStringLiteral("answer"), [](Context&, const Step& s) { orv::ui::Queue_Message_Answer(Answer_Code(Arg(s, 0))); });
    // input "text" | input cancel: the next input box
    Register_Command(QStringLiteral("input"), [](Context&, const Step& s) {
        if (s.words.size() == 1 && Arg(s, 0) == QLatin1String("cancel")) orv::ui::Queue_Input_Cancel();
        else orv::ui::Queue_Input_Answer(Arg(s, 0));
    });
    Register_Command(QStringLiteral("choose file"), [](Context& ctx, const Step& s) {
        QString path = Arg(s, 0);
        if (!path.isEmpty() && !path.startsWith(QLatin1Char('/'))) path = ctx.data_folder() + QLatin1Char('/') + path;
        orv::ui::Queue_File_Choice(path);
    });
    // pick N "value" | pick nothing: the next pick list
    Register_Command(QStringLiteral("pick"), [](Context&, const Step& s) {
        if (Arg(s, 0) == QLatin1String("nothing")) {
            orv::ui::Queue_Lov_Nothing();
            return;
        }
        bool ok = false;
        const int column = Arg(s, 0).toInt(&ok);
        Require(ok && column >= 1, QStringLiteral("pick: a column number from 1 expected"));
        orv::ui::Queue_Lov_Choice(column, Arg(s, 1));
    });
    // expect message "text": the next message shown, in order
    Register_Command(QStringLiteral("expect message"), [](Context&, const Step& s) {
        const auto& shown = orv::ui::Shown_Messages();
        Require(Messages_Checked() < shown.size(),
                QStringLiteral("no message was shown; expected \"%1\"").arg(Arg(s, 0)));
        const QString got = Plain_Lines(shown[Messages_Checked()].prompt);
        if (Arg(s, 0) == QLatin1String("starting") && s.words.size() > 1)
            Require(got.startsWith(Plain_Lines(Arg(s, 1))), QStringLiteral("message \"%1\" was shown, not one starting \"%2\"").arg(got, Arg(s, 1)));
        else if (Arg(s, 0) == QLatin1String("containing") && s.words.size() > 1)
            Require(got.contains(Plain_Lines(Arg(s, 1))), QStringLiteral("message \"%1\" was shown, not one containing \"%2\"").arg(got, Arg(s, 1)));
        else
            Require(got == Plain_Lines(Arg(s, 0)), QStringLiteral("message \"%1\" was shown, not \"%2\"").arg(got, Arg(s, 0)));
        ++Messages_Checked();
    });
    Register_Command(QStringLiteral("expect no message"), [](Context&, const Step&) {
        Require(Messages_Checked() == orv::ui::Shown_Messages().size(),
                QStringLiteral("messages shown: %1").arg(Describe_Unchecked()));
    });
    // expect list "title" offers N "value" | expect list "title" rows N
    Register_Command(QStringLiteral("expect list"), [](Context&, const Step& s) {
        const auto& lists = orv::ui::Shown_Lists();
        Require(!lists.empty(), QStringLiteral("no pick list was shown"));
        const auto& last = lists.back();
        Lists_Checked() = lists.size();
        Require(last.title == Arg(s, 0), QStringLiteral("the last list was \"%1\", not \"%2\"").arg(last.title, Arg(s, 0)));
        if (s.words.size() == 1) return;
        if (Arg(s, 1) == QLatin1String("rows")) {
            Require(static_cast<int>(last.rows.size()) == Arg(s, 2).toInt(),
                    QStringLiteral("the list offered %1 rows").arg(last.rows.size()));
            return;
        }
        Require(Arg(s, 1) == QLatin1String("offers") || Arg(s, 1) == QLatin1String("lacks"),
                QStringLiteral("expect list: offers, lacks or rows"));
        const int column = Arg(s, 2).toInt();
        bool found = false;
        for (const auto& row : last.rows) found = found || row.value(column - 1) == Arg(s, 3);
        Require(found == (Arg(s, 1) == QLatin1String("offers")),
                QStringLiteral("the list %1 a row with \"%2\" in column %3").arg(found ? "offers" : "lacks", Arg(s, 3)).arg(column));
    });
    // expect no list: no pick list came up since the last list checked
    Register_Command(QStringLiteral("expect no list"), [](Context&, const Step&) {
        const auto& lists = orv::ui::Shown_Lists();
        Require(Lists_Checked() == lists.size(),
                QStringLiteral("the pick list \"%1\" was shown").arg(lists.empty() ? QString() : lists.back().title));
    });
    Register_Command(QStringLiteral("expect hint"), [](Context&, const Step& s) {
        const QString got = orv::ui::Current_Hint();
        Require(got == Arg(s, 0), QStringLiteral("the hint is \"%1\", not \"%2\"").arg(got, Arg(s, 0)));
    });
}

} // namespace orv::scenario
