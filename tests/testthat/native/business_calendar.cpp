// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

using tandrel::BusinessCalendar;
using tandrel::CDateVector;
using tandrel::FinDate;

namespace {

// spec: the arguments of businessCalendar() as a list (name, holidays, weekend, remove).
BusinessCalendar calendarOf(const Rcpp::List& spec) {
    // The elements are looked up by name, so their order in the R list does not matter; the order
    // of the arguments here does.
    return BusinessCalendar::fromR(spec["name"], spec["holidays"], spec["weekend"], spec["remove"]);
}

// Turns day numbers into R's count of days since 1970-01-01 by taking off R_Offset, so 1 January
// 2024 comes out as 19723. An empty input gives a Date vector of length zero.
Rcpp::NumericVector asRDates(const std::vector<FinDate>& dates) {
    Rcpp::NumericVector days(dates.size());
    std::transform(dates.begin(), dates.end(), days.begin(),
                   [](const FinDate& d) { return d.getJDN() - FinDate::R_Offset; });
    // Without the class attribute R would show and compare these as plain numbers.
    days.attr("class") = "Date";
    return days;
}

// Copies the dates into a standard vector, which the functions below can loop over directly and
// the BusinessCalendar constructor takes as its added and removed days.
std::vector<FinDate> datesOf(Rcpp::NumericVector x) {
    CDateVector dates(x);
    std::vector<FinDate> out;
    for (int i = 0; i < dates.size(); ++i) out.push_back(dates[i]);
    return out;
}

using Roll = std::function<FinDate(const BusinessCalendar&, const FinDate&)>;

// The start of a key tells which route is taken: a bare name calls the calendar's member,
// "FinDate::" calls the date's member with the calendar, and "weekendsOnly::" ignores the calendar
// passed in. All share one signature so that calendar_roll can call them alike. The map is static,
// built on the first call, so the returned reference stays valid after the function returns.
const Roll& rollNamed(const std::string& name) {
    static const std::map<std::string, Roll> rolls = {
        {"following", [](const BusinessCalendar& c, const FinDate& d) { return c.following(d); }},
        {"preceding", [](const BusinessCalendar& c, const FinDate& d) { return c.preceding(d); }},
        {"modifiedFollowing",
         [](const BusinessCalendar& c, const FinDate& d) { return c.modifiedFollowing(d); }},
        {"modifiedPreceding",
         [](const BusinessCalendar& c, const FinDate& d) { return c.modifiedPreceding(d); }},
        {"nextBusDay", [](const BusinessCalendar& c, const FinDate& d) { return c.nextBusDay(d); }},
        {"prevBusDay", [](const BusinessCalendar& c, const FinDate& d) { return c.prevBusDay(d); }},
        {"FinDate::nextBusDay",
         [](const BusinessCalendar& c, const FinDate& d) { return d.nextBusDay(c); }},
        {"FinDate::prevBusDay",
         [](const BusinessCalendar& c, const FinDate& d) { return d.prevBusDay(c); }},
        {"FinDate::modNextBusDay",
         [](const BusinessCalendar& c, const FinDate& d) { return d.modNextBusDay(c); }},
        {"FinDate::modPrevBusDay",
         [](const BusinessCalendar& c, const FinDate& d) { return d.modPrevBusDay(c); }},
        // The members without a calendar, to hold the overloads to them.
        {"weekendsOnly::nextBusDay",
         [](const BusinessCalendar&, const FinDate& d) { return d.nextBusDay(); }},
        {"weekendsOnly::prevBusDay",
         [](const BusinessCalendar&, const FinDate& d) { return d.prevBusDay(); }},
        {"weekendsOnly::modNextBusDay",
         [](const BusinessCalendar&, const FinDate& d) { return d.modNextBusDay(); }},
    };
    // An unknown name ends in an R error that quotes it, so a mistyped rule in a test is easy to
    // find.
    auto found = rolls.find(name);
    if (found == rolls.end()) Rcpp::stop("no roll " + name);
    return found->second;
}

}  // namespace

// [[Rcpp::export]]
std::vector<std::string> calendar_names() { return BusinessCalendar::builtInNames(); }

// [[Rcpp::export]]
Rcpp::NumericVector calendar_years(Rcpp::List spec) {
    BusinessCalendar calendar = calendarOf(spec);
    return Rcpp::NumericVector::create(calendar.firstYear(), calendar.lastYear());
}

