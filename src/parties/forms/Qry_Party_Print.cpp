// The party outstanding query's prints and exports: the party summary
// ("P") or the ledger of one party ("D") copied into the print grid's 23
// shared columns, then written as "Partyot.txt" and printed, or exported.
#include "parties/forms/Qry_Party.h"

#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "platform/db/Money.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>

using namespace orv::ui;

namespace {

constexpr int kPrintCols = 23;

struct Print_Width {
    int col;
    int width;
};
const std::vector<Print_Width> kPartyWidths = {{0, 8}, {1, 35}, {13, 15}, {14, 15}, {15, 15}, {16, 15}, {17, 15}, {18, 15}};
const std::vector<Print_Width> kLedgerWidths = {{2, 11}, {3, 7}, {4, 11}, {5, 7}, {6, 40}, {7, 25},
                                                {8, 11}, {9, 12}, {10, 12}, {11, 15}, {12, 6}};

} // namespace

void Qry_Party::Setup_Print_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // Every setting afresh: nothing of the other mode's print survives.
    Init_Listing_Grid(g, {});
    g.Subtotal(1);
    g.SetCols(kPrintCols);
    g.SetFixedCols(0);
    g.SetExplorerBar(5);
    g.SetAutoSearch(1);
    g.SetSubtotalPosition(0);
    for (int c = 0; c < kPrintCols; ++c) {
        g.SetColFormat(c, QString());
        g.SetColData(c, 0);
        g.SetColHidden(c, true);
        PG->Hide_Column(c, false);
    }
    g.SetColFormat(4, QStringLiteral("dd-MMM-yyyy"));
    g.SetColFormat(8, QStringLiteral("dd-MMM-yyyy"));
    for (int c : {9, 10, 11, 13, 14, 15, 16, 17, 18}) g.SetColFormat(c, QStringLiteral("0.00"));
    const bool party = Print_Mode == QLatin1String("P");
    g.SetRows(party ? 2 : 1);
    g.SetFixedRows(party ? 2 : 1);
    for (const Print_Width& w : party ? kPartyWidths : kLedgerWidths) {
        g.SetColHidden(w.col, false);
        g.SetColData(w.col, w.width);
    }
    if (!party) g.SetColHidden(22, false);
}

void Qry_Party::Copy_Party_Grid() {
    Print_Mode = QStringLiteral("P");
    Setup_Print_Grid();
    VSFlexGrid& g = *PG->Inner_Grid;
    const VSFlexGrid& s = *vsf_party;
    for (int r = 0; r < s.Rows(); ++r) {
        if (s.IsSubtotal(r)) break;
        if (g.Rows() == r) g.AddItem(QString());
        g.SetTextMatrix(r, 0, s.TextMatrix(r, 0));
        g.SetTextMatrix(r, 1, s.TextMatrix(r, 1));
        for (int c = 2; c <= 7; ++c) g.SetTextMatrix(r, 11 + c, s.TextMatrix(r, c));
    }
    // The total of the copied parties, summed anew in paise.
    const int before = g.Rows();
    for (int c = 13; c <= 18; ++c)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"));
    if (g.Rows() == before) return;
    const int t = g.Rows() - 1;
    for (int c = 13; c <= 18; ++c) {
        qint64 sum = 0;
        for (int r = g.FixedRows(); r < t; ++r) sum += Cell_Paise(g, r, c);
        g.SetTextMatrix(t, c, orv::money::PaiseText(sum));
    }
    g.SetTextMatrix(t, 0, QStringLiteral("Total"));
}

void Qry_Party::Copy_Ledger_Grid(bool forExport) {
    Print_Mode = QStringLiteral("D");
    Setup_Print_Grid();
    VSFlexGrid& g = *PG->Inner_Grid;
    const VSFlexGrid& s = *vsf_det;
    // The print carries the particulars in its 40-character column; the
    // workbook the GL description there and the particulars at the end.
    const std::vector<int> sources = forExport ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                               : std::vector<int>{1, 2, 3, 4, 14, 6, 7, 8, 9, 10};
    for (int r = 0; r < s.Rows(); ++r) {
        if (g.Rows() == r) g.AddItem(QString());
        for (size_t i = 0; i < sources.size(); ++i) g.SetTextMatrix(r, 2 + static_cast<int>(i), s.TextMatrix(r, sources[i]));
        if (forExport) g.SetTextMatrix(r, 22, s.TextMatrix(r, 14));
    }
}

void Qry_Party::Print_Grid(const QString& mode) {
    try {
        if (mode == QLatin1String("P")) Copy_Party_Grid();
        else Copy_Ledger_Grid(false);
        VSFlexGrid& g = *PG->Inner_Grid;
        std::vector<int> widths;
        for (int c = 0; c < kPrintCols; ++c) widths.push_back(g.ColData(c).toInt());
        widths.push_back(0);
        const bool party = mode == QLatin1String("P");
        PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\Partyot.txt"));
        PG->SetCompany_Heading(txtComp->text());
        PG->SetReport_Title(party ? QStringLiteral("Party Outstanding Summary") : QStringLiteral("Party Summary"));
        const QString range = Format_Sql_Date(dtp_fromdt->Value()) + QStringLiteral(" To ") + Format_Sql_Date(dtp_todt->Value());
        PG->SetHeading_Line(3, (party ? QStringLiteral("Date From : ") : QStringLiteral("Date From  : ")) + range);
        PG->SetHeading_Line(2, (party ? QStringLiteral("GL CODE   : ") : QStringLiteral("GL CODE    : ")) + txt_glcode_from->text());
        const int pr = vsf_party->Row();
        PG->SetHeading_Line(1, party ? QString()
                                     : QStringLiteral("Party Code : ") + vsf_party->TextMatrix(pr, 0) + QStringLiteral("  (") +
                                           vsf_party->TextMatrix(pr, 1) + QStringLiteral(")"));
        PG->SetPrint_Option(5);
        PG->SetPrint_Setting(2);
        PG->Print_To_File(widths, true, 0);
        Print_File(PG->Output_File());
        MsgBox(QStringLiteral("Report Printed"), vbOKOnly);
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error :") + QString::fromUtf8(e.what()), vbCritical);
    }
}

void Qry_Party::Export_Grid(const QString& mode) {
    if (mode == QLatin1String("P")) Copy_Party_Grid();
    else Copy_Ledger_Grid(true);
    PG->Export_To_Excel();
}
