// The domains' readers of a date typed into a grid cell read it by the date
// controls' one rule: a real date from 1601 to 9999 in the shapes the cell's
// mask lets the user type, an empty cell or an untouched mask no date, and
// anything else refused (so the form refuses it with its own message).
#include "documents/core/Debit_Notes.h"
#include "payroll/core/Fbt.h"
#include "payroll/core/Hr_Calendar.h"
#include "tax/core/Tds_Certificates.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// "refused", "none" (no date, accepted) or the date as yyyy-MM-dd.
using Reader = std::function<std::optional<QDate>(const QString&)>;

QString Outcome(const Reader& read, const QString& text) {
    const std::optional<QDate> d = read(text);
    if (!d) return QStringLiteral("refused");
    return d->isValid() ? d->toString(Qt::ISODate) : QStringLiteral("none");
}

TEST(TypedDateReaders, TakeTheDateControlsRuleAndRange) {
    const Reader certificate = [](const QString& t) { return orv::tax::Parse_Cert_Date(t); };
    const Reader debitNoteList = [](const QString& t) -> std::optional<QDate> {
        bool ok = false;
        const QDate d = orv::debit_notes::Parse_List_Date(t, &ok);
        return ok ? std::optional<QDate>(d) : std::nullopt;
    };
    const Reader hrCalendar = [](const QString& t) { return orv::payroll::Hr_Cell_Date(t); };
    const Reader fbtMonth = [](const QString& t) -> std::optional<QDate> {
        const QDate d = orv::payroll::Parse_Fbt_Month(t);
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    };
    const struct { const char* reader; const Reader& read; const char* text; const char* outcome; } cases[] = {
        {"certificate", certificate, "05-Apr-2024", "2024-04-05"},
        {"certificate", certificate, "__-___-____", "none"},
        {"certificate", certificate, "31-Apr-2024", "refused"},
        {"certificate", certificate, "01-Jan-1500", "refused"},
        {"debit note list", debitNoteList, "05/feb/2024", "2024-02-05"},
        {"debit note list", debitNoteList, "__/___/____", "none"},
        {"debit note list", debitNoteList, "29/feb/2023", "refused"},
        {"debit note list", debitNoteList, "05/feb/1500", "refused"},
        {"HR calendar", hrCalendar, "05-04-2019", "2019-04-05"},
        {"HR calendar", hrCalendar, "01-01-1500", "refused"},
        {"FBT month", fbtMonth, "Jun-2019", "2019-06-01"},
        {"FBT month", fbtMonth, "Jun-1500", "refused"},
        {"FBT month", fbtMonth, "___-____", "refused"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Outcome(c.read, QString::fromLatin1(c.text)), QString::fromLatin1(c.outcome)) << c.reader << " " << c.text;
}

} // namespace
