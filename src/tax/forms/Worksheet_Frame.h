#pragma once
#include <QColor>
#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>
#include <utility>
#include <vector>
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class Form;
} // namespace orv::ui

namespace orv::tax {

// One column of a worksheet's result grid.
struct Worksheet_Column {
    const char* heading;
    int width;          // twips; 0 keeps the grid's default
    int print;          // characters in the printed report (ColData)
    bool right = false; // amounts: right-aligned
    bool hidden = false;
};

// What a worksheet gives the frame it holds.
struct Worksheet_Setup {
    QString companyNameTitle = QStringLiteral("Description");  // second column of the company list
    QString defaultCode, defaultName;
    std::vector<Worksheet_Column> columns;
    int autoSearch = 0;
    int centredHeadings = -1;          // headings 0..n centred; -1 every one, -2 none
    std::vector<int> totalColumns;     // summed into the Total row, in this order
    bool checkColumn = false;          // Check_Col holds check boxes, "Select All" beside the grid
    QString printFile, printTitle;
    bool printTotalRows = false;       // the Total row printed as an ordinary row
    bool gridInPrintGrid = false;      // the result grid is the print grid's own: printed as shown
};

// The frame every service-tax and transaction-charge worksheet shares: the
// company box and its list, the result grid with its Total row, the print
// grid, the View/Print/Excel/Clear/Close strip and Select All. A worksheet
// holds one, adds its own period controls between the company row and the
// grid, and fills in the hooks.
class Worksheet_Frame {
public:
    static constexpr int Checked = 1, Unchecked = 2;
    // The column of the check boxes, on a worksheet that has them (checkColumn).
    static constexpr int Check_Col = 0;
    static const QColor kTotalColour;

    Worksheet_Frame(orv::ui::Form& form, Worksheet_Setup setup);

    // The company row, on the worksheet's header rows.
    void Add_Company_Row(orv::ui::Form_Rows& rows);
    // The grid, the print grid, Select All (where there is one) and the strip.
    void Add_Grid_And_Buttons(QBoxLayout& outer);

    // Hooks; each may stay empty.
    std::function<void()> set_defaults;                   // the worksheet's own controls and dates
    std::function<void()> view;                           // the query and fill (after the company check)
    std::function<bool(int row, int col)> editable;       // the enter-cell rule
    std::function<void(int row, int col)> after_edit;     // the row calculation
    std::function<void(orv::ui::VSFlexGrid&)> print_adjust;  // on the print grid after the copy
    std::function<std::pair<QString, QString>()> headings;   // Extra_Heading_3 and Extra_Heading_2
    bool select_all_recalculates = false;                 // Select All runs the row calculation and totals

    void Form_Load();
    void Set_Grid_Layout();
    // An empty grid of `cols` columns with the worksheets' look: one fixed
    // heading row, read-only, whole rows selected in red on cyan, resizable
    // columns, the form's button colour behind the cells.
    void Lay_Out_Grid(orv::ui::VSFlexGrid& g, int cols, int autoSearch);
    void Set_Defaults();
    void Clear_Worksheet();
    void Show_Totals() { Show_Totals(*vsfg); }
    void Show_Totals(orv::ui::VSFlexGrid& g);
    // Refuses with "Select Company" when none is chosen (focus to the list's button).
    void Need_Company();
    int Company() const;
    QString Company_Name() const;
    // Rows below the heading that are data, not the Total row.
    bool Is_Data_Row(int row) const;

    // A double-click on a data row opens the bank receipt whose id the
    // column holds, in the voucher viewer.
    void Open_Receipt_On_Double_Click(int trxIdColumn);
    // The first day of the server's current month: the worksheets' default.
    static QDate This_Month();

    // The window maximised, for the worksheets that open so.
    void Maximize();
    // The company's income accrual transaction types (document code 25),
    // picked into the box (code in its Tag); nothing without a company.
    void Pick_Income_Type(QLineEdit* box);

    void Company_Click();
    void View_Click();
    void Print_Click();
    void Excel_Click();
    void Select_All_Click();

    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    orv::ui::VSFlexGrid* vsfg = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QCheckBox* chk_select_all = nullptr;
    QPushButton* cmd_View = nullptr;

private:
    void Copy_To_Print_Grid();
    void Enter_Cell();

    orv::ui::Form& form_;
    Worksheet_Setup setup_;
};

// Hands the lines of a worksheet to another domain's entry form, reached by
// its class name: the expense voucher ("Prefill_Voucher") or a journal form
// ("Prefill_Journal"). The form asks before it discards a document on it and
// opens only for a user granted its entry program. False when nothing was
// filled (refused, or the form is not there).
bool Hand_To_Expense_Voucher(int company, const QVariantList& lines);
bool Hand_To_Journal(const QString& formClass, int company, const QVariantList& lines);

// The bank receipt of a client (a row's "TrxId") in the voucher viewer, view-only.
void Show_Bank_Receipt(qint64 trxId);

// "Payments Received in the Month : " and the months of a range.
QString Receipts_Heading(const QDate& from, const QDate& to);

} // namespace orv::tax
