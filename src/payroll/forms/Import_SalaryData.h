#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

namespace orv::ui {
class DirListBox;
class FileListBox;
} // namespace orv::ui

// Imports a month's salary data file of a company into the payroll summary,
// checks its codes and finalises the month's salary journal: three steps in
// a fixed order within one opening of the window.
class Import_SalaryData : public orv::ui::Form {
    Q_OBJECT
public:
    Import_SalaryData();

    // The financial year of the month (into txt_year, its month end into the
    // box's Tag); throws 2001 "Year is not Defined, cannot proceed".
    Q_INVOKABLE QString get_year(int company, const QDate& month);

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    orv::ui::DTPicker* DTP_Period = nullptr;
    QLineEdit* Txt_File = nullptr;
    orv::ui::DirListBox* Dir_File = nullptr;
    orv::ui::FileListBox* File1 = nullptr;
    QLineEdit* txt_year = nullptr;
    QPushButton* Cmd_Import = nullptr;
    QPushButton* Cmd_Validate = nullptr;
    QPushButton* Cmd_Finalize = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void Pick_Company();
    void Company_Or_Month_Changed();
    void Import();
    void Validate();
    void Finalize();
    int Company() const;
    QDate Month() const;
    void Set_Steps(bool import, bool validate, bool finalize);
};
