\name{calendar-conventions}
\alias{calendar-conventions}
\title{Conventions of the calendar functions}
\description{
  What every calendar function of tandrel (\code{\link{diffDays}},
  \code{\link{yearFrac}}, \code{\link{isBusDay}} and the rolls,
  \code{\link{addMonths}}, \code{\link{nextWeekday}}, \code{\link{nthWeekday}},
  \code{\link{immDate}}, \code{\link{spxDate}}, \code{\link{serialNumber}},
  \code{\link{fromSerialNumber}}, \code{\link{addBusDays}},
  \code{\link{businessDaysBetween}}, \code{\link{holidays}}) does with its arguments, and the day-count and
  rolling rules that are tandrel's own. Each function is one native loop over
  the C++ operation of the same name (\code{FinDate::diffDays}, ...).
}
\section{Inputs}{
  A date argument may be
  \itemize{
    \item a \code{Date}, stored as double or integer; a fractional day count
      is the day it falls in, as R prints it;
    \item a \code{POSIXct}: its calendar date in its own \code{tzone}, or in
      the session's time zone when it has none, as \code{as.Date} gives it with
      that time zone;
    \item text of the exact form \code{"YYYY-MM-DD"} naming a real day.
  }
  A plain \code{NA} is missing for any argument. Anything else is an error
  naming the function and the argument. Text that is not such a date is an
  error naming the argument and the element, e.g.
  \code{"diffDays: date2[2] is "2010-3-5", not a date of the form YYYY-MM-DD"}.
}
\section{Supported dates}{
  Dates run from 24 November 4714 BC (printed by R as \code{"-4713-11-24"},
  Julian day number 0) to 3 June 5874898 (Julian day number 2147483647). An
  input outside them is an error naming the argument and its first offending
  element; a result that would leave them (the next business day of the last
  date, say) is an error naming the element.
}
\section{Recycling, missing values and attributes}{
  Arguments recycle as in base R arithmetic: a zero-length argument gives a
  zero-length result, otherwise the result is as long as the longest argument,
  and a length that does not divide it gives R's warning. \code{convention},
  \code{type}, \code{months}, \code{weekday} and the others are vectors too,
  so that, for instance, a portfolio may mix day-count conventions.

  A POSIXct is read as the date its own time zone (attribute \code{"tzone"})
  shows, or the session's when it has none or \code{""}; a \code{"tzone"}
  that is \code{NA}, empty or not text is refused. Long calls look for an
  interrupt every few thousand elements and stop cleanly.

  \code{NA} in any argument gives \code{NA} for that element, never an error
  (the C++ functions refuse missing values). \code{yearFrac} gives \code{NA}
  where \code{date1} is on or after \code{date2} and warns once with the
  number of such pairs.

  The result carries the names of the first argument when it is as long as
  the result. Date results are plain \code{Date} vectors.
}
\section{tandrel's own rules}{
  Users of other libraries will find these differences:
  \itemize{
    \item \strong{ACT/ACT} (ISDA) divides each calendar year's days by that
      year's length, and the day from 31 December to 1 January counts toward
      the later year: from 31 December 2011 to 1 January 2012 is 1/366.
      \code{extraDays} other than 0 is refused under it, since an extra day
      belongs to no year.
    \item \strong{The four 30/360 counts} move a day to the 30th as follows
      (with the earlier date first; February's end is the 28th in every
      year, or the 29th in a leap year):
      \itemize{
        \item \code{"30/360 ISDA"} is the bond basis (30/360, "30/360 US"
          without its February rule, ISDA 2006 section 4.16(f)): a 31st as the
          earlier date becomes the 30th, and a 31st as the later date too when
          the earlier one is then the 30th. February's end is not moved.
        \item \code{"30/360 Euro"} is the Eurobond basis (30E/360, ISDA
          4.16(g)): every 31st becomes the 30th.
        \item \code{"30/360 PSA1"} is the PSA (SIA) rule: the bond basis, and
          with \code{\link{adjustFebruary}} on, February's end as the earlier
          date becomes the 30th too (from 28 February 2012 to 31 March 2012 is
          30 days). February's end as the later date is left.
        \item \code{"30/360 PSA2"} behaves as the Italian 30/360: February's end
          as the earlier date always becomes the 30th, and as the later date
          when \code{\link{adjustFebruary}} is on; any other 31st, earlier or
          later, becomes the 30th, whatever the other date.
      }
    \item \strong{ACT/252} counts calendar days, not business days: 181/252
      from 1 January to 1 July 2010.
    \item \strong{ACT/365 No Leap and ACT/360 No Leap} leave out every
      29 February between the dates, both ends included: 1 January 2000 to
      1 January 2010 counts 3650 days (3653 actual), and 29 February 2012 to
      1 March 2012 counts 0.
    \item \strong{modNextBusDay} always moves off the date, even from a
      business day: Wednesday 10 March 2010 goes to Thursday 11 March.
      \code{modPrevBusDay} leaves a business day where it is.
  }
  Without a calendar, business days are Monday to Friday and there are no
  holidays.
}
\section{Business calendars}{
  The business-day functions take a \code{calendar}: built-in names such as
  \code{"TARGET"} (several make the joint calendar) or a
  \code{\link{businessCalendar}} object. It is one calendar for the whole
  call, not recycled. A built-in calendar is defined for a range of years; a
  date outside them is an error naming the argument and the element, e.g.
  \code{"isBusDay: dates[1] is 2300-01-01, outside the years 1999 to 2199
  that the calendar is defined for"}, and a roll or move that would have to
  look past them is an error naming the element.
}
\seealso{
  \code{\link{dayCountConventions}} for the convention names,
  \code{\link{adjustFebruary}} for the February switch of the PSA rules.
}
\examples{
# ACT/ACT: the day across New Year belongs to the later year
yearFrac("2011-12-31", "2012-01-01")                  # 1/366

# PSA: 28 February 2012 is the end of February
diffDays("2012-02-28", "2012-03-31", "30/360 PSA1")   # 30
diffDays("2012-02-28", "2012-03-31", "30/360 ISDA")   # 33

# ACT/252: calendar days over 252
yearFrac("2010-01-01", "2010-07-01", "ACT/252") * 252 # 181

# No leap: every 29 February in between is left out, ends included
diffDays("2000-01-01", "2010-01-01", "ACT/365 No Leap")  # 3650
diffDays("2012-02-29", "2012-03-01", "ACT/365 No Leap")  # 0

# modNextBusDay moves off a business day; modPrevBusDay does not
modNextBusDay("2010-03-10")                           # "2010-03-11"
modPrevBusDay("2010-03-10")                           # "2010-03-10"

# Inputs, recycling, NA and names
d <- as.Date(c(start = "2010-01-31", mid = "2010-06-15", end = NA))
addMonths(d, 1)
diffDays(d, "2010-12-31", c("ACT/360", "30/360 ISDA", "ACT/365"))
isBusDay(as.POSIXct("2010-03-05 23:30", tz = "America/New_York"))  # Friday there
}
