/*
 * Takes salary rows from a saved recordset into the payroll summary, then has database procedures
 * make the journals from them. Read_Salary_File only sorts the XML into eight texts a row;
 * Check_Salary_Rows decides whether those texts are usable, and the writing code dereferences
 * parsed values on the strength of that check. The two code queries look at the summary after the
 * import, not at the file. Import_Salary_Rows and Finalize_Salary open their own transaction,
 * while their Write_ counterparts work inside the caller's.
 */
#include "payroll/core/Salary_Import.h"

#include "platform/columns/Declared_Columns.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/File_Numbers.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"
#include "server/Salary.h"

#include <QFile>
#include <QRegularExpression>
#include <QLocale>
#include <QXmlStreamReader>
#include <map>

namespace orv::payroll {

namespace {

// Positions of a file row.
enum { kCompany = 0, kEmp, kMonth, kFlag, kCode, kAmount, kEps, kPf, kFields };

// Read as a typed amount is: no exponent, no "nan", two decimals and
// fifteen digits at most.
std::optional<qint64> Amount(const QString& text, bool required) {
    // Blank text is a failure only where an amount is required; elsewhere it counts as 0, so
    // nullopt always means text that cannot be accepted.
    const QString t = text.trimmed();
    if (t.isEmpty()) return required ? std::nullopt : std::optional<qint64>(0);
    return orv::file_numbers::Amount(t);
}

// A blank amount is stored as null, not as 0. The dereference holds only for text that
// Check_Salary_Rows has passed, since Amount gives nothing for unreadable text.
QVariant Db_Amount(const QString& text) {
    return text.trimmed().isEmpty() ? QVariant() : orv::money::DbAmount(*Amount(text, false));
}

// The company of a row Check_Salary_Rows has passed.
int File_Company(const Salary_File_Row& row) {
    return static_cast<int>(orv::file_numbers::Whole(row[kCompany], 9).value_or(0));
}

// The texts of a row and the payroll summary's columns they are written to,
// with the widths the schema declares.
struct Text_Field {
    // Index into a Salary_File_Row, one of the k constants above.
    int position;
    QString name;  // as a refusal names the field
    int width;
};
// Built on the first call and kept, so the declared widths are looked up once and not for every
// row.
const std::vector<Text_Field>& Text_Fields() {
    static const std::vector<Text_Field> fields = [] {
        const auto width = [](const char* column) {
            return orv::db::Declared_Text_Width(QStringLiteral("AS_HR_PAYROLL_SUMMARY"), QLatin1String(column));
        };
        return std::vector<Text_Field>{{kEmp, QStringLiteral("employee code"), width("PS_EMPCODE")},
                                       {kFlag, QStringLiteral("earning or deduction flag"), width("PS_EARNDED_FLAG")},
                                       {kCode, QStringLiteral("earning or deduction code"), width("PS_EARNDED_CODE")}};
    }();
    return fields;
}

} // namespace

// The C locale keeps the month names English whatever the system's language, which is also the
// form Parse_Salary_Month accepts.
QString Salary_Month_Text(const QDate& month) { return QLocale::c().toString(month, QStringLiteral("MMM-yyyy")); }

// An invalid date stands for failure. The shape is tested first so that other ways of writing a
// date, which the general rule may take, are turned away: " Apr-2019 " passes once trimmed,
// "April-2019" does not.
QDate Parse_Salary_Month(const QString& text) {
    // A month as the file writes it, "Apr-2019": read by the one date rule.
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z]{3}-\\d{4}$"));
    const QString t = text.trimmed();
    QDateTime month;
    if (!shape.match(t).hasMatch() || !orv::typed::Parse_Date(t, &month)) return QDate();
    return month.date();
}

