/*
 * Turns staged voucher lines into register assets. Capitalise_Lines only wraps Write_Cap_Lines in
 * a transaction; the latter draws the ids, checks each line again, deletes its staged row,
 * confirms the voucher and then writes the register, location, voucher and lease rows.
 * Depreciation is run in a second pass over the finished assets. Check_Cap_Line reports a problem
 * as text, so a screen can call it on its own, while inside the save the same text is thrown as a
 * refusal. The caller's lines are changed along the way, because the check fills in their life.
 */
#include "assets/core/Capitalisation.h"

#include "assets/core/Asset_Register.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Message_Box.h"  // the icons a refusal carries

#include <limits>

namespace orv::assets {

namespace {

using orv::db::DbError;
using orv::db::Recordset;
using orv::db::Row;

// Keeps an undefined life as NULL, apart from a life defined as 0.
QVariant Life_Or_Null(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }

QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Refused inside the save: worded as the capitalisation's failures are.
[[noreturn]] void Refuse(const QString& text) { throw orv::db::Refusal(QStringLiteral("Error : ") + text, orv::ui::vbCritical); }

bool Gl_Exists(orv::db::Connection& c, const QString& code) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_GLMST WHERE GM_GLCODE = ?"), {code});
    return rs.RecordCount() > 0;
}

} // namespace

// The first failing check decides the message, so the order here is the order in which a user is
// led through the corrections. The sub-locations are tested by their displayed text, not by their
// codes. The life is already filled in when a later check, such as the tax group, refuses the
// line.
QString Check_Cap_Line(orv::db::Connection& c, Cap_Line& line, Cap_Field* field) {
    const auto refuse = [field](Cap_Field f, const QString& text) {
        if (field) *field = f;
        return text;
    };
    // Clears any value left from an earlier call, so a line that passes reports None.
    if (field) *field = Cap_Field::None;
    if (line.identification.trimmed().isEmpty()) return refuse(Cap_Field::Identification, QStringLiteral("Enter Identification no"));
    if (line.location.trimmed().isEmpty()) return refuse(Cap_Field::Location, QStringLiteral("Select Location"));
    if (line.subLoc1Text.trimmed().isEmpty()) return refuse(Cap_Field::Sub_Location_1, QStringLiteral("Select Sub Location-1"));
    if (line.subLoc2Text.trimmed().isEmpty()) return refuse(Cap_Field::Sub_Location_2, QStringLiteral("Select Sub Location-2"));
    const QString desc = line.description.trimmed();
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT FC_ACTIVE_YN, FC_ASSET_LIFE_YY, FC_ASSET_LIFE_MM FROM ZB_FA_CATEGORIES"
                           " WHERE FC_CATEGORY_ID = ?"),
            {Code_Or_Null(line.categoryId)});
    // An empty or non-positive category id is bound as NULL, and a comparison with NULL matches no
    // row, so a missing category and an unknown one both end here.
    if (rs.RecordCount() == 0) return refuse(Cap_Field::Category, QStringLiteral("Select the category of the asset ") + desc);
    // Only an explicit "N" blocks the category; any other content of the flag counts as active.
    if (rs["FC_ACTIVE_YN"].Str() == QLatin1String("N"))
        return refuse(Cap_Field::Category, QStringLiteral("Selected Asset category for the asset ") + line.description +
                                               QStringLiteral(" is Inactive, cannot proceed."));
    // Reads from the category row that rs currently holds, so both calls must come before rs is
    // opened again for the tax group.
    const auto life = [&rs](const char* column) {
        return rs[QString::fromLatin1(column)].IsNull() ? std::nullopt : std::optional<int>(rs[QString::fromLatin1(column)].Int());
    };
    line.lifeYears = life("FC_ASSET_LIFE_YY");
    line.lifeMonths = life("FC_ASSET_LIFE_MM");
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_FA_TAXGROUP WHERE TG_TAXGROUP = ?"), {line.taxGroup.trimmed()});
    if (line.taxGroup.trimmed().isEmpty() || rs.RecordCount() == 0)
        return refuse(Cap_Field::Tax_Group, QStringLiteral("Select the tax group of the asset ") + desc);
    // The blank tests come first, so the ledger is queried only when both codes are present.
    if (line.depAcc.trimmed().isEmpty() || line.accDepAcc.trimmed().isEmpty() || !Gl_Exists(c, line.depAcc.trimmed()) ||
        !Gl_Exists(c, line.accDepAcc.trimmed()))
        return refuse(Cap_Field::Category,
                      QStringLiteral("The depreciation GL codes of the asset ") + desc + QStringLiteral(" are not defined"));
    return {};
}

