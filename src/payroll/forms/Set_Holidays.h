#pragma once
#include "app/kit/Save_Flow.h"
#include "payroll/core/Hr_Holidays.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <array>
#include <vector>

// The weekly offs and paid holidays of the HR calendar, whole or half days,
// marked a period at a time on a month grid by clicks or by dragging one of
// the legend's pictures onto a day, with the times of half days.
class Set_Holidays : public orv::ui::Form {
    Q_OBJECT
public:
    Set_Holidays();

    QLineEdit* Txt_Year = nullptr;
    QPushButton* Cmd_Year = nullptr;
    orv::ui::VSFlexGrid* VSF_Year = nullptr;
    QLabel* Lab_Per = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QLabel* Img_Check = nullptr;
    QLabel* Img_PH = nullptr;
    QLabel* Img_half = nullptr;
    QGroupBox* Frm_Pictures = nullptr;  // hidden: the half-day marks
    QLabel* Img_WO2 = nullptr;
    QLabel* Img_PH2 = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Next = nullptr;
    QPushButton* Cmd_Prev = nullptr;
    QPushButton* Cmd_Time = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QGroupBox* Frm_Time = nullptr;
    orv::ui::VSFlexGrid* VSF_Time = nullptr;
    QPushButton* Cmd_Back = nullptr;
    orv::ui::DTPicker* DTP = nullptr;

    // The mark of the day cell at a week row (1..6) and weekday (0..6).
    orv::payroll::Hol_Mark Mark_At(int row, int col) const;

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Init_Month_Grid();
    void Init_Year_Grid();
    void Show_Years();
    void Choose_Year(int row);
    void Load_Year();
    void Layout_Month();
    void Show_Period();
    void Fill_Time_Grid();
    void Page(int months);
    orv::payroll::Holiday_Save Marked_Days() const;
    void Clear();
    void Set_Mark(int row, int col, orv::payroll::Hol_Mark mark);
    void Drop_On(int row, int col, const QString& picture);
    bool Is_Day(int row, int col) const;
    bool Marking_Allowed() const;
    std::pair<int, int> Cell_At(const QPoint& gridPos) const;  // in the grid's own coordinates

    orv::ui::Save_Flow save_;
    QString year_;
    QDate yearFirst_, yearLast_;
    std::vector<orv::payroll::Hr_Period_Span> periods_;
    bool periodOpen_ = false;  // the period on view is "not yet opened": it may be marked
    std::array<std::array<QDate, 7>, 7> cellDate_{};  // by week row 1..6
};
