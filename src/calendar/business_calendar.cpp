// BusinessCalendar: construction from the built-in markets and the caller's dates, and the
// business-day queries, rolls, moves and counts.
#include <tandrel/business_calendar.h>
#include <tandrel/interface.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "holiday_rules.h"
#include "iso_date.h"

namespace tandrel {

const unsigned BusinessCalendar::SaturdaySunday;

namespace {

const unsigned allWeekdays = 0x7F;
// The lowest day number a FinDate built from an R day count can hold.
const int lowestJDN = INT_MIN + FinDate::R_Offset;

// Every built-in market's holidays, generated once when the library loads.
const std::vector<std::vector<int>> builtInHolidays = [] {
    std::vector<std::vector<int>> all;
    for (std::size_t i = 0; i < detail::builtInMarketCount; ++i)
        all.push_back(detail::generateHolidays(detail::builtInMarkets[i]));
    return all;
}();

std::size_t marketIndex(const std::string& name) {
    for (std::size_t i = 0; i < detail::builtInMarketCount; ++i)
        if (name == detail::builtInMarkets[i].name) return i;
    std::string known;
    for (std::size_t i = 0; i < detail::builtInMarketCount; ++i)
        known += (i == 0 ? "" : ", ") + std::string(detail::builtInMarkets[i].name);
    throw std::range_error("BusinessCalendar: unknown calendar \"" + name +
                           "\"; the built-in calendars are " + known);
}

// 0 Sunday .. 6 Saturday for every day number, before the Julian epoch too.
int weekdayOf(long long jdn) {
    int w = static_cast<int>((jdn + 1) % 7);
    return w < 0 ? w + 7 : w;
}

// Portable builds have no population-count instruction, and the library call the compiler
// makes instead would cost more than the rest of a lookup.
int bitCount(std::uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((bits * 0x0101010101010101u) >> 56);
}

// The business weekdays of two weeks running, bit i standing for weekday i % 7.
unsigned fortnightOf(unsigned weekend) {
    const unsigned business = ~weekend & allWeekdays;
    return business | (business << 7);
}

// The days from a day of weekday w to the k-th business weekday after it (1 <= k <= the business
// weekdays of a week): the k-th set bit of the fortnight above w. Clearing bits k - 1 times takes
// as many steps whatever the weekday, so the branches follow k alone.
int daysToNthBusinessWeekdayAfter(unsigned fortnight, int w, long long k) {
    unsigned ahead = fortnight >> (w + 1);
    while (--k > 0) ahead &= ahead - 1;
    return __builtin_ctz(ahead) + 1;
}

// The same before it: the k-th set bit going down from the week before w's place in the second
// week.
int daysToNthBusinessWeekdayBefore(unsigned fortnight, int w, long long k) {
    const int place = w + 7;
    unsigned behind = fortnight & ((1u << place) - 1);
    while (--k > 0) behind &= ~(1u << (31 - __builtin_clz(behind)));
    return place - (31 - __builtin_clz(behind));
}

std::vector<int> sortedDayNumbers(const std::vector<FinDate>& dates) {
    std::vector<int> jdns;
    jdns.reserve(dates.size());
    for (const FinDate& d : dates) jdns.push_back(d.getJDN());
    std::sort(jdns.begin(), jdns.end());
    jdns.erase(std::unique(jdns.begin(), jdns.end()), jdns.end());
    return jdns;
}

bool sameMonth(const FinDate& a, const FinDate& b) {
    return a.getMonth() == b.getMonth() && a.getYear() == b.getYear();
}

}  // namespace

std::vector<std::string> BusinessCalendar::builtInNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < detail::builtInMarketCount; ++i)
        names.push_back(detail::builtInMarkets[i].name);
    return names;
}

BusinessCalendar::BusinessCalendar()
    : BusinessCalendar(std::vector<std::string>(), {}, {}, SaturdaySunday) {}

BusinessCalendar::BusinessCalendar(const std::string& name)
    : BusinessCalendar(std::vector<std::string>{name}, {}, {}, SaturdaySunday) {}

