/*
 * Converts one document line between its three shapes: the grid row's cell texts, the typed
 * Ledger_Line and the stored row. From_Cells and To_Cells walk the same tables of column and
 * member for the cells that map one to one, then deal by hand with those that need translating or
 * depend on another value. Text that cannot be read does not stop a read: Cell_Reader puts the
 * column's number on the line's unreadable list and goes on. From_Record loads a stored line, and
 * Fill_Row with Fill_Equity writes one back, with missing ids, dates and figures becoming NULL.
 */
#include "documents/core/Ledger_Line.h"
#include "platform/db/Reckon.h"

#include "app/kit/Form_Utilities.h"
#include "app/Segments.h"
#include "platform/db/Money.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Grid_Format.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace orv::entry {

namespace {

// Reads a row's cells into typed values, noting every cell whose text is
// no value of its kind. A column with a kind (Column_Kind) is read by it, as
// the grid refused its edits; a column of the program's own figures as a
// plain number. Nothing is ever read by its leading digits.
struct Cell_Reader {
    // Both members are references: the reader borrows the row and writes straight into the line's
    // own list, so it must not outlive either. The list can grow from const methods because
    // constness stops at the reference.
    const QStringList& cells;
    QList<int>& unreadable;

    // QStringList::value gives an empty string for an index past the end, so a row shorter than
    // the column count reads as blank cells instead of going out of bounds.
    QString Text(int c) const { return cells.value(c); }

