/*
 * Detects a language file that is missing or filled with NUL bytes, and rewrites the built-in
 * English text in its place. The user is told about it only when the data folder was not made in
 * this run.
 */
#include "core/default_language.h"

#include "core/core_state.h"
#include "core/file_access.h"
#include "platform/messages.h"

#include <QFile>

namespace ixo {

bool LanguageFileLost(const QString& path)
{
    if (!FileExists(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // An empty file is not counted as lost; only a non-empty file made entirely of NUL bytes is.
    return !bytes.isEmpty() && bytes.count('\0') == bytes.size();
}

bool MakeLanguageFile()
{
    if (DataPaths.EnglishLanguagePath.isEmpty())
        return false;
    if (!WriteTextLines(DataPaths.EnglishLanguagePath, DefaultEnglishLines()))
        return false;
    if (DataFolderCreated)  // a first start: nothing was lost
        return true;
    platform::MsgBox(QStringLiteral("The language file has corrupted, please run the live update "
                                    "and get the latest language file"),
                     platform::MsgButtons::Ok, platform::MsgIcon::None,
                     QString::fromLatin1(kApplicationTitle));
    return true;
}

} // namespace ixo
