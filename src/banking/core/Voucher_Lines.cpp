#include "banking/core/Voucher_Lines.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Row.h"
#include "platform/ui/Grid_Format.h"

#include <QDateTime>
#include "platform/ui/VSFlexGrid.h"

namespace orv::vouchers {

Line Make_Line(std::initializer_list<std::pair<int, QString>> cells) {
    Line l;
    for (int c = 0; c < lc::Count; ++c) l << QString();
    for (const auto& [col, text] : cells) l[col] = text;
    return l;
}

std::vector<Line> Read_Lines(const orv::ui::VSFlexGrid& g) {
    std::vector<Line> lines;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, lc::GLCode).isEmpty()) break;
        Line l;
        for (int c = 0; c < lc::Count; ++c) l << (c < g.Cols() ? g.TextMatrix(r, c) : QString());
        lines.push_back(l);
    }
    return lines;
}

std::optional<qint64> Line_Paise(const Line& line) { return orv::money::ParsePaise(line[lc::Amount].trimmed()); }

QString Check_Line(const Line& line) {
    const auto p = Line_Paise(line);
    if (!p || *p == 0) return QStringLiteral("Enter Amount");
    if (*p < 0) return QStringLiteral("Amount can not be negative");
    const QString side = line[lc::DrCr];
    if (side != QLatin1String("D") && side != QLatin1String("C")) return QStringLiteral("Select Dr/Cr");
    return QString();
}

qint64 Lines_Signed_Paise(const std::vector<Line>& lines) {
    qint64 net = 0;
    for (const Line& l : lines) {
        if (!Check_Line(l).isEmpty()) continue;
        net += l[lc::DrCr] == QLatin1String("D") ? *Line_Paise(l) : -*Line_Paise(l);
    }
    return net;
}

QVariant Cell_Number_Or_Null(const QString& text) {
    if (text.trimmed().isEmpty()) return QVariant();
    return orv::ui::grid::Leading_Number(text);
}

QVariant Cell_Date_Or_Null(const QString& text) {
    if (text.trimmed().isEmpty()) return QDate();
    QDateTime when;
    if (!orv::ui::grid::Parse_Date(text, &when))
        throw orv::db::DbError(13, QStringLiteral("Type mismatch: \"%1\" is no date").arg(text));
    return when.date();
}

orv::db::Row Vehicle_Row(qint32 trxId, int srNo, const Line& l) {
    const auto num = Cell_Number_Or_Null;
    const auto date = Cell_Date_Or_Null;
    orv::db::Row r(QStringLiteral("ZB_FIN_VM_DETAILS"));
    r.Set({{"VM_TM_TRXID", trxId}, {"VM_TM_SRNO", srNo}, {"VM_TM_DATAGRP", num(l[lc::DataGroup])},
           {"VM_ASSET_CODE", l[lc::AssetCd]}, {"VM_CURRENT_KM", num(l[lc::CurrentKM])},
           {"VM_CURRENT_FQTY", num(l[lc::CurrentQty])}, {"VM_PREV_KM", num(l[lc::PreviousKM])},
           {"VM_PREV_FQTY", num(l[lc::PreviousQty])}, {"VM_RM_QTY", num(l[lc::RMQty])},
           {"VM_FULL_TANK_YN", l[lc::TankFull]}, {"VM_FAVG", num(l[lc::Average])}, {"VM_ITP_FLG", l[lc::InsTaxPuc]},
           {"VM_INSU_POLICY_NO", l[lc::PolicyNo]}, {"VM_POLICY_DATE", date(l[lc::PolicyDate])},
           {"VM_TAX_FLG", l[lc::TaxOnetimeYearly]}, {"VM_TAX_FROM_DATE", date(l[lc::TaxFrom])},
           {"VM_TAX_TO_DATE", date(l[lc::TaxTo])}, {"VM_PUC_DATE", date(l[lc::PucDate])},
           {"VM_RM_TYPE", l[lc::RepairMaintain]}, {"VM_RM_EXPTYPE", l[lc::RMExpType]}});
    return r;
}

} // namespace orv::vouchers
