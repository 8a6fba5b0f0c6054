#pragma once
// Opening and closing the runs of a company's periods: a grid of the runs
// of its open years, runs marked by a click (red text, box ticked), and
// Confirm acting on the marked runs in grid order, one routine call each.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QSet>
#include <optional>

class Run_Grid_Form : public orv::ui::Form {
public:
    QLineEdit* txt_CompFrom = nullptr;
    QPushButton* cmd_compFrom = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* cmd_save = nullptr;
    QPushButton* cmd_close = nullptr;

protected:
    // boxHeading: "Open" or "Close"; the box is ticked for a run that is
    // open (opening) or closed (closing).
    Run_Grid_Form(const QString& caption, const QString& boxHeading, bool tickOpen);
    void Form_Load() override;
    // Clears and fills the grid; refuses when the company has no run in an
    // open year.
    void Fill_Run_Grid();
    virtual void Row_Clicked(int row) = 0;
    // Runs after every fill of the grid.
    virtual void After_Fill() {}
    bool Marked(int row) const;
    void Mark(int row, bool marked);
    // The run was opened or closed: no longer marked, its box as it stands.
    void Acted_On(int row);
    bool Ticked(int row) const;
    QDate Row_Period(int row) const;

    QVBoxLayout* outer_ = nullptr;

private:
    bool tickOpen_;
    QSet<int> marked_;   // the rows the user marked since the grid was filled
};

class OpCl_OpPeriod : public Run_Grid_Form {
    Q_OBJECT
public:
    OpCl_OpPeriod();

    QPushButton* Cmd_SUPL = nullptr;
    QFrame* Frm_supl = nullptr;
    QComboBox* cmb_period = nullptr;
    QPushButton* Cmd_supl_confirm = nullptr;

protected:
    void Row_Clicked(int row) override;
    void After_Fill() override;

private:
    void Confirm();
    bool Open_Run(int row);
    void Show_Supplementary();
    void Confirm_Supplementary();

    std::optional<QDate> firstBalancePeriod_;
};

class OpCl_ClPeriod : public Run_Grid_Form {
    Q_OBJECT
public:
    OpCl_ClPeriod();
    void load_graphics();

protected:
    void Form_Load() override;
    void Row_Clicked(int row) override;

private:
    void Confirm();
    // Refuse to close a run with unposted lines or without its depreciation.
    void Check_Unposted_Lines(int row);
    void Check_Depreciation_Jv(int row);
    void Close_Run(int row);
};
