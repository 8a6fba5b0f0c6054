#pragma once
#include "tax/forms/Worksheet_Frame.h"

#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <functional>
#include <memory>

namespace orv::db { class Recordset; }

namespace orv::tax {

// The company list, the report file and title and the default company
// every brokerage worksheet has; the worksheet adds its columns.
Worksheet_Setup Brokerage_Worksheet_Setup();

// What the service-tax worksheets on brokerage share: the worksheet frame
// on the firm's own company by default, an income type, a range of months
// (this month until changed) and the window opened maximised. A worksheet
// names its columns and the caption of the first month, and fills the grid.
class Brokerage_Worksheet : public orv::ui::Form {
public:
    ~Brokerage_Worksheet() override;

protected:
    explicit Brokerage_Worksheet(Worksheet_Setup setup);

    // The header rows (company, income type, months), the grid and the
    // frame's strip, under `title`. The income type is the pick of the
    // company's income accrual types ("txtTrxType", "cmdTrxType") unless
    // the worksheet adds a control of its own with `incomeRow`. Returns the
    // layout for the worksheet's own buttons.
    QVBoxLayout& Build(const QString& title, const QString& fromCaption,
                       const std::function<void(orv::ui::Form_Rows&)>& incomeRow = {});

    void Form_Load() override;
    void Form_Activate() override;

    // The query and fill, after the frame's company check.
    virtual void View() = 0;
    // The worksheet's own defaults, after the months'.
    virtual void Own_Defaults() {}

    // Opens the worksheet's query; refuses with "No Records Found" when
    // it finds no row.
    static void Open_Rows(orv::db::Recordset& rs, const QString& sql, const QVariantList& values);

    std::unique_ptr<Worksheet_Frame> frame_;
    QLineEdit* txtTrxType = nullptr;   // the income type pick, where the worksheet has it
    orv::ui::DTPicker* dtp_from_prd = nullptr;
    orv::ui::DTPicker* dtp_to_prd = nullptr;
};

} // namespace orv::tax
