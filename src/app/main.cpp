#include "app/ProgramApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("radioprog");
    CProgramApp app;
    if (!app.initInstance(CProgramApp::defaultStartup()))
        return 1;
    const int status = QApplication::exec();
    const int exitStatus = app.exitInstance();
    return status != 0 ? status : exitStatus;
}
