#pragma once
#include "equity/core/Equity_Lots.h"
#include "equity/forms/Opening_Lot_Grid.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Form_Fwd.h"

#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// "Equity Opening Balance": the opening lots of one equity of a company up
// to a date, entered and amended in one grid; the listing prints every
// opening lot of the company.
class OP_Equity_Trx : public orv::equity::lot_grid::Lot_Form {
    Q_OBJECT
public:
    OP_Equity_Trx();
    // Loads the opening lots of the equity for the chosen company and date.
    void Populate(qint64 equityId);

protected:
    void Form_Load() override;

private:
    void Cmd_Comp_Click();
    void Cmd_EquityID_Click();
    void Grid_EnterCell();
    void Grid_LeaveCell();
    void Grid_KeyDown(int& keyCode, int shift);
    void Grid_ValidateEdit(int row, int col, bool& cancel);
    // The refusal of the edit of a loaded lot's cell when it changes what a
    // sale drawing on the lot keeps (its group, shares, amount or contract
    // date; a rate worked into another amount).
    std::optional<orv::db::Refusal> Drawn_Lot_Refusal(int row, int col) const;
    void Validate_Lots();   // throws orv::db::Refusal
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void CmdClear_Click();
    void CmdRunReport_Click();

    std::map<qint64, QStringList> loaded_;
    std::vector<orv::equity::Opening_Lot> written_;   // the save's lots (their ids once written)
    std::vector<int> writtenRows_;                     // and the grid rows they came from
};
