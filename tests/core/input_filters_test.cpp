/*
 * Tests the key filters. ValiText passes a key found in an allowed set, ignoring case, and refuses
 * anything else by returning 0 and calling the beep handler. CheckKeys, IsFirstNumberHigh,
 * CountAscii and SortDrawResults are checked only by how they change their arguments and what they
 * return. The fixture installs a counting beep handler for each test and restores the previous one
 * afterwards.
 */
#include "core/input_filters.h"

#include <gtest/gtest.h>

namespace ixo {
namespace {

class InputFilters : public testing::Test {
protected:
    // SetKeyBeepHandler returns the handler it replaces. Keeping it in old_ lets TearDown put it
    // back, so the counting lambda, which captures this, is not called after the fixture is gone.
    void SetUp() override { old_ = SetKeyBeepHandler([this] { ++beeps_; }); }
    void TearDown() override { SetKeyBeepHandler(old_); }
    int beeps_ = 0;
    std::function<void()> old_;
};

TEST_F(InputFilters, ValiTextPassesAllowedKeysAndBeepsOnOthers)
{
    const QString digits = QStringLiteral("0123456789");
    struct Case { int16_t key; int16_t editing; int16_t result; };
    // Key 8 passes when the third argument is -1 but is refused when it is 0, while a digit passes
    // in both cases.
    const Case cases[] = {
        {'5', -1, '5'}, {8, -1, 8}, {'a', -1, 0}, {'/', -1, 0}, {8, 0, 0}, {'0', 0, '0'},
    };
    int expectedBeeps = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(ValiText(c.key, digits, c.editing), c.result) << c.key;
        // A result of 0 means the key was refused, and each refusal should beep exactly once, so
        // the loop counts them to compare with beeps_.
        if (c.result == 0)
            ++expectedBeeps;
    }
    EXPECT_EQ(beeps_, expectedBeeps);
    // The allowed set matches without regard to case.
    EXPECT_EQ(ValiText('x', QStringLiteral("X"), 0), 'x');
    EXPECT_EQ(ValiText('Y', QStringLiteral("y"), 0), 'Y');
}

TEST_F(InputFilters, CheckKeysKeepsSlashAndTurnsEnterAndSpaceIntoATab)
{
    int16_t key = '/';
    EXPECT_FALSE(CheckKeys(key));
    EXPECT_EQ(key, '/');
    // Codes 13 and 32 make CheckKeys return true and clear the key to 0. '/' comes back unchanged
    // with false, and 'q' is cleared without asking for a tab.
    for (int16_t k : {int16_t(13), int16_t(32)}) {
        key = k;
        EXPECT_TRUE(CheckKeys(key));
        EXPECT_EQ(key, 0);
    }
    key = 'q';
    EXPECT_FALSE(CheckKeys(key));
    EXPECT_EQ(key, 0);
    key = 8;
    CheckKeys(key);
    EXPECT_EQ(key, 8);
}

TEST_F(InputFilters, IsFirstNumberHighFiltersDigitsWhateverTheBoxHolds)
{
    // The box is tried both empty and holding "9". In both cases '4' survives and '-' is cleared,
    // so the box content does not change the outcome for these keys.
    for (const QString& box : {QString(), QStringLiteral("9")}) {
        int16_t key = '4';
        IsFirstNumberHigh(box, key);
        EXPECT_EQ(key, '4');
        key = '-';
        IsFirstNumberHigh(box, key);
        EXPECT_EQ(key, 0);
    }
}

TEST_F(InputFilters, CountAsciiAsksForATabOnceTheBoxHoldsACharacter)
{
    EXPECT_FALSE(CountAscii(QString()));
    EXPECT_TRUE(CountAscii(QStringLiteral("1")));
}

TEST_F(InputFilters, SortDrawResultsSwapsOnlyRealNumbersOutOfOrder)
{
    struct Case { const char* first; const char* second; const char* newFirst; const char* newSecond; };
    // Only two nonzero numbers out of order are swapped, and a moved value is rounded half to
    // even: "7.5" becomes "8" and "6.5" becomes "6". An empty side or a zero blocks the swap, and
    // "07" comes back as "7".
    const Case cases[] = {
        {"12", "7", "7", "12"},
        {"7", "12", "7", "12"},
        {"12", "", "12", ""},
        {"", "7", "", "7"},
        {"7.5", "3", "3", "8"},
        {"6.5", "3", "3", "6"},
        {"12", "07", "7", "12"},
        {"12", "0", "12", "0"},
        {"9", "9", "9", "9"},
    };
    for (const Case& c : cases) {
        QString a = QString::fromLatin1(c.first), b = QString::fromLatin1(c.second);
        SortDrawResults(a, b);
        EXPECT_EQ(a.toStdString(), c.newFirst) << c.first << "," << c.second;
        EXPECT_EQ(b.toStdString(), c.newSecond) << c.first << "," << c.second;
    }
}

} // namespace
} // namespace ixo
