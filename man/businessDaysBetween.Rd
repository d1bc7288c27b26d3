\name{businessDaysBetween}
\alias{businessDaysBetween}
\alias{addBusDays}
\alias{businessDays}
\title{Counting, listing and moving by business days}
\description{
  The business days between two dates, and the date a number of business days
  away, under a business calendar, element by element; the business days of
  one span.
}
\usage{
businessDaysBetween(from, to, calendar = "WeekendsOnly")
addBusDays(dates, n, calendar = "WeekendsOnly")
businessDays(from, to, calendar = "WeekendsOnly")
}
\arguments{
  \item{from, to, dates}{dates (Date, POSIXct or \code{"YYYY-MM-DD"} text);
    see \link{calendar-conventions}. For \code{businessDays}, one date each.}
  \item{n}{whole numbers of business days; negative moves back. Recycled like
    the dates.}
  \item{calendar}{built-in calendar names (several make the joint calendar) or
    a \code{\link{businessCalendar}}.}
}
\value{
  \code{businessDaysBetween}: an integer vector, the business days from
  \code{from} (included) to \code{to} (excluded); where \code{to} comes first,
  minus the business days after \code{to} up to and including \code{from}.
  \code{addBusDays}: a Date vector, the \code{n}-th business day after each
  date (before it for negative \code{n}), whatever the date itself is, so
  that from a holiday one business day on is the first business day after it;
  \code{n = 0} gives the date itself when it is a business day, else the next
  business day (the following roll).
  \code{businessDays}: a Date vector, in order, of the business days from
  \code{from} to \code{to}, both included; empty when \code{to} comes
  first.
}
\details{
  A count costs the same whatever the distance between the dates; neither
  function walks the days. A date outside the calendar's years, or a move that
  would leave them, is an error naming the element.
}
\seealso{\code{\link{businessCalendar}}, \code{\link{isBusDay}},
  \link{calendar-conventions}}
\examples{
# Settlement two TARGET business days after trade; Easter 2024 in between
trade <- as.Date(c(thu = "2024-03-28", fri = "2024-03-29", tue = "2024-04-02"))
addBusDays(trade, 2, "TARGET")
addBusDays(trade, 0, "TARGET")      # the following roll

businessDaysBetween("2024-03-28", "2024-04-03", "TARGET")   # 2
businessDaysBetween("2024-04-03", "2024-03-28", "TARGET")   # -2

# Business days of each month of 2024 in TARGET and London together
starts <- seq(as.Date("2024-01-01"), by = "month", length.out = 13)
businessDaysBetween(starts[-13], starts[-1], c("TARGET", "UnitedKingdom"))

# The TARGET business days around Easter 2024
businessDays("2024-03-27", "2024-04-03", "TARGET")
}
