/*
 * Checks the wheel-file reading layer apart from any window. It covers titles built from a
 * section's five comma-separated S figures, filtering sections into the list a game shows,
 * choosing one section into the global CurrentWheel record, and the refusals that keep a malformed
 * or oversized section or file from use. Most tests write a small wheel file through the
 * WheelFiles fixture and read it with ReadWheelSections. They then pass the resulting WheelSection
 * values to ListWheels, FindWheel, WheelRefusal, VariantEntries or ReadVariant. WheelFileRefusal,
 * which checks a whole file, is expected to agree with the per-section reading.
 */
#include "wheels/wheel_file.h"

#include <QFileInfo>

#include "wheel_fixture.h"

namespace ixo {
namespace {

using test::WheelFiles;

// The figures are read as tickets, ways to win, pick, guarantee and pool, and each lands in its
// own CurrentWheel member. A second argument of 0 puts the "[003 Win]" prefix, built from the
// guarantee, in front; -1 leaves it off. Each figure is padded to three digits, so 10 becomes 010
// and 45 becomes 045.
TEST(WheelTitle, BothFormsAndTheMembersTheySet)
{
    // MakeTitle writes into global state, so the reset keeps values from other tests out of the
    // member checks below.
    ResetWheelState();
    EXPECT_EQ(MakeTitle("10,45,6,3,12", 0),
              "[003 Win]   010 Tickets: 012 number wheel that covers 045 ways to win.");
    EXPECT_EQ(CurrentWheel.Wheel_tickets, 10);
    EXPECT_EQ(CurrentWheel.Wheel_Combos, 45);
    EXPECT_EQ(CurrentWheel.Wheel_Pick, 6);
    EXPECT_EQ(CurrentWheel.Wheel_Match, 3);
    EXPECT_EQ(CurrentWheel.Wheel_Pool, 12);
    EXPECT_EQ(MakeTitle("10,45,6,3,12", -1), "010 Tickets: 012 number wheel that covers 045 ways to win.");
    // Four-digit fields stay unpadded; a text without "," comes back and sets nothing.
    EXPECT_EQ(TitleOf("1000,7,6,3,9", -1), "1000 Tickets: 009 number wheel that covers 007 ways to win.");
    // Reset again so the Wheel_Name check proves that the empty and comma-less texts set nothing
    // themselves.
    ResetWheelState();
    EXPECT_EQ(MakeTitle("", 0), "");
    EXPECT_EQ(MakeTitle("12", 0), "12");
    EXPECT_EQ(CurrentWheel.Wheel_Name, "");
    // The test expects cl1 to pad a short text to three digits and to leave a four-digit text as
    // it is.
    EXPECT_EQ(cl1("7"), "007");
    EXPECT_EQ(cl1("1234"), "1234");
}

// Writes one pick-6 file with six sections but wheelcount=5. Sections [1] and [4] share the
// figures 7,7,6,3,7 and differ only in the case of their type letter. [2] has type b, [3] a pool
// of 50 and [5] a pick of 5. Only [1] has a C line and two variant lines.
class WheelList : public WheelFiles {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it creates the root folder that writeWheelFile
        // writes into.
        WheelFiles::SetUp();
        writeWheelFile(6, {"[Wheels]", "wheelcount=5",
                           "[1]", "S=7,7,6,3,7", "T=a", "C=2", "1=" + test::FullWheelRanks(7), "2=1|2",
                           "[2]", "S=10,45,6,3,12", "T=b", "1=1",
                           "[3]", "S=1,1,6,3,50", "T=a",
                           "[4]", "S=7,7,6,3,7", "T=A",
                           "[5]", "S=4,9,5,3,8", "T=a",
                           "[6]", "S=3,3,6,3,6", "T=a"});
    }
};

// Section [4], with type "A", is listed beside [1] for the reduced type, so the type letter is
// compared without regard to case.
TEST_F(WheelList, FiltersByTypeGuaranteePickAndPool)
{
    const QList<WheelSection> sections = ReadWheelSections(wheelFile(6));
    ASSERT_EQ(sections.size(), 5);   // section 6 lies beyond wheelcount
    const QString reduced = "[003 Win]   007 Tickets: 007 number wheel that covers 007 ways to win.";
    // Two sections with the same summary give two entries; the 50-number wheel
    // exceeds the pool of 49; the pick-5 wheel is not listed for pick 6.
    EXPECT_EQ(ListWheels(sections, kTypeReduced, "3", 6, 49), QStringList({reduced, reduced}));
    // A pool of 50 also admits section [3], whose pool is exactly 50, which gives three entries.
    EXPECT_EQ(ListWheels(sections, kTypeReduced, "3", 6, 50).size(), 3);
    // No section states a guarantee of 4, so nothing is listed.
    EXPECT_TRUE(ListWheels(sections, kTypeReduced, "4", 6, 49).isEmpty());
    // The mixed type lists section [2], which has type b, for the guarantee text "5", and its
    // title comes without the "[...] Win" prefix.
    EXPECT_EQ(ListWheels(sections, kTypeMixed, "5", 6, 49),
              QStringList({"010 Tickets: 012 number wheel that covers 045 ways to win."}));
    EXPECT_TRUE(ListWheels(sections, kTypeCommon, "3", 6, 49).isEmpty());
    // Results expected for each guarantee: "5" offers only pick 6, while "3" offers picks 4 to 6.
    EXPECT_EQ(PicksForGuarantee("5"), QStringList({"6"}));
    EXPECT_EQ(PicksForGuarantee("3"), QStringList({"4", "5", "6"}));
}

TEST_F(WheelList, ChoiceFindsTheFirstSectionAndClearsWhenNothingMatches)
{
    const QList<WheelSection> sections = ReadWheelSections(wheelFile(6));
    const QString title = "[003 Win]   007 Tickets: 007 number wheel that covers 007 ways to win.";
    // [1] and [4] give the same title; FindWheel returns the first, so the id is 1.
    const WheelSection* w = FindWheel(sections, kTypeReduced, title);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->id, 1);
    // The chosen section's id, pool and type letter are copied into CurrentWheel.
    SetCurrentWheel(w, title);
    EXPECT_EQ(CurrentWheel.Wheel_ID, 1);
    EXPECT_EQ(CurrentWheel.Wheel_Pool, 7);
    EXPECT_EQ(CurrentWheel.Wheel_Type, "a");
    // Variant numbers are padded to three digits: two variants give "001" and "002".
    EXPECT_EQ(VariantEntries(w->variants), QStringList({"001", "002"}));

