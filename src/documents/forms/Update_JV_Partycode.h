#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"

#include <memory>

class Jv_Criteria;
namespace orv::ui { class VSFlexGrid; }

// Tags journal lines on GL codes without parties with a party type and
// code afterwards; nothing else of the lines changes.
class Update_JV_Partycode : public orv::ui::Form {
    Q_OBJECT
public:
    Update_JV_Partycode();
    ~Update_JV_Partycode() override;

    orv::ui::VSFlexGrid* Vsf1 = nullptr;

protected:
    void Form_Load() override;

private:
    void Find_Click();
    void Party_Pick();
    void Declare_Save();

    std::unique_ptr<Jv_Criteria> criteria;

    orv::ui::Save_Flow save_;
};
