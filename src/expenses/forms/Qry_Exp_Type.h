#pragma once
#include "expenses/core/Exp_Type_Query.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

// The columns of a level grid (GL codes, expense types, then teams,
// locations or months): what the level groups on, its totals, and the net.
namespace exp_level {
enum : int { Code, Desc, AmountDr, AmountCr, Net, DrCr, Count };
}
// The columns of the lines grid; the references and their dates are blocks.
namespace exp_line {
enum : int {
    TrxType, DocNo, Particulars, PeriodFrom, PeriodTo, Employee, Equity, RefGl, TelMobile,
    FirstRef, LastRef = FirstRef + 3, FirstRefDate, LastRefDate = FirstRefDate + 2,
    Amount, DrCr, TrxId, PartyType, DealType, JvTrx, Count
};
}

// "Expense Type": a company's postings to expense GL codes over a range of
// months, by GL code, then by expense type of one GL code, then by team,
// location or month, then line by line, each line opening its document.
// Every level opens over the one above and prints.
class Qry_Exp_Type : public orv::ui::Form {
    Q_OBJECT
public:
    Qry_Exp_Type();

    QFrame* Frame_Main = nullptr;
    QFrame* Frm = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_GLCode = nullptr;
    QLineEdit* Txt_GLDesc = nullptr;
    QPushButton* Cmd_GLCode = nullptr;
    QLineEdit* Txt_Team = nullptr;
    QLineEdit* Txt_Team_Desc = nullptr;
    QPushButton* Cmd_Team = nullptr;
    QLineEdit* Txt_Loc = nullptr;
    QLineEdit* Txt_Loc_Desc = nullptr;
    QPushButton* Cmd_Loc = nullptr;
    QLineEdit* txtExpTypeCode = nullptr;
    QLineEdit* txtExpenseType = nullptr;
    QPushButton* cmdExpType = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QPushButton* cmd_view = nullptr;
    QPushButton* cmd_close = nullptr;

    QFrame* Frame_GL = nullptr;
    QLabel* Lbl_GL = nullptr;
    orv::ui::VSFlexGrid* VSF_GL = nullptr;
    QPushButton* Cmd_GL = nullptr;
    QPushButton* Cmd_Print_GL = nullptr;

    QFrame* Frame_GL_ExpType = nullptr;
    QLabel* Lbl_GL_ExpType = nullptr;
    orv::ui::VSFlexGrid* VSF_GL_ExpType = nullptr;
    QPushButton* Cmd_GL_ExpType = nullptr;
    QPushButton* Cmd_Print_GL_ExpType = nullptr;
    QRadioButton* Opt_Team = nullptr;
    QRadioButton* Opt_Location = nullptr;
    QRadioButton* Opt_Period = nullptr;

    QFrame* Frame_Team_Loc = nullptr;
    QLabel* Lbl_Team_Loc = nullptr;
    orv::ui::VSFlexGrid* VSF_Team_Loc = nullptr;
    QPushButton* Cmd_Team_Loc = nullptr;
    QPushButton* Cmd_Print_Team_Loc = nullptr;

    QFrame* Frame_GL_Detail = nullptr;
    QLabel* Lbl_GL_Detail = nullptr;
    orv::ui::VSFlexGrid* VSF_GL_Detail = nullptr;
    QPushButton* Cmd_GL_Detail = nullptr;
    QPushButton* Cmd_Print_GL_Detail = nullptr;

    orv::ui::PrintGrid* PG = nullptr;

    // The size of a net and its side into a row's cells `col` and `col` + 1:
    // "D", "C", or nothing for zero.
    static void Put_Net(orv::ui::VSFlexGrid& g, int row, int col, qint64 net);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QString mExpGroup;

    orv::expenses::Exp_Criteria Criteria() const;
    orv::expenses::Exp_Breakdown Breakdown() const;
    void Cmd_GLCode_Click();
    void cmd_view_Click();
    void Cmd_GL_Click();

    void Init_GL_Grid();
    void Init_ExpType_Grid();
    void Init_Team_Loc_Grid();
    void Init_GL_Detail_Grid();
    void Show_GL_Level();
    bool Show_ExpType_Level();
    bool Show_Team_Loc_Level();
    bool Show_GL_Detail_Level();
    void Open_ExpType_Level();
    void Open_Team_Loc_Level();
    void Open_GL_Detail_Level();
    void Open_Line_Document();

    // Prints (Qry_Exp_Type_Print.cpp)
    void Print_Level(int level);
};
