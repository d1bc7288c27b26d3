// The .Call routines behind the R business-day functions. Each takes the calendar its R argument
// describes (built once, then cached) and hands one BusinessCalendar operation to the element
// loop.
#include <tandrel/business_calendar.h>
#include <tandrel/calendar.h>
#include <tandrel/interface.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../call_routines.h"
#include "arguments.h"
#include "calendar_argument.h"
#include "elementwise.h"

namespace {

using namespace tandrel;
using namespace tandrel::rapi;

// body(the calendar), under the guard of a .Call routine.
template <typename Body>
SEXP withCalendar(SEXP calendar, const char* function, Body body) {
    // Looking up the calendar happens inside the guard as well, so a bad calendar argument is
    // reported in the same way as a bad element. The handle stays in a local variable while body
    // runs, because body receives only a reference to the calendar.
    return guardRCall([&] {
        const SharedCalendar businessDays = calendarArgument(calendar, function);
        return body(*businessDays);
    });
}

// Result settles the form of the R vector and rule computes one element from a date and the
// calendar. The name in function is used both for the messages of the argument and for the element
// loop.
template <typename Result, typename Rule>
SEXP eachDate(SEXP dates, SEXP calendar, const char* function, Rule rule) {
    return withCalendar(calendar, function, [&](const BusinessCalendar& businessDays) {
        CalendarDateArgument from(dates, {function, "dates"}, businessDays);
        return mapElements<Result>(
            function, [&](FinDate d) { return rule(d, businessDays); }, from);
    });
}

// The member function is a template argument, not a run-time one, so the lambda can name it
// without capturing anything and each rolling function gets its own instance.
template <FinDate (FinDate::*rule)(const BusinessCalendar&) const>
SEXP roll(SEXP dates, SEXP calendar, const char* function) {
    return eachDate<DateResult>(dates, calendar, function,
                                [](FinDate d, const BusinessCalendar& c) { return (d.*rule)(c); });
}

// Subtracts the offset between Julian day numbers and R's day counts, the same step that Day takes
// when it turns into a FinDate.
double rDays(int jdn) { return static_cast<double>(jdn) - FinDate::R_Offset; }
// This overload lets rDates take a vector of FinDate as well as one of Julian day numbers.
double rDays(const FinDate& date) { return rDays(date.getJDN()); }

// A Date vector of the given days (day numbers or dates).
template <typename Element>
SEXP rDates(const std::vector<Element>& days) {
    return callR([&] {
        // The vector must be protected because making the class string allocates, which may start
        // R's garbage collector. It is unprotected again on return, so a caller that goes on
        // allocating has to store or protect it at once.
        SEXP dates = Rf_protect(Rf_allocVector(REALSXP, static_cast<R_xlen_t>(days.size())));
        std::transform(days.begin(), days.end(), REAL(dates),
                       [](const Element& day) { return rDays(day); });
        SEXP dateClass = Rf_protect(Rf_mkString("Date"));
        Rf_setAttrib(dates, R_ClassSymbol, dateClass);
        Rf_unprotect(2);
        return dates;
    });
}

// The days of a date argument as a sorted Date vector without repeats; NA is refused, since a
// missing holiday cannot be told from none.
SEXP sortedDays(SEXP x, ArgumentName name) {
    // NULL skips the reading and leaves the list empty, so the result is a Date vector of length
    // zero. Days given as 25 December, 1 January and 25 December come back as two days, 1 January
    // first.
    std::vector<int> jdns;
    if (x != R_NilValue) {
        DateArgument dates(x, name);
        jdns.resize(static_cast<std::size_t>(dates.size()));
        for (R_xlen_t j = 0; j < dates.size(); ++j)
            if (!dates.read(j, jdns[static_cast<std::size_t>(j)])) name.failAt(j, "is NA");
        // unique drops only neighbouring repeats, so the sort has to come first.
        std::sort(jdns.begin(), jdns.end());
        jdns.erase(std::unique(jdns.begin(), jdns.end()), jdns.end());
    }
    return rDates(jdns);
}

// The weekend's days by name, Monday first, as a week is read.
SEXP weekendNames(unsigned weekend) {
    std::vector<int> days;
    // Bit w of the mask stands for weekday w, counted from Sunday as 0. A weekend of Saturday and
    // Sunday has bits 6 and 0 set and is listed in that order.
    for (int w : {1, 2, 3, 4, 5, 6, 0})
        if ((weekend >> w) & 1u) days.push_back(w);
    return callR([&days] {
        SEXP names = Rf_protect(Rf_allocVector(STRSXP, static_cast<R_xlen_t>(days.size())));
        for (std::size_t k = 0; k < days.size(); ++k)
            SET_STRING_ELT(names, static_cast<R_xlen_t>(k),
                           Rf_mkCharCE(FinDate::weekdayName[days[k]].c_str(), CE_UTF8));
        Rf_unprotect(1);
        return names;
    });
}

// One date that must be given.
int singleDay(const CalendarDateArgument& date, const ArgumentName& name) {
    int jdn = 0;
    // The size is tested before element 0 is read, so an empty vector fails with this message. An
    // NA fails here too, while a malformed date is refused inside read() with a message of its
    // own.
    if (date.size() != 1 || !date.read(0, jdn)) name.fail("must be one date");
    return jdn;
}

// The codes start at 0 and are the positions of the names, so BusDayConventionStr must list them
// in the order of the BusDayConvention values for the cast in conventionOf to hold.
const NameTable busDayConventions{BusDayConventionStr,
                                  static_cast<int>(std::size(BusDayConventionStr)), 0};

BusDayConvention conventionOf(int code) { return static_cast<BusDayConvention>(code); }

bool singleFlag(SEXP x, const ArgumentName& name) {
    // The order of the tests matters: LOGICAL may be used only on logical storage, and element 0
    // exists only once the length is known to be 1.
    if (TYPEOF(x) != LGLSXP || Rf_xlength(x) != 1 || LOGICAL(x)[0] == NA_LOGICAL)
        name.fail("must be TRUE or FALSE");
    return LOGICAL(x)[0] != 0;
}

}  // namespace

