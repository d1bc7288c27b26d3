// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <functional>
#include <map>
#include <sstream>

using tandrel::FinDate;
namespace FinEnum = tandrel::FinEnum;

namespace {

FinDate dateAt(const Rcpp::NumericVector& dates, R_xlen_t i) {
    // The cast drops any fraction towards zero, so 19000.75 becomes day 19000 and -0.5 becomes day
    // 0. The value has to be finite and within int range, because the conversion is undefined
    // otherwise.
    return FinDate(static_cast<int>(dates[i]));
}

// Turns dates into R's day count by subtracting R_Offset from the Julian day number. A date whose
// Julian day number equals R_Offset becomes 0, which R shows as 1970-01-01.
Rcpp::NumericVector asRDates(const std::vector<FinDate>& dates) {
    Rcpp::NumericVector out(dates.size());
    for (size_t i = 0; i < dates.size(); ++i) out[i] = dates[i].getJDN() - FinDate::R_Offset;
    // Without the class attribute R would see plain numbers. It is set for empty input too, so the
    // result is then a zero-length Date.
    out.attr("class") = "Date";
    return out;
}

// Shared loop of the exports that map dates to dates. The rule gets the date and its zero-based
// position, so a rule such as the one in add_months can pick a matching element from a second
// vector. Length and order of the input are kept.
template <typename Rule>
Rcpp::NumericVector mapDates(const Rcpp::NumericVector& dates, Rule rule) {
    std::vector<FinDate> out;
    out.reserve(dates.size());
    for (R_xlen_t i = 0; i < dates.size(); ++i) out.push_back(rule(dateAt(dates, i), i));
    return asRDates(out);
}

// Reads the fields through the getters of finished objects, whereas calendar_fields takes them
// from the static conversion, so the two routes can be compared from R.
Rcpp::List fieldsOf(const std::vector<FinDate>& dates) {
    Rcpp::IntegerVector month(dates.size()), day(dates.size()), year(dates.size());
    for (size_t i = 0; i < dates.size(); ++i) {
        month[i] = dates[i].getMonth();
        day[i] = dates[i].getDay();
        year[i] = dates[i].getYear();
    }
    return Rcpp::List::create(Rcpp::Named("month") = month, Rcpp::Named("day") = day,
                              Rcpp::Named("year") = year);
}

// Sets the process-wide switch for one call and puts it back, even when the call throws.
class AdjustFebruaryScope {
  public:
    // The initialiser runs before the body, so saved_ holds the old value by the time the switch
    // is overwritten.
    explicit AdjustFebruaryScope(bool value) : saved_(FinDate::adjustFebruary) {
        FinDate::adjustFebruary = value;
    }
    // Puts back the value found on entry rather than a fixed default, so nested scopes unwind
    // correctly in reverse order.
    ~AdjustFebruaryScope() { FinDate::adjustFebruary = saved_; }

