#pragma once
// The depreciation summary: each asset's gross value, its written-down value
// at the start of a range of periods, the depreciation of the range and the
// closing value, by asset group; as a text report and as grid rows.
#include "assets/core/Ownership.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

enum class Summary_Assets { Opening, Additions, Both };

struct Summary_Selection {
    int company = 0;
    QDate fromMonth;   // S: first day of the From period's month
    QDate toMonth;     // T: first day of the To period's month
    QDate fromStart;   // B: the From period's start date
    QDate toEnd;       // E: the To period's end date
    Summary_Assets assets = Summary_Assets::Both;
    Ownership ownership = Ownership::All;
};

struct Summary_Asset {
    QString group;      // "0" for none
    QString groupDesc;  // "Not Defined" for a group without a lookup row
    QString code;
    QString leasedId;
    QString description;
    QString type;       // "Own", "Lease", "Convt" or empty
    QDate inService;
    bool wdvBasis = false;
    QString rate;       // as stored
    qint64 costPaise = 0;
    qint64 opWdvPaise = 0;   // the written-down value less the open year's months before the range
    qint64 deprnPaise = 0;
};

std::vector<Summary_Asset> Query_Depre_Summary(orv::db::Connection& c, const Summary_Selection& s);

struct Summary_Heading {
    QString company;
    QString ownershipLabel;  // "(Own Assets)", "(Lease Assets)" or empty
    QString fromText;        // "Apr-2024"
    QString toText;
    QDate runDate;
};

// Writes "DEPRNREP.TXT" (the path given) and returns nothing; throws when
// the file cannot be written.
void Write_Depre_Summary(const QString& path, const std::vector<Summary_Asset>& rows, const Summary_Heading& h);

} // namespace orv::assets
