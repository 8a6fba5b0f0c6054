// The voucher line grid's edge: its rows as line values (Lines, Show,
// Inverse) and the lines another program hands over (Apply_Gl_Code,
// Fill_Handed_Over).
#include "documents/forms/Line_Grid.h"

#include "app/Mod_Common_Db.h"
#include "documents/core/Line_Rules.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/VSFlexGrid.h"

#include <QVariantMap>
#include <utility>

namespace orv::entry {

// Reading stops at the first row whose GL code is empty, so a line below such a gap is not
// returned even when it holds data. With codes in rows 1, 2 and 4, two lines come back.
std::vector<Ledger_Line> Line_Grid::Lines() const {
    const Amount_Layout layout = Is_DrCr_Layout() ? Amount_Layout::Dr_Cr : Amount_Layout::Amount;
    std::vector<Ledger_Line> lines;
    for (int r = grid_.FixedRows(); r < grid_.Rows(); ++r) {
        if (grid_.TextMatrix(r, col::GLCode).isEmpty()) break;
        QStringList cells;
        // The list has col::Count entries whatever the grid's width, columns the grid lacks being
        // padded with empty text, so a position in it is the column's number.
        for (int c = 0; c < col::Count; ++c) cells << (c < grid_.Cols() ? grid_.TextMatrix(r, c) : QString());
        lines.push_back(From_Cells(cells, layout));
    }
    return lines;
}

void Line_Grid::Show(const std::vector<Ledger_Line>& lines) {
    auto& g = grid_;
    const int first = g.FixedRows();
    // One row more than the lines need is the empty entry row: with one heading row, three lines
    // give five rows.
    g.SetRows(first + static_cast<int>(lines.size()) + 1);
    // Every cell is emptied first, since rows that outlive the resize would otherwise keep old
    // text in the entry row or in columns the lines do not fill.
    for (int r = first; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, QString());
    int r = first;
    for (const auto& l : lines) {
        const QStringList cells = To_Cells(l);
        for (int c = 0; c < col::Count && c < g.Cols(); ++c) g.SetTextMatrix(r, c, cells[c]);
        ++r;
    }
    Recalc();
}

void Line_Grid::Inverse() {
    auto& g = grid_;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString dr = g.TextMatrix(r, col::AmountDr);
        // The side is taken from the Amount (Dr) text, not from the Dr/Cr cell. A row with 500.00
        // there becomes "C" with 500.00 in Amount (Cr); otherwise the Amount (Cr) text moves
        // across. The amount is copied before its old cell is emptied, or it would be lost.
        if (!dr.isEmpty()) {
            g.SetTextMatrix(r, col::DrCr, QStringLiteral("C"));
            g.SetTextMatrix(r, col::AmountCr, dr);
            g.SetTextMatrix(r, col::AmountDr, QString());
        } else {
            g.SetTextMatrix(r, col::DrCr, QStringLiteral("D"));
            g.SetTextMatrix(r, col::AmountDr, g.TextMatrix(r, col::AmountCr));
            g.SetTextMatrix(r, col::AmountCr, QString());
        }
        g.SetTextMatrix(r, col::UpdateFlag, QString());
    }
}

// ---------------------------------------------------------------- lines handed over

bool Line_Grid::Apply_Gl_Code(int row, const QString& code, const Line_Args& a) {
    if (code.isEmpty()) return false;
    Gl_List_Entry gl;
    {
        // The header values and the amount layout go into the query with the code, so the same
        // code may be accepted on one form and refused on another.
        const auto [sql, values] = Gl_Query(&code, a, Is_DrCr_Layout());
        orv::db::Recordset rs;
        Init_Recordset(rs);
        rs.Open(sql, values);
        // Nothing has been written yet, so a refused code leaves the row as it was.
        if (rs.RecordCount() == 0) return false;
        gl = Gl_List_Row(rs);
    }
    Write_Gl_Columns(row, gl);
    grid_.SetTextMatrix(row, col::GLCode, code);
    return true;
}

std::vector<int> Line_Grid::Fill_Handed_Over(const QVariantList& lines, const Line_Args& a) {
    auto& g = grid_;
    // An empty amount stays an empty cell; text that cannot be read as an amount counts as zero.
    auto amount = [](const QVariant& v) {
        const QString text = v.toString();
        return text.isEmpty() ? QString() : orv::money::PaiseText(orv::money::ParsePaise(text).value_or(0));
    };
    std::vector<int> withoutGl;
    int row = 1;
    for (const QVariant& v : lines) {
        const QVariantMap m = v.toMap();
        if (g.Rows() <= row) g.SetRows(row + 1);
        g.SetTextMatrix(row, col::SrNo, QString::number(row));
        // The GL code goes first because it fills in defaults, which the handed-over values below
        // then replace. A refused line still takes its row, so the returned numbers match
        // positions in the list, counted from 1.
        if (!Apply_Gl_Code(row, m.value(QStringLiteral("GLCode")).toString(), a)) {
            g.SetTextMatrix(row, col::Dummy, QStringLiteral("N"));
            withoutGl.push_back(row);
        }
        g.SetTextMatrix(row, col::Particulars, m.value(QStringLiteral("Particulars")).toString());
        // A team locked by the GL code stands; the handed-over one is used only where no lock was
        // set.
        if (g.TextMatrix(row, col::LockTeam).isEmpty()) g.SetTextMatrix(row, col::Team, m.value(QStringLiteral("Team")).toString());
        g.SetTextMatrix(row, col::Location, m.value(QStringLiteral("Location")).toString());
        // Without a "Form" key the form type that came with the GL code is kept.
        if (m.contains(QStringLiteral("Form"))) g.SetTextMatrix(row, col::Form, m.value(QStringLiteral("Form")).toString());
        g.SetTextMatrix(row, col::AmountDr, amount(m.value(QStringLiteral("AmountDr"))));
        g.SetTextMatrix(row, col::AmountCr, amount(m.value(QStringLiteral("AmountCr"))));
        // The amount layout (bank and cash vouchers): one amount and its side.
        if (m.contains(QStringLiteral("Amount"))) {
            g.SetTextMatrix(row, col::Amount, amount(m.value(QStringLiteral("Amount"))));
            g.SetTextMatrix(row, col::DrCr, m.value(QStringLiteral("DrCr")).toString());
        }
        for (const auto& [key, c] : {std::pair{"ExpenseType", int(col::ExpenseType)}, std::pair{"DealNo", int(col::DealNo)},
                                     std::pair{"DealId", int(col::DealId)}})
            if (m.contains(QLatin1String(key))) g.SetTextMatrix(row, c, m.value(QLatin1String(key)).toString());
        ++row;
    }
    // Here row is one past the last line: after three lines it is 4, and the grid grows to five
    // rows if it has fewer.
    if (g.Rows() <= row) g.SetRows(row + 1);
    Calc_DrCr_Totals();
    if (!Is_DrCr_Layout()) Calc_Net_Balance();
    return withoutGl;
}

} // namespace orv::entry
