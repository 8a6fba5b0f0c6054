#pragma once
// The bank lines of a company (lines on a bank account's own GL code),
// selected by bank, party, cheque, amount and cheque dates.
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace orv::banking {

struct Bank_Trx_Criteria {
    int company = 0;
    std::optional<int> bankCode;      // none: every bank
    // Party type code ("C", "I", "S", "E", "D", "O"), "M" for lines without
    // a party, empty for all of them.
    QString partyType;
    QString partyCode;                // empty: every party of the type
    QString chequePattern;            // LIKE pattern; empty: no condition
    std::optional<qint64> amount;     // paise
    QDate chequeFrom, chequeTo;       // both valid, or no date condition
    bool includeReversal = false;
};

struct Bank_Trx_Row {
    int bankCode = 0;
    QString bankName, trxType, docNo;
    QDate docDate;
    QString chequeNo;
    QDate chequeDate;
    QString drCr;
    qint64 amount = 0;
    QString partyType, party;
};

// By bank code, document date, document and line.
std::vector<Bank_Trx_Row> Bank_Transactions(const Bank_Trx_Criteria& c);

// The word for a party type code: "Client", ..., "Other Parties"; empty
// for any other code.
QString Party_Type_Word(const QString& code);

} // namespace orv::banking
