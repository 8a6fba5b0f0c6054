#pragma once

// Session values the start-up loads from the parameter tables, before the
// login. Database errors reach the caller (and end the start-up).

// g_ContraGL and g_LeaseAssetPayableGL from the first row of
// ZB_FIN_SYSTEM_PARA; both empty when the table has no row.
void Load_System_Para();

// g_SecurityGLList: the securities GL codes of the first row of
// ZB_SYSTEM_PARA, each as a quoted SQL literal ('gl', a quote inside doubled;
// '' for an empty column), joined by commas in a fixed column order; empty
// when the table has no row. GL pick lists splice it into their query text
// to leave these GL codes out.
void Load_Security_GLs();