  private:
    bool saved_;
};

// Hides the enumeration's type behind int, so that tables for different enumerations fit in one
// map and can be driven by plain R integers.
struct EnumTable {
    std::function<std::string(int)> str;
    std::function<int(std::string)> forText;
    // Not owned: it points at the library's own count variable, so a write through it changes what
    // the library sees.
    int* count;
};

// E is deduced from both function pointers, so a str and a forText of different enumerations will
// not compile together.
template <typename E>
EnumTable enumTableOf(std::string (*str)(E), E (*forText)(std::string), int* count) {
    // The lambdas capture the function pointers by value and stay usable after this function
    // returns. The cast does no range check, so a code outside the enumeration reaches str
    // unchanged.
    return {[str](int v) { return str(static_cast<E>(v)); },
            [forText](std::string s) { return static_cast<int>(forText(s)); }, count};
}

// Looks up the table by the enumeration's name. The returned reference stays valid between calls
// because the map is static and const.
const EnumTable& enumTable(const std::string& name) {
    static const std::map<std::string, EnumTable> tables = {
        {"BondFeature",
         enumTableOf(FinEnum::BondFeature_str, FinEnum::BondFeature_for, &FinEnum::numBondFeature)},
        {"DayCountConvention",
         enumTableOf(FinEnum::DayCountConvention_str, FinEnum::DayCountConvention_for,
                     &FinEnum::numDayCountConvention)},
        {"MonthEndAdjustment",
         enumTableOf(FinEnum::MonthEndAdjustment_str, FinEnum::MonthEndAdjustment_for,
                     &FinEnum::numMonthEndAdjustment)},
        {"AccrualConvention",
         enumTableOf(FinEnum::AccrualConvention_str, FinEnum::AccrualConvention_for,
                     &FinEnum::numAccrualConvention)},
        {"CashFlowType", enumTableOf(FinEnum::CashFlowType_str, FinEnum::CashFlowType_for,
                                     &FinEnum::numCashFlowType)},
        {"CalcMode",
         enumTableOf(FinEnum::CalcMode_str, FinEnum::CalcMode_for, &FinEnum::numCalcMode)}};
    auto it = tables.find(name);
    // Rcpp::stop throws, so the end iterator is never dereferenced below.
    if (it == tables.end()) Rcpp::stop("no such enumeration");
    return it->second;
}

}  // namespace

// Month, day, year and weekday of Julian day numbers, through the static conversion.
// [[Rcpp::export]]
Rcpp::List calendar_fields(Rcpp::IntegerVector jdn) {
    Rcpp::IntegerVector month(jdn.size()), day(jdn.size()), year(jdn.size()), wday(jdn.size());
    for (R_xlen_t i = 0; i < jdn.size(); ++i) {
        // Month, day and year come straight from the Julian day number without building a FinDate.
        tandrel::MonthDayYear mdy = FinDate::jdn2mdy(jdn[i]);
        month[i] = mdy.month;
        day[i] = mdy.day;
        year[i] = mdy.year;
        // The weekday is read from an object, and that constructor takes R day numbers, so the
        // offset has to come off first.
        wday[i] = FinDate(jdn[i] - FinDate::R_Offset).getWeekday();
    }
    return Rcpp::List::create(Rcpp::Named("month") = month, Rcpp::Named("day") = day,
                              Rcpp::Named("year") = year, Rcpp::Named("weekday") = wday);
}

// [[Rcpp::export]]
Rcpp::IntegerVector julian_day(Rcpp::IntegerVector month, Rcpp::IntegerVector day,
                               Rcpp::IntegerVector year) {
    // The result is as long as month. Nothing is recycled, so day and year need at least as many
    // elements.
    Rcpp::IntegerVector out(month.size());
    for (R_xlen_t i = 0; i < month.size(); ++i)
        out[i] = FinDate::mdy2jdn(month[i], day[i], year[i]);
    return out;
}

// The day number, the fields read back and the text of FinDate(month, day, year).
// [[Rcpp::export]]
Rcpp::List constructed(int month, int day, int year) {
    FinDate d(month, day, year);
    // The braces make a one-element vector, so each field is a vector of length one. With the two
    // pushes below, the list reads jdn, month, day, year, text.
    Rcpp::List fields = fieldsOf({d});
    fields.push_front(d.getJDN(), "jdn");
    fields.push_back(tandrel::to_string(d), "text");
    return fields;
}

// [[Rcpp::export]]
Rcpp::IntegerVector days_in_month(Rcpp::IntegerVector month, Rcpp::IntegerVector year) {
    // Sized by month alone; year must be at least as long.
    Rcpp::IntegerVector out(month.size());
    for (R_xlen_t i = 0; i < month.size(); ++i) out[i] = FinDate::daysInMonth(month[i], year[i]);
    return out;
}

// [[Rcpp::export]]
Rcpp::LogicalVector is_leap_year(Rcpp::IntegerVector year) {
    Rcpp::LogicalVector out(year.size());
    for (R_xlen_t i = 0; i < year.size(); ++i) out[i] = FinDate::isLeapYear(year[i]);
    return out;
}

