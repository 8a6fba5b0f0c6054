/*
 * Sets up the shared journal finder and sends both new and found journals to Ent_JV_Equity.
 */
#include "equity/forms/FndJV_Equity.h"

#include "equity/forms/Ent_JV_Equity.h"

FndJV_Equity::FndJV_Equity() : Jv_Finder_Form(19, QStringLiteral("Find JV - Equity")) {}
void FndJV_Equity::New_Document() { orv::ui::Instance<Ent_JV_Equity>().Open_New(); }
void FndJV_Equity::Show_Document(qint64 trxId) { orv::ui::Instance<Ent_JV_Equity>().Populate(trxId); }
