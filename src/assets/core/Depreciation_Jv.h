#pragma once
// The depreciation journal voucher: a company's pending depreciation rows of
// one period taken into the ledger as one posted computer-generated journal.
#include "platform/db/Doc_Types.h"
#include "platform/db/Refusal.h"

#include <QDate>
#include <QString>
#include <stdexcept>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

// A refusal shown to the user as it stands (after the rollback).
struct Jv_Refusal : orv::db::Refusal {
    explicit Jv_Refusal(const QString& text) : orv::db::Refusal(text), message(text) {}
    QString message;
};

struct Depre_Jv_Request {
    int company = 0;
    QDate period;     // first day of the month
    QDate docDate;
    QString suplNo;   // the period's highest run as shown: empty refuses
    QString user;
};

struct Depre_Jv_Result {
    orv::doc::Trx_Id trxId;
    QString trxType;
    orv::doc::Doc_No docNo;
    int lines = 0;
};

// The highest supplementary number of the company's period, whatever its
// status; empty when the period has no run.
QString Period_Highest_Run(orv::db::Connection& c, int company, const QDate& period);

// Computes the period's asset year when it is open and rows are missing,
// then claims the pending rows of the company's assets inside one
// transaction, writes a pair of lines per group into the period's highest
// open run, posts and commits. Refuses
// (Jv_Refusal, nothing written) with the form's messages.
Depre_Jv_Result Create_Depreciation_Jv(orv::db::Connection& c, const Depre_Jv_Request& r);

// Company and period of every pending row, by company then period.
struct Pending_Jv { int company = 0; QDate period; };
std::vector<Pending_Jv> Pending_Depreciation_Jvs(orv::db::Connection& c);

} // namespace orv::assets
