// The .Call routines behind the R calendar functions. Each names its arguments, as the R
// function does, and hands one FinDate operation to the element loop.
#include <tandrel/calendar.h>
#include <tandrel/classic.h>
#include <tandrel/interface.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "../../call_routines.h"
#include "../day_counts.h"
#include "../r_days.h"
#include "arguments.h"
#include "elementwise.h"

namespace {

using namespace tandrel;
using namespace tandrel::rapi;

// The code read for a type is used both as a SerialType and as an index into
// FinDate::serialOffsets, so the order of these names has to agree with both.
const std::string serialTypeNames[] = {"R",       "Excel1900", "Excel1904", "Excel1900Days",
                                       "IsdaCds", "JulianDay"};

const NameTable dayCountConventions{FinEnum::DayCountConventionStr,
                                    static_cast<int>(std::size(FinEnum::DayCountConventionStr)), 0};
const NameTable serialTypes{serialTypeNames, static_cast<int>(std::size(serialTypeNames)), RSerial};
const NameTable weekdays{FinDate::weekdayName, 7, 0};

// The cast checks nothing. Callers pass codes that CodeArgument read against dayCountConventions,
// so that table and the enum's values must stay in step.
FinEnum::DayCountConvention conventionOf(int code) {
    return static_cast<FinEnum::DayCountConvention>(code);
}

// serialNumber of a date written out, the day number less the system's origin (the type is
// checked already): the call would cost as much as the rest of the loop.
double serialOf(Day d, int code) {
    return static_cast<double>(d.jdn) - FinDate::serialOffsets[code];
}

// Two doubles at a time, in the vector extension that GCC and clang share, since neither
// vectorises the loop at -O2 by itself.
using DoublePair = double __attribute__((vector_size(16)));
using MaskPair = long long __attribute__((vector_size(16)));

// The day counts plus shift, each rounded down to the day it falls in. False when some count is
// NA, NaN or names no supported day: what the loop then wrote is to be done again element by
// element.
bool serialsOfSupportedDays(const double* days, double* out, R_xlen_t n, double shift) {
    // Adding and taking away 1.5 * 2^52 rounds a supported day count to the nearest whole
    // number, without a call into the maths library.
    const double rounder = 6755399441055744.0;
    const DoublePair first = {tandrel::detail::firstRDays, tandrel::detail::firstRDays},
                     past = {tandrel::detail::pastLastRDays, tandrel::detail::pastLastRDays},
                     round = {rounder, rounder}, ones = {1.0, 1.0}, offset = {shift, shift};
    // Counts the supported days down (a true comparison is -1): an add keeps the loop in vector
    // registers, where an and of the comparisons is turned back into scalar moves.
    MaskPair supported = {0, 0};
    R_xlen_t i = 0;
    for (; i + 2 <= n; i += 2) {
        DoublePair r;
        std::memcpy(&r, days + i, sizeof r);
        supported += (r >= first) & (r < past);
        DoublePair whole = (r + round) - round;
        whole -= reinterpret_cast<DoublePair>(reinterpret_cast<MaskPair>(ones) & (whole > r));
        const DoublePair serial = whole + offset;
        std::memcpy(out + i, &serial, sizeof serial);
    }
    bool all = supported[0] + supported[1] == -i;
    for (; i < n; ++i) {
        int jdn = FinDate::R_Offset;
        all &= tandrel::detail::julianDayOfRDays(days[i], jdn);
        out[i] = jdn - FinDate::R_Offset + shift;
    }
    return all;
}

// The serial numbers of dates in one system. With one type for all, the element loop's work per
// element (recycling, reading the type) costs more than the subtraction, so this loop is its
// own: the dates are read, checked and named as there, and interrupts looked for as often.
SEXP serialNumbersOf(const DateArgument& dates, int code) {
    const R_xlen_t n = dates.size();
    Rcpp::Shield<SEXP> result(callR([n] { return Rf_allocVector(REALSXP, n); }));
    double* out = REAL(result);
    const double* days = dates.doubleDays();
    const double shift = FinDate::R_Offset - FinDate::serialOffsets[code];
    for (R_xlen_t i = 0; i < n;) {
        const R_xlen_t start = i, end = std::min(n, i + rapi::detail::interruptInterval);
        // Missing and unsupported days are rare: a stretch that has one is done again by the
        // element loop's rules.
        if (!days || !serialsOfSupportedDays(days + start, out + start, end - start, shift)) {
            for (R_xlen_t j = start; j < end; ++j) {
                int jdn;
                out[j] = dates.read(j, jdn) ? serialOf(Day{jdn}, code) : NA_REAL;
            }
        }
        i = end;
        if (i < n) Rcpp::checkUserInterrupt();
    }
    rapi::detail::finishResult(result, dates.object(), false);
    return result;
}

// For rules that need only the date. The rule is a template argument, so the lambda captures
// nothing; NA, names and the Date class are left to mapElements.
template <FinDate (FinDate::*rule)() const>
SEXP eachDate(SEXP dates, const char* function) {
    return guardRCall([&] {
        DateArgument from(dates, {function, "dates"});
        return mapElements<DateResult>(
            function, [](FinDate d) { return (d.*rule)(); }, from);
    });
}

}  // namespace

