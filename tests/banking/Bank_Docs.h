#pragma once
// Bank and cash documents for the tests of the finder, the viewer, the
// reversal and the prints: saved and posted through the ledger's own path,
// with the columns a bank or cash form writes on them (bank account,
// cheque, header party) stamped before posting.
#include "app/Posting.h"
#include "banking/core/Bank_Reversal.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/Test_Hooks.h"

#include <QTemporaryDir>

namespace orv::test {

class BankDocsTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        Define_Trx_Type(c, 1, QStringLiteral("BP"), 10, QStringLiteral("2025"));
        Define_Trx_Type(c, 1, QStringLiteral("BR"), 11, QStringLiteral("2025"));
        Define_Trx_Type(c, 1, QStringLiteral("CP"), 12, QStringLiteral("2025"));
        Define_Trx_Type(c, 1, QStringLiteral("CR"), 13, QStringLiteral("2025"));
        Define_Trx_Type(c, 1, QStringLiteral("BRV"), 15, QStringLiteral("2025"), 501);
        c.Execute("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME, BM_BRANCH) VALUES (1, 'First Bank', 'Fort')");
        c.Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_ACCOUNT_NAME, BA_ACCOUNTNO, "
                  "BA_GLCODE_BNK, BA_BANK_CASH_FLG) VALUES (7, 1, 1, 'Current A/c', '0042', '1000', 'B')");
        c.Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_ACCOUNT_NAME, BA_ACCOUNTNO, "
                  "BA_GLCODE_BNK, BA_BANK_CASH_FLG) VALUES (8, 1, 1, 'Petty Cash', '', '1000', 'C')");
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('SUP1', 'Acme Supplies')");
        c.Execute("INSERT INTO ZB_CLIENTMST (CM_CLIENT_NO, CM_NAME) VALUES ('CL1', 'Asha Client')");
    }

    struct Doc {
        QString type = QStringLiteral("BP");
        QDate day = QDate(2024, 5, 10);
        int bank = 7;
        QString partyType, partyCode;  // the header's party, on every line
        QString cheque = QStringLiteral("000123");
        QString particulars;           // of row 0
        std::vector<Trx_Line> lines;   // row 0 first
        bool post = true;
    };

    // Saves the document, stamps the bank columns, posts it; its id.
    qint32 Make(const Doc& d) {
        auto& c = conn();
        Trx_Header h = Header(d.day, d.type);
        const qint32 id = Save_Document(h, d.lines, false).value();
        if (id == 0) return 0;
        c.Execute("UPDATE ZB_FIN_TRXMAIN SET TM_BANK_CODE = ?, TM_CHEQUE_NO = ?, TM_CHEQUE_DATE = ?, "
                  "TM_PARTYTYPE = ?, TM_PARTYCODE = ?, TM_ENTERED_BY = 'TESTER', TM_ENTRYDATE = ? WHERE TM_TRXID = ?",
                  {d.bank, d.cheque, d.day, d.partyType, d.partyCode, QDateTime(d.day, QTime(9, 15, 5)), id});
        if (!d.particulars.isEmpty())
            c.Execute("UPDATE ZB_FIN_TRXMAIN SET TM_PARTICULARS = ? WHERE TM_TRXID = ? AND TM_SRNO = 0",
                      {d.particulars, id});
        qint32 trx = id;
        if (d.post && !Post_Doc(orv::doc::Trx_Id(trx))) return 0;
        return id;
    }

    // The reversal of a document into run "00" of the period, dated on its 15th.
    static Bank_Reversal_Request Reversal_Of(qint32 trx, const QDate& period = QDate(2024, 5, 1)) {
        Bank_Reversal_Request r;
        r.trxId = trx;
        r.reason = QStringLiteral("  wrong payee ");
        r.period = period;
        r.periodStart = period;
        r.periodEnd = period.addMonths(1).addDays(-1);
        r.suplNo = QStringLiteral("00");
        r.year = QStringLiteral("2025");
        r.docDate = period.addDays(14);
        return r;
    }

    // A supplier's bill of 1000 (journal: expense debit, supplier credit).
    qint32 Supplier_Bill(double amount = 1000) {
        return Post(QDate(2024, 4, 5), {L(1, "5000", "D", amount), Bill(2, "2100", "C", amount, "SUP1")});
    }

    // A bank payment to the supplier: 600 against the bill, 400 of expense.
    qint32 Payment(qint32 bill) {
        Doc d;
        d.partyType = "S";
        d.partyCode = "SUP1";
        d.lines = {L(0, "1000", "C", 1000), Settle(1, "2100", "D", 600, bill, 2, "SUP1"), L(2, "5100", "D", 400)};
        d.lines[0].ownBill = true;
        return Make(d);
    }
};

// The same, for the prints: files go to a folder of the test's own and
// what is sent to the printer is recorded.
class PrintDocsTest : public BankDocsTest {
protected:
    orv::ui::Ui_Test_Scope ui;
    QTemporaryDir dir;
    QStringList printed;

    void SetUp() override {
        BankDocsTest::SetUp();
        g_AppDataPath = dir.path();
        orv::shell::Set_Process_Starter([this](const QString&, const QStringList& args) {
            printed << args.last();
            return true;
        });
    }
    void TearDown() override {
        orv::shell::Set_Process_Starter({});
        g_AppDataPath.clear();
        BankDocsTest::TearDown();
    }
};

} // namespace orv::test
