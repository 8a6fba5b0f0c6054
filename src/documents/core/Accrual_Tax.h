#pragma once
#include "documents/core/Jv_Doc.h"

#include <QDate>
#include <QString>
#include <optional>

// Income accruals (journal vouchers of document code 25): the tax an accrual
// books on the income billed to a client, and the checks before it is
// saved. Every figure is worked out in whole units of the smallest kind
// (rates in thousandths of a percent, amounts in paise) from the income the
// user typed (read by its box's kind) and the rates the program holds, never
// through a double: 2.2 % of 1500 is 33 exactly, not a hair above it that
// rounds up to 34.
namespace orv::accrual {

// A rate as the program holds it (a transaction type's, a stored one, the
// form's own rate boxes: "18", "2.5", "12.240"), in thousandths of a
// percent; nothing for junk, a negative rate or a fourth decimal. Empty is 0.
std::optional<qint64> Rate_Milli(const QString& text);
// A rate as the forms show it: a plain number (9, 2.5, 12.24, 0).
QString Rate_Text(qint64 milli);

// The income box refuses what is no amount above 0, in these words.
inline constexpr const char* kInvalidIncome = "Enter valid income to be accrued";

// The smallest whole rupee not below rate% of the base (the one rounding of
// every tax amount of an accrual); nothing past 64 bits.
std::optional<qint64> Tax_Rupees(qint64 rateMilli, qint64 basePaise);
// The taxable part of an amount that includes tax at `rateMilli`, to the
// nearest whole rupee, a half going to the even rupee; in paise; nothing
// past 64 bits.
std::optional<qint64> Inclusive_Base(qint64 amountPaise, qint64 rateMilli);

// ---- GST accruals

enum class Sale_Type { Gst, Rcm, Export };

// What the GST boxes of the form hold when the tax is worked out.
struct Gst_Input {
    Sale_Type sale = Sale_Type::Gst;
    QString clientCode;      // the picked client (Tag of txtClientDesc)
    QString trxType;
    QString typeRate;        // the transaction type's GST rate (Tag of Txt_GST_Perc)
    std::optional<qint64> income;  // txt_Income_accr in paise, by its kind; nothing while it is empty
    QString homeState, supplyState;
    bool inclusive = false;
};

// The boxes after the computation. States_Missing: "Either Home state or
// Supply state is not available", only the GST rate restored; Unchanged:
// nothing to do (no client or type for a GST sale).
struct Gst_Result {
    enum Outcome { Unchanged, States_Missing, Done } outcome = Unchanged;
    QString gstRate, cgstRate, sgstRate, igstRate;
    QString incomeAmt, totalGst, cgst, sgst, igst;
    qint64 basePaise = 0;    // what the tax was worked out on
};
Gst_Result Calc_Gst(const Gst_Input& in);

// ---- Service-tax accruals

// The service tax and cess rates of a calculation date, in thousandths of a
// percent. `tag` is the combined rate whose 100 + tag divides an amount that
// includes the tax.
struct Stax_Rates {
    qint64 stax = 0, tag = 0, cess = 0, secCess = 0, sb = 0, kk = 0;
};
Stax_Rates Stax_Rates_On(const QDate& date);

struct Stax_Result {
    QString incomeAmt, stax, cess, secCess, sb, kk;
    qint64 basePaise = 0;
};
Stax_Result Calc_Stax(const Stax_Rates& rates, std::optional<qint64> income, bool inclusive);

// ---- The checks before a save

struct Accrual_Check {
    bool loaded = false;          // a saved accrual is shown (the form's Tag "U")
    bool gst = false;             // the GST form
    QDate docDate, periodStart, periodEnd;
    QString company, trxType, sacCode, supplyState;
    orv::jv::Ledger_Lines lines;  // rows 1 down to the first without a GL code
};
// The first refusal, as the box shows it; nothing when the accrual may be
// saved. The totals are the lines' own, in paise.
orv::jv::Jv_Refusal Validate_Accrual(const Accrual_Check& in);

} // namespace orv::accrual