    // A title that matches no section (the type typed, not chosen) leaves no
    // trace of the previous wheel.
    EXPECT_EQ(FindWheel(sections, "Reduced", title), nullptr);
    // A null section clears CurrentWheel rather than leaving the previous wheel in place.
    SetCurrentWheel(nullptr, QString());
    EXPECT_EQ(CurrentWheel.Wheel_ID, 0);
    EXPECT_EQ(CurrentWheel.Wheel_Pool, 0);
    EXPECT_EQ(CurrentWheel.Wheel_Name, "");

    // A section without "C" has one variant.
    EXPECT_EQ(FindWheel(sections, kTypeMixed, "010 Tickets: 012 number wheel that covers 045 ways to win.")->variants,
              1);
}

// Reading sections and a variant must leave the file byte for byte as it was; the bytes are
// compared before and after.
TEST_F(WheelList, ReadingWritesNothing)
{
    const QByteArray before = test::ReadBytes(wheelFile(6));
    ReadWheelSections(wheelFile(6));
    ReadVariant(wheelFile(6), 2, "001");
    EXPECT_EQ(test::ReadBytes(wheelFile(6)), before);
    // A missing wheel file gives no wheels and is not created.
    EXPECT_TRUE(ReadWheelSections(wheelFile(5)).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(wheelFile(5)));
    // One saved as UTF-16 gives none either, says why, and stays as it was.
    const QByteArray utf16 = test::Utf16Bytes(before);
    ASSERT_TRUE(test::WriteBytes(wheelFile(6), utf16));
    // The optional second argument receives the reason a file gave no wheels.
    QString refusal;
    EXPECT_TRUE(ReadWheelSections(wheelFile(6), &refusal).isEmpty());
    EXPECT_TRUE(refusal.contains("is not saved as plain text (it is saved as UTF-16)")) << refusal.toStdString();
    EXPECT_EQ(test::ReadBytes(wheelFile(6)), utf16);
}

// The [Wheels] section here has no wheelcount, so it bounds nothing. The numbered sections [1] and
// [7] are read in file order, and [x] is skipped because its name is not a number.
TEST_F(WheelList, WithoutWheelcountEveryNumberedSectionCounts)
{
    writeWheelFile(4, {"[1]", "S=3,4,4,3,5", "T=a", "[Wheels]", "[7]", "S=2,2,4,3,6", "T=a", "[x]", "S=1,1,4,3,4"});
    const QList<WheelSection> sections = ReadWheelSections(wheelFile(4));
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].id, 1);
    EXPECT_EQ(sections[1].id, 7);
}

