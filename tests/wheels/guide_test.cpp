/*
 * Steps a WheelGuide through its pages with Introduction, Forward and Back, and checks each
 * GuideView it returns: which arrows are enabled, the picture, the caption and the formatted text
 * runs. The guide keeps its page between calls, and each test starts with Introduction.
 */
#include <gtest/gtest.h>

#include "wheel_fixture.h"
#include "wheels/wheel_guide.h"

namespace ixo {
namespace {

using WheelGuideTest = test::WheelFiles;

TEST_F(WheelGuideTest, IntroductionPagesAndTheLastPage)
{
    WheelGuide g;
    GuideView v = g.Introduction();
    EXPECT_FALSE(v.backEnabled);
    EXPECT_TRUE(v.forwardEnabled);
    EXPECT_EQ(v.picture, 3);
    EXPECT_EQ(v.caption, "Step 1");
    ASSERT_EQ(v.runs.size(), 2);
    EXPECT_EQ(v.runs[0].bold, 1);
    EXPECT_TRUE(v.runs[0].text.startsWith("Welcome to Ixo wheeling wizard."));
    EXPECT_TRUE(v.runs[1].text.startsWith("\r\n\r\nUse the two arrows at the bottom right"));

    v = g.Forward();
    EXPECT_EQ(g.page(), 1);
    ASSERT_EQ(v.runs.size(), 3);
    EXPECT_EQ(v.runs[0].text, "\r\n");
    EXPECT_EQ(v.runs[1].text, "Step 1\r\n\r\n");
    // The colour text packs red + 256 × green + 65536 × blue, which here is red 10, green 100,
    // blue 100.
    EXPECT_EQ(v.runs[1].colourText(), QString::number(10 + 256 * 100 + 65536 * 100));
    EXPECT_EQ(v.runs[1].size, 10);
    EXPECT_TRUE(v.backEnabled);
    EXPECT_EQ(v.picture, 2);

    // Page 5 keeps the caption; two body texts are parted by one empty line.
    for (int i = 0; i < 4; ++i)
        v = g.Forward();
    EXPECT_EQ(g.page(), 5);
    EXPECT_TRUE(v.caption.isEmpty());
    v = g.Forward();
    EXPECT_TRUE(v.runs[2].text.endsWith("\r\n\r\n"));
    EXPECT_FALSE(v.runs[3].text.endsWith("\r\n"));

    // From page 6, ten calls overshoot the last page. Forward must stop there and disable itself.
    for (int i = 0; i < 10; ++i)
        v = g.Forward();
    EXPECT_EQ(g.page(), kGuideLastPage);
    EXPECT_EQ(v.caption, "Step 4");
    EXPECT_EQ(v.picture, 1);
    EXPECT_FALSE(v.forwardEnabled);
    // Back from the last page leads to the page before it.
    v = g.Back();
    EXPECT_EQ(g.page(), 10);
    EXPECT_TRUE(v.forwardEnabled);
}

TEST_F(WheelGuideTest, BackToPageZeroDisablesBack)
{
    WheelGuide g;
    g.Introduction();
    g.Forward();
    const GuideView v = g.Back();
    EXPECT_EQ(g.page(), 0);
    EXPECT_FALSE(v.backEnabled);
    // Page 0 reached by Back is laid out like the later pages, with the Step 1 heading run and a
    // plain body. This differs from the bold welcome run that Introduction returns.
    EXPECT_EQ(v.runs[1].text, "Step 1\r\n\r\n");
    EXPECT_EQ(v.runs[2].bold, 0);
    EXPECT_TRUE(v.runs[2].text.startsWith("Welcome"));
}

} // namespace
} // namespace ixo
