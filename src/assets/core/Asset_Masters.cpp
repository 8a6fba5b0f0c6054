/*
 * Checks and stores the fixed-asset masters: categories, tax groups with yearly rates, and the
 * sub-location outline. Each has a Save function that opens a transaction, calls the matching
 * Write function and commits; a caller with its own transaction calls Write directly. The Check
 * functions return the first problem as text, and empty text means the data may be saved. The
 * Write functions for categories and tax groups run that check again and throw its text as a
 * refusal, while the sub-locations are checked row by row during the write.
 */
#include "assets/core/Asset_Masters.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Message_Box.h"

#include <set>

namespace orv::assets {

namespace {

using orv::db::Recordset;
using orv::db::Row;

// Checked again inside the save: refused in the words, icon and caption the
// master's own check before the save uses.
[[noreturn]] void Refuse(const QString& text, int style = 0, const QString& title = QString()) {
    throw orv::db::Refusal(text, style, title);
}

// An absent value passes, since an empty box is allowed; both limits are included.
bool Within(const std::optional<int>& value, int low, int high) { return !value || (*value >= low && *value <= high); }

QVariant Int_Or_Null(const std::optional<int>& value) { return value ? QVariant(*value) : QVariant(); }

// An unknown code and an inactive one give the same answer, so the caller reports both with one
// message.
bool Active_Gl(orv::db::Connection& c, const QString& code) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_GLMST WHERE GM_GLCODE = ? AND GM_ACTIVE_YN = 'Y'"), {code.trimmed()});
    return rs.RecordCount() > 0;
}

// 0 to 100, with no more decimals than the rate column keeps.
bool Rate_Ok(const orv::money::Figure& rate) {
    // Works in hundredths to avoid rounding: 12.5 becomes 1250 and passes, 100.01 becomes 10001
    // and fails, and a figure with no exact value in hundredths is refused, not rounded.
    const std::optional<qint64> hundredths = rate.Exact_Paise();
    return hundredths && *hundredths >= 0 && *hundredths <= 10000;
}

} // namespace

QString Check_Category(orv::db::Connection& c, const Asset_Category& cat) {
    if (cat.name.trimmed().isEmpty()) return QStringLiteral("Enter Name");
    if (cat.assetGroup.trimmed().isEmpty()) return QStringLiteral("Select Asset Group");
    const std::pair<QString, QString> gls[] = {{cat.additionAcc, QStringLiteral("Asset Cost")},
                                               {cat.depreAcc, QStringLiteral("Depreciation")},
                                               {cat.accDepreAcc, QStringLiteral("Accum. Deprn.")}};
    for (const auto& [code, caption] : gls)
        if (code.trimmed().isEmpty() || !Active_Gl(c, code)) return QStringLiteral("Select the GL Code for ") + caption;
    if (!Within(cat.lifeYears, 0, kMaxLifeYears)) return QStringLiteral("Life in Years must be a whole number");
    if (!Within(cat.lifeMonths, 0, kMaxLifeMonths)) return QStringLiteral("Life in Months must be from 0 to 11");
    Recordset rs(c);
    // The category's own id is left out, so that it can be saved again under its present name. A
    // new category has id 0, which the numbering below never gives out, so it is compared with
    // every stored one.
    rs.Open(QStringLiteral("SELECT FC_CATEGORY_ID FROM ZB_FA_CATEGORIES WHERE UPPER(FC_CAT_NAME) = ? AND FC_CATEGORY_ID <> ?"),
            {cat.name.trimmed().toUpper(), cat.id});
    if (rs.RecordCount() > 0) return QStringLiteral("Category %1 already has this name").arg(rs["FC_CATEGORY_ID"].Lng());
    return {};
}

void Save_Category(orv::db::Connection& c, Asset_Category& cat, const QString& user) {
    orv::db::Transaction trx(c);
    Write_Category(c, cat, user);
    trx.Commit();
}

