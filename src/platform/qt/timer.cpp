// The timer control: a QTimer, so it fires only where events are handled.
#include "platform/timer.h"

#include <QTimer>

#include "platform/qt/handlers.h"
#include "platform/qt/menu_loop.h"

namespace platform {

struct Timer::Impl {
    QTimer* timer = nullptr;  // released, not deleted: it may be firing right now
    int32_t nInterval = 0;
    bool bEnabled = false;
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

void Timer::SetInterval(int32_t nMilliseconds) {
    impl_->nInterval = nMilliseconds;
}
int32_t Timer::Interval() const {
    return impl_->nInterval;
}

// Enabling (again) starts a countdown of the interval set now; an interval of 0
// never fires.
void Timer::SetEnabled(bool bEnabled) {
    impl_->timer->stop();
    impl_->bEnabled = bEnabled;
    if (bEnabled && impl_->nInterval > 0)
        impl_->timer->start(impl_->nInterval);
}
bool Timer::Enabled() const {
    return impl_->bEnabled;
}

}  // namespace platform
