// The expense type query's prints: the grid of one level, as shown, copied
// into the print grid with a total row of its own and written as
// ExpType.txt, then opened in the viewer.
#include "expenses/forms/Qry_Exp_Type.h"

#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>

using namespace orv::ui;
using orv::money::PaiseText;

// Builds the print in the inner grid of PG, so the grid on screen keeps its own rows and total.
// The level must be 1 to 4, as level - 1 picks the grid; level 4 is the detail, which has other
// columns and another way of totalling than the three summary levels.
void Qry_Exp_Type::Print_Level(int level) {
    VSFlexGrid* grids[] = {VSF_GL, VSF_GL_ExpType, VSF_Team_Loc, VSF_GL_Detail};
    const VSFlexGrid& s = *grids[level - 1];
    const bool detail = level == 4;
    VSFlexGrid& p = *PG->Inner_Grid;
    try {
        // Every setting afresh: nothing of another level's print survives.
        p.Subtotal(1);
        p.Clear();
        // The grid is cut to one row before its columns change and then grown to the source's
        // size. The fixed rows come last, once the rows they are taken from exist.
        p.SetRows(1);
        p.SetCols(s.Cols());
        p.SetRows(s.Rows());
        p.SetFixedRows(s.FixedRows());
        p.SetFixedCols(0);
        for (int c = 0; c < s.Cols(); ++c) {
            p.SetColWidth(c, s.ColWidth(c));
            // The column data holds the print width, which is read back from this copy when the
            // widths are gathered below.
            p.SetColData(c, s.ColData(c));
            p.SetColAlignment(c, s.ColAlignment(c));
            p.SetColFormat(c, s.ColFormat(c));
            p.SetColHidden(c, s.ColHidden(c));
            p.SetColDataType(c, 0);
        }
        // The screen's own total row is left behind: the print sums anew.
        for (int r = 0; r < s.Rows() - 1; ++r)
            for (int c = 0; c < s.Cols(); ++c) p.SetTextMatrix(r, c, s.TextMatrix(r, c));
        if (detail)
            for (int c : std::initializer_list<int>{exp_line::PeriodFrom, exp_line::PeriodTo, exp_line::FirstRefDate,
                                                exp_line::FirstRefDate + 1, exp_line::LastRefDate}) {
                p.SetColDataType(c, 7);
                p.SetColFormat(c, QStringLiteral("dd-MMM-yyyy"));
            }
        p.SetSubtotalPosition(0);
        // The summary levels have a debit and a credit column to total; the detail has one amount
        // column, whose sign lies in the D or C of another column.
        const std::vector<int> summed = detail ? std::vector<int>{exp_line::Amount}
                                            : std::vector<int>{exp_level::AmountDr, exp_level::AmountCr};
        // The count before totalling shows whether Subtotal added a row. If it did not, the block
        // below is skipped, so the last line of data is not overwritten.
        const int before = p.Rows();
        for (int c : summed)
            p.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"));
        if (p.Rows() > before) {
            const int t = p.Rows() - 1;
            p.SetTextMatrix(t, detail ? int(exp_line::TrxType) : int(exp_level::Code), QStringLiteral("Total"));
            if (detail) {
                // The sum made by Subtotal takes no account of the side, so the net is counted
                // again in paise. A D line of 500.00 and a C line of 120.00 give 50000 - 12000 =
                // 38000, not the 620.00 of a plain sum. A row with neither letter adds nothing.
                qint64 net = 0;
                for (int r = p.FixedRows(); r < t; ++r) {
                    const QString side = p.TextMatrix(r, exp_line::DrCr);
                    if (side == QLatin1String("D")) net += Shown_Cell_Paise(p, r, exp_line::Amount);
                    else if (side == QLatin1String("C")) net -= Shown_Cell_Paise(p, r, exp_line::Amount);
                }
                Put_Net(p, t, exp_line::Amount, net);
            } else {
                qint64 dr = 0, cr = 0;
                for (int r = p.FixedRows(); r < t; ++r) {
                    dr += Shown_Cell_Paise(p, r, exp_level::AmountDr);
                    cr += Shown_Cell_Paise(p, r, exp_level::AmountCr);
                }
                p.SetTextMatrix(t, exp_level::AmountDr, PaiseText(dr));
                p.SetTextMatrix(t, exp_level::AmountCr, PaiseText(cr));
                Put_Net(p, t, exp_level::Net, dr - cr);
                if (level > 1) p.SetTextMatrix(t, exp_level::Desc, QStringLiteral("Total"));
            }
        }
        std::vector<int> widths;
        // Hidden columns get an entry too, so that a width's place in the list stays the column's
        // number.
        for (int c = 0; c < p.Cols(); ++c) widths.push_back(p.ColData(c).toInt());
        widths.push_back(0);
        PG->SetReport_Title(QStringLiteral("Expense Type"));
        PG->SetPrint_Option(3);
        PG->SetCompany_Heading(Txt_Company->text().trimmed());
        PG->SetHeading_Line(1, QStringLiteral("Date From ") + Format_Sql_Date(DTP_From->Value()) + QStringLiteral(" To ") +
                                   Format_Sql_Date(DTP_To->Value()));
        PG->SetHeading_Line(2, Txt_GLCode->text().isEmpty() ? QString() : QStringLiteral("GL Code : ") + Txt_GLCode->text());
        PG->SetHeading_Line(3, QString());
        PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\ExpType.txt"));
        PG->Print_To_File(widths, true);
        Open_In_Write(PG->Output_File());
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("Error : ") + QString::fromUtf8(e.what()), vbCritical);
    }
}
