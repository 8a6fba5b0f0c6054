#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDateTime>
#include <QList>

namespace orv::db { class Connection; }

// "Update Team, Employee, Activity.": lists one company's income and expense
// lines in a range of document dates and re-tags each with team, employee,
// activity, location and expense type. Save writes the changed lines in one
// transaction, each only if no one re-tagged it since it was listed.
class Upd_TeamEmpAct : public orv::ui::Form {
    Q_OBJECT
public:
    Upd_TeamEmpAct();

    void init_grid();
    void load_graphics();
    void List_Lines();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Pick_Box(QLineEdit* box, const QString& sql, const QVariantList& values, int cols, const QString& title);
    void Cmd_Emp_Click();
    void VSF_EnterCell();
    void VSF_KeyDown(int& keyCode);
    void F9(int row, int col);
    void F4(int row, int col);
    void Validate_Lookup(int row, int col, bool& cancel);
    void Put_Total_Row(qint64 netPaise);
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void CmdClear_Click();
    void Cmd_Excel_Click();

    orv::ui::Save_Flow save_;
    QList<int> savedRows_;    // the lines the save wrote
    QDateTime savedAt_;       // and its stamp
    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_GLCode = nullptr;
    QLineEdit* txt_Team = nullptr;
    QLineEdit* txt_Act = nullptr;
    QLineEdit* txt_Emp = nullptr;
    QLineEdit* txt_Location = nullptr;
    QLineEdit* Txt_EntBy = nullptr;
    QLineEdit* Txt_updateBy = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QPushButton* cmd_Emp = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::DTPicker* DTP_upd = nullptr;
    QPushButton* Cmd_Excel = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* CmdClose = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
