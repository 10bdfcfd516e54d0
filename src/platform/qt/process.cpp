// Start-up, the command line, the icon, message boxes and the end of the process.
#include "platform/process.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "platform/picture.h"
#include "platform/qt/connection_loss.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/handlers.h"
#include "platform/qt/x11.h"
#include "platform/x11/display_check.h"

namespace platform {

namespace {

std::string& TheCommandLine() {
    static std::string sCommandLine;
    return sCommandLine;
}

}  // namespace

void StartUp(int argc, char** argv) {
    if (const std::string sProblem = platform::x11::ChooseDisplay(argc, argv); !sProblem.empty()) {
        std::fprintf(stderr, "%s\n", sProblem.c_str());
        std::exit(1);
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // What Qt paints itself is small (the answer box's field and caret, menus, the
    // version box): plain PutImage sends those few pixels for less than the shared
    // memory path, which waits for the server at every paint, a round trip at each
    // blink of the caret. A player's own setting stays.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    qt::EndLikeTheGameWhenQtLosesTheServer();  // also while QApplication connects
    static int nArgc = argc;                   // QApplication keeps a reference to it
    static QApplication* application = new QApplication(nArgc, argv);
    application->setQuitOnLastWindowClosed(false);
    application->setApplicationName(QStringLiteral("VPQ"));
    qt::x11::InternAtoms();
    qt::InstallFontSubstitutes();

    // Qt has taken its own options (-display, -platform, ...) out of argv: what is
    // left is the game's command line.
    std::string& sCommandLine = TheCommandLine();
    sCommandLine.clear();
    for (int i = 1; i < nArgc; ++i) {
        if (i > 1)
            sCommandLine += ' ';
        sCommandLine += argv[i];
    }
}

const std::string& CommandLine() {
    return TheCommandLine();
}

void SetApplicationIcon(const Picture& icon) {
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(qt::ToQImage(icon))));
}

void MessageBox(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("VPQ"), qt::ToQString(text),
                    QMessageBox::Ok);
    // A dialog of its own, above the player's windows, transient for none.
    box.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    qt::x11::MarkDialog(box);
    box.exec();
    RethrowHandlerFailure();  // of a handler that ran while the box was open
}

void EndProcess(int code) {
    std::fflush(nullptr);
    qt::x11::Flush();
    std::_Exit(code);  // the server takes every window away with the connection
}

}  // namespace platform
