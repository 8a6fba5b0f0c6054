#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include "platform/db/Doc_Types.h"
#include <functional>
#include <vector>

namespace orv::db { class Connection; }
namespace orv::ui { class VSFlexGrid; }

// The client-wise income of a GL code: its posted lines of one company over
// a range of periods, party by party (a party is its type and code), with a
// total per party and a grand total. The query reads, the renderer fills the
// report grid; neither shows a window.
namespace orv::income {

struct Income_Query {
    int company = 0;               // the charge company
    QString glCode;
    QString partyType, partyCode;  // empty: every party (and lines without one)
    QDate fromPeriod, toPeriod;    // first days of the months, both included
};

struct Income_Line {
    qint64 trxId = 0;
    QString trxType;
    orv::doc::Doc_No docNo;
    QDate docDate;
    QString partyType, partyCode, particulars;
    qint64 dr = 0, cr = 0;         // paise, one of them 0
    QString jvTrx, enteredBy;
    QDateTime entryDate;
    bool reversed = false, story = false, accrual = false;  // accrual: a document of code 25
};

// Ordered by party type and code (lines without a party code last), type
// and number.
std::vector<Income_Line> Query_Client_Income(orv::db::Connection& c, const Income_Query& q);

// The net of a total row: "1500.00 Cr" for more credits, "250.00" otherwise.
QString Net_Text(qint64 dr, qint64 cr);

// Lays the report grid out (headings, widths, print widths) with no rows.
void Init_Income_Grid(orv::ui::VSFlexGrid& g);
// Fills the grid: a heading row per party (its name from partyName, "No
// Party" for lines without a party type), the party's lines, its "Total" row,
// and a "Grand Total" row, each total with its net.
void Fill_Income_Grid(orv::ui::VSFlexGrid& g, const std::vector<Income_Line>& lines,
                      const std::function<QString(const QString& type, const QString& code)>& partyName);

} // namespace orv::income
