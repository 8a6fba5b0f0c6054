#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Party Outstanding": the picker that links one voucher line to one open
// bill of a party. It reads the ledger and writes nothing; the link takes
// effect when the caller saves its voucher.
//
// How a voucher form uses it (from the cell button of a line's link column,
// once the line has a GL code and the voucher a company and a party):
//
//     auto& os = orv::ui::Instance<Fpartyos>();
//     if (os.Show_Outstandings(company, partyType, partyCode, glCode)) {
//         // os.link_docno ("JV/123"), os.link_trxid, os.link_srno: the bill line
//         // os.Adj_amount (above 0, at most the bill's open balance) and
//         // os.Adj_DrCr ("D" or "C"): the caller's line amount and side
//         os.Unload();
//     }   // false: the picker has unloaded itself; leave the line as it is
//
// Show_Outstandings lists the party's posted bills (lines that are their own
// link) with an open balance under that GL code in that company's books, on
// a GL code that takes that party type, and shows them modally. The user
// ticks one bill (its Adjusted Amount becomes its open balance, and may be
// lowered); OK with one ticked bill returns true with the five link values
// set from that bill alone. Cancel, closing the window, or OK with nothing
// ticked return false. Every call starts with the link values empty, so a
// false result never leaves values of an earlier pick behind.
class Fpartyos : public orv::ui::Form {
    Q_OBJECT
public:
    Fpartyos();

    bool Show_Outstandings(int company, const QString& partyType, const QString& partyCode, const QString& glCode);

    // Read by the caller after Show_Outstandings returned true.
    short link_flg = 0;        // -1 once OK accepted a link
    QString link_docno;        // the bill's type "/" its document number
    qint64 link_trxid = 0;     // the bill line's TM_TRXID
    qint64 link_srno = 0;      // the bill line's TM_SRNO
    qint64 Adj_amount = 0;     // the adjusted amount in paise, never negative
    QString Adj_DrCr;          // the side for the caller's line: opposite to the bill's balance side

private:
    void Init_Outstanding_Grid();
    void Load_Outstanding_Bills(int company, const QString& partyType, const QString& partyCode);
    void Tick_Changed(int row);
    void Check_Adjusted(int row, bool& cancel);
    void Show_Total();
    qint64 Signed_Total() const;
    void cmd_ok_Click();

    QString glCode_;

    QLineEdit* txt_party = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QLineEdit* Txt_Adjusted = nullptr;
    QLineEdit* Txt_Adjusted_DrCr = nullptr;
    QPushButton* cmd_ok = nullptr;
    QPushButton* Cmd_Cancel = nullptr;
};