    // Nothing when empty; nothing, and noted, when the text is no value.
    std::optional<orv::money::Figure> Figure_Of(int c) const {
        const QString t = Text(c).trimmed();
        if (t.isEmpty()) return std::nullopt;
        // The kind has the last word: text it refuses is noted below and is not tried again as a
        // plain number. Only a column without a kind reaches ParseFigure.
        if (const orv::typed::Kind* kind = Column_Kind(c)) {
            const orv::typed::Scanned s = orv::typed::Scan(*kind, t);
            if (!s.Refused()) return s.figure;
        } else if (const auto f = orv::money::ParseFigure(t)) {
            return f;
        }
        unreadable << c;
        return std::nullopt;
    }
    // An amount: 0 when empty; junk (or a third decimal) is 0 and noted.
    qint64 Paise(int c) const {
        const auto f = Figure_Of(c);
        // No figure here means a blank cell or one that Figure_Of has already noted, so returning
        // at once keeps the column from being listed twice.
        if (!f) return 0;
        if (const auto p = f->Exact_Paise()) return *p;
        unreadable << c;
        return 0;
    }
    // A code or id of digits; a fraction is no id.
    std::optional<qint64> Id(int c) const {
        const auto f = Figure_Of(c);
        if (!f) return std::nullopt;
        if (f->scale == 0) return f->digits;
        // "12.000" is id 12, read on the figure's own digits.
        const qint64 whole = f->Units(0);
        // Comparing the whole number with the figure itself finds a lost fraction: no whole number
        // equals 12.5, so it is noted, while 12.000 equals 12. The limits on either side apply
        // just to figures written with decimals, as one of scale 0 has already returned.
        if (orv::money::Figure_Compare(*f, orv::money::Figure{whole, 0}) == 0 && whole < 9000000000000000LL &&
            whole > -9000000000000000LL)
            return whole;
        unreadable << c;
        return std::nullopt;
    }
    // A document id (INTEGER): 0 for none; one wider than the column holds
    // is junk, never cut to another document's id.
    orv::doc::Trx_Id Trx_Id(int c) const {
        const qint64 v = Id(c).value_or(0);
        // The cast to 32 bits and back shows whether the id fits: 4294967297 would be cut to 1,
        // which differs from the original, so the cell is noted. A blank cell arrives as 0 and
        // passes.
        if (v == static_cast<qint32>(v)) return orv::doc::Trx_Id(v);
        unreadable << c;
        return {};
    }
    QDate Date(int c) const {
        const QString t = Text(c);
        // A cell of blanks is no date rather than a bad one, so it is not noted. Where a date is
        // read, a time typed with it is dropped by when.date().
        if (t.trimmed().isEmpty()) return QDate();
        QDateTime when;
        if (orv::ui::grid::Parse_Date(t, &when)) return when.date();
        unreadable << c;
        return QDate();
    }
};

QString Number_Cell(const std::optional<orv::money::Figure>& v) {
    return v ? orv::money::Plain_Text(*v) : QString();
}
QString Id_Cell(const std::optional<qint64>& v) { return v ? QString::number(*v) : QString(); }
QString Amount_Cell(qint64 paise) { return orv::money::PlainPaiseText(paise); }

// An invalid QDate, which is what a blank cell reads as, becomes an empty QVariant, and Qt binds
// that as NULL.
QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
// A NULL id becomes no value while a stored 0 stays 0, so Or_Null can write back the same thing
// that was read.
std::optional<qint64> Id_Of(const orv::db::Field& f) {
    return f.IsNull() ? std::nullopt : std::optional<qint64>(f.Lng());
}
// A stored figure as the database hands it back, exactly.
std::optional<orv::money::Figure> Figure_Field(const orv::db::Field& f) {
    return f.IsNull() ? std::nullopt : std::optional<orv::money::Figure>(orv::typed::Shown_Figure(f.Str()));
}

// The cells that hold one value of the line each, by kind: read from the
// cells and written back through the same entry, so that a column is named
// once for both ways.
template <typename T>
struct Field {
    int col;
    // Returns a reference into the given line, so one entry serves both for assigning in
    // From_Cells and for reading in To_Cells. The lambdas capture nothing, which is what lets them
    // convert to this plain function pointer.
    T& (*of)(Ledger_Line&);
};
// Texts pass through unchanged, without trimming. Members whose cell shows something other than
// what the line holds, such as partyType, dealType and equity.trade, are left to From_Cells and
// To_Cells to translate. A new plain text column needs one entry here and then works both ways.
const Field<QString> kTexts[] = {
    {col::GLCode, [](Ledger_Line& l) -> QString& { return l.glCode; }},
    {col::Particulars, [](Ledger_Line& l) -> QString& { return l.particulars; }},
    {col::Party, [](Ledger_Line& l) -> QString& { return l.partyCode; }},
    {col::Employee, [](Ledger_Line& l) -> QString& { return l.employee; }},
    {col::Team, [](Ledger_Line& l) -> QString& { return l.team; }},
    {col::Location, [](Ledger_Line& l) -> QString& { return l.location; }},
    {col::ForClient, [](Ledger_Line& l) -> QString& { return l.forClient; }},
    {col::DealNo, [](Ledger_Line& l) -> QString& { return l.dealNo; }},
    {col::LinkDocNo, [](Ledger_Line& l) -> QString& { return l.linkDocNo; }},
    {col::ExpenseType, [](Ledger_Line& l) -> QString& { return l.expenseType; }},
    {col::RefGL, [](Ledger_Line& l) -> QString& { return l.refGl; }},
    {col::TelMobile, [](Ledger_Line& l) -> QString& { return l.telMobile; }},
    {col::Ref1, [](Ledger_Line& l) -> QString& { return l.refNos[0]; }},
    {col::Ref2, [](Ledger_Line& l) -> QString& { return l.refNos[1]; }},
    {col::Ref3, [](Ledger_Line& l) -> QString& { return l.refNos[2]; }},
    {col::Ref4, [](Ledger_Line& l) -> QString& { return l.refNos[3]; }},
    {col::TaxType, [](Ledger_Line& l) -> QString& { return l.taxType; }},
    {col::TaxCode, [](Ledger_Line& l) -> QString& { return l.tax.code; }},
    {col::AssetCd, [](Ledger_Line& l) -> QString& { return l.vehicle.assetCode; }},
    {col::RepairMaintain, [](Ledger_Line& l) -> QString& { return l.vehicle.repairMaintain; }},
    {col::RMExpType, [](Ledger_Line& l) -> QString& { return l.vehicle.rmExpType; }},
    {col::TankFull, [](Ledger_Line& l) -> QString& { return l.vehicle.tankFull; }},
    {col::InsTaxPuc, [](Ledger_Line& l) -> QString& { return l.vehicle.insTaxPuc; }},
    {col::PolicyNo, [](Ledger_Line& l) -> QString& { return l.vehicle.policyNo; }},
    {col::TaxOnetimeYearly, [](Ledger_Line& l) -> QString& { return l.vehicle.taxOnetimeYearly; }},
    {col::StkExch, [](Ledger_Line& l) -> QString& { return l.equity.stkExch; }},
    {col::VallanNo, [](Ledger_Line& l) -> QString& { return l.equity.vallanNo; }},
    {col::EquityGroup, [](Ledger_Line& l) -> QString& { return l.equity.group; }},
    {col::EquityType, [](Ledger_Line& l) -> QString& { return l.equity.type; }},
    {col::MarginType, [](Ledger_Line& l) -> QString& { return l.equity.marginType; }},
    {col::AssetDesc, [](Ledger_Line& l) -> QString& { return l.asset.description; }},
    {col::Tangible, [](Ledger_Line& l) -> QString& { return l.asset.tangible; }},
    {col::Supplier, [](Ledger_Line& l) -> QString& { return l.asset.supplier; }},
    {col::AssetGrp, [](Ledger_Line& l) -> QString& { return l.asset.group; }},
    {col::Basis, [](Ledger_Line& l) -> QString& { return l.asset.basis; }},
    {col::DepCode, [](Ledger_Line& l) -> QString& { return l.asset.depCode; }},
    {col::AccDepCode, [](Ledger_Line& l) -> QString& { return l.asset.accDepCode; }},
    {col::TaxGroup, [](Ledger_Line& l) -> QString& { return l.asset.taxGroup; }},
    {col::SubLoc1, [](Ledger_Line& l) -> QString& { return l.asset.subLoc1; }},
    {col::SubLoc2, [](Ledger_Line& l) -> QString& { return l.asset.subLoc2; }},
    {col::WarrantyYN, [](Ledger_Line& l) -> QString& { return l.asset.warranty; }},
    {col::WarrantySrNo, [](Ledger_Line& l) -> QString& { return l.asset.warrantySrNo; }},
    {col::WarrantySupl, [](Ledger_Line& l) -> QString& { return l.asset.warrantySupplier; }},
    {col::CompConfig + 0, [](Ledger_Line& l) -> QString& { return l.asset.componentTexts[0]; }},
    {col::CompConfig + 1, [](Ledger_Line& l) -> QString& { return l.asset.componentTexts[1]; }},
    {col::CompConfig + 2, [](Ledger_Line& l) -> QString& { return l.asset.componentTexts[2]; }},
    {col::CompConfig + 3, [](Ledger_Line& l) -> QString& { return l.asset.componentTexts[3]; }},
    {col::CompConfig + 4, [](Ledger_Line& l) -> QString& { return l.asset.componentTexts[4]; }},
    {col::CompConfig + 5, [](Ledger_Line& l) -> QString& { return l.asset.componentTexts[5]; }},
    {col::CompConfig + 6, [](Ledger_Line& l) -> QString& { return l.asset.componentTexts[6]; }},
    {col::CompConfig + 7, [](Ledger_Line& l) -> QString& { return l.asset.componentTexts[7]; }},
    {col::CompAssetType, [](Ledger_Line& l) -> QString& { return l.asset.componentAssetType; }},
    {col::CompId, [](Ledger_Line& l) -> QString& { return l.asset.componentId; }},
    {col::GLDesc, [](Ledger_Line& l) -> QString& { return l.gl.description; }},
    {col::AccType, [](Ledger_Line& l) -> QString& { return l.gl.accType; }},
    {col::GLFormType, [](Ledger_Line& l) -> QString& { return l.gl.formType; }},
    {col::TeamFormType, [](Ledger_Line& l) -> QString& { return l.gl.teamFormType; }},
    {col::LockTeam, [](Ledger_Line& l) -> QString& { return l.gl.lockTeam; }},
    {col::TdsAppl, [](Ledger_Line& l) -> QString& { return l.gl.tdsAppl; }},
    {col::InventoryFlag, [](Ledger_Line& l) -> QString& { return l.gl.inventory; }},
    {col::PrLossFlag, [](Ledger_Line& l) -> QString& { return l.gl.profitLoss; }},
};
// CompConfig starts a block of twelve neighbouring columns: offsets 0 to 7 are the texts in kTexts
// and 8 to 11 the dates here, so offset 8 belongs to componentDates[0]. A change to the block's
// layout touches both tables.
const Field<QDate> kDates[] = {
    {col::FromPeriod, [](Ledger_Line& l) -> QDate& { return l.fromPeriod; }},
    {col::ToPeriod, [](Ledger_Line& l) -> QDate& { return l.toPeriod; }},
    {col::RefDt1, [](Ledger_Line& l) -> QDate& { return l.refDates[0]; }},
    {col::RefDt2, [](Ledger_Line& l) -> QDate& { return l.refDates[1]; }},
    {col::RefDt3, [](Ledger_Line& l) -> QDate& { return l.refDates[2]; }},
    {col::PolicyDate, [](Ledger_Line& l) -> QDate& { return l.vehicle.policyDate; }},
    {col::TaxFrom, [](Ledger_Line& l) -> QDate& { return l.vehicle.taxFrom; }},
    {col::TaxTo, [](Ledger_Line& l) -> QDate& { return l.vehicle.taxTo; }},
    {col::PucDate, [](Ledger_Line& l) -> QDate& { return l.vehicle.pucDate; }},
    {col::ContractDate, [](Ledger_Line& l) -> QDate& { return l.equity.contractDate; }},
    {col::InServiceDt, [](Ledger_Line& l) -> QDate& { return l.asset.inService; }},
    {col::WarrantyFrom, [](Ledger_Line& l) -> QDate& { return l.asset.warrantyFrom; }},
    {col::WarrantyTo, [](Ledger_Line& l) -> QDate& { return l.asset.warrantyTo; }},
    {col::CompConfig + 8, [](Ledger_Line& l) -> QDate& { return l.asset.componentDates[0]; }},
    {col::CompConfig + 9, [](Ledger_Line& l) -> QDate& { return l.asset.componentDates[1]; }},
    {col::CompConfig + 10, [](Ledger_Line& l) -> QDate& { return l.asset.componentDates[2]; }},
    {col::CompConfig + 11, [](Ledger_Line& l) -> QDate& { return l.asset.componentDates[3]; }},
};
// The figures the program shows without their trailing zeros.
const Field<std::optional<orv::money::Figure>> kNumbers[] = {
    {col::BalanceQty, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.equity.balanceQty; }},
};
// The figures a user types that are stored as typed.
const Field<std::optional<orv::money::Figure>> kFigures[] = {
    {col::Shares, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.equity.shares; }},
    {col::Rate, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.equity.rate; }},
    {col::CurrentKM, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.vehicle.currentKm; }},
    {col::CurrentQty, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.vehicle.currentQty; }},
    {col::PreviousKM, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.vehicle.previousKm; }},
    {col::PreviousQty, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.vehicle.previousQty; }},
    {col::RMQty, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.vehicle.rmQty; }},
    {col::Average, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.vehicle.average; }},
    {col::DepRate, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.asset.depRate; }},
    {col::Quantity, [](Ledger_Line& l) -> std::optional<orv::money::Figure>& { return l.asset.quantity; }},
};
// Read with Cell_Reader::Id, so a cell such as "12.5" leaves the id empty and its column noted.
// The link's id and serial number are not optional members and are read separately, with 0 for
// none.
const Field<std::optional<qint64>> kIds[] = {
    {col::Security, [](Ledger_Line& l) -> std::optional<qint64>& { return l.security; }},
    {col::IssueSeries, [](Ledger_Line& l) -> std::optional<qint64>& { return l.issueSeries; }},
    {col::DealId, [](Ledger_Line& l) -> std::optional<qint64>& { return l.dealId; }},
    {col::DataGroup, [](Ledger_Line& l) -> std::optional<qint64>& { return l.vehicle.dataGroup; }},
    {col::Equity, [](Ledger_Line& l) -> std::optional<qint64>& { return l.equity.equityId; }},
    {col::Category, [](Ledger_Line& l) -> std::optional<qint64>& { return l.asset.category; }},
    {col::ParentLease, [](Ledger_Line& l) -> std::optional<qint64>& { return l.asset.parentLease; }},
};

} // namespace

