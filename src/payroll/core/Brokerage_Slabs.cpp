#include "payroll/core/Brokerage_Slabs.h"
#include "platform/db/Reckon.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Grid_Format.h"

namespace orv::slabs {

namespace {

QString Table_Or_Fail(int set) {
    const QString table = Slab_Table(set);
    if (table.isEmpty())
        throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("There is no slab list number %1").arg(set));
    return table;
}

} // namespace

QString Slab_Table(int set) {
    switch (set) {
    case 1: return QStringLiteral("ZB_BROKERAGE_REFUND_SLABS_A");
    case 2: return QStringLiteral("ZB_BROKERAGE_REFUND_SLABS_B");
    case 3: return QStringLiteral("ZB_BROKERAGE_SLAB_DETAILS");
    default: return {};
    }
}

QStringList Validate_Slabs(const std::vector<Slab_Row>& rows, int set, bool percentBasis) {
    QStringList messages;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Slab_Row& r = rows[i];
        const char* missing = nullptr;
        if (r.slr.isEmpty() && set == 3) missing = "Select SLR/Non-SLR for Row ";
        else if (r.from.isEmpty()) missing = "Select From Value for Row ";
        else if (r.to.isEmpty()) missing = "Select To Value for Row ";
        else if (r.percent.isEmpty() && percentBasis) missing = "Select Brokerage % for Row ";
        else if (r.maxBrokerage.isEmpty()) missing = "Select Max Brokerage for Row ";
        if (missing) {
            // Rows are named as the grid counts them, the heading being row 1.
            messages << QLatin1String(missing) + QString::number(i + 2);
            break;
        }
    }
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t k = j + 1; k < rows.size(); ++k)
            if (rows[j].buySale == rows[k].buySale && rows[j].slr == rows[k].slr && rows[j].from == rows[k].from) {
                messages << QStringLiteral("Duplicate Entry Found Row = %1 and Row = %2").arg(j + 1).arg(k + 1);
                return messages;
            }
    return messages;
}

std::optional<QString> Max_Brokerage_Text(qint64 toPaise, const orv::money::Figure& percent) {
    const std::optional<qint64> paise = orv::money::Percent_Of_Paise(toPaise, percent, orv::money::Rounding::Half_Even);
    if (!paise) return std::nullopt;
    return orv::money::PlainPaiseText(*paise);
}

Stored_Slabs Load_Slabs(orv::db::Connection& c, int set, const QString& party) {
    Stored_Slabs out;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SH_BUY_SALE, SH_SLR_FLG, SH_FROM_VALUE, SH_TO_VALUE, SH_BROK_PER, SH_MAX_BROK, SH_BASIS "
                           "FROM %1 WHERE SH_PARTYCODE = ?")
                .arg(Table_Or_Fail(set)),
            {party});
    auto number = [](const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::Plain_Text(f.Figure()); };
    for (; !rs.Eof(); rs.MoveNext()) {
        if (out.rows.empty()) out.basis = rs[QStringLiteral("SH_BASIS")].Str();
        Slab_Row r;
        r.buySale = rs["SH_BUY_SALE"].Str() == QLatin1String("B") ? QStringLiteral("Buy") : QStringLiteral("Sale");
        r.slr = rs["SH_SLR_FLG"].Str() == QLatin1String("S") ? QStringLiteral("SLR") : QStringLiteral("Non-SLR");
        r.from = number(rs["SH_FROM_VALUE"]);
        r.to = number(rs["SH_TO_VALUE"]);
        r.percent = number(rs["SH_BROK_PER"]);
        r.maxBrokerage = number(rs["SH_MAX_BROK"]);
        out.rows.push_back(r);
    }
    return out;
}

void Save_Slabs(orv::db::Connection& c, int set, const QString& party, const std::vector<Slab_Row>& rows,
                const QString& basis) {
    const QString table = Table_Or_Fail(set);
    c.Execute(QStringLiteral("DELETE FROM %1 WHERE SH_PARTYCODE = ?").arg(table), {party});
    for (const Slab_Row& r : rows)
        orv::db::Row(table)
            .Set({{"SH_PARTYCODE", party},
                  {"SH_BUY_SALE", r.buySale.left(1)},
                  {"SH_SLR_FLG", r.slr.left(1)},
                  {"SH_FROM_VALUE", orv::money::DbAmount(r.fromPaise)},
                  {"SH_TO_VALUE", orv::money::DbAmount(r.toPaise)},
                  {"SH_BROK_PER", orv::typed::Figure_Text(r.percentFigure)},
                  {"SH_MAX_BROK", orv::money::DbAmount(r.maxPaise)},
                  {"SH_BASIS", basis}})
            .Insert(c);
}

} // namespace orv::slabs
