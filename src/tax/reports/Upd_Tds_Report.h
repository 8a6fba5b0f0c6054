#pragma once
#include "tax/core/Tds_Certificates.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace orv::tax {

// The headings of the certificate report, as the filter shows them.
struct Upd_Tds_Heading {
    QDate from;
    QDate to;
    QString party;   // the picked party's name; empty prints no party line
    QString glText;  // the chosen GL codes, each followed by ","
    QDateTime runDate;
};

// The texts of the result grid's columns the report prints, a row each.
enum Upd_Tds_Column {
    kCTaxCode, kCTrxType, kCDocNo, kCDocDate, kCGlCode, kCGlDesc, kCFrom, kCTo, kCPartyCode, kCParty,
    kCTaxable, kCPercent, kCTaxAmt, kCDrCr, kCCertNo, kCCertDate, kCAmount, kCTrxId, kCSrNo, kCStatus,
    kCEnteredBy, kCertColumns
};

// Writes "UpdTDS.txt": the detail lines of the grid (its total rows
// included) and the summary by GL code and tax code. Throws on a failure
// to write; what was written stays.
void Write_Upd_Tds_Report(const QString& path, const Upd_Tds_Heading& heading,
                          const std::vector<QStringList>& gridRows, const std::vector<Cert_Summary_Row>& summary);

} // namespace orv::tax
