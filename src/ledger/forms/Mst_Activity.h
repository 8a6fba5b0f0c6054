#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Define Activities": the business segments of ZB_BUSINESS_SEGMENTS in one
// grid. New rows are inserted, stored ones rewritten and stamped again, all
// in one transaction; a stored row keeps its code and is never deleted here.
class Mst_Activity : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Activity();

    void init_grid();
    void load_graphics();
    void Populate();
    // Throws orv::db::Refusal on the first row refused (made the grid's
    // current column first).
    void Validate_Doc();

protected:
    void Form_Load() override;

private:
    void Write(orv::db::Connection& c);
    void VSF_EnterCell();

    orv::ui::Save_Flow save_;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
