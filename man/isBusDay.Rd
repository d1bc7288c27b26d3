\name{isBusDay}
\alias{isBusDay}
\alias{nextBusDay}
\alias{prevBusDay}
\alias{modNextBusDay}
\alias{modPrevBusDay}
\alias{isHoliday}
\alias{isWeekend}
\title{Business days, holidays, weekends and business-day rolls}
\description{
  Whether dates are business days, holidays or weekend days of a calendar, and
  the business day each date rolls to.
}
\usage{
isBusDay(dates, calendar = "WeekendsOnly")
isHoliday(dates, calendar = "WeekendsOnly")
isWeekend(dates, calendar = "WeekendsOnly")
nextBusDay(dates, calendar = "WeekendsOnly")
prevBusDay(dates, calendar = "WeekendsOnly")
modNextBusDay(dates, calendar = "WeekendsOnly")
modPrevBusDay(dates, calendar = "WeekendsOnly")
}
\arguments{
  \item{dates}{dates (Date, POSIXct or \code{"YYYY-MM-DD"} text); see
    \link{calendar-conventions}.}
  \item{calendar}{built-in calendar names (several make the joint calendar;
    none is refused) or a \code{\link{businessCalendar}}. The default,
    \code{"WeekendsOnly"}, makes Monday to Friday the business days.}
}
\value{
  \code{isBusDay}, \code{isHoliday}, \code{isWeekend}: logical vectors. The
  rolls: a Date vector.
}
\details{
  A business day is a day outside the calendar's weekend that is not one of
  its holidays. \code{isHoliday} is true for a holiday whatever its weekday
  (a holiday on a weekend included); \code{isWeekend} for a day of the
  calendar's weekend, holiday or not.

  \code{nextBusDay} and \code{prevBusDay} give the first business day
  strictly after and strictly before each date.

  \code{modNextBusDay} is the modified following roll that always moves:
  the next business day, unless that lies in a later month, then the
  previous business day. A business day therefore rolls too.

  \code{modPrevBusDay} is modified preceding: a business day stays; any other
  day goes to the previous business day, or to the next one when the previous
  lies in an earlier month.

  The rolls by name, each leaving a business day where it is (following,
  modified following, preceding, ...), are \code{\link{rollBusDay}}'s.

  A date outside the calendar's years is an error naming the element; so is a
  roll that would have to look past them.
}
\seealso{\code{\link{rollBusDay}}, \code{\link{businessCalendar}}, \code{\link{addBusDays}},
  \link{calendar-conventions}}
\examples{
week <- seq(as.Date("2010-04-26"), as.Date("2010-05-02"), by = "day")
data.frame(date = week, weekday = weekdays(week), business = isBusDay(week),
           next_ = nextBusDay(week), prev = prevBusDay(week),
           modNext = modNextBusDay(week), modPrev = modPrevBusDay(week))

# Easter 2024 in the euro area: Good Friday 29 March, Easter Monday 1 April
easter <- seq(as.Date("2024-03-28"), as.Date("2024-04-02"), by = "day")
data.frame(date = easter, business = isBusDay(easter, "TARGET"),
           next_ = nextBusDay(easter, "TARGET"),
           following = addBusDays(easter, 0, "TARGET"))

# From Friday 31 May 2024 the next business day is in June: back to 30 May
modNextBusDay("2024-05-31", "UnitedKingdom")

# Good Friday is a TARGET holiday, Saturday a weekend day and no holiday
isHoliday(c("2024-03-29", "2024-03-30"), "TARGET")
isWeekend(c("2024-03-29", "2024-03-30"), "TARGET")
}
