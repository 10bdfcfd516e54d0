#include "platform/x11/struts.h"

#include <algorithm>

namespace platform::qt {

int WorkAreaBottomOf(const QRect& monitor, int nScreenHeight,
                     const std::vector<BottomStrut>& struts) {
    const int64_t nMonitorBottom = int64_t{monitor.y()} + monitor.height();
    int64_t nBottom = nMonitorBottom;
    for (const BottomStrut& strut : struts) {
        if (strut.nHeight <= 0)
            continue;
        const int64_t nReservedTop = int64_t{nScreenHeight} - strut.nHeight;
        const bool bOverColumns =
            strut.nStartX < int64_t{monitor.x()} + monitor.width() && strut.nEndX >= monitor.x();
        if (bOverColumns && nReservedTop < nMonitorBottom)
            nBottom = std::min(nBottom, std::max<int64_t>(nReservedTop, monitor.y()));
    }
    return static_cast<int>(nBottom);
}

}  // namespace platform::qt