// Columns and rows are gathered in one pass and matched up afterwards, because a column's place is
// known only once all declarations have been read and sorted. On failure the caller's rows are
// left empty.
std::optional<QString> Read_Salary_File(const QString& path, std::vector<Salary_File_Row>& rows) {
    rows.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("Cannot read the file %1").arg(path);
    QXmlStreamReader x(&f);
    // Columns: (rs:number or declaration order, name).
    std::vector<std::pair<int, QString>> columns;
    std::vector<QXmlStreamAttributes> data;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isDTD()) return QStringLiteral("The file is not a saved recordset (it declares a document type)");
        if (!x.isStartElement()) continue;
        const auto name = x.name();
        if (name == QLatin1String("AttributeType")) {
            // The number attribute is found by its namespace, not by the prefix the file happens
            // to use. Without one, the column takes its place in the declarations, counted from 1:
            // the third one finds two columns already gathered and gets 3.
            const std::optional<qint64> n = orv::file_numbers::Whole(
                x.attributes().value(QStringLiteral("urn:schemas-microsoft-com:rowset"), QStringLiteral("number")).toString(), 9);
            columns.push_back({n ? static_cast<int>(*n) : static_cast<int>(columns.size()) + 1,
                               x.attributes().value(QStringLiteral("name")).toString()});
        } else if (name == QLatin1String("row")) {
            data.push_back(x.attributes());
        }
    }
    // A parse error also ends the loop above, so it must be asked for here; otherwise a file cut
    // short would pass as one with fewer rows.
    if (x.hasError())
        return QStringLiteral("The file is not a saved recordset: %1 (line %2)").arg(x.errorString()).arg(x.lineNumber());
    // A file without rows is a success with nothing in it, even if it declares too few columns.
    if (data.empty()) return std::nullopt;
    if (columns.size() < kFields)
        return QStringLiteral("The file is not a saved recordset of salary data: it has %1 columns, 8 are needed").arg(columns.size());
    // A stable sort keeps columns with equal numbers in the order they were declared.
    std::stable_sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& attrs : data) {
        Salary_File_Row row;
        // Only the first eight columns in sorted order are used; further ones are ignored.
        for (int i = 0; i < kFields; ++i) {
            QString v;
            // A field without an attribute in the row stays empty, which is how a saved recordset
            // shows a null. Check_Salary_Rows then decides whether that field may be empty.
            for (const auto& a : attrs)
                if (a.name() == columns[i].second) v = a.value().toString();
            row << v;
        }
        rows.push_back(row);
    }
    return std::nullopt;
}

// Stops at the first failure and counts rows from 1, so index 0 is told as row 1.
std::optional<QString> Check_Salary_Rows(const std::vector<Salary_File_Row>& rows) {
    using orv::file_numbers::Quoted_Field;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const QString at = QStringLiteral("Row %1 of the file: ").arg(i + 1);
        if (!orv::file_numbers::Whole(r[kCompany], 9))
            return at + QStringLiteral("the company %1 is not a number").arg(Quoted_Field(r[kCompany]));
        if (r[kEmp].trimmed().isEmpty()) return at + QStringLiteral("no employee code");
        // Each text as it is written, measured against its column.
        for (const Text_Field& t : Text_Fields()) {
            // The employee code is written trimmed and so measured trimmed; flag and code are
            // written as they stand, so their surrounding blanks count towards the width.
            const QString v = t.position == kEmp ? r[kEmp].trimmed() : r[t.position];
            if (orv::db::Text_Width(v) > t.width) return at + QStringLiteral("the %1 %2").arg(t.name, orv::file_numbers::Too_Long_Text(v, t.width));
        }
        if (!Parse_Salary_Month(r[kMonth]).isValid()) return at + QStringLiteral("the month %1 is not a month").arg(Quoted_Field(r[kMonth]));
        if (r[kCode].trimmed().isEmpty()) return at + QStringLiteral("no earning or deduction code");
        // The amount must be present, while EPS and PF may be blank.
        if (!Amount(r[kAmount], true)) return at + QStringLiteral("the amount %1 is not an amount in rupees and paise").arg(Quoted_Field(r[kAmount]));
        if (!Amount(r[kEps], false)) return at + QStringLiteral("the company EPS %1 is not an amount in rupees and paise").arg(Quoted_Field(r[kEps]));
        if (!Amount(r[kPf], false)) return at + QStringLiteral("the company PF %1 is not an amount in rupees and paise").arg(Quoted_Field(r[kPf]));
    }
    return std::nullopt;
}

