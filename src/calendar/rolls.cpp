// Business-day rolls, weekday searches, month arithmetic and the exchange dates.
#include <tandrel/calendar.h>
#include <tandrel/interface.h>

#include "holiday_rules.h"
#include "integer_math.h"

namespace tandrel {

namespace {

using detail::floorDiv;

// Accepts 0 to 6, with 3 for Wednesday and 5 for Friday as immDate and spxDate use them.
void checkWeekday(int weekday, const char* function) {
    if (weekday < 0 || weekday > 6)
        throw std::range_error(std::string(function) + ": invalid weekday: " + to_string(weekday));
}

}  // namespace

// Steps back once before the first test, so the result is strictly earlier even from a business
// day.
FinDate FinDate::prevBusDay() const {
    FinDate d = *this + (-1);
    while (!d.isBusDay()) d -= 1;
    return d;
}

FinDate FinDate::nextBusDay() const {
    FinDate d = *this + 1;
    while (!d.isBusDay()) d += 1;
    return d;
}

FinDate FinDate::modNextBusDay() const {
    FinDate next = nextBusDay();
    // From Saturday the 30th, when Monday is already the 2nd, this turns back to Friday the 29th,
    // holidays aside.
    return next.getMonth() == getMonth() ? next : prevBusDay();
}

FinDate FinDate::modPrevBusDay() const {
    if (isBusDay()) return *this;
    FinDate previous = prevBusDay();
    return previous.getMonth() == getMonth() ? previous : nextBusDay();
}

FinDate FinDate::nextWeekday(int weekday) const {
    checkWeekday(weekday, "nextWeekday");
    // Adding 7 keeps the dividend positive: Friday to Monday is (1 - 5 + 7) % 7 = 3 days. Zero
    // becomes a full week below, so the result is strictly later.
    int k = (weekday - getWeekday() + 7) % 7;
    return *this + (k == 0 ? 7 : k);
}

FinDate FinDate::nthWeekday(int n, int weekday) const {
    checkWeekday(weekday, "nthWeekday");
    if (n < 0) {
        FinDate last = endOfMonth();
        // In a month ending on Wednesday, the last Friday is (3 - 5 + 7) % 7 = 5 days back, and n
        // = -2 goes 12. Widening n before negating it keeps the smallest int from overflowing.
        last.shiftBy(-((last.getWeekday() - weekday + 7) % 7) -
                     7LL * (-static_cast<long long>(n) - 1));
        return last;
    }
    FinDate first(getMonth(), 1, getYear());
    // nextWeekday skips its own date, so a matching 1st must be kept or the count would start a
    // week late.
    if (first.getWeekday() != weekday) first = first.nextWeekday(weekday);
    if (n > 1) first.shiftBy(7LL * (n - 1));
    return first;
}

FinDate FinDate::addMonths(int months, bool endOfMonth) const {
    int m = getMonth(), d = getDay(), y = getYear();
    if (months == 0) return *this;
    bool stayAtMonthEnd = endOfMonth && d == daysInMonth(m, y);
    // Months since January of year y; wide, since any int count of months is accepted. The
    // target year of a supported date then still fits an int, and the constructor refuses it
    // when it lies outside the supported days.
    long long k = m - 1LL + months;
    // January less one month has k = -1, which floors to one year back and month 12; truncating
    // division would give month 0.
    long long yearsMoved = floorDiv(k, 12LL);
    int targetYear = static_cast<int>(y + yearsMoved);
    int targetMonth = static_cast<int>(k - 12 * yearsMoved) + 1;
    int last = daysInMonth(targetMonth, targetYear);
    // 31 January plus one month is cut to February's last day; with endOfMonth set, 28 February
    // 2023 plus one month becomes 31 March.
    int targetDay = (stayAtMonthEnd || d > last) ? last : d;
    return FinDate(targetMonth, targetDay, targetYear);
}

FinDate FinDate::endOfMonth() const {
    const int m = getMonth(), y = getYear();
    return FinDate(m, daysInMonth(m, y), y);
}

bool FinDate::isEndOfMonth() const { return getDay() == daysInMonth(getMonth(), getYear()); }

FinDate FinDate::easterSunday(int year) {
    if (year < 1 || year > 5874897)
        throw std::range_error("FinDate: Easter Sunday is computed for the years 1 to 5874897");
    return FinDate(detail::easterSunday(year) - R_Offset);
}

FinDate FinDate::immDate() const {
    FinDate thirdWednesday = FinDate(getMonth(), 1, getYear()).nthWeekday(3, 3);
    // Each step skips weekends and holidays, so a holiday in between moves the result before
    // Monday.
    return thirdWednesday.prevBusDay().prevBusDay();
}

FinDate FinDate::spxDate() const {
    FinDate thirdFriday = FinDate(getMonth(), 1, getYear()).nthWeekday(3, 5);
    return thirdFriday + 1;
}

}  // namespace tandrel
