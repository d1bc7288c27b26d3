// Integer helpers shared by the calendar sources.
#ifndef TANDREL_CALENDAR_INTEGER_MATH_H
#define TANDREL_CALENDAR_INTEGER_MATH_H

namespace tandrel {
namespace detail {

// Division rounding toward minus infinity, for counts that must also work before year 0 or
// when moving back past January.
template <typename Int>
Int floorDiv(Int a, Int b) {
    Int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_INTEGER_MATH_H