// The journal is recognised by period, company, type and the number from Salary_Doc_No together,
// so that function must go on giving the number the journal was posted under.
bool Salary_Posted(orv::db::Connection& c, int company, const QDate& month) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COUNT(*) AS POSTED_LINES FROM ZB_FIN_TRXMAIN WHERE TM_PERIOD = ? AND TM_CHARGE_COMPANY = ? "
                           "AND TM_DOCNO = ? AND TM_TRXTYPE = 'SALJV'"),
            {month, company, orv::server::Salary_Doc_No(company, month)});
    return rs["POSTED_LINES"].Int() > 0;
}

void Write_Salary_Rows(orv::db::Connection& c, int company, const QDate& month, const QString& year,
                       const std::vector<Salary_File_Row>& rows) {
    // Repeated here because this function can be called without Import_Salary_Rows, and the
    // dereferences below need checked rows.
    if (const auto bad = Check_Salary_Rows(rows)) throw orv::db::Refusal(*bad, orv::ui::vbCritical);
    // Each company and month the file holds is replaced whole, the chosen
    // ones and any other: the same file imported twice leaves the same rows.
    // A month whose salary journal stands in the ledger keeps its rows.
    std::map<std::pair<int, QDate>, size_t> months{{{company, month}, 0}};
    for (size_t i = 0; i < rows.size(); ++i)
        months.emplace(std::pair{File_Company(rows[i]), Parse_Salary_Month(rows[i][kMonth])}, i);
    for (const auto& [key, line] : months) {
        // Only pairs other than the chosen one are tested here. The refusal can come after earlier
        // pairs were already deleted, so the caller must roll back when this throws.
        if (key != std::pair{company, month} && Salary_Posted(c, key.first, key.second))
            throw orv::db::Refusal(QStringLiteral("Row %1 of the file: the salary of company %2 for %3 is already posted")
                                       .arg(line + 1)
                                       .arg(key.first)
                                       .arg(Salary_Month_Text(key.second)),
                                   orv::ui::vbCritical);
        c.Execute(QStringLiteral("DELETE FROM AS_HR_PAYROLL_SUMMARY WHERE PS_COMPANY = ? AND PS_PERIOD = ?"),
                  {key.first, key.second});
    }
    std::vector<orv::db::Row> out;
    for (const auto& r : rows) {
        orv::db::Row row(QStringLiteral("AS_HR_PAYROLL_SUMMARY"));
        // The year is the caller's and goes on every row, whatever month the row itself names.
        row.Set({{"PS_EMPCODE", r[kEmp].trimmed()}, {"PS_PERIOD", Parse_Salary_Month(r[kMonth])}, {"PS_YEAR", year},
                 {"PS_COMPANY", *orv::file_numbers::Whole(r[kCompany], 9)}, {"PS_EARNDED_FLAG", r[kFlag]},
                 {"PS_EARNDED_CODE", r[kCode]}, {"PS_GLCODE", QVariant()}, {"PS_AMOUNT", Db_Amount(r[kAmount])},
                 {"PS_COMPANY_EPS", Db_Amount(r[kEps])}, {"PS_COMPANY_PF", Db_Amount(r[kPf])}});
        row.Insert(c);
    }
}

void Import_Salary_Rows(orv::db::Connection& c, int company, const QDate& month, const QString& year,
                        const std::vector<Salary_File_Row>& rows) {
    // Checked before the transaction starts, so a bad file never opens one.
    if (const auto bad = Check_Salary_Rows(rows)) throw orv::db::Refusal(*bad, orv::ui::vbCritical);
    orv::db::Transaction trx(c);
    Write_Salary_Rows(c, company, month, year, rows);
    trx.Commit();
}

