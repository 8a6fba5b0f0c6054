/*
 * Loads ledger lines as rows of grid texts and later writes the amended texts back to the ledger
 * and vehicle tables. The two Stored_Cell lists drive both directions: Select_List names their
 * columns, Row_Cells turns a record into texts, Line_Changed compares those texts, and
 * Stored_Value turns them back into values to bind. Change detection compares strings, so a load
 * and the re-read inside the save must format a value alike, and both go through Row_Cells for
 * that. The save runs in a fixed order: lock the ledger row, read it again, compare it with what
 * was loaded, then write.
 */
#include "documents/core/Reference_Lines.h"
#include "platform/db/Reckon.h"

#include "app/kit/Form_Utilities.h"
#include "documents/core/Line_Columns.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Sql_Filter.h"

#include <QHash>
#include <QPair>

namespace orv::refs {

using orv::db::DbError;
using orv::db::Recordset;

// An entry here makes a ledger column selected, shown, checked for another user's change, and
// written when amended, with no other edit needed. Grid columns in neither list, such as DealNo,
// Issue, Series and EmpName, are display texts: changing one does not mark the line as changed and
// is not saved.
const std::vector<Stored_Cell>& Ledger_Cells() {
    static const std::vector<Stored_Cell> cells = {
        {rc::Team, "TM_CHARGE_TEAM", Kind::Text},         {rc::Location, "TM_CHARGE_LOC", Kind::Text},
        {rc::Particulars, "TM_PARTICULARS", Kind::Trimmed}, {rc::FromPeriod, "TM_IP_FROM", Kind::Date},
        {rc::ToPeriod, "TM_IP_TO", Kind::Date},           {rc::ExpType, "TM_EXP_TYPE", Kind::Text},
        {rc::RefGL, "TM_REF_GL", Kind::Text},             {rc::TelMobile, "TM_TEL_MOBILE", Kind::Trimmed},
        {rc::Ref1, "TM_REFNO1", Kind::Trimmed},           {rc::Ref2, "TM_REFNO2", Kind::Trimmed},
        {rc::Ref3, "TM_REFNO3", Kind::Trimmed},           {rc::Ref4, "TM_REFNO4", Kind::Trimmed},
        {rc::Date1, "TM_REFDATE1", Kind::Date},           {rc::Date2, "TM_REFDATE2", Kind::Date},
        {rc::Date3, "TM_REFDATE3", Kind::Date},           {rc::Equity, "TM_EQUITY_ID", Kind::Id},
        {rc::EqtGroup, "TM_EQUITYGRP", Kind::Text},       {rc::CntDate, "TM_EQCONTRACT_DATE", Kind::Date},
        {rc::StkExch, "TM_STKEXCH", Kind::Text},          {rc::EqtType, "TM_EQUITYTYPE", Kind::Text},
        {rc::VallanNo, "TM_VALLANNO", Kind::Text},        {rc::PurSell, "TM_EQUITY_TRX", Kind::Code},
        {rc::BillNo, "TM_BILLNO", Kind::Text},            {rc::BillDate, "TM_BILLDATE", Kind::Date},
        {rc::Qty, "TM_QTY", Kind::Number},                {rc::Rate, "TM_RATE", Kind::Number},
        {rc::Activity, "TM_DEAL_TYPE", Kind::Trimmed},    {rc::EmpCode, "TM_EMP_NO", Kind::Text},
        {rc::DealId, "TM_DEAL_TRXID", Kind::Id},          {rc::SeriesId, "TM_ISSUE_SERIES_ID", Kind::Id},
    };
    return cells;
}

// The join keys VM_TM_TRXID and VM_TM_SRNO are left out on purpose of this list's use: its columns
// are set on insert and on update alike, while the keys are added for an insert alone.
const std::vector<Stored_Cell>& Vehicle_Cells() {
    static const std::vector<Stored_Cell> cells = {
        {rc::DataGroup, "VM_TM_DATAGRP", Kind::Id},        {rc::AssetCode, "VM_ASSET_CODE", Kind::Text},
        {rc::CurKm, "VM_CURRENT_KM", Kind::Number},        {rc::CurQty, "VM_CURRENT_FQTY", Kind::Number},
        {rc::PrevKm, "VM_PREV_KM", Kind::Number},          {rc::PrevQty, "VM_PREV_FQTY", Kind::Number},
        {rc::RmQty, "VM_RM_QTY", Kind::Number},            {rc::TankFull, "VM_FULL_TANK_YN", Kind::Code},
        {rc::Average, "VM_FAVG", Kind::Number},            {rc::Itp, "VM_ITP_FLG", Kind::Code},
        {rc::PolicyNo, "VM_INSU_POLICY_NO", Kind::Trimmed}, {rc::PolicyDate, "VM_POLICY_DATE", Kind::Date},
        {rc::TaxFlag, "VM_TAX_FLG", Kind::Code},           {rc::TaxFrom, "VM_TAX_FROM_DATE", Kind::Date},
        {rc::TaxTo, "VM_TAX_TO_DATE", Kind::Date},         {rc::PucDate, "VM_PUC_DATE", Kind::Date},
        {rc::RmType, "VM_RM_TYPE", Kind::Code},            {rc::RmExpType, "VM_RM_EXPTYPE", Kind::Text},
    };
    return cells;
}

namespace {

// Ties a word of the grid to the code in the table, for one grid column. The column is part of the
// match because codes repeat: "P" is "Purchase" under PurSell but "PUC" under Itp, and "S" is
// "Sell" or "Service".
struct Word {
    int col;
    const char* word;
    const char* code;
};
// Word_Of and Code_Of both search this one list, so a pair added here works for showing and for
// saving. Within a column, words and codes must stay unique, since the first match wins.
constexpr Word Words[] = {
    {rc::PurSell, "Purchase", "P"}, {rc::PurSell, "Sell", "S"},     {rc::RmType, "Service", "S"},
    {rc::RmType, "Repairs", "R"},   {rc::TankFull, "Yes", "Y"},     {rc::TankFull, "No", "N"},
    {rc::Itp, "Insurance", "I"},    {rc::Itp, "Tax", "T"},          {rc::Itp, "PUC", "P"},
    {rc::TaxFlag, "Yearly", "Y"},   {rc::TaxFlag, "Onetime", "O"},
};

QString Number_Text(const orv::db::Field& f) { return Number_Cell(f); }

// Makes the text that is shown and that the save later compares as a string. A change in
// formatting must therefore reach loading and re-reading together, or untouched lines would look
// changed.
QString Cell_Text(const orv::db::Field& f, Kind kind, int col) {
    switch (kind) {
    case Kind::Date: return Date_Cell_Text(f.Date());
    case Kind::Number: return Number_Text(f);
    case Kind::Id:
        // A null or blank id becomes an empty text instead of "0", and Stored_Value turns the
        // empty text back into a null.
        if (f.IsNull() || f.Str().trimmed().isEmpty()) return QString();
        // The data group is a lookup code: "01" as its master writes it.
        if (col == rc::DataGroup) return QStringLiteral("%1").arg(f.Lng(), 2, 10, QLatin1Char('0'));
        return QString::number(f.Lng());
    case Kind::Code:
        // PurSell does not go through Word_Of here: blank stays empty, exactly "P" gives
        // "Purchase", and other codes give "Sell".
        if (col == rc::PurSell) {
            const QString v = f.Str();
            if (v.trimmed().isEmpty()) return QString();
            return v == QLatin1String("P") ? QStringLiteral("Purchase") : QStringLiteral("Sell");
        }
        // Word_Of matches the exact code, so the Itp code is trimmed first: "T " still gives
        // "Tax".
        return Word_Of(col, col == rc::Itp ? f.Str().trimmed() : f.Str());
    case Kind::Text:
    // Both kinds show the text as stored; they differ on the way back, where Stored_Value trims
    // Trimmed and leaves Text as typed.
    case Kind::Trimmed: return f.Str();
    }
    return f.Str();
}

// Builds the statement up to its joins, so the caller appends its own WHERE and may rely on the
// aliases t, v and e. The LEFT JOINs keep a ledger line that has no vehicle row or no employee.
// withEmployee adds both the column and its join, and Row_Cells must be given the same flag.
QString Select_List(bool withEmployee) {
    // VM_KEY comes from a column the join itself matches on, so it is null exactly when the line
    // has no vehicle row. Row_Cells and the choice between insert and update rest on that.
    QStringList cols = {QStringLiteral("t.TM_TRXID"),          QStringLiteral("t.TM_SRNO"),
                        QStringLiteral("t.TM_TRXTYPE"),        QStringLiteral("t.TM_DOCNO"),
                        QStringLiteral("t.TM_AMOUNT_CONVERTED"), QStringLiteral("t.TM_DRCR_FLG"),
                        QStringLiteral("t.TM_REVERSED_BY"),    QStringLiteral("t.TM_REVERSED_DATE"),
                        QStringLiteral("t.TM_ENTERED_BY"),     QStringLiteral("t.TM_ENTRYDATE"),
                        QStringLiteral("v.VM_TM_TRXID AS VM_KEY")};
    for (const Stored_Cell& s : Ledger_Cells()) cols << QStringLiteral("t.") + QLatin1String(s.column);
    for (const Stored_Cell& s : Vehicle_Cells()) cols << QStringLiteral("v.") + QLatin1String(s.column);
    if (withEmployee) cols << QStringLiteral("e.EM_NAME");
    return QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_FIN_VM_DETAILS v ON v.VM_TM_TRXID = t.TM_TRXID "
                          "AND v.VM_TM_SRNO = t.TM_SRNO") +
           (withEmployee ? QStringLiteral(" LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = t.TM_EMP_NO") : QString());
}

// The cells a line's own row gives (no deal or issue look-up).
QStringList Row_Cells(const Recordset& rs, bool withEmployee) {
    // The list is filled to rc::Count first, so a grid column can be assigned by its index in
    // whatever order, and one that nothing fills stays empty.
    QStringList cells;
    for (int i = 0; i < rc::Count; ++i) cells << QString();
    cells[rc::TrxId] = QString::number(rs[QStringLiteral("TM_TRXID")].Lng());
    cells[rc::SrNo] = QString::number(rs[QStringLiteral("TM_SRNO")].Lng());
    cells[rc::TrxType] = rs[QStringLiteral("TM_TRXTYPE")].Str();
    cells[rc::DocNo] = rs[QStringLiteral("TM_DOCNO")].Str();
    // A null amount stays empty, which keeps it apart from an amount of zero.
    cells[rc::Amount] = rs[QStringLiteral("TM_AMOUNT_CONVERTED")].IsNull()
                            ? QString()
                            : orv::money::PaiseText(rs[QStringLiteral("TM_AMOUNT_CONVERTED")].Paise());
    cells[rc::DrCr] = rs[QStringLiteral("TM_DRCR_FLG")].Str();
    cells[rc::RevBy] = rs[QStringLiteral("TM_REVERSED_BY")].Str();
    cells[rc::RevDate] = Date_Cell_Text(rs[QStringLiteral("TM_REVERSED_DATE")].Date());
    cells[rc::EntBy] = rs[QStringLiteral("TM_ENTERED_BY")].Str();
    cells[rc::EntDate] = Date_Cell_Text(rs[QStringLiteral("TM_ENTRYDATE")].Date());
    for (const Stored_Cell& s : Ledger_Cells())
        cells[s.col] = Cell_Text(rs[QLatin1String(s.column)], s.kind, s.col);
    // The vehicle columns (Data Group to PUC Date) stay empty for a line
    // without a vehicle row.
    if (!rs[QStringLiteral("VM_KEY")].IsNull())
        for (const Stored_Cell& s : Vehicle_Cells())
            cells[s.col] = Cell_Text(rs[QLatin1String(s.column)], s.kind, s.col);
    // EM_NAME is in the record only when Select_List was given the same flag.
    if (withEmployee) cells[rc::EmpName] = rs[QStringLiteral("EM_NAME")].Str();
    return cells;
}

// Names a line in refusals by type and document number, as in "JV/12"; the serial number is not
// part of it.
QString Line_Name(const QStringList& cells) {
    return cells[rc::TrxType] + QLatin1Char('/') + cells[rc::DocNo];
}

} // namespace

