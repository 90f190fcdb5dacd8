/*
 * Gives each wheel test a fresh temporary data root and points the global DataPaths at it. It also
 * writes the default English language file there, so message texts are read from it. Core and
 * wheel state are reset both before and after every test.
 */
#pragma once
// A data root of its own with small wheel files written by the test.
#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "core/core_state.h"
#include "core/default_language.h"
#include "core/file_access.h"
#include "wheels/wheel_state.h"

namespace ixo::test {

class WheelFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetCoreState();
        ResetWheelState();
        // The trailing slash lets paths be built by plain concatenation with root.
        root = MakeTempDir(QStringLiteral("wheels")) + QLatin1Char('/');
        QDir().mkpath(root + QStringLiteral("Settings"));
        DataPaths.Draws_WorkingPath = root;
        DataPaths.WheelSettingsPath = root + QStringLiteral("Settings/Wheel_Settings.ixows");
        QDir().mkpath(root + QStringLiteral("Settings/lang"));
        DataPaths.LanguageFolder = root + QStringLiteral("Settings/lang");
        DataPaths.EnglishLanguagePath = DataPaths.LanguageFolder + QStringLiteral("/lang_English.ini");
        DataPaths.LanguageFilePath = DataPaths.EnglishLanguagePath;
        ASSERT_TRUE(WriteTextLines(DataPaths.EnglishLanguagePath, DefaultEnglishLines()));
    }
    void TearDown() override
    {
        ResetCoreState();
        ResetWheelState();
    }
    QString wheelFile(int pick) const { return root + QStringLiteral("Settings/Wheels%1.ini").arg(pick); }
    void writeWheelFile(int pick, const QStringList& lines) const
    {
        // ASSERT_TRUE in a void helper ends only the helper, not the calling test.
        ASSERT_TRUE(WriteTextLines(wheelFile(pick), lines));
    }
    QString root;
};

// Rank 1..C(n, k) of every k-subset of n numbers, "|"-joined (a full wheel).
inline QString FullWheelRanks(int count)
{
    // Joins the numbers 1 to count with bars; for 7 it gives "1|2|3|4|5|6|7", the seven ticket
    // ranks the tests use for the full 6-from-7 wheel.
    QStringList r;
    for (int i = 1; i <= count; ++i)
        r << QString::number(i);
    return r.join(QLatin1Char('|'));
}

} // namespace ixo::test
