// modal, view or print, expect printed, expect viewer, expect caption: the
// program's own modal windows, and the report files it shows or prints.
#include "Context.h"

#include "platform/shell/External_Commands.h"
#include "platform/shell/Report_Printing.h"
#include "platform/ui/Report_Viewer.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace orv::scenario {

namespace {

struct Started {
    QString program;
    QStringList arguments;
};

std::vector<Started>& Started_Programs() {
    static std::vector<Started> started;
    return started;
}

// How many of the programs started were seen by the last `expect printed`.
size_t& Printing_Checked() {
    static size_t checked = 0;
    return checked;
}

} // namespace

orv::ui::Modal_Handler Play_Modal(Context& ctx, const QString& window, int line, std::function<void()> steps,
                                  bool must_close) {
    Context* c = &ctx;
    return [c, window, line, steps, must_close](QDialog& d) {
        QPointer<QDialog> alive(&d);
        Modal_Stack().push_back(&d);
        try {
            steps();
            if (must_close && alive && d.isVisible())
                throw Step_Failed(QStringLiteral("%1 is still open after its steps").arg(window), line);
        } catch (const Step_Failed& e) {
            if (!c->modal_failure) c->modal_failure = e.line ? e : Step_Failed(QString::fromStdString(e.what()), line);
        } catch (const std::exception& e) {
            if (!c->modal_failure) c->modal_failure = Step_Failed(QString::fromUtf8(e.what()), line);
        }
        Modal_Stack().pop_back();
        if (alive && d.isVisible()) d.reject();
        return alive ? d.result() : int(QDialog::Rejected);
    };
}

namespace {

QAbstractButton* Button(QDialog& d, const QString& name) {
    auto* b = d.findChild<QAbstractButton*>(name);
    if (!b) throw Step_Failed(QStringLiteral("the window has no button %1").arg(name));
    return b;
}

} // namespace

void Start_Recording_Outside_Programs() {
    Started_Programs().clear();
    Printing_Checked() = 0;
    orv::shell::Set_Printer_Queue(QString());
    orv::shell::Set_Process_Starter([](const QString& program, const QStringList& arguments) {
        Started_Programs().push_back({program, arguments});
        return true;
    });
    orv::shell::Set_Desktop_Opener([](const QString& path) {
        Started_Programs().push_back({QStringLiteral("desktop"), {path}});
        return true;
    });
}

void Stop_Recording_Outside_Programs() {
    orv::shell::Set_Process_Starter({});
    orv::shell::Set_Desktop_Opener({});
    orv::shell::Set_Printer_Queue(QString());
    Started_Programs().clear();
}

