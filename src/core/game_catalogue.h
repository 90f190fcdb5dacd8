#pragma once
// Game catalogue (Settings/DrawSettings.ini) and the active game record.
#include <QString>
#include <QStringList>
#include <array>

namespace ixo {

inline constexpr const char* kGameCatalogueFile = "DrawSettings.ini";
inline constexpr int kGameRecordFields = 54;  // fields 0..53

// The in-memory copy of one catalogue record. Numbers stay text.
// Prize flags are indexed by the number of matches: PrizeMB[5] is the flag
// for 5 matched main numbers ("C" wins, "." or "" does not).
struct GameRecordBuffer {
    QString GameID;
    QString Section;
    QString KeyName;
    QString CountryCode;
    QString Custom;
    QString RegionCode;
    QString RegionName;
    QString GameName;
    QString GamePick;
    QString GamePool;
    QString BB1Name;
    QString BB1PoolText;
    QString BB2Name;
    QString BB2PoolText;
    std::array<QString, 13> PrizeMB;
    std::array<QString, 13> PrizeBB1;
    std::array<QString, 13> PrizeBB2;
    QString Odds;
    QString Available;
    QString OfficialWebsite;
    QString DateFormat;
    QString LatestResults;
    QString SeparatePool;
    bool operator==(const GameRecordBuffer&) const = default;
};
using GameRecord = GameRecordBuffer;

extern GameRecordBuffer CurrentGameRecord;
void ResetCurrentGameRecord();

// A catalogue value split at "*".
QStringList SplitGameRecord(const QString& value);
// Fields 1..53 of a split record copied into rec (fields the record lacks keep
// rec's value; SeparatePool becomes "0" first). Field 0, Section, KeyName,
// DateFormat, LatestResults and Custom are not touched.
void ApplyGameRecordFields(const QStringList& fields, GameRecordBuffer& rec);
// The 54-field catalogue value (fields 0..53) of rec, joined by "*".
QString JoinGameRecord(const GameRecordBuffer& rec);

// Copies the first supported ("Y") record whose field 0 equals drawId exactly
// into CurrentGameRecord, which starts empty (Custom aside): with no match it
// stays empty. Never writes to the catalogue. The lookup is
// skipped when the game, the catalogue file and its content, and the record
// are all as the previous call left them.
void LoadDrawSettings(const QString& drawId);

// Times LoadDrawSettings searched the catalogue (diagnostics and tests).
quint64 GameRecordLookupCount();

// The message for a catalogue at path that is not plain text: the file, its
// form, what the player can do. Empty when it reads as text or is missing.
QString GameCatalogueRefusal(const QString& path);

} // namespace ixo
