/*
 * Supplies the shared journal finder with its entry form and derives the mode from g_FinderMode
 * whenever asked.
 */
#include "equity/forms/FndJV_IAcc.h"

#include "app/Session_State.h"
#include "equity/forms/Ent_JV_IAcc.h"

FndJV_IAcc::FndJV_IAcc() : Jv_Finder_Form(17, QStringLiteral("Find JV-Interest Accrual")) {}
Jv_Entry_Form& FndJV_IAcc::Entry_Form() { return orv::ui::Instance<Ent_JV_IAcc>(); }
Jv_Mode FndJV_IAcc::Open_Mode() { return Mode_Of_Finder_Mode(g_FinderMode); }