// The kinds are function statics, built on the first call and kept until the program ends, so the
// returned pointers stay valid and the caller owns nothing. A null pointer means that the column
// has no kind, and Cell_Reader then reads a figure as a plain number.
const orv::typed::Kind* Column_Kind(int column) {
    using orv::typed::Kind;
    // Each the kind of the column it is stored in.
    static const auto of = [](const char* table, const char* name) { return Kind::Of_Column(QLatin1String(table), QLatin1String(name)); };
    // The documents take an amount of either sign (a credit line).
    static const Kind amount = of("ZB_FIN_TRXMAIN", "TM_AMOUNT_ENTERED").Signed();
    static const Kind shares = of("ZB_FIN_TRXMAIN", "TM_QTY");
    static const Kind rate = of("ZB_FIN_TRXMAIN", "TM_RATE");
    // One column's kind also serves its neighbours: VM_CURRENT_KM governs the previous reading as
    // well, and VM_CURRENT_FQTY below governs the previous quantity, RMQty and Average.
    static const Kind km = of("ZB_FIN_VM_DETAILS", "VM_CURRENT_KM");
    static const Kind fuel = of("ZB_FIN_VM_DETAILS", "VM_CURRENT_FQTY");
    static const Kind units = of("ZB_FA_ASSETS_HEADER_TEMP", "AH_QUANTITY");
    static const Kind depRate = of("ZB_FA_ASSETS_HEADER_TEMP", "AH_DEPRE_RATE");
    // The masters' numeric codes, refused in the words a code not found is.
    static const Kind security = of("ZB_FIN_TRXMAIN", "TM_SECURITY_ID").Message(QStringLiteral("Invalid Security"), 0);
    static const Kind series = of("ZB_FIN_TRXMAIN", "TM_ISSUE_SERIES_ID").Message(QStringLiteral("Invalid Issue / Series"), 0);
    // Figure{1, 0} is the digits 1 with no decimals, so the lowest id taken is 1 and a typed 0 is
    // refused.
    static const Kind equity =
        of("ZB_FIN_TRXMAIN", "TM_EQUITY_ID").At_Least(orv::money::Figure{1, 0}).Message(QStringLiteral("Invalid Equity"), 64);
    static const Kind contractDate = of("ZB_FIN_TRXMAIN", "TM_EQCONTRACT_DATE").Message(QStringLiteral("Invalid Date"), 0);
    static const Kind date = Kind::Date();
    switch (column) {
    case col::Amount:
    case col::AmountDr:
    case col::AmountCr: return &amount;
    case col::Shares: return &shares;
    case col::Rate: return &rate;
    case col::CurrentKM:
    case col::PreviousKM: return &km;
    case col::CurrentQty:
    case col::PreviousQty:
    case col::RMQty:
    case col::Average: return &fuel;
    case col::Quantity: return &units;
    case col::DepRate: return &depRate;
    case col::Security: return &security;
    case col::IssueSeries: return &series;
    case col::Equity: return &equity;
    case col::ContractDate: return &contractDate;
    case col::FromPeriod:
    case col::ToPeriod:
    case col::RefDt1:
    case col::RefDt2:
    case col::RefDt3:
    case col::InServiceDt: return &date;
    // BalanceQty, DealId and the tax amounts end here, as do dates such as PolicyDate. For a date
    // this makes no difference to From_Cells, since Cell_Reader::Date parses without asking for a
    // kind.
    default: return nullptr;
    }
}

