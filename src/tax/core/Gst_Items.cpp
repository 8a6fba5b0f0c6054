#include "tax/core/Gst_Items.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Grid_Format.h"


namespace orv::tax {

namespace {

QVariant Opt(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant Date_Value(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

std::optional<double> Opt_Field(const orv::db::Field& f) {
    return f.IsNull() ? std::nullopt : std::optional<double>(f.Dbl());
}

} // namespace

Gst_Doc_State Read_Doc_State(orv::db::Connection& c, int trxId, bool lock) {
    // Row 0 carries the status of a bank, cash or expense voucher; a document
    // without one is judged by its first line.
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TM_STATUS, TM_FINALISED_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? "
                           "AND TM_SRNO = (SELECT MIN(TM_SRNO) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?)") +
                (lock ? c.ForUpdate() : QString()),
            {trxId, trxId});
    Gst_Doc_State s;
    if (rs.Eof()) return s;
    s.exists = true;
    s.reversed = rs[QStringLiteral("TM_STATUS")].Str().trimmed() == QLatin1String("R");
    s.cancelled = rs[QStringLiteral("TM_FINALISED_FLG")].Str().trimmed() == QLatin1String("C");
    return s;
}

QString Not_Live_Message(const Gst_Doc_State& state) {
    if (!state.exists) return QStringLiteral("No Transaction Found");
    if (state.reversed) return QStringLiteral("Document is reversed, GST details cannot be updated.");
    if (state.cancelled) return QStringLiteral("Document is cancelled, GST details cannot be updated.");
    return QString();
}

void Replace_Gst_Items(orv::db::Connection& c, int trxId, const Gst_Doc_Header& h, const std::vector<Gst_Item>& items) {
    const Gst_Doc_State state = Read_Doc_State(c, trxId, true);
    if (!state.Live()) throw orv::db::DbError(kGstDocNotLive, Not_Live_Message(state));
    Delete_Gst_Items(c, trxId);
    for (const Gst_Item& i : items) {
        if (i.code.trimmed().isEmpty()) continue;
        const bool credit = i.Full_Credit();
        const QVariant none;
        orv::db::Row(QStringLiteral("HC_FIN_GST_BILL_SUMMARY"))
            .Set({{"GC_TRXID", trxId},
                  {"GC_SRNO", i.srNo},
                  {"TM_SRC_COMPANY", h.company},
                  {"TM_YEAR", h.year},
                  {"TM_TRXTYPE", h.trxType},
                  {"TM_DOCNO", h.docNo},
                  {"TM_DOCDATE", Date_Value(h.docDate)},
                  {"TM_DOCCODE", h.docCode},
                  {"TM_PARTYTYPE", i.partyType},
                  {"TM_PARTYCODE", i.partyCode},
                  {"TM_PARTY_GSTIN", i.partyGstin},
                  {"TM_BILLNO", i.billNo},
                  {"TM_BILLDATE", Date_Value(i.billDate)},
                  {"TM_HOMESTATE", i.homeState},
                  {"TM_PARTYSTATE", i.partyState},
                  {"TM_GST_SUPPLY_TYPE", i.gstSupplyType},
                  {"GC_SUPPLY_ID", i.supplyId ? QVariant(*i.supplyId) : QVariant()},
                  {"GC_SUPPLY_TYPE", i.supplyKind},
                  {"GC_SAC_HSN_CODE", i.code.trimmed()},
                  {"GC_DESC", i.description},
                  {"GC_QTY", Opt(i.qty)},
                  {"GC_RATE_AMT", Opt(i.rate)},
                  {"GC_UQC", i.unit},
                  {"GC_TOT", Opt(i.total)},
                  {"GC_DISCOUNT", Opt(i.discount)},
                  {"GC_TAXABLE_AMT", Opt(i.taxable)},
                  {"GC_CGST_RATE_PERC", i.cgstRate},
                  {"GC_CGST_AMT", Opt(i.cgstAmt)},
                  {"GC_SGST_RATE_PERC", i.sgstRate},
                  {"GC_SGST_AMT", Opt(i.sgstAmt)},
                  {"GC_IGST_RATE_PERC", i.igstRate},
                  {"GC_IGST_AMT", Opt(i.igstAmt)},
                  {"GC_CESS_RATE_PERC", i.cessRate},
                  {"GC_CESS_AMT", Opt(i.cessAmt)},
                  {"GC_NET_AMT", Opt(i.netAmt)},
                  {"GC_INPUT_CR_AVBL", i.inputCredit},
                  {"GC_INPUT_TYPE", i.inputType},
                  {"GC_CREDIT_PERC", i.creditPercent},
                  {"GC_IGST_CREDIT", credit ? Opt(i.igstAmt) : none},
                  {"GC_CGST_CREDIT", credit ? Opt(i.cgstAmt) : none},
                  {"GC_SGST_CREDIT", credit ? Opt(i.sgstAmt) : none},
                  {"GC_CESS_CREDIT", credit ? Opt(i.cessAmt) : none},
                  {"GC_EXP_GLCODE", i.expenseGl},
                  {"GC_CGST_GLCODE", i.cgstGl},
                  {"GC_SGST_GLCODE", i.sgstGl},
                  {"GC_IGST_GLCODE", i.igstGl},
                  {"GC_CESS_GLCODE", i.cessGl},
                  {"GC_NARRATION", i.narration},
                  {"GC_RCM_TYPE", i.rcmType},
                  {"HS_INWARD_TYPE", i.inwardType}})
            .Insert(c);
    }
}

void Delete_Gst_Items(orv::db::Connection& c, int trxId) {
    c.Execute(QStringLiteral("DELETE FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ?"), {trxId});
}

std::vector<Gst_Item> Read_Gst_Items(orv::db::Connection& c, int trxId) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT * FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ? ORDER BY GC_SRNO"), {trxId});
    std::vector<Gst_Item> out;
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        auto s = [&rs](const char* name) { return rs[QString::fromLatin1(name)].Str(); };
        auto o = [&rs](const char* name) { return Opt_Field(rs[QString::fromLatin1(name)]); };
        auto d = [&rs](const char* name) { return rs[QString::fromLatin1(name)].Dbl(); };
        Gst_Item i;
        i.srNo = rs[QStringLiteral("GC_SRNO")].Int();
        i.gstSupplyType = s("TM_GST_SUPPLY_TYPE");
        i.partyType = s("TM_PARTYTYPE");
        i.partyCode = s("TM_PARTYCODE");
        i.partyGstin = s("TM_PARTY_GSTIN");
        i.billNo = s("TM_BILLNO");
        i.billDate = rs[QStringLiteral("TM_BILLDATE")].Date();
        i.homeState = s("TM_HOMESTATE");
        i.partyState = s("TM_PARTYSTATE");
        if (!rs[QStringLiteral("GC_SUPPLY_ID")].IsNull()) i.supplyId = rs[QStringLiteral("GC_SUPPLY_ID")].Int();
        i.supplyKind = s("GC_SUPPLY_TYPE");
        i.code = s("GC_SAC_HSN_CODE");
        i.description = s("GC_DESC");
        i.qty = o("GC_QTY");
        i.rate = o("GC_RATE_AMT");
        i.unit = s("GC_UQC");
        i.total = o("GC_TOT");
        i.discount = o("GC_DISCOUNT");
        i.taxable = o("GC_TAXABLE_AMT");
        i.cgstRate = d("GC_CGST_RATE_PERC");
        i.sgstRate = d("GC_SGST_RATE_PERC");
        i.igstRate = d("GC_IGST_RATE_PERC");
        i.cessRate = d("GC_CESS_RATE_PERC");
        i.cgstAmt = o("GC_CGST_AMT");
        i.sgstAmt = o("GC_SGST_AMT");
        i.igstAmt = o("GC_IGST_AMT");
        i.cessAmt = o("GC_CESS_AMT");
        i.netAmt = o("GC_NET_AMT");
        i.inputCredit = s("GC_INPUT_CR_AVBL");
        i.inputType = s("GC_INPUT_TYPE");
        i.creditPercent = s("GC_CREDIT_PERC");
        i.expenseGl = s("GC_EXP_GLCODE");
        i.cgstGl = s("GC_CGST_GLCODE");
        i.sgstGl = s("GC_SGST_GLCODE");
        i.igstGl = s("GC_IGST_GLCODE");
        i.cessGl = s("GC_CESS_GLCODE");
        i.narration = s("GC_NARRATION");
        i.rcmType = s("GC_RCM_TYPE");
        i.inwardType = s("HS_INWARD_TYPE");
        out.push_back(std::move(i));
    }
    return out;
}

bool Read_Amount_Cell(const QString& text, std::optional<double>& value) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        value.reset();
        return true;
    }
    double v = 0;
    if (!orv::ui::grid::Parse_Number(t, &v)) return false;
    value = v;
    return true;
}

} // namespace orv::tax