// The 300-rank variant line is over a thousand characters long and must come back whole. An empty
// variant text reads variant 1, "012" finds key 12, and a variant with no line gives an empty
// string.
TEST_F(WheelList, VariantsAreReadInFullByTheirNumber)
{
    QStringList ranks;
    for (int i = 1; i <= 300; ++i)
        ranks << QString::number(i);
    writeWheelFile(7, {"[Wheels]", "wheelcount=1", "[1]", "S=300,1,7,3,20", "T=b", "C=12",
                       "1=" + ranks.join('|'), "12=5|6"});
    EXPECT_EQ(ReadVariant(wheelFile(7), 1, "001"), ranks.join('|'));
    EXPECT_EQ(ReadVariant(wheelFile(7), 1, ""), ranks.join('|'));
    EXPECT_EQ(ReadVariant(wheelFile(7), 1, "012"), "5|6");
    EXPECT_EQ(ReadVariant(wheelFile(7), 1, "003"), "");
}

TEST_F(WheelFiles, VariantCountIsBoundByTheVariantLinesOfItsSection)
{
    // Each section holds three variant lines; "C" is read as a plain count and
    // may not state more variants than that.
    struct Case {
        const char* c;
        int variants;
        bool refused;
    } cases[] = {{"C=3", 3, false},          {"C= 2 ", 2, false},          {"", 1, false},
                 {"C=17 23 29 35", 0, true}, {"C=2000000000", 0, true},   {"C=4", 0, true},
                 {"C=0", 0, true},           {"C=-1", 0, true},           {"C=3x", 0, true},
                 {"C=99999999999999", 0, true}};
    // wheelcount=10 covers every case section, so none is dropped for its position.
    QStringList lines{"[Wheels]", "wheelcount=10"};
    int id = 0;
    for (const Case& k : cases) {
        lines << QStringLiteral("[%1]").arg(++id) << "S=3,3,6,3,9" << "T=b" << "1=1|2|3" << "2=4" << "3=5";
        // An empty C text stands for a section written without a C line.
        if (*k.c)
            lines << k.c;
    }
    writeWheelFile(6, lines);
    const QList<WheelSection> sections = ReadWheelSections(wheelFile(6));
    ASSERT_EQ(sections.size(), int(std::size(cases)));
    for (int i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(cases[i].c);
        // A refused section reports 0 variants, so VariantEntries gives no entries for it.
        EXPECT_EQ(sections[i].variants, cases[i].variants);
        EXPECT_EQ(WheelRefusal(sections[i]).isEmpty(), !cases[i].refused);
        EXPECT_EQ(VariantEntries(sections[i].variants).size(), cases[i].variants);
    }
    // An unreadable count is quoted as written; a count that is too large is set against the
    // number of variant lines the section holds.
    EXPECT_EQ(WheelRefusal(sections[3]),
              "This wheel's number of variants (17 23 29 35) cannot be read, so it cannot be used.");
    EXPECT_EQ(WheelRefusal(sections[4]), "This wheel states 2000000000 variants but its file holds 3, so it cannot be used.");

    // "wheelcount" is read the same way: a text that is no plain count bounds nothing.
    writeWheelFile(5, {"[Wheels]", "wheelcount=1 2", "[1]", "S=3,3,5,3,9", "[13]", "S=3,3,5,3,9"});
    EXPECT_EQ(ReadWheelSections(wheelFile(5)).size(), 2);
}

