/*
 * Lays out what the query forms have in common: the grid takes the layout's free height, and a
 * strip of buttons under it calls the form's own View and Print, the Excel export, the caller's
 * clear and Unload.
 */
#include "app/kit/Query_Grid_Form.h"

#include "platform/session/Session_Globals.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/PrintGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

void Query_Grid_Form::Add_Grid_And_Buttons(QVBoxLayout& outer, std::function<void()> clear) {
    PG = new PrintGrid(this);
    outer.addWidget(PG, 1);
    Button_Strip strip(this, outer);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), [this] {
        // Set at each click, so the export uses the value g_AppDataPath has then, not the one it
        // had when the form was built.
        PG->SetExport_Folder(g_AppDataPath);
        PG->Export_To_Excel();
    });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), std::move(clear));
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
}

} // namespace orv::ui
