#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"

#include "tax/core/Tds_Reports.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Update PartyDetails (For TDS Purpose)": the name, address, state, PIN and
// PAN of the suppliers, depositors or other parties whose TDS on a GL code
// was deposited, corrected in their masters.
class TDS_Upd_PartyDetails : public orv::ui::Form {
    Q_OBJECT
public:
    TDS_Upd_PartyDetails();

    // The columns of the party grid; cUpd (hidden) is "U" on a row edited since it was read.
    enum Col { cCode, cName, cAdd1, cAdd2, cAdd3, cAdd4, cAdd5, cState, cPin, cPan, cTds, cUpd, cCount };

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void init_grid();
    void Show_Parties();
    void Declare_Save();
    std::vector<orv::tax::Party_Change> Changes_Shown() const;
    void Keep_Saved_Changes();
    void CmdClear_Click();
    void Pick_State();
    bool Is_Total_Row(int row) const;

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_GLCode = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QComboBox* cmb_Party = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;

    QString viewKind_;  // the kind the grid was filled for, fixed at View
    std::vector<orv::tax::Party_Details> read_;  // rows as View read them, by grid row - 1
    std::vector<orv::tax::Party_Change> changes_;  // what the save writes
    orv::ui::Save_Flow save_;
};
