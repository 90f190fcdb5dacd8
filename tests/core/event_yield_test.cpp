// Long work beside the event loop.
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

#include "core/event_yield.h"

using namespace ixo;

TEST(RunWhileYielding, TheEventLoopTurnsUntilTheWorkIsDone)
{
    // The work waits for a call that only the event loop can make.
    std::atomic<bool> called{false};
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { called = true; }, Qt::QueuedConnection);
    const bool seen = RunWhileYielding([&called] {
        for (int i = 0; i < 2000 && !called; ++i)
            QThread::msleep(5);
        return called.load();
    });
    EXPECT_TRUE(seen);
    EXPECT_FALSE(WindowWorkBusy());
}

TEST(RunWhileYielding, ResultsAndFailuresComeBack)
{
    EXPECT_EQ(RunWhileYielding([] { return QStringLiteral("draws"); }), QStringLiteral("draws"));
    EXPECT_THROW(RunWhileYielding([]() -> int { throw std::runtime_error("bad file"); }), std::runtime_error);
}