// Takes the figure in units of four decimals and hands the scale on with it: 10.5 becomes 105000
// at scale 4 and reads "10.5". Null and blank both give an empty text, so no value is not mistaken
// for zero.
QString Number_Cell(const orv::db::Field& value) {
    if (value.IsNull() || value.Str().trimmed().isEmpty()) return QString();
    return orv::money::Plain_Text({value.Figure().Units(4), 4});
}

QString Word_Of(int col, const QString& code) {
    for (const Word& w : Words)
        if (w.col == col && code == QLatin1String(w.code)) return QLatin1String(w.word);
    return QString();
}

// The empty result for an unlisted word matters to the save: Stored_Value binds it as a null, so
// clearing a coded cell clears its column.
QString Code_Of(int col, const QString& word) {
    for (const Word& w : Words)
        if (w.col == col && word == QLatin1String(w.word)) return QLatin1String(w.code);
    return QString();
}

// Accepts both spellings because Cell_Text pads a stored group to two digits while a plain "1"
// means the same. The match is exact: "001" or " 1" gives 0, and Vehicle_Row_Gap then finds no
// rule for the group.
int Vehicle_Group(const QString& code) {
    if (code == QLatin1String("01") || code == QLatin1String("1")) return 1;
    if (code == QLatin1String("02") || code == QLatin1String("2")) return 2;
    if (code == QLatin1String("03") || code == QLatin1String("3")) return 3;
    return 0;
}

