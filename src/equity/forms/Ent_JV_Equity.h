#pragma once
#include "documents/forms/Reversal_Panel.h"
#include "equity/forms/Sell_Lot_Panel.h"
#include "platform/ui/Form.h"

#include <QString>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UserControl1;
namespace orv::ui { class DTPicker; class VSFlexGrid; }
namespace orv::entry { class Line_Grid; }

// The equity journal (document code 19): journal lines that carry equity
// data. A purchase on an inventory GL code opens a lot; a sale on one takes
// its shares from lots chosen in the sell-lot panel, staged under the
// form's own token. Save writes and posts the journal in one transaction;
// Reverse undoes a posted one with its lots.
class Ent_JV_Equity : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_JV_Equity();
    ~Ent_JV_Equity() override;

    // Loads a saved journal after clearing the form (an id without rows
    // leaves the form as it was).
    Q_INVOKABLE void Populate(int trxId);
    // A report's drill-down: view-only leaves Save and Reverse off.
    Q_INVOKABLE void Open_Document(int trxId, bool viewOnly);
    // The finder's New: a form already open comes forward as it is.
    void Open_New();

    qint32 Trx_Id() const { return mTrxId; }
    qint64 Allocation_Token() const { return mToken; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Build();
    void Wire_Grid();
    void Layout_Grid();
    void Clear_Form();
    void Clear_Click();
    void Company_Click();
    void Trx_Type_Click();
    void Barrel_Refresh();
    void Show_Totals();
    void Load(qint32 trxId, bool viewOnly);
    bool Line_Cell_Locked(int row, int col) const;
    void Enter_Line_Cell();
    void Drop_Deleted_Lines();
    bool Sell_Chosen(const orv::equity::Sell_Lot_Panel::Choice& choice);
    void Save_Click();
    void Reverse_Click();
    void Reverse_Ok_Click();

    bool loaded_ = false;    // the form's Tag "U"
    bool viewOnly_ = false;
    qint32 mTrxId = 0;
    qint64 mToken = 0;       // the lots this form has staged
    orv::doc::Doc_No mDocNo = 0, mStartNo = 0, mEndNo = 0;
    QString mAutoGenerate = QStringLiteral("N");
    int sellLine_ = -1;

    QGroupBox* fraHead = nullptr;
    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QLineEdit* txtTrxType = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QLineEdit* Txt_Period = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    QLineEdit* txtParticulars = nullptr;
    QLineEdit* txtStatus = nullptr;
    orv::ui::VSFlexGrid* VSFTran = nullptr;
    std::unique_ptr<orv::entry::Line_Grid> lines_;
    QLineEdit* Txt_Dr = nullptr;
    QLineEdit* Txt_Cr = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* cmdReferences = nullptr;
    QPushButton* CmdReverse = nullptr;
    QPushButton* cmdSave = nullptr;
    QLabel* Lbl_User = nullptr;
    std::unique_ptr<orv::equity::Sell_Lot_Panel> sell_;
    Reversal_Panel rev_;
};
