\name{isBusDay}
\alias{isBusDay}
\alias{nextBusDay}
\alias{prevBusDay}
\alias{modNextBusDay}
\alias{modPrevBusDay}
\title{Business days and business-day rolls}
\description{
  Whether dates are business days (Monday to Friday), and the business day
  each date rolls to.
}
\usage{
isBusDay(dates)
nextBusDay(dates)
prevBusDay(dates)
modNextBusDay(dates)
modPrevBusDay(dates)
}
\arguments{
  \item{dates}{dates (Date, POSIXct or \code{"YYYY-MM-DD"} text); see
    \link{calendar-conventions}.}
}
\value{
  \code{isBusDay}: a logical vector. The rolls: a Date vector.
}
\details{
  \code{nextBusDay} and \code{prevBusDay} give the first business day
  strictly after and strictly before each date.

  \code{modNextBusDay} is the modified following roll that always moves:
  the next business day, unless that lies in the next month, then the
  previous business day. A business day therefore rolls too.

  \code{modPrevBusDay} is modified preceding: a business day stays; any other
  day goes to the previous business day, or to the next one when the previous
  lies in an earlier month.

  There is no holiday calendar: Saturdays and Sundays are the only days off.
}
\seealso{\link{calendar-conventions}}
\examples{
week <- seq(as.Date("2010-04-26"), as.Date("2010-05-02"), by = "day")
data.frame(date = week, weekday = weekdays(week), business = isBusDay(week),
           next_ = nextBusDay(week), prev = prevBusDay(week),
           modNext = modNextBusDay(week), modPrev = modPrevBusDay(week))
}