// [[Rcpp::export]]
Rcpp::NumericVector calendar_holidays(Rcpp::List spec, SEXP from, SEXP to, bool weekends) {
    // Each bound is a single R value that FinDate's own constructor reads, unlike the vectors
    // elsewhere, which go through CDateVector.
    return asRDates(calendarOf(spec).holidays(FinDate(from), FinDate(to), weekends));
}

// [[Rcpp::export]]
Rcpp::LogicalVector calendar_is_bus_day(Rcpp::List spec, Rcpp::NumericVector x, std::string how) {
    BusinessCalendar calendar = calendarOf(spec);
    CDateVector dates(x);
    Rcpp::LogicalVector out(dates.size());
    for (int i = 0; i < dates.size(); ++i) {
        const FinDate& d = dates[i];
        // "calendar" and "FinDate" put the same question through the two classes. For "holiday"
        // the meaning turns round, as TRUE then marks a holiday. Any other string, even a misspelt
        // one, falls through to the member that takes no calendar.
        out[i] = how == "calendar"  ? calendar.isBusDay(d)
                 : how == "FinDate" ? d.isBusDay(calendar)
                 : how == "holiday" ? calendar.isHoliday(d)
                                    : d.isBusDay();
    }
    return out;
}

// [[Rcpp::export]]
SEXP calendar_roll(Rcpp::List spec, Rcpp::NumericVector x, std::string rule) {
    BusinessCalendar calendar = calendarOf(spec);
    // The rule is looked up before the loop, so an unknown one stops the call even when x is
    // empty.
    const Roll& roll = rollNamed(rule);
    CDateVector dates(x);
    // Each result depends on its own element alone, so it can overwrite that element at once.
    for (int i = 0; i < dates.size(); ++i) dates[i] = roll(calendar, dates[i]);
    return dates;
}

// [[Rcpp::export]]
SEXP calendar_add(Rcpp::List spec, Rcpp::NumericVector x, Rcpp::IntegerVector n) {
    BusinessCalendar calendar = calendarOf(spec);
    CDateVector dates(x);
    // The counts in n are recycled over the dates: five dates with n = c(1, -2) move by 1, -2, 1,
    // -2 and 1. Counts beyond the number of dates are not used.
    for (int i = 0; i < dates.size(); ++i)
        dates[i] = calendar.addBusDays(dates[i], n[i % n.size()]);
    return dates;
}

// [[Rcpp::export]]
Rcpp::IntegerVector calendar_count(Rcpp::List spec, Rcpp::NumericVector start,
                                   Rcpp::NumericVector end) {
    BusinessCalendar calendar = calendarOf(spec);
    CDateVector from(start), to(end);
    Rcpp::IntegerVector out(from.size());
    // Start and end are paired by position, without the recycling of calendar_add, and the length
    // of start sets the length of the result.
    for (int i = 0; i < from.size(); ++i) out[i] = calendar.businessDaysBetween(from[i], to[i]);
    return out;
}

// The joint calendar of two calendars built separately; is each date a business day in it.
// [[Rcpp::export]]
Rcpp::List joint_calendar(Rcpp::List specA, Rcpp::List specB, Rcpp::NumericVector x) {
    // The two source calendars are temporaries that end with this statement, so everything below
    // asks the joint calendar alone.
    BusinessCalendar joint = BusinessCalendar::joint(calendarOf(specA), calendarOf(specB));
    CDateVector dates(x);
    Rcpp::LogicalVector business(dates.size());
    for (int i = 0; i < dates.size(); ++i) business[i] = joint.isBusDay(dates[i]);
    // The years and the weekend are read from the joint calendar too, so a test can check how the
    // two specs were combined and not just the answers for single dates.
    return Rcpp::List::create(
        Rcpp::Named("business") = business,
        Rcpp::Named("years") = Rcpp::NumericVector::create(joint.firstYear(), joint.lastYear()),
        Rcpp::Named("weekend") = static_cast<int>(joint.weekend()));
}

