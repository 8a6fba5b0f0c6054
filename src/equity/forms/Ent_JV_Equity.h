#pragma once
#include "documents/forms/Journal_Form.h"
#include "equity/forms/Sell_Lot_Panel.h"

#include <QString>
#include <memory>

class QPushButton;

// The equity journal (document code 19): journal lines that carry equity
// data. A purchase on an inventory GL code opens a lot; a sale on one takes
// its shares from lots chosen in the sell-lot panel, staged under the
// form's own token. Save writes and posts the journal in one transaction;
// Reverse undoes a posted one with its lots. The form reads no finder mode:
// it enters new journals and shows saved ones (for viewing only when a
// report asks).
class Ent_JV_Equity : public Journal_Form {
    Q_OBJECT
public:
    Ent_JV_Equity();
    ~Ent_JV_Equity() override;

    // Loads a saved journal after clearing the form (an id without rows
    // leaves the form as it was).
    Q_INVOKABLE void Populate(qint64 trxId);
    // The finder's New: a form already open comes forward as it is.
    void Open_New();

    qint64 Allocation_Token() const { return mToken; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void Layout_Grid(bool cleared) override;
    void After_Reset() override;
    void After_Clear() override;
    void Load_Fields(orv::db::Recordset& rs) override;
    void After_Load() override;
    bool Prepare_Save(orv::jv::Jv_Header& header, const orv::jv::Ledger_Lines& lines) override;
    orv::doc::Doc_No Write_Journal(orv::db::Connection& c, orv::jv::Jv_Header& header,
                                   const orv::jv::Ledger_Lines& lines) override;
    void Reverse_Click() override;
    void Reverse_Ok_Click() override;

private:
    void Build();
    void Wire_Grid();
    void Company_Click();
    int Company() const;
    void Trx_Type_Click();
    bool Line_Cell_Locked(int row, int col) const;
    void Enter_Line_Cell();

    bool loaded_ = false;    // a saved journal is shown (the form's Tag "U")
    qint64 mToken = 0;       // the lots this form has staged

    std::unique_ptr<orv::equity::Sell_Lot_Panel> sell_;
};