// Fields of FinDate(month, day, year) after `+= days`.
// [[Rcpp::export]]
Rcpp::List fields_after_adding(int month, int day, int year, int days) {
    FinDate d(month, day, year);
    d += days;
    return fieldsOf({d});
}

// [[Rcpp::export]]
Rcpp::List increments(Rcpp::NumericVector date) {
    // Three separate objects, because the operators below modify their operand and one shared date
    // would mix up their effects.
    FinDate post = dateAt(date, 0), pre = dateAt(date, 0), down = dateAt(date, 0);
    FinDate postfixReturned = post++;
    // Comparing addresses shows whether prefix ++ hands back the object itself or a reference to
    // something else. Comparing values could not tell these apart.
    bool prefixReturnsSelf = &++pre == &pre;
    FinDate postfixDownReturned = down--;
    // Copied now because the next statement changes down again. With the usual operator meanings,
    // day 10 gives 9 here and 7 for minusAfter.
    FinDate postfixDownAfter = down;
    FinDate minusAfter = (down -= 2);
    // The last entry reads the date afresh, since post, pre and down have all been modified by
    // this point.
    return Rcpp::List::create(
        Rcpp::Named("postfix_returned") = postfixReturned, Rcpp::Named("postfix_after") = post,
        Rcpp::Named("prefix_after") = pre, Rcpp::Named("prefix_returns_self") = prefixReturnsSelf,
        Rcpp::Named("postfix_down_returned") = postfixDownReturned,
        Rcpp::Named("postfix_down_after") = postfixDownAfter,
        Rcpp::Named("minus_two_after") = minusAfter,
        Rcpp::Named("plus_minus_three") = dateAt(date, 0) + (-3));
}

// The six comparisons of a date built from an R day number with one built from its fields.
// [[Rcpp::export]]
Rcpp::LogicalVector compare_dates(int rdays, int month, int day, int year) {
    // Two construction routes meet here: rdays 0 and the fields 1, 1, 1970 describe the same day,
    // so a disagreement between the routes shows up in the comparisons.
    FinDate a(rdays), b(month, day, year);
    // All six operators are evaluated on the same pair, so R can check them against each other.
    // For equal dates a consistent set gives TRUE for ==, <= and >= and FALSE for the other three.
    return Rcpp::LogicalVector::create(
        Rcpp::Named("==") = a == b, Rcpp::Named("!=") = a != b,
        Rcpp::Named("<") = a<b, Rcpp::Named("<=") = a <= b, Rcpp::Named(">") = a> b,
        Rcpp::Named(">=") = a >= b);
}

// [[Rcpp::export]]
double date_difference(Rcpp::NumericVector a, Rcpp::NumericVector b) {
    // Only the first element of each vector is used, so both must be non-empty.
    return dateAt(a, 0) - dateAt(b, 0);
}

// [[Rcpp::export]]
Rcpp::LogicalVector default_dates_agree() {
    // Compares the default date with R day 0, with the fields 1 January 1970, and with that day's
    // Julian number. The results are unnamed, so a mismatch is identified by its position.
    return Rcpp::LogicalVector::create(FinDate() == FinDate(0), FinDate() == FinDate(1, 1, 1970),
                                       FinDate().getJDN() == FinDate::mdy2jdn(1, 1, 1970));
}

// [[Rcpp::export]]
Rcpp::LogicalVector is_bus_day(Rcpp::NumericVector dates) {
    Rcpp::LogicalVector out(dates.size());
    for (R_xlen_t i = 0; i < dates.size(); ++i) out[i] = dateAt(dates, i).isBusDay();
    return out;
}

