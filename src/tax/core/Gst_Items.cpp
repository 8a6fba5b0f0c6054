/*
 * Reads, converts and stores the GST item rows of a document, with every amount held as a whole
 * count of millionths. Stored text becomes such a count through Stored_Gst_Amount and goes back to
 * the database through Gst_Amount_Text, while products and scaling run in 128 bits and are
 * narrowed to 64 at the end. Replacing the rows first locks and judges the document's first line,
 * then deletes, then inserts, so it relies on the caller's transaction to hold the lock and to
 * undo a half-done replacement. Reading returns the items only, without the header copies or the
 * derived credit columns.
 */
#include "tax/core/Gst_Items.h"

#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Message_Box.h"

#include <limits>


namespace orv::tax {

namespace {

using Wide = __int128;

// The store's range: what a 64-bit count of millionths holds (about
// 9,223,372,036,854 rupees).
constexpr Wide kMaxAmount = std::numeric_limits<qint64>::max();

// The range is symmetric: the lowest 64-bit value is left out, so a count that passes can be
// negated without overflow.
std::optional<qint64> Fits(Wide v) {
    if (v > kMaxAmount || v < -kMaxAmount) return std::nullopt;
    return static_cast<qint64>(v);
}

// An amount bound for a NUMERIC column as its decimal text, never a double.
QVariant Opt(const std::optional<qint64>& v) { return v ? QVariant(Gst_Amount_Text(*v)) : QVariant(); }
// An invalid date is stored as null, which is how an item without a bill date is kept.
QVariant Date_Value(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// A stored amount read from the text the database hands back.
std::optional<qint64> Amount_Field(const orv::db::Field& f) {
    // A null column and a text that cannot be read both come back as nothing, so the item does not
    // tell them apart.
    return f.IsNull() ? std::nullopt : Stored_Gst_Amount(f.Str());
}

} // namespace

// Collects the digits as one whole number with a scale, then shifts it to six decimals. "90.0675"
// gives digits 900675 at scale 4, is multiplied by 10 twice and returns 90067500. "1e-06" gives
// digit 1 at scale 0, the exponent raises the scale to 6, and the result is 1.
std::optional<qint64> Stored_Gst_Amount(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    qsizetype i = 0;
    // Steps over a sign if there is one and reports a minus. It moves the shared index, so it is
    // called exactly where a sign may stand: before the digits and after the exponent letter.
    const auto sign = [&t, &i] {
        bool negative = false;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) negative = t[i++] == QLatin1Char('-');
        return negative;
    };
    const auto is_digit = [&t, &i] { return i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); };
    const bool negative = sign();
    Wide digits = 0;
    int scale = 0;  // digits x 10^-scale
    bool any = false, fraction = false;
    for (; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('.') && !fraction) {
            // Only the first point is taken here. A second one ends the digit loop and is then
            // refused because it is not an exponent letter, so "1.2.3" gives nothing.
            fraction = true;
            continue;
        }
        if (!is_digit()) break;
        any = true;
        // Past some 28 digits a fraction's further digits are far below
        // the sixth decimal, and a whole part is too wide.
        if (digits > kMaxAmount * Wide(1000000000)) {
            if (!fraction) return std::nullopt;
            // The digit is dropped without raising the scale, so digits and scale still agree.
            // Counting it in the scale alone would make the amount ten times too small.
            continue;
        }
        digits = digits * 10 + (t[i].unicode() - '0');
        if (fraction) ++scale;
    }
    // At least one digit is required, before or after the point: ".5" and "5." are read, while an
    // empty text, "-" and "." give nothing.
    if (!any) return std::nullopt;
    if (i < t.size()) {  // the exponent a double is written with
        if (t[i] != QLatin1Char('e') && t[i] != QLatin1Char('E')) return std::nullopt;
        ++i;
        const bool below = sign();
        int exponent = 0;
        if (!is_digit()) return std::nullopt;
        for (; is_digit(); ++i) {
            exponent = exponent * 10 + (t[i].unicode() - '0');
            // The cap is tested after each digit, so a long run of exponent digits cannot overflow
            // the int.
            if (exponent > 400) return std::nullopt;
        }
        if (i < t.size()) return std::nullopt;
        // A negative exponent means more decimals and raises the scale; a positive one lowers it,
        // even below zero. "1.5e3" has scale 1 - 3 = -2, so shift is 8 and 15 becomes 1500000000,
        // which is 1500 rupees.
        scale += below ? exponent : -exponent;
    }
    if (negative) digits = -digits;
    // To six decimals.
    const int shift = 6 - scale;
    if (digits == 0) return 0;
    if (shift >= 0) {
        for (int k = 0; k < shift; ++k) {
            // Tested before each multiplication, so the 128-bit value cannot overflow however
            // large the shift. "1e300" leaves after some twenty rounds instead of running through
            // all 306.
            if (digits > kMaxAmount || digits < -kMaxAmount) return std::nullopt;
            digits *= 10;
        }
        return Fits(digits);
    }
    // The digit loop keeps the digits below about 10^29, so dividing by 10^37 or more always
    // rounds to 0. The limit also keeps the divisor built below within 128 bits.
    if (-shift > 36) return 0;
    Wide den = 1;
    for (int k = 0; k < -shift; ++k) den *= 10;
    // "0.0000005" arrives as 5 over 10 and rounds to 1 millionth; with a minus sign it rounds to
    // -1.
    return orv::money::Quotient(digits, den, orv::money::Rounding::Half_Away);
}

