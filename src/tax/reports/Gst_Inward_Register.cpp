/*
 * Turns a company's GST item rows into the text lines of the inward register, one line per item
 * with a text for each heading. A single ordered query is walked row by row, and names, rates and
 * code letters are worked out in memory as each row passes. State names are loaded before the
 * walk, party names when a party type first appears, and both are then looked up by code. Amounts
 * and dates go through a memo that lives for one call, so nothing is carried from one register to
 * the next. The headings and the line built in the walk are tied by position alone, so a change to
 * one needs the same change in the other.
 */
#include "tax/reports/Gst_Inward_Register.h"
#include "platform/db/Reckon.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Grid_Format.h"
#include "schema/Schema.h"
#include "tax/core/Gst_Items.h"

#include <QHash>
#include <QSet>

namespace orv::tax {

namespace {

// The order here is the order in which Read_Inward_Register appends its texts. The compiler
// rejects an entry too many, but one too few would leave a null heading at the end, so
// kRegisterColumns has to change along with the list.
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

// The parameters are the company, the first day and the day after the last one. The upper bound is
// exclusive, so a document with a time on the last day still counts. Both joins are inner: an item
// is listed when its transaction type exists for the company and that type's document code has a
// name under record type 12. Cells are fetched by column name, so the order of the selected
// columns is free, while the ORDER BY fixes the order of the lines.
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

// Adds the names of the parties of one type to `names`.
void Add_Party_Names(orv::db::Connection& c, const QString& type, bool view, QHash<QString, QString>& names) {
    // Each master is read under the same two aliases, PARTYCODE and PARTYNAME, which are also the
    // view's column names, so one loop can take in either source. A new party type needs a row
    // here even where the view exists, since the type is matched against this table first.
    static const struct {
        const char* type;
        const char* sql;
    } masters[] = {
        {"S", "SELECT SM_SUPPLIER_CODE AS PARTYCODE, SM_NAME AS PARTYNAME FROM ZB_SUPLMST"},
        {"E", "SELECT EM_EMP_CODE AS PARTYCODE, EM_NAME AS PARTYNAME FROM ZB_EMPMST"},
        {"C", "SELECT CM_CLIENT_NO AS PARTYCODE, CM_NAME AS PARTYNAME FROM ZB_CLIENTMST"},
        {"D", "SELECT DE_CODE AS PARTYCODE, DE_NAME AS PARTYNAME FROM ZB_DEPOSITORS"},
        {"O", "SELECT OP_PARTY_CODE AS PARTYCODE, OP_NAME AS PARTYNAME FROM ZB_OTHER_PARTIES"},
        {"I", "SELECT SC_SECURITY_ID AS PARTYCODE, SC_SHORTNAME AS PARTYNAME FROM ZB_SECURITYMST"},
    };
    for (const auto& m : masters) {
        // A type that matches no entry adds no names, and its lines then show neither party code
        // nor party name.
        if (type != QLatin1String(m.type)) continue;
        orv::db::Recordset rs(c);
        if (view)
            rs.Open(QStringLiteral("SELECT PARTYCODE, PARTYNAME FROM VIEW_PARTYMST WHERE PARTYTYPE = ?"), {type});
        else
            rs.Open(QString::fromLatin1(m.sql));
        // Inserting replaces an earlier entry with the same key, so if a code occurs twice the row
        // read last gives the name.
        for (; !rs.Eof(); rs.MoveNext()) names.insert(Party_Key(type, rs["PARTYCODE"].Str()), rs["PARTYNAME"].Str());
    }
}

using Cell = orv::db::Row_Values::Cell;

// A null stays blank, whereas a stored nought is written out as a number.
QString Number(const Cell& f) { return f.IsNull() ? QString() : orv::money::Plain_Text(f.Figure()); }
// An item's amount as stored, to its sixth decimal, never through a double.
qint64 Amount_Value(const QString& text) { return orv::tax::Stored_Gst_Amount(text).value_or(0); }

// The texts a register of tens of thousands of lines writes again and again
// (its amounts and its days), each made once a run.
struct Text_Memo {
    // Keyed by the text as stored, not by value, so one amount written in two ways takes two
    // entries with the same shown text.
    QHash<QString, QString> amounts;
    QHash<qint64, QString> days;