// [[Rcpp::export]]
Rcpp::NumericVector roll(Rcpp::NumericVector dates, std::string rule) {
    // Every entry must be a const member without arguments that returns a FinDate. Operations that
    // need arguments, such as nextWeekday, have their own exports for that reason.
    static const std::map<std::string, FinDate (FinDate::*)() const> rules = {
        {"prevBusDay", &FinDate::prevBusDay},
        {"nextBusDay", &FinDate::nextBusDay},
        {"modNextBusDay", &FinDate::modNextBusDay},
        {"modPrevBusDay", &FinDate::modPrevBusDay},
        {"immDate", &FinDate::immDate},
        {"spxDate", &FinDate::spxDate}};
    // An unknown rule makes at() throw std::out_of_range before any date is processed.
    auto member = rules.at(rule);
    return mapDates(dates, [member](const FinDate& d, R_xlen_t) { return (d.*member)(); });
}

// [[Rcpp::export]]
Rcpp::NumericVector next_weekday(Rcpp::NumericVector dates, int weekday) {
    return mapDates(dates,
                    [weekday](const FinDate& d, R_xlen_t) { return d.nextWeekday(weekday); });
}

// [[Rcpp::export]]
Rcpp::NumericVector nth_weekday(Rcpp::NumericVector dates, int n, int weekday) {
    return mapDates(dates,
                    [n, weekday](const FinDate& d, R_xlen_t) { return d.nthWeekday(n, weekday); });
}

// Months are recycled along the dates.
// [[Rcpp::export]]
Rcpp::NumericVector add_months(Rcpp::NumericVector dates, Rcpp::IntegerVector months,
                               bool endOfMonth) {
    // Capturing by reference is fine here because mapDates calls the rule only while it runs and
    // does not keep it.
    return mapDates(dates, [&](const FinDate& d, R_xlen_t i) {
        // With five dates and two months the positions used are 0, 1, 0, 1, 0. An empty months
        // vector is allowed only with empty dates, as the remainder by zero is undefined.
        return d.addMonths(months[i % months.size()], endOfMonth);
    });
}

// Day counts of each pair of dates (rows) under every convention (columns).
// [[Rcpp::export]]
Rcpp::IntegerMatrix day_counts(Rcpp::NumericVector from, Rcpp::NumericVector to,
                               bool adjustFebruary) {
    // Has to exist before the first diffDays call and live until the matrix is filled, so that
    // every cell is computed under the same setting.
    AdjustFebruaryScope scope(adjustFebruary);
    // The count is read at run time, so a change made through set_enum_count for
    // DayCountConvention also changes the number of columns.
    Rcpp::IntegerMatrix out(from.size(), FinEnum::numDayCountConvention);
    Rcpp::CharacterVector names(FinEnum::numDayCountConvention);
    for (int dc = 0; dc < FinEnum::numDayCountConvention; ++dc) {
        // Column dc holds the convention with code dc, so the loop relies on the codes running
        // from 0 without gaps.
        auto convention = static_cast<FinEnum::DayCountConvention>(dc);
        names[dc] = FinEnum::DayCountConvention_str(convention);
        for (R_xlen_t i = 0; i < from.size(); ++i)
            out(i, dc) = FinDate::diffDays(dateAt(from, i), dateAt(to, i), convention);
    }
    Rcpp::colnames(out) = names;
    return out;
}

// [[Rcpp::export]]
bool adjust_february() { return FinDate::adjustFebruary; }

// [[Rcpp::export]]
Rcpp::NumericVector year_fraction(Rcpp::NumericVector from, Rcpp::NumericVector to,
                                  std::string convention, int extraDays) {
    // The text is resolved once, before the loop, so one convention applies to every pair and a
    // lookup that throws does so before anything is computed.
    FinEnum::DayCountConvention dc = FinEnum::DayCountConvention_for(convention);
    Rcpp::NumericVector out(from.size());
    for (R_xlen_t i = 0; i < from.size(); ++i)
        out[i] = FinDate::yearFrac(dateAt(from, i), dateAt(to, i), dc, extraDays);
    return out;
}

