#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Equity Stock": a company's holdings per equity as on a date, inventory
// against investment, at book value.
class Rep_Equity_Stock : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Equity_Stock();

    Q_INVOKABLE virtual void Setup_Stock_Grid();

protected:
    // The day-by-day variant builds its own date boxes and options.
    explicit Rep_Equity_Stock(bool daily);
    void Form_Load() override;
    virtual void cmdView_Click();
    virtual void cmdPrint_Click();
    QString Group_Filter() const;
    QString Group_Text() const;
    void Clear_Rows();
    void Need_Company();  // refuses with "Select Company" while none is chosen
    void Print_Grid(const QString& title);

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    orv::ui::DTPicker* dtp_ason = nullptr;
    QRadioButton* Opt_Inventory = nullptr;
    QRadioButton* Opt_Investment = nullptr;
    QRadioButton* Opt_Both = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QVBoxLayout* outer_ = nullptr;
    QHBoxLayout* criteria_ = nullptr;

private:
    void Build(bool daily);
    void Cmd_Company_Click();
    bool daily_ = false;
};
