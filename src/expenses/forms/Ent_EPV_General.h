#pragma once
#include "app/kit/Document_Form.h"
#include "documents/forms/Reversal_Panel.h"
#include "platform/db/Doc_Types.h"
#include "platform/db/Typed_Figure.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

class UserControl1;
namespace orv::tax { struct Gst_Item; }

// The general expense purchase voucher (document code 20): a party's bill,
// taken from the inward register, booked against expense lines; saved
// unposted, then posted or cancelled, or, once posted, reversed.
class Ent_EPV_General : public Document_Form {
    Q_OBJECT
public:
    // What the opener allows; fixed when the form opens.
    enum class Mode { View = -1, Enter = 0, Post_Cancel = 1, Reverse = 2 };
    // The documents the form enters (the constructor's, below).
    enum class Kind { General, Refund, Rcm };

    Ent_EPV_General();
    ~Ent_EPV_General() override;

    // Loads a stored voucher of document code 20 after clearing the form;
    // anything else loads nothing. The mode is the menu's finder mode.
    void Populate(qint64 trxId);
    // A drill-down from a query or report: view-only, or what the voucher's
    // status allows.
    Q_INVOKABLE void Open_Document(qint64 trxId, bool viewOnly);
    // Shows the form empty for a new voucher in the given mode.
    void Open_New(Mode mode);
    // The finder's Show Details: the voucher in the finder's mode.
    void Open_Voucher(qint64 trxId, Mode mode) { Load(trxId, mode, Open_Rights()); }
    static Mode Mode_Of_Finder_Mode(long finderMode);

    // The hand-over of another program (service tax, bank charges): the form
    // cleared and opened for a new voucher of the company, with the supplier,
    // the party GL code and the lines filled in; the user completes the
    // type, the inward bill and the supply type. Asks before it discards a
    // voucher on the form; needs the user's grant of "Expense Voucher".
    // Each line is a map of "GLCode", "Particulars", "Team", "Location",
    // "Amount" (a number) and "DrCr", and for a deal's line "Form", "DealNo"
    // and "DealId". False when nothing was filled.
    Q_INVOKABLE bool Prefill_Voucher(int company, const QString& supplierCode, const QString& glCode,
                                     const QVariantList& lines);

    qint64 Trx_Id() const { return mTrxId; }
    // Besides what was typed, a new voucher holding a picked bill or party,
    // or lines handed over.
    bool Holds_Unsaved_Typing() const override;
    QString mglcode;

protected:
    // The refund against expense vouchers (TM_JVTRX 27) is this form without
    // GST items, supply type and states, its inward bill optional; the
    // reverse-charge invoice (document code 27) is this form with a service
    // type that its GST items carry.
    explicit Ent_EPV_General(Kind kind);
    void Form_Load() override;

private:
    void Build();
    // A blank form with what the user typed on it: New asks before Clear.
    bool Holds_Unsaved_Input() const;
    // Open_New once nothing typed stands in the way.
    void Start_New(Mode mode);
    void Load(qint64 trxId, Mode mode, const Document_Rights& rights);
    void Reset_Voucher();
    void Layout_Grid(bool linkColumn = true);
    void Clear_Click(bool linkColumn = false);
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
    void Print_Click();
    void References_Click();
    void Narration_Key(int keyCode);
    void Place_List_At(QWidget* button, int& left, int& top) const;

    // The GST calculation grid (Ent_EPV_General_Gst.cpp).
    void Build_Gst_Frame(QBoxLayout& outer);
    void Init_GST_Grid();
    void Load_GST_Rows(qint64 trxId);
    void Gst_Before_Edit(int row, int col, bool& cancel);
    void Compute_GST_Row(int row, int col);
    void Apply_GST_Rate(int row, int col);
    void Gst_Totals_Refresh();
    bool Gst_Keep_Entry_Row(int row);
    void Gst_Clear_Item(int row);
    void Gst_Split_Rates(int row, const orv::money::Figure& gstRate);
    void Reapply_Gst_Rates();
    void Gst_Ok_Click();
    void Save_Gst_Click();
    int Gst_Last_Item_Row() const;
    QString Supply_Letter() const;
    // The rows with a SAC/HSN code as items; false (with the message shown)
    // when a cell is not what the store takes.
    void Read_Gst_Items(std::vector<orv::tax::Gst_Item>& items);   // throws orv::db::Refusal
    void Show_Gst_Totals();

    const bool refund_ = false;
    const bool rcm_ = false;
    QString Doc_Code_Text() const { return rcm_ ? QStringLiteral("27") : QStringLiteral("20"); }
    // The company its pick list put in the company box (0 for none).
    int Company() const;
    QString Service_Type_Letter() const;  // Rcm_Type of the service-type option
    void Choose_Service_Type(const QString& rcmType);
    Mode mode_ = Mode::View;
    // What the user was granted, read when the form opens: an action not
    // granted stays off whatever the mode offers.
    Document_Rights rights_;
    static QString Finder_Of(Kind kind);
    void Withhold_Ungranted_Actions();
    bool modeGiven_ = false;
    bool loaded_ = false;  // the form's tag "U"
    bool dirty_ = false;   // lines edited since the load or the save
    qint64 mTrxId = 0;
    orv::doc::Doc_No mNextDocNo, mBarrelStart, mBarrelEnd;
    QString mAutoNumber = QStringLiteral("N");
    QString mTdsFlag, mServiceTaxFlag;
    bool gstTotals_ = false;  // the GST grid's last row is its totals row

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
    QGroupBox* Fra_ServiceType = nullptr;  // the reverse-charge invoice's alone
    QRadioButton* Opt_RCM = nullptr;
    QRadioButton* Opt_Import = nullptr;
    QRadioButton* Opt_URD = nullptr;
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
    QPushButton* CmdPrint = nullptr;
    QPushButton* Cmd_GST = nullptr;
    QPushButton* CmdWho = nullptr;
    QGroupBox* frm_who = nullptr;
    QLabel* Lbl_User = nullptr;

    QLineEdit* Txt_BillAmt = nullptr;
    QLineEdit* Txt_CGST = nullptr;
    QLineEdit* Txt_SGST = nullptr;
    QLineEdit* Txt_IGST = nullptr;
    QLineEdit* txt_Cess = nullptr;
    QGroupBox* FraGST = nullptr;
    orv::ui::VSFlexGrid* VSFGST = nullptr;
    QPushButton* cmd_GSTOK = nullptr;
    QPushButton* cmd_GSTClose = nullptr;
    QPushButton* Cmd_Save_GST = nullptr;
    QLabel* lbl_saveGST = nullptr;

    Reversal_Panel rev_;  // Frame_Reverse
};