// Compares exactly and by case, so "i" names nothing. The pairs must stay in step with kNames in
// Party_Appl_Of, which goes the other way.
QString Party_Type_Name(const QString& letter) {
    if (letter == QLatin1String("I")) return QStringLiteral("Issuer");
    if (letter == QLatin1String("C")) return QStringLiteral("Client");
    if (letter == QLatin1String("S")) return QStringLiteral("Supplier");
    if (letter == QLatin1String("E")) return QStringLiteral("Employee");
    if (letter == QLatin1String("D")) return QStringLiteral("Depositor");
    if (letter == QLatin1String("O")) return QStringLiteral("Other Parties");
    return QString();
}

QString Party_Appl_Of(const QString& cell) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"Issuer", "I"}, {"Client", "C"}, {"Supplier", "S"}, {"Employee", "E"}, {"Depositor", "D"}, {"Other Parties", "O"}};
    for (const auto& [name, code] : kNames)
        if (cell == QLatin1String(name)) return QString::fromLatin1(code);
    // section() takes what stands before the first ";", or the whole text when there is none:
    // "C;Client" gives "C", and so does a bare "C".
    const QString code = cell.section(QLatin1Char(';'), 0, 0).trimmed();
    // The length test is needed because contains() is also true for an empty string and for
    // neighbouring letters such as "CS", neither of which is a party type.
    if (code.size() == 1 && QStringLiteral("ICSEDO").contains(code)) return code;
    return QStringLiteral("N");
}

