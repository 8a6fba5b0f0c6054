// The trial balance query's print and export: each level's grid copied into
// the print grid's 25 shared columns, totalled, then written as "Tbal.txt"
// and printed, or exported as a workbook.
#include "ledger/forms/Qry_TB.h"

#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

#include <map>

using namespace orv::ui;

namespace {

struct Print_Column {
    int target;
    int source;
    int width;
};
const std::vector<Print_Column>& Layout_Of(const QString& level) {
    static const std::map<QString, std::vector<Print_Column>> layouts = {
        {QStringLiteral("G"), {{0, 0, 7}, {1, 1, 35}, {4, 2, 15}, {5, 3, 15}, {6, 4, 15}, {7, 5, 15}, {8, 6, 15}, {9, 7, 15}}},
        {QStringLiteral("P"), {{2, 0, 20}, {4, 2, 16}, {5, 3, 16}, {6, 4, 16}, {7, 5, 16}, {8, 6, 16}, {9, 7, 16},
                               {17, 8, 16}, {18, 9, 5}}},
        {QStringLiteral("T"), {{2, 1, 20}, {6, 2, 16}, {7, 3, 16}, {17, 4, 16}, {18, 5, 5}}},
        {QStringLiteral("D"), {{10, 0, 7}, {11, 1, 7}, {12, 2, 12}, {13, 3, 12}, {14, 4, 60}, {15, 5, 15}, {16, 6, 15},
                               {23, 11, 12}, {24, 12, 12}}},
    };
    return layouts.at(level);
}

QString Reformat_Date(const QString& text, const QString& format) {
    for (const QString& in : {QStringLiteral("MMM-yyyy"), QStringLiteral("dd-MMM-yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = QDate::fromString(text.trimmed(), in);
        if (d.isValid()) return d.toString(format);
    }
    return text;
}

qint64 Paise_Of(const VSFlexGrid& g, int row, int col) {
    return orv::money::ParsePaise(g.TextMatrix(row, col)).value_or(0);
}

} // namespace

void Qry_TB::Fill_Print_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    Init_Listing_Grid(g, {});
    g.SetCols(25);
    g.SetExplorerBar(5);
    g.SetAutoSearch(1);
    g.SetSubtotalPosition(0);
    for (int c = 0; c < 25; ++c) {
        g.SetColFormat(c, QString());
        g.SetColData(c, 0);
        g.SetColHidden(c, true);
    }
    for (int c : {4, 5, 6, 7, 8, 9, 15, 16, 17}) g.SetColFormat(c, QStringLiteral("0.00"));
    std::vector<int> visible;
    if (mGridLevel == QLatin1String("G")) visible = {0, 1, 4, 5, 6, 7, 8, 9};
    else if (mGridLevel == QLatin1String("P"))
        visible = Year_Level_Groups() ? std::vector<int>{2, 6, 7, 17, 18} : std::vector<int>{2, 4, 5, 6, 7, 8, 9};
    else if (mGridLevel == QLatin1String("T")) visible = {2, 6, 7, 17, 18};
    else visible = {10, 11, 12, 13, 14, 15, 16, 23, 24};
    for (const Print_Column& pc : Layout_Of(mGridLevel)) g.SetColData(pc.target, pc.width);
    for (int c : visible) g.SetColHidden(c, false);
    if (mGridLevel == QLatin1String("D")) g.SetColFormat(12, QStringLiteral("dd-MMM-yyyy"));
}

void Qry_TB::Copy_To_Print_Grid(VSFlexGrid& source) {
    VSFlexGrid& g = *PG->Inner_Grid;
    for (int r = 0; r < source.Rows(); ++r) {
        if (source.IsSubtotal(r)) break;
        if (g.Rows() == r) g.AddItem(QString());
        for (const Print_Column& pc : Layout_Of(mGridLevel)) {
            QString text = source.TextMatrix(r, pc.source);
            if (mGridLevel == QLatin1String("P") && pc.target == 2) text = Reformat_Date(text, QStringLiteral("MMM-yyyy"));
            if (mGridLevel == QLatin1String("D") && pc.target == 12) text = Reformat_Date(text, QStringLiteral("dd-MMM-yyyy"));
            g.SetTextMatrix(r, pc.target, text);
        }
    }
    // One grand-total row over the summed columns, in paise.
    std::vector<int> summed;
    if (mGridLevel == QLatin1String("G")) summed = {4, 5, 6, 7, 8, 9};
    else if (mGridLevel == QLatin1String("D")) summed = {15, 16};
    else summed = {6, 7};
    g.Subtotal(1);
    const int before = g.Rows();
    for (int c : summed)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"), -1, true);
    if (g.Rows() == before) return;
    const int t = g.Rows() - 1;
    for (int c : summed) {
        qint64 sum = 0;
        for (int r = 1; r < t; ++r) sum += Paise_Of(g, r, c);
        g.SetTextMatrix(t, c, orv::money::PaiseText(sum));
    }
    if (mGridLevel == QLatin1String("P") || mGridLevel == QLatin1String("T")) {
        const qint64 net = Paise_Of(g, t, 6) - Paise_Of(g, t, 7);
        g.SetTextMatrix(t, 17, orv::money::PaiseText(net < 0 ? -net : net));
        g.SetTextMatrix(t, 18, net > 0 ? QStringLiteral("D") : net < 0 ? QStringLiteral("C") : QString());
        g.SetTextMatrix(t, 2, QStringLiteral("Total"));
    }
}

namespace {
VSFlexGrid* Source_Grid(Qry_TB& f, const QString& level) {
    if (level == QLatin1String("G")) return f.VSF_GL;
    if (level == QLatin1String("P")) return f.VSF_Per;
    if (level == QLatin1String("T")) return f.vsf_team;
    return f.VSF_Det;
}
} // namespace

void Qry_TB::Print_Level(const QString& level) {
    if (MsgBox(QStringLiteral("Are You Sure?"), vbYesNo + vbQuestion) != vbYes) return;
    try {
        mGridLevel = level;
        Fill_Print_Grid();
        Copy_To_Print_Grid(*Source_Grid(*this, level));
        VSFlexGrid& g = *PG->Inner_Grid;
        std::vector<int> widths;
        for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
        widths.push_back(0);

        const QString glLine = Gl_Code() + QStringLiteral("(") + Gl_Desc() + QStringLiteral(")");
        const QString perCell = VSF_Per->TextMatrix(VSF_Per->Row() >= 0 ? VSF_Per->Row() : 0, 0);
        QString title, sub1, sub2, sub3;
        int option = 7;
        if (level == QLatin1String("G")) {
            title = QStringLiteral("Trial Balance");
            option = 1;
            sub3 = QStringLiteral("For Period : ") + QDate(Upto_Period()).toString(QStringLiteral("MMM-yyyy"));
        } else if (level == QLatin1String("P")) {
            title = QStringLiteral("Trial Balance (With Period Details)");
            sub3 = QStringLiteral("GL Code : ") + glLine;
        } else {
            sub2 = QStringLiteral("GL Code    : ") + glLine;
            if (level == QLatin1String("T")) {
                if (opt_prd_team->isChecked()) title = QStringLiteral("Trial Balance (With Period Details Teamwise)");
                else if (opt_prd_loc->isChecked()) title = QStringLiteral("Trial Balance (With Period Details Locationwise)");
                sub3 = QStringLiteral("For Period : ") + Reformat_Date(perCell, QStringLiteral("dd-MMM-yyyy"));
            } else {
                title = QStringLiteral("Trial Balance (Document Details)");
                option = 5;
                const QString teamCell = vsf_team->Rows() > 1 && vsf_team->Row() >= 0 ? vsf_team->TextMatrix(vsf_team->Row(), 1) : QString();
                if (Opt_Team->isChecked()) sub1 = QStringLiteral("Team : ") + perCell;
                else if (Opt_Location->isChecked()) sub1 = QStringLiteral("Location : ") + perCell;
                else if (opt_prd_team->isChecked()) sub1 = QStringLiteral("Team : ") + teamCell;
                else if (opt_prd_loc->isChecked()) sub1 = QStringLiteral("Location : ") + teamCell;
                // With teams or locations over the year the first cell is no period.
                sub3 = Year_Level_Groups() ? QString()
                                           : QStringLiteral("For Period : ") + Reformat_Date(perCell, QStringLiteral("MMM-yyyy"));
            }
        }
        PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\Tbal.txt"));
        PG->SetCompany_Heading(txt_company->text());
        PG->SetReport_Title(title);
        PG->SetPrint_Option(option);
        PG->SetHeading_Line(1, sub1);
        PG->SetHeading_Line(2, sub2);
        PG->SetHeading_Line(3, sub3);
        PG->Print_To_File(widths, true, 0);
        Print_File(PG->Output_File());
        MsgBox(QStringLiteral("Report Printed"), vbOKOnly);
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error :") + QString::fromUtf8(e.what()), vbCritical);
    }
}

void Qry_TB::Export_Level(const QString& level) {
    try {
        mGridLevel = level;
        Fill_Print_Grid();
        Copy_To_Print_Grid(*Source_Grid(*this, level));
        if (level == QLatin1String("G")) PG->SetExport_Folder(g_AppDataPath);
        PG->Export_To_Excel();
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error :") + QString::fromUtf8(e.what()), vbCritical);
    }
}
