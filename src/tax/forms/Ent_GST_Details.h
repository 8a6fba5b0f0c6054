#pragma once
#include "platform/db/Doc_Types.h"
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "tax/core/Gst_Items.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "GST Details": the GST items of a saved cash, bank, expense-claim or
// conveyance voucher, entered after the voucher was saved. Every item
// carries its own bill, party and states, since one voucher may pay several
// bills. The items are stored only while the voucher is live and its month
// is open, and saved only by a user who holds the voucher's own program.
class Ent_GST_Details : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_GST_Details();

    // Loads the voucher and its items and shows the form modally; returns
    // when it closes, or at once (without showing it) when the voucher is
    // not there, not live or its month is closed. Travel_no is written,
    // trimmed, as every saved item's narration.
    Q_INVOKABLE void Populate(qint64 mtrxid, const QString& Travel_no = QString());

    void Init_GST_Details_Grid();

private:
    void Fill_Header();
    void Load_Items();
    void Grid_BeforeEdit(int row, int col, bool& cancel);
    void Grid_AfterEdit(int row, int col);
    void Grid_CellButton(int row, int col);
    void Pick_Party(int row);
    void Pick_Service(int row);
    void Pick_GL(int row, int col);
    void Recalculate_Row(int row);
    void Update_Totals();
    void Keep_Entry_Row(int row);
    void Declare_Save();
    void Read_Items();   // into items_; throws the refusal of the first row at fault
    void Write(orv::db::Connection& c);

    qint64 mtrxid_ = 0;
    QString travelNo_;
    int docCode_ = 0;
    orv::doc::Doc_No docNo_;  // the voucher's, as stored
    bool mayUpdate_ = false;
    orv::ui::Save_Flow save_;
    std::vector<orv::tax::Gst_Item> items_;   // the rows a save writes, read by its check

    QGroupBox* Frame_BV = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QLineEdit* TxtPeriod = nullptr;
    QLineEdit* txtTrxType = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    QLineEdit* txtBankCode = nullptr;
    QLineEdit* txtBankName = nullptr;
    QLineEdit* txtParticulars = nullptr;
    QLineEdit* Txt_Net_Amount = nullptr;
    QLineEdit* Txt_Net_DrCr = nullptr;
    QGroupBox* FraGST = nullptr;
    orv::ui::VSFlexGrid* VSFGST = nullptr;
    QPushButton* Cmd_Save_GST = nullptr;
    QPushButton* cmd_GSTClose = nullptr;
};
