/*
 * Declares a form that ties a company box, a list of years and an editable grid of periods to one
 * shared save flow. The control pointers start null, so no method may use one before the form has
 * created it. What a load learns has to be kept in the private fields, since the grid handlers and
 * the two row writers are separate calls that share nothing else but the controls.
 */
#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/db/Row.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>

namespace orv::db { class Recordset; }

// Defines a company's financial year: its name, dates, periods and quarters.
// A year can be changed until it is first opened; then it shows read-only,
// and it cannot be saved while it is open.
class Calendar : public orv::ui::Form {
    Q_OBJECT
public:
    Calendar();

    QLineEdit* txt_CompFrom = nullptr;
    QPushButton* cmd_compFrom = nullptr;
    QLineEdit* Txt_Year = nullptr;
    QPushButton* Cmd_Year = nullptr;
    orv::ui::VSFlexGrid* VSF_Year = nullptr;
    orv::ui::DTPicker* DTP_Start = nullptr;
    orv::ui::DTPicker* DTP_End = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    QLabel* lbl_Year = nullptr;
    QLabel* lbl_Equity_03 = nullptr;
    QLabel* lbl_Equity_01 = nullptr;
    QLabel* lbl_Equity_02 = nullptr;
    QLabel* lbl_Equity_04 = nullptr;
    QLabel* lbl_Asset = nullptr;
    QLabel* lbl_Tax = nullptr;
    QPushButton* Cmd_Def = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;

    QString Save_Mode() const { return saveMode_; }

protected:
    void Form_Load() override;

private:
    void Init_Period_Grid();
    void Init_Year_List();
    void Pick_Company();
    void Show_Year_List();
    void Choose_Year(int row, bool evenEmpty);
    void Load_Year();
    void Load_Calendar_Year();
    void Fill_Period_Grid(orv::db::Recordset& rs);
    void Lock_Opened_Year();
    void Make_Default_Periods();
    // It returns nothing, so a refusal reaches the caller only as the exception; code that writes
    // must come after it.
    void Validate_Calendar();   // throws orv::db::Refusal
    orv::db::Row Period_Row(int row) const;
    int Period_No(int row) const;
    // Both row writers work on the connection they are handed, so inserts and updates can belong
    // to one transaction of the caller.
    void Insert_Period_Rows(orv::db::Connection& c, int fromRow);
    void Update_Period_Rows(orv::db::Connection& c);
    void Declare_Save();
    void Cmd_Clear_Click();
    // grid editing
    void VSF_EnterCell();
    void VSF_ValidateEdit(int row, int col, bool& cancel);
    void VSF_AfterEdit(int row, int col);
    void DTP_CloseUp();
    bool In_Year(const QDate& d) const;
    QString Year_Text() const;

    // Save_Mode() answers "I" until some method changes this.
    QString saveMode_ = QStringLiteral("I");
    orv::ui::Save_Flow save_;
    int loadedRows_ = 0;
    // Sixteen bits wide, while Period_No returns an int: a number above 32767 would not fit.
    qint16 lastPeriodNo_ = 0;
    bool firstPeriod_ = true;
};
