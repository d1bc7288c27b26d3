\name{easterSunday}
\alias{easterSunday}
\title{Easter Sunday}
\description{The date of Easter Sunday in each Gregorian year.}
\usage{
easterSunday(years)
}
\arguments{
  \item{years}{whole numbers, 1 to 5874897; \code{NA} gives \code{NA}.}
}
\value{A Date vector, named after \code{years}.}
\details{
  The Gregorian computus (the Western churches' Easter), applied to every
  year as if the Gregorian calendar had always been in force; Good Friday and
  Easter Monday, holidays of many markets, are two days before and one day
  after.
}
\seealso{\code{\link{businessCalendar}}}
\examples{
easterSunday(2024:2028)
easterSunday(2025) + c(goodFriday = -2, easterMonday = 1)
}
