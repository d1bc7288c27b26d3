\name{diffDays}
\alias{diffDays}
\alias{yearFrac}
\alias{dayCountConventions}
\title{Day counts and year fractions}
\description{
  The days between two dates, and the fraction of a year they make, under one
  of ten day-count conventions, element by element.
}
\usage{
diffDays(date1, date2, convention = "ACT/ACT")
yearFrac(date1, date2, convention = "ACT/ACT", extraDays = 0L)
dayCountConventions()
}
\arguments{
  \item{date1, date2}{dates (Date, POSIXct or \code{"YYYY-MM-DD"} text); see
    \link{calendar-conventions}.}
  \item{convention}{names of day-count conventions, as
    \code{dayCountConventions()} lists them; recycled like the dates.}
  \item{extraDays}{whole numbers of days added to the count before dividing
    by the convention's year; under \code{"ACT/ACT"}, which divides each
    year's days by that year's length, only 0 (an extra day has no year).}
}
\value{
  \code{diffDays}: an integer vector, negative where \code{date2} comes
  before \code{date1}. \code{yearFrac}: a double vector, \code{NA} (with one
  warning) where \code{date1} is on or after \code{date2}.
  \code{dayCountConventions}: the ten convention names, in the order of
  C++'s \code{FinEnum::DayCountConvention}.
}
\details{
  ACT/ACT, ACT/360, ACT/365 and ACT/252 count actual days; the four 30/360
  conventions count months of 30 days with their own month-end rules (the
  PSA ones depend on \code{\link{adjustFebruary}}); the two no-leap
  conventions count actual days less every 29 February between the dates.
  The year is 360 days for the 360 conventions, 365 for ACT/365 and
  ACT/365 No Leap, 252 for ACT/252; ACT/ACT divides each calendar year's
  share by that year's length. \link{calendar-conventions} shows where these
  rules differ from other libraries.
}
\seealso{\link{calendar-conventions}}
\examples{
dayCountConventions()
diffDays("2010-01-31", "2010-03-31", dayCountConventions())
yearFrac("2010-01-01", "2010-07-01", c("ACT/ACT", "ACT/360", "ACT/365"))
yearFrac("2010-01-01", "2010-07-01", "ACT/360", extraDays = 1)   # 182/360
yearFrac(as.Date("2011-07-01"), as.Date(c("2012-07-01", "2010-07-01")))  # NA, with a warning
}
