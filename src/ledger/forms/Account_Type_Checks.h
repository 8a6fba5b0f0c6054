#pragma once
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QWidget;
namespace orv::ui { class Form_Rows; }

// The four account-type boxes of the trial balance queries ("Frame_Opt":
// Asset, Liabilities, Income, Expenses, all ticked at first) and the GL code
// pick they limit.
struct Account_Type_Checks {
    QCheckBox* asset = nullptr;
    QCheckBox* liabilities = nullptr;
    QCheckBox* income = nullptr;
    QCheckBox* expenses = nullptr;

    // Adds the frame as a row of the form's rows.
    static Account_Type_Checks Add(orv::ui::Form_Rows& rows, QWidget* parent);
    // The GM_ACC_TYPE letters ticked ("A", "L", "I", "E").
    QStringList Types() const;
};

// Picks a GL code of the ticked types (none ticked: nothing offered) that the
// user may see into `box`; a pick into the From box also fills the To box.
void Pick_GL_Of_Types(const QStringList& types, QLineEdit* box, QLineEdit* alsoInto);
