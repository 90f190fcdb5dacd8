#pragma once
// The program's own icon: three lottery balls, drawn at every size it ships.
#include <QIcon>
#include <QList>

namespace ixo {

// Sizes drawn for the icon (square, pixels).
QList<int> ApplicationIconSizes();
// The icon from the program's resources.
QIcon ApplicationIcon();
// Makes it the icon of every window of the program.
void InstallApplicationIcon();

} // namespace ixo
