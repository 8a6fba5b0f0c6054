#pragma once
#include "parties/core/Open_Items.h"

#include <QObject>
#include <QString>

// The outstanding reports of parties, each written as fixed-width text into
// the report file. A writer returns true when the file was written; false
// after its own message when nothing matched, the file could not be opened
// or an error stopped it (the earlier file then stays as it was). A run is a
// step of the action of the form that starts it (`form`), and acts for that
// form; with none it acts for no program (it only reads).
namespace orv::parties {

// Bill by bill, with each bill's settlement lines, balance and age, under
// party and GL headers with GL, party and grand totals. When the period
// bound and the as-on date differ the amount column shows the balance at the
// end of the bound's month and only later settlements are listed.
bool Print_Party_OS_Detail(const Outstanding_Criteria& k, bool includeZero, bool fullNarration, const QString& reportFile, QObject* form = nullptr);

// Each party's balance on each GL code split into what is at least `days`
// old (an asset GL's debit, a liability GL's credit) and the rest.
bool Print_OS_Summary(const Outstanding_Criteria& k, int days, bool includeZero, const QString& reportFile, QObject* form = nullptr);

// Each party's balance on each GL code in buckets of 30 days up to 180,
// "181 & Above" and "Unadjusted".
bool Print_Age_Analysis(const Outstanding_Criteria& k, int days, bool includeZero, const QString& reportFile, QObject* form = nullptr);

// The bills carrying a security, security by security.
bool Print_Security_OS_Detail(const Outstanding_Criteria& k, bool includeZero, const QString& reportFile, QObject* form = nullptr);

// The opening items staged for transfer into the ledger, bill by bill.
bool Print_Party_OS_Opening(const Outstanding_Criteria& k, bool includeZero, const QString& reportFile, QObject* form = nullptr);

} // namespace orv::parties