BusinessCalendar::BusinessCalendar(const std::vector<std::string>& names,
                                   const std::vector<FinDate>& added,
                                   const std::vector<FinDate>& removed, unsigned weekend)
    : weekend_(0),
      businessWeekdaysPerWeek_(7),
      firstYear_(INT_MIN),
      lastYear_(INT_MAX),
      firstJDN_(lowestJDN),
      lastJDN_(INT_MAX),
      closedBase_(0) {
    setWeekend(weekend);
    for (const std::string& name : names) {
        std::size_t market = marketIndex(name);
        restrictToYears(detail::builtInMarkets[market].firstYear,
                        detail::builtInMarkets[market].lastYear);
        addHolidays(builtInHolidays[market]);
    }
    removeHolidays(sortedDayNumbers(removed));
    const std::vector<int> addedJDNs = sortedDayNumbers(added);
    // No query reaches a day outside the years, so such a holiday is a mistake of the caller's.
    for (int jdn : addedJDNs)
        if (jdn < firstJDN_ || jdn > lastJDN_)
            throw std::range_error("BusinessCalendar: holiday " + detail::isoDate(jdn) +
                                   " is outside the years " + to_string(firstYear_) + " to " +
                                   to_string(lastYear_) + " that the calendar is defined for");
    addHolidays(addedJDNs);
    indexWeekdayHolidays();
}

BusinessCalendar BusinessCalendar::joint(const BusinessCalendar& a, const BusinessCalendar& b) {
    BusinessCalendar both(a);
    both.setWeekend(a.weekend_ | b.weekend_);
    both.restrictToYears(b.firstYear_, b.lastYear_);
    both.addHolidays(b.holidays_);
    both.indexWeekdayHolidays();
    return both;
}

void BusinessCalendar::setWeekend(unsigned weekend) {
    if ((weekend & ~allWeekdays) != 0) throw std::range_error("BusinessCalendar: invalid weekend");
    if (weekend == allWeekdays)
        throw std::range_error("BusinessCalendar: a weekend of seven days leaves no business day");
    weekend_ = weekend;
    businessWeekdaysPerWeek_ = 7 - bitCount(weekend);
}

// The limits are those of the built-in markets, each either bounded at both ends or at neither.
void BusinessCalendar::restrictToYears(int firstYear, int lastYear) {
    firstYear_ = std::max(firstYear_, firstYear);
    lastYear_ = std::min(lastYear_, lastYear);
    if (firstYear_ > lastYear_)
        throw std::range_error(
            "BusinessCalendar: the calendars share no year they are defined for");
    firstJDN_ = firstYear_ == INT_MIN ? lowestJDN : FinDate::mdy2jdn(1, 1, firstYear_);
    lastJDN_ = lastYear_ == INT_MAX ? INT_MAX : FinDate::mdy2jdn(12, 31, lastYear_);
}

void BusinessCalendar::addHolidays(const std::vector<int>& sortedJDNs) {
    if (sortedJDNs.empty()) return;
    std::vector<int> merged;
    merged.reserve(holidays_.size() + sortedJDNs.size());
    std::set_union(holidays_.begin(), holidays_.end(), sortedJDNs.begin(), sortedJDNs.end(),
                   std::back_inserter(merged));
    holidays_.swap(merged);
}

void BusinessCalendar::removeHolidays(const std::vector<int>& sortedJDNs) {
    if (sortedJDNs.empty()) return;
    std::vector<int> kept;
    kept.reserve(holidays_.size());
    std::set_difference(holidays_.begin(), holidays_.end(), sortedJDNs.begin(), sortedJDNs.end(),
                        std::back_inserter(kept));
    holidays_.swap(kept);
}

// Built-in and ordinary lists fit the bit index; a list spread over more days than a few words
// per holiday (dates millennia apart) is searched instead.
void BusinessCalendar::indexWeekdayHolidays() {
    weekdayHolidays_.clear();
    for (int jdn : holidays_)
        if (!onWeekend(jdn)) weekdayHolidays_.push_back(jdn);
    closedBits_.clear();
    closedBefore_.clear();
    if (weekdayHolidays_.empty()) return;
    const long long span =
        static_cast<long long>(weekdayHolidays_.back()) - weekdayHolidays_.front();
    const std::size_t words = static_cast<std::size_t>(span / 64 + 1);
    if (words > std::max<std::size_t>(1024, 4 * weekdayHolidays_.size())) return;
    closedBase_ = weekdayHolidays_.front();
    closedBits_.assign(words, 0);
    for (int jdn : weekdayHolidays_) {
        const long long offset = static_cast<long long>(jdn) - closedBase_;
        closedBits_[static_cast<std::size_t>(offset / 64)] |= std::uint64_t{1} << (offset % 64);
    }
    closedBefore_.reserve(words);
    int before = 0;
    for (std::uint64_t word : closedBits_) {
        closedBefore_.push_back(before);
        before += bitCount(word);
    }
}

