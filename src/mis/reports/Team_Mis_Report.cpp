/*
 * Builds the management report of income and expense per team, location, employee and month.
 * Query_Mis_Records merges ledger lines, deal credits and placement credits into records and sorts
 * them; Fill_MIS_Grid folds neighbours into month rows and relies on that order. Init_MIS_Grid has
 * to create the group columns before the fill, since a record finds its column by its group key.
 * Add_As_Per_TB_Row comes last and sets the ledger balances of Query_As_Per_TB above the result
 * for comparison. Amounts are carried as whole paise until they are written as text.
 */
#include "mis/reports/Team_Mis_Report.h"

#include "app/Ledger_Read.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/ui/VSFlexGrid.h"

#include <QColor>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

namespace orv::mis {

namespace {
// Red marks the grand total and the As Per TB row, dark blue the teams, purple the locations and
// green the employees.
const QColor kRed(255, 0, 0);
const QColor kDarkBlue(0, 0, 192);
const QColor kPurple(128, 0, 128);
const QColor kGreen(0, 128, 0);

const QString kEmpSql = Mis_Employee_Sql();

// The first of the month, so that 17 March and 1 March fall into one row; an invalid date stays
// invalid.
QDate Month_Of(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate(); }

// A dealer credit's row of the report, from the columns both credits' reads
// name alike: DEALER, TEAM, LOCATION, DEALER_NAME and CREDIT_DATE (a date of
// the month).
Mis_Record Credit_Record(const orv::db::Row_Values& r, const QString& groupKey) {
    // Codes are trimmed as in the ledger read, so that both compare equal when the month rows are
    // formed. Type 'I' puts the credit into Total Income; the amount is left to the caller.
    Mis_Record m;
    m.empCode = r["DEALER"].Str().trimmed();
    m.team = r["TEAM"].Str().trimmed();
    m.location = r["LOCATION"].Str().trimmed();
    m.name = r["DEALER_NAME"].Str().trimmed();
    m.month = Month_Of(r["CREDIT_DATE"].Date());
    m.groupKey = groupKey;
    m.type = QLatin1Char('I');
    return m;
}

// A credit worked out from the figures is refused, not cut, when it is
// wider than an amount column.
qint64 Credited(const std::optional<qint64>& paise) {
    if (!paise) throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("A dealer's credit")));
    return *paise;
}
} // namespace

// The refund comes off before the dealer's share is taken. A face value of 10000000 paise at 2 per
// cent gives 200000, less a refund of 50000 leaves 150000, and 50 per cent of that is 75000 paise.
// The steps change `placed` itself; an empty result is turned into a refusal by Credited.
std::optional<qint64> Placement_Credit(qint64 faceValue, const orv::money::Figure& effectivePercent, qint64 refund,
                                       const orv::money::Figure& adjustPercent) {
    orv::money::Reckoning placed(faceValue);
    placed.Percent(effectivePercent).Plus(orv::money::Reckoning(-refund)).Percent(adjustPercent);
    return placed.Paise();
}

QString Mis_Employee_Sql() { return QString::fromLatin1(Mis_Employee_Key); }

// The sign follows the account type: credits raise income, debits raise expense. For an expense
// account, a debit of 500 and a credit of 120 sum to 380. Which total the amount joins is settled
// in Fill_MIS_Grid, by the group's type and not by the account's.
QString Mis_Amount_Sql() {
    return QStringLiteral(
        "CASE WHEN GM_ACC_TYPE = 'I' AND TM_DRCR_FLG = 'C' THEN TM_AMOUNT_CONVERTED"
        " WHEN GM_ACC_TYPE = 'I' AND TM_DRCR_FLG = 'D' THEN -TM_AMOUNT_CONVERTED"
        " WHEN GM_ACC_TYPE = 'E' AND TM_DRCR_FLG = 'D' THEN TM_AMOUNT_CONVERTED"
        " WHEN GM_ACC_TYPE = 'E' AND TM_DRCR_FLG = 'C' THEN -TM_AMOUNT_CONVERTED ELSE 0 END");
}

QString Mis_Amount_Sum_Sql(const orv::db::Connection& c) {
    return QStringLiteral("COALESCE(") + orv::money::Sum_Paise_Sql(c, Mis_Amount_Sql()) + QStringLiteral(", 0) AS AMOUNT");
}