Ledger_Line From_Cells(const QStringList& cells, Amount_Layout layout) {
    Ledger_Line l;
    const Cell_Reader r{cells, l.unreadable};
    for (const auto& f : kTexts) f.of(l) = r.Text(f.col);
    for (const auto& f : kDates) f.of(l) = r.Date(f.col);
    for (const auto& f : kNumbers) f.of(l) = r.Figure_Of(f.col);
    for (const auto& f : kFigures) f.of(l) = r.Figure_Of(f.col);
    for (const auto& f : kIds) f.of(l) = r.Id(f.col);
    // The grid numbers its rows itself.
    l.srNo = static_cast<int>(orv::typed::Shown_Whole(r.Text(col::SrNo)));
    // The GL code's party applicability: "N" takes no party.
    const QString appl = r.Text(col::PartyAppl);
    // The cell is kept as it stands here, while partyType below drops the "N". An empty partyType
    // alone cannot tell a GL code that takes no party from a row whose GL columns are still blank;
    // this copy can.
    l.gl.partyAppl = appl;
    l.partyType = appl == QLatin1String("N") ? QString() : appl;
    const QString form = r.Text(col::Form);
    // The lookup runs only when the cell has a description. To_Cells makes the reverse lookup with
    // Get_Segment_Desc.
    l.dealType = form.isEmpty() ? QString() : Get_Segment_Code(form);
    l.linkTrxId = r.Trx_Id(col::LinkTrxid);
    l.linkSrNo = static_cast<int>(r.Id(col::LinkSrNo).value_or(0));

    if (layout == Amount_Layout::Dr_Cr) {
        const qint64 dr = r.Paise(col::AmountDr), cr = r.Paise(col::AmountCr);
        // A debit other than 0 wins, and whatever stands in the credit cell is kept as contra.
        // With 500.00 in Dr and 200.00 in Cr the line gets amount 50000, side Dr and contra 20000,
        // so the double entry stays visible to the checks.
        if (dr != 0) {
            l.amount = dr;
            l.side = Side::Dr;
            l.contra = cr;
        } else if (cr != 0 || !r.Text(col::AmountCr).trimmed().isEmpty()) {
            // Reached when the debit is 0 and the credit cell holds any text. Even "0.00" or junk
            // there makes the line a credit, with amount 0; when both cells are blank the side
            // stays None.
            l.amount = cr;
            l.side = Side::Cr;
        }
    } else {
        // Here the side comes from its own cell and not from the amount's sign, so a negative
        // amount keeps the side given. contra stays 0 in this layout.
        l.amount = r.Paise(col::Amount);
        l.side = Side_Of(r.Text(col::DrCr));
    }
    l.tax.taxable = r.Paise(col::TaxableAmt);
    // The line's percent is not optional, so a blank or unreadable cell gives a default Figure.
    // Only the unreadable list tells the two apart.
    l.tax.percent = r.Figure_Of(col::TaxPerc).value_or(orv::money::Figure{});
    const QString trade = r.Text(col::PurchaseSell);
    // Just the two exact words are known. Other text gives no trade and is not noted as
    // unreadable.
    l.equity.trade = trade == QLatin1String("Purchase") ? QStringLiteral("P")
                     : trade == QLatin1String("Sell")   ? QStringLiteral("S")
                                                        : QString();
    l.equity.sellAmount = r.Paise(col::SellAmount);
    l.gl.dummy = r.Text(col::Dummy) == QLatin1String("Y");
    l.gl.filled = r.Text(col::FillGL) == QLatin1String("Y");
    l.saved = r.Text(col::UpdateFlag) == QLatin1String("U");
    // The reads above go table by table, so columns were noted in that order. Sorting gives the
    // list in column order, whichever table a column sits in.
    std::sort(l.unreadable.begin(), l.unreadable.end());
    return l;
}