// [[Rcpp::export]]
Rcpp::CharacterVector enum_display(std::string enumeration, Rcpp::IntegerVector values) {
    const EnumTable& table = enumTable(enumeration);
    Rcpp::CharacterVector out(values.size());
    // Values are passed on unchecked, which lets R ask for the text of a code outside the
    // enumeration.
    for (R_xlen_t i = 0; i < values.size(); ++i) out[i] = table.str(values[i]);
    return out;
}

// [[Rcpp::export]]
Rcpp::IntegerVector enum_value(std::string enumeration, Rcpp::CharacterVector texts) {
    const EnumTable& table = enumTable(enumeration);
    Rcpp::IntegerVector out(texts.size());
    for (R_xlen_t i = 0; i < texts.size(); ++i)
        out[i] = table.forText(Rcpp::as<std::string>(texts[i]));
    return out;
}

// Sets the searched count of an enumeration and returns the previous one.
// [[Rcpp::export]]
int set_enum_count(std::string enumeration, int count) {
    // Nothing restores the count automatically, unlike the switch held by AdjustFebruaryScope. The
    // caller must pass the returned number back in a second call, or later calls keep seeing the
    // changed count.
    int* target = enumTable(enumeration).count;
    // Read before the overwrite: if the count was 6 and the caller passes 2, the function returns
    // 6.
    int previous = *target;
    *target = count;
    return previous;
}

// [[Rcpp::export]]
int default_adjustment() { return tandrel::defaultAdjustment; }

// [[Rcpp::export]]
int julian_day_of(SEXP x) { return FinDate(x).getJDN(); }

// [[Rcpp::export]]
SEXP date_round_trip(SEXP x) { return Rcpp::wrap(FinDate(x)); }

// [[Rcpp::export]]
SEXP date_as_sexp(SEXP x) { return static_cast<SEXP>(FinDate(x)); }

// [[Rcpp::export]]
Rcpp::NumericVector serial_numbers(Rcpp::NumericVector dates, int type) {
    Rcpp::NumericVector out(dates.size());
    for (R_xlen_t i = 0; i < dates.size(); ++i) {
        FinDate d = dateAt(dates, i);
        out[i] = tandrel::serialNumber(d, static_cast<tandrel::SerialType>(type));
    }
    return out;
}

// [[Rcpp::export]]
Rcpp::NumericVector rcpp_date_serial_numbers(Rcpp::NumericVector dates, int type) {
    Rcpp::NumericVector out(dates.size());
    for (R_xlen_t i = 0; i < dates.size(); ++i) {
        // The argument's type selects the RcppDate overload. The day is truncated just as in
        // dateAt, so results can be compared element by element with serial_numbers.
        RcppDate d(static_cast<int>(dates[i]));
        out[i] = tandrel::serialNumber(d, static_cast<tandrel::SerialType>(type));
    }
    return out;
}

// [[Rcpp::export]]
Rcpp::NumericVector from_serial_numbers(Rcpp::NumericVector serials, int type) {
    std::vector<FinDate> out;
    for (double serial : serials)
        out.push_back(tandrel::fromSerialNumber(serial, static_cast<tandrel::SerialType>(type)));
    return asRDates(out);
}

// [[Rcpp::export]]
Rcpp::NumericVector datetime_serial_numbers(Rcpp::NumericVector seconds, int type) {
    Rcpp::NumericVector out(seconds.size());
    for (R_xlen_t i = 0; i < seconds.size(); ++i) {
        // The seconds stay a double, so a fraction of a second still reaches the conversion.
        RcppDatetime t(seconds[i]);
        out[i] = tandrel::serialNumber(t, static_cast<tandrel::SerialType>(type));
    }
    return out;
}

// Text of each date through operator<<.
// [[Rcpp::export]]
Rcpp::CharacterVector format_dates(Rcpp::NumericVector dates) {
    Rcpp::CharacterVector out(dates.size());
    for (R_xlen_t i = 0; i < dates.size(); ++i) {
        // A fresh stream for each date keeps earlier text and formatting state out of the next
        // element.
        std::ostringstream os;
        os << dateAt(dates, i);
        out[i] = os.str();
    }
    return out;
}

