#pragma once
#include "tax/core/Tds_Cert_Rows.h"

#include <QString>

#include <vector>

namespace orv::db { class Connection; }

// The annual return annexure of a TDS GL code ("TDS_RET.TXT"): every
// certified tax row of a year, party by party, companies first, with group
// and grand totals, in the layout of the GL code's return form.
namespace orv::tax {

// The annexure of a return-form code ("I", "B", "R", "P", "C"); any other
// code has none.
QString Annexure_Title(const QString& formCode);

struct Return_Row {
    QString partyCode, name, pan, add[3], status, companyType;
    QDate docDate, challanDate, certDate;
    qint64 taxable = 0, tax = 0;
    QString prefix;
    qint64 certNo = 0;
};
// The certified rows of the year's periods, by tax status text, certificate
// number and document date; rows without payee details are named in
// `withoutPayee`.
std::vector<Return_Row> Read_Return_Rows(orv::db::Connection& c, int company, const QString& gl,
                                         const QDate& firstPeriod, const QDate& lastPeriod,
                                         QStringList* withoutPayee = nullptr);

struct Return_Title {
    bool hasPara = false;
    QString companyName, add1, add2;
    bool glHasVariables = false;
};
Return_Title Read_Return_Title(orv::db::Connection& c, int company, const QString& gl);

void Write_Return_Annexure(const QString& path, const QString& formCode, const Return_Title& title,
                           const std::vector<Return_Row>& rows);

} // namespace orv::tax
