\name{holidays}
\alias{holidays}
\title{The holidays of a business calendar}
\description{
  The holidays of a calendar between two dates, in order.
}
\usage{
holidays(calendar, from, to, weekends = FALSE)
}
\arguments{
  \item{calendar}{built-in calendar names or a \code{\link{businessCalendar}}.}
  \item{from, to}{one date each (Date, POSIXct or \code{"YYYY-MM-DD"} text),
    both included; within the calendar's years.}
  \item{weekends}{whether holidays that fall on weekend days are listed too.}
}
\value{
  A Date vector: the holidays from \code{from} to \code{to} that would
  otherwise be business days, and with \code{weekends = TRUE} those on weekend
  days as well. A day observed in place of a weekend holiday (the Friday
  before a Saturday New Year's Day, say) is a holiday like any other. Empty
  when \code{to} comes before \code{from}.
}
\seealso{\code{\link{businessCalendar}}, \link{calendar-conventions}}
\examples{
holidays("TARGET", "2024-01-01", "2024-12-31")

# 1 January 2022 is a Saturday; US settlement observes it on Friday 31 December
holidays("UnitedStates", "2021-12-01", "2022-01-31")
holidays("UnitedStates", "2021-12-01", "2022-01-31", weekends = TRUE)
}
