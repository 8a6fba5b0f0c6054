#pragma once
#include "platform/db/Sql_Filter.h"
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// The lines an activity report's cell counted: one GL code of one company
// over a range of periods, narrowed by the activity and whether the lines
// have a deal, plus the report's own rules (which company column, posted
// lines, runs, memo journals) as a condition on ZB_FIN_TRXMAIN's columns.
struct Activity_Lines {
    QString dealType;       // " " the lines without an activity; "" every activity
    QDate from, to;         // TM_PERIOD, both included
    int company = 0;        // the deal must be of this company
    QString glCode;
    QString withDeal;       // "Y" with a deal, "N" without, "A" either; else activity and deal not looked at
    orv::db::Sql_Filter callerLines;  // empty: TM_SRC_COMPANY is the company
    // The caller's own rule for the lines' activity (on TM_DEAL_TYPE), in
    // place of `dealType`'s: a report's cell of lines without a known activity.
    orv::db::Sql_Filter activity;
    // Memo journals (document code 21 of the line's type): not looked at,
    // left out, or counted in the last period (`to`) only.
    enum class Memo { Any, None, Last_Period };
    Memo memo = Memo::Any;
};

// "Update Activity": the lines of an activity report's cell, each with its
// activity and deal, which the user may change. Opened only by the activity
// report, modally.
class Update_Activity : public orv::ui::Form {
    Q_OBJECT
public:
    Update_Activity();

    void Update_Activities(const Activity_Lines& lines);
    // The report's call with its cell, lines by their source company.
    Q_INVOKABLE void Update_Activities(const QString& dealType, const QDate& from, const QDate& to, int company,
                                       const QString& glCode, const QString& withDeal);

protected:
    void Form_Load() override;

private:
    void Init_Activity_Grid();
    void Set_Activity_Heading(const Activity_Lines& lines);
    void VSF_Activity_EnterCell();
    void VSF_Activity_ValidateEdit(int row, int col, bool& cancel);
    void Declare_Save();
    void Write(orv::db::Connection& c);
    orv::ui::Save_Flow save_;

    int company_ = 0;
    QLabel* lbl_heading = nullptr;
    orv::ui::VSFlexGrid* VSF_Activity = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
