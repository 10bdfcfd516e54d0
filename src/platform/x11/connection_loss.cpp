#include "platform/x11/connection_loss.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/process.h"

namespace platform::qt {

namespace {

constexpr char kQtLossPrefix[] = "The X11 connection broke";
// xcb's code for a connection that failed on the socket, the usual one.
constexpr int kSocketError = 1;

QtMessageHandler previous = nullptr;

// The code Qt names in "... (code N)" or "... (error N)", else the socket's.
int CodeIn(const std::string& message) {
    for (const char* word : {"(code ", "(error "}) {
        const std::size_t at = message.rfind(word);
        if (at == std::string::npos)
            continue;
        const int code = std::atoi(message.c_str() + at + std::strlen(word));
        if (code > 0)
            return code;
    }
    return kSocketError;
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String(kQtLossPrefix)))
        EndForLostConnection(CodeIn(message.toStdString()));
    if (previous != nullptr)
        previous(type, context, message);
}

}  // namespace

void EndForLostConnection(int nError) {
    std::fprintf(stderr, "The X11 connection broke (error %d). Did the X11 server die?\n", nError);
    EndProcess(1);
}

void EndLikeTheGameWhenQtLosesTheServer() {
    previous = qInstallMessageHandler(OnQtMessage);
}

}  // namespace platform::qt
