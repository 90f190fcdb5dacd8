// Long work beside the event loop.
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <optional>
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

// Whether a yield takes user input: seen from a call the yield runs.
TEST(GuardedWork, InputIsTakenInTheWorksOwnYieldsOnly)
{
    struct Case {
        const char* name;
        bool guarded;
        bool inHandler;  // the yield runs inside a handler a yield of the work started
        bool heldBack;
    };
    for (const Case& c : {Case{"plain work", false, false, true}, Case{"guarded work", true, false, false},
                          Case{"handler inside guarded work", true, true, true}}) {
        bool heldBack = false;
        bool ran = false;
        auto yieldOnce = [&] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&] {
                    heldBack = InputHeldBack();
                    ran = true;
                },
                Qt::QueuedConnection);
            ProcessEventsSafely();
        };
        {
            std::optional<GuardedWork> work;
            if (c.guarded)
                work.emplace();
            if (c.inHandler) {
                QMetaObject::invokeMethod(QCoreApplication::instance(), yieldOnce, Qt::QueuedConnection);
                ProcessEventsSafely();
            } else {
                yieldOnce();
            }
        }
        EXPECT_TRUE(ran) << c.name;
        EXPECT_EQ(heldBack, c.heldBack) << c.name;
        EXPECT_FALSE(InputHeldBack());
    }
}

TEST(GuardedWork, CommandsWaitForTheEndAndRunInOrder)
{
    QStringList ran;
    RunWhenGuardedWorkEnds([&] { ran << "now"; });
    EXPECT_EQ(ran, QStringList{"now"});
    {
        GuardedWork outer;
        RunWhenGuardedWorkEnds([&] { ran << "a"; });
        {
            GuardedWork inner;
            RunWhenGuardedWorkEnds([&] { ran << "b"; });
        }
        ProcessEventsSafely();
        EXPECT_TRUE(GuardedWorkRunning());
        EXPECT_EQ(ran.size(), 1);
    }
    EXPECT_FALSE(GuardedWorkRunning());
    EXPECT_EQ(ran.size(), 1);  // run from the event loop, never inside the ending work
    {
        // Work that starts before they run keeps them waiting.
        GuardedWork again;
        ProcessEventsSafely();
        EXPECT_EQ(ran.size(), 1);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{"now", "a", "b"}));
}
