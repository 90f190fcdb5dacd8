#pragma once
// The default English text file (Settings/lang/lang_English.ini).
#include <QStringList>
#include <iterator>

namespace ixo {

// Every line of the default English file, without line ends.
const QStringList& DefaultEnglishLines();

// True when path holds no language file: none there, or one of NUL bytes only
// (what a crash can leave). The default English file is made in its place.
bool LanguageFileLost(const QString& path);

// Writes the default English file to DataPaths.EnglishLanguagePath (whole file,
// CR LF) and then tells the user so. Returns false (and shows nothing) when it
// could not be written.
bool MakeLanguageFile();

} // namespace ixo
