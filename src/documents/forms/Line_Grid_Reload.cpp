// The voucher line grid's reload: a stored document's lines, each with its
// tax, vehicle and asset details and what its GL code says of it, written
// back into the grid.
#include "documents/forms/Line_Grid.h"

#include "app/kit/Form_Utilities.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Segments.h"
#include "documents/core/Line_Rules.h"
#include "platform/db/Recordset.h"
#include "platform/ui/VSFlexGrid.h"

#include <QColor>

namespace orv::entry {

using orv::db::Recordset;

// Fills one grid row per record, starting below the fixed rows, taking the plain columns from rs
// and the rest from lookups on other tables. The order inside the loop matters, because several
// cells are written raw, read back and then overwritten. Returns true when the last line loaded
// carries the finalised flag "Y"; an empty rs loads nothing and returns false.
bool Line_Grid::Load_Doc_Into_Grid(orv::db::Recordset& rs) {
    auto& g = grid_;
    int r = g.FixedRows();
    QString status;
    // Both columns hidden is taken as the layout with a single amount column; it changes how the
    // grid grows and leaves out a line numbered 0.
    const bool amountStyle = g.ColHidden(col::AmountDr) && g.ColHidden(col::AmountCr);
    auto F = [&](const char* name) { return Field_Text(rs[QString::fromLatin1(name)]); };
    while (!rs.Eof()) {
        Grow_Grid_Rows(g, rs.RecordCount(), amountStyle ? 0 : 1);
        if (amountStyle && rs[QStringLiteral("TM_SRNO")].Lng() == 0) {
            rs.MoveNext();
            if (rs.Eof()) break;
        }
        auto S = [&](int c, const QString& v) { g.SetTextMatrix(r, c, v); };
        S(col::SrNo, F("TM_SRNO"));
        S(col::Particulars, F("TM_PARTICULARS"));
        S(col::GLCode, F("TM_GLCODE"));
        // The stored letter stays here only until the GL lookup below has used it; when the GL
        // code is found, the party type's name takes its place.
        S(col::PartyType, F("TM_PARTYTYPE"));
        S(col::Party, F("TM_PARTYCODE"));
        S(col::Employee, F("TM_EMP_NO"));
        S(col::Team, F("TM_CHARGE_TEAM"));
        S(col::Location, F("TM_CHARGE_LOC"));
        S(col::Security, F("TM_SECURITY_ID"));
        S(col::IssueSeries, F("TM_ISSUE_SERIES_ID"));
        S(col::ContractDate, F("TM_EQCONTRACT_DATE"));
        S(col::LinkTrxid, F("TM_LINK_TRXID"));
        S(col::LinkSrNo, F("TM_LINK_SRNO"));
        const QString trxid = F("TM_TRXID"), srno = F("TM_SRNO");
        const QString linkTrxid = F("TM_LINK_TRXID"), linkSrno = F("TM_LINK_SRNO");
        const bool differs = (!trxid.isEmpty() && !linkTrxid.isEmpty() && trxid != linkTrxid) ||
                             (!srno.isEmpty() && !linkSrno.isEmpty() && srno != linkSrno);
        if (differs) {
            Recordset l;
            Init_Recordset(l);
            // DISTINCT folds the linked transaction's lines, which repeat the same type and
            // number, into one record; the cell then reads type/number, for instance JV/125.
            l.Open(QStringLiteral("SELECT DISTINCT TM_TRXTYPE, TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"),
                   {rs[QStringLiteral("TM_LINK_TRXID")].TrxId()});
            if (l.RecordCount() > 0)
                S(col::LinkDocNo,
                  l[QStringLiteral("TM_TRXTYPE")].Str() + QStringLiteral("/") + l[QStringLiteral("TM_DOCNO")].Str());
        }
        const QString dealType = F("TM_DEAL_TYPE").trimmed();
        // Has to be written before the deal number is looked up, since that step reads the
        // segment's description back from this cell.
        S(col::Form, dealType.isEmpty() ? QString() : Get_Segment_Desc(dealType));
        S(col::DealId, F("TM_DEAL_TRXID"));
        {
            const QString form = g.TextMatrix(r, col::Form), dealId = g.TextMatrix(r, col::DealId);
            // Without a deal id, or with a segment that has no table, the name is empty and the
            // deal number is blanked. A table name cannot be a bound value, so it goes into the
            // SQL text while the id is bound.
            const QString table = dealId.isEmpty() ? QString() : Deal_Table(Deal_Segment(form));
            if (table.isEmpty()) {
                S(col::DealNo, QString());
            } else {
                Recordset d;
                Init_Recordset(d);
                d.Open(QStringLiteral("SELECT DL_DEAL_SLIP_NO FROM %1 WHERE DL_TRXID = ?").arg(table),
                       {rs[QStringLiteral("TM_DEAL_TRXID")].Lng()});
                if (d.RecordCount() > 0) S(col::DealNo, d[QStringLiteral("DL_DEAL_SLIP_NO")].Str());
            }
        }
        const QString side = F("TM_DRCR_FLG");
        S(col::DrCr, side);
        S(col::Amount, F("TM_AMOUNT_CONVERTED"));
        // Anything but "D", an empty flag included, lands in the credit column.
        S(side == QLatin1String("D") ? col::AmountDr : col::AmountCr, F("TM_AMOUNT_CONVERTED"));
        // Stays empty when the GL code is not found, and Load_Line_Companions then leaves out the
        // asset lookup.
        QString assetAddition;
        {
            Recordset gl;
            Init_Recordset(gl);
            gl.Open(QStringLiteral("SELECT GM_TAXTYPE, GM_PARTY_APPL, GM_DUMMY_FLG, GM_MAINTAIN_INV, GM_ASSET_ADDITION,"
                                   " GM_ACC_TYPE, GM_LOCK_ACTIVITY, GM_GLDESC, GM_LOCK_EMPLOYEE FROM ZB_GLMST"
                                   " WHERE GM_GLCODE = ?"),
                    {g.TextMatrix(r, col::GLCode)});
            if (gl.RecordCount() > 0) {
                S(col::TaxType, gl[QStringLiteral("GM_TAXTYPE")].Str());
                S(col::PartyAppl, gl[QStringLiteral("GM_PARTY_APPL")].Str());
                S(col::Dummy, gl[QStringLiteral("GM_DUMMY_FLG")].Str());
                S(col::InventoryFlag, gl[QStringLiteral("GM_MAINTAIN_INV")].Str());
                S(col::GLDesc, gl[QStringLiteral("GM_GLDESC")].Str());
                // A GL code marked "N" gives way to the party type stored on the line: with "N"
                // and a stored "S" the cell becomes "S", and the next step names that type. With
                // any other mark the GL code's own value wins over the stored one.
                if (g.TextMatrix(r, col::PartyAppl) == QLatin1String("N") && !g.TextMatrix(r, col::PartyType).isEmpty())
                    S(col::PartyAppl, g.TextMatrix(r, col::PartyType));
                S(col::PartyType, Party_Type_Name(g.TextMatrix(r, col::PartyAppl)));
                assetAddition = gl[QStringLiteral("GM_ASSET_ADDITION")].Str();
                S(col::AccType, gl[QStringLiteral("GM_ACC_TYPE")].Str());
                S(col::GLFormType, gl[QStringLiteral("GM_LOCK_ACTIVITY")].Str());
                const QString lockedEmployee = gl[QStringLiteral("GM_LOCK_EMPLOYEE")].Str();
                // An employee fixed on the GL code replaces the one stored with the line.
                if (!lockedEmployee.isEmpty()) S(col::Employee, lockedEmployee);
            }
        }
        S(col::FromPeriod, F("TM_IP_FROM"));
        S(col::ToPeriod, F("TM_IP_TO"));
        S(col::ExpenseType, F("TM_EXP_TYPE"));
        S(col::Equity, F("TM_EQUITY_ID"));
        S(col::RefGL, F("TM_REF_GL"));
        S(col::TelMobile, F("TM_TEL_MOBILE"));
        S(col::Ref1, F("TM_REFNO1"));
        S(col::Ref2, F("TM_REFNO2"));
        S(col::Ref3, F("TM_REFNO3"));
        S(col::Ref4, F("TM_REFNO4"));
        S(col::RefDt1, F("TM_REFDATE1"));
        S(col::RefDt2, F("TM_REFDATE2"));
        S(col::RefDt3, F("TM_REFDATE3"));
        S(col::StkExch, F("TM_STKEXCH"));
        S(col::VallanNo, F("TM_VALLANNO"));
        S(col::EquityGroup, F("TM_EQUITYGRP"));
        S(col::EquityType, F("TM_EQUITYTYPE"));
        S(col::MarginType, F("TM_MARGINTYPE"));
        const QString trx = F("TM_EQUITY_TRX");
        S(col::PurchaseSell, trx == QLatin1String("P")   ? QStringLiteral("Purchase")
                             : trx == QLatin1String("S") ? QStringLiteral("Sell")
                                                         : QStringLiteral(" "));
        S(col::Shares, F("TM_QTY"));
        S(col::Rate, F("TM_RATE"));
        // Must follow the side and amount cells above, because a tax record found there overwrites
        // them.
        Load_Line_Companions(r, rs[QStringLiteral("TM_TRXID")].Lng(), rs[QStringLiteral("TM_SRNO")].Int(),
                             assetAddition);
        S(col::FillGL, QStringLiteral("Y"));
        S(col::UpdateFlag, QStringLiteral("U"));
        // Overwritten for each line, so the last one decides; it is read before MoveNext leaves
        // the record.
        status = F("TM_FINALISED_FLG");
        rs.MoveNext();
        ++r;
    }
    // Totals are worked out once, after the last row is filled, and only when neither the amount
    // nor the Dr/Cr column is shown.
    if (g.ColHidden(col::Amount) && g.ColHidden(col::DrCr)) Calc_DrCr_Totals();
    const bool posted = status == QLatin1String("Y");
    if (posted) {
        g.SetHighLight(1);
        g.SetSelectionMode(1);
        g.SetBackColorSel(QColor(0, 255, 255));
        g.SetForeColorSel(QColor(255, 0, 0));
    }
    g.SetAutoSizeMode(1);
    g.AutoSize(col::Particulars);
    return posted;
}

namespace {

// A stored column and the grid column it is shown in.
struct Cell_Source {
    const char* column;
    int key;
};

// The vehicle details of a line (ZB_FIN_VM_DETAILS), the data group apart.
const Cell_Source kVehicleCells[] = {
    {"VM_ASSET_CODE", col::AssetCd},        {"VM_CURRENT_KM", col::CurrentKM},
    {"VM_CURRENT_FQTY", col::CurrentQty},   {"VM_PREV_KM", col::PreviousKM},
    {"VM_PREV_FQTY", col::PreviousQty},     {"VM_RM_TYPE", col::RepairMaintain},
    {"VM_RM_QTY", col::RMQty},              {"VM_RM_EXPTYPE", col::RMExpType},
    {"VM_FULL_TANK_YN", col::TankFull},     {"VM_FAVG", col::Average},
    {"VM_ITP_FLG", col::InsTaxPuc},         {"VM_INSU_POLICY_NO", col::PolicyNo},
    {"VM_POLICY_DATE", col::PolicyDate},    {"VM_TAX_FLG", col::TaxOnetimeYearly},
    {"VM_TAX_FROM_DATE", col::TaxFrom},     {"VM_TAX_TO_DATE", col::TaxTo},
    {"VM_PUC_DATE", col::PucDate},
};

// The asset an asset-addition line adds (ZB_FA_ASSETS_HEADER, or its staging
// table while the asset is not yet released).
const Cell_Source kAssetCells[] = {
    {"AH_SHORT_DESC", col::AssetDesc},       {"AH_IN_SERVICE_DATE", col::InServiceDt},
    {"AH_TANGIBLE_FLG", col::Tangible},      {"AH_SUPPLIER_NAME", col::Supplier},
    {"AH_ASSET_CAT_ID", col::Category},      {"AH_ASSET_GRP", col::AssetGrp},
    {"AH_DEPRE_RATE", col::DepRate},         {"AH_BASIS_FLG", col::Basis},
    {"AH_DEPRE_ACC", col::DepCode},          {"AH_ACCDEPRE_ACC", col::AccDepCode},
    {"AH_TAXBLOCK", col::TaxGroup},          {"AH_QUANTITY", col::Quantity},
    {"AH_PARENT_LEASEID", col::ParentLease}, {"AH_SUBLOC1", col::SubLoc1},
    {"AH_SUBLOC2", col::SubLoc2},            {"AH_WARRANTY_YN", col::WarrantyYN},
    {"AH_WARRANTY_SRNO", col::WarrantySrNo}, {"AH_WARRANTY_SUPL", col::WarrantySupl},
    {"AH_WARRANTY_FROMDATE", col::WarrantyFrom}, {"AH_WARRANTY_TODATE", col::WarrantyTo},
};

// Builds the select list from a table of cells, so a new entry there is both fetched and shown
// without touching the SQL. The first two vehicle entries give "VM_ASSET_CODE, VM_CURRENT_KM". The
// array is taken by reference to keep its size for the loop.
template <std::size_t N>
QString Column_List(const Cell_Source (&cells)[N]) {
    QStringList names;
    for (const auto& c : cells) names << QLatin1String(c.column);
    return names.join(QStringLiteral(", "));
}

// Copies the current record into one grid row. rs must stand on a record and have been opened with
// the Column_List of the same array; both calls come after a test of RecordCount.
template <std::size_t N>
void Show_Cells(orv::ui::VSFlexGrid& g, int row, const Recordset& rs, const Cell_Source (&cells)[N]) {
    for (const auto& c : cells) g.SetTextMatrix(row, c.key, Field_Text(rs[QLatin1String(c.column)]));
}

} // namespace

// Runs up to three lookups keyed by transaction and line number: vehicle, tax and asset. Each
// takes the first record found, and where there is none the row's cells stay as Load_Doc_Into_Grid
// left them. assetAddition is the flag read from the line's GL code.
void Line_Grid::Load_Line_Companions(int row, qint64 trxid, int srno, const QString& assetAddition) {
    auto& g = grid_;
    {
        Recordset v;
        Init_Recordset(v);
        v.Open(QStringLiteral("SELECT VM_TM_DATAGRP, %1 FROM ZB_FIN_VM_DETAILS WHERE VM_TM_TRXID = ? AND VM_TM_SRNO = ?")
                   .arg(Column_List(kVehicleCells)),
               {trxid, srno});
        if (v.RecordCount() > 0) {
            // Kept out of kVehicleCells because it needs padding: "2" becomes "02", while an empty
            // or two-digit text is left as it is.
            QString group = Field_Text(v[QStringLiteral("VM_TM_DATAGRP")]);
            // The data group is stored as a number; the grid holds "01".."03".
            if (group.size() == 1) group.prepend(QLatin1Char('0'));
            g.SetTextMatrix(row, col::DataGroup, group);
            Show_Cells(g, row, v, kVehicleCells);
        }
    }
    {
        Recordset t;
        Init_Recordset(t);
        t.Open(QStringLiteral("SELECT TX_TAXCODE, TX_TAXABLE_AMT, TX_PERCENTAGE, TX_TAX_DRCR_FLG, TX_TAX_AMOUNT"
                              " FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ? AND TX_SRNO = ?"),
               {trxid, srno});
        if (t.RecordCount() > 0) {
            const QString side = t[QStringLiteral("TX_TAX_DRCR_FLG")].Str();
            const QString amount = Field_Text(t[QStringLiteral("TX_TAX_AMOUNT")]);
            g.SetTextMatrix(row, col::TaxCode, t[QStringLiteral("TX_TAXCODE")].Str());
            g.SetTextMatrix(row, col::TaxableAmt, Field_Text(t[QStringLiteral("TX_TAXABLE_AMT")]));
            g.SetTextMatrix(row, col::TaxPerc, Field_Text(t[QStringLiteral("TX_PERCENTAGE")]));
            g.SetTextMatrix(row, col::DrCr, side);
            g.SetTextMatrix(row, col::Amount, amount);
            g.SetTextMatrix(row, side == QLatin1String("D") ? col::AmountDr : col::AmountCr, amount);
        }
    }
    if (assetAddition.trimmed() != QLatin1String("Y")) return;
    const QString columns = Column_List(kAssetCells);
    Recordset a;
    Init_Recordset(a);
    // The staging table is asked first; the released one is read only when it has nothing, through
    // the same recordset, so the code after it need not know which table answered.
    a.Open(QStringLiteral("SELECT %1 FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_TRXID = ? AND AH_SRNO = ?").arg(columns),
           {trxid, srno});
    if (a.RecordCount() == 0)
        a.Open(QStringLiteral("SELECT %1 FROM ZB_FA_ASSETS_HEADER WHERE AH_TRXID = ? AND AH_SRNO = ?").arg(columns),
               {trxid, srno});
    if (a.RecordCount() == 0) return;
    Show_Cells(g, row, a, kAssetCells);
}

} // namespace orv::entry
