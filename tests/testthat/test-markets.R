# The built-in markets beyond TARGET, the federal US calendar and the UK bank holidays: each
# checked day by day against RQuantLib, with the days the two disagree on settled by the market's
# own notices, then the days that tell the markets of one country apart.

year_start <- function(year) as.Date(sprintf("%d-01-01", year))
year_end <- function(year) as.Date(sprintf("%d-12-31", year))
dates_of <- function(text) as.Date(strsplit(text, " ", fixed = TRUE)[[1]])

# The years compared are those both calendars hold on record.
compared <- read.csv(strip.white = TRUE, text = "
calendar,                    first, last
UnitedStates/FederalReserve, 1971,  2060
UnitedStates/NYSE,           1971,  2060
UnitedStates/GovernmentBond, 2000,  2060
UnitedKingdom/Exchange,      1978,  2060
Germany,                     2010,  2035
Germany/Eurex,               2010,  2060
Switzerland,                 2000,  2060
Canada,                      2000,  2060
Canada/TSX,                  2000,  2060
Australia,                   2000,  2060
Japan,                       2007,  2027
Brazil,                      2001,  2035
HongKong,                    2015,  2020
China,                       2015,  2023
SouthKorea,                  2015,  2024
India,                       2019,  2020
")

# Weekdays on which this package and RQuantLib disagree: `closed` is this package's answer.
disagreements <- read.csv(strip.white = TRUE, quote = "", colClasses = "character", text = "
calendar,                    closed, days,                                          source
UnitedStates/FederalReserve, FALSE,  1983-01-17 1984-01-16 1985-01-21,              Pub. L. 98-144 (1983): Martin Luther King Jr. Day first observed on 20 January 1986
UnitedStates/FederalReserve, FALSE,  2027-06-18 2032-06-18 2038-06-18 2049-06-18 2055-06-18 2060-06-18, Federal Reserve holiday schedules: the Banks are open on the Friday before a Saturday holiday
UnitedStates/NYSE,           TRUE,   2025-01-09,                                    NYSE announcement of December 2024: closed for the national day of mourning for President Carter
UnitedStates/GovernmentBond, TRUE,   2001-09-11 2001-09-12,                         Bond Market Association: markets closed on 11 and 12 September 2001 and reopened on the 13th
UnitedStates/GovernmentBond, FALSE,  2007-04-06 2010-04-02 2012-04-06 2021-04-02 2023-04-07 2026-04-03, SIFMA recommendations: early close at noon on a Good Friday with the employment report
UnitedStates/GovernmentBond, FALSE,  2018-12-05,                                    SIFMA recommendation of December 2018: early close at 2 p.m. for the national day of mourning
UnitedKingdom/Exchange,      TRUE,   1981-07-29,                                    Bank holiday proclaimed for the wedding of the Prince of Wales; the exchange closed on it
Germany,                     TRUE,   2010-12-31 2012-12-31 2013-12-31 2014-12-31 2015-12-31 2018-12-31 2019-12-31 2020-12-31 2021-12-31 2024-12-31 2025-12-31 2026-12-31 2027-12-31 2029-12-31 2030-12-31 2031-12-31 2032-12-31 2035-12-31, Deutsche Börse trading calendars: no trading on Xetra and in Frankfurt on 31 December
Brazil,                      TRUE,   2024-11-20 2025-11-20 2026-11-20 2028-11-20 2029-11-20 2030-11-20 2031-11-20 2034-11-20 2035-11-20, Lei 14.759/2023: Black Consciousness Day a national holiday from 2024
HongKong,                    TRUE,   2019-05-13,                                    Hong Kong general holidays for 2019 (gazette): the day following the Birthday of the Buddha
SouthKorea,                  TRUE,   2016-05-06 2017-10-02 2023-10-02 2024-10-01,  Temporary public holidays designated by the Cabinet for those years
SouthKorea,                  TRUE,   2021-08-16 2021-10-04 2021-10-11 2022-10-10,  Regulations on Holidays of Government Offices as amended in July 2021: substitute days for Liberation Day and the October holidays
SouthKorea,                  TRUE,   2022-03-09 2022-06-01 2024-04-10,             Public Official Election Act: election days are public holidays
SouthKorea,                  TRUE,   2022-09-12 2023-01-24 2024-02-12 2024-05-06,  Substitute days for Chuseok and Seollal on a Sunday and for Children's Day on a weekend (government holiday lists)
SouthKorea,                  TRUE,   2023-05-29,                                    Buddha's Birthday 2023 fell on Saturday 27 May by the Korean lunar calendar; its first substitute day was 29 May
SouthKorea,                  FALSE,  2023-05-26,                                    Buddha's Birthday 2023 fell on Saturday 27 May by the Korean lunar calendar
India,                       FALSE,  2019-04-01 2020-04-01,                         NSE holiday circulars: the yearly closing of bank accounts is a settlement holiday only; the equity segment trades
India,                       FALSE,  2019-02-19 2020-02-19 2020-03-25 2020-05-07 2020-10-30, NSE holiday circulars: Chhatrapati Shivaji Maharaj Jayanti, Gudhi Padwa, Buddha Pournima and Id-e-Milad are settlement holidays only
")

test_that("each market agrees with RQuantLib on every day but the ones its notices settle", {
  skip_if_not_installed("RQuantLib")
  for (i in seq_len(nrow(compared))) {
    calendar <- compared$calendar[i]
    from <- year_start(compared$first[i])
    to <- year_end(compared$last[i])
    ours <- holidays(calendar, from, to)
    theirs <- RQuantLib::getHolidayList(calendar, from, to)
    known <- disagreements[disagreements$calendar == calendar, ]
    days <- function(closed) {
      picked <- known$days[known$closed == closed]
      sort(do.call(c, c(list(as.Date(character())), lapply(picked, dates_of))))
    }
    expect_identical(ours[!ours %in% theirs], days("TRUE"), label = paste(calendar, "closed"))
    expect_identical(theirs[!theirs %in% ours], days("FALSE"), label = paste(calendar, "open"))
  }
})

test_that("the US calendars tell apart the unscheduled closings and the Saturday holidays", {
  # Whether each calendar is open on the day.
  days <- read.csv(strip.white = TRUE, colClasses = c("Date", rep("logical", 4), "character"),
                   text = "
day,        UnitedStates, FederalReserve, NYSE,  GovernmentBond, why
2001-09-11, TRUE,         TRUE,           FALSE, FALSE,          the attacks on the World Trade Center
2001-09-12, TRUE,         TRUE,           FALSE, FALSE,          the attacks on the World Trade Center
2001-09-13, TRUE,         TRUE,           FALSE, TRUE,           the bond market reopened
2001-09-14, TRUE,         TRUE,           FALSE, TRUE,           the bond market reopened
2004-06-11, TRUE,         TRUE,           FALSE, FALSE,          funeral of President Reagan
2007-01-02, TRUE,         TRUE,           FALSE, TRUE,           funeral of President Ford
2012-10-29, TRUE,         TRUE,           FALSE, TRUE,           Hurricane Sandy; bonds closed early
2012-10-30, TRUE,         TRUE,           FALSE, FALSE,          Hurricane Sandy
2018-12-05, TRUE,         TRUE,           FALSE, TRUE,           funeral of President George H. W. Bush
2025-01-09, TRUE,         TRUE,           FALSE, TRUE,           funeral of President Carter
2015-04-03, TRUE,         TRUE,           FALSE, TRUE,           Good Friday with the employment report
2016-03-25, TRUE,         TRUE,           FALSE, FALSE,          Good Friday
2021-10-11, FALSE,        FALSE,          TRUE,  FALSE,          Columbus Day
2021-12-24, FALSE,        TRUE,           FALSE, FALSE,          Christmas on a Saturday
2021-12-31, FALSE,        TRUE,           TRUE,  TRUE,           New Year's Day on a Saturday
2023-11-10, FALSE,        TRUE,           TRUE,  TRUE,           Veterans Day on a Saturday
2027-06-18, FALSE,        TRUE,           FALSE, FALSE,          Juneteenth on a Saturday
2022-01-17, FALSE,        FALSE,          FALSE, FALSE,          Martin Luther King Jr. Day
1997-01-20, FALSE,        FALSE,          TRUE,  NA,             Martin Luther King Jr. Day before the NYSE closed for it
1980-11-04, TRUE,         TRUE,           FALSE, NA,             presidential election day
")
  calendars <- c(
    UnitedStates = "UnitedStates", FederalReserve = "UnitedStates/FederalReserve",
    NYSE = "UnitedStates/NYSE", GovernmentBond = "UnitedStates/GovernmentBond"
  )
  for (column in names(calendars)) {
    inside <- !is.na(days[[column]])
    expect_identical(isBusDay(days$day[inside], calendars[[column]]), days[[column]][inside],
                     label = column)
  }
})

test_that("the markets keep their own rules on the days that tell them apart", {
  days <- read.csv(strip.white = TRUE, quote = "",
                   colClasses = c("Date", "character", "logical", "character"), text = "
day,        calendar,               open,  why
2022-09-19, UnitedKingdom/Exchange, FALSE, state funeral of Queen Elizabeth II
2024-05-09, Germany,                TRUE,  Ascension: Xetra trades
2024-05-09, Switzerland,            FALSE, Ascension
2024-12-24, Germany/Eurex,          FALSE, Christmas Eve
2024-12-24, Switzerland,            TRUE,  Christmas Eve
2024-01-02, Switzerland,            FALSE, Berchtold's Day
2023-10-02, Canada,                 FALSE, Truth and Reconciliation Day on a Saturday
2023-10-02, Canada/TSX,             TRUE,  Truth and Reconciliation Day on a Saturday
2024-11-11, Canada,                 FALSE, Remembrance Day
2024-11-11, Canada/TSX,             TRUE,  Remembrance Day
2022-12-27, Canada/TSX,             FALSE, Christmas on a Sunday: the day after Boxing Day
2021-05-24, Canada,                 FALSE, Victoria Day on the 24th
2022-09-22, Australia,              FALSE, national day of mourning for Queen Elizabeth II
2021-04-26, Australia,              TRUE,  Anzac Day on a Sunday is not moved
2021-12-28, Australia,              FALSE, Boxing Day on a Sunday: the day after Christmas's Monday
2019-05-01, Japan,                  FALSE, enthronement of Emperor Naruhito
2020-05-06, Japan,                  FALSE, Constitution Day on a Sunday: the day after two holidays
2020-10-12, Japan,                  TRUE,  Sports Day moved to the Olympic Games
2021-08-09, Japan,                  FALSE, Mountain Day moved to a Sunday
2026-09-22, Japan,                  FALSE, between two holidays
2024-02-12, Brazil,                 FALSE, Carnival
2024-11-20, Brazil,                 FALSE, Black Consciousness Day
2023-11-20, Brazil,                 TRUE,  Black Consciousness Day before it was national
2022-09-12, HongKong,               FALSE, the second day following Mid-Autumn
2022-12-27, HongKong,               FALSE, Christmas on a Sunday
2026-04-07, HongKong,               FALSE, Ching Ming on Easter Sunday: the day following Easter Monday
2026-09-28, HongKong,               TRUE,  a Saturday holiday is not moved
2020-01-31, China,                  FALSE, the Spring Festival closing extended in 2020
2015-09-03, China,                  FALSE, 70th anniversary of the war's end
2023-05-29, SouthKorea,             FALSE, substitute day for Buddha's Birthday
2021-10-11, SouthKorea,             FALSE, substitute day for Hangul Day on a Saturday
2020-10-05, SouthKorea,             TRUE,  National Foundation Day on a Saturday before substitutes
2023-06-28, India,                  TRUE,  Bakri Id moved to the next day by the exchange
2023-06-29, India,                  FALSE, Bakri Id
2024-11-01, India,                  FALSE, Diwali Laxmi Pujan: only the Muhurat session
2024-01-22, India,                  FALSE, public holiday declared in Maharashtra
2024-05-20, India,                  FALSE, Lok Sabha election in Mumbai
2025-01-27, India,                  TRUE,  Republic Day on a Sunday is not moved
2020-04-01, India,                  TRUE,  annual closing of bank accounts: settlement only
")
  for (i in seq_len(nrow(days))) {
    expect_identical(isBusDay(days$day[i], days$calendar[i]), days$open[i],
                     label = paste(days$calendar[i], days$day[i]))
  }
})

test_that("each market names its years, and refuses a day outside them", {
  expect_identical(calendars(), c(
    "WeekendsOnly", "TARGET", "UnitedStates", "UnitedKingdom", "UnitedStates/FederalReserve",
    "UnitedStates/NYSE", "UnitedStates/GovernmentBond", "UnitedKingdom/Exchange", "Germany",
    "Germany/Eurex", "Switzerland", "Canada", "Canada/TSX", "Australia", "Japan", "Brazil",
    "HongKong", "China", "SouthKorea", "India"
  ))
  years <- read.csv(strip.white = TRUE, text = "
calendar,                    first, last
UnitedStates/FederalReserve, 1971,  2199
UnitedStates/NYSE,           1971,  2199
UnitedStates/GovernmentBond, 2000,  2199
UnitedKingdom/Exchange,      1978,  2199
Germany,                     2010,  2199
Germany/Eurex,               2010,  2199
Switzerland,                 2000,  2199
Canada,                      2000,  2199
Canada/TSX,                  2000,  2199
Australia,                   2000,  2199
Japan,                       2007,  2027
Brazil,                      2001,  2199
HongKong,                    2015,  2026
China,                       2015,  2023
SouthKorea,                  2015,  2024
India,                       2019,  2025
")
  for (i in seq_len(nrow(years))) {
    calendar <- years$calendar[i]
    expect_output(print(businessCalendar(calendar)),
                  paste0("  years:    ", years$first[i], " to ", years$last[i]), fixed = TRUE)
    inside <- c(year_start(years$first[i]), year_end(years$last[i]))
    for (outside in c(inside[1] - 1L, inside[2] + 1L)) {
      expect_error(
        isBusDay(c(inside, .Date(outside)), calendar),
        paste0("isBusDay: dates[3] is ", .Date(outside), ", outside the years ", years$first[i],
               " to ", years$last[i], " that the calendar is defined for"),
        fixed = TRUE, class = "tandrel::rapi::ArgumentError"
      )
    }
  }
})