QStringList To_Cells(const Ledger_Line& line) {
    QStringList c;
    c.reserve(col::Count);
    // Each column needs a slot before S can assign to it by index. A column that nothing below
    // sets stays an empty text, which From_Cells reads as no value.
    for (int i = 0; i < col::Count; ++i) c << QString();
    auto S = [&](int column, const QString& text) { c[column] = text; };
    Ledger_Line l = line;  // the tables' entries reach a line they may change
    for (const auto& f : kTexts) S(f.col, f.of(l));
    for (const auto& f : kDates) S(f.col, Date_Cell_Text(f.of(l)));
    for (const auto& f : kNumbers) S(f.col, Number_Cell(f.of(l)));
    // Figure_Text is also what Or_Null binds on a save, so the cell and the stored value carry the
    // same decimal text. kNumbers above goes through Plain_Text instead.
    for (const auto& f : kFigures) S(f.col, f.of(l) ? orv::typed::Figure_Text(*f.of(l)) : QString());
    for (const auto& f : kIds) S(f.col, Id_Cell(f.of(l)));
    // A srNo of 0 stands for no number and shows as blank, the same rule as Sr_No_Text.
    S(col::SrNo, l.srNo != 0 ? QString::number(l.srNo) : QString());
    S(col::PartyType, Party_Type_Name(l.partyType));
    // Worked out from partyType and glCode, not from gl.partyAppl, because a line from From_Record
    // has no GL traits. A GL code without a party type gives "N"; with no GL code either, the cell
    // stays blank.
    S(col::PartyAppl, l.partyType.isEmpty() && !l.glCode.isEmpty() ? QStringLiteral("N") : l.partyType);
    S(col::Form, l.dealType.isEmpty() ? QString() : Get_Segment_Desc(l.dealType));
    S(col::LinkTrxid, !l.linkTrxId.IsNull() ? QString::number(l.linkTrxId.value()) : QString());
    // Depends on the link's id and not on the serial number itself: a linked line shows even a
    // serial number of 0, and an unlinked one shows nothing.
    S(col::LinkSrNo, !l.linkTrxId.IsNull() ? QString::number(l.linkSrNo) : QString());

    // Both layouts, as a load fills them: the grid shows one of them.
    if (l.side != Side::None || l.amount != 0) {
        // A line with neither side nor amount skips this block, so an unused row shows blank
        // amount cells rather than zeros.
        S(col::Amount, Amount_Cell(l.amount));
        S(col::DrCr, Side_Letter(l.side));
        // Debit() is the amount on a Dr line and the contra on a Cr line. A Dr line of 50000 paise
        // without contra fills this cell and leaves Amount (Cr) blank; a Dr line of 0 still shows
        // its zero here. An amount without a side fills neither journal cell.
        if (l.Debit() != 0 || l.side == Side::Dr) S(col::AmountDr, Amount_Cell(l.Debit()));
        if (l.Credit() != 0 || l.side == Side::Cr) S(col::AmountCr, Amount_Cell(l.Credit()));
    }
    // The tax type decides, not the figures: a taxed line shows a taxable amount or percentage of
    // 0, while an untaxed line leaves both cells blank.
    if (!l.taxType.isEmpty()) {
        S(col::TaxableAmt, Amount_Cell(l.tax.taxable));
        S(col::TaxPerc, orv::money::Plain_Text(l.tax.percent));
    }
    S(col::PurchaseSell, l.equity.trade == QLatin1String("P")   ? QStringLiteral("Purchase")
                         : l.equity.trade == QLatin1String("S") ? QStringLiteral("Sell")
                                                                : QString());
    // An amount of 0 is left blank, and From_Cells reads the blank back as 0.
    if (l.equity.sellAmount != 0) S(col::SellAmount, Amount_Cell(l.equity.sellAmount));
    // The GL master's flag: a line on a GL code says "Y" or "N".
    if (l.gl.dummy || !l.glCode.isEmpty()) S(col::Dummy, l.gl.dummy ? QStringLiteral("Y") : QStringLiteral("N"));
    // These two flags are written only when set. From_Cells takes any text other than "Y" here, or
    // "U" in UpdateFlag, as false, so a blank cell comes back as false.
    if (l.gl.filled) S(col::FillGL, QStringLiteral("Y"));
    if (l.saved) S(col::UpdateFlag, QStringLiteral("U"));
    return c;
}

