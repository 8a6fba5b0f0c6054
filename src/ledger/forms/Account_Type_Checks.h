#pragma once
#include <QStringList>
#include "platform/ui/Form_Fwd.h"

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

// The "GL Code  From" and "To" pick rows of the trial balance queries (ten
// characters each) and their one rule: both ends or neither.
struct Gl_Code_Range {
    QLineEdit* from = nullptr;
    QLineEdit* to = nullptr;
    QPushButton* fromButton = nullptr;
    QPushButton* toButton = nullptr;

    // Adds the two rows (txt_glcode_from / Cmd_GLCode_From, txt_glcode_to /
    // Cmd_GLCode_To) to the form's rows.
    static Gl_Code_Range Add(orv::ui::Form_Rows& rows, bool readOnly);
    // Picks into the From box (and the To box with it) or the To box.
    void Pick(bool intoFrom, const QStringList& types) const;
    // Refuses a range with only one end given, the missing end's button
    // focused.
    void Check() const;
};
