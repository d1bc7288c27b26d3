\name{adjustFebruary}
\alias{adjustFebruary}
\title{The February switch of the 30/360 PSA day counts}
\description{
  Reads or sets whether the 30/360 PSA day counts treat the end of February
  as the 30th: under \code{"30/360 PSA1"} for the earlier date, under
  \code{"30/360 PSA2"} for the later one.
}
\usage{
adjustFebruary(value)
}
\arguments{
  \item{value}{\code{TRUE} or \code{FALSE}; leave it out to read the switch.}
}
\value{
  Without \code{value}, the current setting. With it, the setting it had
  before, invisibly.
}
\details{
  There is one switch per R session, \code{FinDate::adjustFebruary} of the
  C++ library: setting it here changes the day counts of every package whose
  C++ code uses tandrel, and the other way round. It starts \code{TRUE}.
}
\seealso{\code{\link{diffDays}}, \link{calendar-conventions}}
\examples{
adjustFebruary()
diffDays("2010-02-28", "2010-03-31", "30/360 PSA1")   # 30
old <- adjustFebruary(FALSE)
diffDays("2010-02-28", "2010-03-31", "30/360 PSA1")   # 33
adjustFebruary(old)
}