// Returns pointers to function statics, which live as long as the program, so callers may keep
// them and must not delete them. Columns with the same limits share one object, for example CurKm
// with PrevKm, or the quantities with Average.
const orv::typed::Kind* Typed_Kind(int col) {
    using orv::typed::Kind;
    namespace lc = orv::entry::col;
    // The ledger's and the vehicle row's columns are the line grid's: the
    // same kinds, in this grid's words.
    const auto number = [](int lineCol) {
        // The result is dereferenced at once, so lineCol must be a column for which the line grid
        // has a kind.
        return orv::entry::Column_Kind(lineCol)->Message(QStringLiteral("Invalid Number"), 64);
    };
    static const Kind shares = number(lc::Shares), rate = number(lc::Rate), km = number(lc::CurrentKM),
                      fuel = number(lc::CurrentQty);
    // Equity is the one column of Kind::Id with a kind of its own here; DataGroup, DealId and
    // SeriesId fall through to nullptr.
    static const Kind equity = orv::entry::Column_Kind(lc::Equity)->Message(QStringLiteral("Invalid Equity"), 64);
    static const Kind date = Kind::Date().Message(QStringLiteral("Invalid Date"), 0);
    switch (col) {
    case rc::Qty: return &shares;
    case rc::Rate: return &rate;
    case rc::CurKm:
    case rc::PrevKm: return &km;
    case rc::CurQty:
    case rc::PrevQty:
    case rc::RmQty:
    case rc::Average: return &fuel;
    case rc::Equity: return &equity;
    case rc::FromPeriod:
    case rc::ToPeriod:
    case rc::CntDate:
    case rc::BillDate:
    case rc::Date1:
    case rc::Date2:
    case rc::Date3:
    case rc::PolicyDate:
    case rc::TaxFrom:
    case rc::TaxTo:
    case rc::PucDate: return &date;
    // nullptr is a normal answer, not an error: Stored_Value then looks for the kind of the table
    // column instead.
    default: return nullptr;
    }
}