bool BusinessCalendar::isClosedWeekday(long long jdn) const {
    if (closedBits_.empty())
        return std::binary_search(weekdayHolidays_.begin(), weekdayHolidays_.end(), jdn);
    const long long offset = jdn - closedBase_;
    if (offset < 0 || offset >= 64 * static_cast<long long>(closedBits_.size())) return false;
    return ((closedBits_[static_cast<std::size_t>(offset / 64)] >> (offset % 64)) & 1u) != 0;
}

long long BusinessCalendar::closedWeekdaysBefore(long long jdn) const {
    if (closedBits_.empty())
        return std::lower_bound(weekdayHolidays_.begin(), weekdayHolidays_.end(), jdn) -
               weekdayHolidays_.begin();
    const long long offset = jdn - closedBase_;
    if (offset <= 0) return 0;
    if (offset >= 64 * static_cast<long long>(closedBits_.size()))
        return static_cast<long long>(weekdayHolidays_.size());
    const std::size_t word = static_cast<std::size_t>(offset / 64);
    const std::uint64_t earlier = (std::uint64_t{1} << (offset % 64)) - 1;
    return closedBefore_[word] + static_cast<long long>(bitCount(closedBits_[word] & earlier));
}

// A day that no int day number holds is past every calendar's years.
[[noreturn]] void BusinessCalendar::throwOutside(long long jdn) const {
    if (firstYear_ == INT_MIN || jdn < INT_MIN || jdn > INT_MAX)
        throw std::range_error("FinDate: day count out of range");
    throw std::range_error("BusinessCalendar: " + detail::isoDate(static_cast<int>(jdn)) +
                           " is outside the years " + to_string(firstYear_) + " to " +
                           to_string(lastYear_) + " that the calendar is defined for");
}

int BusinessCalendar::checkedJDN(const FinDate& date) const {
    if (!covers(date)) throwOutside(date.getJDN());
    return date.getJDN();
}

FinDate BusinessCalendar::dateAt(long long jdn) const {
    if (jdn < firstJDN_ || jdn > lastJDN_) throwOutside(jdn);
    return FinDate(static_cast<int>(jdn - FinDate::R_Offset));
}

bool BusinessCalendar::onWeekend(long long jdn) const {
    return ((weekend_ >> weekdayOf(jdn)) & 1u) != 0;
}

bool BusinessCalendar::isBusinessDay(long long jdn) const {
    return !onWeekend(jdn) && !isClosedWeekday(jdn);
}

bool BusinessCalendar::isBusDay(const FinDate& date) const {
    return isBusinessDay(checkedJDN(date));
}

bool BusinessCalendar::isHoliday(const FinDate& date) const {
    return std::binary_search(holidays_.begin(), holidays_.end(), checkedJDN(date));
}

bool BusinessCalendar::isWeekend(const FinDate& date) const { return onWeekend(checkedJDN(date)); }

long long BusinessCalendar::firstBusinessDayFrom(long long jdn) const {
    for (;; ++jdn) {
        if (jdn > lastJDN_) throwOutside(jdn);
        if (isBusinessDay(jdn)) return jdn;
    }
}

long long BusinessCalendar::lastBusinessDayUpTo(long long jdn) const {
    for (;; --jdn) {
        if (jdn < firstJDN_) throwOutside(jdn);
        if (isBusinessDay(jdn)) return jdn;
    }
}

FinDate BusinessCalendar::nextBusDay(const FinDate& date) const {
    return dateAt(firstBusinessDayFrom(checkedJDN(date) + 1LL));
}

FinDate BusinessCalendar::prevBusDay(const FinDate& date) const {
    return dateAt(lastBusinessDayUpTo(checkedJDN(date) - 1LL));
}

FinDate BusinessCalendar::following(const FinDate& date) const {
    return dateAt(firstBusinessDayFrom(checkedJDN(date)));
}

