#include "app/kit/Document_Rights.h"

#include "app/App_Conn.h"
#include "app/Menu_Tree.h"
#include "app/Session_State.h"
#include "schema/Program_Table.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

Document_Rights Document_Rights::All() { return {true, true, true, true, true}; }

Document_Rights Document_Rights_Of(const QString& finder, const QString& setting) {
    const User_Access access = Current_User_Access();
    if (access.administrator) return Document_Rights::All();
    Document_Rights r;
    if (finder.isEmpty()) return r;
    const QSet<QString> held = access.Held_Programs(App_Conn());
    if (held.isEmpty()) return r;
    for (const Program_Entry& e : Program_Table()) {
        if (e.form != finder || !held.contains(e.name)) continue;
        const QStringList settings = e.settings.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (!setting.isEmpty() && !settings.contains(setting)) continue;
        if (settings.contains(QLatin1String("g_ViewOnly=-1"))) {
            r.references = r.print = true;
            continue;
        }
        const bool enter = settings.contains(QLatin1String("g_FinderMode=0"));
        const bool post = settings.contains(QLatin1String("g_FinderMode=1"));
        const bool reverse = settings.contains(QLatin1String("g_FinderMode=2"));
        const bool whole = !enter && !post && !reverse;
        r.save = r.save || enter || whole;
        r.post = r.post || post || whole;
        r.reverse = r.reverse || reverse || whole;
        r.references = r.print = true;
    }
    return r;
}

void Withhold_Ungranted(const Document_Rights& r, const Document_Buttons& b) {
    const auto withhold = [](bool granted, QWidget* w) {
        if (w && !granted) w->setEnabled(false);
    };
    withhold(r.save, b.save);
    withhold(r.post, b.post);
    withhold(r.post, b.cancel);
    withhold(r.reverse, b.reverse);
    withhold(r.references, b.references);
    withhold(r.print, b.print);
    withhold(r.save, b.inverse);
}
