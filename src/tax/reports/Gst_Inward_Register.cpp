#include "tax/reports/Gst_Inward_Register.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Grid_Format.h"
#include "schema/Schema.h"
#include "tax/core/Gst_Items.h"

#include <QHash>
#include <QSet>

namespace orv::tax {

namespace {

const Register_Heading kHeadings[kRegisterColumns] = {
    {"Document Type", 1000}, {"HomeState_code", 800}, {"Homestate", 1000}, {"TrxType", 800},
    {"Document No", 800}, {"Document Date", 1000}, {"Partytype ", 800}, {"Party Code", 800},
    {"Party Name", 1200}, {"GSTIN ", 1000}, {"Party Statecode", 800}, {"Party State", 1000},
    {"Bill No", 800}, {"Bill Date", 800}, {"Bill Amount", 800}, {"Goods/Service", 800},
    {"Inward Type", 800}, {"HSN/SAC", 1000}, {"Qty", 800}, {"UQC", 800},
    {"Rate", 800}, {"Gross Amount", 1000}, {"Discount", 1000}, {"Taxable Amount", 1000},
    {"GST Rate", 800}, {"Cess Rate", 800}, {"IGST Amt", 800}, {"CGST Amt", 800},
    {"SGST Amt", 800}, {"Cess Amt", 800}, {"Net Amt", 1000}, {"Tax Type", 1000},
    {"Registration Type", 1000}, {"Input Credit Y/N", 800}, {"Input Cr Type", 800}, {"Input Cr %", 800},
    {"Credit-CGST", 0}, {"Credit-SGST", 0}, {"Credit-IGST", 0}, {"Credit-CESS", 0},
    {"Expense GLcode", 800}, {"IGST GLcode", 800}, {"CGST GLcode", 800}, {"SGST GLcode", 800},
    {"CESS GLcode", 800}, {"Narration", 1000}, {"RCM Type", 1200},
};

// The columns of the read, in this order.
enum Src {
    S_DocName, S_HomeState, S_TrxType, S_DocNo, S_DocDate, S_PartyType, S_PartyCode, S_Gstin,
    S_PartyState, S_BillNo, S_BillDate, S_Kind, S_InwardType, S_Code, S_Qty, S_Uqc, S_Rate, S_Total, S_Discount,
    S_Taxable, S_CgstRate, S_CgstAmt, S_SgstRate, S_SgstAmt, S_IgstRate, S_IgstAmt, S_CessRate, S_CessAmt, S_Net,
    S_SupplyType, S_DocCode, S_RcmType, S_InputCredit, S_InputType, S_CreditPerc, S_GlExp, S_GlIgst, S_GlCgst,
    S_GlSgst, S_GlCess, S_Narration
};

const char* kSelect =
    "SELECT S.SM_DESC, G.TM_HOMESTATE, G.TM_TRXTYPE, G.TM_DOCNO, G.TM_DOCDATE, G.TM_PARTYTYPE, G.TM_PARTYCODE, "
    "G.TM_PARTY_GSTIN, G.TM_PARTYSTATE, G.TM_BILLNO, G.TM_BILLDATE, G.GC_SUPPLY_TYPE, "
    "G.HS_INWARD_TYPE, G.GC_SAC_HSN_CODE, G.GC_QTY, G.GC_UQC, G.GC_RATE_AMT, G.GC_TOT, G.GC_DISCOUNT, "
    "G.GC_TAXABLE_AMT, G.GC_CGST_RATE_PERC, G.GC_CGST_AMT, G.GC_SGST_RATE_PERC, G.GC_SGST_AMT, "
    "G.GC_IGST_RATE_PERC, G.GC_IGST_AMT, G.GC_CESS_RATE_PERC, G.GC_CESS_AMT, G.GC_NET_AMT, "
    "G.TM_GST_SUPPLY_TYPE, G.TM_DOCCODE, G.GC_RCM_TYPE, G.GC_INPUT_CR_AVBL, G.GC_INPUT_TYPE, G.GC_CREDIT_PERC, "
    "G.GC_EXP_GLCODE, G.GC_IGST_GLCODE, G.GC_CGST_GLCODE, G.GC_SGST_GLCODE, G.GC_CESS_GLCODE, G.GC_NARRATION "
    "FROM HC_FIN_GST_BILL_SUMMARY G "
    "JOIN ZB_TRXTYPE X ON X.TRX_COMPANY = G.TM_SRC_COMPANY AND X.TRX_TYPE = G.TM_TRXTYPE "
    "JOIN ZB_SUNDRYMST S ON S.SM_RECTYPE = 12 AND S.SM_CODE = X.TRX_DOCCODE "
    "WHERE G.TM_SRC_COMPANY = ? AND G.TM_DOCDATE >= ? AND G.TM_DOCDATE < ? "
    "ORDER BY S.SM_DESC, G.TM_TRXTYPE, G.TM_DOCNO, G.GC_SRNO";

// The names of the parties of the types the register meets, read once per
// type: from the database's party view when it has one, else from the
// party masters. Keyed by type and code.
QString Party_Key(const QString& type, const QString& code) { return type + QChar(0x1f) + code; }

QHash<QString, QString> Party_Names(orv::db::Connection& c, const QSet<QString>& types) {
    static const struct {
        const char* type;
        const char* sql;
    } masters[] = {
        {"S", "SELECT SM_SUPPLIER_CODE, SM_NAME FROM ZB_SUPLMST"},
        {"E", "SELECT EM_EMP_CODE, EM_NAME FROM ZB_EMPMST"},
        {"C", "SELECT CM_CLIENT_NO, CM_NAME FROM ZB_CLIENTMST"},
        {"D", "SELECT DE_CODE, DE_NAME FROM ZB_DEPOSITORS"},
        {"O", "SELECT OP_PARTY_CODE, OP_NAME FROM ZB_OTHER_PARTIES"},
        {"I", "SELECT SC_SECURITY_ID, SC_SHORTNAME FROM ZB_SECURITYMST"},
    };
    const bool view = orv::schema::TableExists(c, QStringLiteral("VIEW_PARTYMST"));
    QHash<QString, QString> names;
    for (const auto& m : masters) {
        const QString type = QString::fromLatin1(m.type);
        if (!types.contains(type)) continue;
        orv::db::Recordset rs(c);
        if (view)
            rs.Open(QStringLiteral("SELECT PARTYCODE, PARTYNAME FROM VIEW_PARTYMST WHERE PARTYTYPE = ?"), {type});
        else
            rs.Open(QString::fromLatin1(m.sql));
        for (; !rs.Eof(); rs.MoveNext()) names.insert(Party_Key(type, rs[0].Str()), rs[1].Str());
    }
    return names;
}

QString Text(const orv::db::Field& f) { return f.Str(); }
QString Number(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::ui::grid::Number_Text(f.Dbl()); }
// An item's amount as stored, to its sixth decimal, never through a double.
qint64 Amount_Value(const orv::db::Field& f) { return orv::tax::Parse_Gst_Amount(f.Str()).value_or(0); }
QString Amount(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::tax::Gst_Amount_Text(Amount_Value(f)); }
QString Date(const orv::db::Field& f) {
    const QDate d = f.Date();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
QString Pick(const QString& code, std::initializer_list<std::pair<const char*, const char*>> names, bool keep) {
    for (const auto& [c, n] : names)
        if (code == QLatin1String(c)) return QString::fromLatin1(n);
    return keep ? code : QString();
}

} // namespace

const Register_Heading* Register_Headings() { return kHeadings; }

std::vector<QStringList> Read_Inward_Register(orv::db::Connection& c, int company, const QDate& from, const QDate& to) {
    QHash<QString, QString> states;
    {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT GS_STATE_CODE, GS_STATE_NAME FROM ZB_GST_STATE_MST"));
        for (; !rs.Eof(); rs.MoveNext()) states.insert(rs[0].Str(), rs[1].Str());
    }
    orv::db::Recordset rs(c);
    rs.Open(QString::fromLatin1(kSelect), {company, from, to.addDays(1)});  // both days included
    QSet<QString> types;
    for (; !rs.Eof(); rs.MoveNext()) types.insert(rs[static_cast<int>(S_PartyType)].Str().trimmed());
    const QHash<QString, QString> parties = Party_Names(c, types);
    rs.MoveFirst();
    std::vector<QStringList> out;
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        auto f = [&rs](Src s) { return rs[static_cast<int>(s)]; };
        const QString gstin = Text(f(S_Gstin));
        const QString partyKey = Party_Key(Text(f(S_PartyType)).trimmed(), Text(f(S_PartyCode)));
        const auto party = parties.constFind(partyKey);
        const bool partyFound = party != parties.constEnd();
        const bool registered = !gstin.trimmed().isEmpty();
        const QString supplyType = Text(f(S_SupplyType)).trimmed();
        const QString docCode = Text(f(S_DocCode)).trimmed();
        const QString rcm = Text(f(S_RcmType)).trimmed();
        const QString kind = Text(f(S_Kind)).trimmed();
        const QString credit = Text(f(S_InputCredit)).trimmed();
        const bool fullCredit = credit == QLatin1String("Y") && Text(f(S_CreditPerc)).trimmed() == QLatin1String("F");
        // A rate counts in the GST rate only when its tax was charged.
        double gstRate = 0;
        for (const auto& [rate, amount] :
             {std::pair{S_IgstRate, S_IgstAmt}, std::pair{S_CgstRate, S_CgstAmt}, std::pair{S_SgstRate, S_SgstAmt}})
            if (Amount_Value(f(amount)) != 0) gstRate += f(rate).Dbl();

        QString taxType;
        if (supplyType == QLatin1String("G")) taxType = registered ? QStringLiteral("GST") : QStringLiteral("Unregistered");
        else taxType = Pick(supplyType, {{"E", "Exempted"}, {"N", "Non-GST"}, {"C", "Composition Scheme"},
                                         {"B", "BTOC"}, {"U", "Unregistered"}}, false);
        QString registration;
        if (docCode + rcm == QLatin1String("27I")) registration = QStringLiteral("RCM-Import");
        else if (supplyType == QLatin1String("C")) registration = QStringLiteral("Composition");
        else if (supplyType == QLatin1String("B")) registration = QStringLiteral("Registered");
        else registration = registered ? QStringLiteral("Registered") : QStringLiteral("Unregistered");

        QStringList line;
        line.reserve(kRegisterColumns);
        line << Text(f(S_DocName)) << Text(f(S_HomeState)) << states.value(Text(f(S_HomeState)))
             << Text(f(S_TrxType)) << Number(f(S_DocNo)) << Date(f(S_DocDate))
             << Pick(Text(f(S_PartyType)), {{"S", "Supplier"}, {"E", "Employee"}, {"O", "Other Party"},
                                            {"D", "Depositor"}, {"C", "Client"}}, true)
             << (partyFound ? Text(f(S_PartyCode)) : QString()) << (partyFound ? *party : QString()) << gstin << Text(f(S_PartyState))
             << states.value(Text(f(S_PartyState))) << Text(f(S_BillNo)) << Date(f(S_BillDate)) << Amount(f(S_Net))
             << Pick(kind, {{"G", "Goods"}, {"S", "Service"}}, false)
             << (kind == QLatin1String("G")
                     ? Pick(Text(f(S_InwardType)).trimmed(), {{"I", "Indegeneous"}, {"M", "Imported"}, {"S", "SEZ"}}, false)
                     : QString())
             << Text(f(S_Code)) << Number(f(S_Qty)) << Text(f(S_Uqc)) << Number(f(S_Rate)) << Amount(f(S_Total))
             << Amount(f(S_Discount)) << Amount(f(S_Taxable)) << orv::ui::grid::Number_Text(gstRate)
             << Number(f(S_CessRate)) << Amount(f(S_IgstAmt)) << Amount(f(S_CgstAmt)) << Amount(f(S_SgstAmt))
             << Amount(f(S_CessAmt)) << Amount(f(S_Net)) << taxType << registration
             << Pick(credit, {{"Y", "Yes"}, {"N", "No"}, {"I", "Ineligible"}}, false)
             << (credit == QLatin1String("Y")
                     ? Pick(Text(f(S_InputType)).trimmed(), {{"I", "Input"}, {"S", "Input Services"}, {"C", "Capital Goods"}}, false)
                     : QString())
             << (credit == QLatin1String("Y") ? (fullCredit ? QStringLiteral("100%") : QStringLiteral("Proportionate"))
                                              : QString())
             << (fullCredit ? Amount(f(S_CgstAmt)) : QString()) << (fullCredit ? Amount(f(S_SgstAmt)) : QString())
             << (fullCredit ? Amount(f(S_IgstAmt)) : QString()) << (fullCredit ? Amount(f(S_CessAmt)) : QString())
             << Text(f(S_GlExp)) << Text(f(S_GlIgst)) << Text(f(S_GlCgst)) << Text(f(S_GlSgst)) << Text(f(S_GlCess))
             << Text(f(S_Narration))
             << (docCode == QLatin1String("27") ? Pick(rcm, {{"I", "Import Service"}, {"R", "RCM Service"}}, false)
                                                : QString());
        if (docCode == QLatin1String("27") && line.back().isEmpty()) line.back() = QStringLiteral("URD");
        out.push_back(std::move(line));
    }
    return out;
}

} // namespace orv::tax
