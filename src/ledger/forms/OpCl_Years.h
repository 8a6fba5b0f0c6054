#pragma once
// The year forms: open a year, close it, close its asset year, and carry a
// year's balances into the next open year. Each picks a company, offers the
// years its one action applies to and calls one routine for the company and
// year.
#include "ledger/forms/Year_Run_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// What tells one year form from another.
struct Year_Action {
    QString caption;       // window caption and the action's label
    QString yearsOffered;  // condition on the company's calendar rows `c`
    QString routine;
    bool companyFirst = true;  // the routine's parameters: company, year (else year, company)
    bool askFirst = false;     // "Are you sure?" before anything else
    QString done;              // the message after success; empty for none
    bool centred = true;       // else placed at the top left
    // Without a message, what the status bar tells after success, of the
    // year (%1) and its days (%2, %3); empty for nothing.
    QString doneHint = {};
};

class Year_Action_Form : public Year_Run_Form {
public:
    QComboBox* Cmb_Year = nullptr;
    QLineEdit* txt_stdate = nullptr;
    QLineEdit* txt_enddate = nullptr;

protected:
    explicit Year_Action_Form(Year_Action action);
    void Form_Load() override;
    void Open_Click() override;
    QVBoxLayout* outer_ = nullptr;

private:
    void Fill_Year_List();
    void Show_Dates();

    Year_Action action_;
};

class OpCl_OpYear : public Year_Action_Form {
    Q_OBJECT
public:
    OpCl_OpYear();
};

class OpCl_ClYear : public Year_Action_Form {
    Q_OBJECT
public:
    OpCl_ClYear();
    QLabel* Label7 = nullptr;
};

class OpCl_ClAstYear : public Year_Action_Form {
    Q_OBJECT
public:
    OpCl_ClAstYear();
};

// Carries the balances of the company's earliest open year into the next
// open year.
class OpCl_CLYear_Provisional : public Year_Run_Form {
    Q_OBJECT
public:
    OpCl_CLYear_Provisional();

    QComboBox* Cmb_FrYear = nullptr;
    QComboBox* Cmb_ToYear = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

protected:
    void Form_Load() override;
    void Open_Click() override;

private:
    void Fill_Transfer_Years();
};