namespace {

// The kind of the table column a grid column is stored in; `otherwise`
// for a grid column that none of the two tables takes.
orv::typed::Kind Stored_Kind(int col, const orv::typed::Kind& otherwise) {
    // Each list goes with the name of its table, as Of_Column needs both: DealId leads to
    // TM_DEAL_TRXID in ZB_FIN_TRXMAIN. No grid column stands in both lists, so their order does
    // not matter.
    for (const auto& [table, cells] : {std::pair{"ZB_FIN_TRXMAIN", &Ledger_Cells()}, std::pair{"ZB_FIN_VM_DETAILS", &Vehicle_Cells()}})
        for (const Stored_Cell& s : *cells)
            if (s.col == col) return orv::typed::Kind::Of_Column(QLatin1String(table), QLatin1String(s.column));
    return otherwise;
}

} // namespace

// Blank dates, numbers and ids, and words without a code, become nulls that still carry a type.
// Text and Trimmed pass an empty string on as an empty string.
QVariant Stored_Value(const QString& text, Kind kind, int col) {
    // Builds the error and leaves the throwing to the caller. The message quotes the text and
    // gives the grid column's number: "abc" in Date1 reads Invalid Date "abc" in column 33.
    const auto refuse = [&](const char* what) {
        return DbError(orv::db::ErrGeneric,
                       QStringLiteral("%1 \"%2\" in column %3").arg(QLatin1String(what), text).arg(col));
    };
    // The cell by its grid column's kind; the program's own figures and ids
    // (a deal, an issue series, a data group) by the kind of the column
    // they are stored in.
    const auto scan = [&](const orv::typed::Kind& otherwise) {
        // The kind used for typing wins, then the kind of the stored column; the caller's fallback
        // serves only a column found in neither list.
        const orv::typed::Kind* typed = Typed_Kind(col);
        return orv::typed::Scan(typed ? *typed : Stored_Kind(col, otherwise), text);
    };
    switch (kind) {
    case Kind::Text: return text;
    case Kind::Trimmed: return text.trimmed();
    case Kind::Date: {
        if (text.trimmed().isEmpty()) return QVariant(QMetaType::fromType<QDate>());
        const orv::typed::Scanned d = scan(orv::typed::Kind::Date());
        if (d.Refused()) throw refuse("Invalid Date");
        return d.date;
    }
    case Kind::Number: {
        if (text.trimmed().isEmpty()) return QVariant(QMetaType::fromType<double>());
        const orv::typed::Scanned v = scan(orv::typed::Kind::Figure(18).Signed());
        if (v.Refused()) throw refuse("Invalid Number");
        // Bound as decimal text because a double cannot hold a figure such as 10.1 exactly.
        return orv::typed::Figure_Text(v.figure);
    }
    case Kind::Id: {
        if (text.trimmed().isEmpty()) return QVariant(QMetaType::fromType<qlonglong>());
        // The fallback takes no negative ids, and its upper bound of 18 digits fits a qlonglong,
        // so the cast below loses nothing.
        const orv::typed::Scanned v = scan(orv::typed::Kind::Whole(0, 999999999999999999LL));
        if (v.Refused()) throw refuse("Invalid Number");
        return QVariant::fromValue(static_cast<qlonglong>(orv::typed::Whole_Of(v)));
    }
    case Kind::Code: {
        const QString code = Code_Of(col, text);
        return code.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(code);
    }
    }
    return text;
}

