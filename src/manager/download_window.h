#pragma once
// The download manager window: games of the catalogue by region, fetched from
// the update server. Wiring only; the transfers live in manager/downloads.h.
#include <QWidget>

namespace ixo::manager {

// Shows the download manager (created on first use) and brings it to the front.
QWidget* ShowDownloadWindow();

} // namespace ixo::manager