// A code is defined only under its own flag: an "E" code found just among the deductions is
// listed, and so is any code whose flag is neither "E" nor "D". DISTINCT takes flag and code
// together, so a code undefined under both flags appears twice.
QStringList Undefined_Salary_Codes(orv::db::Connection& c, int company, const QDate& month) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT DISTINCT s.PS_EARNDED_FLAG, s.PS_EARNDED_CODE FROM AS_HR_PAYROLL_SUMMARY s "
                "WHERE s.PS_COMPANY = ? AND s.PS_PERIOD = ? "
                "AND NOT (s.PS_EARNDED_FLAG = 'E' AND EXISTS (SELECT 1 FROM ZB_HR_EARNINGS_TYPES e WHERE e.ET_EARNING_CODE = s.PS_EARNDED_CODE)) "
                "AND NOT (s.PS_EARNDED_FLAG = 'D' AND EXISTS (SELECT 1 FROM ZB_HR_DEDUCTIONS_TYPES d WHERE d.ET_DEDUCTION_CODE = s.PS_EARNDED_CODE)) "
                "ORDER BY s.PS_EARNDED_CODE, s.PS_EARNDED_FLAG"),
            {company, month});
    QStringList codes;
    for (; !rs.Eof(); rs.MoveNext()) codes << rs["PS_EARNDED_CODE"].Str();
    return codes;
}

// The flag stands in the join conditions, so each row can match only its own kind of type. The IS
// NOT NULL tests tell a type without a GL code from a missing type; the latter is left to
// Undefined_Salary_Codes.
QStringList Salary_Codes_Without_Gl(orv::db::Connection& c, int company, const QDate& month) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT DISTINCT s.PS_EARNDED_FLAG, s.PS_EARNDED_CODE FROM AS_HR_PAYROLL_SUMMARY s "
                "LEFT JOIN ZB_HR_EARNINGS_TYPES e ON s.PS_EARNDED_FLAG = 'E' AND e.ET_EARNING_CODE = s.PS_EARNDED_CODE "
                "LEFT JOIN ZB_HR_DEDUCTIONS_TYPES d ON s.PS_EARNDED_FLAG = 'D' AND d.ET_DEDUCTION_CODE = s.PS_EARNDED_CODE "
                "WHERE s.PS_COMPANY = ? AND s.PS_PERIOD = ? "
                "AND ((e.ET_EARNING_CODE IS NOT NULL AND e.ET_GLCODE IS NULL) "
                "OR (d.ET_DEDUCTION_CODE IS NOT NULL AND d.ET_GLCODE IS NULL)) "
                "ORDER BY s.PS_EARNDED_CODE, s.PS_EARNDED_FLAG"),
            {company, month});
    QStringList codes;
    for (; !rs.Eof(); rs.MoveNext()) codes << rs["PS_EARNDED_CODE"].Str();
    return codes;
}

void Write_Salary_Finalisation(orv::db::Connection& c, int company, const QDate& month, const QDate& monthEnd,
                               const QString& year, const QString& user) {
    // These two procedures take the same five arguments and so share a loop. Trf_Salary follows
    // them and takes neither the month's end nor the year.
    for (const char* routine : {"Create_Salary_JV", "Create_PF_JV"}) {
        orv::db::Command cmd(c);
        cmd.CommandText = QLatin1String(routine);
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::Int, company);
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QDate, month);
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QDate, monthEnd);
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QString, year, 4);
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QString, user, 10);
        cmd.ExecuteProc();
    }
    orv::db::Command trf(c);
    trf.CommandText = QStringLiteral("Trf_Salary");
    trf.Append(QString(), orv::db::ParamDir::In, QMetaType::Int, company, 2);
    trf.Append(QString(), orv::db::ParamDir::In, QMetaType::QDate, month);
    trf.Append(QString(), orv::db::ParamDir::In, QMetaType::QString, user, 10);
    trf.ExecuteProc();
}

void Finalize_Salary(orv::db::Connection& c, int company, const QDate& month, const QDate& monthEnd,
                     const QString& year, const QString& user) {
    // One transaction spans all three procedures; if one throws, the commit is not reached.
    orv::db::Transaction trx(c);
    Write_Salary_Finalisation(c, company, month, monthEnd, year, user);
    trx.Commit();
}

} // namespace orv::payroll
