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
    \item{\code{"UnitedStates"}}{the federal holidays, 1971 to 2199: New
      Year's Day, Martin Luther King Jr. Day (from 1986), Washington's
      Birthday, Memorial Day, Juneteenth (from 2022), Independence Day, Labor
      Day, Columbus Day, Veterans Day (fourth Monday of October 1971 to
      1977), Thanksgiving and Christmas. A Saturday holiday is observed on the
      Friday before, a Sunday one on the Monday after, as for federal
      employees; payments settle by \code{"UnitedStates/FederalReserve"}.}
    \item{\code{"UnitedStates/FederalReserve"}}{the Federal Reserve Banks,
      1971 to 2199: the federal holidays, but the Banks are open on the
      Friday before a Saturday holiday.}
    \item{\code{"UnitedStates/NYSE"}}{the New York Stock Exchange, 1971 to
      2199: New Year's Day (not moved to a Friday), Martin Luther King Jr.
      Day (from 1998), Washington's Birthday, Good Friday, Memorial Day,
      Juneteenth (from 2022), Independence Day, Labor Day, Thanksgiving and
      Christmas; the presidential election days of 1972, 1976 and 1980; and
      the unscheduled closings: 28 December 1972, 25 January 1973, 14 July
      1977, 27 September 1985, 27 April 1994, 11 to 14 September 2001,
      11 June 2004, 2 January 2007, 29 and 30 October 2012, 5 December 2018,
      9 January 2025.}
    \item{\code{"UnitedStates/GovernmentBond"}}{the US government bond
      market's full closes as SIFMA recommends them, 2000 to 2199: the
      federal holidays and Good Friday, a Saturday New Year's Day or Veterans
      Day leaving the Friday open; 11 and 12 September 2001, 11 June 2004,
      30 October 2012. The Good Fridays of an employment report (2007, 2010,
      2012, 2015, 2021, 2023, 2026) and the early closes are business days.}
    \item{\code{"UnitedKingdom"}, \code{"UnitedKingdom/Exchange"}}{England
      and Wales bank holidays, 1978 to 2199, on which the London Stock
      Exchange closes: New Year's Day, Good Friday, Easter Monday, the early
      May, spring and summer bank holidays, Christmas and Boxing Day (a
      weekend one moves to the next free weekday), with the moved and extra
      days of 1981, 1995, 1999, 2002, 2011, 2012, 2020, 2022 and 2023.}
    \item{\code{"Germany"}, \code{"Germany/Eurex"}}{the Frankfurt Stock
      Exchange and Xetra, and Eurex, 2010 to 2199: 1 January, Good Friday,
      Easter Monday, 1 May, 24 to 26 and 31 December.}
    \item{\code{"Switzerland"}}{Swiss franc settlement, 2000 to 2199:
      1 and 2 January, Good Friday, Easter Monday, Ascension, Whit Monday,
      1 May, 1 August, 25 and 26 December.}
    \item{\code{"Canada"}}{Canadian dollar settlement (the Bank of Canada's
      holidays), 2000 to 2199: New Year's Day, Family Day (from 2008), Good
      Friday, Victoria Day, Canada Day, the Civic Holiday, Labour Day, the
      National Day for Truth and Reconciliation (from 2021), Thanksgiving,
      Remembrance Day, Christmas and Boxing Day; a weekend one moves to the
      next free weekday.}
    \item{\code{"Canada/TSX"}}{the Toronto Stock Exchange, 2000 to 2199: as
      \code{"Canada"}, but open on Remembrance Day and on 30 September.}
    \item{\code{"Australia"}}{Australian dollar settlement in Sydney, 2000
      to 2199: New Year's Day, Australia Day, Good Friday, Easter Monday,
      Anzac Day (not moved), the Sovereign's Birthday, the August Bank
      Holiday, Labour Day, Christmas and Boxing Day, and 22 September 2022.}
    \item{\code{"Japan"}}{the Tokyo Stock Exchange, 2007 to 2027: the
      national holidays (a Sunday one moves to the next day that is not a
      holiday), 2 and 3 January and 31 December. The equinox days are
      announced a year ahead, so the calendar ends with the last year
      announced.}
    \item{\code{"Brazil"}}{the national holidays as ANBIMA lists them, 2001
      to 2199: 1 January, Carnival Monday and Tuesday, Good Friday, 21 April,
      1 May, Corpus Christi, 7 September, 12 October, 2 and 15 November,
      20 November (from 2024) and 25 December; none is moved.}
    \item{\code{"HongKong"}}{Hong Kong Exchanges, 2015 to 2026: the general
      holidays as gazetted each year (a Sunday one moves to the next day that
      is not a holiday); the lunar ones are listed for those years only.
      Days closed by typhoon warnings are business days.}
    \item{\code{"China"}}{the Shanghai Stock Exchange, 2015 to 2023: the
      weekdays it closes for the public holidays as the State Council sets
      them each year (the weekend working days swapped in are not trading
      days).}
    \item{\code{"SouthKorea"}}{South Korean won settlement, 2015 to 2024:
      the public holidays, Workers' Day, election days and the temporary
      holidays the government designates, with the substitute days of each
      year's list; the lunar ones are listed for those years only.}
    \item{\code{"India"}}{the National Stock Exchange of India, equity
      segment, 2019 to 2025: Republic Day, Holi, Mahashivratri, Ram Navami,
      Mahavir Jayanti, Dr. Baba Saheb Ambedkar Jayanti (14 April), Good
      Friday, Maharashtra Day (1 May), Id-ul-Fitr, Bakri Id, Muharram,
      Independence Day, Ganesh Chaturthi, Gandhi Jayanti (2 October),
      Dussehra, Diwali Laxmi Pujan (the day of the Muhurat session) and
      Balipratipada, Gurunanak Jayanti and Christmas, the festival days as the
      exchange's yearly circulars list them; the election days in Mumbai of
      2019 and 2024 and 22 January 2024. A weekend holiday is lost. Settlement
      holidays on which the exchange trades are business days; its occasional
      Saturday sessions (budget days, tests of the disaster recovery site)
      stay weekend days.}
  }
  Where the record is uncertain the calendars stop rather than guess. TARGET
  opened on 4 January 1999; 31 December 1998, given by some lists as a
  changeover closing day, lies before it. How US settlement observed Saturday
  holidays before the Uniform Monday Holiday Act took effect (1971) is not on
  record here. Juneteenth, enacted on 17 June 2021, the day before its first
  observance, is kept from 2022: markets and settlement traded through
  18 June 2021. Days closed by executive order (national days of mourning)
  are not in the federal calendar. Years after today follow today's rules;
  add or remove days as markets announce them.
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
