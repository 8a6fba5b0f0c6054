/*
 * Maps a fractional value between two fractional ends onto a whole-number bar of 10000 steps; each
 * setter stores its number and redraws through Apply.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace orv::ui {

namespace {
constexpr int kSteps = 10000;  // resolution of the bar itself
}

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, kSteps);
    setTextVisible(false);
    Apply();
}

void ProgressBar::Set_Min(double min) {
    min_ = min;
    Apply();
}

void ProgressBar::Set_Max(double max) {
    max_ = max;
    Apply();
}

void ProgressBar::Set_Value(double value) {
    value_ = value;
    Apply();
}

void ProgressBar::Apply() {
    const double span = max_ - min_;
    // An empty or reversed range shows as full; 25 in 0 to 100 gives 0.25, step 2500.
    double share = span > 0 ? (value_ - min_) / span : 1.0;
    share = std::clamp(share, 0.0, 1.0);
    setValue(static_cast<int>(std::lround(share * kSteps)));
}

} // namespace orv::ui
