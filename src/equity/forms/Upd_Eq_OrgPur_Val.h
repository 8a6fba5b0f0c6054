#pragma once
#include "app/kit/Save_Flow.h"
#include "equity/core/Equity_Lots.h"
#include "equity/forms/Opening_Lot_Grid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class DTPicker;
class VSFlexGrid;
} // namespace orv::ui

// "Update Original Purchase Rate": the opening lots of an equity, of which
// only the original purchase rate (or the amount it gives) can be changed.
class Upd_Eq_OrgPur_Val : public orv::ui::Form {
    Q_OBJECT
public:
    Upd_Eq_OrgPur_Val();
    void Populate(qint64 equityId);

protected:
    void Form_Load() override;

private:
    // The lots whose original rate was edited, as saved.
    std::vector<orv::equity::Original_Rate> Changed_Rates() const;
    void CmdClear_Click();

    orv::equity::lot_grid::Lot_Form_Controls head_;
    QLineEdit* Txt_Comp = nullptr;
    QLineEdit* Txt_EquityID = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* cmdSave = nullptr;
    orv::ui::Save_Flow save_;
};
