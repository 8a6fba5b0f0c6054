#pragma once
#include "app/kit/Document_Form.h"
#include "documents/forms/Reversal_Panel.h"
#include "equity/forms/Sell_Lot_Panel.h"
#include "platform/db/Doc_Types.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"
#include "server/Weighted_Holdings.h"

#include <QString>
#include <map>
#include <memory>

class UserControl1;

// The equity broker bill (document code 7): the firm's own purchases and
// sales of shares through a broker. Purchases open lots; each sale line is
// allocated to open lots in the lot panel, whose choices are staged under
// the form's own token; Calc P&L adds the profit-and-loss lines; Save
// writes and posts the bill in one transaction. A saved bill is shown again
// by Populate and, in the reversal mode, reversed with its lots restored.
class Ent_EPV : public Document_Form {
    Q_OBJECT
public:
    // What the opener allows; fixed when the form opens.
    enum class Mode { View = -1, Enter = 0, Reverse = 2 };

    Ent_EPV();
    ~Ent_EPV() override;

    // Loads a saved bill in the mode the form was opened with (an id with no
    // rows leaves the form as it was).
    Q_INVOKABLE void Populate(qint64 trxId);
    // A drill-down from a query or report: view-only, or what the user's
    // programs allow.
    Q_INVOKABLE void Open_Document(qint64 trxId, bool viewOnly);
    // The finder's New: a new bill, entered when the user may save bills
    // (from either finder), else looked at; a form already open comes forward
    // as it is.
    void Open_New();
    // The finder's Show Details, in the finder's mode.
    void Open_Bill(qint64 trxId, Mode mode);
    static Mode Mode_Of_Finder_Mode(long finderMode);

    qint64 Trx_Id() const { return mTrxId; }
    qint64 Allocation_Token() const { return mToken; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Build();
    void Build_Sell_Panel(class QVBoxLayout& outer);
    void Load(qint64 trxId, Mode mode, const Document_Rights& rights);
    void Reset_Bill_Entry();
    void Layout_Grid();
    void Clear_Click();
    void Company_Click();
    void Trx_Type_Click();
    void Equity_Group_Click();
    void Equity_Type_Click();
    void Demat_Click();
    void Supplier_Click();
    void Pay_To_Click();
    void Borrow_Click();
    void Barrel_Refresh();
    void Show_Totals();
    bool Check_Equity_Year_Closed();
    int Company() const;
    void Enter_Line_Cell();
    bool Line_Cell_Locked(int row, int col) const;
    bool Costed_At_Another_Method(int row) const;
    void Calc_Again();
    void Calc_Click();
    void Validate_Bill();  // throws orv::db::Refusal
    void Save_Click();
    void Post_Loaded_Bill();
    void Reverse_Click();
    void Reverse_Ok_Click();
    void Drop_Deleted_Lines();

    // the lot panel
    void Open_Sell_Panel(int line);

    Mode mode_ = Mode::View;
    // What the user was granted, read when the form opens: an action not
    // granted stays off whatever the mode offers.
    Document_Rights rights_;
    void Withhold_Ungranted_Actions();
    bool modeGiven_ = false;
    // The mode of a new bill (New, Clear): the finder's mode is a loaded
    // bill's, never a new one's.
    Mode New_Bill_Mode() const;
    bool loaded_ = false;  // the form's tag "U"
    qint64 mTrxId = 0;
    qint64 mToken = 0;     // the staged allocations of this form
    orv::doc::Doc_No mNextDocNo, mBarrelStart, mBarrelEnd;
    QString mAutoNumber = QStringLiteral("N");
    QString mNetGLCode, mPnlGLCode;
    orv::server::Valuation_Method mPnlMethod;  // the company's, for its investments
    // The method each sale line (by its Sr No) was costed at when its lots
    // were chosen.
    std::map<qint64, orv::server::Valuation_Method> costedAt_;

    QGroupBox* fraHead = nullptr;
    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QPushButton* cmdCompany = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QLineEdit* Txt_Period = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    QLineEdit* txtEquityGroup = nullptr;
    QPushButton* cmdEquityGroup = nullptr;
    QLineEdit* txtEquityType = nullptr;
    QPushButton* cmdEquityType = nullptr;
    QLineEdit* Txt_Demat_AC = nullptr;

    QLineEdit* TxtStockExchange = nullptr;
    QLineEdit* TxtBillNo = nullptr;
    QLineEdit* TxtVallanNo = nullptr;
    orv::ui::DTPicker* dtpBillDate = nullptr;
    QCheckBox* Chk_Offmarket_YN = nullptr;

    QLineEdit* TxtSupplier = nullptr;
    QLineEdit* Txt_PayTo = nullptr;
    QCheckBox* Chk_Borrow = nullptr;
    QLineEdit* Txt_BTrxid = nullptr;
    QPushButton* Cmd_BTrxid = nullptr;
    QLineEdit* txtParticulars = nullptr;
    QLineEdit* txtNetAmount = nullptr;
    QLineEdit* txtNetDrCr = nullptr;
    orv::ui::DTPicker* DTP_orgpur_date = nullptr;
    QLineEdit* txtStatus = nullptr;

    orv::ui::VSFlexGrid* VSFEquity = nullptr;
    std::unique_ptr<orv::entry::Line_Grid> lines_;

    QPushButton* cmdReferences = nullptr;
    QPushButton* CmdCalc = nullptr;
    QPushButton* CmdReverse = nullptr;
    QPushButton* cmdSave = nullptr;

    QGroupBox* Frame3 = nullptr;
    QPlainTextEdit* Txt_Story = nullptr;
    QGroupBox* frm_who = nullptr;
    QLabel* Lbl_User = nullptr;

    std::unique_ptr<orv::equity::Sell_Lot_Panel> sell_;
    QGroupBox* Frame_Eqt_Sell = nullptr;
    QLineEdit* Txt_Sell_Amt = nullptr;
    QLineEdit* Txt_Sell_Rate = nullptr;

    Reversal_Panel rev_;  // Frame_Reverse
};