Ledger_Line From_Record(const orv::db::Recordset& rs) {
    // The lambda returns the field by value, so the calls below read like a list of columns. The
    // names must match those that Fill_Row and Fill_Equity write.
    auto F = [&](const char* name) { return rs[QLatin1String(name)]; };
    Ledger_Line l;
    l.srNo = F("TM_SRNO").Int();
    l.glCode = F("TM_GLCODE").Str();
    l.particulars = F("TM_PARTICULARS").Str();
    l.partyType = F("TM_PARTYTYPE").Str();
    l.partyCode = F("TM_PARTYCODE").Str();
    l.employee = F("TM_EMP_NO").Str();
    l.team = F("TM_CHARGE_TEAM").Str();
    l.location = F("TM_CHARGE_LOC").Str();
    l.security = Id_Of(F("TM_SECURITY_ID"));
    l.issueSeries = Id_Of(F("TM_ISSUE_SERIES_ID"));
    // The one text here that is trimmed, so that blanks around a stored code do not get into the
    // segment lookup in To_Cells.
    l.dealType = F("TM_DEAL_TYPE").Str().trimmed();
    l.dealId = Id_Of(F("TM_DEAL_TRXID"));
    l.linkTrxId = F("TM_LINK_TRXID").TrxId();
    l.linkSrNo = F("TM_LINK_SRNO").Int();
    // A stored amount with a fraction of a paisa (SQLite keeps what it is
    // given) reads rounded half away from zero, as posting counts it.
    l.amount = F("TM_AMOUNT_CONVERTED").Paise();
    // contra keeps its 0, since the row has one amount and one side: 50000 paise with "D" gives
    // Debit() 50000 and Credit() 0.
    l.side = Side_Of(F("TM_DRCR_FLG").Str());
    l.fromPeriod = F("TM_IP_FROM").Date();
    l.toPeriod = F("TM_IP_TO").Date();
    l.expenseType = F("TM_EXP_TYPE").Str();
    l.refGl = F("TM_REF_GL").Str();
    l.telMobile = F("TM_TEL_MOBILE").Str();
    // The columns count from 1 and the arrays from 0, so TM_REFNO1 goes to refNos[0]. The dates
    // below and the loops in Fill_Row keep the same shift.
    for (int i = 0; i < 4; ++i) l.refNos[static_cast<size_t>(i)] = rs[QStringLiteral("TM_REFNO%1").arg(i + 1)].Str();
    for (int i = 0; i < 3; ++i) l.refDates[static_cast<size_t>(i)] = rs[QStringLiteral("TM_REFDATE%1").arg(i + 1)].Date();
    auto& e = l.equity;
    e.stkExch = F("TM_STKEXCH").Str();
    e.vallanNo = F("TM_VALLANNO").Str();
    e.group = F("TM_EQUITYGRP").Str();
    e.type = F("TM_EQUITYTYPE").Str();
    e.marginType = F("TM_MARGINTYPE").Str();
    // The stored letter, "P" or "S", is taken as it is. The words "Purchase" and "Sell" exist only
    // in the grid's cell.
    e.trade = F("TM_EQUITY_TRX").Str();
    e.contractDate = F("TM_EQCONTRACT_DATE").Date();
    e.equityId = Id_Of(F("TM_EQUITY_ID"));
    // Read through the field's text and not as a floating-point number, the counterpart of
    // Or_Null, which binds the figure as text.
    e.shares = Figure_Field(F("TM_QTY"));
    e.rate = Figure_Field(F("TM_RATE"));
    // To_Cells turns this into "U" in UpdateFlag and From_Cells reads it back, so a loaded line is
    // still known as stored after its trip through the grid.
    l.saved = true;
    return l;
}

