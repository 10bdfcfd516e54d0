// vpq_floor_program [FRAMES]: the least a Qt program can spend on what the game's
// strip does. One borderless window, as wide as the screen and 33 pixels high at
// the top of the screen, whose outline is four figure-sized rectangles set anew
// every 60 ms; the loop yields once (processEvents) and sleeps the rest of the
// frame, as the game's frame loop does. No game, no regions of our own, no drawing
// beyond what the window system asks for. Runs FRAMES frames (default: until
// killed). The benchmark compares the game's CPU time per frame with this one's.
#include <QApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    const long nFrames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("floor"));
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(128, 0, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    const int nWidth = window.screen()->geometry().width();
    window.setGeometry(0, 0, nWidth, 33);
    window.show();

    constexpr long kFrameMilliseconds = 60;
    const auto Milliseconds = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    for (long nFrame = 0; nFrames == 0 || nFrame < nFrames; ++nFrame) {
        const long t1 = Milliseconds();
        QRegion outline;
        for (int i = 0; i < 4; ++i) {
            const int x = static_cast<int>((i * nWidth / 4 + nFrame * 4) % nWidth);
            outline += QRect(x, static_cast<int>(nFrame % 2), 32, 32);
        }
        window.setMask(outline);
        QApplication::processEvents(QEventLoop::AllEvents);
        const long nElapsed = Milliseconds() - t1;
        if (nElapsed < kFrameMilliseconds)
            std::this_thread::sleep_for(std::chrono::milliseconds(kFrameMilliseconds - nElapsed));
    }
    return 0;
}
