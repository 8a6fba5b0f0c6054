#pragma once
// What the year forms share: the company pick at the top (txt_CompFrom and
// its button cmd_compFrom) and the Open, Clear and Cancel buttons below.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <functional>

class Year_Run_Form : public orv::ui::Form {
public:
    QLineEdit* txt_CompFrom = nullptr;
    QPushButton* cmd_compFrom = nullptr;
    QPushButton* Cmd_Open = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Cancel = nullptr;

protected:
    // The company row of `rows`; a company picked runs `picked` (the form
    // offers its years).
    void Add_Company(orv::ui::Form_Rows& rows, std::function<void()> picked);
    // The buttons: Open (its caption given) runs Open_Click; Clear enables
    // Open again and runs `cleared`; Cancel closes the form.
    void Add_Run_Buttons(QVBoxLayout& outer, const QString& openCaption, std::function<void()> cleared);
    virtual void Open_Click() = 0;
};
