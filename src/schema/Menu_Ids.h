#pragma once
#include "platform/db/Connection.h"

// Program ids and menu ids of the module are one range: a program item of
// the menu carries its program's id, and new ids lie above every stored
// menu id and program id.
namespace orv::security {

constexpr int kMaxMenuId = 32767;

struct Menu_Id_Maxima {
    int menu = 0;     // highest MI_MENU_ID of the module (0 when none)
    int program = 0;  // highest AL_PRGID of the module (0 when none)
};
Menu_Id_Maxima Read_Menu_Id_Maxima(orv::db::Connection& c);

// The id the program register proposes for a new program: 1 for an empty
// module, else one above the higher of the two maxima.
int Next_Program_Id(orv::db::Connection& c);

} // namespace orv::security
