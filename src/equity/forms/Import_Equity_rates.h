#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

namespace orv::ui {
class DirListBox;
} // namespace orv::ui

// "Import Equity Market rates": an exchange's closing-price file shown in a
// grid, then saved as the market rates of the date it was shown for.
class Import_Equity_rates : public orv::ui::Form {
    Q_OBJECT
public:
    Import_Equity_rates();
    // The file Show Market rates reads.
    QString mImportFile;

protected:
    void Form_Load() override;

private:
    void Set_File_Name(const QString& prefix);
    void Init_Import_Grid();
    void Cmd_Import_Click();
    void Cmd_Save_Click();

    QDate loadedFor_;  // the date the grid's file was shown for
    bool loaded_ = false;
    QComboBox* Drv_File = nullptr;
    orv::ui::DirListBox* Dir_File = nullptr;
    QLineEdit* Txt_File = nullptr;
    orv::ui::DTPicker* DTP_As_On = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
};
