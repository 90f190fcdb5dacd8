/*
 * Builds the wheel guide's pages as formatted runs from language strings and tracks which page one
 * guide window shows. Introduction resets to the intro. Forward from the intro goes to page 1, not
 * page 0, and Back while at the intro shows the intro again. Page 0 is reached only by Back from
 * page 1. Each page takes its heading, one or two bodies and its caption from the kPages row of
 * its number.
 */
#include "wheels/wheel_guide.h"

#include <algorithm>

#include "core/language.h"

namespace ixo {

namespace {

const QString NL = QStringLiteral("\r\n");

WheelRun Body(const QString& text, bool bold = false)
{
    WheelRun r;
    r.text = text;
    r.bold = bold ? 1 : 0;
    r.indent = 100;
    r.size = 8;
    return r;
}

WheelRun Heading(const QString& text)
{
    WheelRun r = Body(text + NL + NL, true);
    r.red = 10;
    r.green = 100;
    r.blue = 100;
    r.size = 10;
    return r;
}

QString T(int n) { return GetLanguage(int16_t(n), QString(), 0); }

struct PageDef {
    int heading;
    int body[2];
    int caption;   // 0: unchanged
};

// One row per page, indexed by page number. A zero second body means the page has one body, and
// page 5's zero caption keeps the caption already shown.
const PageDef kPages[kGuideLastPage + 1] = {
    {2710, {2708, 2709}, 2710}, {2710, {2711, 0}, 2710},    {2710, {2712, 0}, 2710},
    {2710, {2713, 0}, 2710},    {2714, {2715, 2716}, 2714}, {2714, {2717, 0}, 0},
    {2714, {2718, 2719}, 2714}, {2720, {2721, 0}, 2720},    {2720, {2722, 2723}, 2720},
    {2724, {2725, 0}, 2724},    {2724, {2726, 0}, 2724},    {2724, {2727, 0}, 2724},
};

} // namespace

GuideView WheelGuide::Introduction()
{
    page_ = 0;
    intro_ = true;
    GuideView v;
    v.runs << Body(T(2708), true) << Body(NL + NL + T(2709));
    v.caption = QStringLiteral("Step 1");
    v.picture = 3;
    v.backEnabled = false;
    v.forwardEnabled = true;
    return v;
}

GuideView WheelGuide::Page(int page) const
{
    // Out-of-range pages are clamped, so -3 shows page 0 and 40 shows page 11.
    page = std::clamp(page, 0, kGuideLastPage);
    const PageDef& d = kPages[page];
    GuideView v;
    v.runs << Body(NL) << Heading(T(d.heading));
    const int bodies = d.body[1] ? 2 : 1;
    for (int i = 0; i < bodies; ++i)
        v.runs << Body(T(d.body[i]) + (i + 1 < bodies ? NL + NL : QString()));
    if (d.caption)
        v.caption = T(d.caption);
    // The navigator picture is 3 on page 0, 1 on the last page and 2 on every page between.
    v.picture = page == 0 ? 3 : page == kGuideLastPage ? 1 : 2;
    v.backEnabled = page > 0;
    v.forwardEnabled = page < kGuideLastPage;
    return v;
}

GuideView WheelGuide::Forward()
{
    // Leaving the introduction skips page 0; later steps stop at the last page.
    if (intro_)
        intro_ = false, page_ = 1;
    else
        page_ = std::min(page_ + 1, kGuideLastPage);
    return Page(page_);
}

GuideView WheelGuide::Back()
{
    if (intro_)
        return Introduction();
    page_ = std::max(page_ - 1, 0);
    return Page(page_);
}

} // namespace ixo
