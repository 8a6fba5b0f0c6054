#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

namespace orv::ui { class ProgressBar; }

// "Opening Asset Register": the register of a company's opening assets as
// "FXASTREG.TXT", opened from the opening-asset entry's List button.
class Ast_Rep_OpAstReg : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Rep_OpAstReg();

    void load_graphics();

protected:
    void Form_Load() override;

private:
    void cmdCompany_Click();
    void cmdFrmPeriod_Click();
    void cmdToPeriod_Click();
    void cmdRun_Click();

    QLineEdit* txtCompany = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit* txtFrmPeriod = nullptr;
    QPushButton* cmdFrmPeriod = nullptr;
    QLineEdit* txtToPeriod = nullptr;
    QPushButton* cmdToPeriod = nullptr;
    QRadioButton* optAddition = nullptr;
    QRadioButton* optOpening = nullptr;
    QRadioButton* optBoth = nullptr;
    orv::ui::ProgressBar* Pbar = nullptr;
    QString reportFile_;
};
