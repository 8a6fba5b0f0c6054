#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"

class QLineEdit;

// "Telephone Charges Types": the kinds of charge a telephone bill carries,
// each with its expense GL code. A type is numbered when first saved and
// renamed afterwards; none is ever deleted.
class Tel_Charge_Types : public orv::ui::Form {
    Q_OBJECT
public:
    Tel_Charge_Types();

protected:
    void Form_Load() override;

private:
    void Clear_Form();

    orv::ui::Save_Flow save_;
    bool savedNew_ = false;     // what the last save did: added a type, or renamed one
    int savedType_ = 0;
    orv::ui::Record_Mode mode_ = orv::ui::Record_Mode::New;
    orv::ui::Master_Buttons buttons_;
    QLineEdit* Txt_Type = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QLineEdit* Txt_GL_Code = nullptr;
    QLineEdit* Txt_GL_Desc = nullptr;
};
