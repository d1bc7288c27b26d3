\name{addMonths}
\alias{addMonths}
\alias{nextWeekday}
\alias{nthWeekday}
\alias{immDate}
\alias{spxDate}
\title{Month arithmetic, weekday searches and exchange dates}
\description{
  Dates moved by whole months, the next or n-th given weekday, and the IMM
  and index-option expiry dates of each date's month.
}
\usage{
addMonths(dates, months, endOfMonth = FALSE)
nextWeekday(dates, weekday)
nthWeekday(dates, n, weekday)
immDate(dates)
spxDate(dates)
}
\arguments{
  \item{dates}{dates (Date, POSIXct or \code{"YYYY-MM-DD"} text); see
    \link{calendar-conventions}.}
  \item{months}{whole numbers of months, negative to move back.}
  \item{endOfMonth}{logical: whether a month-end date stays at month end.}
  \item{weekday}{weekdays as numbers 0 (Sunday) to 6 (Saturday) or as
    \code{"Sun"}, \code{"Mon"}, \code{"Tue"}, \code{"Wed"}, \code{"Thu"},
    \code{"Fri"}, \code{"Sat"}.}
  \item{n}{whole numbers, 1 to 5 counting from the month's start or -1 to -5
    counting from its end (-1 is the last); any other is refused.}
}
\value{A Date vector.}
\details{
  \code{addMonths} keeps the day of the month and clips it to the length of
  the target month (31 January plus one month is 28 February); with
  \code{endOfMonth = TRUE} the last day of a month goes to the last day of
  the target month (28 February 2010 plus one month is 31 March).

  \code{nextWeekday} gives the first such weekday strictly after each date, a
  week later when the date already falls on it. \code{nthWeekday} counts from
  the first day of the date's month, or back from its last day for negative
  \code{n}; an occurrence the month does not have lies in the next month (the
  previous one for negative \code{n}).

  \code{immDate} is the Monday before the third Wednesday of the date's month
  (two business days before it); \code{spxDate} is the Saturday after the
  third Friday. Both depend on the month only.
}
\seealso{\link{calendar-conventions}}
\examples{
addMonths("2010-01-31", 1:3)
addMonths("2010-02-28", 1, endOfMonth = c(FALSE, TRUE))
nextWeekday("2010-03-05", c("Fri", "Mon"))     # a week later, then the next Monday
nthWeekday("2010-03-01", 3, "Wed")
nthWeekday("2024-05-01", -1, "Mon")                # the last Monday of May
immDate(c("2010-03-01", "2010-06-30"))
spxDate("2010-03-01")
}
