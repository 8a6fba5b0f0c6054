/*
 * Works out the taxes of an income accrual as display texts and checks an accrual before it is
 * saved. Calc_Gst reads its rate from text through Rate_Milli, while Calc_Stax takes a set of
 * rates such as Stax_Rates_On picks by date. Both find the base through Inclusive_Base when the
 * income includes tax, and each tax through Tax_Rupees. Taxes are whole rupees but amounts are
 * paise, so a tax is multiplied by 100 before it meets an amount. When the arithmetic gives no
 * value, the amount texts stay empty.
 */
#include "documents/core/Accrual_Tax.h"

#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Message_Box.h"

#include <QRegularExpression>

#include <limits>

namespace orv::accrual {

using orv::jv::Jv_Refusal;
namespace jcol = orv::entry::col;
using namespace orv::ui;

namespace {

using orv::money::Mul_Div_Paise;
using orv::money::Rounding;

QString Rupees_Text(qint64 rupees) { return QString::number(rupees); }

// A rate the box holds; junk counts as 0, as an empty box does.
qint64 Box_Rate(const QString& text) { return Rate_Milli(text).value_or(0); }

} // namespace

std::optional<qint64> Rate_Milli(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    // Takes one to seven whole digits and three decimals, with further zeros allowed: "12.2400"
    // gives 12240, while "12.2405", ".5" and "-5" give nothing. The largest result has ten digits,
    // which Calc_Gst relies on when it halves a rate.
    static const QRegularExpression number(QStringLiteral("^(\\d{1,7})(?:\\.(\\d{0,3})0*)?$"));
    const auto m = number.match(t);
    if (!m.hasMatch()) return std::nullopt;
    QString frac = m.captured(2);
    while (frac.size() < 3) frac += QLatin1Char('0');
    return orv::typed::Shown_Whole(m.captured(1)) * 1000 + orv::typed::Shown_Whole(frac);
}

QString Rate_Text(qint64 milli) {
    QString s = QString::number(milli / 1000);
    qint64 frac = milli % 1000;
    if (frac == 0) return s;
    // Padded to three digits before the zeros are chopped, or 50 would read 0.5 instead of 0.05;
    // 12240 becomes "12.24".
    QString f = QStringLiteral("%1").arg(frac, 3, 10, QLatin1Char('0'));
    while (f.endsWith(QLatin1Char('0'))) f.chop(1);
    return s + QLatin1Char('.') + f;
}

std::optional<qint64> Tax_Rupees(qint64 rateMilli, qint64 basePaise) {
    // rate/1000 % of paise/100 rupees = rate * paise / 10^7 rupees.
    if (rateMilli <= 0 || basePaise <= 0) return 0;
    return Mul_Div_Paise(rateMilli, basePaise, 10000000, Rounding::Up);
}

// At 18 %, 118000 paise give 118000 * 1000 / 118000 = 1000 rupees, returned as 100000 paise. The
// range is tested before that last step, as multiplying by 100 could overflow.
std::optional<qint64> Inclusive_Base(qint64 amountPaise, qint64 rateMilli) {
    // amount * 100 / (100 + rate), in whole rupees.
    const std::optional<qint64> rupees = Mul_Div_Paise(amountPaise, 1000, 100000 + rateMilli, Rounding::Half_Even);
    if (!rupees || *rupees > std::numeric_limits<qint64>::max() / 100 || *rupees < -std::numeric_limits<qint64>::max() / 100)
        return std::nullopt;
    return *rupees * 100;
}

Gst_Result Calc_Gst(const Gst_Input& in) {
    Gst_Result out;
    out.gstRate = QString();
    qint64 gst = 0, cgst = 0, sgst = 0, igst = 0;
    if (in.sale != Sale_Type::Gst) {
        out.gstRate = out.cgstRate = out.sgstRate = out.igstRate = QStringLiteral("0");
    } else {
        if (in.clientCode.isEmpty() || in.trxType.isEmpty()) return out;
        out.gstRate = in.typeRate;
        const QString home = in.homeState.trimmed(), supply = in.supplyState.trimmed();
        // The supply state is required only once there is an income. Without one, an empty supply
        // state counts as different from the home state and takes the IGST branch.
        if ((in.income && supply.isEmpty()) || home.isEmpty()) {
            out.outcome = Gst_Result::States_Missing;
            return out;
        }
        gst = Box_Rate(in.typeRate);
        if (supply != home) {
            out.cgstRate = out.sgstRate = QStringLiteral("0");
            out.igstRate = in.typeRate;
            igst = gst;
        } else {
            // Half the rate each, to two decimals, a half going to the even
            // digit: in units of 0.0005 % the rate is `gst`, and 0.01 % is 20.
            cgst = sgst = *Mul_Div_Paise(gst, 1, 20, Rounding::Half_Even) * 10;  // a rate of at most ten digits
            out.cgstRate = out.sgstRate = Rate_Text(cgst);
            out.igstRate = QStringLiteral("0");
        }
    }
    out.outcome = Gst_Result::Done;
    // An income that is no amount above 0 leaves nothing to build from.
    if (in.income && *in.income <= 0) return out;
    // An empty income, unlike a typed 0, goes on as 0 and gives taxes of "0".
    const qint64 income = in.income.value_or(0);
    const std::optional<qint64> base = in.inclusive ? Inclusive_Base(income, gst) : income;
    // A tax too wide to work out leaves the amounts empty, and so no journal.
    if (!base) return out;
    // Each tax is rounded up by itself, so the halves can add up to more than the total: on 1005
    // rupees at 18 % the total is 181 and the halves are 91 each.
    const std::optional<qint64> total = Tax_Rupees(gst, *base), c = Tax_Rupees(cgst, *base), s = Tax_Rupees(sgst, *base),
                                i = Tax_Rupees(igst, *base);
    if (!total || !c || !s || !i || *total > orv::money::kMaxPaise / 100) return out;
    out.basePaise = *base;
    out.totalGst = Rupees_Text(*total);
    out.cgst = Rupees_Text(*c);
    out.sgst = Rupees_Text(*s);
    out.igst = Rupees_Text(*i);
    // With tax included, the income is what the total leaves of the typed amount, not the base, so
    // that both add up again: 100 rupees at 18 % give a base of 85, a tax of 16 and an income of
    // 84.
    out.incomeAmt = in.inclusive ? orv::money::PaiseText(income - *total * 100)
                    : in.income ? orv::money::PlainPaiseText(*in.income)
                                : QString();
    return out;
}

// The first start date not after `d` wins, so a newer rate has to go on top of the chain. The
// braces fill stax, tag and cess; the other three have their own start dates and are set after the
// chain.
Stax_Rates Stax_Rates_On(const QDate& d) {
    Stax_Rates r;
    auto on = [&](int y, int m, int day) { return d >= QDate(y, m, day); };
    // Service tax, education cess and the combined rate, newest first.
    if (on(2016, 6, 1)) r = {14000, 15000, 0, 0, 0, 0};
    else if (on(2015, 6, 1)) r = {14000, 14000, 0, 0, 0, 0};
    else if (on(2012, 4, 1)) r = {12000, 12240, 2000, 0, 0, 0};
    else if (on(2009, 2, 24)) r = {10000, 10200, 2000, 0, 0, 0};
    // Earlier dates take the rates of their own time.
    else if (on(2006, 4, 1)) r = {12000, 12240, 2000, 0, 0, 0};
    else if (on(2004, 9, 11)) r = {10000, 10200, 2000, 0, 0, 0};
    else if (on(2003, 5, 15)) r = {8000, 8000, 0, 0, 0, 0};
    else r = {5000, 5000, 0, 0, 0, 0};
    r.secCess = !on(2015, 6, 1) && on(2007, 5, 11) ? 1000 : 0;
    r.sb = on(2015, 11, 15) ? 500 : 0;
    r.kk = on(2016, 6, 1) ? 500 : 0;
    return r;
}

Stax_Result Calc_Stax(const Stax_Rates& r, std::optional<qint64> typedIncome, bool inclusive) {
    Stax_Result out;
    if (typedIncome && *typedIncome <= 0) return out;
    const qint64 income = typedIncome.value_or(0);
    const std::optional<qint64> base = inclusive ? Inclusive_Base(income, r.tag) : income;
    // A tax too wide to work out leaves the amounts empty, and so no journal.
    if (!base) return out;
    const std::optional<qint64> stax = Tax_Rupees(r.stax, *base);
    if (!stax || *stax > orv::money::kMaxPaise / 100) return out;
    // The two cesses are charged on the service tax as already rounded, turned into paise, while
    // sb and kk go on the base. For 1000 rupees on 1 January 2010 that is a tax of 100, a cess of
    // 2 and a secCess of 1.
    const std::optional<qint64> cess = Tax_Rupees(r.cess, *stax * 100), sec = Tax_Rupees(r.secCess, *stax * 100),
                                sb = Tax_Rupees(r.sb, *base), kk = Tax_Rupees(r.kk, *base);
    if (!cess || !sec || !sb || !kk) return out;
    const qint64 taxes = *stax + *sec + *cess + *sb + *kk;
    if (taxes > orv::money::kMaxPaise / 100) return out;
    out.basePaise = *base;
    out.stax = Rupees_Text(*stax);
    out.cess = Rupees_Text(*cess);
    out.secCess = Rupees_Text(*sec);
    out.sb = Rupees_Text(*sb);
    out.kk = Rupees_Text(*kk);
    out.incomeAmt = inclusive      ? orv::money::PaiseText(income - taxes * 100)
                    : typedIncome ? orv::money::PlainPaiseText(*typedIncome)
                                  : QString();
    return out;
}

Jv_Refusal Validate_Accrual(const Accrual_Check& in) {
    // Only a new accrual passes these checks, with both period ends allowed as dates; the checks
    // further down hold for saved ones too.
    if (!in.loaded) {
        if (!in.docDate.isValid() || !in.periodStart.isValid() || !in.periodEnd.isValid() ||
            in.docDate < in.periodStart || in.docDate > in.periodEnd)
            return {QStringLiteral("Document date not valid for selected Period."), vbInformation, {}};
        if (in.company.isEmpty()) return {QStringLiteral("Select Company"), vbInformation, {}};
        if (in.trxType.isEmpty()) return {QStringLiteral("Select Transaction Type"), vbInformation, {}};
        if (in.gst && in.sacCode.isEmpty()) return {QStringLiteral("Select SAC"), vbInformation, {}};
        if (in.gst && in.supplyState.isEmpty())
            return {QStringLiteral("Supply state is not attached to Client"), vbInformation, {}};
        if (in.lines.empty()) return {QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning")};
    }
    const orv::jv::Jv_Totals t = orv::jv::Line_Totals(in.lines);
    if (t.dr != t.cr) return {QStringLiteral("Debit Credit doesnot match"), vbOKOnly, {}};
    // Both sides are equal by now, so one is enough to test. A saved accrual without lines is
    // refused here.
    if (t.dr == 0) return {QStringLiteral("Nothing to save"), vbOKOnly, {}};
    for (const auto& l : in.lines) {
        // Any value but "N", an empty one included, makes the party code compulsory.
        if (l.partyCode.isEmpty() && l.gl.partyAppl != QLatin1String("N"))
            return {QStringLiteral("Enter Party code for Sr.No ") + l.Sr_No_Text(), vbOKOnly, {}};
        const QString& gl = l.glCode;
        if ((gl == QLatin1String("4014") || gl == QLatin1String("1505")) && !l.issueSeries)
            return {QStringLiteral("Issue Series is compulsory for Glcode 1505 and 4014, cannot proceed"), vbOKOnly, {}};
    }
    return {};
}

} // namespace orv::accrual
