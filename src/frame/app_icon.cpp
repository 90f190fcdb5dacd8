#include "frame/app_icon.h"

#include <QApplication>

// The resource lives in a static library: register it before the first use.
static void InitIconResource() { Q_INIT_RESOURCE(app_icon); }

namespace ixo {

QList<int> ApplicationIconSizes() { return {16, 24, 32, 48, 64, 128, 256}; }

QIcon ApplicationIcon()
{
    InitIconResource();
    QIcon icon;
    for (int size : ApplicationIconSizes())
        icon.addFile(QStringLiteral(":/ixoran/icons/ixoran-%1.png").arg(size), QSize(size, size));
    return icon;
}

void InstallApplicationIcon() { QApplication::setWindowIcon(ApplicationIcon()); }

} // namespace ixo