std::vector<qint32> Capitalise_Lines(orv::db::Connection& c, std::vector<Cap_Line>& lines, const QString& user) {
    if (lines.empty()) return {};
    // Commit is reached only when every line has been written and its depreciation has run; an
    // exception on the way skips it.
    orv::db::Transaction trx(c);
    std::vector<qint32> ids = Write_Cap_Lines(c, lines, user);
    trx.Commit();
    return ids;
}

std::vector<qint32> Write_Cap_Lines(orv::db::Connection& c, std::vector<Cap_Line>& lines, const QString& user) {
    std::vector<qint32> ids;
    if (lines.empty()) return ids;
    // The highest id is read once and counted on in memory: if it is 500, three lines receive 501,
    // 502 and 503. This holds only while the table lock taken by the call lasts, so the caller
    // must keep its transaction open until all rows are in.
    qint64 next = Next_Asset_Id(c);
    const QDateTime now = c.ServerNow();
    for (auto& line : lines) {
        // The check is repeated inside the transaction because the category, tax group or GL codes
        // may have changed since the user saw the line. It also supplies the life values used
        // further down.
        const QString refusal = Check_Cap_Line(c, line);
        if (!refusal.isEmpty()) Refuse(refusal);
        // Next_Asset_Id has vouched for the first id only; the ones counted on from it need their
        // own range check.
        if (next > std::numeric_limits<qint32>::max())
            throw DbError(orv::db::ErrOverflow, QStringLiteral("Overflow: no asset id is left"));
        const qint32 id = static_cast<qint32>(next++);
        const QString name = QStringLiteral("The asset line %1 (document line %2/%3)")
                                 .arg(line.description.trimmed()).arg(line.trxId).arg(line.srNo);

        // The line is claimed by deleting its staged row: of two runs that
        // listed it, only the first finds the row.
        Recordset st(c);
        // The staged row is read before it is deleted, since st supplies most of the register
        // columns below.
        st.Open(QStringLiteral("SELECT * FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_TRXID = ? AND AH_SRNO = ?"),
                {line.trxId, line.srNo});
        // A delete count other than 1 means that the row went away between the read and the
        // delete, so the line is refused as already taken.
        if (st.RecordCount() == 0 ||
            c.Execute(QStringLiteral("DELETE FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_TRXID = ? AND AH_SRNO = ?"),
                      {line.trxId, line.srNo}) != 1)
            Refuse(name + QStringLiteral(" is no longer waiting for capitalisation"));
        Recordset tm(c);
        tm.Open(QStringLiteral("SELECT TM_FINALISED_FLG, TM_STATUS, TM_REV_TRXID FROM ZB_FIN_TRXMAIN"
                               " WHERE TM_TRXID = ? AND TM_SRNO = ?") + c.ForUpdate(),
                {line.trxId, line.srNo});
        // Three conditions must hold together: the voucher line is finalised, its status is not
        // "R", and it names no reversing transaction. The lock on the row keeps them true until
        // the transaction ends.
        if (tm.RecordCount() == 0 || tm["TM_FINALISED_FLG"].Str() != QLatin1String("Y") || tm["TM_STATUS"].Str() == QLatin1String("R") ||
            tm["TM_REV_TRXID"].Lng() != 0)
            Refuse(name + QStringLiteral(" belongs to a voucher that is not posted or has been reversed"));

        const auto s = [&](const char* col) { return st[QString::fromLatin1(col)]; };
        // A missing life counts as 0 for the expiry date only; the life columns themselves still
        // receive NULL.
        const int lifeYY = line.lifeYears.value_or(0);
        const int lifeMM = line.lifeMonths.value_or(0);
        Row r(QStringLiteral("ZB_FA_ASSETS_HEADER"));
        // What the user could complete on the worklist comes from the line, and the rest from the
        // staged row. The asset code starts out equal to the id. Any basis other than "Cost" is
        // stored as "R", and an ownership flag other than "L" becomes "O". The net carrying cost
        // starts at the asset cost. A life of 3 years from 1-Apr-2020 gives an expiry 1095 days
        // later, on 1-Apr-2023.
        r.Set({{"AH_ID", id}, {"AH_ASSET_CODE", id}, {"AH_PARENT_CODE", Code_Or_Null(line.parentCode)},
               {"AH_ASSET_GRP", line.assetGroup}, {"AH_ASSET_CAT_ID", Code_Or_Null(line.categoryId)},
               {"AH_SHORT_DESC", s("AH_SHORT_DESC").Str().trimmed()}, {"AH_TANGIBLE_FLG", s("AH_TANGIBLE_FLG").Str()},
               {"AH_QUANTITY", s("AH_QUANTITY").Value}, {"AH_TAXBLOCK", line.taxGroup.trimmed()},
               {"AH_IN_SERVICE_DATE", Date_Or_Null(line.inService)}, {"AH_COMPANY", s("AH_COMPANY").Value},
               {"AH_YEAR", s("AH_YEAR").Str()}, {"AH_SUPPLIER_NAME", s("AH_SUPPLIER_NAME").Str().trimmed()},
               {"AH_DEPRE_RATE", orv::typed::Figure_Text(line.rate)}, {"AH_ASSET_COST", s("AH_ASSET_COST").Value},
               {"AH_BASIS_FLG", line.basis == QLatin1String("Cost") ? QStringLiteral("C") : QStringLiteral("R")},
               {"AH_ADDITION_ACC", s("AH_ADDITION_ACC").Str()}, {"AH_DEPRE_ACC", line.depAcc.trimmed()},
               {"AH_ACCDEPRE_ACC", line.accDepAcc.trimmed()}, {"AH_WDV", s("AH_WDV").Value},
               {"AH_ACCUM_DEPRE", s("AH_ACCUM_DEPRE").Value}, {"AH_CHG_LOCATION", line.location},
               {"AH_SUBLOC1", line.subLoc1}, {"AH_SUBLOC2", line.subLoc2}, {"AH_CHG_TEAM", s("AH_CHG_TEAM").Str()},
               {"AH_TRXTYPE", line.trxType}, {"AH_DOCNO", line.docNo}, {"AH_DOC_DATE", Date_Or_Null(line.docDate)},
               {"AH_TRXID", line.trxId}, {"AH_SRNO", line.srNo}, {"AH_ENTERED_BY", s("AH_ENTERED_BY").Str()},
               {"AH_ENTRY_DATE", s("AH_ENTRY_DATE").IsNull() ? QVariant() : QVariant(s("AH_ENTRY_DATE").Date())},
               {"AH_SALVAGE_VALUE", 0}, {"AH_RETIRE_FLG", QStringLiteral("N")}, {"AH_DEPRE_COST", 0},
               {"AH_ASSET_TRXTYPE", QStringLiteral("ADD")}, {"AH_OWNERSHIP_FLG", s("AH_OWNERSHIP_FLG").Str().trimmed() == QLatin1String("L") ? QStringLiteral("L") : QStringLiteral("O")},
               {"AH_LEASED_ID", s("AH_LEASED_ID").IsNull() ? QVariant() : QVariant(s("AH_LEASED_ID").Lng())},
               {"AH_EMPLOYEE", s("AH_EMPLOYEE").Str()}, {"AH_LA_ID", line.identification.trimmed()},
               {"AH_PARENT_LEASEID",
                s("AH_PARENT_LEASEID").IsNull() ? QVariant() : QVariant(s("AH_PARENT_LEASEID").Lng())},
               {"AH_WARRANTY_YN", s("AH_WARRANTY_YN").Str() == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N")},
               {"AH_WARRANTY_SRNO", s("AH_WARRANTY_SRNO").Str().trimmed()},
               {"AH_WARRANTY_SUPL", s("AH_WARRANTY_SUPL").Str().trimmed()},
               {"AH_WARRANTY_FROMDATE", Date_Or_Null(s("AH_WARRANTY_FROMDATE").Date())},
               {"AH_WARRANTY_TODATE", Date_Or_Null(s("AH_WARRANTY_TODATE").Date())},
               {"AH_ASSET_LIFE_YY", Life_Or_Null(line.lifeYears)}, {"AH_ASSET_LIFE_MM", Life_Or_Null(line.lifeMonths)},
               {"AH_ASSET_EXPIRY", Date_Or_Null(Asset_Expiry(line.inService, lifeYY, lifeMM))},
               {"AH_NET_CARRYING_COST", s("AH_ASSET_COST").Value}});
        // These staged columns are copied under the same name, so a further text column needs only
        // its name in this list.
        for (const char* col : {"AH_COMP_CONFIG", "AH_COMP_CPU", "AH_COMP_MOTHERBOARD", "AH_COMP_HDD", "AH_COMP_RAM",
                                "AH_COMP_SMPS", "AH_COMP_MONITOR", "AH_COMP_SRNO", "AH_COMP_ASSETTYPE", "AH_COMP_DYTELID"})
            r.Set(QString::fromLatin1(col), s(col).Str().trimmed());
        // Date columns need their own loop because an invalid date must be stored as NULL.
        for (const char* col : {"AH_COMP_INSTALLDT", "AH_COMP_PODT", "AH_COMP_WARRENTYDT", "AH_COMP_AMCSTARTDT"})
            r.Set(QString::fromLatin1(col), Date_Or_Null(s(col).Date()));
        r.Insert(c);

        // Opens the location history on the in-service date with the same location, team and
        // employee as the register row, so the two agree from the start.
        Row(QStringLiteral("ZB_FA_ASSETS_LOCATIONS"))
            .Set({{"AL_ASSET_ID", id}, {"AL_FROM_DATE", Date_Or_Null(line.inService)}, {"AL_LOC", line.location},
                  {"AL_SUBLOC1", line.subLoc1}, {"AL_SUBLOC2", line.subLoc2}, {"AL_TEAM", s("AH_CHG_TEAM").Str()},
                  {"AL_EMPLOYEE", s("AH_EMPLOYEE").Str()}})
            .Insert(c);
        // Links the voucher line back to its asset; the message passed along names the line if no
        // row matches.
        Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set({{"TM_ASSET_ID", id}, {"TM_UPDATED_BY", user}, {"TM_UPDATED_DATE", now}})
            .Update(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), {line.trxId, line.srNo}, name + QStringLiteral(" has no voucher line"));
        // The two lease ids fill different columns: the asset's own lease records it as the fixed
        // asset, the parent lease as the residual asset. The row count is not looked at, so a
        // lease without a matching row does not stop the run.
        if (!s("AH_LEASED_ID").IsNull())
            Row(QStringLiteral("ZB_FIN_LEASED_ASSETS"))
                .Set("LA_FIXEDASSET_ID", id)
                .Update_Any(c, QStringLiteral("LA_ASSET_CODE = ?"), {s("AH_LEASED_ID").Lng()});
        if (!s("AH_PARENT_LEASEID").IsNull())
            Row(QStringLiteral("ZB_FIN_LEASED_ASSETS"))
                .Set("LA_RESIDUAL_ASSET_ID", id)
                .Update_Any(c, QStringLiteral("LA_ASSET_CODE = ?"), {s("AH_PARENT_LEASEID").Lng()});
        ids.push_back(id);
    }
    // The year's depreciation of each new asset, once every register row is
    // written; a refusal rolls the whole run back.
    for (size_t i = 0; i < lines.size(); ++i) {
        // ids[i] belongs to lines[i], because each pass of the first loop either adds one id or
        // throws.
        orv::db::Command cmd(c);
        cmd.CommandText = QStringLiteral("Pkg_FA_Depreciation.Depreciation_On_CurrAddition");
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::LongLong, QVariant::fromValue<qint64>(ids[i]));
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QString, lines[i].year, 4);
        // The procedure is given the first day of the in-service month, so 17-Aug-2023 is passed
        // as 1-Aug-2023; without a valid in-service date it gets a null date.
        const QDate month = lines[i].inService.isValid() ? QDate(lines[i].inService.year(), lines[i].inService.month(), 1) : QDate();
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QDate, month);
        cmd.ExecuteProc();
    }
    return ids;
}

} // namespace orv::assets
