#pragma once
// The last-year entries: the period movements of a closed year's expense or
// income GL codes typed by hand, and their split by team, location and
// activity. Amounts are typed as one signed number per period, positive on
// the GL's own side.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>
#include <vector>

class Last_Year_Form : public orv::ui::Form {
public:
    QFrame* Frame_Para = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_Year = nullptr;
    QPushButton* Cmd_Year = nullptr;
    QRadioButton* Opt_Expenses = nullptr;
    QRadioButton* Opt_Income = nullptr;
    QLabel* Lbl_Inc_Exp = nullptr;
    QFrame* Frame_GL = nullptr;
    orv::ui::VSFlexGrid* VSF_GL = nullptr;
    QPushButton* cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    explicit Last_Year_Form(const QString& caption);
    // The Save of both forms: their failure and their message; the button,
    // the checks and the write are each form's own.
    orv::ui::Save_Flow save_;
    // "E" or "I": the account type the form works on.
    QString mAccType = QStringLiteral("E");
    void Set_Acc_Type(const QString& type);
    // Year pick; true when a year was chosen. Refuses without a company.
    bool Pick_Year();
    struct Period_Column {
        QDate period;
        int no = 0;
    };
    std::vector<Period_Column> Year_Periods() const;
    // After the grid's fixed columns: one column a period, keyed by its
    // "Apr-2004" (with its number on the second heading row when asked),
    // then "Update Flg" (hidden) and "Total". Nothing when the year has no
    // calendar rows.
    void Add_Period_Columns_To_Grid(bool withNumbers);
    // The hidden update flag's and the total's columns, found by their keys
    // (-1 before the periods are laid out).
    int Flag_Col() const;
    int Total_Col() const;
    // The line's total of its period cells (from firstPeriod on), as typed,
    // into its Total cell.
    void Show_Line_Total(int row, int firstPeriod);
    // Refuses with "Select Company" or "Select Year" when one is missing.
    void Require_Company_And_Year();
    int Company() const;
    // A signed amount in the GL's own sense into debit and credit, in paise.
    void Split(qint64 amount, qint64* dr, qint64* cr) const;
    QVBoxLayout* outer_ = nullptr;
    QVBoxLayout* para_ = nullptr;
};

class Ent_GL_Bal : public Last_Year_Form {
    Q_OBJECT
public:
    Ent_GL_Bal();
    QPushButton* Cmd_View = nullptr;

protected:
    void Form_Load() override;

private:
    void Reset_Balance_Grid();
    void Add_Period_Columns();
    void Cmd_View_Click();
    void Enter_Cell();
    void Key_Down(int& key);
    void Validate_Edit(int row, int col, bool& cancel);
    void Declare_Save();
    void Write(orv::db::Connection& c);
    bool Is_Period_Col(int col) const;
    bool Other_Line_Holds(const QString& code, int row) const;
};

// A closed year's income or expense of one GL split over teams, locations
// and activities, period by period; saved only when, period by period, the
// split adds up to the GL's balance.
class Ent_GL_Team_Loc : public Last_Year_Form {
    Q_OBJECT
public:
    Ent_GL_Team_Loc();
    QLineEdit* Txt_GLCode = nullptr;
    QLineEdit* Txt_GLDesc = nullptr;
    QPushButton* Cmd_GL = nullptr;

protected:
    void Form_Load() override;

private:
    void Reset_Team_Loc_Grid();
    void Add_Period_Columns();
    void Load_GL_Balance_Row();
    void Load_Stored_Rows();
    void Rebuild_Grand_Total();
    void Check_Totals_Against_GL();
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void Enter_Cell();
    void Before_Edit(int row, int col, bool& cancel);
    void Key_Down(int& key);
    void Validate_Edit(int col, bool& cancel);
    void Before_Row_Change(int oldRow, int oldCol, int newRow, bool& cancel);
    bool Has_Combination(int row) const;
    bool Is_Total_Row(int row) const;
    bool Is_Period_Col(int col) const;

    bool placing_ = false;
    std::vector<int> savedRows_;   // the combinations the last save wrote
};
