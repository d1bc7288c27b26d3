\name{businessCalendar}
\alias{businessCalendar}
\alias{calendars}
\alias{print.businessCalendar}
\title{Business calendars: a market's weekend and holidays}
\description{
  A business calendar says which days a market settles on: every day that is
  neither a weekend day nor a holiday. \code{businessCalendar} describes one
  from built-in calendars, the caller's own holidays, or both;
  \code{calendars} lists the built-in names. The business-day functions
  (\code{\link{isBusDay}} and the rolls, \code{\link{addBusDays}},
  \code{\link{businessDaysBetween}}, \code{\link{holidays}}) take such an
  object, or built-in names, as their \code{calendar}.
}
\usage{
businessCalendar(name = "WeekendsOnly", holidays = NULL,
                 weekend = c("Sat", "Sun"), remove = NULL)
calendars()
\method{print}{businessCalendar}(x, ...)
}
\arguments{
  \item{name}{built-in calendar names (\code{calendars()}); several make the
    joint calendar, whose business days are those of every member.
    \code{NULL}: none, the weekend alone.}
  \item{holidays}{days added as holidays (Date, POSIXct or
    \code{"YYYY-MM-DD"} text, as in \link{calendar-conventions}), or
    \code{NULL}. A day outside the years of the named calendars is refused,
    since no query could reach it.}
  \item{weekend}{the weekdays that are never business days, as
    \code{"Sun"} to \code{"Sat"} or 0 to 6 (Sunday 0); \code{NULL} for none.
    A factor is refused: its codes number its levels, not weekdays.}
  \item{remove}{days taken out of the built-in holidays (the market is open
    on them), or \code{NULL}. A day both removed and added is a holiday.}
  \item{x}{a business calendar.}
  \item{...}{ignored.}
}
\value{
  \code{businessCalendar}: an object of class \code{"businessCalendar"}, a
  plain list of \code{name}, \code{holidays} (sorted Dates without repeats),
  \code{weekend} (weekday names, Monday first) and \code{remove} (sorted
  Dates). It holds no native state: the functions build the calendar from it
  and keep the built calendar while the object's fields are unchanged (a
  built-in name is built once per session), so a calendar saved with
  \code{saveRDS} and read back means the same, and one changed after use is
  built again. \code{calendars}: the built-in names. \code{print}: \code{x},
  invisibly.
}
\details{
  The built-in calendars, each defined for a range of years; a date outside
  them is an error naming the argument and the element, and a joint calendar
  is defined for the years all members share. Holidays falling on a weekend
  day are moved by each market's own rules, which assume a Saturday and Sunday
  weekend; \code{weekend} only decides which weekdays are business days.
  \describe{
    \item{\code{"WeekendsOnly"}}{no holidays, any year.}
    \item{\code{"TARGET"}}{the euro area's TARGET2 closing days, 1999 to
      2199: 1 January and 25 December; from 2000 also Good Friday, Easter
      Monday, 1 May and 26 December; 31 December 1999 and 2001.}
    \item{\code{"UnitedStates"}}{US settlement, 1971 to 2199: New Year's Day,
      Martin Luther King Jr. Day (from 1986), Washington's Birthday, Memorial
      Day, Juneteenth (from 2022), Independence Day, Labor Day, Columbus Day,
      Veterans Day (fourth Monday of October 1971 to 1977), Thanksgiving and
      Christmas. A Saturday holiday is observed on the Friday before, a Sunday
      one on the Monday after.}
    \item{\code{"UnitedKingdom"}}{England and Wales bank holidays, 1978 to
      2199: New Year's Day, Good Friday, Easter Monday, the early May, spring
      and summer bank holidays, Christmas and Boxing Day (a weekend one moves
      to the next free weekday), with the moved and extra days of 1981, 1995,
      1999, 2002, 2011, 2012, 2020, 2022 and 2023.}
  }
  Where the record is uncertain the calendars stop rather than guess. TARGET
  opened on 4 January 1999; 31 December 1998, given by some lists as a
  changeover closing day, lies before it. How US settlement observed Saturday
  holidays before the Uniform Monday Holiday Act took effect (1971) is not on
  record here. Juneteenth, a federal holiday since June 2021, is kept from
  2022, the first year the Federal Reserve closed for it. Unscheduled closings
  (national days of mourning) are not in the US calendar. Years after today
  follow today's rules; add or remove days as markets announce them.
}
\seealso{\link{calendar-conventions}, \code{\link{isBusDay}},
  \code{\link{addBusDays}}, \code{\link{holidays}}}
\examples{
calendars()
target <- businessCalendar("TARGET")
target

# TARGET and London, with a desk's own closing day, open on the August bank holiday
desk <- businessCalendar(c("TARGET", "UnitedKingdom"), holidays = "2024-12-24",
                         remove = "2024-08-26")
desk
isBusDay(c("2024-08-26", "2024-12-24"), desk)

# A Friday and Saturday weekend, no built-in holidays
businessCalendar(NULL, holidays = "2024-04-10", weekend = c("Fri", "Sat"))

# A calendar is a plain object: it can be saved and read back
file <- tempfile(fileext = ".rds")
saveRDS(desk, file)
identical(readRDS(file), desk)
unlink(file)
}
