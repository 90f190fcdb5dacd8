/*
 * Builds the About box's caption from the application title and its version label from the three
 * version constants in the header.
 */
#include "core/about_info.h"

#include "core/core_state.h"

namespace ixo {

AboutInfo SetAboutInfo()
{
    AboutInfo a;
    a.caption = QStringLiteral("About ") + QString::fromLatin1(kApplicationTitle);
    a.versionLabel = QStringLiteral("Version %1.%2.%3")
                         .arg(kVersionMajor)
                         .arg(kVersionMinor)
                         .arg(kVersionRevision);
    return a;
}

} // namespace ixo