extern "C" {

// The fields of a businessCalendar() object, checked and in one form: holidays and removed days
// sorted Dates, the weekend by name.
SEXP businessCalendar_(SEXP name, SEXP holidays, SEXP weekend, SEXP remove) {
    return guardRCall([&] {
        const char* function = "businessCalendar";
        // The list stays protected until the routine ends. Vectors stored in it are reachable
        // through it, so the results of sortedDays need no protection of their own once they are
        // set.
        Rcpp::Shield<SEXP> fields(callR([] { return Rf_allocVector(VECSXP, 4); }));
        SET_VECTOR_ELT(fields, 0, name);
        SET_VECTOR_ELT(fields, 1, sortedDays(holidays, {function, "holidays"}));
        // The weekend goes in as the user gave it, because describedCalendar reads the fields from
        // this list; it is replaced by names once the calendar exists.
        SET_VECTOR_ELT(fields, 2, weekend);
        SET_VECTOR_ELT(fields, 3, sortedDays(remove, {function, "remove"}));
        // Building the calendar comes before the weekend is rewritten, since the mask that
        // weekendNames spells out is taken from it.
        const BusinessCalendar calendar = describedCalendar(fields, function);
        SET_VECTOR_ELT(fields, 2, weekendNames(calendar.weekend()));
        // A missing name becomes character(0) only now, after describedCalendar has seen the NULL.
        if (name == R_NilValue)
            SET_VECTOR_ELT(fields, 0, callR([] { return Rf_allocVector(STRSXP, 0); }));
        return static_cast<SEXP>(fields);
    });
}

// The names come back in the order builtInNames gives them, marked as UTF-8.
SEXP calendars_() {
    return guardRCall([] {
        const std::vector<std::string> names = BusinessCalendar::builtInNames();
        return callR([&] {
            SEXP out = Rf_protect(Rf_allocVector(STRSXP, static_cast<R_xlen_t>(names.size())));
            for (std::size_t k = 0; k < names.size(); ++k)
                SET_STRING_ELT(out, static_cast<R_xlen_t>(k),
                               Rf_mkCharCE(names[k].c_str(), CE_UTF8));
            Rf_unprotect(1);
            return out;
        });
    });
}

// The first and last year the calendar is defined for; NA where it has no limit.
SEXP calendarYears_(SEXP calendar) {
    return withCalendar(calendar, "calendarYears", [](const BusinessCalendar& c) {
        // INT_MIN and INT_MAX mark a calendar without a limit on that side. R's NA_INTEGER is
        // itself INT_MIN, so the translation changes the value only for the last year.
        const int first = c.firstYear() == INT_MIN ? NA_INTEGER : c.firstYear();
        const int last = c.lastYear() == INT_MAX ? NA_INTEGER : c.lastYear();
        return callR([first, last] {
            // No protection is needed, as nothing is allocated between making this vector and
            // returning it.
            SEXP years = Rf_allocVector(INTSXP, 2);
            INTEGER(years)[0] = first;
            INTEGER(years)[1] = last;
            return years;
        });
    });
}

SEXP isBusDay_(SEXP dates, SEXP calendar) {
    return eachDate<TruthResult>(
        dates, calendar, "isBusDay",
        [](FinDate d, const BusinessCalendar& c) { return d.isBusDay(c); });
}

SEXP isHoliday_(SEXP dates, SEXP calendar) {
    return eachDate<TruthResult>(
        dates, calendar, "isHoliday",
        [](FinDate d, const BusinessCalendar& c) { return c.isHoliday(d); });
}

SEXP isWeekend_(SEXP dates, SEXP calendar) {
    return eachDate<TruthResult>(
        dates, calendar, "isWeekend",
        [](FinDate d, const BusinessCalendar& c) { return c.isWeekend(d); });
}

SEXP rollBusDay_(SEXP dates, SEXP convention, SEXP calendar) {
    const char* function = "rollBusDay";
    return withCalendar(calendar, function, [&](const BusinessCalendar& c) {
        CalendarDateArgument from(dates, {function, "dates"}, c);
        // The final false means that conventions are taken by name only; a number is refused,
        // though the element loop works with the code behind the name.
        CodeArgument roll(convention, {function, "convention"}, busDayConventions, false);
        return mapElements<DateResult>(
            function, [&c](Day d, int code) { return c.adjust(d, conventionOf(code)); }, from,
            roll);
    });
}

SEXP addPeriod_(SEXP dates, SEXP period, SEXP convention, SEXP endOfMonth, SEXP calendar) {
    const char* function = "addPeriod";
    return withCalendar(calendar, function, [&](const BusinessCalendar& c) {
        CalendarDateArgument from(dates, {function, "dates"}, c);
        PeriodArgument by(period, {function, "period"});
        CodeArgument roll(convention, {function, "convention"}, busDayConventions, false);
        FlagArgument eom(endOfMonth, {function, "endOfMonth"});
        // The arguments after the lambda match its parameters in order, so from, by, roll and eom
        // must stay in step with d, p, code and toEnd. A period of "-1M" arrives as count -1 with
        // the unit for months.
        return mapElements<DateResult>(
            function,
            [&c](Day d, Period p, int code, bool toEnd) {
                return c.advance(d, p.count, p.unit, conventionOf(code), toEnd);
            },
            from, by, roll, eom);
    });
}

// The days are counted first, so that the result can be allocated at its exact size, and then
// filled in one pass from first to last, both included.
SEXP businessDays_(SEXP from, SEXP to, SEXP calendar) {
    const char* function = "businessDays";
    return withCalendar(calendar, function, [&](const BusinessCalendar& c) {
        const ArgumentName fromName{function, "from"}, toName{function, "to"};
        const int first = singleDay(CalendarDateArgument(from, fromName, c), fromName);
        const int last = singleDay(CalendarDateArgument(to, toName, c), toName);
        // A reversed range gives an empty Date vector. The loop below relies on this test, because
        // it stops only on reaching last and would never meet a day before first.
        if (last < first) return rDates(std::vector<int>());
        // businessDaysBetween is taken to leave out the last day, so that day is added when it is
        // open: Monday to Friday without a holiday gives 4 + 1 = 5.
        const R_xlen_t count = static_cast<R_xlen_t>(c.businessDaysBetween(Day{first}, Day{last})) +
                               (c.isBusDay(Day{last}) ? 1 : 0);
        Rcpp::Shield<SEXP> days(callR([count] { return Rf_allocVector(REALSXP, count); }));
        // Written straight into the result, which the list of BusinessCalendar::businessDays
        // would double: each day outside the weekend but for the closed weekdays, which come in
        // order.
        const std::vector<FinDate> closed = c.holidays(Day{first}, Day{last}, false);
        // The closed days are merged into the walk with one iterator, which works only because
        // they are in ascending order and lie within the range.
        auto nextClosed = closed.begin();
        const unsigned weekend = c.weekend();
        double* out = REAL(days);
        R_xlen_t written = 0;
        // The weekday is worked out once and then stepped along with jdn, which saves a
        // calculation for each day.
        int weekday = FinDate(first - FinDate::R_Offset).getWeekday();
        for (int jdn = first;; ++jdn) {
            if (nextClosed != closed.end() && nextClosed->getJDN() == jdn) {
                ++nextClosed;
            } else if (((weekend >> weekday) & 1u) == 0) {
                // Tested before the write, so that a disagreement between the count and the walk
                // throws and does not run past the end of the vector.
                if (written == count) throw std::logic_error("businessDays: miscounted days");
                out[written++] = rDays(jdn);
            }
            // The exit sits in the middle of the loop so that last itself is handled but neither
            // jdn nor the weekday moves beyond it.
            if (jdn == last) break;
            weekday = weekday == 6 ? 0 : weekday + 1;
            // Lets the user interrupt a long range once every 1,048,576 days; the first check
            // comes when jdn - first is 1,048,575.
            if (((jdn - first) & 0xFFFFF) == 0xFFFFF) Rcpp::checkUserInterrupt();
        }
        // Too few days would leave elements at the end that were never written, since R does not
        // clear a new numeric vector.
        if (written != count) throw std::logic_error("businessDays: miscounted days");
        return callR([&] {
            SEXP dateClass = Rf_protect(Rf_mkString("Date"));
            Rf_setAttrib(days, R_ClassSymbol, dateClass);
            Rf_unprotect(1);
            return static_cast<SEXP>(days);
        });
    });
}

// Without a calendar, the month's last calendar day.
SEXP endOfMonth_(SEXP dates, SEXP calendar) {
    const char* function = "endOfMonth";
    // NULL is handled before any calendar is looked up. The dates are then read by a plain
    // DateArgument, which knows no calendar and checks only the supported days.
    if (calendar == R_NilValue) {
        return guardRCall([&] {
            DateArgument from(dates, {function, "dates"});
            return mapElements<DateResult>(
                function, [](FinDate d) { return d.endOfMonth(); }, from);
        });
    }
    return eachDate<DateResult>(
        dates, calendar, function,
        [](FinDate d, const BusinessCalendar& c) { return c.endOfMonth(d); });
}

SEXP isEndOfMonth_(SEXP dates, SEXP calendar) {
    const char* function = "isEndOfMonth";
    // The same split as in endOfMonth_, so that the two functions agree on what a NULL calendar
    // means.
    if (calendar == R_NilValue) {
        return guardRCall([&] {
            DateArgument from(dates, {function, "dates"});
            return mapElements<TruthResult>(
                function, [](FinDate d) { return d.isEndOfMonth(); }, from);
        });
    }
    return eachDate<TruthResult>(
        dates, calendar, function,
        [](FinDate d, const BusinessCalendar& c) { return c.isEndOfMonth(d); });
}

// This and the next three routines differ only in the FinDate member they apply; the text passed
// along is the function name that error messages show.
SEXP nextBusDay_(SEXP dates, SEXP calendar) {
    return roll<&FinDate::nextBusDay>(dates, calendar, "nextBusDay");
}
SEXP prevBusDay_(SEXP dates, SEXP calendar) {
    return roll<&FinDate::prevBusDay>(dates, calendar, "prevBusDay");
}
SEXP modNextBusDay_(SEXP dates, SEXP calendar) {
    return roll<&FinDate::modNextBusDay>(dates, calendar, "modNextBusDay");
}
SEXP modPrevBusDay_(SEXP dates, SEXP calendar) {
    return roll<&FinDate::modPrevBusDay>(dates, calendar, "modPrevBusDay");
}

SEXP addBusDays_(SEXP dates, SEXP n, SEXP calendar) {
    const char* function = "addBusDays";
    return withCalendar(calendar, function, [&](const BusinessCalendar& c) {
        CalendarDateArgument from(dates, {function, "dates"}, c);
        // n may be negative and may be stored as double, but 2.5 is refused with its position.
        WholeNumberArgument count(n, {function, "n"});
        return mapElements<DateResult>(
            function, [&c](Day d, int k) { return c.addBusDays(d, k); }, from, count);
    });
}

SEXP businessDaysBetween_(SEXP from, SEXP to, SEXP calendar) {
    const char* function = "businessDaysBetween";
    return withCalendar(calendar, function, [&](const BusinessCalendar& c) {
        // Both ends are read against the same calendar. A pair with from after to is handed on as
        // it is, where businessDays_ would return an empty vector.
        CalendarDateArgument first(from, {function, "from"}, c), last(to, {function, "to"}, c);
        return mapElements<CountResult>(
            function, [&c](Day a, Day b) { return c.businessDaysBetween(a, b); }, first, last);
    });
}

SEXP holidays_(SEXP calendar, SEXP from, SEXP to, SEXP weekends) {
    const char* function = "holidays";
    return withCalendar(calendar, function, [&](const BusinessCalendar& c) {
        const ArgumentName fromName{function, "from"}, toName{function, "to"};
        const int first = singleDay(CalendarDateArgument(from, fromName, c), fromName);
        const int last = singleDay(CalendarDateArgument(to, toName, c), toName);
        // The flag goes to BusinessCalendar::holidays as its last argument, where businessDays_
        // passes false to get the closed weekdays alone.
        const bool all = singleFlag(weekends, {function, "weekends"});
        return rDates(c.holidays(Day{first}, Day{last}, all));
    });
}

}  // extern "C"
