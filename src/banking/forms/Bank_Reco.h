#pragma once
// Reconciles one bank account as on a date: its uncleared bank lines, the
// balance as per book and as per bank statement, ticking the lines the
// statement shows with their clear dates, saving them as clearances, and
// the reconciliation statement (Run, View, Print).
#include "banking/core/Bank_Reco.h"
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>

class Bank_Reco : public orv::ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString readOnly MEMBER readOnly)
public:
    Bank_Reco();

    // "Y" keeps Save disabled; read once, when the form loads.
    QString readOnly;

    QFrame* Frame_Para = nullptr;
    QFrame* Frame_Bal = nullptr;
    QLineEdit* txt_bankcode = nullptr;
    QPushButton* cmd_bankcode = nullptr;
    QLineEdit* txt_bankname = nullptr;
    QLineEdit* txt_glcode = nullptr;  // hidden: the bank GL code; its tag the company
    QLineEdit* txt_Acc_Handle = nullptr;
    orv::ui::DTPicker* DTPicker1 = nullptr;
    QPushButton* cmd_show = nullptr;
    QLabel* LBL_DATE = nullptr;
    QLineEdit* txt_gl_amt = nullptr;
    QLineEdit* txt_bal = nullptr;
    QLineEdit* txt_total = nullptr;
    QLineEdit* txt_Seltotal = nullptr;
    orv::ui::VSFlexGrid* vsf1 = nullptr;
    QPushButton* cmd_run = nullptr;
    QPushButton* cmd_Display = nullptr;
    QPushButton* cmd_print = nullptr;
    QPushButton* cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;

    // Loads the reconciliation of the account and date already on the form.
    Q_INVOKABLE void Show_Reco();

protected:
    void Form_Load() override;

private:
    void Setup_Grid(int rows);
    void Pick_Bank();
    void Validate_Bank_Code(bool& cancel);
    void Fill_Account(int bankCode);
    void Cmd_Show_Click();
    void Empty_Listing();
    void Before_Edit(int row, int col, bool& cancel);
    void After_Edit(int row, int col);
    void Validate_Edit(int row, int col, bool& cancel);
    void F4_Fill(int& key);
    QString Clear_Date_Problem(int row, const QDate& clearDate) const;
    // The caption of a clear date's refusal: the column and the row.
    QString Clear_Date_Caption(int row) const;
    bool Ticked(int row) const;
    bool Saved_Row(int row) const;
    // The dates a row's clear date is held to.
    struct Line_Dates {
        QDate docDate, chequeDate;
    };
    const Line_Dates& Row_Line(int row) const;
    int Last_Row() const;
    void Declare_Save();
    void Cmd_Clear_Click();
    void Cmd_Run_Click();
    void Show_Balances();

    orv::ui::Save_Flow save_;   // view-only for good when opened with readOnly "Y"
    // What the last Show listed: the statement and the save work on these.
    bool shown_ = false;
    int shownBank_ = 0;
    QString shownGl_;
    int shownCompany_ = 0;
    QDate shownDate_;
    qint64 bookPaise_ = 0;
    qint64 clearedPaise_ = 0;   // the cleared balance on the date, as saved
    qint64 selectedPaise_ = 0;  // the lines ticked and not yet saved
    QString reportPath_;
    std::vector<Line_Dates> lines_;  // the rows shown, in order
    bool filling_ = false;
};
