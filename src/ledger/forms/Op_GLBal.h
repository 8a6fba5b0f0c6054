#pragma once
// The year opening balances of a company's asset and liability GL codes,
// typed at the head of its balance chain (see ledger/core/Gl_Openings.h).
#include "app/kit/Save_Flow.h"
#include "ledger/core/Gl_Openings.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>
#include <map>
#include <utility>
#include <vector>

class Op_GLBal : public orv::ui::Form {
    Q_OBJECT
public:
    Op_GLBal();

    QLineEdit* Txt_Comp = nullptr;  // its tag: the company id
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* Txt_Period = nullptr;
    QPushButton* Cmd_Period = nullptr;
    orv::ui::VSFlexGrid* VSF_Per = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* cmd_save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Balance_Grid();
    void Pick_Company();
    void Show_Periods();
    void Take_Period(bool load);
    void Load_When_Chosen();
    void Load_Balances();
    void Open_GL_List();
    void Pick_GL_Code();
    bool Check_GL_Entered(const QString& code) const;
    void Validate_Edit(int row, int col, bool& cancel);
    void Put_Code(int row, const QString& code, const QString& desc);
    void Show_Totals();
    int Total_Row() const;
    // The typed openings, down to the first line without a code; throws
    // orv::db::Refusal for a line that cannot be stored.
    std::vector<orv::ledger::Gl_Opening> Typed_Openings() const;
    void Declare_Save();
    void Clear();

    // the kept GL list: code -> (description, account type)
    std::map<QString, std::pair<QString, QString>> gls_;
    QDate period_;
    int periodNo_ = 0;
    QString suplNo_;
    orv::ui::Save_Flow save_;
    int savedRows_ = 0;  // lines written by the save
};
