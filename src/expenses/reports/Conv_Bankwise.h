#pragma once
// The conveyance vouchers one company paid through one bank account in a
// range of periods, each with the claims it paid and their paid lines, as a
// fixed-width report.
#include <QDate>
#include <QString>

namespace orv::db { class Connection; }

namespace orv::expenses {

struct Bankwise_Selection {
    int company = 0;
    QString companyName;
    int bankCode = 0;
    QString bankName;
    QDate from, to;  // first days of the first and last periods
};

void Write_Conv_Bankwise(orv::db::Connection& c, const Bankwise_Selection& s, const QString& path);

} // namespace orv::expenses
