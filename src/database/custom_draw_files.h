#pragma once
// Custom draw files: filtered subsets of a game's draws kept beside the default
// draw files as "<stem>_<n>.ixodbc", n also stored as the header key Custom.
#include <QString>
#include <QStringList>

namespace ixo {

inline constexpr const char* kCustomDrawExtension = ".ixodbc";

// The Databases folder of the data root, with a closing "/".
QString DatabasesFolderPath();

// "<stem>_<n>.ixodbc".
QString CustomDrawFileName(const QString& stem, int n);

// The smallest n from 1 up for which folder holds no "<stem>_<n>.ixodbc".
int NextCustomDrawNumber(const QString& folder, const QString& stem);

} // namespace ixo
