// Where the enlarged graph opens.
#include <QRect>
#include <gtest/gtest.h>

#include "statistics/large_graph_window.h"

namespace ixo {
namespace {

TEST(LargeGraphPlace, LargerBothWaysAndWhollyOnTheScreen)
{
    const QRect screens[] = {
        {0, 0, 1600, 900}, {0, 0, 1024, 768}, {0, 0, 800, 600}, {1920, 0, 1280, 1024}, {0, 40, 1366, 728},
    };
    for (const QRect& avail : screens) {
        const QRect r = LargeGraphGeometry(avail);
        const QRect withTitle = r.adjusted(0, -32, 0, 0);
        EXPECT_TRUE(avail.contains(withTitle)) << avail.width() << "x" << avail.height();
        EXPECT_EQ(r.width(), qRound(avail.width() / 1.5));
        // Far taller than the inline chart's 280 pixels, not a strip of 297.
        EXPECT_GE(r.height(), qRound(avail.height() / 1.5)) << avail.width() << "x" << avail.height();
        EXPECT_GE(r.left(), avail.left() + avail.width() / 8);
    }
}

} // namespace
} // namespace ixo
