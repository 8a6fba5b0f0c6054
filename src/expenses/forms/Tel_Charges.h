#pragma once
#include "app/kit/Save_Flow.h"
#include "expenses/core/Tel_Masters.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

// "Telephone Charges": an authority's named charges of one charge type with
// their default amounts, and the seven GL codes all its bills post to.
class Tel_Charges : public orv::ui::Form {
    Q_OBJECT
public:
    Tel_Charges();

protected:
    void Form_Load() override;

private:
    void Reset_Grid();
    void Load_Gl_Codes();
    void Load_Charges();
    // The charge type its pick list put in the type box.
    int Charge_Type() const;
    void Show_Gl(int which, const QString& code);
    void Grid_Enter_Cell();
    void Grid_Delete();
    void Cmd_Clear_Click();
    void Check();                              // throws orv::db::Refusal
    void Write(orv::db::Connection& c);

    bool viewOnly_ = false;
    orv::ui::Save_Flow save_;
    int shownType_ = 0;      // the type whose charges the grid shows
    orv::ui::Master_Buttons buttons_;
    QLineEdit* Txt_Authority = nullptr;
    QLineEdit* Txt_Type = nullptr;
    QLineEdit* Txt_Name = nullptr;
    std::array<QLineEdit*, orv::expenses::Tel_Gl_Count> glCode_{};
    std::array<QLineEdit*, orv::expenses::Tel_Gl_Count> glDesc_{};
    std::array<QPushButton*, orv::expenses::Tel_Gl_Count> glButton_{};
    orv::ui::VSFlexGrid* VSF_Charges = nullptr;
};
