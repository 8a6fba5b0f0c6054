#include "payroll/core/Brokerage_Slabs.h"

#include "platform/db/Typed_Figure.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Grid_Format.h"

#include <cmath>

namespace orv::slabs {

namespace {

QString Table_Or_Fail(int set) {
    const QString table = Slab_Table(set);
    if (table.isEmpty())
        throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("There is no slab list number %1").arg(set));
    return table;
}

// Validate_Slabs took each cell as a plain number (empty is 0).
double Amount(const QString& text) { return orv::money::Round2(orv::money::FigureValue(text)); }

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
        // A figure that is no plain number would be stored as its leading
        // digits ("2x5" as 2, "1e3" as 1000): it is refused.
        for (const QString* figure : {&r.from, &r.to, &r.percent, &r.maxBrokerage})
            if (!missing && !orv::money::ParseFigureOrZero(*figure)) missing = "Enter Numeric Value for Row ";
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

QString Max_Brokerage_Text(const QString& to, const QString& percent) {
    if (to.isEmpty() || percent.isEmpty()) return {};
    const long double cents = static_cast<long double>(orv::ui::grid::Leading_Number(to)) *
                              static_cast<long double>(orv::ui::grid::Leading_Number(percent));  // x100 /100
    const long double below = std::floor(cents);
    const long double fraction = cents - below;
    long double rounded;
    if (std::fabs(fraction - 0.5L) < 1e-7L)
        rounded = std::fmod(below, 2.0L) == 0 ? below : below + 1;
    else
        rounded = std::round(cents);
    return orv::ui::grid::Number_Text(static_cast<double>(rounded / 100.0L));
}

Stored_Slabs Load_Slabs(orv::db::Connection& c, int set, const QString& party) {
    Stored_Slabs out;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SH_BUY_SALE, SH_SLR_FLG, SH_FROM_VALUE, SH_TO_VALUE, SH_BROK_PER, SH_MAX_BROK, SH_BASIS "
                           "FROM %1 WHERE SH_PARTYCODE = ?")
                .arg(Table_Or_Fail(set)),
            {party});
    auto number = [](const orv::db::Field& f) { return f.IsNull() ? QString() : orv::ui::grid::Number_Text(f.Dbl()); };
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
                  {"SH_FROM_VALUE", Amount(r.from)},
                  {"SH_TO_VALUE", Amount(r.to)},
                  {"SH_BROK_PER", orv::money::FigureValue(r.percent)},
                  {"SH_MAX_BROK", Amount(r.maxBrokerage)},
                  {"SH_BASIS", basis}})
            .Insert(c);
}

} // namespace orv::slabs
