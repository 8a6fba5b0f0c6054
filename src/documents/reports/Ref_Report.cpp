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
struct Source {
    int col;
    const char* column;
    Show show;
};
// Where each column of a line comes from (columns 30, 49 to 51 apart).
const Source Sources[] = {
    {0, "t.TM_PERIOD", Show::Date},           {1, "t.TM_TRXTYPE", Show::Text},
    {2, "t.TM_DOCNO", Show::Text},            {3, "t.TM_CHARGE_TEAM", Show::Text},
    {4, "t.TM_CHARGE_LOC", Show::Text},       {5, "t.TM_PARTICULARS", Show::Text},
    {6, "t.TM_IP_FROM", Show::Date},          {7, "t.TM_IP_TO", Show::Date},
    {8, "t.TM_EXP_TYPE", Show::Text},         {9, "t.TM_EQUITY_ID", Show::Text},
    {10, "t.TM_EQUITYGRP", Show::Text},       {11, "t.TM_EQCONTRACT_DATE", Show::Date},
    {12, "t.TM_STKEXCH", Show::Text},         {13, "t.TM_EQUITYTYPE", Show::Text},
    {14, "t.TM_VALLANNO", Show::Text},        {15, "t.TM_EQUITY_TRX", Show::PurSell},
    {16, "t.TM_BILLNO", Show::Text},          {17, "t.TM_BILLDATE", Show::Date},
    {18, "t.TM_QTY", Show::Number},           {19, "t.TM_RATE", Show::Number},
    {20, "t.TM_REF_GL", Show::Text},          {21, "t.TM_TEL_MOBILE", Show::Text},
    {22, "t.TM_REFNO1", Show::Text},          {23, "t.TM_REFNO2", Show::Text},
    {24, "t.TM_REFNO3", Show::Text},          {25, "t.TM_REFNO4", Show::Text},
    {26, "t.TM_REFDATE1", Show::Date},        {27, "t.TM_REFDATE2", Show::Date},
    {28, "t.TM_REFDATE3", Show::Date},        {29, "t.TM_EMP_NO", Show::Text},
    {52, "t.TM_SRNO", Show::Text},            {53, "t.TM_DEAL_TYPE", Show::Text},
};
// The vehicle row's columns, filled only for a line that has one.
const Source Vehicle_Sources[] = {
    {31, "v.VM_TM_DATAGRP", Show::Text},      {32, "v.VM_ASSET_CODE", Show::Text},
    {33, "v.VM_CURRENT_KM", Show::Number},    {34, "v.VM_CURRENT_FQTY", Show::Number},
    {35, "v.VM_PREV_KM", Show::Number},       {36, "v.VM_PREV_FQTY", Show::Number},
    {37, "v.VM_RM_TYPE", Show::Text},         {38, "v.VM_RM_QTY", Show::Number},
    {39, "v.VM_RM_EXPTYPE", Show::Text},      {40, "v.VM_FULL_TANK_YN", Show::Text},
    {41, "v.VM_FAVG", Show::Number},          {42, "v.VM_ITP_FLG", Show::Itp},
    {43, "v.VM_INSU_POLICY_NO", Show::Text},  {44, "v.VM_POLICY_DATE", Show::Date},
    {45, "v.VM_TAX_FLG", Show::Text},         {46, "v.VM_TAX_FROM_DATE", Show::Date},
    {47, "v.VM_TAX_TO_DATE", Show::Date},     {48, "v.VM_PUC_DATE", Show::Date},
};

QString Shown(const orv::db::Field& f, Show show) {
    switch (show) {
    case Show::Date: return Date_Cell_Text(f.Date());
    case Show::Number: return f.IsNull() ? QString() : Number_Cell(f.Value);
    case Show::PurSell:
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
    cols << QStringLiteral("v.VM_TM_TRXID AS VM_KEY") << QStringLiteral("t.TM_AMOUNT_CONVERTED")
         << QStringLiteral("t.TM_DRCR_FLG");
    if (s.withEmployee) cols << QStringLiteral("e.EM_NAME");
    QVariantList values = {s.glCode, s.company, s.from, s.to};
    values += salary.values;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
                QStringLiteral(" FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_FIN_VM_DETAILS v ON v.VM_TM_TRXID = t.TM_TRXID "
                               "AND v.VM_TM_SRNO = t.TM_SRNO") +
                (s.withEmployee ? QStringLiteral(" LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = t.TM_EMP_NO") : QString()) +
                QStringLiteral(" WHERE t.TM_GLCODE = ? AND t.TM_SRC_COMPANY = ? AND t.TM_FINALISED_FLG = 'Y' "
                               "AND t.TM_DOCDATE BETWEEN ? AND ?") +
                (s.includeReversal ? QString() : QStringLiteral(" AND t.TM_REV_TRXID IS NULL")) + salary.text +
                QStringLiteral(" ORDER BY t.TM_PERIOD, t.TM_TRXID, t.TM_DOCNO, t.TM_SRNO"),
            values);
    std::vector<QStringList> lines;
    lines.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rep::Count; ++i) cells << QString();
        int i = 0;
        for (const Source& src : Sources) cells[src.col] = Shown(rs[i++], src.show);
        const bool vehicle = !rs[QStringLiteral("VM_KEY")].IsNull();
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

QString Net_Text(qint64 drPaise, qint64 crPaise) {
    const qint64 net = drPaise - crPaise;
    return net >= 0 ? orv::money::PaiseText(net) + QStringLiteral(" (Dr.)")
                    : orv::money::PaiseText(-net) + QStringLiteral(" (Cr.)");
}

} // namespace orv::refs
