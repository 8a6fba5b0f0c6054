/*
 * Defines the process-wide header values; Reset_Header_State must cover each of them, or one
 * session's party or rate leaks into the next.
 */
#include "app/Header_State.h"

#include "platform/ui/DTPicker.h"

QString g_HeaderPartyCode;
QString g_HeaderPartyType;
QString g_HeaderTdsCode;
orv::money::Figure g_HeaderTdsRate;
QPointer<orv::ui::DTPicker> g_DocDateControl;

QDate Header_Doc_Date() { return g_DocDateControl ? g_DocDateControl->Value() : QDate(); }

void Reset_Header_State() {
    g_HeaderPartyCode.clear();
    g_HeaderPartyType.clear();
    g_HeaderTdsCode.clear();
    g_HeaderTdsRate = {};
    g_DocDateControl = nullptr;
}