// Multiplies by 10 for each decimal short of six: 12.5 is 125 at scale 1 and becomes 12500000. A
// figure with more than six decimals is refused, not rounded, unlike a stored text.
std::optional<qint64> Gst_Amount_Of(const orv::money::Figure& typed) {
    if (typed.scale < 0 || typed.scale > 6) return std::nullopt;
    Wide v = typed.digits;
    for (int k = typed.scale; k < 6; ++k) v *= 10;
    return Fits(v);
}

// The same upper limit that Fits applies, 9223372036854.775807, so a typed figure within it also
// passes Gst_Amount_Of.
orv::money::Figure Gst_Store_Max() { return orv::money::Figure{std::numeric_limits<qint64>::max(), 6}; }

QString Gst_Amount_Text(qint64 amount) {
    const bool negative = amount < 0;
    // Negating in unsigned arithmetic is defined even for the lowest 64-bit value, where a signed
    // negation would overflow.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(amount) : static_cast<quint64>(amount);
    QString text = QString::number(magnitude / kGstAmountUnit);
    // The padding keeps the decimal places: 5 millionths must read "000005" and give "0.000005",
    // not "0.5". A whole amount loses all six zeros and gets no point.
    QString fraction = QString::number(magnitude % kGstAmountUnit).rightJustified(6, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    if (!fraction.isEmpty()) text += QLatin1Char('.') + fraction;
    return negative ? QLatin1Char('-') + text : text;
}

QString Gst_Amount_Shown(qint64 amount) {
    const bool negative = amount < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(amount) : static_cast<quint64>(amount);
    constexpr quint64 perPaisa = kGstAmountUnit / 100;
    // Half a paisa is added to the magnitude and the sign put back afterwards, so both signs round
    // alike. 90067500 plus 5000, divided by 10000, is 9007 paise, shown as 90.07.
    const auto paise = static_cast<qint64>((magnitude + perPaisa / 2) / perPaisa);
    return orv::money::PaiseText(negative ? -paise : paise);
}

// Both factors are in millionths, so the product carries the unit twice and one is divided out.
// For 500.375 at 18 percent, 500375000 x 18000000 over 1000000 x 100 gives 90067500, or 90.0675.
// Two full 64-bit factors still fit in the 128-bit product.
std::optional<qint64> Gst_Product(qint64 a, qint64 b, qint64 divisor) {
    return orv::money::Quotient(Wide(a) * b, Wide(kGstAmountUnit) * divisor, orv::money::Rounding::Half_Away);
}

Gst_Doc_State Read_Doc_State(orv::db::Connection& c, qint64 trxId, bool lock) {
    // Row 0 carries the status of a bank, cash or expense voucher; a document
    // without one is judged by its first line.
    orv::db::Recordset rs(c);
    // The subquery picks the lowest line number, and the lock clause is added to the outer query,
    // so the row that is judged is the row that is locked.
    rs.Open(QStringLiteral("SELECT TM_STATUS, TM_FINALISED_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? "
                           "AND TM_SRNO = (SELECT MIN(TM_SRNO) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?)") +
                (lock ? c.ForUpdate() : QString()),
            {trxId, trxId});
    Gst_Doc_State s;
    // Without a line, exists stays false and Live() is false, so a missing document is refused
    // like a reversed one.
    if (rs.Eof()) return s;
    s.exists = true;
    s.reversed = rs[QStringLiteral("TM_STATUS")].Str().trimmed() == QLatin1String("R");
    s.cancelled = rs[QStringLiteral("TM_FINALISED_FLG")].Str().trimmed() == QLatin1String("C");
    return s;
}

// The order decides the text: a document both reversed and cancelled is reported as reversed. A
// live one gives an empty string.
QString Not_Live_Message(const Gst_Doc_State& state) {
    if (!state.exists) return QStringLiteral("No Transaction Found");
    if (state.reversed) return QStringLiteral("Document is reversed, GST details cannot be updated.");
    if (state.cancelled) return QStringLiteral("Document is cancelled, GST details cannot be updated.");
    return QString();
}

void Replace_Gst_Items(orv::db::Connection& c, qint64 trxId, const Gst_Doc_Header& h, const std::vector<Gst_Item>& items) {
    const Gst_Doc_State state = Read_Doc_State(c, trxId, true);
    // A document no longer live is the rule's refusal, not a failure.
    if (!state.Live())
        throw orv::db::Refusal(Not_Live_Message(state), orv::ui::vbExclamation, QStringLiteral("Warning"));
    // Deleting comes after the check, so a refusal leaves the stored rows untouched.
    Delete_Gst_Items(c, trxId);
    for (const Gst_Item& i : items) {
        // A skipped item does not renumber the others: of items 1, 2 and 3 with the second blank,
        // rows 1 and 3 are stored.
        if (i.code.trimmed().isEmpty()) continue;
        // One decision for all four credit columns. With full credit an IGST amount of 90.0675 is
        // repeated in GC_IGST_CREDIT; otherwise the credit is null, not 0, while GC_IGST_AMT keeps
        // the tax.
        const bool credit = i.Full_Credit();
        const QVariant none;
        orv::db::Row(QStringLiteral("HC_FIN_GST_BILL_SUMMARY"))
            .Set({{"GC_TRXID", trxId},
                  {"GC_SRNO", i.srNo},
                  {"TM_SRC_COMPANY", h.company},
                  {"TM_YEAR", h.year},
                  {"TM_TRXTYPE", h.trxType},
                  {"TM_DOCNO", h.docNo},
                  {"TM_DOCDATE", Date_Value(h.docDate)},
                  {"TM_DOCCODE", h.docCode},
                  {"TM_PARTYTYPE", i.partyType},
                  {"TM_PARTYCODE", i.partyCode},
                  {"TM_PARTY_GSTIN", i.partyGstin},
                  {"TM_BILLNO", i.billNo},
                  {"TM_BILLDATE", Date_Value(i.billDate)},
                  {"TM_HOMESTATE", i.homeState},
                  {"TM_PARTYSTATE", i.partyState},
                  {"TM_GST_SUPPLY_TYPE", i.gstSupplyType},
                  {"GC_SUPPLY_ID", i.supplyId ? QVariant(*i.supplyId) : QVariant()},
                  {"GC_SUPPLY_TYPE", i.supplyKind},
                  {"GC_SAC_HSN_CODE", i.code.trimmed()},
                  {"GC_DESC", i.description},
                  {"GC_QTY", Opt(i.qty)},
                  {"GC_RATE_AMT", Opt(i.rate)},
                  {"GC_UQC", i.unit},
                  {"GC_TOT", Opt(i.total)},
                  {"GC_DISCOUNT", Opt(i.discount)},
                  {"GC_TAXABLE_AMT", Opt(i.taxable)},
                  {"GC_CGST_RATE_PERC", orv::typed::Figure_Text(i.cgstRate)},
                  {"GC_CGST_AMT", Opt(i.cgstAmt)},
                  {"GC_SGST_RATE_PERC", orv::typed::Figure_Text(i.sgstRate)},
                  {"GC_SGST_AMT", Opt(i.sgstAmt)},
                  {"GC_IGST_RATE_PERC", orv::typed::Figure_Text(i.igstRate)},
                  {"GC_IGST_AMT", Opt(i.igstAmt)},
                  {"GC_CESS_RATE_PERC", orv::typed::Figure_Text(i.cessRate)},
                  {"GC_CESS_AMT", Opt(i.cessAmt)},
                  {"GC_NET_AMT", Opt(i.netAmt)},
                  {"GC_INPUT_CR_AVBL", i.inputCredit},
                  {"GC_INPUT_TYPE", i.inputType},
                  {"GC_CREDIT_PERC", i.creditPercent},
                  {"GC_IGST_CREDIT", credit ? Opt(i.igstAmt) : none},
                  {"GC_CGST_CREDIT", credit ? Opt(i.cgstAmt) : none},
                  {"GC_SGST_CREDIT", credit ? Opt(i.sgstAmt) : none},
                  {"GC_CESS_CREDIT", credit ? Opt(i.cessAmt) : none},
                  {"GC_EXP_GLCODE", i.expenseGl},
                  {"GC_CGST_GLCODE", i.cgstGl},
                  {"GC_SGST_GLCODE", i.sgstGl},
                  {"GC_IGST_GLCODE", i.igstGl},
                  {"GC_CESS_GLCODE", i.cessGl},
                  {"GC_NARRATION", i.narration},
                  {"GC_RCM_TYPE", i.rcmType},
                  {"HS_INWARD_TYPE", i.inwardType}})
            .Insert(c);
    }
}

// Does not look at the document's state, so it also works once a document is reversed or
// cancelled. Having no rows to delete is not treated as an error.
void Delete_Gst_Items(orv::db::Connection& c, qint64 trxId) {
    c.Execute(QStringLiteral("DELETE FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ?"), {trxId});
}

// The credit columns are not read back because Replace_Gst_Items derives them again from the tax
// amounts and the credit flags.
std::vector<Gst_Item> Read_Gst_Items(orv::db::Connection& c, qint64 trxId) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT * FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ? ORDER BY GC_SRNO"), {trxId});
    std::vector<Gst_Item> out;
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        auto s = [&rs](const char* name) { return rs[QString::fromLatin1(name)].Str(); };
        auto a = [&rs](const char* name) { return Amount_Field(rs[QString::fromLatin1(name)]); };
        Gst_Item i;
        i.srNo = rs[QStringLiteral("GC_SRNO")].Int();
        i.gstSupplyType = s("TM_GST_SUPPLY_TYPE");
        i.partyType = s("TM_PARTYTYPE");
        i.partyCode = s("TM_PARTYCODE");
        i.partyGstin = s("TM_PARTY_GSTIN");
        i.billNo = s("TM_BILLNO");
        i.billDate = rs[QStringLiteral("TM_BILLDATE")].Date();
        i.homeState = s("TM_HOMESTATE");
        i.partyState = s("TM_PARTYSTATE");
        // Left empty for a null column, so that saving the item again writes null and not 0.
        if (!rs[QStringLiteral("GC_SUPPLY_ID")].IsNull()) i.supplyId = rs[QStringLiteral("GC_SUPPLY_ID")].Int();
        i.supplyKind = s("GC_SUPPLY_TYPE");
        i.code = s("GC_SAC_HSN_CODE");
        i.description = s("GC_DESC");
        i.qty = a("GC_QTY");
        i.rate = a("GC_RATE_AMT");
        i.unit = s("GC_UQC");
        i.total = a("GC_TOT");
        i.discount = a("GC_DISCOUNT");
        i.taxable = a("GC_TAXABLE_AMT");
        // Rates stay figures with their own scale and are not turned into millionths, unlike the
        // amounts around them.
        i.cgstRate = rs[QStringLiteral("GC_CGST_RATE_PERC")].Figure();
        i.sgstRate = rs[QStringLiteral("GC_SGST_RATE_PERC")].Figure();
        i.igstRate = rs[QStringLiteral("GC_IGST_RATE_PERC")].Figure();
        i.cessRate = rs[QStringLiteral("GC_CESS_RATE_PERC")].Figure();
        i.cgstAmt = a("GC_CGST_AMT");
        i.sgstAmt = a("GC_SGST_AMT");
        i.igstAmt = a("GC_IGST_AMT");
        i.cessAmt = a("GC_CESS_AMT");
        i.netAmt = a("GC_NET_AMT");
        i.inputCredit = s("GC_INPUT_CR_AVBL");
        i.inputType = s("GC_INPUT_TYPE");
        i.creditPercent = s("GC_CREDIT_PERC");
        i.expenseGl = s("GC_EXP_GLCODE");
        i.cgstGl = s("GC_CGST_GLCODE");
        i.sgstGl = s("GC_SGST_GLCODE");
        i.igstGl = s("GC_IGST_GLCODE");
        i.cessGl = s("GC_CESS_GLCODE");
        i.narration = s("GC_NARRATION");
        i.rcmType = s("GC_RCM_TYPE");
        i.inwardType = s("HS_INWARD_TYPE");
        out.push_back(std::move(i));
    }
    return out;
}

} // namespace orv::tax
