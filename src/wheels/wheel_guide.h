#pragma once
// The step-by-step wheel guide: an introduction and twelve pages, paged with a
// back and a forward arrow.
#include <QList>
#include <QString>

#include "wheels/wheel_state.h"

namespace ixo {

inline constexpr int kGuideLastPage = 11;

struct GuideView {
    QList<WheelRun> runs;    // the page text, in order
    QString caption;         // step caption; empty keeps the one shown
    int picture = 3;         // navigator picture: 1 last page, 2 middle, 3 first
    bool backEnabled = false;
    bool forwardEnabled = true;
};

// Page state of one guide window; a new window starts at the introduction.
class WheelGuide {
public:
    GuideView Introduction();
    GuideView Forward();
    GuideView Back();
    int page() const { return page_; }
    bool atIntroduction() const { return intro_; }
    GuideView Page(int page) const;

private:
    int page_ = 0;
    bool intro_ = true;
};

} // namespace ixo
