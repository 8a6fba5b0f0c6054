#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// An employee sets a new password after giving the old one. The password is
// the person's one credential: the login checks the new one from then on.
class Change_Password : public orv::ui::Form {
    Q_OBJECT
public:
    Change_Password();

    // True when the entries may be saved; otherwise the first failing check
    // has shown its message.
    void Validate_New_Password();   // throws a refusal

    // The employee of the code in Txt_No, as when the box is left.
    Q_INVOKABLE void Lookup_Employee();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Check_Old_Password();
    void Cmd_Save_Click();
    bool Old_Password_Matches(const QString& typed) const;
    void Clear_Entries();

    QString loaded_;  // the employee code looked up last; empty: none

    QLineEdit* Txt_No = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Txt_Old_PAssword = nullptr;
    QLineEdit* Txt_Password = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