FinDate BusinessCalendar::preceding(const FinDate& date) const {
    return dateAt(lastBusinessDayUpTo(checkedJDN(date)));
}

// A business day stays, which needs no month: most days are business days, and the month of a
// day number costs more than the roll.
FinDate BusinessCalendar::modifiedFollowing(const FinDate& date) const {
    FinDate rolled = following(date);
    return rolled == date || sameMonth(rolled, date) ? rolled : preceding(date);
}

FinDate BusinessCalendar::modifiedPreceding(const FinDate& date) const {
    FinDate rolled = preceding(date);
    return rolled == date || sameMonth(rolled, date) ? rolled : following(date);
}

// A business day stays under every convention, so the common case costs one lookup.
FinDate BusinessCalendar::adjust(const FinDate& date, BusDayConvention convention) const {
    const int jdn = checkedJDN(date);
    if (convention < BusDayConvention::Unadjusted || convention > BusDayConvention::Nearest)
        throw std::range_error("BusinessCalendar: invalid convention");
    if (convention == BusDayConvention::Unadjusted || isBusinessDay(jdn)) return date;
    switch (convention) {
        case BusDayConvention::Following:
            return following(date);
        case BusDayConvention::Preceding:
            return preceding(date);
        case BusDayConvention::ModifiedFollowing:
            return modifiedFollowing(date);
        case BusDayConvention::ModifiedPreceding:
            return modifiedPreceding(date);
        case BusDayConvention::HalfMonthModifiedFollowing: {
            const FinDate rolled = following(date);
            const bool crossesMiddle = date.getDay() <= 15 && rolled.getDay() > 15;
            return sameMonth(rolled, date) && !crossesMiddle ? rolled : preceding(date);
        }
        default:
            return nearest(jdn);
    }
}

// Both directions in step, the later day first, so a tie goes to the following day and a
// calendar's limit is reported only when the answer depends on a day beyond it.
FinDate BusinessCalendar::nearest(long long jdn) const {
    for (long long k = 1;; ++k) {
        if (jdn + k > lastJDN_) throwOutside(jdn + k);
        if (isBusinessDay(jdn + k)) return dateAt(jdn + k);
        if (jdn - k < firstJDN_) throwOutside(jdn - k);
        if (isBusinessDay(jdn - k)) return dateAt(jdn - k);
    }
}

FinDate BusinessCalendar::advance(const FinDate& date, int n, PeriodUnit unit,
                                  BusDayConvention convention, bool endOfMonth) const {
    const long long jdn = checkedJDN(date);
    FinDate moved;
    switch (unit) {
        case PeriodUnit::BusinessDays:
            return n == 0 ? adjust(date, convention) : addBusDays(date, n);
        case PeriodUnit::Weeks:
            moved = dateAt(jdn + 7LL * n);
            break;
        case PeriodUnit::Months:
        case PeriodUnit::Years: {
            const long long months = unit == PeriodUnit::Years ? 12LL * n : n;
            if (months < INT_MIN || months > INT_MAX)
                throw std::range_error("FinDate: day count out of range");
            moved = date.addMonths(static_cast<int>(months), false);
            checkedJDN(moved);
            break;
        }
        default:
            throw std::range_error("BusinessCalendar: invalid period unit");
    }
    if (endOfMonth && unit != PeriodUnit::Weeks && isEndOfMonth(date))
        return this->endOfMonth(moved);
    return adjust(moved, convention);
}

FinDate BusinessCalendar::endOfMonth(const FinDate& date) const {
    checkedJDN(date);
    const int month = date.getMonth(), year = date.getYear();
    return preceding(FinDate(month, FinDate::daysInMonth(month, year), year));
}

// As the end-of-month rule of a schedule reads it: no business day of the month comes later.
bool BusinessCalendar::isEndOfMonth(const FinDate& date) const { return date >= endOfMonth(date); }

// Any seven consecutive days hold the same number of weekdays, so whole weeks are skipped at
// once and the rest of a week is read off the weekend's bits.
long long BusinessCalendar::weekdaysAfter(long long jdn, long long n) const {
    const long long weeks = n > businessWeekdaysPerWeek_ ? (n - 1) / businessWeekdaysPerWeek_ : 0;
    jdn += 7 * weeks;
    return jdn + daysToNthBusinessWeekdayAfter(fortnightOf(weekend_), weekdayOf(jdn),
                                               n - weeks * businessWeekdaysPerWeek_);
}