// The keys not taken from ZB_MIS_EXPINC_GROUPS: B-Form and Pvt.Plc are fed by the credits, the
// other three are worked out in Fill_MIS_Grid.
bool Is_Computed_Key(const QString& key) {
    return key == kTotExp || key == kBForm || key == kPvtPlc || key == kTotInc || key == kPL;
}

std::vector<Mis_Record> Query_Mis_Records(orv::db::Connection& c, const Mis_Selection& s) {
    std::vector<Mis_Record> out;

    // Ledger lines charged to the company.
    {
        orv::db::Sql_Filter f;
        f.And_Equal(QStringLiteral("TM_CHARGE_TEAM"), s.team).And_Equal(QStringLiteral("TM_CHARGE_LOC"), s.location);
        QVariantList v{s.company, s.fromMonth, s.toMonth, s.memo ? 1 : 0};
        v += f.Values();
        v += s.hiddenTm.Values();
        orv::db::For_Each_Row(
            c,
            QStringLiteral("SELECT TM_CHARGE_TEAM, TM_CHARGE_LOC, ") + kEmpSql +
                QStringLiteral(" AS EMP_CODE, EM_NAME, TM_PERIOD, MG_GROUP_ID, MG_EXP_INC_TYPE, ") + Mis_Amount_Sum_Sql(c) +
                QStringLiteral(" FROM ZB_FIN_TRXMAIN"
                               " JOIN ZB_GLMST ON GM_GLCODE = TM_GLCODE"
                               " JOIN ZB_MIS_EXPINC_GROUPS ON MG_GROUP_ID = GM_MIS_EXPINC_GRP AND MG_EXP_INC_TYPE IN ('E', 'I')"
                               " JOIN ZB_TRXTYPE ON TRX_COMPANY = TM_SRC_COMPANY AND TRX_TYPE = TM_TRXTYPE"
                               " LEFT JOIN ZB_EMPMST ON EM_EMP_CODE = ") +
                kEmpSql +
                QStringLiteral(" WHERE TM_CHARGE_COMPANY = ? AND TM_FINALISED_FLG = 'Y' AND COALESCE(TM_SUPL_NO, '') <> '99'"
                               " AND TM_PERIOD BETWEEN ? AND ? AND (? = 1 OR COALESCE(TRX_DOCCODE, '') <> '21')") +
                f.Sql() + s.hiddenTm.Sql() +
                QStringLiteral(" GROUP BY TM_CHARGE_TEAM, TM_CHARGE_LOC, ") + kEmpSql +
                QStringLiteral(", EM_NAME, TM_PERIOD, MG_GROUP_ID, MG_EXP_INC_TYPE"),
            v, [&](const orv::db::Row_Values& r) {
                Mis_Record m;
                m.team = r["TM_CHARGE_TEAM"].Str().trimmed();
                m.location = r["TM_CHARGE_LOC"].Str().trimmed();
                m.empCode = r["EMP_CODE"].Str().trimmed();
                // The left join gives no name for a code missing from ZB_EMPMST; the caption
                // stands in, while the code is kept and still separates the rows.
                m.name = m.empCode.isEmpty() || r["EM_NAME"].IsNull() ? kNoEmpCaption : r["EM_NAME"].Str().trimmed();
                m.month = Month_Of(r["TM_PERIOD"].Date());
                m.groupKey = QString::number(r["MG_GROUP_ID"].Lng());
                const QString type = r["MG_EXP_INC_TYPE"].Str();
                m.type = type.isEmpty() ? QChar() : type.at(0);
                m.paise = r["AMOUNT"].Lng();
                out.push_back(std::move(m));
            });
    }

    // Form B deal income credited to dealers, from this session's rebuild; a
    // credit without a team or location never counts.
    {
        orv::db::Sql_Filter f;
        f.And_Equal(QStringLiteral("DC_TEAM_CODE"), s.team).And_Equal(QStringLiteral("DC_LOCATION_CODE"), s.location);
        // Session, team and location are the limits on this read. Company and months are not
        // checked here, so the rows stored under the session must already be those of the
        // selection.
        QVariantList v{static_cast<qlonglong>(s.session)};
        v += f.Values();
        orv::db::For_Each_Row(
            c,
            QStringLiteral("SELECT DC_DEALER_CODE AS DEALER, DC_TEAM_CODE AS TEAM, DC_LOCATION_CODE AS LOCATION,"
                           " DC_DEALER AS DEALER_NAME, DC_MONTH AS CREDIT_DATE, DC_CREDIT_PERC,"
                           " DEALVAL_S, DEALVAL_B, EARNED_INT, INT_S, VEV_S, TOT_S, TRF_S, VEV_B, TOT_B, TRF_B,"
                           " TOT_EXP_S, TOT_EXP_B, OTH_INT_B"
                           " FROM ZB_DEALCREDITS JOIN ZB_INCOME_DETAILS ON LINKKEY = DC_LINK_TRXID"
                           " WHERE DC_SESSION = ? AND COALESCE(DC_TEAM_CODE, '') <> '' AND COALESCE(DC_LOCATION_CODE, '') <> ''") +
                f.Sql(),
            v, [&](const orv::db::Row_Values& r) {
                Mis_Record m = Credit_Record(r, kBForm);
                // a credit whose deal value is missing adds nothing; another
                // missing figure counts as nothing
                if (!r["DEALVAL_S"].IsNull() && !r["DEALVAL_B"].IsNull()) {
                    // OTH_INT_B lowers the last bracket and so raises the income. With deal values
                    // of 1000000 and 990000, 2000 earned, 500 for INT_S, 1500 for the six charges
                    // and a last bracket of 300 + 200 - 100, the income is 10000 + 2000 - 500 -
                    // 1500 - 400 = 9600 paise; a credit of 50 per cent gives 4800.
                    const qint64 income = (r["DEALVAL_S"].Paise() - r["DEALVAL_B"].Paise()) + r["EARNED_INT"].Paise() -
                                          r["INT_S"].Paise() -
                                          (r["VEV_S"].Paise() + r["TOT_S"].Paise() + r["TRF_S"].Paise() + r["VEV_B"].Paise() +
                                           r["TOT_B"].Paise() + r["TRF_B"].Paise()) -
                                          (r["TOT_EXP_B"].Paise() + r["TOT_EXP_S"].Paise() - r["OTH_INT_B"].Paise());
                    m.paise = Credited(orv::money::Percent_Of_Paise(income, r["DC_CREDIT_PERC"].Figure()));
                }
                // Pushed even without an amount, so the dealer still gets a row for the month.
                out.push_back(std::move(m));
            });
    }

    // Private-placement credits of the company's placements closed in the range.
    {
        orv::db::Sql_Filter f;
        f.And_Equal(QStringLiteral("CP_TEAM"), s.team).And_Equal(QStringLiteral("CP_LOCATION"), s.location);
        // A range ending on 31 March becomes "before 1 April", so a close date with a time of day
        // on the 31st counts too.
        QVariantList v{s.Credit_From(), s.Credit_To().addDays(1), s.company};  // both days included
        v += f.Values();
        orv::db::For_Each_Row(
            c,
            QStringLiteral("SELECT CP_DEALER AS DEALER, CP_TEAM AS TEAM, CP_LOCATION AS LOCATION, EM_NAME AS DEALER_NAME,"
                           " IS_CLOSE_DATE AS CREDIT_DATE, DL_FACE_VALUE,"
                           " DL_EFFECTIVE_PERCENT, DL_REFUND_AMT, CP_ADJUST_PERCENT"
                           " FROM QV_DEALSLIP JOIN QV_ISSUERMST ON IM_ID = DL_ISSUER"
                           " JOIN QV_ISSUE_SERIES ON IS_ISSUE_SERIES_ID = DL_ISSUE_SERIES_ID"
                           " JOIN QV_PLACEMENT_CREDITS ON CP_DL_TRXID = DL_TRXID"
                           " LEFT JOIN ZB_EMPMST ON EM_EMP_CODE = CP_DEALER"
                           " WHERE COALESCE(DL_STATUS, '') <> 'C' AND IS_CLOSE_DATE >= ? AND IS_CLOSE_DATE < ? AND DL_COMPANY = ?"
                           " AND COALESCE(CP_TEAM, '') <> '' AND COALESCE(CP_LOCATION, '') <> ''") +
                f.Sql(),
            v, [&](const orv::db::Row_Values& r) {
                Mis_Record m = Credit_Record(r, kPvtPlc);
                m.paise = Credited(Placement_Credit(r["DL_FACE_VALUE"].Paise(), r["DL_EFFECTIVE_PERCENT"].Figure(),
                                                    r["DL_REFUND_AMT"].Paise(), r["CP_ADJUST_PERCENT"].Figure()));
                out.push_back(std::move(m));
            });
    }

    // Fill_MIS_Grid compares each record with the one before it, so equal keys must stand
    // together. The code follows the name to keep two employees of one name apart; months sort as
    // dates, not as text.
    std::stable_sort(out.begin(), out.end(), [](const Mis_Record& a, const Mis_Record& b) {
        return std::tie(a.team, a.location, a.name, a.empCode, a.month, a.groupKey) <
               std::tie(b.team, b.location, b.name, b.empCode, b.month, b.groupKey);
    });
    return out;
}

