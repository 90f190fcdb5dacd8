#pragma once
// Texts of the About box.
#include <QString>

namespace ixo {

inline constexpr int kVersionMajor = 6;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 8;

struct AboutInfo {
    QString caption;       // "About Voda6"
    QString versionLabel;  // "Version 6.0.8"
};

// The two texts the About box sets at load.
AboutInfo SetAboutInfo();

} // namespace ixo