long long BusinessCalendar::weekdaysBefore(long long jdn, long long n) const {
    const long long weeks = n > businessWeekdaysPerWeek_ ? (n - 1) / businessWeekdaysPerWeek_ : 0;
    jdn -= 7 * weeks;
    return jdn - daysToNthBusinessWeekdayBefore(fortnightOf(weekend_), weekdayOf(jdn),
                                                n - weeks * businessWeekdaysPerWeek_);
}

// Each pass lands on the day `left` weekdays further on and owes one more day for every holiday
// it passed over, so it ends on a business day after as many passes as holidays run together.
FinDate BusinessCalendar::addBusDays(const FinDate& date, int n) const {
    long long jdn = checkedJDN(date);
    if (n == 0) return following(date);
    if (n > 0) {
        for (long long left = n; left > 0;) {
            long long landed = weekdaysAfter(jdn, left);
            if (landed > lastJDN_) throwOutside(landed);
            left = closedWeekdaysBefore(landed + 1) - closedWeekdaysBefore(jdn + 1);
            jdn = landed;
        }
    } else {
        for (long long left = -static_cast<long long>(n); left > 0;) {
            long long landed = weekdaysBefore(jdn, left);
            if (landed < firstJDN_) throwOutside(landed);
            left = closedWeekdaysBefore(jdn) - closedWeekdaysBefore(landed);
            jdn = landed;
        }
    }
    return dateAt(jdn);
}

// Weekdays outside the weekend in [from, to): whole weeks by multiplication, the rest of a week
// by the bits of the business weekdays it covers.
long long BusinessCalendar::weekdaysBetween(long long from, long long to) const {
    const unsigned fortnight = fortnightOf(weekend_);
    const long long days = to - from;
    const unsigned rest = static_cast<unsigned>(days % 7);
    const unsigned covered = (fortnight >> weekdayOf(from)) & ((1u << rest) - 1);
    return days / 7 * businessWeekdaysPerWeek_ + bitCount(covered);
}

long long BusinessCalendar::businessDaysFromTo(long long from, long long to) const {
    return weekdaysBetween(from, to) - (closedWeekdaysBefore(to) - closedWeekdaysBefore(from));
}

int BusinessCalendar::businessDaysBetween(const FinDate& from, const FinDate& to) const {
    long long f = checkedJDN(from), t = checkedJDN(to);
    long long count = f <= t ? businessDaysFromTo(f, t) : -businessDaysFromTo(t + 1, f + 1);
    if (count < INT_MIN || count > INT_MAX)
        throw std::range_error("FinDate: day count out of range");
    return static_cast<int>(count);
}

std::vector<FinDate> BusinessCalendar::holidays(const FinDate& from, const FinDate& to,
                                                bool weekends) const {
    int f = checkedJDN(from), t = checkedJDN(to);
    const std::vector<int>& listed = weekends ? holidays_ : weekdayHolidays_;
    std::vector<FinDate> found;
    if (t < f) return found;
    auto first = std::lower_bound(listed.begin(), listed.end(), f);
    auto last = std::upper_bound(first, listed.end(), t);
    found.reserve(static_cast<std::size_t>(last - first));
    for (auto it = first; it != last; ++it) found.push_back(dateAt(*it));
    return found;
}

// The weekday is carried along rather than computed for every day; the days are checked
// against the calendar's years at both ends already.
std::vector<FinDate> BusinessCalendar::businessDays(const FinDate& from, const FinDate& to) const {
    const int f = checkedJDN(from), t = checkedJDN(to);
    std::vector<FinDate> days;
    if (t < f) return days;
    days.reserve(static_cast<std::size_t>(businessDaysFromTo(f, t + 1LL)));
    int weekday = weekdayOf(f);
    for (long long jdn = f; jdn <= t; ++jdn) {
        if (((weekend_ >> weekday) & 1u) == 0 && !isClosedWeekday(jdn))
            days.emplace_back(static_cast<int>(jdn - FinDate::R_Offset));
        weekday = weekday == 6 ? 0 : weekday + 1;
    }
    return days;
}

}  // namespace tandrel
