#pragma once
#include "equity/forms/Stock_Grid_Kit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QVariantList>

namespace orv::equity {

// What the company statements share (the companywise stock, the stock
// valuation statement): the companies ticked in the check list, the date
// the stock stands on, the equity group choice, the print grid, and how a
// statement starts: centred, no company named, today, every company listed
// and every group.
class Company_Statement_Form : public orv::ui::Form {
    Q_OBJECT
public:
    Q_INVOKABLE void set_default_value();
    Q_INVOKABLE virtual void init_grid() = 0;
    Q_INVOKABLE void load_graphics() {}

protected:
    void Form_Load() override;
    // The statement's own criteria emptied, when it loads.
    virtual void Clear_Criteria() {}

    // The company row ("Txt_Comp", "Cmd_Comp"), the company shown read-only.
    void Add_Company_Row(orv::ui::Form_Rows& rows);

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    orv::ui::DTPicker* DTP_UPTODT = nullptr;
    Group_Options groups_;
    orv::ui::PrintGrid* PG = nullptr;
    Company_Check_List list_;
    QVariantList companies_;  // confirmed with OK
};

} // namespace orv::equity
