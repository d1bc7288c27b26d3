\name{endOfMonth}
\alias{endOfMonth}
\alias{isEndOfMonth}
\title{Ends of months}
\description{
  The last day, or the last business day, of each date's month, and whether a
  date is at its month's end.
}
\usage{
endOfMonth(dates, calendar = NULL)
isEndOfMonth(dates, calendar = NULL)
}
\arguments{
  \item{dates}{dates (Date, POSIXct or \code{"YYYY-MM-DD"} text); see
    \link{calendar-conventions}.}
  \item{calendar}{\code{NULL} for calendar days, or built-in calendar names
    (several make the joint calendar) or a \code{\link{businessCalendar}}
    for business days.}
}
\value{
  \code{endOfMonth}: a Date vector. \code{isEndOfMonth}: a logical vector.
}
\details{
  Without a calendar, \code{endOfMonth} is the last day of the month and
  \code{isEndOfMonth} whether the date is that day. With one,
  \code{endOfMonth} is the month's last business day and \code{isEndOfMonth}
  whether no business day of the month comes after the date: true on the last
  business day and on the weekend days and holidays after it, as the
  end-of-month rule of schedules (\code{\link{addPeriod}}) reads it.
}
\seealso{\code{\link{addPeriod}}, \code{\link{addMonths}},
  \link{calendar-conventions}}
\examples{
days <- as.Date(c("2024-03-28", "2024-03-29", "2024-03-31", "2024-02-29"))
endOfMonth(days)
endOfMonth(days, "TARGET")        # Good Friday 29 March is closed
isEndOfMonth(days, "TARGET")
}
