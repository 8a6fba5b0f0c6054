#pragma once
// Retiring a fixed asset, in full or in part: the asset as the retirement
// forms load it, the open asset year and run of the retirement date, the
// figures of the result, and the confirmation that updates the register,
// records the retirement, retires the asset's depreciation and posts the
// "Asset Retirement" journal in one transaction. Amounts in paise,
// quantities in hundredths.
#include "assets/core/Depreciation_Jv.h"
#include "platform/db/Doc_Types.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <optional>

namespace orv::db { class Connection; }

namespace orv::assets {

// An asset not yet retired, as loaded.
struct Retire_Asset {
    qint64 id = 0;
    int company = 0;
    qint64 code = 0;
    QString description, year;
    qint64 quantity = 0;        // hundredths
    qint64 cost = 0, salvage = 0, ncc = 0;
    qint64 accum = 0, wdv = 0;  // as stored on the header
    qint64 adjustment = 0;      // pending adjustment rows (not "N")
    orv::money::Figure rate;    // percent a year, as the column keeps it
    QString taxBlock, taxDesc;
    QString additionGl, accDepreGl, team, location;

    qint64 Accum_Shown() const { return accum + adjustment; }
    qint64 Wdv_Shown() const { return wdv - adjustment; }
};

// The unretired asset of that id; nothing when it is not there or retired.
std::optional<Retire_Asset> Load_Retire_Asset(orv::db::Connection& c, qint64 id);

// The open asset year's period that holds the date, with the period's highest
// open run (empty when none is open).
struct Retirement_Period {
    QDate period, yearStart, yearEnd;
    QString year, suplNo;
};
std::optional<Retirement_Period> Find_Retirement_Period(orv::db::Connection& c, int company, const QDate& date);

// The depreciation package's figure for the asset or the part being retired:
// from the year's start to the retirement date. Throws the package's DbError.
qint64 Retirement_Depreciation(orv::db::Connection& c, const Retire_Asset& a, const Retirement_Period& p, const QDate& date,
                               qint64 cost, qint64 ncc, qint64 accumShown);

// The result of a full retirement.
struct Full_Result {
    qint64 current = 0;     // depreciation to the date
    qint64 closingWdv = 0;  // W.D.V. shown less the current depreciation
    qint64 profit = 0;      // realisable value less (cost - accumulated - current)
};
Full_Result Full_Retirement_Result(const Retire_Asset& a, qint64 current, qint64 realisable);

// The result of a partial retirement: the retired and the retained part.
struct Part_Result {
    bool byQuantity = true;
    // The retired share is retired / whole (quantity in hundredths or cost in
    // paise), kept as the two integers so that every share of it is exact.
    qint64 ratioNum = 0, ratioDen = 0;
    QString retiredText;            // the quantity or value as typed, for the journal
    qint64 retQty = 0, retCost = 0, retAccum = 0, retAccumTag = 0, retWdv = 0, retWdvTag = 0, retNcc = 0, retSalvage = 0;
    qint64 balQty = 0, balCost = 0, balAccum = 0, balAccumTag = 0, balWdv = 0, balWdvTag = 0, balNcc = 0, balSalvage = 0;
    qint64 current = 0, retClosingWdv = 0, retClosingNcc = 0, profit = 0;
};
// The split of the typed quantity or value (hundredths / paise, more than 0);
// the current depreciation and profit come from Finish_Part_Result.
Part_Result Split_Part(const Retire_Asset& a, bool byQuantity, qint64 typed, const QString& typedText);
void Finish_Part_Result(Part_Result& r, qint64 current, qint64 realisable);

// What the user entered for the sale.
struct Retirement_Entry {
    QDate date;
    Retirement_Period period;
    qint64 realisable = 0;
    QString invoiceNo, customer, taxBlock;
    QDate invoiceDate;      // invalid: none
};

// The posted journal, as its summary shows it.
struct Retirement_Jv {
    orv::doc::Trx_Id trxId;
    QString trxType;
    orv::doc::Doc_No docNo;
    qint64 newAssetId = 0;  // partial: the row split off for the retired part
    QString gl[4], side[4];
    qint64 amount[4] = {0, 0, 0, 0};
    QString profitGl, lossGl, receivableGl;
};

// Confirms in one transaction; a refusal (Jv_Refusal, a DbError) leaves
// nothing written. Both re-read the asset under lock and refuse one retired
// meanwhile; the partial one also one whose quantity or cost changed.
Retirement_Jv Confirm_Full_Retirement(orv::db::Connection& c, const Retire_Asset& a, const Retirement_Entry& e,
                                      const Full_Result& r);
Retirement_Jv Confirm_Part_Retirement(orv::db::Connection& c, const Retire_Asset& a, const Retirement_Entry& e,
                                      const Part_Result& r);
// The same in the caller's transaction.
Retirement_Jv Write_Full_Retirement(orv::db::Connection& c, const Retire_Asset& a, const Retirement_Entry& e,
                                    const Full_Result& r);
Retirement_Jv Write_Part_Retirement(orv::db::Connection& c, const Retire_Asset& a, const Retirement_Entry& e,
                                    const Part_Result& r);

} // namespace orv::assets
