#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// "Print Bill": reprints a broker's posted equity bills into "EqtyBill.txt"
// for the dot-matrix printer, then shows or prints it.
class Print_Bill : public orv::ui::Form {
    Q_OBJECT
public:
    Print_Bill();

protected:
    void Form_Load() override;

private:
    void CmdSupplier_Click();
    void cmd_Create_Click();

    QLineEdit* TxtSupplier = nullptr;
    QLineEdit* Txt_BillNo = nullptr;
    orv::ui::DTPicker* DTP_FromDt = nullptr;
    orv::ui::DTPicker* DTP_ToDt = nullptr;
    QCheckBox* Check1 = nullptr;
    QString mPrintFile;  // what the last Create wrote
};