void Write_Category(orv::db::Connection& c, Asset_Category& cat, const QString& user) {
    c.LockTableForWrite(QStringLiteral("ZB_FA_CATEGORIES"));
    // Checked again under the lock: two users cannot both take a name.
    const QString refusal = Check_Category(c, cat);
    if (!refusal.isEmpty()) Refuse(refusal, orv::ui::vbCritical, QStringLiteral("Define Category"));
    const QDateTime now = c.ServerNow();
    Row r(QStringLiteral("ZB_FA_CATEGORIES"));
    r.Set({{"FC_CAT_NAME", cat.name.trimmed()}, {"FC_BASIS_FLG", cat.costBasis ? QStringLiteral("C") : QStringLiteral("R")},
           {"FC_DEPRE_RATE", orv::typed::Figure_Text(cat.rate)}, {"FC_ASSET_GRP", cat.assetGroup},
           {"FC_ADDITION_ACC", cat.additionAcc.trimmed()}, {"FC_DEPRE_ACC", cat.depreAcc.trimmed()},
           {"FC_ACCDEPRE_ACC", cat.accDepreAcc.trimmed()}, {"FC_ACTIVE_YN", cat.active ? QStringLiteral("Y") : QStringLiteral("N")},
           {"FC_ASSET_LIFE_YY", Int_Or_Null(cat.lifeYears)}, {"FC_ASSET_LIFE_MM", Int_Or_Null(cat.lifeMonths)}});
    // With a highest id of 41 the new category becomes 42. The number is only unique because the
    // table lock taken above is held until the transaction ends.
    if (cat.id == 0) {
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT MAX(FC_CATEGORY_ID) AS HIGHEST FROM ZB_FA_CATEGORIES"));
        const qint32 id = static_cast<qint32>((rs.RecordCount() ? rs["HIGHEST"].Lng() : 0) + 1);
        r.Set({{"FC_CATEGORY_ID", id}, {"FC_ENTERED_BY", user}, {"FC_ENTERED_DATE", now}});
        r.Insert(c);
        cat.id = id;
        return;
    }
    r.Set({{"FC_UPDATED_BY", user}, {"FC_UPDATED_DATE", now}});
    r.Update(c, QStringLiteral("FC_CATEGORY_ID = ?"), {cat.id}, QStringLiteral("Category %1 is no longer there").arg(cat.id));
}

QString Check_Tax_Group(const QString& code, const QString& desc, const std::vector<Tax_Rate_Row>& rates) {
    if (code.trimmed().isEmpty()) return QStringLiteral("Enter Tax Group");
    if (desc.trimmed().isEmpty()) return QStringLiteral("Enter Tax Group Description");
    std::set<QString> years;
    for (const auto& row : rates) {
        // A row without a year is ignored whatever its rate, here and again in the write, so blank
        // grid lines do no harm.
        if (row.year.trimmed().isEmpty()) continue;
        if (!Rate_Ok(row.rate))
            return QStringLiteral("The rate of the year %1 must be a number from 0 to 100").arg(row.year.trimmed());
        // Years are compared trimmed, as they are stored. Without this test the second of two
        // equal years would silently overwrite the rate of the first in the write below.
        if (!years.insert(row.year.trimmed()).second) return QStringLiteral("Duplicate Year");
    }
    return {};
}

void Save_Tax_Group(orv::db::Connection& c, const QString& code, const QString& desc, bool writeOff, bool writeBlock,
                    const std::vector<Tax_Rate_Row>& rates) {
    orv::db::Transaction trx(c);
    Write_Tax_Group(c, code, desc, writeOff, writeBlock, rates);
    trx.Commit();
}

void Write_Tax_Group(orv::db::Connection& c, const QString& code, const QString& desc, bool writeOff, bool writeBlock,
                     const std::vector<Tax_Rate_Row>& rates) {
    const QString refusal = Check_Tax_Group(code, desc, rates);
    if (!refusal.isEmpty()) Refuse(refusal);
    const QString key = code.trimmed();
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_FA_TAXGROUP WHERE TG_TAXGROUP = ?") + c.ForUpdate(), {key});
    const bool stored = rs.RecordCount() > 0;
    // A new group is inserted whatever writeBlock says, since its rates need it; for a stored
    // group with writeBlock false only the rates are written.
    if (!stored || writeBlock) {
        Row b(QStringLiteral("ZB_FA_TAXGROUP"));
        b.Set({{"TG_DESC", desc.trimmed()}, {"TG_WRITEOFF_YN", writeOff ? QStringLiteral("Y") : QStringLiteral("N")}});
        if (stored)
            b.Update(c, QStringLiteral("TG_TAXGROUP = ?"), {key});
        else
            b.Set("TG_TAXGROUP", key).Insert(c);
    }
    // Years missing from the list keep their stored rates; nothing is deleted here.
    for (const auto& row : rates) {
        const QString year = row.year.trimmed();
        if (year.isEmpty()) continue;
        Row r(QStringLiteral("ZB_FA_TAXGROUP_RATES"));
        r.Set("TR_RATE", orv::typed::Figure_Text(row.rate));
        // The update count tells whether the year exists. At zero the same Row, already holding
        // the rate, gets its key columns and is inserted.
        if (r.Update_Any(c, QStringLiteral("TR_TAXGROUP = ? AND TR_PYEAR = ?"), {key, year}) == 0)
            r.Set({{"TR_TAXGROUP", key}, {"TR_PYEAR", year}}).Insert(c);
    }
}

