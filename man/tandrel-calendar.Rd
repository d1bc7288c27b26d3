\name{tandrel-calendar}
\alias{tandrel-calendar}
\alias{FinDate}
\alias{FinEnum}
\alias{BusinessCalendar}
\title{The financial calendar for C++ code: FinDate, BusinessCalendar and FinEnum}
\description{
  Header \file{tandrel/calendar.h} (included by \file{tandrel.h}), namespace
  \code{tandrel}. \code{FinDate} is a date held as its Julian day number
  (1970-01-01 is 2440588) with a cache of month, day and year; it compares,
  adds and subtracts by the day number. Its own business days are Monday to
  Friday; \code{BusinessCalendar} (header
  \file{tandrel/business_calendar.h}) adds a weekend and holidays.
  \code{FinEnum} holds the fixed-income conventions with their display
  strings. Every date is a Julian day number from \code{FinDate::MinJDN}
  (0, 24 November 4714 BC) to \code{FinDate::MaxJDN} (\code{INT_MAX}, 3 June
  5874898); nothing makes a date outside them.
}
\section{FinDate}{
  \describe{
    \item{Construction}{\code{FinDate()} is 1 January 1970;
      \code{FinDate(int rdays)} the date \code{rdays} after it (an R Date
      value); \code{FinDate(month, day, year)}, where a day past the end of a
      shorter month counts on into the next one (30 February 2010 is 2 March);
      \code{FinDate(SEXP)} the single value of an R Date, truncated toward
      zero. \code{operator SEXP()} and \code{Rcpp::wrap} give an R Date of
      length 1.}
    \item{Fields}{\code{getJDN()}, \code{getMonth()}, \code{getDay()},
      \code{getYear()}, \code{getWeekday()} (0 Sunday to 6 Saturday),
      \code{getMonthName()} (\code{"Jan"}, \dots), \code{getWeekdayName()}
      (\code{"Sun"}, \dots), \code{isLeapYear()}, and the static
      \code{isLeapYear(year)}, \code{daysInMonth(month, year)} (month first),
      \code{mdy2jdn(month, day, year)}, \code{jdn2mdy(jdn)} (a
      \code{MonthDayYear}), \code{isSupportedJDN(jdn)} and
      \code{jdnOfRDays(rdays, jdn)} (the day number of an R day count
      truncated toward zero; \code{false} for NA, NaN, infinite or
      unsupported counts).}
    \item{Rules}{\code{isBusDay()}, \code{nextBusDay()}, \code{prevBusDay()},
      \code{modNextBusDay()} (modified following, always moving off the date),
      \code{modPrevBusDay()} (modified preceding; a business day stays), each
      also with a \code{BusinessCalendar} argument for its weekend and
      holidays,
      \code{nextWeekday(weekday)} (strictly after the date),
      \code{nthWeekday(n, weekday)} of the date's month (negative \code{n}
      counting back from its end), \code{endOfMonth()}, \code{isEndOfMonth()},
      the static \code{easterSunday(year)},
      \code{addMonths(months, endOfMonth)} (the day clipped to the target
      month; with \code{endOfMonth} a month-end date stays at month end),
      \code{immDate()} (the Monday before the third Wednesday of the month),
      \code{spxDate()} (the Saturday after the third Friday).}
    \item{Day counts}{the static \code{diffDays(date1, date2, dc)} (negative
      when \code{date2} comes first) and \code{yearFrac(date1, date2, dc,
      extraDays)} (\code{date1} must come first).}
    \item{Arithmetic}{\code{+=}, \code{-=}, \code{++}, \code{--},
      \code{date + n}, \code{a - b} (days, as a double), the six comparisons.
      \code{os << date} writes e.g. \code{"Fri 3/5/2010"}.}
    \item{Constants}{\code{R_Offset} (2440588), \code{Excel1900_Offset}
      (1899-12-30), \code{Excel1904_Offset} (1904-01-01),
      \code{IsdaCds_Offset} (1601-01-01), \code{DAYS2SECS} (86400), the tables
      \code{daysInMonthTable[2][13]}, \code{serialOffsets[7]},
      \code{weekdayName[8]}, \code{monthName[12]}.}
    \item{Switch}{\code{FinDate::adjustFebruary} (default \code{true}):
      whether the 30/360 PSA conventions treat the end of February as the
      30th. One variable per process (see \link{tandrel-client}).}
  }
}
\section{BusinessCalendar}{
  \describe{
    \item{Construction}{\code{BusinessCalendar()} (Saturday and Sunday, no
      holidays); \code{BusinessCalendar(name)} for a built-in calendar of
      \code{builtInNames()}: "WeekendsOnly", "TARGET" (1999 to 2199),
      "UnitedStates" (1971 to 2199), "UnitedKingdom" (1978 to 2199) and the
      markets listed in \code{\link{businessCalendar}}, each with its years;
      \code{BusinessCalendar(names, added, removed, weekend)} the joint
      calendar of built-in ones with dates added and removed, the weekend a
      bit set of weekdays (\code{BusinessCalendar::SaturdaySunday});
      \code{BusinessCalendar::fromR(name, holidays, weekend, remove)} from R
      values; \code{BusinessCalendar::joint(a, b)}.}
    \item{Days}{\code{isBusDay(date)}, \code{isHoliday(date)},
      \code{nextBusDay(date)}, \code{prevBusDay(date)} (strictly after or
      before), \code{following}, \code{preceding},
      \code{modifiedFollowing}, \code{modifiedPreceding},
      \code{addBusDays(date, n)}, \code{businessDaysBetween(from, to)},
      \code{holidays(from, to, weekends)}, \code{businessDays(from, to)};
      \code{isWeekend(date)}; \code{weekend()}, \code{firstYear()},
      \code{lastYear()}, \code{covers(date)}.}
    \item{Conventions and periods}{\code{adjust(date, convention)} with a
      \code{BusDayConvention} (\code{Unadjusted}, \code{Following},
      \code{ModifiedFollowing}, \code{Preceding}, \code{ModifiedPreceding},
      \code{HalfMonthModifiedFollowing}, \code{Nearest}, named in
      \code{BusDayConventionStr} as \code{\link{rollBusDay}} takes them);
      \code{advance(date, n, unit, convention, endOfMonth)} with a
      \code{PeriodUnit} (\code{BusinessDays}, \code{Weeks}, \code{Months},
      \code{Years}), as \code{\link{addPeriod}}; \code{endOfMonth(date)} and
      \code{isEndOfMonth(date)}, the month's last business day.}
  }
}
\section{Serial numbers}{
  \code{serialNumber(date, type)} for a \code{FinDate}, an \code{RcppDate}
  or an \code{RcppDatetime}, with \code{SerialType} one of \code{RSerial}
  (R's day count; the POSIXct seconds for a datetime), \code{Excel1900},
  \code{Excel1904} (a datetime keeps its time of day, in UTC, as a fraction),
  \code{Excel1900Days}, \code{IsdaCds}, \code{JulianDay} (whole days, rounded
  down).
  \code{NoSerial} is refused. \code{fromSerialNumber(serial, type)} is the
  date of the day a serial number falls in.
}
\section{FinEnum}{
  Each enumeration \code{E} has its values \code{0} to \code{n - 1} in the
  order of its display strings \code{EStr}, a count \code{numE} (the
  leading entries that \code{E_for} searches; client code may lower it),
  \code{E_str(value)} and \code{E_for(text)}, which takes the display string
  exactly:
  \describe{
    \item{BondFeature}{\code{BF_NONE} "None", \code{BF_MATURITY_ANCHOR}
      "Maturity Anchor", \code{BF_ODD_FIRST} "Odd First Coupon",
      \code{BF_ODD_LAST} "Odd Last Coupon", \code{BF_ODD_FIRST_LAST}
      "Odd First and Last", \code{BF_MOOSMULLER} "Moosmuller Conv.",
      \code{BF_BRAESS_FANGMEYER} "Braess-Fangmeyer Conv."}
    \item{DayCountConvention}{\code{DC_ACT_ACT} "ACT/ACT", \code{DC_ACT_360}
      "ACT/360", \code{DC_ACT_365} "ACT/365", \code{DC_ACT_252} "ACT/252",
      \code{DC_30_360_ISDA} "30/360 ISDA", \code{DC_30_360_EURO}
      "30/360 Euro", \code{DC_30_360_PSA1} "30/360 PSA1",
      \code{DC_30_360_PSA2} "30/360 PSA2", \code{DC_ACT_365_NL}
      "ACT/365 No Leap", \code{DC_ACT_360_NL} "ACT/360 No Leap"}
    \item{MonthEndAdjustment}{\code{ME_NONE} "None", \code{ME_ADJUST_IF_EOM}
      "Adjust if EOM"}
    \item{AccrualConvention}{\code{AC_STANDARD} "Standard",
      \code{AC_YEAR_FRACTION} "Year Fraction", \code{AC_YEAR_FRACTION_PLUS_1}
      "Year Fraction Plus 1"}
    \item{CashFlowType}{\code{CF_FX} "FX", \code{CF_SETTLE} "SETTLE",
      \code{CF_COUPON} "COUPON", \code{CF_PRINCIPAL} "PRINCIPAL",
      \code{CF_OTHER} "OTHER"}
    \item{CalcMode}{\code{CM_FIXED_PRICE} "Fixed Price",
      \code{CM_FIXED_YIELD} "Fixed Yield"}
  }
  \code{tandrel::defaultAdjustment} is an \code{int} left for client code;
  the library never reads it.
}
\section{Errors}{
  Each is a \code{std::range_error} with this text:
  \describe{
    \item{FinDate}{"FinDate: invalid date" (month outside 1 to 12 or day
      outside 1 to 31); "Invalid class in FinDate constr" (an R object whose
      first class is not "Date"); "FinDate: the date is NA",
      "FinDate: the date is NaN", "FinDate: the date is infinite",
      "FinDate: the date is outside the range of day numbers";
      "FinDate: day count out of range" (a date moved or built outside the
      supported days);
      "Invalid month/year in daysInMonth";
      "nextWeekday: invalid weekday: N", "nthWeekday: invalid weekday: N";
      "Error: date1 >= date2 in yearfrac"; "Invalid DayCountConvention in
      diffDays" and "Invalid DayCountConvention in yearFrac" (a convention
      outside the enumeration, as a cast can make); "FinDate: extraDays cannot
      be added under ACT/ACT, where each day counts by the length of its own
      year"; "FinDate: Easter Sunday is computed for the years 1 to 5874897";
      "weekday out of range" (writing a
      date before 4713 BC); "getMonthName: invalid monthN",
      "getWeekdayName: invalid weekday: N".}
    \item{FinEnum}{"Invalid value in E_str" and "Invalid string in E_for",
      with \code{E} the enumeration's name.}
    \item{serialNumber}{"Invalid serial number type" (\code{NoSerial} or a
      value outside the enumeration; \code{fromSerialNumber} too).}
    \item{BusinessCalendar}{"BusinessCalendar: unknown calendar \"NAME\";
      the built-in calendars are WeekendsOnly, TARGET, UnitedStates,
      UnitedKingdom, ..." (every built-in name), "BusinessCalendar: a weekend of seven days leaves no
      business day", "BusinessCalendar: invalid weekend", "BusinessCalendar:
      holiday DATE is outside the years FIRST to LAST that the calendar is
      defined for", "BusinessCalendar: invalid convention",
      "BusinessCalendar: DATE is outside the years FIRST to LAST that the
      calendar is defined for", and for \code{fromR} a text naming the
      argument and the element.}
  }
}
\seealso{
  \link{tandrel-client} for setting up a client, \link{tandrel-containers}
  for vectors of dates.
}
\examples{
\donttest{
# Client code compiled on the fly (a package would put it in src/ with
# LinkingTo: tandrel); compiling takes a few seconds.
Rcpp::sourceCpp(code = '
// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

// [[Rcpp::export]]
int days(SEXP from, SEXP to, std::string convention) {
    using namespace tandrel;
    return FinDate::diffDays(FinDate(from), FinDate(to),
                             FinEnum::DayCountConvention_for(convention));
}
')
days(as.Date("2024-01-31"), as.Date("2024-03-31"), "30/360 Euro")  # 60
}
}