std::map<QString, qint64> Tb_Figures(orv::db::Connection& c, int company, const QDate& fromMonth, const QDate& toMonth,
                                     bool memo, const orv::db::Sql_Filter& master) {
    std::map<QString, qint64> out;
    if (!fromMonth.isValid() || !toMonth.isValid() || fromMonth > toMonth) return out;
    orv::ledger::Gl_Selection gls;
    gls.master = master;
    gls.dummies = true;
    // Runs "00" to "98" of every month: all but the profit-and-loss run.
    const orv::ledger::Run_Range runs{{fromMonth, QStringLiteral("00")}, {toMonth, QStringLiteral("98")}, true};
    for (const orv::ledger::Gl_Balance& b : orv::ledger::Gl_Balances(c, company, runs, gls)) {
        // Memo movements are added on top of the balance only when asked. An income code with 200
        // debit and 900 credit nets to -700 and is turned to 700, the sign Mis_Amount_Sql gives.
        const qint64 net = b.dr - b.cr + (memo ? b.rangeMemoDr - b.rangeMemoCr : 0);
        out[b.glCode] = b.accType == QLatin1String("I") ? -net : net;
    }
    return out;
}

// Sums the ledger balances of the grouped GL codes by group. The selection's team and location
// play no part, so the figures are the whole company's. The group number becomes text, the form of
// the column keys.
std::vector<std::pair<QString, qint64>> Query_As_Per_TB(orv::db::Connection& c, const Mis_Selection& s) {
    orv::db::Sql_Filter master;
    master.And(orv::db::Sql_Filter::Literal("GM_MIS_EXPINC_GRP IS NOT NULL"));
    master.And(s.hiddenGb);
    const std::map<QString, qint64> figures = Tb_Figures(c, s.company, s.fromMonth, s.toMonth, s.memo, master);
    std::map<qint64, qint64> byGroup;
    if (!figures.empty())
        orv::db::For_Each_Row(c, QStringLiteral("SELECT GM_GLCODE, GM_MIS_EXPINC_GRP FROM ZB_GLMST WHERE GM_MIS_EXPINC_GRP IS NOT NULL"),
                              {}, [&](const orv::db::Row_Values& r) {
                                  const auto it = figures.find(r["GM_GLCODE"].Str());
                                  if (it != figures.end()) byGroup[r["GM_MIS_EXPINC_GRP"].Lng()] += it->second;
                              });
    std::vector<std::pair<QString, qint64>> out;
    for (const auto& [group, paise] : byGroup) out.emplace_back(QString::number(group), paise);
    return out;
}

