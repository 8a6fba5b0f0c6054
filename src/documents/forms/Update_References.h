#pragma once
#include "documents/forms/Reference_Columns.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QStringList>

// "Update References": the ledger lines of one company, GL code and range of
// document dates in one wide grid, with the reference columns the GL code's
// flags ask for. The user amends cells (typed and checked against the
// masters, or picked with F9) and Save writes the lines that changed since
// View, each read again under its lock, in one transaction.
class Update_References : public orv::ui::Form, public orv::refs::Reference_Selection {
    Q_OBJECT
public:
    Update_References();

    // Public for the tests: the steps the grid's events run.
    void Setup_Reference_Grid();
    void Prepare_Reference_Cell();
    void Validate_Reference_Cell(int row, int col, bool& cancel);
    void Reference_Key(int keyCode);

protected:
    void Form_Load() override;

private:
    // What View was run for: the checks, the picks and the save use this,
    // never the boxes as they stand later.
    struct Viewed {
        bool loaded = false;
        int company = 0;
        QString glCode;
        QString vmGroup;   // GM_VM_REF
        QDate from, to;
    };

    void Hide_VM_Group1_Cols();
    void Show_VM_Group1_Cols();
    void Hide_VM_Group2_Cols();
    void Show_VM_Group2_Cols();
    void Hide_VM_Group3_Cols();
    void Show_VM_Group3_Cols();
    void Hide_Equity_Cols();
    void Show_Equity_Cols();

    void Cmd_Company_Click();
    void Cmd_GLCode_Click();
    void Check_GL_Code(bool& cancel);
    void CmdClear_Click();
    void cmdView_Click();
    void cmdSave_Click();
    void Grid_DblClick();
    void Before_Row_Change(int oldRow, int newRow, bool& cancel);
    void Leave_Reference_Cell();
    bool Pick_Cell(int col);
    void Validate_Deal(int row, const QString& text, bool& cancel);  // throws orv::db::Refusal
    void Dates_Changed(orv::ui::DTPicker* box);

    QStringList Row_Cells(int row) const;
    bool Lines_Changed() const;
    // Asks before amended lines are dropped; false keeps them.
    bool Drop_Lines_Ok();
    // The selection changed after View: the grid empties (asked first when
    // lines changed); false when the user keeps the lines.
    bool Selection_Changed();

    Viewed viewed_;
    QHash<QPair<qint64, qint64>, QStringList> loaded_;  // by TM_TRXID, TM_SRNO: the cells as View loaded them
    QDate fromShown_, toShown_;
    bool restoring_ = false;

public:
    QLabel* Lbl_GlDesc = nullptr;
    orv::ui::DTPicker* DTP_FromDt = nullptr;
    orv::ui::DTPicker* DTP_ToDt = nullptr;
    QCheckBox* chk_equity_det = nullptr;
    QCheckBox* chk_qv_det = nullptr;
    orv::ui::VSFlexGrid* VSF_References = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* cmdPrint = nullptr;
};
