\name{serialNumber}
\alias{serialNumber}
\alias{fromSerialNumber}
\title{Serial numbers of dates in other date systems}
\description{
  Dates and instants as day counts of the R, spreadsheet, ISDA CDS and Julian
  day systems, and the dates of such serial numbers.
}
\usage{
serialNumber(x, type = "R")
fromSerialNumber(serial, type)
}
\arguments{
  \item{x}{dates (Date or \code{"YYYY-MM-DD"} text), or instants (POSIXct);
    see \link{calendar-conventions}.}
  \item{serial}{numbers: day counts in the system of \code{type}.}
  \item{type}{names of date systems: \code{"R"} (days since 1970-01-01),
    \code{"Excel1900"} (days since 1899-12-30), \code{"Excel1904"} (days
    since 1904-01-01), \code{"Excel1900Days"}, \code{"IsdaCds"} (days since
    1601-01-01), \code{"JulianDay"} (the Julian day number).}
}
\value{
  \code{serialNumber}: a double vector. \code{fromSerialNumber}: a Date
  vector, the day each serial number falls in.
}
\details{
  For dates every serial number is whole, and \code{"Excel1900Days"} equals
  \code{"Excel1900"}. An instant (POSIXct) counts in days too, from the time
  its own time zone shows (the session's when it has none), as every calendar
  function reads it: \code{"R"}, \code{"Excel1900"} and \code{"Excel1904"}
  keep the time of day as a fraction; \code{"Excel1900Days"}, \code{"IsdaCds"}
  and \code{"JulianDay"} give whole days, those of its date (so an instant
  before an origin is in the day before it).

  \code{fromSerialNumber} reads every system as days (\code{"R"} too), so
  that \code{fromSerialNumber(serialNumber(d, type), type)} is \code{d} for
  every date \code{d} and type.
}
\seealso{\link{calendar-conventions}}
\examples{
d <- as.Date("2010-03-05")
serialNumber(d, c("R", "Excel1900", "Excel1904", "IsdaCds", "JulianDay"))
serialNumber(as.POSIXct("1970-01-02 18:00", tz = "UTC"), c("R", "Excel1900", "Excel1900Days"))
# 21:00 in New York is already 30 March in UTC; its own date counts
serialNumber(as.POSIXct("2024-03-29 21:00", tz = "America/New_York"), "Excel1900")
fromSerialNumber(c(40242, 40242.75), "Excel1900")    # 2010-03-05 twice
}