QStringList Query_UnGrouped_GL(orv::db::Connection& c, int company, const QDate& from, const QDate& to,
                               const orv::db::Sql_Filter& hiddenGm) {
    // Every run counts here, the profit-and-loss run "99" too: the check
    // lists any balance row left outside the groups. A GL code whose dummy
    // flag is not set is not listed.
    orv::ledger::Gl_Selection gls;
    gls.master.And(orv::db::Sql_Filter::Literal("GM_MIS_EXPINC_GRP IS NULL AND GM_ACC_TYPE IN ('I', 'E') AND GM_DUMMY_FLG <> 'Y'"));
    gls.master.And(hiddenGm);
    QStringList out;
    for (const auto& [code, desc] : orv::ledger::Gls_With_Balance(c, company, from, to, gls, false))
        out << code + QLatin1Char(' ') + desc;
    return out;
}

namespace {
// The new column goes to the end, so the order of calls is the order on screen. The key is what
// ColIndex finds later; the column data is the print width.
void Append_Column(orv::ui::VSFlexGrid& g, const QString& key, const QString& caption, int width) {
    const int col = g.Cols();
    g.SetCols(col + 1);
    g.SetColKey(col, key);
    g.SetTextMatrix(0, col, caption);
    g.SetColWidth(col, width);
    g.SetColFormat(col, QStringLiteral("0.00"));
    g.SetColData(col, 8);
    g.SetColAlignment(col, 7);
}
} // namespace