    // The shown text depends on nothing but the stored text, which is why it can be reused. The
    // string is returned by value, so it stays valid when a later insert rearranges the hash.
    QString Amount(const Cell& f) {
        if (f.IsNull()) return QString();
        const QString stored = f.Str();
        auto it = amounts.constFind(stored);
        if (it == amounts.constEnd()) it = amounts.insert(stored, orv::tax::Gst_Amount_Shown(Amount_Value(stored)));
        return *it;
    }
    // Keyed by Julian day, so all times on one day share an entry; a missing or invalid date gives
    // an empty text and is not stored.
    QString Date(const Cell& f) {
        const QDate d = f.Date();
        if (!d.isValid()) return QString();
        auto it = days.constFind(d.toJulianDay());
        if (it == days.constEnd()) it = days.insert(d.toJulianDay(), d.toString(QStringLiteral("dd/MM/yyyy")));
        return *it;
    }
};
// Gives the name of the first pair whose letter equals the code exactly, so callers trim the code
// where padding may occur. With keep, an unlisted code is shown as it stands; without it the
// result is empty.
QString Pick(const QString& code, std::initializer_list<std::pair<const char*, const char*>> names, bool keep) {
    for (const auto& [c, n] : names)
        if (code == QLatin1String(c)) return QString::fromLatin1(n);
    return keep ? code : QString();
}

} // namespace

// Points at the static table, so the caller frees nothing; it has kRegisterColumns entries and no
// end marker.
const Register_Heading* Register_Headings() { return kHeadings; }

// The lines are collected in the order of the query, and a range without items gives an empty
// vector.
std::vector<QStringList> Read_Inward_Register(orv::db::Connection& c, int company, const QDate& from, const QDate& to) {
    QHash<QString, QString> states;
    {
        // The braces end this recordset before the walk begins.
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT GS_STATE_CODE, GS_STATE_NAME FROM ZB_GST_STATE_MST"));
        for (; !rs.Eof(); rs.MoveNext()) states.insert(rs["GS_STATE_CODE"].Str(), rs["GS_STATE_NAME"].Str());
    }
    // The names of the parties of the types the register meets, read once
    // per type as the type first comes: from the database's party view when
    // it has one, else from the party masters.
    const bool view = orv::schema::TableExists(c, QStringLiteral("VIEW_PARTYMST"));
    // Kept apart from the names, so that a type which yields none is still remembered and not
    // queried again for each of its rows.
    QSet<QString> typesRead;
    QHash<QString, QString> parties;
    Text_Memo memo;
    std::vector<QStringList> out;
    // A year's register runs to tens of thousands of items: walked, each
    // cell read as the type it is.
    c.Walk(QString::fromLatin1(kSelect), {company, from, to.addDays(1)}, [&](const orv::db::Row_Values& r) {  // both days included
        const QString partyType = r["TM_PARTYTYPE"].Str();
        const QString partyCode = r["TM_PARTYCODE"].Str();
        const QString typeKey = partyType.trimmed();
        // This read takes place inside the walk and on the same connection. Keep it ahead of the
        // lookup below: an insert may move the hash's entries and leave an iterator taken earlier
        // invalid.
        if (!typesRead.contains(typeKey)) {
            typesRead.insert(typeKey);
            Add_Party_Names(c, typeKey, view, parties);
        }
        const QString gstin = r["TM_PARTY_GSTIN"].Str();
        const auto party = parties.constFind(Party_Key(typeKey, partyCode));
        const bool partyFound = party != parties.constEnd();
        // Having any GSTIN that is not blank counts as registered; its form is not checked.
        const bool registered = !gstin.trimmed().isEmpty();
        const QString supplyType = r["TM_GST_SUPPLY_TYPE"].Str().trimmed();
        const QString docCode = r["TM_DOCCODE"].Str().trimmed();
        const QString rcm = r["GC_RCM_TYPE"].Str().trimmed();
        const QString kind = r["GC_SUPPLY_TYPE"].Str().trimmed();
        const QString credit = r["GC_INPUT_CR_AVBL"].Str().trimmed();
        // Both conditions are needed. Credit marked Y with any other percentage code is shown as
        // "Proportionate", and its four credit amounts stay blank.
        const bool fullCredit = credit == QLatin1String("Y") && r["GC_CREDIT_PERC"].Str().trimmed() == QLatin1String("F");
        // These five are made ahead of the line because each is used twice: the taxes again as
        // credit amounts, the net also as the bill amount.
        const QString igst = memo.Amount(r["GC_IGST_AMT"]);
        const QString cgst = memo.Amount(r["GC_CGST_AMT"]);
        const QString sgst = memo.Amount(r["GC_SGST_AMT"]);
        const QString cess = memo.Amount(r["GC_CESS_AMT"]);
        const QString net = memo.Amount(r["GC_NET_AMT"]);
        // A rate counts in the GST rate only when its tax was charged: an
        // amount stored and not nought (one below half a paisa included).
        auto charged = [](const Cell& amount) { return !amount.IsNull() && Amount_Value(amount.Str()) != 0; };
        // Summed exactly: 9 + 9 is shown 18, never 17.999999.
        orv::money::Figure gstRate;
        // If the sum cannot be formed, the rate keeps the value it had before.
        const auto add = [&gstRate](const orv::money::Figure& rate) { gstRate = orv::money::Figure_Plus(gstRate, rate).value_or(gstRate); };
        // Take an item with rates IGST 18, CGST 9 and SGST 9, and amounts 0, 90 and 90: IGST is
        // passed over and the rate is 18, not 36. Cess is left out of this sum, as it has a rate
        // column of its own.
        if (charged(r["GC_IGST_AMT"])) add(r["GC_IGST_RATE_PERC"].Figure());
        if (charged(r["GC_CGST_AMT"])) add(r["GC_CGST_RATE_PERC"].Figure());
        if (charged(r["GC_SGST_AMT"])) add(r["GC_SGST_RATE_PERC"].Figure());

        QString taxType;
        // The GSTIN matters for supply type G alone; the other letters name the tax type by
        // themselves, and an unlisted letter leaves the column blank.
        if (supplyType == QLatin1String("G")) taxType = registered ? QStringLiteral("GST") : QStringLiteral("Unregistered");
        else taxType = Pick(supplyType, {{"E", "Exempted"}, {"N", "Non-GST"}, {"C", "Composition Scheme"},
                                         {"B", "BTOC"}, {"U", "Unregistered"}}, false);
        QString registration;
        if (docCode + rcm == QLatin1String("27I")) registration = QStringLiteral("RCM-Import");
        else if (supplyType == QLatin1String("C")) registration = QStringLiteral("Composition");
        else if (supplyType == QLatin1String("B")) registration = QStringLiteral("Registered");
        else registration = registered ? QStringLiteral("Registered") : QStringLiteral("Unregistered");

        const QString homeState = r["TM_HOMESTATE"].Str();
        const QString partyState = r["TM_PARTYSTATE"].Str();
        QStringList line;
        line.reserve(kRegisterColumns);
        // The texts must follow kHeadings one for one, so a cell with nothing to show is appended
        // as an empty string and never left out; otherwise every later column would shift left. A
        // state code without a name gives an empty state name. The party code is shown together
        // with its name or not at all. The taxes run IGST, CGST, SGST, cess, but the credit
        // columns run CGST, SGST, IGST, cess, as their headings do.
        line << r["SM_DESC"].Str() << homeState << states.value(homeState) << r["TM_TRXTYPE"].Str()
             << Number(r["TM_DOCNO"]) << memo.Date(r["TM_DOCDATE"])
             << Pick(partyType, {{"S", "Supplier"}, {"E", "Employee"}, {"O", "Other Party"},
                                 {"D", "Depositor"}, {"C", "Client"}}, true)
             << (partyFound ? partyCode : QString()) << (partyFound ? *party : QString()) << gstin << partyState
             << states.value(partyState) << r["TM_BILLNO"].Str() << memo.Date(r["TM_BILLDATE"]) << net
             << Pick(kind, {{"G", "Goods"}, {"S", "Service"}}, false)
             << (kind == QLatin1String("G")
                     ? Pick(r["HS_INWARD_TYPE"].Str().trimmed(), {{"I", "Indegeneous"}, {"M", "Imported"}, {"S", "SEZ"}}, false)
                     : QString())
             << r["GC_SAC_HSN_CODE"].Str() << Number(r["GC_QTY"]) << r["GC_UQC"].Str() << Number(r["GC_RATE_AMT"])
             << memo.Amount(r["GC_TOT"]) << memo.Amount(r["GC_DISCOUNT"]) << memo.Amount(r["GC_TAXABLE_AMT"])
             << orv::money::Plain_Text(gstRate) << Number(r["GC_CESS_RATE_PERC"]) << igst << cgst << sgst << cess
             << net << taxType << registration
             << Pick(credit, {{"Y", "Yes"}, {"N", "No"}, {"I", "Ineligible"}}, false)
             << (credit == QLatin1String("Y")
                     ? Pick(r["GC_INPUT_TYPE"].Str().trimmed(), {{"I", "Input"}, {"S", "Input Services"}, {"C", "Capital Goods"}}, false)
                     : QString())
             << (credit == QLatin1String("Y") ? (fullCredit ? QStringLiteral("100%") : QStringLiteral("Proportionate"))
                                              : QString())
             << (fullCredit ? cgst : QString()) << (fullCredit ? sgst : QString()) << (fullCredit ? igst : QString())
             << (fullCredit ? cess : QString()) << r["GC_EXP_GLCODE"].Str() << r["GC_IGST_GLCODE"].Str()
             << r["GC_CGST_GLCODE"].Str() << r["GC_SGST_GLCODE"].Str() << r["GC_CESS_GLCODE"].Str()
             << r["GC_NARRATION"].Str()
             << (docCode == QLatin1String("27") ? Pick(rcm, {{"I", "Import Service"}, {"R", "RCM Service"}}, false)
                                                : QString());
        if (docCode == QLatin1String("27") && line.back().isEmpty()) line.back() = QStringLiteral("URD");
        // Moved, not copied, since the line is rebuilt from scratch for the next row.
        out.push_back(std::move(line));
    });
    return out;
}

} // namespace orv::tax
