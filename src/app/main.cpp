// Ixoran: the splash and start-up set-up, then the window frame.
#include <QApplication>

#include "frame/startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ixoran"));
    if (!ixo::StartProgram())
        return 1;
    return app.exec();
}