// B-Form and Pvt.Plc stand right after Total Expenses but count as income, as their records carry
// type 'I'. The ledger read admits the same two group types, so its groups have a column here.
void Add_Group_Columns(orv::db::Connection& c, orv::ui::VSFlexGrid& g) {
    auto groups = [&](const char* type) {
        orv::db::For_Each_Row(c,
                              QStringLiteral("SELECT MG_GROUP_ID, MG_SHORT_DESC FROM ZB_MIS_EXPINC_GROUPS"
                                             " WHERE MG_EXP_INC_TYPE = ? ORDER BY MG_PRINT_ORDER, MG_GROUP_ID"),
                              {QString::fromLatin1(type)}, [&](const orv::db::Row_Values& r) {
                                  Append_Column(g, QString::number(r["MG_GROUP_ID"].Lng()), r["MG_SHORT_DESC"].Str(), 900);
                              });
    };
    groups("E");
    Append_Column(g, kTotExp, QStringLiteral("Total Expenses"), 1000);
    Append_Column(g, kBForm, QStringLiteral("B-Form"), 1000);
    Append_Column(g, kPvtPlc, QStringLiteral("Pvt.Plc"), 1000);
    groups("I");
    Append_Column(g, kTotInc, QStringLiteral("Total Income"), 1000);
    Append_Column(g, kPL, QStringLiteral("Profit / Loss"), 1000);
}

// Puts the grid back to one header row and the leading columns, then appends the rest. It has to
// run before each fill, which adds its rows below whatever is there.
void Init_MIS_Grid(orv::db::Connection& c, orv::ui::VSFlexGrid& g) {
    g.Subtotal(1);
    g.Clear();
    g.SetCols(mFirstGroup);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetSubtotalPosition(1);
    g.SetOutlineBar(1);
    g.SetOutlineCol(mCaption);
    struct Lead { const char* caption; int width; int print; bool hidden; };
    // In the order of the keys (Mis_Col), up to the first group.
    const Lead leads[mFirstGroup] = {{"Team\\Loc\\Emp", 2500, 25, false}, {"Team", 1000, 1, true}, {"Location", 1000, 1, true},
                          {"Emp ID", -1, 1, true},             {"Employee", 1000, 1, true}, {"Period", 1000, 8, false}};
    for (int col = mCaption; col < mFirstGroup; ++col) {
        g.SetTextMatrix(0, col, QString::fromUtf8(leads[col].caption));
        g.SetColWidth(col, leads[col].width);
        g.SetColData(col, leads[col].print);
        g.SetColHidden(col, leads[col].hidden);
        g.SetColKey(col, QString());
        g.SetColFormat(col, QString());
    }
    Add_Group_Columns(c, g);
    g.SetRowHeight(0, 500);
    g.SetCell(orv::ui::Grid_Cell::Font_Bold, 0, mCaption, 0, g.Cols() - 1, true);
}

