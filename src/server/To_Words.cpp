/*
 * Spells an amount of paise in English words with Indian units and offers this as the routine
 * to_words. The routine handles null, range and buffer size, then calls Amount_In_Words, which
 * splits rupees from paise; Indian cuts the rupees into units and Below1000 spells each group. The
 * range limit is applied in the routine, not in Amount_In_Words.
 */
#include "server/To_Words.h"

#include "platform/db/DbError.h"
#include "server/Routines.h"


namespace orv::server {

namespace {

// The index is the number itself; the empty first entry only keeps the places right and is not
// read.
const char* const kOnes[] = {"",        "One",     "Two",       "Three",    "Four",     "Five",    "Six",
                             "Seven",   "Eight",   "Nine",      "Ten",      "Eleven",   "Twelve",  "Thirteen",
                             "Fourteen", "Fifteen", "Sixteen",  "Seventeen", "Eighteen", "Nineteen"};
const char* const kTens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// 1 to 999.
QString Below1000(int n) {
    QStringList parts;
    if (n >= 100) parts << QString::fromLatin1(kOnes[n / 100]) + QStringLiteral(" Hundred");
    n %= 100;
    // 342 gives Three Hundred, then Forty Two; 715 gives Seven Hundred, then Fifteen straight from
    // kOnes, as 10 to 19 have words of their own.
    if (n >= 20) {
        QString t = QString::fromLatin1(kTens[n / 10]);
        if (n % 10) t += QLatin1Char(' ') + QString::fromLatin1(kOnes[n % 10]);
        parts << t;
    } else if (n > 0) {
        parts << QString::fromLatin1(kOnes[n]);
    }
    return parts.join(QLatin1Char(' '));
}

// 1 upwards: crores (themselves counted the Indian way), lakhs, thousands, the rest.
QString Indian(qint64 n) {
    QStringList parts;
    if (n >= 10000000) {
        // The count of crores may itself pass a crore, hence the recursion: 10^14 rupees become
        // One Crore Crore. The remainder leaves at most 99 lakhs, within Below1000's range.
        parts << Indian(n / 10000000) + QStringLiteral(" Crore");
        n %= 10000000;
    }
    if (n >= 100000) {
        parts << Below1000(static_cast<int>(n / 100000)) + QStringLiteral(" Lakh");
        n %= 100000;
    }
    if (n >= 1000) {
        parts << Below1000(static_cast<int>(n / 1000)) + QStringLiteral(" Thousand");
        n %= 1000;
    }
    if (n > 0) parts << Below1000(static_cast<int>(n));
    return parts.join(QLatin1Char(' '));
}

// The words name crores of crores at most: an amount below 10^15 rupees.
constexpr qint64 kWordsLimit = 100000000000000000LL;

} // namespace

QString Amount_In_Words(qint64 paise) {
    if (paise == 0) return QStringLiteral("Zero");
    const bool negative = paise < 0;
    // The sign is taken off before dividing, since C++ would give a negative remainder: -150
    // becomes 1 rupee and 50 paise, Minus One and Fifty Paise.
    const qint64 a = negative ? -paise : paise;
    const qint64 rupees = a / 100;
    const int p = static_cast<int>(a % 100);
    QString words;
    if (rupees > 0) words = Indian(rupees);
    if (p > 0) words += (rupees > 0 ? QStringLiteral(" and ") : QString()) + Below1000(p) + (p == 1 ? QStringLiteral(" Paisa") : QStringLiteral(" Paise"));
    return negative ? QStringLiteral("Minus ") + words : words;
}

void RegisterToWords() {
    RegisterRoutine(QStringLiteral("to_words"), [](orv::db::Connection&, std::vector<orv::db::ProcParam>& params) {
        RequireParams(QStringLiteral("to_words"), params, 2);
        const QVariant in = params[0].Value;
        // Null gives a null text, not Zero.
        if (in.isNull()) {
            params[1].Value = QVariant(QMetaType(QMetaType::QString));
            return;
        }
        const qint64 paise = orv::db::Param_Paise(QStringLiteral("to_words"), params, 0);
        if (paise >= kWordsLimit || paise <= -kWordsLimit)
            throw orv::db::DbError(orv::db::ErrOverflow, QStringLiteral("numeric or value error: amount out of range"),
                                   QStringLiteral("to_words"));
        const QString words = Amount_In_Words(paise);
        // A size of zero or less sets no limit here. Words that are too long are refused, not cut,
        // and the output parameter is left as it was.
        if (params[1].Size > 0 && words.size() > params[1].Size)
            throw orv::db::DbError(orv::db::ErrOverflow,
                                   QStringLiteral("numeric or value error: character string buffer too small"),
                                   QStringLiteral("to_words"));
        params[1].Value = words;
    }, orv::db::Routine_Effect::Computes_Only);
}

} // namespace orv::server
