\name{rollBusDay}
\alias{rollBusDay}
\alias{addPeriod}
\title{Business-day conventions and moves by periods}
\description{
  Dates rolled to business days by a named convention, and dates moved by a
  period (business days, weeks, months, years) and then rolled.
}
\usage{
rollBusDay(dates, convention = "following", calendar = "WeekendsOnly")
addPeriod(dates, period, convention = "following", endOfMonth = FALSE,
          calendar = "WeekendsOnly")
}
\arguments{
  \item{dates}{dates (Date, POSIXct or \code{"YYYY-MM-DD"} text); see
    \link{calendar-conventions}.}
  \item{convention}{names of business-day conventions: \code{"unadjusted"},
    \code{"following"}, \code{"modified following"}, \code{"preceding"},
    \code{"modified preceding"}, \code{"half-month modified following"},
    \code{"nearest"}.}
  \item{period}{periods as text: a whole count, with an optional sign, and a
    unit, \code{D} (business days), \code{W} (weeks), \code{M} (months) or
    \code{Y} (years), in either case: \code{"3D"}, \code{"2W"}, \code{"6M"},
    \code{"1Y"}, \code{"-1M"}.}
  \item{endOfMonth}{logical: the end-of-month rule of schedules. A date on or
    after the last business day of its month moves by months or years to the
    last business day of the target month.}
  \item{calendar}{built-in calendar names (several make the joint calendar) or
    a \code{\link{businessCalendar}}.}
}
\value{A Date vector.}
\details{
  A business day stays where it is under every convention. Any other day goes
  to:
  \describe{
    \item{following}{the next business day.}
    \item{preceding}{the previous business day.}
    \item{modified following}{the next business day, unless that is in
      another month, then the previous one (ISDA's "Modified Following").}
    \item{modified preceding}{the previous business day, unless that is in
      another month, then the next one.}
    \item{half-month modified following}{modified following, and the
      previous business day also when the next one would cross the 15th of
      the month.}
    \item{nearest}{the nearer of the next and the previous business day, the
      next one when they are as near.}
    \item{unadjusted}{nowhere: the date stays.}
  }

  \code{addPeriod} with business days (\code{"3D"}) moves as
  \code{\link{addBusDays}} does, the convention unused, and \code{"0D"}
  rolls the date by the convention. Weeks move by seven calendar days each.
  Months and years keep the day of the month, clipped to the length of the
  target month (31 January plus one month is the end of February), unless
  \code{endOfMonth} applies; the result is then rolled by the convention.
  All of these agree with the \code{adjust} and \code{advance} of other
  quantitative libraries (QuantLib's conventions and period units).

  A date outside the calendar's years, or a move or roll that would need a
  day beyond them, is an error naming the element.
}
\seealso{\code{\link{isBusDay}}, \code{\link{addBusDays}},
  \code{\link{endOfMonth}}, \code{\link{businessCalendar}},
  \link{calendar-conventions}}
\examples{
# Easter 2024 in the euro area: Good Friday 29 March, Easter Monday 1 April
saturday <- as.Date("2024-03-30")
sapply(c("following", "modified following", "preceding", "nearest"),
       function(convention) format(rollBusDay(saturday, convention, "TARGET")))

# Six months on, and the end-of-month rule from the last business day of February
addPeriod("2024-02-29", c("6M", "-1Y", "3D", "2W"), "modified following",
          calendar = "TARGET")
addPeriod("2024-02-29", "1M", endOfMonth = c(FALSE, TRUE), calendar = "TARGET")
}
