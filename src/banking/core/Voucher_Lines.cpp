#include "banking/core/Voucher_Lines.h"

#include "platform/db/Money.h"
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

} // namespace orv::vouchers
