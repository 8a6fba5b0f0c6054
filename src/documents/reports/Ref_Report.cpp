/*
 * Reads the posted lines of a GL code and turns each into a row of display texts. Two tables,
 * Sources and Vehicle_Sources, drive both halves of the work: they supply the SELECT list, and
 * then tell which cell each value goes to and how Shown formats it. Their values are read back by
 * position, so the SELECT list and the reading loops have to run through the tables in the same
 * order. The net cell is left empty here; Net_Text only words a net that is worked out from two
 * sums.
 */
#include "documents/reports/Ref_Report.h"

#include "app/kit/Form_Utilities.h"
#include "documents/core/Reference_Lines.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

namespace orv::refs {

namespace {

enum class Show { Text, Date, Number, PurSell, Itp };
// Ties a grid column to an SQL column and a way of showing it. The place in the table sets the
// SELECT position, not the grid column: SrNo is read at position 30 and lands in cell 52.
struct Source {
    int col;
    const char* column;
    Show show;
};
// Where each column of a line comes from (the employee's name and the
// amounts apart).
const Source Sources[] = {
    {rep::Period, "t.TM_PERIOD", Show::Date},           {rep::TrxType, "t.TM_TRXTYPE", Show::Text},
    {rep::DocNo, "t.TM_DOCNO", Show::Text},             {rep::Team, "t.TM_CHARGE_TEAM", Show::Text},
    {rep::Location, "t.TM_CHARGE_LOC", Show::Text},     {rep::Particulars, "t.TM_PARTICULARS", Show::Text},
    {rep::FromPeriod, "t.TM_IP_FROM", Show::Date},      {rep::ToPeriod, "t.TM_IP_TO", Show::Date},
    {rep::ExpType, "t.TM_EXP_TYPE", Show::Text},        {rep::Equity, "t.TM_EQUITY_ID", Show::Text},
    {rep::EqtGroup, "t.TM_EQUITYGRP", Show::Text},      {rep::CntDate, "t.TM_EQCONTRACT_DATE", Show::Date},
    {rep::StkExch, "t.TM_STKEXCH", Show::Text},         {rep::EqtType, "t.TM_EQUITYTYPE", Show::Text},
    {rep::VallanNo, "t.TM_VALLANNO", Show::Text},       {rep::PurSell, "t.TM_EQUITY_TRX", Show::PurSell},
    {rep::BillNo, "t.TM_BILLNO", Show::Text},           {rep::BillDate, "t.TM_BILLDATE", Show::Date},
    {rep::Qty, "t.TM_QTY", Show::Number},               {rep::Rate, "t.TM_RATE", Show::Number},
    {rep::RefGL, "t.TM_REF_GL", Show::Text},            {rep::TelMobile, "t.TM_TEL_MOBILE", Show::Text},
    {rep::Ref1, "t.TM_REFNO1", Show::Text},             {rep::Ref2, "t.TM_REFNO2", Show::Text},
    {rep::Ref3, "t.TM_REFNO3", Show::Text},             {rep::Ref4, "t.TM_REFNO4", Show::Text},
    {rep::Date1, "t.TM_REFDATE1", Show::Date},          {rep::Date2, "t.TM_REFDATE2", Show::Date},
    {rep::Date3, "t.TM_REFDATE3", Show::Date},          {rep::EmpCode, "t.TM_EMP_NO", Show::Text},
    {rep::SrNo, "t.TM_SRNO", Show::Text},               {rep::FormType, "t.TM_DEAL_TYPE", Show::Text},
};
// The vehicle row's columns, filled only for a line that has one.
const Source Vehicle_Sources[] = {
    {rep::DataGroup, "v.VM_TM_DATAGRP", Show::Text},    {rep::AssetCode, "v.VM_ASSET_CODE", Show::Text},
    {rep::CurKm, "v.VM_CURRENT_KM", Show::Number},      {rep::CurQty, "v.VM_CURRENT_FQTY", Show::Number},
    {rep::PrevKm, "v.VM_PREV_KM", Show::Number},        {rep::PrevQty, "v.VM_PREV_FQTY", Show::Number},
    {rep::RmType, "v.VM_RM_TYPE", Show::Text},          {rep::RmQty, "v.VM_RM_QTY", Show::Number},
    {rep::RmExpType, "v.VM_RM_EXPTYPE", Show::Text},    {rep::TankFull, "v.VM_FULL_TANK_YN", Show::Text},
    {rep::Average, "v.VM_FAVG", Show::Number},          {rep::Itp, "v.VM_ITP_FLG", Show::Itp},
    {rep::PolicyNo, "v.VM_INSU_POLICY_NO", Show::Text}, {rep::PolicyDate, "v.VM_POLICY_DATE", Show::Date},
    {rep::TaxFlag, "v.VM_TAX_FLG", Show::Text},         {rep::TaxFrom, "v.VM_TAX_FROM_DATE", Show::Date},
    {rep::TaxTo, "v.VM_TAX_TO_DATE", Show::Date},       {rep::PucDate, "v.VM_PUC_DATE", Show::Date},
};

QString Shown(const orv::db::Field& f, Show show) {
    switch (show) {
    case Show::Date: return Date_Cell_Text(f.Date());
    case Show::Number: return Number_Cell(f);
    case Show::PurSell:
        // A blank flag has to be caught first, since everything other than P is shown as Sell.
        if (f.Str().trimmed().isEmpty()) return QString();
        return f.Str() == QLatin1String("P") ? QStringLiteral("Purchase") : QStringLiteral("Sell");
    case Show::Itp: return Word_Of(rc::Itp, f.Str().trimmed());
    case Show::Text: return f.Str();
    }
    return f.Str();
}

} // namespace

std::vector<QStringList> Query_Ref_Report(orv::db::Connection& c, const Report_Selection& s,
                                          const orv::db::Sql_Filter& salary) {
    QStringList cols;
    for (const Source& src : Sources) cols << QLatin1String(src.column);
    for (const Source& src : Vehicle_Sources) cols << QLatin1String(src.column);
    // These follow the 50 table columns and are read by name, so they leave positions 0 to 49
    // alone. VM_KEY is wanted only for its null test.
    cols << QStringLiteral("v.VM_TM_TRXID AS VM_KEY") << QStringLiteral("t.TM_AMOUNT_CONVERTED")
         << QStringLiteral("t.TM_DRCR_FLG");
    if (s.withEmployee) cols << QStringLiteral("e.EM_NAME");
    const orv::db::Sql_Filter days = orv::db::Days_Between(QStringLiteral("t.TM_DOCDATE"), s.from, s.to);
    // The values keep the order of the ? marks in the statement: GL code, company, days, salary.
    QVariantList values = QVariantList{s.glCode, s.company} + days.Values();
    values += salary.Values();
    orv::db::Recordset rs(c);
    // The left joins keep a line that has no vehicle row or no employee. The employee join hangs
    // on the same flag as EM_NAME in the column list, which cannot be selected without it. Unless
    // reversals are wanted, only lines with a null TM_REV_TRXID are read.
    rs.Open(QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
                QStringLiteral(" FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_FIN_VM_DETAILS v ON v.VM_TM_TRXID = t.TM_TRXID "
                               "AND v.VM_TM_SRNO = t.TM_SRNO") +
                (s.withEmployee ? QStringLiteral(" LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = t.TM_EMP_NO") : QString()) +
                QStringLiteral(" WHERE t.TM_GLCODE = ? AND t.TM_SRC_COMPANY = ? AND t.TM_FINALISED_FLG = 'Y'") + days.Sql() +
                (s.includeReversal ? QString() : QStringLiteral(" AND t.TM_REV_TRXID IS NULL")) + salary.Sql() +
                QStringLiteral(" ORDER BY t.TM_PERIOD, t.TM_TRXID, t.TM_DOCNO, t.TM_SRNO"),
            values);
    std::vector<QStringList> lines;
    lines.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        // The row starts with all 54 cells empty, so what is not written below stays an empty
        // text: Net, one of Dr and Cr, EmpName without its flag, and the vehicle cells of a line
        // without a vehicle row.
        for (int i = 0; i < rep::Count; ++i) cells << QString();
        int i = 0;
        for (const Source& src : Sources) cells[src.col] = Shown(rs[i++], src.show);
        // The key is part of the join condition, so it is null only where no vehicle row matched.
        const bool vehicle = !rs[QStringLiteral("VM_KEY")].IsNull();
        // Here i goes on from 32, the first position after the entries of Sources.
        for (const Source& src : Vehicle_Sources) {
            if (vehicle) cells[src.col] = Shown(rs[i], src.show);
            ++i;
        }
        const QString amount = orv::money::PaiseText(rs[QStringLiteral("TM_AMOUNT_CONVERTED")].Paise());
        cells[rs[QStringLiteral("TM_DRCR_FLG")].Str() == QLatin1String("D") ? rep::Dr : rep::Cr] = amount;
        if (s.withEmployee) cells[rep::EmpName] = rs[QStringLiteral("EM_NAME")].Str();
        lines.push_back(std::move(cells));
    }
    return lines;
}

// A net of 0 counts as a debit. For 10000 and 25000 the net is -15000, negated so that the text
// reads 150.00 (Cr.) without a minus sign.
QString Net_Text(qint64 drPaise, qint64 crPaise) {
    const qint64 net = drPaise - crPaise;
    return net >= 0 ? orv::money::PaiseText(net) + QStringLiteral(" (Dr.)")
                    : orv::money::PaiseText(-net) + QStringLiteral(" (Cr.)");
}

} // namespace orv::refs
