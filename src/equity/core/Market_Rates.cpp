/*
 * Reads, checks and stores the market rates of equities for one date. A closing-price file goes
 * through three steps: Read_Closing_Price_File splits it into records, Check_Closing_Prices turns
 * these into rates or one refusal, and Check_Price_Equities compares the rates with the equity
 * master. The record order is kept all the way, because refusals work out the file's line from a
 * record's position. Typed rates and file rates go through the same Read_Rate, so both meet the
 * same rounding and limits.
 */
#include "equity/core/Market_Rates.h"

#include "platform/db/Connection.h"
#include "platform/db/File_Numbers.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Sql_Filter.h"

#include <QFile>
#include <set>
#include <stdexcept>

namespace orv::equity {

using orv::db::Connection;
using orv::db::Recordset;


std::vector<Market_Rate> Market_Rates_On(Connection& c, const QDate& asOn) {
    Recordset rs(c);
    // The filter supplies both the condition's text and its values, so the placeholders and what
    // is bound to them stay paired.
    const orv::db::Sql_Filter day = orv::db::On_Day(QStringLiteral("EM_AS_ON_DATE"), asOn);
    rs.Open(QStringLiteral("SELECT EM_EQUITY_ID, EM_RATE FROM ZB_EQUITY_MARKET_RATES WHERE ") + orv::db::Days(day) +
                QStringLiteral(" ORDER BY EM_EQUITY_ID"),
            day.Values());
    std::vector<Market_Rate> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs["EM_EQUITY_ID"].Lng(), rs["EM_RATE"].Str()});
    return out;
}

void Save_Market_Rates(Connection& c, const QDate& asOn, const std::vector<Market_Rate>& rates) {
    for (const Market_Rate& r : rates) {
        orv::db::Row row(QStringLiteral("ZB_EQUITY_MARKET_RATES"));
        // Only the rate is set before the update, so an existing row keeps its other columns. The
        // date and equity are added to the same row object just for the insert, when the update
        // has matched nothing. An equity given twice ends with its last rate, since the second
        // pass updates the row the first one inserted.
        row.Set(QStringLiteral("EM_RATE"), r.rate);
        if (row.Update_Any(c, QStringLiteral("EM_AS_ON_DATE = ? AND EM_EQUITY_ID = ?"), {asOn, r.equityId}) == 0)
            row.Set({{"EM_AS_ON_DATE", asOn}, {"EM_EQUITY_ID", r.equityId}}).Insert(c);
    }
}

void Replace_Market_Rates(Connection& c, const QDate& asOn, const std::vector<Market_Rate>& rates) {
    // The delete has to come before the inserts, or it would remove the new rows too. With an
    // empty list the date is left without rates.
    c.Execute(QStringLiteral("DELETE FROM ZB_EQUITY_MARKET_RATES WHERE EM_AS_ON_DATE = ?"), {asOn});
    // Many rows a statement: an exchange file holds thousands of lines.
    constexpr size_t Per_Statement = 250;
    // 600 rates go in three statements, of 250, 250 and 100 rows; an empty list runs none.
    for (size_t start = 0; start < rates.size(); start += Per_Statement) {
        const size_t end = std::min(rates.size(), start + Per_Statement);
        std::vector<orv::db::Row> rows;
        rows.reserve(end - start);
        for (size_t i = start; i < end; ++i)
            rows.push_back(std::move(orv::db::Row(QStringLiteral("ZB_EQUITY_MARKET_RATES"))
                                         .Set({{"EM_AS_ON_DATE", asOn},
                                               {"EM_EQUITY_ID", rates[i].equityId},
                                               {"EM_RATE", rates[i].rate}})));
        orv::db::Row::Insert_All(c, rows);
    }
}

namespace {

// A plain decimal text ("12.34567") rounded half away from zero to the
// rate's scale, digit by digit.
QString Round_To_Rate_Scale(const QString& decimal) {
    const qsizetype point = decimal.indexOf(QLatin1Char('.'));
    if (point < 0 || decimal.size() - point - 1 <= Rate_Scale) return decimal;
    // The first dropped digit alone decides the rounding. For "12.34567" that is the 7, so the
    // kept digits "123456" become "123457" and the point goes back in as "12.3457".
    const bool up = decimal[point + 1 + Rate_Scale] >= QLatin1Char('5');
    QString digits = decimal.left(point) + decimal.mid(point + 1, Rate_Scale);
    if (up) {
        qsizetype i = digits.size() - 1;
        // The carry runs left through the nines. When every digit is a nine it needs a new leading
        // one: "9.99995" has the digits "99999", which become "100000" and give "10.0000".
        for (; i >= 0 && digits[i] == QLatin1Char('9'); --i) digits[i] = QLatin1Char('0');
        if (i < 0) digits.prepend(QLatin1Char('1'));
        else digits[i] = QChar(digits[i].unicode() + 1);
    }
    return digits.left(digits.size() - Rate_Scale) + QLatin1Char('.') + digits.right(Rate_Scale);
}

// The decimal text of a rate, rounded to the column's scale, or nothing for
// what is no plain decimal of 0 or more; with whether the column keeps its
// digits before the point, and all its digits exactly on both databases.
struct Read_Rate_Text {
    // Empty when the input was not read as a decimal. Set with one of the flags false, it is a
    // number the column cannot hold; the file check words its refusal by that difference.
    std::optional<QString> text;
    bool wholeFits = false, digitsFit = false;
    bool Fits() const { return text && wholeFits && digitsFit; }
};
Read_Rate_Text Read_Rate(const QString& text) {
    Read_Rate_Text r;
    const auto d = orv::file_numbers::Decimal(text, 1000, 1000);
    if (!d) return r;
    r.text = Round_To_Rate_Scale(*d);
    const qsizetype point = r.text->indexOf(QLatin1Char('.'));
    // Both limits are counted on the rounded text, because rounding can add a whole digit:
    // fourteen nines followed by ".99995" round up to a figure of fifteen whole digits, which does
    // not fit.
    r.wholeFits = orv::file_numbers::Significant_Digits(point < 0 ? *r.text : r.text->left(point)) <= Rate_Whole_Digits;
    r.digitsFit = orv::file_numbers::Significant_Digits(*r.text) <= Rate_Significant_Digits;
    return r;
}

} // namespace