void Save_SubLocations(orv::db::Connection& c, std::vector<SubLoc_Row>& rows, const QString& user) {
    orv::db::Transaction trx(c);
    std::vector<SubLoc_Row> written = rows;
    Write_SubLocations(c, written, user);
    trx.Commit();
    // Only a committed save gives the rows their codes.
    rows = std::move(written);
}

void Write_SubLocations(orv::db::Connection& c, std::vector<SubLoc_Row>& rows, const QString& user) {
    const QDateTime now = c.ServerNow();
    QString loc, sub1;
    bool locked1 = false, locked2 = false;
    for (SubLoc_Row& row : rows) {
        // The rows must come in outline order, because loc and sub1 remember the latest parent
        // seen. Location rows only set loc and are never written.
        if (row.level <= 1) {
            loc = row.locCode;
            continue;
        }
        const bool first = row.level == 2;
        const QString table = first ? QStringLiteral("ZB_ASSET_SUBLOC1") : QStringLiteral("ZB_ASSET_SUBLOC2");
        const QString parentCol = first ? QStringLiteral("SL_LOC_CODE") : QStringLiteral("SL_SUBLOC1_CODE");
        const QString parent = first ? loc : sub1;
        // Applies to unchanged rows too. It can throw after earlier rows were written, so the
        // caller's transaction must be rolled back.
        if (row.name.trimmed().isEmpty()) Refuse(QStringLiteral("Enter the Location Name"), orv::ui::vbCritical, QStringLiteral("Locatikon Name"));
        Row r(table);
        r.Set({{"SL_DESC", row.name.trimmed()}, {"SL_SHORTDESC", row.shortName.trimmed()},
               {"SL_ACTIVE_YN", row.active == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y")}});
        if (!row.stored) {
            // Each of the two tables is locked once, at its first new row; a save with only edits
            // takes no table lock.
            bool& locked = first ? locked1 : locked2;
            if (!locked) {
                c.LockTableForWrite(table);
                locked = true;
            }
            Recordset rs(c);
            rs.Open(QStringLiteral("SELECT SL_CODE FROM %1").arg(table));
            qint64 high = 0;
            // The highest code is found by number because codes are text: "9" sorts after "10",
            // yet the next code must be "11". The table is read again for each new row, so rows
            // inserted earlier in this save are counted. An empty table gives "1".
            for (; !rs.Eof(); rs.MoveNext()) high = std::max(high, rs["SL_CODE"].Lng());
            row.code = QString::number(high + 1);
            r.Set({{"SL_CODE", row.code}, {"SL_ENTERED_BY", user}, {"SL_ENTERED_DATE", now}});
            r.Set(parentCol, parent);
            r.Insert(c);
        } else if (row.changed) {
            r.Set({{"SL_UPDATED_BY", user}, {"SL_UPDATED_DATE", now}});
            // The parent is part of the key, so a row is only updated under the parent it was
            // stored with.
            r.Update(c, QStringLiteral("SL_CODE = ? AND %1 = ?").arg(parentCol), {row.code, parent},
                     QStringLiteral("Sub-location %1 is no longer there").arg(row.name.trimmed()));
        }
        // Set for unchanged rows as well, so that level-3 rows below find their parent. If a new
        // level-2 row has just received code "12", the new rows under it are stored with parent
        // "12".
        if (first) sub1 = row.code;
        // Clearing both flags keeps a second save of the same rows from inserting them again.
        row.stored = true;
        row.changed = false;
    }
}

} // namespace orv::assets
