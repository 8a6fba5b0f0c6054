#pragma once
#include "documents/forms/Reversal_Panel.h"
#include "platform/ui/Form.h"

#include <QString>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QComboBox;
class UserControl1;
namespace orv::ui { class DTPicker; class VSFlexGrid; }
namespace orv::entry { class Line_Grid; }

// The general expense purchase voucher (document code 20): a party's bill,
// taken from the inward register, booked against expense lines; saved
// unposted, then posted or cancelled, or, once posted, reversed.
class Ent_EPV_General : public orv::ui::Form {
    Q_OBJECT
public:
    // What the opener allows; fixed when the form opens.
    enum class Mode { View = -1, Enter = 0, Post_Cancel = 1, Reverse = 2 };

    Ent_EPV_General();
    ~Ent_EPV_General() override;

    // Loads a stored voucher of document code 20 after clearing the form;
    // anything else loads nothing. The mode is the menu's finder mode.
    void Populate(qint32 trxId);
    // A drill-down from a query or report: view-only, or what the voucher's
    // status allows.
    Q_INVOKABLE void Open_Document(int trxId, bool viewOnly);
    // Shows the form empty for a new voucher in the given mode.
    void Open_New(Mode mode);
    // The finder's Show Details: the voucher in the finder's mode.
    void Open_Voucher(qint32 trxId, Mode mode) { Load(trxId, mode); }
    static Mode Mode_Of_Finder_Mode(long finderMode);

    qint32 Trx_Id() const { return mTrxId; }
    QString mglcode;

protected:
    void Form_Load() override;

private:
    void Build();
    void Load(qint32 trxId, Mode mode);
    void Reset_Voucher();
    void Layout_Grid();
    void Clear_Click();
    void Clear_Supply_Type();
    void Company_Click();
    void Trx_Type_Click();
    void Inward_Click();
    void GL_Click();
    void Party_Click();
    void Pay_To_Click();
    void Location_Click();
    void Barrel_Refresh();
    void Show_Totals();
    void Set_Party_Marks(const QString& type, const QString& code);
    void Save_Click();
    void Post_Click();
    void Cancel_Click();
    void Reverse_Click();
    void Reverse_Ok_Click();
    void Set_Buttons_For_Mode();

    Mode mode_ = Mode::View;
    bool modeGiven_ = false;
    bool loaded_ = false;  // the form's tag "U"
    bool dirty_ = false;   // lines edited since the load or the save
    qint32 mTrxId = 0;
    double mNextDocNo = 0, mBarrelStart = 0, mBarrelEnd = 0;
    QString mAutoNumber = QStringLiteral("N");
    QString mTdsFlag, mServiceTaxFlag;

    QGroupBox* fraHead = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QLineEdit* Txt_Period = nullptr;
    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QPushButton* cmdTrxType = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    QLineEdit* txtStatus = nullptr;

    QGroupBox* fraClient = nullptr;
    QLineEdit* Txt_inward = nullptr;
    QPushButton* Cmd_Inward = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* txt_party = nullptr;
    QPushButton* cmd_party = nullptr;
    QLineEdit* Txt_PayTo = nullptr;
    QPushButton* Cmd_PayTo = nullptr;
    QLineEdit* Txt_GLCode = nullptr;
    QLineEdit* Txt_GLDesc = nullptr;
    QPushButton* Cmd_GLCode = nullptr;
    QLineEdit* Txt_Particulars = nullptr;
    QLineEdit* Txt_BillNo = nullptr;
    orv::ui::DTPicker* DTP_BillDate = nullptr;
    QGroupBox* Fra_SupplyType = nullptr;
    QRadioButton* Opt_SuplType_GST = nullptr;
    QRadioButton* Opt_SuplType_Ex = nullptr;
    QRadioButton* Opt_SuplType_COMP = nullptr;
    QRadioButton* Opt_SuplType_NGST = nullptr;
    QLineEdit* txt_location = nullptr;
    QLabel* Lbl_HomeState = nullptr;
    QLineEdit* txt_Partystate = nullptr;
    QLabel* lbl_GSTN = nullptr;
    QLineEdit* txtNetAmount = nullptr;
    QLineEdit* txtNetDrCr = nullptr;
    QLabel* Label1 = nullptr;

    orv::ui::VSFlexGrid* VSFTran = nullptr;
    std::unique_ptr<orv::entry::Line_Grid> lines_;

    QPushButton* cmdSave = nullptr;
    QPushButton* CmdPost = nullptr;
    QPushButton* Cmd_Cancel = nullptr;
    QPushButton* CmdReverse = nullptr;
    QPushButton* cmdReferences = nullptr;
    QLabel* Lbl_User = nullptr;

    Reversal_Panel rev_;  // Frame_Reverse
};
