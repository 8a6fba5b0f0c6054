/*
 * Prints one expense purchase voucher as a paged, fixed-width text file and shows it.
 * Write_EPV_Print runs three steps on one Epv_Print object, and their order matters: Body prints
 * the headings and lines and gathers the company, the net amount and the party's side, Total
 * prints those sums, and Annexure adds the reference, asset and vehicle details of each line. The
 * annexure loads up to three sections per line into members, and Block sets them side by side.
 * Reserve keeps the line count and repeats the firm and page headings on each new page.
 */
#include "expenses/reports/Epv_Print.h"
#include "platform/db/Reckon.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/View_Print.h"
#include "documents/reports/Voucher_Text.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/session/Business_Day.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Format.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace orv::expenses {

namespace {

constexpr int kLinesPerPage = 65;
const QString kRule(88, QLatin1Char('-'));

// The C locale keeps the month names English whatever the system language is. An invalid date
// gives an empty text, so its label still prints with nothing after it.
QString Day(const QDate& d, const char* format) {
    return d.isValid() ? QLocale::c().toString(d, QLatin1String(format)) : QString();
}

// A value of the annexure: one row of a section.
struct Annexure_Row {
    QString label, value;
};
using Section = std::vector<Annexure_Row>;  // row 0 the title; empty: not loaded

// A stored number as text, alike on every database ("15", "12.5").
QString Num_Text(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::Plain_Text(f.Figure()); }

// The index of the last row below the title: a title with three rows gives 3. An empty section and
// a bare title both give 0, so Has_Data treats both as nothing to print.
int Last_Index(const Section& s) { return s.empty() ? 0 : static_cast<int>(s.size()) - 1; }
bool Has_Data(const Section& s) { return Last_Index(s) >= 1; }

// One row per 20-character piece of a value (an empty value: one empty row).
void Add_Wrapped(Section& s, const QString& label, const QString& value) {
    // Each piece repeats the label, which is how Cell later tells that the rows belong to one
    // value. Twenty characters from column 26 end at 45, just short of the right half, which
    // starts at 46.
    for (const QString& piece : Wrap_Text(orv::shell::Printable_Text(value), 20)) s.push_back({label, piece});
}

// One print run: the file, the page and line counters and the net amount.
class Epv_Print {
public:
    // Keeps a reference to the file, which must stay open for the whole run.
    Epv_Print(orv::shell::Report_File& f, qint64 trxId) : f_(f), trxId_(trxId) {}

