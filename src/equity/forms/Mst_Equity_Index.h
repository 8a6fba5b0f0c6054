#pragma once
#include "app/kit/Save_Flow.h"
#include "equity/core/Equity_Masters.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Cost Inflation Index": one index per financial year, kept as one list.
class Mst_Equity_Index : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Equity_Index();
    // The key to keep of a key typed into a cell: backspace, a digit, or one
    // "." while the text has none (when a decimal is allowed); 0 otherwise.
    int Numeric_asc(int keyAscii, const QString& text, bool decimals = true) const;

protected:
    void Form_Load() override;

private:
    void Init_Index_Grid();
    void Load_Index();
    // Throws the refusal of the list as it would be saved.
    void Validate_Index();
    std::vector<orv::equity::Index_Year> Index_Years() const;

    orv::ui::Save_Flow save_;
    orv::ui::VSFlexGrid* vsList = nullptr;
    QPushButton* cmdSave = nullptr;
};
