#include "platform/gui/waits.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/ticks.h"

namespace kst {

namespace {

void waitProcessing(uint32_t ms, QEventLoop::ProcessEventsFlags flags) {
    fnWaitTicks(ms, fnGetTickCount, [flags] {
        QCoreApplication::processEvents(flags);
        QThread::msleep(1);
    });
}

} // namespace

void fnDelay(uint32_t ms) {
    waitProcessing(ms, QEventLoop::ExcludeUserInputEvents);
}

void fnDelay2(uint32_t ms) {
    fnDelay(ms);
}

void fnDelayProcessMessages(uint32_t ms) {
    waitProcessing(ms, QEventLoop::AllEvents);
}

} // namespace kst
