#pragma once
// Wheel files (Settings/Wheels3.ini .. Wheels7.ini): reading the wheel sections,
// the titles of the wheel list, the list itself and the choice of one wheel.
// Nothing here writes a wheel file.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/wheel_rules.h"
#include "wheels/wheel_state.h"

namespace ixo {

// Wheel type texts of the type box.
inline const QString kTypeReduced = QStringLiteral("Reduced wheels");
inline const QString kTypeMixed = QStringLiteral("Maximum win coverage possible for tickets played - mixed");
inline const QString kTypeCommon =
    QStringLiteral("Maximum win coverage possible for tickets played - 1 common number");

// One wheel section with a usable "S" (five comma-separated fields).
struct WheelSection {
    int id = 0;          // section number
    QString S;
    QString T;           // type letter as read
    int variants = 1;    // "C"; 1 when missing or blank; 0 when it cannot be used
    WheelSummary summary;
    QString refusal;     // why the section's own counts cannot be used ("" when they can)
};

// Full path of the wheel file for a pick of 3 to 7 under the data root; "" otherwise.
QString WheelFilePath(int pick);

// The pick has no wheel file: "Ixo currently does not have any wheels for a 49/6 draw".
QString NoWheelsMessage(int pool, int pick);

// Zero-fill to three characters: "7" -> "007", "12" -> "012"; other lengths unchanged.
QString cl1(const QString& what);

// Title of a summary: maxi -1 without the guarantee prefix, any other value with it.
// A text without "," comes back unchanged and sets nothing; otherwise the six
// title members of CurrentWheel are set from the fields.
QString MakeTitle(const QString& fromWhat, int maxi);
// The same without touching CurrentWheel.
QString TitleOf(const QString& fromWhat, int maxi);

// The title form of a type text: -1 (no prefix), 0 (prefix), or kNoTitle for a text
// that names no offered type.
inline constexpr int kNoTitle = -2;
int TitleForm(const QString& typeText);

// Every wheel section of the file in section order. Sections 1..wheelcount are
// read; without a usable "wheelcount" every numbered section counts. A missing
// file gives an empty list and creates nothing. "C" must be a plain count of at
// most the section's numbered keys (its variant lines), and none of its variants
// may hold more tickets than its "S" states; otherwise the section is listed with
// a refusal (naming the wheel and the file) and no variants.
// A file larger than a wheel file can be gives no sections and, in refusal, why.
QList<WheelSection> ReadWheelSections(const QString& path, QString* refusal = nullptr);

// The wheel list for the selectors, in ascending text order (as the sorted list shows it).
QStringList ListWheels(const QList<WheelSection>& sections, const QString& typeText,
                       const QString& matchText, int tpick, int gamePool);

// Guarantee choice: the picks offered for a guarantee text ("3" -> 4, 5, 6).
QStringList PicksForGuarantee(const QString& matchText);

// The first section whose title (in the type's form) equals the chosen entry; null when none.
const WheelSection* FindWheel(const QList<WheelSection>& sections, const QString& typeText,
                              const QString& chosenTitle);

// Makes the section the current wheel (every member but the coverage ones).
// A null section clears the wheel: no variants, no numbers, Wheel_ID 0.
void SetCurrentWheel(const WheelSection* section, const QString& title);

// Why a section cannot be used, "" when it can: its summary and its variant count.
QString WheelRefusal(const WheelSection& section);

// Variant list entries "001" .. for a count of variants.
QStringList VariantEntries(int count);

// The full value of a variant key ("001" -> key "1"; an empty entry -> "1").
QString ReadVariant(const QString& path, int sectionId, const QString& variantEntry);

} // namespace ixo
