#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

namespace orv::ui {
class ProgressBar;
} // namespace orv::ui

// The saved, unposted documents of one company and period (ordinary
// journal vouchers are posted from their own form): the ticked ones are
// posted in bulk, or moved to another period of the same year.
class Post_Docs : public orv::ui::Form {
    Q_OBJECT
public:
    Post_Docs();

    // Shows the window (created when needed) for the company and period
    // ("MMM-yyyy") and lists its documents. viewOnly: the documents are
    // listed, never posted or moved.
    void Populate(int company, const QString& companyName, const QString& period, bool viewOnly);

protected:
    void Form_Load() override;

private:
    void Init_Posting_Grid();
    void Cmd_View_Click();
    void Chk_Select_Click();
    void Cmd_Post_Click();
    void Cmd_Period_Click();
    void Cmd_OK_Click();
    void Cmd_Clear_Click();
    void Cmd_Company_Click();
    void Enable_Actions(bool enabled);
    QDate Period() const;

    bool view_only_ = false;
    QString year_;  // the year of the period last listed
    QLineEdit* txtCompany = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    QCheckBox* Chk_Select = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::ProgressBar* ProgressBar1 = nullptr;
    QPushButton* Cmd_Post = nullptr;
    QPushButton* Cmd_Change_Period = nullptr;
    QGroupBox* Frame_Period = nullptr;
    QLineEdit* Txt_Period = nullptr;
};
