#pragma once
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace orv::db { class Connection; }

// The party outstanding query's reads: each party's opening, debits,
// credits and closing over a range of days, one party's ledger, the
// depositors' ledger for the tax audit and the transactions with related
// parties. Amounts are in paise, debit positive; every criterion is bound.
namespace orv::parties {

// The lines a party read covers: posted actual lines of one company (the
// company the document belongs to), party type and chosen GL codes.
struct Party_Query {
    int company = 0;            // TM_SRC_COMPANY
    QString partyType;          // C, I, S, E, D or O
    QStringList glCodes;        // at least one; none matches nothing
    QString partyCode;          // one party; empty for every party of the type
    QDate from, to;             // calendar days, both included
    // Clear: the lines of reversed documents and of the journals that
    // reversed them count nowhere, neither in the opening nor in the range.
    bool includeReversal = false;
    // The GL codes the user may not see (Get_Salary_GL_Filter("TM")).
    orv::db::Sql_Filter hidden;
};

struct Party_Summary_Row {
    QString code, name;
    qint64 opening = 0;         // debit positive
    qint64 dr = 0, cr = 0;
    qint64 Closing() const { return opening + dr - cr; }
};

// One row per party with a line before the To day's end, by party code
// (code point order). Lines whose party has no row in the master of its
// type are not counted. The name as the summary shows it: a supplier
// without a name "No Party", one with a tax code "Name(Taxcode:T)".
std::vector<Party_Summary_Row> Read_Party_Summary(orv::db::Connection& c, const Party_Query& q);

struct Party_Ledger_Row {
    bool opening = false;       // an opening row of one GL code
    qint64 trxId = 0;
    int srNo = 0;
    QString trxType, docNo;
    QDate docDate;              // the from date on an opening row
    QString chequeNo;
    QDate chequeDate;
    QString glCode, glDesc;
    qint64 dr = 0, cr = 0;      // an opening row: its balance on its side
    QString jvTrx, status, particulars, enteredBy;
};

// The ledger of q.partyCode: one opening row per GL code with lines before
// the from date (by GL code), then the lines of the range by day,
// document id and line.
std::vector<Party_Ledger_Row> Read_Party_Ledger(orv::db::Connection& c, const Party_Query& q);

// ---------------------------------------------------------------- depositors

struct Depositor_Line {
    QString parentCode, code, shortName;
    QString trxType, docNo;
    QDate docDate;
    QString particulars, chequeNo;
    QDate chequeDate;
    QString drCr;
    qint64 amount = 0;
};

struct Depositor_Audit {
    QHash<QString, qint64> openings;   // by parent depositor code
    QHash<QString, QString> names;     // a parent's own short name, by its code
    std::vector<Depositor_Line> lines; // by parent code, day, document and line
};

// The lines of depositors (party type "D") grouped by parent depositor;
// q.partyCode, when given, is a parent depositor's code. Posted lines
// (whatever their budget flag), as the audit has always read them.
Depositor_Audit Read_Depositor_Audit(orv::db::Connection& c, const Party_Query& q);

// ---------------------------------------------------------------- related parties

struct Related_Party_Query {
    int company = 0;
    QDate fromPeriod, toPeriod;
    QStringList accTypes;       // GM_ACC_TYPE letters
    bool summary = false;
    orv::db::Sql_Filter hidden; // Get_Salary_GL_Filter("TM")
};

struct Related_Party_Line {
    QString rpCode, rpName, glCode, glDesc;
    QString trxType, docNo;
    QDate docDate;
    QString partyType, partyCode, particulars, drCr;
    qint64 amount = 0;          // summed per side in a summary
};

// Posted lines, reversed documents left out, of parties that belong to a
// related party; by related party (name, code), GL code (and side, in a
// summary), then day, document and line.
std::vector<Related_Party_Line> Read_Related_Party_Trx(orv::db::Connection& c, const Related_Party_Query& q);

} // namespace orv::parties