    // Prints the voucher's headings and its lines. Rows come sorted by serial number, so row 0,
    // which holds the party's side of the voucher, is read first and feeds Doc_Header; the other
    // rows are the lines.
    void Body() {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT t.TM_SRC_COMPANY, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_PERIOD, "
                               "t.TM_ENTERED_BY, t.TM_ENTRYDATE, t.TM_FINALISED_FLG, t.TM_SRNO, t.TM_GLCODE, "
                               "t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, g.GM_GLDESC, t.TM_PARTICULARS, t.TM_PARTYTYPE, "
                               "t.TM_PARTYCODE, t.TM_EXP_TYPE, t.TM_CHARGE_LOC, t.TM_CHARGE_TEAM "
                               "FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                               "WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
                {trxId_});
        // An unknown voucher prints no headings or lines here, and the net amount stays zero.
        if (rs.Eof()) return;
        f_.Print_Line();
        f_.Print_Coded_Line(g_PrnCondensedOff);
        // Has to be set before the first firm heading, and stays in a member because Reserve
        // prints that heading again on later pages.
        company_ = rs["TM_SRC_COMPANY"].Int();
        Firm_Heading();
        // Reads the current row without moving on, so the loop below still starts at the first
        // row.
        Doc_Header(rs);
        Page_Header();
        for (; !rs.Eof(); rs.MoveNext()) {
            // Row 0 is already in the document header. Skipping it also keeps the party's own
            // amount out of the net sum.
            if (rs["TM_SRNO"].Int() == 0) continue;
            const QString text = orv::shell::Printable_Text(rs["GM_GLDESC"].Str()).trimmed() + QLatin1Char('\n') +
                                 orv::shell::Printable_Text(rs["TM_PARTICULARS"].Str()).trimmed() + QLatin1Char('\n') +
                                 QStringLiteral("Exp Type : ") + Get_ExpType_Desc(rs["TM_EXP_TYPE"].Str());
            Reserve(1);
            At(1, QLatin1Char(' ') + Num_Text(rs["TM_SRNO"]) + QLatin1Char(' '));
            At(6, rs["TM_GLCODE"].Str());
            At(13, rs["TM_CHARGE_TEAM"].Str());
            At(18, rs["TM_CHARGE_LOC"].Str());
            // Description, particulars and expense type share one column: 40 characters from
            // column 23 end at 62, clear of the amount at 68.
            const QStringList pieces = Wrap_Text(text, 40);
            At(23, pieces.value(0).trimmed());
            const qint64 paise = rs["TM_AMOUNT_CONVERTED"].Paise();
            At(68, Format_Amount(orv::money::PaiseText(paise), 15, QStringLiteral("2")));
            At(86, rs["TM_DRCR_FLG"].Str());
            f_.Print_Line();
            for (int i = 1; i < pieces.size(); ++i) {
                // Continuation lines are reserved one at a time, so a long text can run on over
                // the page end under a fresh heading.
                Reserve(1);
                At(23, pieces[i].trimmed());
                f_.Print_Line();
            }
            // Debits add and credits subtract; a row with another flag is printed but leaves the
            // sum alone. Lines of 1000.00 D, 250.00 D and 50.00 C give 100000 + 25000 - 5000 =
            // 120000 paise, shown as the net of 1200.00.
            if (rs["TM_DRCR_FLG"].Str() == QLatin1String("D")) net_ += paise;
            else if (rs["TM_DRCR_FLG"].Str() == QLatin1String("C")) net_ -= paise;
        }
    }

    // Needs Body to have run, since the sum and the side are collected there. The letter beside
    // the amount is the side of row 0, not one worked out from the sign of the sum.
    void Total() {
        At(1, kRule);
        f_.Print_Line();
        f_.Print_Coded(g_PrnBoldOn);
        At(24, QStringLiteral("Net Amount"));
        At(68, Format_Amount(orv::money::PaiseText(net_), 15, QStringLiteral("2")));
        At(87, partySide_);
        f_.Print_Coded(g_PrnBoldOff);
        f_.Print_Line();
        f_.Print_Line(kRule);
    }

    // Goes through the voucher lines a second time, without row 0, and prints one block of details
    // for each.
    void Annexure() {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT t.TM_GLCODE, g.GM_GLDESC, g.GM_VM_REF, g.GM_ASSET_ADDITION, t.TM_SRNO "
                               "FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                               "WHERE t.TM_TRXID = ? AND t.TM_SRNO <> 0 ORDER BY t.TM_SRNO"),
                {trxId_});
        if (rs.Eof()) return;
        Reserve(1);
        At(1, QStringLiteral("Annexure"));
        f_.Print_Line();
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString gl = rs["TM_GLCODE"].Str();
            const int srNo = rs["TM_SRNO"].Int();
            // All three sections are assigned anew for every line, with an empty one where the GL
            // account asks for no asset or vehicle data. Otherwise the details of an earlier line
            // would show up again under this one.
            gl_ = GL_Refs(gl, srNo);
            asset_ = rs["GM_ASSET_ADDITION"].Str() == QLatin1String("Y") ? Asset_Rows(gl, srNo) : Section{};
            vehicle_ = !rs["GM_VM_REF"].IsNull() ? Vehicle_Rows(gl, srNo) : Section{};
            Block(rs["GM_GLDESC"].Str(), gl);
        }
    }

