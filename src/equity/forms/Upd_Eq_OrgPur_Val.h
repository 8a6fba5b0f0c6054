#pragma once
#include "equity/core/Equity_Lots.h"
#include "equity/forms/Opening_Lot_Grid.h"
#include "platform/ui/Form_Fwd.h"

// "Update Original Purchase Rate": the opening lots of an equity, of which
// only the original purchase rate (or the amount it gives) can be changed.
class Upd_Eq_OrgPur_Val : public orv::equity::lot_grid::Lot_Form {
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

};
