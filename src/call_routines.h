// The package's .Call routines, one a line. R_init_tandrel registers each with its argument
// count; append a routine here and define it in a source file that includes this header (which
// gives it the default visibility the rest of the library lacks).
#ifndef TANDREL_SRC_CALL_ROUTINES_H
#define TANDREL_SRC_CALL_ROUTINES_H

#include <R_ext/Visibility.h>
#include <Rinternals.h>

#define TANDREL_CALL_ROUTINES(ROUTINE)                                        \
    ROUTINE(testHello, ())                                                 \
    ROUTINE(cgamma_, (SEXP x))                                             \
    ROUTINE(fft1d, (SEXP x, SEXP inverse))                                 \
    ROUTINE(fft2d, (SEXP x, SEXP inverse))                                 \
    ROUTINE(diffDays_, (SEXP date1, SEXP date2, SEXP convention))          \
    ROUTINE(yearFrac_, (SEXP date1, SEXP date2, SEXP convention, SEXP extraDays)) \
    ROUTINE(dayCountConventions_, ())                                      \
    ROUTINE(isBusDay_, (SEXP dates, SEXP calendar))                        \
    ROUTINE(nextBusDay_, (SEXP dates, SEXP calendar))                      \
    ROUTINE(prevBusDay_, (SEXP dates, SEXP calendar))                      \
    ROUTINE(modNextBusDay_, (SEXP dates, SEXP calendar))                   \
    ROUTINE(modPrevBusDay_, (SEXP dates, SEXP calendar))                   \
    ROUTINE(immDate_, (SEXP dates))                                        \
    ROUTINE(spxDate_, (SEXP dates))                                        \
    ROUTINE(addMonths_, (SEXP dates, SEXP months, SEXP endOfMonth))        \
    ROUTINE(nextWeekday_, (SEXP dates, SEXP weekday))                      \
    ROUTINE(nthWeekday_, (SEXP dates, SEXP n, SEXP weekday))               \
    ROUTINE(serialNumber_, (SEXP x, SEXP type))                            \
    ROUTINE(fromSerialNumber_, (SEXP serial, SEXP type))                   \
    ROUTINE(adjustFebruary_, (SEXP value))                                 \
    ROUTINE(businessCalendar_, (SEXP name, SEXP holidays, SEXP weekend, SEXP remove)) \
    ROUTINE(calendars_, ())                                                \
    ROUTINE(calendarYears_, (SEXP calendar))                               \
    ROUTINE(addBusDays_, (SEXP dates, SEXP n, SEXP calendar))              \
    ROUTINE(businessDaysBetween_, (SEXP from, SEXP to, SEXP calendar))     \
    ROUTINE(holidays_, (SEXP calendar, SEXP from, SEXP to, SEXP weekends))  \
    ROUTINE(isHoliday_, (SEXP dates, SEXP calendar))                       \
    ROUTINE(isWeekend_, (SEXP dates, SEXP calendar))                       \
    ROUTINE(rollBusDay_, (SEXP dates, SEXP convention, SEXP calendar))     \
    ROUTINE(addPeriod_, (SEXP dates, SEXP period, SEXP convention, SEXP endOfMonth, SEXP calendar)) \
    ROUTINE(businessDays_, (SEXP from, SEXP to, SEXP calendar))            \
    ROUTINE(endOfMonth_, (SEXP dates, SEXP calendar))                      \
    ROUTINE(isEndOfMonth_, (SEXP dates, SEXP calendar))                    \
    ROUTINE(easterSunday_, (SEXP years))

extern "C" {
#define TANDREL_DECLARE_ROUTINE(name, params) attribute_visible SEXP name params;
TANDREL_CALL_ROUTINES(TANDREL_DECLARE_ROUTINE)
#undef TANDREL_DECLARE_ROUTINE
}

#endif  // TANDREL_SRC_CALL_ROUTINES_H
