// The security-wise outstanding report (AR.txt).
#include "parties/reports/Party_OS_Reports.h"
#include "parties/reports/Item_Report.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "platform/db/Connection.h"
#include "platform/shell/Report_Text.h"

#include <QFile>

namespace orv::parties {


namespace {

class Security_Run {
public:
    Security_Run(const Outstanding_Criteria& k, bool includeZero) : k_(k), run_(k), includeZero_(includeZero) {}
    void Write(const QString& path, const std::vector<Item_Line>& bills, const Settlements& settlements);

private:
    void Heading(Item_Report& r);
    void Header_Pair(Item_Report& r, const QString& security, const QString& glDesc, const QString& gl);
    QString Bill_Particulars(const Item_Line& bill);

    const Outstanding_Criteria& k_;
    const Run_Setting run_;
    const bool includeZero_;
    int index_ = 0;
    QString security_, gl_, glDesc_;
    bool glPrinted_ = false;    // a bill printed under the current GL
    bool glHeaderDue_ = false;  // the current GL's header not written yet
    QHash<QString, QString> partyNames_;  // read once a run, by type and code
};

void Security_Run::Header_Pair(Item_Report& r, const QString& security, const QString& glDesc, const QString& gl) {
    r.File().Print_Coded_Line(r.Margin() + g_PrnBoldOn + QStringLiteral("Security :(") + orv::shell::Printable_Text(security) +
                        QLatin1Char(')'));
    r.File().Print_Coded_Line(r.Margin() + QStringLiteral("GL Code  : ") + orv::shell::Printable_Text(glDesc) + QStringLiteral(" (") +
                        gl + QLatin1Char(')') + g_PrnBoldOff);
}

void Security_Run::Heading(Item_Report& r) {
    r.Heading_Top(index_ == 0, run_, includeZero_, k_.party, nullptr);
    r.Heading_End(index_ != 0,
                  [&] {
                      Header_Pair(r, security_, glDesc_, gl_);
                      glHeaderDue_ = false;
                  },
                  10);
}

QString Security_Run::Bill_Particulars(const Item_Line& bill) {
    QString party = QStringLiteral("No Party");
    if (bill.partyCode != QLatin1String("000")) {
        const QString key = bill.partyType + QLatin1Char('|') + bill.partyCode;
        auto it = partyNames_.find(key);
        if (it == partyNames_.end()) it = partyNames_.insert(key, Get_Party_Name(bill.partyType, bill.partyCode));
        party = *it;
    }
    if (!bill.particulars.isEmpty()) return party + QLatin1Char(' ') + bill.particulars;
    QString text = party;
    if (!bill.chequeNo.isEmpty() && bill.chequeNo != QLatin1String("0")) text += QLatin1Char(' ') + bill.chequeNo + QLatin1Char(' ');
    if (!text.isEmpty() && bill.chequeDate.isValid())
        text += QLatin1Char(' ') + bill.chequeDate.toString(QStringLiteral("dd/MM/yyyy"));
    return text;
}

void Security_Run::Write(const QString& path, const std::vector<Item_Line>& bills, const Settlements& settlements) {
    Item_Report r(path, [this](Item_Report& rep) { Heading(rep); });
    auto& f = r.File();
    Heading(r);
    qint64 glTotal = 0, securityTotal = 0, grandTotal = 0;
    int printedBills = 0;
    QString previousSecurity;
    for (index_ = 0; index_ < static_cast<int>(bills.size()); ++index_) {
        const Item_Line& bill = bills[index_];
        if (index_ == 0 || bill.securityName != previousSecurity) {
            if (index_ != 0) {
                grandTotal += securityTotal;
                if (printedBills > 0) {
                    r.Close_Group(glPrinted_, glTotal, 45, QStringLiteral("Security Total "), securityTotal);
                    securityTotal = glTotal = 0;
                }
            }
            previousSecurity = security_ = bill.securityName;
            glDesc_ = bill.glDesc;
            gl_ = bill.gl;
            glPrinted_ = glHeaderDue_ = false;
            if (r.lines + 3 > Item_Report::kPageLines) r.Page_Break();
            else printedBills = 0;
        } else if (bill.gl != gl_) {
            // A GL's total follows a GL that printed a bill; the next GL's
            // header waits for the first bill printed under it.
            if (glPrinted_) {
                r.Page_Check(3);
                f.Print_Line();
                r.Total_Line(51, QStringLiteral("GL Total "), glTotal);
                f.Print_Line();
                r.lines += 3;
                glTotal = 0;
                glPrinted_ = false;
            }
            glDesc_ = bill.glDesc;
            gl_ = bill.gl;
            glHeaderDue_ = true;
        }

        const std::vector<Item_Line>& lines = settlements.Of({bill.trxId, bill.srNo});
        const qint64 balance = Open_Balance(bill, lines);
        if (!includeZero_ && balance == 0) continue;

        if (printedBills++ == 0) {
            f.Print_Line();
            Header_Pair(r, bill.securityName, glDesc_, bill.gl);
            r.lines += 3;
        } else if (glHeaderDue_) {
            r.Page_Check(1);
            if (glHeaderDue_) r.Gl_Header(glDesc_, gl_);  // unless a new page's heading named it
            r.lines += 1;
        }
        glHeaderDue_ = false;
        glPrinted_ = true;
        f.Print_Line();
        securityTotal += balance;
        glTotal += balance;
        r.lines += 1;
        r.Open_Bill_Line(bill, Bill_Particulars(bill), balance, run_.reference);
        for (const Item_Line& s : lines) r.Open_Settlement_Line(s);
    }
    grandTotal += securityTotal;
    if (includeZero_ || printedBills >= 1) {
        r.Page_Check(7);
        if (glPrinted_ || printedBills == 0) {
            f.Print_Line();
            r.Total_Line(51, QStringLiteral("GL Total "), glTotal);
        }
        f.Print_Line();
        r.Total_Line(45, QStringLiteral("Security Total "), securityTotal);
    }
    r.Finish(grandTotal);
}

} // namespace

bool Print_Security_OS_Detail(const Outstanding_Criteria& k, bool includeZero, const QString& reportFile, QObject* form) {
    return Run_Item_Report(
        [&] {
            // The report is always written anew: a run that finds nothing
            // leaves no report behind.
            QFile::remove(orv::shell::Report_Path(reportFile));
            return Read_Security_Bills(App_Conn(), k);
        },
        [&] { return Read_Security_Settlements(App_Conn(), k); },
        [&](const std::vector<Item_Line>& bills, const Settlements& settlements) {
            Security_Run(k, includeZero).Write(reportFile, bills, settlements);
        },
        form);
}

} // namespace orv::parties
