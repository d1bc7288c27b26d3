// The one check of an enumerator handed to the library. Client code can name any int through a
// cast (or a value read from data), and the enumerations have a fixed underlying type, so such a
// value is well defined but means nothing: it must never pick a switch's default or index a
// table.
#ifndef TANDREL_CALENDAR_ENUMERATORS_H
#define TANDREL_CALENDAR_ENUMERATORS_H

#include <stdexcept>

namespace tandrel {
namespace detail {

// The value itself when it lies in first..last; otherwise std::range_error with the message.
template <typename Enum>
Enum checkedEnumerator(Enum value, Enum first, Enum last, const char* message) {
    const long long code = static_cast<long long>(value);
    if (code < static_cast<long long>(first) || code > static_cast<long long>(last))
        throw std::range_error(message);
    return value;
}

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_ENUMERATORS_H
