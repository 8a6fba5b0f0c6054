#pragma once
#include "platform/ui/Form.h"

class QLineEdit;
namespace orv::ui {
class DTPicker;
class VSFlexGrid;
} // namespace orv::ui

// Counts, per company and period, the documents saved and not yet posted,
// and opens the bulk posting of one company and period on a double-click.
class Unposted_Doc_Summary : public orv::ui::Form {
    Q_OBJECT
public:
    Unposted_Doc_Summary();

protected:
    void Form_Load() override;

private:
    void Init_Summary_Grid();
    void cmd_View_Click();
    void VSF_DblClick();

    bool view_only_ = false;
    QLineEdit* txtCompany = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
};
