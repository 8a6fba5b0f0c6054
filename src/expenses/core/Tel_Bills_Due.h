#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// The telephones of a company, by authority name and number, each with the
// latest bill received for it: the bill whose period ends on the latest end
// among the telephone's bills that are not cancelled.
namespace orv::db { class Connection; }

namespace orv::expenses {

struct Tel_Due_Bill {
    QString billNo;
    QDate periodFrom, periodTo;
    qint64 amountPaise = 0;   // 0 when the bill has none
};

struct Tel_Due_Telephone {
    qint64 id = 0;
    QString authority, authorityName;
    QString telNo, location;
    QDate commencement, surrender;
    QString frequency;
    std::optional<qint64> limitPaise;
    std::optional<Tel_Due_Bill> bill;
};

struct Tel_Due_Selection {
    int company = 0;
    QString authority;        // empty: every authority
    QString type;             // a type letter; empty: every telephone that has a type
    QString active;           // "Y", "N"; empty: both
};

std::vector<Tel_Due_Telephone> Query_Tel_Bills_Due(orv::db::Connection& c, const Tel_Due_Selection& s);

} // namespace orv::expenses