// Reports the first gap alone, so the user is led from cell to cell. With group "02", an asset
// code and a current KM but no current quantity, it returns "Enter Current Quantity" and CurQty. A
// row without a group has no gap. Write_Reference_Lines does not run this check, so it belongs
// before the save.
Vehicle_Gap Vehicle_Row_Gap(const QStringList& cells) {
    // value() gives an empty text for an index beyond the list, so a short row counts as unfilled
    // cells.
    const auto cell = [&](int c) { return cells.value(c); };
    const QString group = cell(rc::DataGroup);
    if (group.isEmpty()) return {};
    if (cell(rc::AssetCode).isEmpty()) return {QStringLiteral("Enter/Select Asset Code"), rc::AssetCode};
    struct Rule {
        int group;
        int col;
        const char* need;  // the Ins/Tax/PUC word the rule needs, or none
        const char* message;
    };
    // The order within a group is the order in which the user is asked. For group 3 the Itp rule
    // must come first: the rules after it apply only once Itp holds their word, so an empty Itp
    // would otherwise pass unnoticed.
    static const Rule rules[] = {
        {1, rc::CurKm, nullptr, "Enter Current KM"},
        {1, rc::PrevKm, nullptr, "Enter Previous KM"},
        {1, rc::RmType, nullptr, "Select Type of Repairs"},
        {2, rc::CurKm, nullptr, "Enter Current KM"},
        {2, rc::CurQty, nullptr, "Enter Current Quantity"},
        {2, rc::PrevKm, nullptr, "Enter Previous KM"},
        {2, rc::PrevQty, nullptr, "Enter Previous Quantity"},
        {2, rc::TankFull, nullptr, "Select Tank Full or not"},
        {3, rc::Itp, nullptr, "Select Insurance/Tax/PUC"},
        {3, rc::PolicyNo, "Insurance", "Enter Policy No"},
        {3, rc::PolicyDate, "Insurance", "Enter Policy Date"},
        {3, rc::TaxFlag, "Tax", "Select Tax Flag"},
        {3, rc::TaxFrom, "Tax", "Enter Tax Period"},
        {3, rc::PucDate, "PUC", "Enter PUC Valid Upto Period"},
    };
    // An unknown group gives 0, which no rule carries, so such a row needs nothing beyond its
    // asset code.
    const int g = Vehicle_Group(group);
    for (const Rule& r : rules) {
        if (r.group != g) continue;
        if (r.need && cell(rc::Itp) != QLatin1String(r.need)) continue;
        // For TaxFrom the test below narrows this: "Yearly" with just the To date filled is no
        // gap, nor is "Onetime" with both dates empty.
        bool empty = cell(r.col).isEmpty();
        // The tax period wants one of its two dates, and only for a yearly tax.
        if (r.col == rc::TaxFrom)
            empty = empty && cell(rc::TaxTo).isEmpty() && cell(rc::TaxFlag) == QLatin1String("Yearly");
        if (empty) return {QLatin1String(r.message), r.col};
    }
    return {};
}

