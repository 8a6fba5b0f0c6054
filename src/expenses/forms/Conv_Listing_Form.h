#pragma once
// What the date-wise and week-wise conveyance listings share: the company
// and location picks, the date range, a print grid with two heading rows,
// and View, Print, Export and Close. Each listing lays its grid out and
// fills it; Print writes whatever the grid holds under the headings of the
// last View.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <memory>

namespace orv::db { class Field; }

class Conv_Listing_Form : public orv::ui::Form {
    Q_OBJECT
public:
    QLineEdit *Txt_Company = nullptr, *Txt_Location = nullptr;
    QPushButton *Cmd_comp = nullptr, *cmd_location = nullptr;
    orv::ui::DTPicker *dtp_fromdt = nullptr, *dtp_to = nullptr;
    QPushButton *Cmd_View = nullptr, *Cmd_Print = nullptr, *Cmd_Export = nullptr, *Cmd_Close = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

    // The first column of every listing: hidden, it holds what the totals
    // group on. A listing's own keys start with it.
    static constexpr int Group_Column = 0;

protected:
    Conv_Listing_Form(const QString& caption, const QString& reportFile);
    ~Conv_Listing_Form() override;

    // One column of a listing: its two heading rows, screen width (twips;
    // 0 keeps the grid's own), print width (characters) and format.
    struct Column {
        const char* top;
        const char* bottom;
        int width;
        int print;
        bool money = false;
    };
    // Empties the grid to its two heading rows and lays the columns out,
    // the group column hidden.
    void Lay_Out(std::initializer_list<Column> columns);
    virtual void Setup_Grid() = 0;
    virtual void View() = 0;

    // The filters' form rows, for a listing's further filters.
    orv::ui::Form_Rows& Filters() { return *filters_; }
    orv::ui::VSFlexGrid& Grid() const;
    int Company() const;
    QString Location() const;
    // Appends a row and returns it.
    int Add_Row();
    // The row's cells from the group column to `lastCol` in bold blue.
    void Mark_Heading_Row(int row, int lastCol);
    // The headings Print will use, taken at each View.
    void Keep_Headings();
    // Refuses with "Select Company" when none is chosen (focus to its button).
    void Require_Company();

private:
    void Company_Click();
    void Location_Click();
    void Print_Click();
    void Take_Headings();

    std::unique_ptr<orv::ui::Form_Rows> filters_;
    QString reportFile_;
    QString company_, title_, location_;
    bool viewed_ = false;
};

// A time of day as "HH:mm" (24 hours); empty for none.
QString Conv_Time_Text(const QDateTime& t);
// A number cell: two decimals; empty for a null.
QString Conv_Amount_Text(const orv::db::Field& f);
