#pragma once
// Pick lists the depreciation forms share, and the texts the asset forms'
// period lists show.
#include <QString>

// A period column as "Mon-yyyy" text ("May-2025"), the same on both databases.
QString Month_Text_Sql(const QString& column);

// The years of any company whose tax year is open ("Select Year"); the
// picked year, or empty when nothing was picked.
QString Pick_Open_Tax_Year();
