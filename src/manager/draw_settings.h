#pragma once
// The draw settings of one draw file: its "[Game Information]" header and its
// game's record in the catalogue, as the settings panel shows and edits them.
// Reading never writes; irregular stored values are normalised in memory and
// reach the files only through SaveDrawSettings.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/game_catalogue.h"
#include "database/draw_columns.h"
#include "core/rich_text.h"

class QTextDocument;

namespace ixo::manager {

// The draws a load of the draw file reads (its header's Pick and date order),
// the last of them as the file holds it, and the lines it leaves out. For the
// active draw file the load's own limit applies (lines above the pool kept out).
struct DrawLineCount {
    bool readable = false;
    int count = 0;
    QString lastLine;
    DrawReadFacts facts;
    int highest = 0;  // the pool limit the count was read with (0: none)
};
DrawLineCount CountDrawLines(const QString& path);

// A catalogue record found by game ID (first available "Y" record), with its place.
struct FoundRecord {
    GameRecordBuffer record;  // GameID, Section, KeyName and every field filled
    QStringList fields;       // the stored fields as split
};
std::optional<FoundRecord> FindGameRecord(const QString& cataloguePath, const QString& drawId);

struct DrawSettingsForm {
    QString path;  // the draw file
    // Header values.
    QString name, pick, pool, dateFormat, website, drawId, bonusBalls;
    // Record values (field number in brackets).
    QString countryCode;  // [1] "Country"
    QString regionCode;   // [2] kept as loaded
    QString regionName;   // [3] "Region"
    QString compatible;   // [5]
    QString bb1Name, bb1Pool, bb2Name, bb2Pool;  // [8]..[11]
    QString odds;         // [36]
    bool separatePool = false;  // [38]
    std::array<bool, 13> prizeMB{}, prizeBB1{}, prizeBB2{};
    QString recordPick;   // [6] as stored: the prize grid shows rows 0..recordPick
    // Counted from the file as a load reads it; notLoaded says which lines a load leaves out.
    QString totalDraws, lastDraw, notLoaded;
    // Where the record lies; empty when the catalogue has none for this ID.
    QString recordSection, recordKey;
    // Why no record can be read ("" when it can): the catalogue is no text.
    QString catalogueRefusal;
    bool recordFound() const { return !recordSection.isEmpty() && !recordKey.isEmpty(); }
    // What reading changed in memory against the stored values (a save writes it).
    QStringList corrections;
    // Why the file cannot be loaded ("" when it can): no text, no header, or a
    // header key no game can have (which a save of the form repairs).
    QString unusable;
    // Why a load refuses the file ("" when it loads it): the summary shows no game.
    QString refusal;
    // Why a save cannot write into the header of a file a load reads ("" when
    // it can): its start line is no section line, so the header runs past the draws.
    QString headerNotWritable;
};

// Fills the form from the draw file's header and its record; writes nothing.
// The date format "MM/DD/YYYY"/"DD/MM/YYYY" reads as "MM/DD/YY"/"DD/MM/YY";
// missing BB1/BB2 read as 0; an inconsistent bonus pool is repaired (see corrections).
DrawSettingsForm ReadDrawSettings(const QString& drawFilePath, const QString& cataloguePath);

// The status line of the form: why the file cannot be loaded, what a load
// leaves out, why a save stores the header only, what reading corrected.
QString DrawSettingsNote(const DrawSettingsForm& form);

// "" when the form may be saved, else the reason shown to the user.
QString ValidateDrawSettings(const DrawSettingsForm& form);
// The part of it for the game's name (not blank) and its odds figure (empty, or
// a number above 0 such as 24 or 35.1).
QString GameNameAndOddsRefusal(const DrawSettingsForm& form);

// The 54-field record the form describes (GameID from drawId).
GameRecordBuffer FormRecord(const DrawSettingsForm& form);

struct SaveOutcome {
    bool ok = false;
    bool recordWritten = false;
    bool catalogueNotText = false;  // ok: the draw file was saved, the catalogue is no text
    QString message;  // "Save Completed", or why not
};
// Validates, then writes the header keys (one replacement of the draw file) and,
// when the record was found, the record in its place (one replacement of the
// catalogue). Nothing is written when validation fails. A save of both files is
// first written whole beside the catalogue and removed when both are written,
// so a save cut short is finished by FinishDrawSettingsSave; one still pending
// is finished before a new save (which is refused when it cannot be).
SaveOutcome SaveDrawSettings(const DrawSettingsForm& form, const QString& cataloguePath);

// At start: writes both files of a save that was cut short again, then forgets
// it; it is dropped when the draw file is gone or the catalogue holds another
// game at the record's place. False when a write failed (kept for the next start).
bool FinishDrawSettingsSave(const QString& cataloguePath);

// The 24 prize pictures (167 x 17): picture 3h + b + 1 shows h main balls and b bonus balls.
ImageList PrizePictures();

// Writes the summary of the form into box (emptied first).
void WriteDrawSummary(const DrawSettingsForm& form, QTextDocument* box);

} // namespace ixo::manager