void Fill_Row(const Ledger_Line& l, orv::db::Row& r) {
    // One value is bound to both TM_AMOUNT_ENTERED and TM_AMOUNT_CONVERTED. From_Record reads only
    // the converted one, so a change that sets them apart must settle which one the line holds.
    const QVariant amount = orv::money::DbAmount(l.amount);
    r.Set({{"TM_GLCODE", l.glCode}, {"TM_PARTICULARS", l.particulars}, {"TM_PARTYTYPE", l.partyType},
           {"TM_PARTYCODE", l.partyCode}, {"TM_EMP_NO", l.employee}, {"TM_CHARGE_TEAM", l.team},
           {"TM_CHARGE_LOC", l.location}, {"TM_SECURITY_ID", Or_Null(l.security)},
           {"TM_ISSUE_SERIES_ID", Or_Null(l.issueSeries)}, {"TM_AMOUNT_ENTERED", amount},
           {"TM_AMOUNT_CONVERTED", amount}, {"TM_DRCR_FLG", Side_Letter(l.side)}, {"TM_DEAL_TYPE", l.dealType},
           {"TM_DEAL_TRXID", Or_Null(l.dealId)}, {"TM_IP_FROM", Date_Or_Null(l.fromPeriod)},
           {"TM_IP_TO", Date_Or_Null(l.toPeriod)}, {"TM_EXP_TYPE", l.expenseType}, {"TM_REF_GL", l.refGl},
           {"TM_TEL_MOBILE", l.telMobile}, {"TM_EQUITY_ID", Or_Null(l.equity.equityId)}});
    for (int i = 0; i < 4; ++i) r.Set(QStringLiteral("TM_REFNO%1").arg(i + 1), l.refNos[static_cast<size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        r.Set(QStringLiteral("TM_REFDATE%1").arg(i + 1), Date_Or_Null(l.refDates[static_cast<size_t>(i)]));
    // Without a link the two columns are not set at all, which differs from setting them to NULL:
    // whatever the caller puts in the row for them stands.
    if (!l.linkTrxId.IsNull()) r.Set({{"TM_LINK_TRXID", l.linkTrxId}, {"TM_LINK_SRNO", l.linkSrNo}});
}

// TM_EQUITY_ID is not among these columns because Fill_Row writes it for every line. balanceQty
// and sellAmount are written by neither method.
void Fill_Equity(const Ledger_Line& l, orv::db::Row& r) {
    const auto& e = l.equity;
    r.Set({{"TM_STKEXCH", e.stkExch}, {"TM_VALLANNO", e.vallanNo}, {"TM_EQUITYGRP", e.group},
           {"TM_EQUITYTYPE", e.type}, {"TM_MARGINTYPE", e.marginType}, {"TM_EQUITY_TRX", e.trade},
           {"TM_EQCONTRACT_DATE", Date_Or_Null(e.contractDate)}, {"TM_QTY", Or_Null(e.shares)},
           {"TM_RATE", Or_Null(e.rate)}});
}

// Only a missing value becomes NULL; an id of 0 is bound as 0.
QVariant Or_Null(const std::optional<qint64>& value) { return value ? QVariant(*value) : QVariant(); }
QVariant Or_Null(const std::optional<orv::money::Figure>& value) {
    // Bound as text because a double cannot hold most decimal fractions exactly: 0.1 would already
    // be slightly off.
    return value ? QVariant(orv::typed::Figure_Text(*value)) : QVariant();
}

} // namespace orv::entry
