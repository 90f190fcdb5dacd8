#include "manager/download_window.h"

#include "platform/messages.h"

namespace ixo::manager {

QWidget* ShowDownloadWindow()
{
    platform::MsgBox(QStringLiteral("The download manager is not available in this build."));
    return nullptr;
}

} // namespace ixo::manager