std::optional<QString> Parse_Rate(const QString& text) {
    const Read_Rate_Text r = Read_Rate(text);
    // Unreadable text and a figure that does not fit both come back as nothing here; a caller that
    // must tell them apart uses Read_Rate.
    if (!r.Fits()) return std::nullopt;
    return r.text;
}

orv::typed::Kind Market_Rate_Kind() {
    return orv::typed::Kind::Of_Column(QStringLiteral("ZB_EQUITY_MARKET_RATES"), QStringLiteral("EM_RATE"));
}

std::optional<QString> Rate_Column_Text(const orv::money::Figure& rate) {
    // More than four decimals are turned away here, before Parse_Rate could round them, so a typed
    // rate is either kept as typed or refused.
    if (rate.digits < 0 || rate.scale > Rate_Scale) return std::nullopt;
    return Parse_Rate(orv::typed::Figure_Text(rate));
}

Closing_Price_File Read_Closing_Price_File(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error((path + QStringLiteral(": ") + f.errorString()).toStdString());
    // Latin-1 maps each byte to one character, so no byte sequence can fail to decode.
    const QString text = QString::fromLatin1(f.readAll());
    if (text.isEmpty()) throw std::runtime_error((path + QStringLiteral(": Input past end of file")).toStdString());
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the last line's ending
    Closing_Price_File out;
    // Starts past the heading. A blank line between records is kept as a record with one empty
    // field, so that later records keep their line numbers; the check then refuses it for its
    // blank code.
    for (int i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        out.records.push_back(line.split(QLatin1Char('\t')));
    }
    return out;
}

Closing_Prices Check_Closing_Prices(const Closing_Price_File& file) {
    Closing_Prices out;
    std::set<qint64> seen;
    out.rates.reserve(file.records.size());
    for (size_t i = 0; i < file.records.size(); ++i) {
        const QStringList& fields = file.records[i];
        const QString line = QString::number(i + 2);
        // value() gives an empty string for a position the record lacks, so a short line is
        // refused as blank instead of being read out of range.
        const QString code = fields.value(Price_Code_Field).trimmed();
        if (code.isEmpty()) {
            out.refusal = QStringLiteral("Equity ID is blank, cannot import (line %1)").arg(line);
            break;
        }
        const auto whole = orv::file_numbers::Whole(code, 9);
        if (!whole || code.startsWith(QLatin1Char('+'))) {
            out.refusal = QStringLiteral("Equity ID %1 is not a number, cannot import (line %2)")
                              .arg(orv::file_numbers::Quoted_Field(code), line);
            break;
        }
        const qint64 id = *whole;
        // The set holds the parsed number, not the text, so two spellings that parse to the same
        // id count as the same equity.
        if (!seen.insert(id).second) {
            out.refusal = QStringLiteral("Equity ID %1 is given twice, cannot import (line %2)").arg(code, line);
            break;
        }
        const QString closeText = fields.value(Price_Close_Field);
        const Read_Rate_Text read = Read_Rate(closeText);
        // A number that is too wide is caught first; otherwise it would fall through to the
        // refusal below and be called not a number. When both limits are broken, the whole digits
        // are the ones reported.
        if (read.text && !read.Fits()) {
            out.refusal = !read.wholeFits
                              ? QStringLiteral("Close price of Equity ID %1 is wider than %2 digits, cannot import (line %3)")
                                    .arg(code)
                                    .arg(Rate_Whole_Digits)
                                    .arg(line)
                              : QStringLiteral("Close price of Equity ID %1 has more than the %2 significant digits "
                                               "EM_RATE keeps, cannot import (line %3)")
                                    .arg(code)
                                    .arg(Rate_Significant_Digits)
                                    .arg(line);
            break;
        }
        const std::optional<QString> close = read.Fits() ? read.text : std::nullopt;
        if (!close) {
            out.refusal = closeText.trimmed().isEmpty()
                              ? QStringLiteral("Close price of Equity ID %1 is blank, cannot import (line %2)").arg(code, line)
                              : QStringLiteral("Close price of Equity ID %1 is not a number, cannot import (line %2)")
                                    .arg(code, line);
            break;
        }
        out.rates.push_back({id, *close});
    }
    // Rates gathered before the bad record are dropped, so a refused file never hands over part of
    // its rates.
    if (!out.refusal.isEmpty()) out.rates.clear();
    return out;
}

QString Check_Price_Equities(Connection& c, const Closing_Prices& prices) {
    // A refused file also has no rates and would get this message, so the caller has to look at
    // prices.refusal first.
    if (prices.rates.empty()) return QStringLiteral("The file holds no market rate, nothing to import");
    // One reading of the master, however long the file.
    std::set<qint64> known;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EM_ID FROM ZB_EQUITYMST"));
    for (; !rs.Eof(); rs.MoveNext()) known.insert(rs["EM_ID"].Lng());
    for (size_t i = 0; i < prices.rates.size(); ++i)
        if (!known.count(prices.rates[i].equityId))
            return QStringLiteral("Equity ID %1 is not in the equity master, cannot import (line %2)")
                .arg(prices.rates[i].equityId)
                .arg(i + 2);
    return {};
}

} // namespace orv::equity