// A variant key counts only once and only as a plain number from 1 to the stated count. The count
// itself may not exceed kMostVariants.
TEST_F(WheelFiles, EachVariantKeyCountsOnceAndTheVariantCountIsBounded)
{
    QStringList upToBound, overBound;
    // Builds the keys 1 to kMostVariants in upToBound, with the one extra key kept apart.
    for (int k = 1; k <= kMostVariants + 1; ++k)
        (k <= kMostVariants ? upToBound : overBound) << QStringLiteral("%1=1").arg(k);
    // overBound now holds the keys 1 to kMostVariants + 1, one line for each key the over-bound
    // count states.
    overBound = upToBound + overBound;
    struct Case {
        const char* what;
        QStringList lines;   // the section's keys after S and T
        int variants;
        QString refusal;
    };
    const Case cases[] = {
        {"one key written three times", {"C=3", "1=1", "1=2", "1=3"}, 0,
         "This wheel states 3 variants but its file holds 1, so it cannot be used."},
        {"a key with a leading zero", {"C=2", "1=1", "01=2"}, 0,
         "This wheel states 2 variants but its file holds 1, so it cannot be used."},
        {"keys beyond the count", {"C=2", "1=1", "3=2", "4=2"}, 0,
         "This wheel states 2 variants but its file holds 1, so it cannot be used."},
        {"keys before the count", {"2=1", "C=2", "1=1"}, 2, ""},
        {"as many as a wheel holds", QStringList{QStringLiteral("C=%1").arg(kMostVariants)} + upToBound,
         kMostVariants, ""},
        {"more than a wheel holds", QStringList{QStringLiteral("C=%1").arg(kMostVariants + 1)} + overBound, 0,
         QStringLiteral("This wheel states %1 variants; a wheel holds at most %2, so it cannot be used.")
             .arg(kMostVariants + 1)
             .arg(kMostVariants)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The [Version] section is not numbered, so it is no wheel. With no [Wheels] section,
        // section [1] counts.
        writeWheelFile(6, QStringList{"[Version]", "V=1", "[1]", "S=3,3,6,3,9", "T=b"} + c.lines);
        const QList<WheelSection> sections = ReadWheelSections(wheelFile(6));
        ASSERT_EQ(sections.size(), 1);
        EXPECT_EQ(sections[0].variants, c.variants);
        EXPECT_EQ(WheelRefusal(sections[0]), c.refusal);
        // The download check reads the file the same way.
        EXPECT_EQ(WheelFileRefusal(wheelFile(6)).isEmpty(), c.refusal.isEmpty());
    }
}

// A file reads as wheels when it has a [Version] section and at least one section that
// WheelRefusal passes. The cases show several rules. A wheelcount written after the wheels still
// bounds them. Of two sections with the same number, the first is used. A refused section does not
// spoil a good one beside it.
TEST_F(WheelFiles, AFileReadsAsWheelsWhenTheWindowCanUseOneOfItsWheels)
{
    // The whole-file check (read line by line) and the window's reading agree.
    struct Case {
        const char* what;
        QStringList lines;
        bool wheels;
    } cases[] = {
        {"one good wheel", {"[Version]", "V=2", "[Wheels]", "wheelcount=1", "[1]", "S=3,3,6,3,9", "C=1", "1=1"}, true},
        {"no version", {"[Wheels]", "[1]", "S=3,3,6,3,9", "1=1"}, false},
        {"version only", {"[Version]", "V=2", "[Wheels]"}, false},
        {"hostile count", {"[Version]", "[1]", "S=3,3,6,3,9", "C=2000000000", "1=1"}, false},
        {"count with blanks", {"[Version]", "[1]", "S=3,3,6,3,9", "C=17 23 29 35", "1=1"}, false},
        {"pool too large", {"[Version]", "[1]", "S=3,3,6,3,80", "1=1"}, false},
        {"good wheel beyond wheelcount", {"[Version]", "[Wheels]", "wheelcount=1", "[1]", "S=3,3,9,3,9",
                                          "[2]", "S=3,3,6,3,9"}, false},
        {"wheelcount after the wheels", {"[Version]", "[2]", "S=3,3,6,3,9", "[Wheels]", "wheelcount=1"}, false},
        {"the first of two sections counts", {"[Version]", "[1]", "S=3,3,6,3,99", "[1]", "S=3,3,6,3,9"}, false},
        {"a bad wheel and a good one", {"[Version]", "[1]", "S=x", "[2]", "S=3,3,6,3,9", "C=2", "1=1", "2=2"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeWheelFile(6, c.lines);
        bool usable = false;
        for (const WheelSection& w : ReadWheelSections(wheelFile(6)))
            usable = usable || WheelRefusal(w).isEmpty();
        // The test checks for [Version] itself, since the window's reading does not ask for it but
        // the whole-file check does.
        EXPECT_EQ(usable && c.lines.contains("[Version]"), c.wheels);
        EXPECT_EQ(WheelFileRefusal(wheelFile(6)).isEmpty(), c.wheels) << WheelFileRefusal(wheelFile(6)).toStdString();
    }
}

// The S line states 4 tickets, and a variant line holds one rank per ticket. A trailing bar adds
// no rank, an empty rank between bars still counts, and a variant line may come before the S line
// and still be checked. Lines beyond the count, and a repeated key after its first line, are not
// checked.
TEST_F(WheelFiles, AVariantOfMoreTicketsThanItsWheelStatesRefusesTheWheel)
{
    // Wheel [1] states 4 tickets of 5 from 7; its variant lines decide.
    const QString title = "[003 Win]   004 Tickets: 007 number wheel that covers 021 ways to win.";
    // The message names the title, the section and the file path, with %1 left for the variant
    // number.
    const QString overfull = "The wheel \"" + title + "\" (section [1] of the wheel file " + wheelFile(5) +
                             ") states 4 tickets, but its variant %1 holds more, so it cannot be used. Choose "
                             "another wheel, or replace the wheel file with a corrected one.";
    struct Case {
        const char* what;
        QStringList lines;   // section [1]
        int variants;
        QString refusal;
    };
    const Case cases[] = {
        {"as many as stated", {"S=4,21,5,3,7", "C=2", "1=21|21|21|21", "2=1|2"}, 2, ""},
        {"a final bar", {"S=4,21,5,3,7", "1=1|2|3|4|"}, 1, ""},
        {"one more than stated", {"S=4,21,5,3,7", "C=1", "1=21|21|21|21|21"}, 0, overfull.arg("001")},
        {"an empty rank counts", {"S=4,21,5,3,7", "1=1||3|4|5"}, 0, overfull.arg("001")},
        {"the second variant", {"S=4,21,5,3,7", "C=2", "1=1", "2=1|2|3|4|5"}, 0, overfull.arg("002")},
        {"variants before the figures", {"C=2", "2=1|2|3|4|5", "1=1", "S=4,21,5,3,7"}, 0, overfull.arg("002")},
        {"a variant beyond the count", {"S=4,21,5,3,7", "C=1", "1=1", "2=1|2|3|4|5"}, 1, ""},
        {"a repeated key", {"S=4,21,5,3,7", "1=1", "1=1|2|3|4|5"}, 1, ""},
        {"more tickets than a wheel may state", {"S=40000,21,5,3,7", "1=1"}, 1,
         "This wheel states 40000 tickets; a wheel holds 0 to 32767, so it cannot be used."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeWheelFile(5, QStringList{"[Version]", "V=1", "[Wheels]", "wheelcount=1", "[1]", "T=a"} + c.lines);
        const QList<WheelSection> sections = ReadWheelSections(wheelFile(5));
        ASSERT_EQ(sections.size(), 1);
        EXPECT_EQ(sections[0].variants, c.variants);
        EXPECT_EQ(WheelRefusal(sections[0]), c.refusal);
        EXPECT_EQ(WheelFileRefusal(wheelFile(5)).isEmpty(), c.refusal.isEmpty());
    }
    // The download check refuses a file with such a wheel, even beside a good one.
    writeWheelFile(5, {"[Version]", "V=1", "[1]", "S=1,1,5,3,7", "1=1", "[2]", "S=4,21,5,3,7", "1=1|2|3|4|5"});
    // Section [1] is good, but the file is still refused because variant 001 of [2] holds five
    // ranks against 4 stated tickets.
    EXPECT_EQ(WheelFileRefusal(wheelFile(5)),
              "The downloaded wheel file is refused: variant 001 of its wheel [2] holds more tickets than the 4 the "
              "wheel states.");
}

TEST(WheelChoice, RefusesWheelsTheBoxesCannotHold)
{
    // The last figure, the pool, passes at 72 and is refused at 73 and at 0. Changing the third
    // figure from 6 to 8 is refused with a pool of 20.
    EXPECT_TRUE(WheelRefusal({10, 45, 6, 3, 72}).isEmpty());
    EXPECT_FALSE(WheelRefusal({10, 45, 6, 3, 73}).isEmpty());
    EXPECT_FALSE(WheelRefusal({10, 45, 6, 3, 0}).isEmpty());
    EXPECT_FALSE(WheelRefusal({10, 45, 8, 3, 20}).isEmpty());
}

TEST_F(WheelFiles, PathsAndMessages)
{
    // Wheel files sit under Settings and are named by pick, while pick 10 gets an empty path.
    // NoWheelsMessage takes the pool first: (80, 10) reads "80/10".
    EXPECT_EQ(WheelFilePath(6), root + "Settings/Wheels6.ini");
    EXPECT_EQ(WheelFilePath(3), root + "Settings/Wheels3.ini");
    EXPECT_EQ(WheelFilePath(10), "");
    EXPECT_EQ(NoWheelsMessage(80, 10), "Ixo currently does not have any wheels for a 80/10 draw");
}

} // namespace
} // namespace ixo