// The C++ constructors a client writes by hand, beside fromR.
// [[Rcpp::export]]
Rcpp::List native_constructors(std::string name, Rcpp::NumericVector added,
                               Rcpp::NumericVector removed, int weekend) {
    // The braces make a list holding one name. The two date vectors have the same type, so
    // swapping them would still compile but would exchange the added and the removed days.
    BusinessCalendar modified({name}, datesOf(added), datesOf(removed),
                              static_cast<unsigned>(weekend));
    // The constructor takes month, day, year, as 12, 31, 2024 shows; the range is the whole of
    // 2024.
    FinDate from(1, 1, 2024), to(12, 31, 2024);
    // The default calendar is listed with the weekends flag on and the other two with it off, so
    // the first element is not directly comparable with the others.
    return Rcpp::List::create(
        Rcpp::Named("default") = asRDates(BusinessCalendar().holidays(from, to, true)),
        Rcpp::Named("named") = asRDates(BusinessCalendar(name).holidays(from, to, false)),
        Rcpp::Named("modified") = asRDates(modified.holidays(from, to, false)),
        Rcpp::Named("saturdaySunday") = static_cast<int>(BusinessCalendar::SaturdaySunday));
}

// The named rolls, periods and month ends, element by element through the C++ API.
// [[Rcpp::export]]
SEXP calendar_adjust(Rcpp::List spec, Rcpp::NumericVector x, int convention) {
    BusinessCalendar calendar = calendarOf(spec);
    std::vector<FinDate> out;
    // The loop keeps the temporary vector from datesOf alive until it ends, so the reference d
    // stays valid. One result is added per date, in the order of x.
    for (const FinDate& d : datesOf(x))
        out.push_back(calendar.adjust(d, static_cast<tandrel::BusDayConvention>(convention)));
    return asRDates(out);
}

// [[Rcpp::export]]
SEXP calendar_advance(Rcpp::List spec, Rcpp::NumericVector x, int n, int unit, int convention,
                      bool endOfMonth) {
    BusinessCalendar calendar = calendarOf(spec);
    std::vector<FinDate> out;
    // One n, unit and convention serve all the dates, whereas calendar_add takes a count for each.
    // The integers are cast straight to the enums, so R has to pass the enumerators' own values.
    for (const FinDate& d : datesOf(x))
        out.push_back(calendar.advance(d, n, static_cast<tandrel::PeriodUnit>(unit),
                                       static_cast<tandrel::BusDayConvention>(convention),
                                       endOfMonth));
    return asRDates(out);
}

// [[Rcpp::export]]
Rcpp::List calendar_month_ends(Rcpp::List spec, Rcpp::NumericVector x) {
    BusinessCalendar calendar = calendarOf(spec);
    std::vector<FinDate> ends, calendarEnds;
    Rcpp::LogicalVector isEnd, isCalendarEnd, isWeekend;
    // Each pass adds one entry to all five vectors, so position i refers to the ith date of x
    // throughout. The calendar's answers stand beside those of the date's own members, which know
    // no calendar, so a test can see where they part.
    for (const FinDate& d : datesOf(x)) {
        ends.push_back(calendar.endOfMonth(d));
        calendarEnds.push_back(d.endOfMonth());
        isEnd.push_back(calendar.isEndOfMonth(d));
        isCalendarEnd.push_back(d.isEndOfMonth());
        isWeekend.push_back(calendar.isWeekend(d));
    }
    return Rcpp::List::create(
        Rcpp::Named("end") = asRDates(ends), Rcpp::Named("calendarEnd") = asRDates(calendarEnds),
        Rcpp::Named("isEnd") = isEnd, Rcpp::Named("isCalendarEnd") = isCalendarEnd,
        Rcpp::Named("isWeekend") = isWeekend);
}

// [[Rcpp::export]]
SEXP calendar_business_days(Rcpp::List spec, SEXP from, SEXP to) {
    // The calendar and both bounds are temporaries that last until asRDates has copied the days
    // into the R vector.
    return asRDates(calendarOf(spec).businessDays(FinDate(from), FinDate(to)));
}

// [[Rcpp::export]]
SEXP easter_sunday(int year) { return FinDate::easterSunday(year); }

// [[Rcpp::export]]
std::vector<std::string> bus_day_conventions() {
    // The length is taken from the array itself, so a name added there reaches R without a change
    // here.
    return std::vector<std::string>(std::begin(tandrel::BusDayConventionStr),
                                    std::end(tandrel::BusDayConventionStr));
}
