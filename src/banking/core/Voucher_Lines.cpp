/*
 * Builds typed ledger lines, tells which of them a save must refuse, and sums the good ones into a
 * signed net in paise. Check_Line rests on Line_Paise and Lines_Signed_Paise on Check_Line, so a
 * line refused by the first counts for nothing in the last. Refusals meant for the user come back
 * as text, while a cell of the wrong type is thrown as DbError 13.
 */
#include "banking/core/Voucher_Lines.h"

#include "platform/db/DbError.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Grid_Format.h"

#include <QDateTime>
#include <QStringList>

namespace orv::vouchers {

using orv::entry::Amount_Layout;
using orv::entry::Side;

Line Make_Line(std::initializer_list<std::pair<int, QString>> cells) {
    return Make_Line(std::vector<std::pair<int, QString>>(cells));
}

// The row gets all lc::Count cells before any is filled, so each given column must lie below that
// count. A column given twice keeps its last text.
Line Make_Line(const std::vector<std::pair<int, QString>>& cells) {
    QStringList row;
    for (int c = 0; c < lc::Count; ++c) row << QString();
    for (const auto& [col, text] : cells) row[col] = text;
    return orv::entry::From_Cells(row, Amount_Layout::Amount);
}

std::optional<qint64> Line_Paise(const Line& line) {
    if (line.Unreadable(lc::Amount)) return std::nullopt;
    return line.amount;
}

// The first failing test wins: -500 paise without a side is refused as negative, not for its
// missing side.
QString Check_Line(const Line& line) {
    const auto p = Line_Paise(line);
    if (!p || *p == 0) return QStringLiteral("Enter Amount");
    if (*p < 0) return QStringLiteral("Amount can not be negative");
    if (line.side == Side::None) return QStringLiteral("Select Dr/Cr");
    return QString();
}

qint64 Lines_Signed_Paise(const std::vector<Line>& lines) {
    qint64 net = 0;
    for (const Line& l : lines) {
        // Dr 1000.00 and Cr 250.00 give 100000 - 25000 = 75000.
        if (!Check_Line(l).isEmpty()) continue;
        net += l.side == Side::Dr ? l.amount : -l.amount;
    }
    return net;
}

Line_Gap Team_Location_Gap(const std::vector<Line>& lines) {
    // The scan ends at the first line without a GL code, so lines after such a gap are not looked
    // at.
    for (size_t i = 0; i < lines.size() && !lines[i].glCode.isEmpty(); ++i) {
        const Line& l = lines[i];
        if (l.asset.description.isEmpty() && l.gl.accType != QLatin1String("E")) continue;
        if (l.team.isEmpty()) return {static_cast<int>(i), lc::Team, QStringLiteral("Select / Enter Team")};
        if (l.location.isEmpty()) return {static_cast<int>(i), lc::Location, QStringLiteral("Select / Enter Location")};
    }
    return {};
}

std::optional<qint64> Cell_Id(const QString& text) {
    // Blank text must stay nothing, because a 0 would be stored as a real id.
    if (text.trimmed().isEmpty()) return std::nullopt;
    return orv::typed::Shown_Whole(text);
}

QVariant Cell_Date_Or_Null(const QString& text) {
    // The empty cell gives a QVariant holding a null QDate, so the value keeps its date type.
    if (text.trimmed().isEmpty()) return QDate();
    QDateTime when;
    if (!orv::ui::grid::Parse_Date(text, &when))
        throw orv::db::DbError(13, QStringLiteral("Type mismatch: \"%1\" is no date").arg(text));
    return when.date();
}

void Refuse_Junk(const Line& line, std::initializer_list<int> columns) {
    for (int c : columns)
        if (line.Unreadable(c)) throw orv::db::DbError(13, QStringLiteral("Type mismatch"));
}

orv::db::Row Vehicle_Row(orv::doc::Trx_Id trxId, int srNo, const Line& l) {
    // The date cells are tested before the row is built, so junk in one throws instead of being
    // stored as some other value.
    Refuse_Junk(l, {lc::PolicyDate, lc::TaxFrom, lc::TaxTo, lc::PucDate});
    const auto& m = l.vehicle;
    orv::db::Row r(QStringLiteral("ZB_FIN_VM_DETAILS"));
    r.Set({{"VM_TM_TRXID", trxId}, {"VM_TM_SRNO", srNo}, {"VM_TM_DATAGRP", Or_Null(m.dataGroup)},
           {"VM_ASSET_CODE", m.assetCode}, {"VM_CURRENT_KM", Or_Null(m.currentKm)},
           {"VM_CURRENT_FQTY", Or_Null(m.currentQty)}, {"VM_PREV_KM", Or_Null(m.previousKm)},
           {"VM_PREV_FQTY", Or_Null(m.previousQty)}, {"VM_RM_QTY", Or_Null(m.rmQty)},
           {"VM_FULL_TANK_YN", m.tankFull}, {"VM_FAVG", Or_Null(m.average)}, {"VM_ITP_FLG", m.insTaxPuc},
           {"VM_INSU_POLICY_NO", m.policyNo}, {"VM_POLICY_DATE", m.policyDate},
           {"VM_TAX_FLG", m.taxOnetimeYearly}, {"VM_TAX_FROM_DATE", m.taxFrom}, {"VM_TAX_TO_DATE", m.taxTo},
           {"VM_PUC_DATE", m.pucDate}, {"VM_RM_TYPE", m.repairMaintain}, {"VM_RM_EXPTYPE", m.rmExpType}});
    return r;
}

} // namespace orv::vouchers
