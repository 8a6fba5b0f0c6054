#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "TDS Listing" parameters: a company, a TDS GL code and a range of periods;
// Show fills the listing window and shows it modally.
class TDSLstPrm : public orv::ui::Form {
    Q_OBJECT
public:
    TDSLstPrm();

protected:
    void Form_Load() override;

private:
    void cmdShow_Click();
    void cmdClose_Click();

    QLineEdit* txtCompany = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit* txtGLCode = nullptr;
    QLineEdit* txtGLDesc = nullptr;
    QPushButton* cmdGLCode = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
};
