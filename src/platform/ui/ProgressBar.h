#pragma once
#include <QProgressBar>

// The progress bar of long runs. Min, Max and Value are numbers with
// fractions (runs add 100 / rows per row); a value outside the range is
// shown at the nearest end and never stops the run.
namespace orv::ui {

class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    double Min() const { return min_; }
    double Max() const { return max_; }
    double Value() const { return value_; }
    void Set_Min(double min);
    void Set_Max(double max);
    void Set_Value(double value);

private:
    void Apply();
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

} // namespace orv::ui
