#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

namespace orv::slabs { struct Slab_Row; }

// "Define Brokerage Slab": one party's list of slabs of one table (refund
// slabs A or B, or brokerage slabs), edited in a grid and saved whole.
// Reached through Show_Slabs, never from the menu.
class frmVevSlab : public orv::ui::Form {
    Q_OBJECT
public:
    frmVevSlab();

    // Shows the party's list of the set (1 refund slabs A, 2 refund slabs
    // B, 3 brokerage slabs), modeless; a call while the form is open loads
    // the new party and set into it. A set that names no list fails
    // (DbError) and shows nothing. Callable by name (the supplier master
    // reaches the form through the form registry).
    Q_INVOKABLE void Show_Slabs(int set, const QString& partyCode, const QString& partyName);

protected:
    void Form_Load() override;

private:
    void Reset_Grid();
    void Load_Slabs(const QString& partyCode);
    void Basis_Click(bool amount);
    void cmd_default_slabs_Click();
    void vsf_AfterEdit(int row, int col);
    void vsf_KeyDown(int& keyCode);
    std::vector<orv::slabs::Slab_Row> Considered_Rows() const;
    void Declare_Save();

    orv::ui::Save_Flow save_;
    QString partyCode_;
    int set_ = 0;

    QLineEdit* txtPartyCode = nullptr;
    QLineEdit* txtDesc = nullptr;
    QRadioButton* optBasisAmt = nullptr;
    QRadioButton* optBasisPer = nullptr;
    orv::ui::VSFlexGrid* vsf = nullptr;
    QPushButton* cmd_default_slabs = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* CmdClose = nullptr;
};
