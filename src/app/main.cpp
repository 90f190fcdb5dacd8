// Ixoran: the splash and start-up set-up, then the window frame.
#include <QApplication>

#include "frame/app_icon.h"
#include "frame/startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ixoran"));
    ixo::InstallApplicationIcon();
    if (!ixo::StartProgram())
        return 1;
    return app.exec();
}