std::vector<QStringList> Load_Reference_Lines(orv::db::Connection& c, const Line_Selection& s,
                                              const orv::db::Sql_Filter& salary) {
    Recordset rs(c);
    const orv::db::Sql_Filter days = orv::db::Days_Between(QStringLiteral("t.TM_DOCDATE"), s.from, s.to);
    // The values must follow the question marks in the statement: GL code, company, dates, then
    // the salary filter. Moving a condition in the text means moving its values here.
    QVariantList values = QVariantList{s.glCode, s.company} + days.Values();
    values += salary.Values();
    // Both filters are appended straight after a condition, so their text has to bring its own
    // leading AND or be empty.
    rs.Open(Select_List(s.withEmployee) +
                QStringLiteral(" WHERE t.TM_GLCODE = ? AND t.TM_SRC_COMPANY = ?") + days.Sql() +
                salary.Sql() + QStringLiteral(" ORDER BY t.TM_TRXID, t.TM_DOCNO, t.TM_SRNO"),
            values);
    std::vector<QStringList> lines;
    lines.reserve(rs.RecordCount());
    // A deal or an issue series shared by many lines is read once.
    QHash<QPair<QString, qint64>, QString> deals;
    // Keyed by the series id alone, since one query serves them all; deals also need the segment
    // in their key.
    QHash<qint64, QPair<QString, QString>> series;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells = Row_Cells(rs, s.withEmployee);
        // The activity decides which table holds the deal slip. A line with another activity, or
        // without a deal id, keeps an empty DealNo.
        const QString segment = cells[rc::Activity];
        if (!cells[rc::DealId].isEmpty() &&
            (segment == QLatin1String("A") || segment == QLatin1String("B") || segment == QLatin1String("P"))) {
            // The segment is part of the key because the same id in two deal tables can mean two
            // different deals.
            const auto key = qMakePair(segment, orv::typed::Shown_Whole(cells[rc::DealId]));
            if (!deals.contains(key)) {
                // A table name cannot be bound as a parameter, so it is picked from these fixed
                // names, while the id is bound.
                const QString table = segment == QLatin1String("A")   ? QStringLiteral("ZB_DEALSLIP_A")
                                      : segment == QLatin1String("B") ? QStringLiteral("ZB_DEALSLIP_B")
                                                                      : QStringLiteral("qv_dealslip");
                Recordset d(c);
                d.Open(QStringLiteral("SELECT DL_DEAL_SLIP_NO FROM %1 WHERE DL_TRXID = ?").arg(table), {key.second});
                // A deal that is not found is remembered as an empty text, so later lines with the
                // same id do not query again.
                deals.insert(key, d.RecordCount() ? d["DL_DEAL_SLIP_NO"].Str() : QString());
            }
            cells[rc::DealNo] = deals.value(key);
        }
        if (!cells[rc::SeriesId].isEmpty()) {
            const qint64 id = orv::typed::Shown_Whole(cells[rc::SeriesId]);
            if (!series.contains(id)) {
                Recordset d(c);
                // The LEFT JOIN still returns the series when its issuer is not found; only the
                // Issue cell is then empty.
                d.Open(QStringLiteral("SELECT i.IM_ISSUER, s.IS_SERIES FROM QV_ISSUE_SERIES s "
                                      "LEFT JOIN QV_ISSUERMST i ON i.IM_ID = s.IS_ID WHERE s.IS_ISSUE_SERIES_ID = ?"),
                       {id});
                series.insert(id, d.RecordCount() ? qMakePair(d["IM_ISSUER"].Str(), d["IS_SERIES"].Str()) : QPair<QString, QString>());
            }
            cells[rc::Issue] = series.value(id).first;
            cells[rc::Series] = series.value(id).second;
        }
        lines.push_back(std::move(cells));
    }
    return lines;
}

