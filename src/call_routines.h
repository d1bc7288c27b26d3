// The package's .Call routines, one a line. R_init_tandrel registers each with its argument
// count; append a routine here and define it in a source file that includes this header (which
// gives it the default visibility the rest of the library lacks).
#ifndef TANDREL_SRC_CALL_ROUTINES_H
#define TANDREL_SRC_CALL_ROUTINES_H

#include <R_ext/Visibility.h>
#include <Rinternals.h>

// ROUTINE stands for a macro of two arguments that the user of the list passes in, so one list can
// produce declarations here and other code elsewhere. The parameter list keeps its own parentheses
// because they make it a single macro argument, whatever commas it holds; the empty pair of
// testHello means no parameters. Each line but the last ends in a backslash, so a routine appended
// at the end needs one added to the line above it. A // comment inside the list would swallow the
// entries after it, since continued lines are joined before comments are removed.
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
    ROUTINE(holidays_, (SEXP calendar, SEXP from, SEXP to, SEXP weekends)) \
    ROUTINE(PRICE_, (SEXP settlement, SEXP maturity, SEXP rate, SEXP yld, SEXP redemption, SEXP frequency, SEXP basis)) \
    ROUTINE(YIELD_, (SEXP settlement, SEXP maturity, SEXP rate, SEXP pr, SEXP redemption, SEXP frequency, SEXP basis)) \
    ROUTINE(ACCRINT_, (SEXP issue, SEXP firstInterest, SEXP settlement, SEXP rate, SEXP par, SEXP frequency, SEXP basis, SEXP calcMethod)) \
    ROUTINE(ACCRINTM_, (SEXP issue, SEXP settlement, SEXP rate, SEXP par, SEXP basis)) \
    ROUTINE(COUPPCD_, (SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis)) \
    ROUTINE(COUPNCD_, (SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis)) \
    ROUTINE(COUPNUM_, (SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis)) \
    ROUTINE(COUPDAYS_, (SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis)) \
    ROUTINE(COUPDAYBS_, (SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis)) \
    ROUTINE(COUPDAYSNC_, (SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis)) \
    ROUTINE(DURATION_, (SEXP settlement, SEXP maturity, SEXP coupon, SEXP yld, SEXP frequency, SEXP basis)) \
    ROUTINE(MDURATION_, (SEXP settlement, SEXP maturity, SEXP coupon, SEXP yld, SEXP frequency, SEXP basis)) \
    ROUTINE(ODDFPRICE_, (SEXP settlement, SEXP maturity, SEXP issue, SEXP firstCoupon, SEXP rate, SEXP yld, SEXP redemption, SEXP frequency, SEXP basis)) \
    ROUTINE(ODDFYIELD_, (SEXP settlement, SEXP maturity, SEXP issue, SEXP firstCoupon, SEXP rate, SEXP pr, SEXP redemption, SEXP frequency, SEXP basis)) \
    ROUTINE(ODDLPRICE_, (SEXP settlement, SEXP maturity, SEXP lastInterest, SEXP rate, SEXP yld, SEXP redemption, SEXP frequency, SEXP basis)) \
    ROUTINE(ODDLYIELD_, (SEXP settlement, SEXP maturity, SEXP lastInterest, SEXP rate, SEXP pr, SEXP redemption, SEXP frequency, SEXP basis)) \
    ROUTINE(PRICEDISC_, (SEXP settlement, SEXP maturity, SEXP discount, SEXP redemption, SEXP basis)) \
    ROUTINE(YIELDDISC_, (SEXP settlement, SEXP maturity, SEXP pr, SEXP redemption, SEXP basis)) \
    ROUTINE(PRICEMAT_, (SEXP settlement, SEXP maturity, SEXP issue, SEXP rate, SEXP yld, SEXP basis)) \
    ROUTINE(YIELDMAT_, (SEXP settlement, SEXP maturity, SEXP issue, SEXP rate, SEXP pr, SEXP basis)) \
    ROUTINE(TBILLPRICE_, (SEXP settlement, SEXP maturity, SEXP discount)) \
    ROUTINE(TBILLYIELD_, (SEXP settlement, SEXP maturity, SEXP pr)) \
    ROUTINE(TBILLEQ_, (SEXP settlement, SEXP maturity, SEXP discount)) \
    ROUTINE(DISC_, (SEXP settlement, SEXP maturity, SEXP pr, SEXP redemption, SEXP basis)) \
    ROUTINE(INTRATE_, (SEXP settlement, SEXP maturity, SEXP investment, SEXP redemption, SEXP basis)) \
    ROUTINE(RECEIVED_, (SEXP settlement, SEXP maturity, SEXP investment, SEXP discount, SEXP basis)) \
    ROUTINE(YEARFRAC_, (SEXP startDate, SEXP endDate, SEXP basis)) \
    ROUTINE(bondFeature_, (SEXP bond, SEXP function)) \
    ROUTINE(bondSchedule_, (SEXP bond)) \
    ROUTINE(bondCashFlows_, (SEXP bond, SEXP settlement)) \
    ROUTINE(bondMeasure_, (SEXP bond, SEXP settlement, SEXP value, SEXP measure)) \
    ROUTINE(isHoliday_, (SEXP dates, SEXP calendar))                       \
    ROUTINE(isWeekend_, (SEXP dates, SEXP calendar))                       \
    ROUTINE(rollBusDay_, (SEXP dates, SEXP convention, SEXP calendar))     \
    ROUTINE(addPeriod_, (SEXP dates, SEXP period, SEXP convention, SEXP endOfMonth, SEXP calendar)) \
    ROUTINE(businessDays_, (SEXP from, SEXP to, SEXP calendar))            \
    ROUTINE(endOfMonth_, (SEXP dates, SEXP calendar))                      \
    ROUTINE(isEndOfMonth_, (SEXP dates, SEXP calendar))                    \
    ROUTINE(easterSunday_, (SEXP years))

extern "C" {
// Turns the cgamma_ entry into "attribute_visible SEXP cgamma_ (SEXP x);". The semicolon belongs
// here because the list puts nothing between its entries. A definition that follows takes both its
// visibility and its C linkage from this declaration, so the header has to be included before the
// routine is defined. C linkage also rules out overloads: a definition whose parameter types or
// count differ from the list is rejected by the compiler in any source file that includes the
// header. Parameter names are not compared, so in the list they serve only as documentation for
// the reader.
#define TANDREL_DECLARE_ROUTINE(name, params) attribute_visible SEXP name params;
// The declaring macro is passed by name alone, without parentheses, and is expanded once for each
// entry when the list is rescanned. It must therefore be defined at this point, and it can be
// undefined straight afterwards. All the declarations land on this one line, so a compiler message
// about a malformed entry may point here instead of at the entry itself. An entry added to the
// list is declared here with no further edit, but a declaration alone does not supply the
// function: a registration that takes its address still needs the definition when the library is
// linked or loaded.
TANDREL_CALL_ROUTINES(TANDREL_DECLARE_ROUTINE)
#undef TANDREL_DECLARE_ROUTINE
}

#endif  // TANDREL_SRC_CALL_ROUTINES_H
