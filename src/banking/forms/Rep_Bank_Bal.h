#pragma once
// For the GL codes of a GL group, the balance as per book, the cleared
// balance and the balance as per the bank's statement of a month side by
// side; a row opens the reconciliation of its account.
#include "app/kit/Query_Grid_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Rep_Bank_Bal : public orv::ui::Query_Grid_Form {
    Q_OBJECT
    Q_PROPERTY(int Viewonly MEMBER Viewonly)
public:
    Rep_Bank_Bal();

    // -1 view only; 0: the reconciliation opened from a row may save.
    int Viewonly = -1;

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_GL_Group = nullptr;
    QPushButton* Cmd_GL_Group = nullptr;
    QRadioButton* Opt_Gr_Active = nullptr;
    QRadioButton* opt_gr_Inactive = nullptr;
    QRadioButton* opt_gr_all = nullptr;
    orv::ui::DTPicker* dtp_upto_prd = nullptr;

protected:
    void Form_Load() override;
    void View() override;
    void Print() override;

private:
    void Reset_Report_Grid();
    void Pick_Group();
    void Open_Row(int row);
    QDate Month() const;
};
