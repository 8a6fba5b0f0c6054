#pragma once
#include "platform/db/Typed_Figure.h"
// The fixed-asset register of a closed asset year: per asset held in the
// year, its gross block (cost, deletion, net cost) and its written-down
// values (opening, the year's depreciation, sold, closing) from the yearly
// depreciation history, grouped by asset group or by location.
#include "assets/core/Ownership.h"

#include <QDate>
#include <QString>
#include <array>
#include <map>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Register_Row {
    QString key;          // the group key: group description, or location ("" none)
    QString code;         // asset code "/" lease id
    QString description;
    QString type;         // "Own", "Convt", "Lease"
    QString quantity;
    QString yearOfAddition;  // "2004-2005"
    orv::money::Figure rate;  // as the column keeps it
    QDate inService;
    // Cost, deletion, net cost, opening WDV, depreciation, WDV on sold
    // assets, closing WDV, in paise.
    std::array<qint64, 7> amounts{};
};

// The year's start `s` and end `e`; with `locationwise` the rows go by
// location description (none last), then group, else by group (none last);
// then by the code as text. An asset whose history rows of the year carry two opening
// values gives two rows.
std::vector<Register_Row> Query_Fixed_Asset_Register(orv::db::Connection& c, int company, const QString& year,
                                                     const QDate& s, const QDate& e, Ownership ownership,
                                                     bool locationwise);

// The depreciation of a year per asset of the company: from the history,
// one entry per asset and opening value (DP_OP_DEPRE); from the period rows
// of an open year, one entry per asset with opening 0. Read apart from the
// register and joined here, so that no database re-reads a grouped
// subquery for every asset.
struct Year_Depreciation {
    qint64 opening = 0, amount = 0;  // paise
};
std::multimap<qint64, Year_Depreciation> History_Of_Year(orv::db::Connection& c, int company, const QString& year);
std::multimap<qint64, Year_Depreciation> Depreciation_Of_Periods(orv::db::Connection& c, int company, const QDate& s,
                                                                 const QDate& e);

// "2004-2005" for "2005"; empty when the text is no year.
QString Year_Of_Addition(const QString& year);

}  // namespace orv::assets
