#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

// The open items of parties: bill lines (a line linked to itself) and the
// settlement lines that knock them off, as the outstanding reports, the
// opening balances and the party reports select them. Amounts are in paise,
// debit positive; every criterion is a bound value.
namespace orv::parties {

// Where the items are read: the posted ledger, or the opening items staged
// for transfer into it.
enum class Item_Source { Ledger, Staging };

// A bill line is known by its document id and line number; every line that
// settles it carries the same pair in its link columns.
using Bill_Key = std::pair<qint64, int>;

struct Outstanding_Criteria {
    int company = 0;            // the charge company; 0 for every company
    QString partyType;          // C, I, S, E, D or O; empty for any (security-wise)
    QString party;              // one party's code; empty for all
    QStringList glCodes;        // the GL codes chosen; at least one (security-wise: none, any GL with parties)
    QString group;              // client group id (C) or parent depositor code (D); empty for none
    QDate periodBound;          // bills of periods up to it
    QDate asOn;                 // settlements (and summed balances) of periods up to it
    bool showReversed = true;   // false leaves lines of reversed documents out
    qint64 securityId = 0;      // security-wise: one security, 0 for all
};

// A bill line or a settlement line with what the reports print of it.
struct Item_Line {
    qint64 trxId = 0;
    int srNo = 0;
    Bill_Key link;              // the bill it belongs to (its own key for a bill)
    QString partyType, partyCode, partyName;  // code "000" when the line has none
    QString gl, glDesc;
    QString trxType, docNo;
    QDate docDate;
    QTime docTime;              // the time of day the document date carries
    QDate dueDate;
    QString particulars;
    qint64 amount = 0;          // TM_AMOUNT_CONVERTED in paise, unsigned
    QString drCr;
    QString chequeNo;
    QDate chequeDate;
    qint64 securityId = 0;
    QString securityName;

    // The amount signed by its side: debit positive.
    qint64 Signed() const { return drCr == QLatin1String("D") ? amount : -amount; }
};

// The settlement lines of a run, found by the bill they settle, each bill's
// in the order they were read.
class Settlements {
public:
    void Add(Item_Line line);
    const std::vector<Item_Line>& Of(const Bill_Key& bill) const;
    int Count() const { return count_; }

private:
    QHash<Bill_Key, std::vector<Item_Line>> byBill_;
    int count_ = 0;
};

// The date ages are counted to: the last day of the period bound's month,
// or today when that is later.
QDate Age_Reference_Date(const QDate& periodBound, const QDate& today);
// Its text in the page headings: "31/3/2024" for a month's end, "5/04/2024"
// for today.
QString Age_Reference_Text(const QDate& periodBound, const QDate& today);
// Days from a day and time to the reference date (its start), with the
// fraction the time of day leaves; nothing for no day.
std::optional<double> Age_Days(const QDate& day, const QTime& time, const QDate& reference);
// A whole number of days as printed: halves to the even neighbour, 0 for no
// age or a negative one.
int Printed_Age(std::optional<double> age);

// The party names of one party type's master for the reports; "No Party"
// for none. Suppliers with a tax code are named "Name(Taxcode:T)".
QString Party_Name_Of(const QString& partyType, const QString& name, const QString& taxCode);

// Bill-wise outstanding: the bill lines of a party type on the GL codes
// (company, party, group, period bound, reversed documents), ordered by
// party name, party code, GL code and deal or document date.
std::vector<Item_Line> Read_Party_Bills(orv::db::Connection& c, const Outstanding_Criteria& k, Item_Source from);
// Their settlement lines: periods up to the as-on date (the staging rows: up
// to the period bound), on the GL codes, of the party or of any party.
Settlements Read_Party_Settlements(orv::db::Connection& c, const Outstanding_Criteria& k, Item_Source from);

// Security-wise outstanding: the bill lines that carry a security, on GL
// codes that take a party, ordered by security, party, GL code and deal.
std::vector<Item_Line> Read_Security_Bills(orv::db::Connection& c, const Outstanding_Criteria& k);
// The settlement lines of those bills (matched through the bill, so a
// settlement that carries no security of its own still counts).
Settlements Read_Security_Settlements(orv::db::Connection& c, const Outstanding_Criteria& k);

// Balances by bill for the summary and the age analysis: the lines of a
// party and GL code that share a link, summed in paise up to the as-on date.
struct Balance_Group {
    QString partyCode;          // "000" when the lines have none
    QString partyName;          // "Unknown Party" when the master has no row
    QString gl;
    Bill_Key link;
    qint64 diff = 0;            // debits less credits
};
std::vector<Balance_Group> Read_Balance_Groups(orv::db::Connection& c, const Outstanding_Criteria& k, bool includeZero);

// The age of each bill line up to the period bound, from its due date or,
// without one, its document date.
struct Bill_Age {
    QString gl;
    std::optional<double> age;
};
QHash<Bill_Key, Bill_Age> Read_Bill_Ages(orv::db::Connection& c, const Outstanding_Criteria& k, const QDate& reference);

// The eight columns of the age analysis: 0 "0-30" ... 6 "181 & Above",
// 7 "Unadjusted"; -1 for a bill without an age.
int Age_Bucket(std::optional<double> age);
constexpr int kUnadjusted = 7;

} // namespace orv::parties