void Register_Modal_Commands() {
    // modal WINDOW <<END ... END: the steps run inside the modal window of
    // that form class (or dialog name) when it comes up, which the steps close.
    Register_Command(QStringLiteral("modal"), [](Context& ctx, const Step& s) {
        const QString window = Arg(s, 0);
        Require(!s.text.isEmpty(), QStringLiteral("modal %1 needs its steps as a block (<<END ... END)").arg(window));
        auto steps = std::make_shared<std::vector<Step>>(Block_Steps(s));
        Context* c = &ctx;
        orv::ui::Queue_Modal_Handler(window, Play_Modal(ctx, window, s.line, [c, steps] { Run_Steps(*c, *steps); }));
    });
    // view or print view|print|close...: answers the next "View Or Print"
    // window with its buttons in that order; it is closed at the end.
    Register_Command(QStringLiteral("view or print"), [](Context& ctx, const Step& s) {
        Require(!s.words.isEmpty(), QStringLiteral("view or print: view, print or close expected"));
        for (const QString& w : s.words)
            Require(w == QLatin1String("view") || w == QLatin1String("print") || w == QLatin1String("close"),
                    QStringLiteral("view or print: view, print or close expected, not %1").arg(w));
        const QStringList actions = s.words;
        orv::ui::Queue_Modal_Handler(
            QStringLiteral("View_Print"), Play_Modal(ctx, QStringLiteral("View Or Print"), s.line, [actions] {
                QDialog& d = *static_cast<QDialog*>(Modal_Stack().back());
                for (const QString& a : actions) {
                    if (!d.isVisible()) throw Step_Failed(QStringLiteral("the window was closed before %1").arg(a));
                    Button(d, a == QLatin1String("view")    ? QStringLiteral("cmd_View")
                              : a == QLatin1String("print") ? QStringLiteral("cmd_Print")
                                                            : QStringLiteral("Cmd_Cancel"))
                        ->click();
                    QApplication::processEvents();
                }
                if (d.isVisible()) Button(d, QStringLiteral("Cmd_Cancel"))->click();
            }));
    });
    // expect printed "FILE" [on "QUEUE"]: the report file was sent to the
    // printer (to that queue; "" the default printer)
    Register_Command(QStringLiteral("expect printed"), [](Context&, const Step& s) {
        const QString file = Arg(s, 0);
        QStringList seen;
        for (size_t i = 0; i < Started_Programs().size(); ++i) {
            const Started& p = Started_Programs()[i];
            if (p.program == QLatin1String("desktop")) continue;
            seen << (p.program + QLatin1Char(' ') + p.arguments.join(QLatin1Char(' ')));
            if (p.arguments.isEmpty() || !(p.arguments.last() == file || p.arguments.last().endsWith(QLatin1Char('/') + file)))
                continue;
            Printing_Checked() = Started_Programs().size();
            if (s.words.size() < 3) return;
            Require(Arg(s, 1) == QLatin1String("on"), QStringLiteral("expect printed: 'on' expected"));
            const int d = p.arguments.indexOf(QStringLiteral("-d"));
            const QString queue = d >= 0 ? p.arguments.value(d + 1) : QString();
            Require(queue == Arg(s, 2), QStringLiteral("%1 was printed on \"%2\"").arg(file, queue));
            return;
        }
        throw Step_Failed(QStringLiteral("%1 was not printed (started: %2)")
                              .arg(file, seen.isEmpty() ? QStringLiteral("nothing") : seen.join(QStringLiteral("; "))));
    });
    // expect nothing printed: nothing was sent to the printer since the
    // start or the last `expect printed`
    Register_Command(QStringLiteral("expect nothing printed"), [](Context&, const Step&) {
        QStringList sent;
        for (size_t i = Printing_Checked(); i < Started_Programs().size(); ++i) {
            const Started& p = Started_Programs()[i];
            if (p.program != QLatin1String("desktop")) sent << (p.program + QLatin1Char(' ') + p.arguments.join(QLatin1Char(' ')));
        }
        Require(sent.isEmpty(), QStringLiteral("printed: %1").arg(sent.join(QStringLiteral("; "))));
    });
    // expect opened "FILE": the program asked the desktop to open the file
    Register_Command(QStringLiteral("expect opened"), [](Context&, const Step& s) {
        const QString file = Arg(s, 0);
        QStringList opened;
        for (const Started& p : Started_Programs()) {
            if (p.program != QLatin1String("desktop")) continue;
            const QString path = p.arguments.value(0);
            if (path == file || path.endsWith(QLatin1Char('/') + file)) return;
            opened << path;
        }
        throw Step_Failed(QStringLiteral("%1 was not opened (opened: %2)")
                              .arg(file, opened.isEmpty() ? QStringLiteral("nothing") : opened.join(QStringLiteral("; "))));
    });
    // expect viewer "FILE": the report viewer shows that file
    Register_Command(QStringLiteral("expect viewer"), [](Context&, const Step& s) {
        QStringList shown;
        for (auto* v : orv::shell::Report_Viewer::Open_Viewers()) {
            if (v->Path() == Arg(s, 0) || v->Path().endsWith(QLatin1Char('/') + Arg(s, 0))) return;
            shown << v->Path();
        }
        throw Step_Failed(QStringLiteral("no viewer shows %1 (open: %2)").arg(Arg(s, 0), shown.join(QStringLiteral(", "))));
    });
    // expect caption WINDOW "TEXT": the caption of the open form of that
    // class (or the window of that name)
    Register_Command(QStringLiteral("expect caption"), [](Context&, const Step& s) {
        QString got;
        bool found = false;
        if (orv::ui::Form* f = orv::ui::Form_By_Name(Arg(s, 0), false); f && f->Is_Loaded() && !f->Is_Released()) {
            got = f->Caption();
            found = true;
        }
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!found && top->isVisible() && top->objectName() == Arg(s, 0)) {
                got = top->windowTitle();
                found = true;
            }
        Require(found, QStringLiteral("%1 is not open").arg(Arg(s, 0)));
        Require(Plain_Lines(got) == Plain_Lines(Arg(s, 1)),
                QStringLiteral("the caption of %1 is \"%2\"").arg(Arg(s, 0), got));
    });
}

} // namespace orv::scenario
