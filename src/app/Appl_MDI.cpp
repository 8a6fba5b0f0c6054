#include "app/Appl_MDI.h"
#include "app/Action_Rights.h"

#include "app/App_Conn.h"
#include "app/Form_Registry.h"
#include "app/Login.h"
#include "app/Program_End.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/System_Para.h"
#include "app/security/Create_Admin.h"
#include "app/security/Create_Admin_Form.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Server.h"
#include "platform/shell/Help_Window.h"
#include "platform/shell/Report_Printing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/StatusBar.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScreen>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace orv::ui;

Appl_MDI::Appl_MDI(const QString& settings_file_path) {
    setObjectName(QStringLiteral("Appl_MDI"));
    setWindowTitle(QStringLiteral("Orvelle"));
    Mdi = new QMdiArea(this);
    Mdi->setObjectName(QStringLiteral("Mdi"));
    setCentralWidget(Mdi);
    // Closing a window brings back the one that was in front before it (the
    // finder a document was opened from), not the oldest.
    Mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A window keeps the size and state the user gave it: the one that
    // comes to the front after a maximised one is not maximised in its turn.
    Mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A form larger than the area can still be reached whole.
    Mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StatusBar1 = new orv::ui::StatusBar(this, 1);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    Set_Mdi_Area(Mdi);
    Set_Hint_Bar(StatusBar1);
    orv::shell::Install_Help_Key(this);
    Register_All_Forms();
    // Until the settings file is known, the load step has nothing to do.
    Settings_File_Path = settings_file_path;
}

Appl_MDI::~Appl_MDI() {
    if (Mdi_Area() == Mdi) Set_Mdi_Area(nullptr);
    if (Hint_Bar() == StatusBar1) Set_Hint_Bar(nullptr);
}

void Appl_MDI::Map_Printer_Port(const QString& path) {
    // Books opened without a settings file (the first run could not write
    // it, and said so) have no printer named.
    if (g_SessionServer && g_SessionServer->Settings_File().isEmpty() && !QFileInfo::exists(path)) return;
    const Printer_Share p = Read_Printer_Share(path);
    if (!p.readable) {
        MsgBox(QStringLiteral("Error : ") + p.error);
        return;
    }
    if (!p.has_second_line) {
        MsgBox(QStringLiteral("Printer port not defined in .Inifile"));
        return;
    }
    // There is no printer port to map: the line names the print queue.
    if (!p.share.isEmpty()) orv::shell::Set_Printer_Queue(p.share);
}

bool Appl_MDI::Start() {
    if (Settings_File_Path.isEmpty()) return false;
    if (!g_SessionServer->Is_Open()) {
        g_SessionServer->Set_Settings_File(Settings_File_Path);
        g_SessionServer->Open_Connection();
    }
    Map_Printer_Port(Settings_File_Path);
    if (loaded_) return true;
    loaded_ = true;

    // The load step: version gate, session values, login.
    g_AppRevision = App_Revision();
    auto& c = App_Conn();
    // The start-up's own row (the module's revision), before anyone logs in.
    const Version_Gate gate = [&] {
        const orv::db::Acting_Scope startUp(Acting_Without_Program(Unnamed_Write::Login));
        return Check_Module_Version(c, g_AppRevision);
    }();
    if (gate == Version_Gate::Too_Old) {
        MsgBox(QStringLiteral("This is an old version, Copy Latest exe"), vbOKOnly);
        End_Program();
        return false;
    }
    Splash& login = Instance<Splash>();
    login.Ensure_Loaded();
    login.Lbl_Version->setText(QStringLiteral("Version : ") + Version_Text());
    Get_AppData_Path();
    Load_System_Para();
    Load_Security_GLs();
    Load_Segment_Lists();
    // The first run: nobody could pass the login, so the first administrator
    // is made here; without one the program ends.
    if (!orv::security::Has_Any_User(c)) {
        Instance<Frm_First_Admin>().Show_Modal();
        if (!orv::security::Has_Any_User(c)) {
            login.Unload();
            return false;
        }
    }
    login.Show_Modal();
    if (Existing_Instance<Splash>() && !login.Logged_In) {
        // Closed without a login (tests: nobody logged in).
        login.Unload();
        return false;
    }
    if (g_UserId.isEmpty()) return false;
    Get_Session_Id();
    return true;
}

namespace {
// The settings file's line that keeps the main window's size: "window=W,H",
// or "window=max" for a maximised window.
const QString kWindowKey = QStringLiteral("window=");

QStringList Settings_Lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}
} // namespace

void Appl_MDI::Show_Main_Window() {
    const QRect avail = screen() ? screen()->availableGeometry() : QRect();
    QSize kept;
    for (const QString& line : Settings_Lines(Settings_File_Path)) {
        if (!line.trimmed().startsWith(kWindowKey)) continue;
        const QStringList wh = line.trimmed().mid(kWindowKey.size()).split(QLatin1Char(','));
        if (wh.size() == 2)
            kept = QSize(static_cast<int>(orv::typed::Shown_Whole(wh[0])), static_cast<int>(orv::typed::Shown_Whole(wh[1])));
    }
    if (kept.isValid() && !kept.isEmpty() && (avail.isEmpty() || (kept.width() <= avail.width() && kept.height() <= avail.height()))) {
        resize(kept);
        show();
    } else {
        if (!avail.isEmpty()) setGeometry(avail);
        showMaximized();
    }
}

void Appl_MDI::Keep_Window_Size() {
    if (Settings_File_Path.isEmpty() || !QFileInfo::exists(Settings_File_Path)) return;
    QStringList lines = Settings_Lines(Settings_File_Path);
    const QString value = isMaximized() ? QStringLiteral("max")
                                        : QStringLiteral("%1,%2").arg(width()).arg(height());
    bool replaced = false;
    for (QString& line : lines)
        if (line.trimmed().startsWith(kWindowKey)) {
            line = kWindowKey + value;
            replaced = true;
        }
    if (!replaced) {
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.back() = kWindowKey + value;
        else lines << kWindowKey + value;
        lines << QString();
    }
    QSaveFile f(Settings_File_Path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    f.write(lines.join(QLatin1Char('\n')).toUtf8());
    f.commit();
}

void Appl_MDI::closeEvent(QCloseEvent* event) {
    if (ended_) {
        event->accept();
        return;
    }
    // The child windows first, newest first (the menu window among them).
    Unload_All_Forms();
    const QList<Form*> stayed = Loaded_Forms();
    if (!stayed.isEmpty()) {
        // A form kept its work (it has just asked about it): the program
        // stays, with that form in front, where its user sees why.
        Form* keeping = stayed.back();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(keeping->Frame_Window())) Mdi->setActiveSubWindow(sub);
        else keeping->Frame_Window()->activateWindow();
        event->ignore();
        return;
    }
    // The unload step: the session ends, once, and so does the program.
    ended_ = true;
    if (isVisible()) Keep_Window_Size();
    if (g_SessionServer) g_SessionServer->Close_Connection();
    event->accept();
    End_Program();
}

bool Start_Program(Appl_MDI& main) {
    if (!main.Start()) return false;
    main.setWindowTitle(Main_Caption(QStringLiteral("Orvelle"), g_UserShortName));
    main.Show_Main_Window();
    if (Form* menu = Form_By_Name(QStringLiteral("Menu"))) menu->Show();
    // What the start had to tell (new books made, a settings file it could
    // not write) stays in the status bar.
    if (g_SessionServer && !g_SessionServer->Start_Notes().isEmpty())
        orv::ui::Show_Hint(g_SessionServer->Start_Notes().join(QLatin1Char(' ')));
    return true;
}
