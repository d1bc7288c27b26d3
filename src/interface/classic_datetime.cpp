// RcppDatetime: local-time text of an instant.
#include <tandrel/classic.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

bool toLocalTime(std::time_t clock, std::tm& local) {
#ifdef _WIN32
    _tzset();
    return localtime_s(&local, &clock) == 0;
#else
    tzset();  // localtime_r need not notice a TZ the caller changed since its last call
    return localtime_r(&clock, &local) != nullptr;
#endif
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const RcppDatetime& datetime) {
    const double seconds = datetime.getFractionalTimestamp();
    if (!std::isfinite(seconds)) return os << "NA";

    double whole = std::floor(seconds);
    long micros = std::lround((seconds - whole) * 1e6);
    if (micros == 1000000) {
        whole += 1.0;
        micros = 0;
    }
    // Past 2^53 a double no longer resolves whole seconds; a narrow time_t ends far sooner.
    const double limit =
        std::min(9007199254740992.0, static_cast<double>(std::numeric_limits<std::time_t>::max()));
    if (std::fabs(whole) >= limit) return os << "NA";
    const std::time_t clock = static_cast<std::time_t>(whole);
    std::tm local;
    if (!toLocalTime(clock, local)) return os << "NA";

    char text[64];
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) return os << "NA";
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, ".%06ld", micros);
    return os << text << fraction;
}