extern "C" {

SEXP diffDays_(SEXP date1, SEXP date2, SEXP convention) {
    return guardRCall([&] {
        const char* function = "diffDays";
        DateArgument from(date1, {function, "date1"}), to(date2, {function, "date2"});
        CodeArgument dc(convention, {function, "convention"}, dayCountConventions, false);
        // The loop calls the function only where both dates and the convention are present;
        // otherwise the element is NA_INTEGER. A single convention is read once and used for every
        // pair.
        return mapElements<CountResult>(
            function,
            [](Day a, Day b, int code) {
                return tandrel::detail::dayCount(a, b, conventionOf(code));
            },
            from, to, dc);
    });
}

// Pairs not in order give NA; their count is noted on the result as "unordered".
SEXP yearFrac_(SEXP date1, SEXP date2, SEXP convention, SEXP extraDays) {
    return guardRCall([&] {
        const char* function = "yearFrac";
        DateArgument from(date1, {function, "date1"}), to(date2, {function, "date2"});
        CodeArgument dc(convention, {function, "convention"}, dayCountConventions, false);
        WholeNumberArgument extra(extraDays, {function, "extraDays"});
        // Captured by reference below, because mapElements takes the function by value and a count
        // kept inside the lambda would be lost with that copy.
        R_xlen_t unordered = 0;
        // Protected here because noteOnResult allocates after mapElements has returned and its own
        // protection has ended.
        Rcpp::Shield<SEXP> result(mapElements<NumberResult>(
            function,
            [&unordered](Day a, Day b, int code, int days) {
                // Two equal days count as unordered too. With one reversed pair, one pair of the
                // same day and one pair holding an NA, three elements are NA but the count is 2,
                // since the loop does not call this for an NA.
                if (a.jdn >= b.jdn) {
                    ++unordered;
                    return NA_REAL;
                }
                return tandrel::detail::yearFraction(a, b, conventionOf(code), days);
            },
            from, to, dc, extra));
        if (unordered > 0) noteOnResult(result, "unordered", unordered);
        return static_cast<SEXP>(result);
    });
}

SEXP dayCountConventions_() {
    return guardRCall([] {
        return callR([] {
            SEXP names = Rf_protect(Rf_allocVector(STRSXP, dayCountConventions.count));
            // Each new string goes straight into the protected vector, so it needs no protection
            // of its own.
            for (int k = 0; k < dayCountConventions.count; ++k)
                SET_STRING_ELT(names, k, Rf_mkChar(dayCountConventions.names[k].c_str()));
            Rf_unprotect(1);
            return names;
        });
    });
}

SEXP immDate_(SEXP dates) { return eachDate<&FinDate::immDate>(dates, "immDate"); }
SEXP spxDate_(SEXP dates) { return eachDate<&FinDate::spxDate>(dates, "spxDate"); }

SEXP addMonths_(SEXP dates, SEXP months, SEXP endOfMonth) {
    return guardRCall([&] {
        const char* function = "addMonths";
        DateArgument from(dates, {function, "dates"});
        WholeNumberArgument count(months, {function, "months"});
        FlagArgument eom(endOfMonth, {function, "endOfMonth"});
        // All three arguments are recycled, so months and endOfMonth may differ from date to date.
        return mapElements<DateResult>(
            function, [](FinDate d, int k, bool toEnd) { return d.addMonths(k, toEnd); }, from,
            count, eom);
    });
}

SEXP nextWeekday_(SEXP dates, SEXP weekday) {
    return guardRCall([&] {
        const char* function = "nextWeekday";
        DateArgument from(dates, {function, "dates"});
        CodeArgument day(weekday, {function, "weekday"}, weekdays, true);
        return mapElements<DateResult>(
            function, [](FinDate d, int w) { return d.nextWeekday(w); }, from, day);
    });
}

SEXP nthWeekday_(SEXP dates, SEXP n, SEXP weekday) {
    return guardRCall([&] {
        const char* function = "nthWeekday";
        DateArgument from(dates, {function, "dates"});
        WeekdayOrdinalArgument nth(n, {function, "n"});
        CodeArgument day(weekday, {function, "weekday"}, weekdays, true);
        return mapElements<DateResult>(
            function, [](FinDate d, int k, int w) { return d.nthWeekday(k, w); }, from, nth, day);
    });
}

// A POSIXct arrives as its days in its own time zone, the time of day added in R/calendar.R.
SEXP serialNumber_(SEXP x, SEXP type) {
    return guardRCall([&] {
        const char* function = "serialNumber";
        DateArgument dates(x, {function, "x"});
        CodeArgument system(type, {function, "type"}, serialTypes, false);
        int code;
        if (system.size() == 1 && system.read(0, code)) return serialNumbersOf(dates, code);
        return mapElements<NumberResult>(
            function, [](Day d, int code) { return serialOf(d, code); }, dates, system);
    });
}

SEXP easterSunday_(SEXP years) {
    return guardRCall([&] {
        const char* function = "easterSunday";
        WholeNumberArgument year(years, {function, "years"});
        return mapElements<DateResult>(
            function, [](int y) { return FinDate::easterSunday(y); }, year);
    });
}

SEXP fromSerialNumber_(SEXP serial, SEXP type) {
    return guardRCall([&] {
        const char* function = "fromSerialNumber";
        NumberArgument serials(serial, {function, "serial"});
        CodeArgument system(type, {function, "type"}, serialTypes, false);
        // DateResult stores a day number, so the Date that comes back is in whole days even when
        // the serial carries a fraction.
        return mapElements<DateResult>(
            function, [](double s, int code) { return fromSerialNumber(s, SerialType(code)); },
            serials, system);
    });
}

// NULL reads the switch; TRUE or FALSE sets it. Either way the value it had comes back.
SEXP adjustFebruary_(SEXP value) {
    return guardRCall([&] {
        const bool setting = value != R_NilValue;
        if (setting &&
            (TYPEOF(value) != LGLSXP || Rf_xlength(value) != 1 || LOGICAL(value)[0] == NA_LOGICAL))
            throw std::range_error("adjustFebruary: value must be TRUE or FALSE");
        // The old value is saved, and its R result allocated, before the switch changes, so an
        // allocation that fails leaves the switch as it was. The switch belongs to FinDate and not
        // to this call, so a new value stays in force for later calls.
        const bool previous = FinDate::adjustFebruary;
        SEXP result = callR([previous] { return Rf_ScalarLogical(previous); });
        if (setting) FinDate::adjustFebruary = LOGICAL(value)[0] != 0;
        return result;
    });
}

}  // extern "C"