// Compares texts, not values, so "10.50" typed over "10.5" counts as a change. A cell absent from
// one list equals an empty one.
bool Line_Changed(const Amended_Line& line) {
    for (const auto* list : {&Ledger_Cells(), &Vehicle_Cells()})
        for (const Stored_Cell& s : *list)
            if (line.now.value(s.col) != line.loaded.value(s.col)) return true;
    return false;
}

// Lines are written one after another, so a refusal at the third leaves the first two in the open
// transaction; the caller's rollback is what makes the save all or nothing.
int Write_Reference_Lines(orv::db::Connection& c, const std::vector<Amended_Line>& lines, const QString& user) {
    // Read once, so the lines of one save carry the same time.
    const QDateTime now = c.ServerNow();
    int written = 0;
    for (const Amended_Line& l : lines) {
        // Unchanged lines are passed over before the lock, so another user's change to them does
        // not stop this save.
        if (!Line_Changed(l)) continue;
        // The line's keys, as the grid was given them.
        const qint64 trxId = orv::typed::Shown_Whole(l.loaded[rc::TrxId]);
        const qint64 srNo = orv::typed::Shown_Whole(l.loaded[rc::SrNo]);
        const QString name = Line_Name(l.loaded);
        // The lock has to come before the re-read below. Taken afterwards, it would let another
        // save slip in between the comparison and the update. Saves of the same line queue here,
        // which orders their vehicle row writes too.
        Recordset lock(c);
        lock.Open(QStringLiteral("SELECT TM_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = ?") +
                      c.ForUpdate(),
                  {trxId, srNo});
        if (lock.RecordCount() == 0)
            throw DbError(orv::db::ErrGeneric, QStringLiteral("Line %1 is no longer there").arg(name));
        // Another user's amendment since View is never written over.
        Recordset rs(c);
        // The employee's name is not a stored cell, so it is not read. This record stays in use
        // further down, where VM_KEY tells whether a vehicle row exists.
        rs.Open(Select_List(false) + QStringLiteral(" WHERE t.TM_TRXID = ? AND t.TM_SRNO = ?"), {trxId, srNo});
        const QStringList stored = Row_Cells(rs, false);
        // Compares the stored cells of both lists, not just those amended here: another user's
        // change to Rate stops the save even if this user touched only Ref1.
        for (const auto* list : {&Ledger_Cells(), &Vehicle_Cells()})
            for (const Stored_Cell& s : *list)
                if (stored[s.col] != l.loaded.value(s.col))
                    throw DbError(Changed_Since_View,
                                  QStringLiteral("Line %1 changed since View; press View again").arg(name));

        // Takes only the amended cells, so unamended columns are not converted or rewritten.
        orv::db::Row line(QStringLiteral("ZB_FIN_TRXMAIN"));
        for (const Stored_Cell& s : Ledger_Cells())
            if (l.now.value(s.col) != l.loaded.value(s.col))
                line.Set(QLatin1String(s.column), Stored_Value(l.now.value(s.col), s.kind, s.col));
        // The row is empty when only vehicle cells changed, and the ledger line is then left
        // without a new stamp. The stamps must be set after this test, as they would make the row
        // non-empty.
        if (line.Size() > 0) {
            line.Set({{"TM_UPDATED_BY", user.trimmed()}, {"TM_UPDATED_DATE", now}});
            line.Update(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), {trxId, srNo},
                        QStringLiteral("Line %1 is no longer there").arg(name));
        }
        bool vehicleChanged = false;
        for (const Stored_Cell& s : Vehicle_Cells())
            vehicleChanged = vehicleChanged || l.now.value(s.col) != l.loaded.value(s.col);
        // A line without an asset code keeps its vehicle row as it is.
        if (vehicleChanged && !l.now.value(rc::AssetCode).isEmpty()) {
            // Unlike the ledger row, the vehicle row gets its full list of columns once one cell
            // has changed, so the same values serve an insert and an update.
            orv::db::Row v(QStringLiteral("ZB_FIN_VM_DETAILS"));
            for (const Stored_Cell& s : Vehicle_Cells())
                v.Set(QLatin1String(s.column), Stored_Value(l.now.value(s.col), s.kind, s.col));
            // The choice rests on the record read under the lock, not on what was loaded. The keys
            // are set for the insert; the update has them in its condition.
            if (rs[QStringLiteral("VM_KEY")].IsNull())
                v.Set({{"VM_TM_TRXID", trxId}, {"VM_TM_SRNO", srNo}}).Insert(c);
            else
                v.Update(c, QStringLiteral("VM_TM_TRXID = ? AND VM_TM_SRNO = ?"), {trxId, srNo},
                         QStringLiteral("The vehicle row of line %1 is no longer there").arg(name));
        }
        ++written;
    }
    return written;
}

} // namespace orv::refs
