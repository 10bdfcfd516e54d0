// The timer control: a QTimer, so it fires only where events are handled.
#include "platform/timer.h"

#include <QTimer>

#include "platform/qt/handlers.h"
#include "platform/qt/menu_loop.h"

namespace platform {

struct Timer::Impl {
    QTimer* timer = nullptr;  // released, not deleted: it may be firing right now
};

Timer::Timer(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {
    impl_->timer = new QTimer;
    impl_->timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(impl_->timer, &QTimer::timeout, [this] {
        CallHandler(OnTimer);
        qt::menu_loop::HandlerEnded();  // fired inside a menu, no yield follows
    });
}

Timer::~Timer() {
    impl_->timer->stop();
    qt::ReleaseLater(impl_->timer);
}

void Timer::RestartCountdown(int32_t nMilliseconds) {
    impl_->timer->stop();
    if (nMilliseconds > 0)
        impl_->timer->start(nMilliseconds);
}

}  // namespace platform
