/*
 * Hooks Qt's message output, so that a warning opening with the broken-connection words ends the
 * game with a code taken from its text.
 */
#include "platform/qt/connection_loss.h"

#include <QString>

#include "platform/x11/connection_loss.h"

namespace platform::qt {

namespace {

constexpr char kQtLossPrefix[] = "The X11 connection broke";

QtMessageHandler previous = nullptr;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String(kQtLossPrefix)))
        platform::x11::EndForLostConnection(
            platform::x11::LostConnectionCode(message.toStdString()));
    // Every other message goes on to the handler that was installed before, if any.
    if (previous != nullptr)
        previous(type, context, message);
}

}  // namespace

void EndLikeTheGameWhenQtLosesTheServer() {
    previous = qInstallMessageHandler(OnQtMessage);
}

}  // namespace platform::qt
