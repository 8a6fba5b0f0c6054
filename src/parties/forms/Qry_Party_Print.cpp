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
#include "platform/db/Refusal.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>

using namespace orv::ui;
using namespace qry_party;

namespace {

// The print grid's shared columns: the party summary uses the party's code,
// name and six amounts, the ledger the line's cells from Type to DayClosing
// (and Blank, printed empty), the workbook of the ledger the particulars at
// the end.
namespace prt {
enum : int {
    PartyCode, PartyName, Type, DocNo, Date, Gl, Desc, Chq, ChqDate, Dr, Cr, DayClosing, Blank, OpDr, OpCr, PeriodDr,
    PeriodCr, ClDr, ClCr, Unused1, Unused2, Unused3, Particulars, Count
};
}

struct Print_Width {
    int col;
    int width;
};
const std::vector<Print_Width> kPartyWidths = {{prt::PartyCode, 8}, {prt::PartyName, 35}, {prt::OpDr, 15},
                                               {prt::OpCr, 15},     {prt::PeriodDr, 15},  {prt::PeriodCr, 15},
                                               {prt::ClDr, 15},     {prt::ClCr, 15}};
const std::vector<Print_Width> kLedgerWidths = {{prt::Type, 11},    {prt::DocNo, 7},         {prt::Date, 11},
                                                {prt::Gl, 7},       {prt::Desc, 40},         {prt::Chq, 25},
                                                {prt::ChqDate, 11}, {prt::Dr, 12},           {prt::Cr, 12},
                                                {prt::DayClosing, 15}, {prt::Blank, 6}};

} // namespace

void Qry_Party::Setup_Print_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // Every setting afresh: nothing of the other mode's print survives.
    Init_Listing_Grid(g, {});
    g.Subtotal(1);
    g.SetCols(prt::Count);
    g.SetFixedCols(0);
    g.SetExplorerBar(5);
    g.SetAutoSearch(1);
    g.SetSubtotalPosition(0);
    for (int c = prt::PartyCode; c < prt::Count; ++c) {
        g.SetColFormat(c, QString());
        g.SetColData(c, 0);
        g.SetColHidden(c, true);
        PG->Hide_Column(c, false);
    }
    g.SetColFormat(prt::Date, QStringLiteral("dd-MMM-yyyy"));
    g.SetColFormat(prt::ChqDate, QStringLiteral("dd-MMM-yyyy"));
    for (int c : {prt::Dr, prt::Cr, prt::DayClosing, prt::OpDr, prt::OpCr, prt::PeriodDr, prt::PeriodCr, prt::ClDr, prt::ClCr})
        g.SetColFormat(c, QStringLiteral("0.00"));
    const bool party = Print_Mode == QLatin1String("P");
    g.SetRows(party ? 2 : 1);
    g.SetFixedRows(party ? 2 : 1);
    for (const Print_Width& w : party ? kPartyWidths : kLedgerWidths) {
        g.SetColHidden(w.col, false);
        g.SetColData(w.col, w.width);
    }
    if (!party) g.SetColHidden(prt::Particulars, false);
}

void Qry_Party::Copy_Party_Grid() {
    Print_Mode = QStringLiteral("P");
    Setup_Print_Grid();
    VSFlexGrid& g = *PG->Inner_Grid;
    const VSFlexGrid& s = *vsf_party;
    for (int r = 0; r < s.Rows(); ++r) {
        if (s.IsSubtotal(r)) break;
        if (g.Rows() == r) g.AddItem();
        g.SetTextMatrix(r, prt::PartyCode, s.TextMatrix(r, pCode));
        g.SetTextMatrix(r, prt::PartyName, s.TextMatrix(r, pName));
        for (int c = pOpDr; c <= pClCr; ++c) g.SetTextMatrix(r, prt::OpDr + (c - pOpDr), s.TextMatrix(r, c));
    }
    // The total of the copied parties, summed anew in paise.
    const int before = g.Rows();
    for (int c = prt::OpDr; c <= prt::ClCr; ++c)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"));
    if (g.Rows() == before) return;
    const int t = g.Rows() - 1;
    for (int c = prt::OpDr; c <= prt::ClCr; ++c) {
        qint64 sum = 0;
        for (int r = g.FixedRows(); r < t; ++r) sum += Shown_Cell_Paise(g, r, c);
        g.SetTextMatrix(t, c, orv::money::PaiseText(sum));
    }
    g.SetTextMatrix(t, prt::PartyCode, QStringLiteral("Total"));
}

void Qry_Party::Copy_Ledger_Grid(bool forExport) {
    Print_Mode = QStringLiteral("D");
    Setup_Print_Grid();
    VSFlexGrid& g = *PG->Inner_Grid;
    const VSFlexGrid& s = *vsf_det;
    // The print carries the particulars in its 40-character column; the
    // workbook the GL description there and the particulars at the end.
    // The ledger's columns copied to prt::Type and on.
    const std::vector<int> sources = {lType, lDocNo, lDate, lGl, forExport ? lDesc : lParticulars, lChq, lChqDate, lDr, lCr,
                                      lDayClosing};
    for (int r = 0; r < s.Rows(); ++r) {
        if (g.Rows() == r) g.AddItem();
        for (size_t i = 0; i < sources.size(); ++i)
            g.SetTextMatrix(r, prt::Type + static_cast<int>(i), s.TextMatrix(r, sources[i]));
        if (forExport) g.SetTextMatrix(r, prt::Particulars, s.TextMatrix(r, lParticulars));
    }
}

void Qry_Party::Print_Grid(const QString& mode) {
    try {
        if (mode == QLatin1String("P")) Copy_Party_Grid();
        else Copy_Ledger_Grid(false);
        VSFlexGrid& g = *PG->Inner_Grid;
        std::vector<int> widths;
        for (int c = prt::PartyCode; c < prt::Count; ++c) widths.push_back(g.ColData(c).toInt());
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
                                     : QStringLiteral("Party Code : ") + vsf_party->TextMatrix(pr, pCode) + QStringLiteral("  (") +
                                           vsf_party->TextMatrix(pr, pName) + QStringLiteral(")"));
        PG->SetPrint_Option(5);
        PG->SetPrint_Setting(2);
        PG->Print_To_File(widths, true, 0);
        Print_File(PG->Output_File());
        MsgBox(QStringLiteral("Report Printed"), vbOKOnly);
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("Error :") + QString::fromUtf8(e.what()), vbCritical);
    }
}

void Qry_Party::Export_Grid(const QString& mode) {
    if (mode == QLatin1String("P")) Copy_Party_Grid();
    else Copy_Ledger_Grid(true);
    PG->Export_To_Excel();
}