// [[Rcpp::export]]
Rcpp::CharacterVector to_string_dates(Rcpp::NumericVector dates) {
    Rcpp::CharacterVector out(dates.size());
    for (R_xlen_t i = 0; i < dates.size(); ++i) out[i] = tandrel::to_string(dateAt(dates, i));
    return out;
}

// [[Rcpp::export]]
std::string format_julian_day(int jdn) {
    std::ostringstream os;
    os << FinDate(jdn - FinDate::R_Offset);
    return os.str();
}

// What a stream holds after operator<< refused the date.
// [[Rcpp::export]]
std::string text_left_by_failed_print(int jdn) {
    // Declared outside the try block so that its contents can still be read after the exception.
    std::ostringstream os;
    try {
        // Only std::range_error is absorbed; any other exception travels on to R. If printing
        // succeeds, the full text is returned, so the caller must pass a day that is refused.
        os << FinDate(jdn - FinDate::R_Offset);
    } catch (const std::range_error&) {
    }
    return os.str();
}

// [[Rcpp::export]]
Rcpp::List names_of(Rcpp::NumericVector dates) {
    Rcpp::CharacterVector month(dates.size()), weekday(dates.size());
    for (R_xlen_t i = 0; i < dates.size(); ++i) {
        month[i] = dateAt(dates, i).getMonthName();
        weekday[i] = dateAt(dates, i).getWeekdayName();
    }
    return Rcpp::List::create(Rcpp::Named("month") = month, Rcpp::Named("weekday") = weekday);
}

// [[Rcpp::export]]
std::string weekday_name_of_julian_day(int jdn) {
    return FinDate(jdn - FinDate::R_Offset).getWeekdayName();
}

// Runs one enumeration-taking operation with `value` cast to its enumeration, the way a client
// with a stale or computed code would call it.
// [[Rcpp::export]]
void call_with_enumerator(std::string operation, int value) {
    using namespace FinEnum;
    // Fixed operands leave value as the only input that varies between calls of the same
    // operation.
    const FinDate a(0), b(100);
    FinDate date = a;
    RcppDate rcppDate(0);
    RcppDatetime datetime(0.0);
    const auto serial = static_cast<tandrel::SerialType>(value);
    // Built anew on each call, because the lambdas refer to this call's locals and a static map
    // would keep dangling references. Results are discarded: what R observes is whether the
    // operation returns or throws.
    const std::map<std::string, std::function<void()>> operations = {
        {"diffDays", [&] { FinDate::diffDays(a, b, DayCountConvention(value)); }},
        {"yearFrac", [&] { FinDate::yearFrac(a, b, DayCountConvention(value), 0); }},
        {"serialNumber(FinDate)", [&] { tandrel::serialNumber(date, serial); }},
        {"serialNumber(RcppDate)", [&] { tandrel::serialNumber(rcppDate, serial); }},
        {"serialNumber(RcppDatetime)", [&] { tandrel::serialNumber(datetime, serial); }},
        {"fromSerialNumber", [&] { tandrel::fromSerialNumber(0, serial); }},
        {"BondFeature_str", [&] { BondFeature_str(BondFeature(value)); }},
        {"DayCountConvention_str", [&] { DayCountConvention_str(DayCountConvention(value)); }},
        {"MonthEndAdjustment_str", [&] { MonthEndAdjustment_str(MonthEndAdjustment(value)); }},
        {"AccrualConvention_str", [&] { AccrualConvention_str(AccrualConvention(value)); }},
        {"CashFlowType_str", [&] { CashFlowType_str(CashFlowType(value)); }},
        {"CalcMode_str", [&] { CalcMode_str(CalcMode(value)); }}};
    // A misspelt operation makes at() throw std::out_of_range, so it cannot pass for an operation
    // that returned normally.
    operations.at(operation)();
}
