#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QtGlobal>

// "TDS Listing": the tax rows of one TDS GL code of one company over a range
// of periods, with the GL's balances and the total of the ticked rows; the
// deposit details of ticked rows, the payee of a line without a party, and
// the print of the listing. Opened, filled and shown only by TDSLstPrm.
class TDSListing : public orv::ui::Form {
    Q_OBJECT
public:
    TDSListing();

    // Fills the listing from its parameter boxes; refuses when there is
    // nothing to list.
    void Populate();

    QLineEdit* txtCompCd = nullptr;
    QLineEdit* txtCompany = nullptr;
    QLineEdit* txtGLCd = nullptr;
    QLineEdit* txtGLDs = nullptr;
    QLabel* lblFromPeriod = nullptr;
    QLabel* lblToPeriod = nullptr;
    QLabel* lblOpBal = nullptr;
    QLabel* lblClosingBal = nullptr;

    qint64 Selected_Total() const { return selectedTotal_; }  // paise

    // The columns of the listing grid; its format string follows these keys.
    enum Col {
        cTick, cTaxCd, cTrxType, cDocNo, cDate, cPartyCode, cName, cParticulars, cTaxable, cPercent, cTaxAmount, cDrCr,
        cChallanNo, cChallanDate, cTokenNo, cTokenDate, cTrxid, cSrno, cStatus, cBank, cBranch, cVoucherTrxid,
        cVoucher, cAdd1, cAdd2, cAdd3, cAdd4, cAdd5, cPin, cPan, cAddress, cState, cCount
    };

protected:
    void Form_Load() override;

private:
    void Init_Listing_Grid();
    void Show_Selected_Total();
    void Tick_Changed(int row);
    void cmdUpdChallan_Click();
    void cmd_Voucher_Click();
    void cmdUpdate_Click();
    void Close_Challan_Panel();
    void Open_Payee_Panel();
    void Cmd_State_Click();
    void cmd_add_Click();
    void vsf_add_Click();
    void cmdUpdateAdd_Click();
    void Clear_Payee_Boxes();
    void Close_Payee_Panel();
    void Print_Listing(bool all);
    void Show_Panel(QGroupBox* panel, bool show);

    orv::ui::VSFlexGrid* Vsf1 = nullptr;
    QLabel* lblopdrcr = nullptr;
    QLabel* lblcldrcr = nullptr;
    QLineEdit* txtSelectedTot = nullptr;
    QLineEdit* txtDrCr = nullptr;
    QLabel* Image1 = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

    QGroupBox* challanPanel_ = nullptr;
    QLineEdit* TxtToken = nullptr;
    orv::ui::DTPicker* DTP_Token = nullptr;
    QLineEdit* txtChaNo = nullptr;
    orv::ui::DTPicker* DTP_Chadt = nullptr;
    QLineEdit* txtBankName = nullptr;
    QLineEdit* txtBranchName = nullptr;
    QLineEdit* txt_Voucher = nullptr;

    QGroupBox* payeePanel_ = nullptr;
    QLineEdit* txtPartyName = nullptr;
    QLineEdit* Txt_Addr[5] = {};
    QLineEdit* Txt_State = nullptr;
    QLineEdit* Txt_Pin = nullptr;
    QLineEdit* txt_IT_Pan = nullptr;
    QRadioButton* OptCompany = nullptr;
    QRadioButton* optOther = nullptr;
    QLineEdit* txtUpdateflg = nullptr;

    QGroupBox* addressPanel_ = nullptr;
    orv::ui::VSFlexGrid* vsf_add = nullptr;

    qint64 selectedTotal_ = 0;
    bool filling_ = false;       // the challan panel is being filled: no token-date copy
    int payeeRow_ = -1;          // the grid row the payee panel was opened for
    qint64 payeeTrxId_ = 0;
    int payeeSrNo_ = 0;
};