private:
    // "At column n": a line already at or past n is ended first.
    void At(int column, const Coded_Text& text) { Print_At(f_, column, text); }

    void Reserve(int n) {
        // Call this before printing the lines. With 64 lines used, one more makes 65 and still
        // fits; with 65 used it starts a new page, where the count becomes 3 for the firm heading,
        // 4 for the page heading and 1 for the line, so 8. The count must go back to zero before
        // the headings, as they add their own lines.
        if (lines_ + n > kLinesPerPage) {
            f_.Print_Coded_Line(g_PrnFormFeed);
            lines_ = 0;
            Firm_Heading();
            Page_Header();
        }
        lines_ += n;
    }

    // Bold goes on before the company name and off after the dashes below it, so both lines are
    // bold. The three lines are added to the count here, so callers must not reserve them.
    void Firm_Heading() {
        At(34, g_PrnBoldOn + Get_Company_Name(company_));
        f_.Print_Line();
        At(34, QString(19, QLatin1Char('-')) + g_PrnBoldOff);
        f_.Print_Line();
        At(32, QStringLiteral("Expense Purchase Voucher"));
        f_.Print_Line();
        lines_ += 3;
    }

    void Page_Header() {
        At(1, QStringLiteral("Page No     : ") + QString::number(page_));
        At(63, QStringLiteral("Print Date   : ") +
                   QLocale::c().toString(orv::session::Business_Now(), QStringLiteral("dd-MMM-yyyy HH:mm")));
        f_.Print_Line();
        f_.Print_Line(kRule);
        At(1, QStringLiteral("SrNo"));
        At(6, QStringLiteral("GLCode"));
        At(13, QStringLiteral("Team"));
        At(18, QStringLiteral("Loc"));
        At(23, QStringLiteral("Particulars"));
        At(71, QStringLiteral("Amount (Rs.)"));
        At(84, QStringLiteral("Dr/Cr"));
        f_.Print_Line();
        f_.Print_Line(kRule);
        // Moves on only after the number is printed, so the first page shows 1 and each call from
        // Reserve shows the next.
        ++page_;
        lines_ += 4;
    }

    // Prints the voucher's own data once, above the first page heading; later pages do not repeat
    // it. With empty particulars the first page starts at 3 + 5 + 2 + 2 + 4 = 16 lines, counting
    // both headings.
    void Doc_Header(orv::db::Recordset& rs) {
        const QString flag = rs["TM_FINALISED_FLG"].Str();
        // The length test is needed because contains() also accepts an empty text and pairs such
        // as "NY". Those leave the status blank.
        const QString status = QStringLiteral("NYC").contains(flag) && flag.size() == 1 ? Doc_Status_Text(flag) : QString();
        f_.Print_Line();
        At(1, QStringLiteral("TrxType     : ") + rs["TM_TRXTYPE"].Str());
        At(63, QStringLiteral("Entered By   : ") + rs["TM_ENTERED_BY"].Str());
        f_.Print_Line();
        At(1, QStringLiteral("Doc No      : ") +
                  (rs["TM_DOCNO"].IsNull() ? QString() : QString::number(rs["TM_DOCNO"].Lng())));
        At(63, QStringLiteral("Entered Date : ") + Day(rs["TM_ENTRYDATE"].Date(), "dd-MMM-yyyy"));
        f_.Print_Line();
        At(1, QStringLiteral("Doc Date    : ") + Day(rs["TM_DOCDATE"].Date(), "dd-MMM-yyyy"));
        At(63, QStringLiteral("Status       : ") + status);
        f_.Print_Line();
        At(1, QStringLiteral("Period      : ") + Day(rs["TM_PERIOD"].Date(), "MMM-yyyy"));
        f_.Print_Line();
        lines_ += 5;
        // Without a row 0 the first row is an ordinary line, so the party lines are left out and
        // the side in the total stays empty.
        if (rs["TM_SRNO"].Int() != 0) return;
        partySide_ = rs["TM_DRCR_FLG"].Str();
        const QString type = rs["TM_PARTYTYPE"].Str();
        // A row without a party type has no code to look up, so its particulars stand in as the
        // name.
        const QString party = (type.isEmpty() ? rs["TM_PARTICULARS"].Str() : Get_Party_Name(type, rs["TM_PARTYCODE"].Str()))
                                  .trimmed();
        At(1, QStringLiteral("Party    : ") + party.left(46));
        f_.Print_Line();
        At(1, QStringLiteral("GL Code     : ") + rs["TM_GLCODE"].Str().trimmed() + QLatin1Char(' ') +
                  rs["GM_GLDESC"].Str().trimmed());
        f_.Print_Line();
        lines_ += 2;
        const QString particulars = orv::shell::Printable_Text(rs["TM_PARTICULARS"].Str()).trimmed();
        // Empty particulars still take two lines, the label and a blank one.
        const QStringList pieces = particulars.isEmpty() ? QStringList{QString(), QString()} : Wrap_Text(particulars, 46);
        for (int i = 0; i < pieces.size(); ++i) {
            Reserve(1);
            // The label is 14 characters long and later pieces get 14 blanks, so the text starts
            // at column 15 on every line.
            At(1, (i == 0 ? QStringLiteral("Particulars : ") : QString(14, QLatin1Char(' '))) + pieces[i].trimmed());
            f_.Print_Line();
        }
    }

    // ---- the annexure of one line

    Section GL_Refs(const QString& gl, int srNo) {
        // The title goes in first, so index 0 is the title in every section that has rows. If no
        // row is found or no value is filled, the title stays alone and Has_Data skips the
        // section.
        Section s{{QStringLiteral("GL Referances"), QString()}};
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT g.GM_REF1, g.GM_REF2, g.GM_REF3, g.GM_REF4, t.TM_REFNO1, t.TM_REFNO2, t.TM_REFNO3, "
                               "t.TM_REFNO4, g.GM_DATE1, g.GM_DATE2, g.GM_DATE3, t.TM_REFDATE1, t.TM_REFDATE2, "
                               "t.TM_REFDATE3, ex.EP_DESC AS EXPType, t.TM_TEL_MOBILE, em.EM_NAME, t.TM_IP_FROM, "
                               "t.TM_IP_TO FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                               "LEFT JOIN ZB_FIN_EXPTYPES ex ON ex.EP_EXPCODE = t.TM_EXP_TYPE "
                               "LEFT JOIN ZB_EMPMST em ON em.EM_EMP_CODE = t.TM_EMP_NO "
                               "WHERE t.TM_TRXID = ? AND t.TM_GLCODE = ? AND t.TM_SRNO = ?"),
                {trxId_, gl, srNo});
        if (rs.Eof()) return s;
        // An empty value counts as none: the line-details dialog stores
        // empty texts for the references it did not ask.
        auto has = [&](const char* col) { return !rs[QLatin1String(col)].Str().isEmpty(); };
        // The captions come from the GL account and the values from the voucher line, paired by
        // number: TM_REFNO2 prints under the caption in GM_REF2. Unfilled references leave no row.
        for (int i = 1; i <= 4; ++i) {
            const QByteArray ref = "TM_REFNO" + QByteArray::number(i);
            if (has(ref.constData()))
                Add_Wrapped(s, rs[QStringLiteral("GM_REF%1").arg(i)].Str(), rs[QLatin1String(ref)].Str());
        }
        for (int i = 1; i <= 3; ++i) {
            // The name is kept in a variable because the Latin-1 view made from it does not own
            // its characters.
            const QByteArray date = "TM_REFDATE" + QByteArray::number(i);
            if (!rs[QLatin1String(date)].IsNull())
                s.push_back({rs[QStringLiteral("GM_DATE%1").arg(i)].Str(),
                             Day(rs[QLatin1String(date)].Date(), "dd/MM/yyyy")});
        }
        if (has("EXPType")) Add_Wrapped(s, QStringLiteral("Expense Type"), rs["EXPType"].Str());
        if (has("TM_TEL_MOBILE")) s.push_back({QStringLiteral("Phone/Mobile"), rs["TM_TEL_MOBILE"].Str()});
        if (has("EM_NAME")) Add_Wrapped(s, QStringLiteral("Employee"), rs["EM_NAME"].Str());
        if (!rs["TM_IP_FROM"].IsNull())
            s.push_back({QStringLiteral("Period From"), Day(rs["TM_IP_FROM"].Date(), "dd/MM/yyyy")});
        if (!rs["TM_IP_TO"].IsNull()) s.push_back({QStringLiteral("Period To"), Day(rs["TM_IP_TO"].Date(), "dd/MM/yyyy")});
        return s;
    }

    // The asset the line adds: the register's row once capitalised, else the
    // row waiting for capitalisation.
    Section Asset_Rows(const QString& gl, int srNo) {
        orv::db::Recordset rs(App_Conn());
        // The order decides which row wins: the second table is read only when the first has none.
        // One recordset serves both, so after the loop it stands on the row found or at the end.
        for (const char* table : {"ZB_FA_ASSETS_HEADER", "ZB_FA_ASSETS_HEADER_TEMP"}) {
            // A table name cannot be a bound parameter, so it is put in from the fixed list above;
            // the keys are bound. Left joins keep the asset when a category, group, location or
            // tax group is not found.
            rs.Open(QStringLiteral(
                        "SELECT a.AH_SHORT_DESC, a.AH_IN_SERVICE_DATE, a.AH_TANGIBLE_FLG, a.AH_SUPPLIER_NAME, "
                        "a.AH_PARENT_LEASEID, c.FC_CAT_NAME AS ASSET_CATEGORY, sm.SM_DESC AS ASSET_GRP, "
                        "a.AH_DEPRE_RATE, a.AH_BASIS_FLG, a.AH_DEPRE_ACC, a.AH_ACCDEPRE_ACC, tg.TG_DESC, a.AH_QUANTITY, "
                        "s1.SL_DESC AS SUBLOC1, s2.SL_DESC AS SUBLOC2, a.AH_WARRANTY_SUPL, a.AH_WARRANTY_FROMDATE, "
                        "a.AH_WARRANTY_TODATE, a.AH_WARRANTY_YN, a.AH_WARRANTY_SRNO "
                        "FROM %1 a JOIN ZB_FIN_TRXMAIN t ON t.TM_TRXID = a.AH_TRXID AND t.TM_SRNO = a.AH_SRNO "
                        "LEFT JOIN ZB_ASSET_SUBLOC1 s1 ON s1.SL_CODE = a.AH_SUBLOC1 "
                        "LEFT JOIN ZB_ASSET_SUBLOC2 s2 ON s2.SL_CODE = a.AH_SUBLOC2 "
                        "LEFT JOIN ZB_FA_CATEGORIES c ON c.FC_CATEGORY_ID = a.AH_ASSET_CAT_ID "
                        "LEFT JOIN ZB_SUNDRYMST sm ON sm.SM_RECTYPE = 31 AND sm.SM_CODE = a.AH_ASSET_GRP "
                        "LEFT JOIN ZB_FA_TAXGROUP tg ON tg.TG_TAXGROUP = a.AH_TAXBLOCK "
                        "WHERE a.AH_TRXID = ? AND t.TM_GLCODE = ? AND t.TM_SRNO = ?")
                        .arg(QLatin1String(table)),
                    {trxId_, gl, srNo});
            if (!rs.Eof()) break;
        }
        if (rs.Eof()) return {};
        // A flag that matches neither letter gives a blank, not "No". The letters are passed in
        // because the tangible flag uses T and I, the warranty flag Y and N.
        const auto yes_no = [](const QString& flag, const char* yes, const char* no) {
            return flag == QLatin1String(yes) ? QStringLiteral("Yes") : flag == QLatin1String(no) ? QStringLiteral("No")
                                                                                                 : QString();
        };
        Section s{{QStringLiteral("Asset Details"), QString()}};
        Add_Wrapped(s, QStringLiteral("Description"), rs["AH_SHORT_DESC"].Str());
        s.push_back({QStringLiteral("InService Date"), Day(rs["AH_IN_SERVICE_DATE"].Date(), "dd-MMM-yyyy")});
        s.push_back({QStringLiteral("Tangible"), yes_no(rs["AH_TANGIBLE_FLG"].Str(), "T", "I")});
        Add_Wrapped(s, QStringLiteral("Supplier"), rs["AH_SUPPLIER_NAME"].Str());
        const QString residual = QStringLiteral("Residual Payment Against\r") + QString(45, QLatin1Char(' ')) +
                                 QStringLiteral("Terminated Leased Assets");
        // The lookup runs only when a leased asset is named; otherwise one row with an empty value
        // is kept.
        Add_Wrapped(s, residual, rs["AH_PARENT_LEASEID"].IsNull() ? QString() : Leased_Asset_Desc(Num_Text(rs["AH_PARENT_LEASEID"])));
        Add_Wrapped(s, QStringLiteral("Category"), rs["ASSET_CATEGORY"].Str());
        Add_Wrapped(s, QStringLiteral("Asset Group"), rs["ASSET_GRP"].Str());
        s.push_back({QStringLiteral("Deprn Rate"), Num_Text(rs["AH_DEPRE_RATE"])});
        const QString basis = rs["AH_BASIS_FLG"].Str();
        s.push_back({QStringLiteral("Basis"), basis == QLatin1String("C")   ? QStringLiteral("Cost")
                                              : basis == QLatin1String("R") ? QStringLiteral("W.D.V")
                                                                            : QString()});
        s.push_back({QStringLiteral("Dep Code"), rs["AH_DEPRE_ACC"].Str()});
        s.push_back({QStringLiteral("AccDep Code"), rs["AH_ACCDEPRE_ACC"].Str()});
        s.push_back({QStringLiteral("Tax Group"), rs["TG_DESC"].Str()});
        s.push_back({QStringLiteral("Quantity"), Num_Text(rs["AH_QUANTITY"])});
        Add_Wrapped(s, QStringLiteral("Sublocation"), rs["SUBLOC1"].Str() + QLatin1Char(' ') + rs["SUBLOC2"].Str());
        const QString warranty = yes_no(rs["AH_WARRANTY_YN"].Str(), "Y", "N");
        s.push_back({QStringLiteral("Warranty"), warranty});
        // The four warranty rows follow only a clear yes; a "No" or a blank flag ends the section
        // here.
        if (warranty == QLatin1String("Yes")) {
            Add_Wrapped(s, QStringLiteral("Warranty Supplier"), rs["AH_WARRANTY_SUPL"].Str());
            s.push_back({QStringLiteral("Warranty From"), Day(rs["AH_WARRANTY_FROMDATE"].Date(), "dd/MM/yyyy")});
            s.push_back({QStringLiteral("Warranty To"), Day(rs["AH_WARRANTY_TODATE"].Date(), "dd/MM/yyyy")});
            s.push_back({QStringLiteral("Warranty SrNo"), rs["AH_WARRANTY_SRNO"].Str()});
        }
        return s;
    }

    QString Leased_Asset_Desc(const QString& code) {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT LA_DESCRIPTION FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = ?"), {code});
        // An unknown code gives an empty text, so the row prints without a value.
        return rs.Eof() ? QString() : rs["LA_DESCRIPTION"].Str();
    }

    Section Vehicle_Rows(const QString& gl, int srNo) {
        orv::db::Recordset rs(App_Conn());
        // The vehicle code is cast to text because it is compared with a code column that also
        // holds text. The left join keeps the repair data when no vehicle matches.
        rs.Open(QStringLiteral("SELECT d.VM_ASSET_CODE, v.VH_DESC, d.VM_CURRENT_KM, d.VM_PREV_KM, d.VM_RM_TYPE, d.VM_RM_QTY, "
                               "ex.EP_DESC, d.VM_RM_EXPTYPE FROM ZB_FIN_VM_DETAILS d JOIN ZB_FIN_TRXMAIN t "
                               "ON t.TM_TRXID = d.VM_TM_TRXID AND t.TM_SRNO = d.VM_TM_SRNO "
                               "LEFT JOIN ZB_FIN_VEHICLES v ON CAST(v.VH_CODE AS VARCHAR(10)) = d.VM_ASSET_CODE "
                               "LEFT JOIN ZB_FIN_EXPTYPES ex ON ex.EP_EXPCODE = d.VM_RM_EXPTYPE "
                               "WHERE d.VM_TM_TRXID = ? AND t.TM_GLCODE = ? AND t.TM_SRNO = ?"),
                {trxId_, gl, srNo});
        // Returns a section without even a title, which Has_Data treats like a bare title.
        if (rs.Eof()) return {};
        const QString type = rs["VM_RM_TYPE"].Str();
        Section s{{QStringLiteral("Vehicle Details"), QString()}};
        Add_Wrapped(s, QStringLiteral("Vehicle Code"), rs["VH_DESC"].Str());
        s.push_back({QStringLiteral("Current KM"), Num_Text(rs["VM_CURRENT_KM"])});
        s.push_back({QStringLiteral("Previous KM"), Num_Text(rs["VM_PREV_KM"])});
        s.push_back({QStringLiteral("Type of Repair"), type == QLatin1String("S")   ? QStringLiteral("Service")
                                                       : type == QLatin1String("R") ? QStringLiteral("Repair")
                                                                                    : QString()});
        s.push_back({QStringLiteral("Expense Type"), rs["EP_DESC"].Str()});
        s.push_back({QStringLiteral("Quantity"), Num_Text(rs["VM_RM_QTY"])});
        return s;
    }

    // A cell of the block: row k of a section, at the left (label 1, colon
    // 25, value 26) or the right (46, 70, 71). The label and its colon are
    // written once for the pieces of one value.
    struct Placed {
        // Both pointers are borrowed: the section is a member of the print object and the label is
        // a local of Block, so a Placed must not be kept after Block returns.
        const Section* section = nullptr;
        int k = 0;
        QString* previous = nullptr;
    };

    void Cell(const Placed& p, int labelCol) {
        const Annexure_Row& row = (*p.section)[p.k];
        // Row 0 is the bold title and gets no colon. Below it the label is written only when it
        // differs from the one above, so a value wrapped into three pieces shows it once. Two
        // neighbouring entries with equal labels would therefore look like one value.
        if (p.k == 0) {
            At(labelCol, g_PrnBoldOn + row.label + g_PrnBoldOff);
        } else if (row.label != *p.previous) {
            At(labelCol, row.label);
            At(labelCol + 24, QStringLiteral(":"));
        }
        At(labelCol + 25, row.value);
        *p.previous = row.label;
    }

    // Arranges the loaded sections of one line in two columns and prints them row by row, under a
    // title with the GL description and code.
    void Block(const QString& glDesc, const QString& gl) {
        const int nG = Has_Data(gl_) ? Last_Index(gl_) : 0, nA = Has_Data(asset_) ? Last_Index(asset_) : 0,
                  nV = Has_Data(vehicle_) ? Last_Index(vehicle_) : 0;
        const bool g = Has_Data(gl_), a = Has_Data(asset_), v = Has_Data(vehicle_);
        QString prevG, prevA, prevV;
        // The left and the right column of each index.
        std::vector<Placed> left, right;
        // Runs from 0 up to and including n, so the title row is placed as well. Each section has
        // its own last label, so the left and right halves do not disturb each other when rows are
        // printed in turn.
        auto column = [](std::vector<Placed>& out, const Section& s, int n, QString* prev) {
            for (int k = 0; k <= n; ++k) out.push_back({&s, k, prev});
        };
        // References take the left half if there are any, else the asset, else the vehicle.
        if (g) column(left, gl_, nG, &prevG);
        // With all three present, the vehicle follows below the references, as the asset fills the
        // right half.
        if (g && a && v) column(left, vehicle_, nV, &prevV);
        if (!g && a) column(left, asset_, nA, &prevA);
        if (!g && !a && v) column(left, vehicle_, nV, &prevV);
        if (a && g) column(right, asset_, nA, &prevA);
        // True when exactly one of references and asset is present, the only case with the right
        // half free for the vehicle. With both it is already on the left, and with neither it is
        // the left column itself, so it is never placed twice.
        if (v && (g != a)) column(right, vehicle_, nV, &prevV);
        if (g || a || v) {
            Reserve(2);
            f_.Print_Line();
            At(1, g_PrnBoldOn + g_PrnUnderlineOn + glDesc + QStringLiteral(" (") + gl + QStringLiteral(")") +
                      g_PrnUnderlineOff + g_PrnBoldOff);
            f_.Print_Line();
            Reserve(1);
            f_.Print_Line();
        }
        // The longer column sets the number of rows: 3 reference rows and 7 vehicle rows on the
        // left against 16 asset rows on the right give 15 as the last index.
        const int last = static_cast<int>(std::max(left.size(), right.size())) - 1;
        if (last < 0) {
            Reserve(1);  // a line without annexure data still takes its line
            return;
        }
        for (int r = 0; r <= last; ++r) {
            Reserve(1);
            // The left cell has to come first, as the line is written from left to right. Past the
            // end of the shorter column, only the other half is printed.
            if (r < static_cast<int>(left.size())) Cell(left[r], 1);
            if (r < static_cast<int>(right.size())) Cell(right[r], 46);
            f_.Print_Line();
        }
    }

    orv::shell::Report_File& f_;
    qint64 trxId_;
    // The line count covers the current page only, while the page number is the one to print next.
    int page_ = 1, lines_ = 0, company_ = 0;
    qint64 net_ = 0;  // paise: debits less credits
    // The side letter of row 0, kept from the document header for the total; empty when there is
    // no such row.
    QString partySide_;
    // The sections of the line being printed. Block holds pointers to them, so they may change
    // only between two blocks.
    Section gl_, asset_, vehicle_;
};

} // namespace

// Writes the voucher to a file with a fixed name and returns its path. The path is empty unless
// the whole print went through.
QString Write_EPV_Print(qint64 trxId) {
    QString path;
    Run_Print([&] {
        orv::ui::Wait_Cursor wait;
        orv::shell::Report_File f(g_AppDataPath + QStringLiteral("\\EPV.txt"));
        // The codes must be set up before Body, which prints the first of them.
        Init_Printer_Codes();
        Epv_Print print(f, trxId);
        // The total needs the sum and side that Body collects, and the annexure continues on the
        // same page count.
        print.Body();
        print.Total();
        print.Annexure();
        f.Print_Coded_Line(g_PrnCondensedOff);
        f.Print_Coded_Line(g_PrnFormFeed);
        f.Close();
        // Set as the last step, after the file is closed, so a print that stops earlier leaves the
        // path empty.
        path = f.Path();
    });
    return path;
}

void Print_EPV(qint64 trxId, const QString& /*partyType*/) {
    const QString path = Write_EPV_Print(trxId);
    // An empty path means the print did not finish, so there is nothing to show.
    if (!path.isEmpty()) View_Print::show_dialog(path);
}

} // namespace orv::expenses