// Works in three passes: records are folded into month rows in memory, the rows are written and
// subtotalled, and the captions are then set by outline level. An empty list leaves the grid as it
// was.
void Fill_MIS_Grid(orv::ui::VSFlexGrid& g, const std::vector<Mis_Record>& records) {
    if (records.empty()) return;
    const int totExp = g.ColIndex(kTotExp), totInc = g.ColIndex(kTotInc), pl = g.ColIndex(kPL);
    struct Month_Row {
        const Mis_Record* first;
        QString empCode;
        std::map<int, qint64> cells;
    };
    std::vector<Month_Row> rows;
    const Mis_Record* prev = nullptr;
    for (const Mis_Record& m : records) {
        if (!prev || m.team != prev->team || m.location != prev->location || m.name != prev->name ||
            m.empCode != prev->empCode || m.month != prev->month)
            rows.push_back({&m, m.empCode, {}});
        prev = &m;
        const int col = g.ColIndex(m.groupKey);
        // An amount without a column stops the fill instead of being lost; the grid has not been
        // changed yet at this point.
        if (col < mFirstGroup) throw std::runtime_error("No column for the management group " + m.groupKey.toStdString());
        Month_Row& row = rows.back();
        row.cells[col] += m.paise;
        // The amount goes in twice: into its group's column and into the total of its type.
        // Another type would reach the group column alone.
        if (m.type == QLatin1Char('E')) row.cells[totExp] += m.paise;
        else if (m.type == QLatin1Char('I')) row.cells[totInc] += m.paise;
    }
    int r = g.Rows();
    g.SetRows(r + static_cast<int>(rows.size()));
    for (auto& row : rows) {
        const Mis_Record& k = *row.first;
        // The caption column holds the team for now, because the team subtotal below groups by it.
        g.SetTextMatrix(r, mCaption, k.team);
        g.SetTextMatrix(r, mTeam, k.team);
        g.SetTextMatrix(r, mLoc, k.location);
        g.SetTextMatrix(r, mEmpId, row.empCode);
        g.SetTextMatrix(r, mEmpName, k.name);
        g.SetTextMatrix(r, mPeriod, k.month.toString(QStringLiteral("MMM-yyyy")));
        // The month shown, as a date, for the drill to the GL codes.
        g.SetRowData(r, k.month.isValid() ? QDate(k.month.year(), k.month.month(), 1) : QDate());
        // Expense less income: 700 against 1000 gives -300, so a surplus shows as negative.
        // Reading through [] also creates missing totals at 0, so all three are written in each
        // month row.
        row.cells[pl] = row.cells[totExp] - row.cells[totInc];
        for (const auto& [col, paise] : row.cells) g.SetTextMatrix(r, col, orv::money::PaiseText(paise));
        ++r;
    }

    g.Subtotal(1);
    g.SetSubtotalPosition(1);
    const int last = g.Cols() - 1;
    // From the widest group to the narrowest: all, team, location, employee. One call sums one
    // column, hence a loop for each level.
    for (int col = mFirstGroup; col <= last; ++col)
        g.Subtotal(2, -1, col, QStringLiteral("0.00"), QColor(), kRed, true, QStringLiteral("GrandTotal"));
    for (int col = mFirstGroup; col <= last; ++col)
        g.Subtotal(2, mCaption, col, QStringLiteral("0.00"), QColor(), kDarkBlue, true, QStringLiteral("%s"), mCaption);
    for (int col = mFirstGroup; col <= last; ++col)
        g.Subtotal(2, mLoc, col, QStringLiteral("0.00"), QColor(), kPurple, true, QStringLiteral("%s"), mCaption);
    for (int col = mFirstGroup; col <= last; ++col)
        g.Subtotal(2, mEmpName, col, QStringLiteral("0.00"), QColor(), kGreen, true, QStringLiteral("%s"), mCaption);

    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        if (!g.IsSubtotal(row)) {
            // Has to wait until the subtotals are made, as they read the team from here; month
            // rows show just their period.
            g.SetTextMatrix(row, mCaption, QString());
            continue;
        }
        switch (g.RowOutlineLevel(row)) {
        case lvEmp:
            g.SetTextMatrix(row, mCaption, g.TextMatrix(row, mEmpName));
            break;
        case lvLoc: {
            const QString loc = g.TextMatrix(row, mLoc);
            // Only the caption names a missing location; mLoc keeps the empty code.
            g.SetTextMatrix(row, mCaption, loc.isEmpty() ? kNoLocCaption : loc);
            break;
        }
        case lvTeam: {
            const QString team = g.TextMatrix(row, mCaption);
            // Copied before the caption is replaced, so mTeam keeps the code itself, empty for
            // lines without a team.
            g.SetTextMatrix(row, mTeam, team);
            g.SetTextMatrix(row, mCaption, team.isEmpty() ? kNoTeamCaption : team);
            break;
        }
        default:
            break;
        }
    }
}

// Goes directly below the header. Call it after Fill_MIS_Grid, which would clear this row's
// caption like that of any row that is not a subtotal.
void Add_As_Per_TB_Row(orv::ui::VSFlexGrid& g, const std::vector<std::pair<QString, qint64>>& tb) {
    const int row = g.FixedRows();
    g.AddItem({}, row);
    g.SetTextMatrix(row, mCaption, QStringLiteral("As Per TB"));
    g.SetCell(orv::ui::Grid_Cell::Font_Bold, row, mCaption, row, g.Cols() - 1, true);
    g.SetCell(orv::ui::Grid_Cell::Fore_Color, row, mCaption, row, g.Cols() - 1, kRed);
    for (const auto& [group, paise] : tb) {
        const int col = g.ColIndex(group);
        // A group without a column is passed over here, where Fill_MIS_Grid would throw. The
        // computed columns stay empty.
        if (col >= mFirstGroup && !Is_Computed_Key(group)) g.SetTextMatrix(row, col, orv::money::PaiseText(paise));
    }
}

} // namespace orv::mis
