/*
 * Checks the file-date helpers: FileTime values built from Unix milliseconds and shown as local
 * date text with the locale's separators, hour shifting by a time-zone bias, file creation dates
 * by path or wildcard, and a countdown text. The fixture saves TZ and the default locale, switches
 * to US English, and restores both afterwards. UseZone sets TZ and calls tzset, so the C runtime's
 * local time follows the chosen zone.
 */
#include "core/file_dates.h"

#include "common/test_support.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>

namespace ixo {
namespace {

// Runs the test body under a fixed local time zone.
class FileDates : public testing::Test {
protected:
    void UseZone(const char* tz)
    {
        qputenv("TZ", tz);
        // The C runtime reads TZ only when tzset is called, so setting the variable alone would
        // not change local time.
        tzset();
    }
    void SetUp() override
    {
        saved_ = qgetenv("TZ");
        hadTz_ = qEnvironmentVariableIsSet("TZ");
        savedLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(savedLocale_);
        // A TZ that was not set before is removed, rather than left set to an empty value.
        if (hadTz_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }
    QByteArray saved_;
    bool hadTz_ = false;
    QLocale savedLocale_;
};

// Builds a FileTime from a UTC wall-clock time.
FileTime Utc(int y, int mo, int d, int h, int mi)
{
    const QDateTime t(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
    return FileTimeFromUnixMs(t.toMSecsSinceEpoch());
}

// The whole date and time move to local time, across midnight and with
// half-hour zones, not just the hour.
TEST_F(FileDates, FileTimeIsShownInLocalTime)
{
    struct Case { const char* tz; FileTime time; const char* text; };
    // POSIX offsets count west as positive. EST5 moves 02:05 UTC back to 21:05 on the day before,
    // and IST-5:30 moves 14:05 UTC forward to 19:35.
    const Case cases[] = {
        {"UTC0", Utc(2016, 8, 25, 14, 5), "2016/08/25 14:05"},
        {"EST5", Utc(2016, 8, 25, 2, 5), "2016/08/24 21:05"},
        {"CET-1", Utc(2016, 12, 31, 23, 30), "2017/01/01 00:30"},
        {"IST-5:30", Utc(2016, 8, 25, 14, 5), "2016/08/25 19:35"},
    };
    for (const Case& c : cases) {
        UseZone(c.tz);
        EXPECT_EQ(GetFileDateString(c.time).toStdString(), c.text) << c.tz;
    }
    // -1 gives empty text.
    EXPECT_EQ(GetFileDateString(-1), QString());
}

// The "/" and ":" of the date text are the locale's own separators.
TEST_F(FileDates, DateTextUsesTheLocaleSeparators)
{
    UseZone("UTC0");
    struct Case { QLocale locale; const char* text; };
    // Each locale supplies its own separators; Finnish, for example, uses "." for the time as well
    // as the date.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "2016/08/25 14:05"},
        {QLocale(QLocale::German, QLocale::Germany), "2016.08.25 14:05"},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "2016-08-25 14:05"},
        {QLocale(QLocale::Finnish, QLocale::Finland), "2016.08.25 14.05"},
        {QLocale::c(), "2016/08/25 14:05"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(GetFileDateString(Utc(2016, 8, 25, 14, 5)).toStdString(), c.text) << c.locale.name().toStdString();
    }
}

TEST_F(FileDates, HourShiftByBiasWrapsAroundTheDay)
{
    struct Case { int16_t hour; int32_t bias; int16_t local; };
    // The bias is in minutes, with west positive, and the result falls in 1 to 24. For example, 0
    // - 300/60 = -5 wraps to 19, and 210/60 truncates to 3, so 10 becomes 7. With no bias, hour 0
    // shows as 24.
    const Case cases[] = {
        {23, -60, 24}, {0, -60, 1},               // one hour east
        {0, 300, 19}, {3, 300, 22}, {12, 300, 7}, // five hours west
        {10, 210, 7},                             // the half hour is dropped
        {5, 0, 5}, {0, 0, 24},
    };
    for (const Case& c : cases) {
        int16_t hour = c.hour;
        EXPECT_EQ(RetTimeZoneWithBias(hour, c.bias), c.local) << c.hour << " bias " << c.bias;
        // The shifted hour is also written back through the reference.
        EXPECT_EQ(hour, c.local);
    }
}

TEST_F(FileDates, RetTimeZoneUsesTheZoneInForceEvenWithoutDaylightSaving)
{
    UseZone("EST5");  // a zone that keeps no daylight saving time
    int16_t hour = 3;
    // EST5 has a bias of 300 minutes, so 3 - 5 = -2 wraps to 22.
    EXPECT_EQ(RetTimeZone(hour), 22);
    EXPECT_EQ(hour, 22);
}

TEST_F(FileDates, RetFileDateOfExistingMissingAndWildcardPaths)
{
    UseZone("UTC0");
    const QString dir = test::MakeTempDir();
    const QString path = dir + QStringLiteral("/draws.ixodb");
    ASSERT_TRUE(test::WriteBytes(path, "x"));
    const QString text = RetFileDate(path);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}$")).match(text).hasMatch())
        << text.toStdString();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The date text is compared with the current time and must be within 180 seconds of it.
    EXPECT_LE(std::llabs(QDateTime::fromString(text, QStringLiteral("yyyy/MM/dd HH:mm")).secsTo(now.toLocalTime())), 180);
    // A wildcard that matches the single file gives that file's date. A missing file, or a pattern
    // with no match, gives empty text.
    EXPECT_EQ(RetFileDate(dir + QStringLiteral("/*.ixodb")), text);
    EXPECT_EQ(RetFileDate(dir + QStringLiteral("/missing.ixodb")), QString());
    EXPECT_EQ(RetFileDate(dir + QStringLiteral("/*.none")), QString());

    // The creation time is shown, not the time of a later change.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2031, 1, 1), QTime(12, 0), QTimeZone::utc()),
                                 QFileDevice::FileModificationTime));
    file.close();
    // The check only runs where the file system reports a creation time.
    if (QFileInfo(path).birthTime().isValid()) {
        EXPECT_EQ(RetFileDate(path), text);
    }
}

TEST_F(FileDates, ConvSecondeWritesMinutesAndSeconds)
{
    struct Case { int32_t seconds; const char* text; };
    // Minutes and seconds come from floor division, so -1 second gives -1 minutes and 59 seconds.
    const Case cases[] = {
        {125, "Time remaining : 2 minutes 5 secondes"},
        {59, "Time remaining : 0 minutes 59 secondes"},
        {0, "Time remaining : 0 minutes 0 secondes"},
        {-1, "Time remaining : -1 minutes 59 secondes"},
        {3600, "Time remaining : 60 minutes 0 secondes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvSeconde(c.seconds).toStdString(), c.text);
}

} // namespace
} // namespace ixo
