// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

using tandrel::BusinessCalendar;
using tandrel::CDateVector;
using tandrel::FinDate;

namespace {

// The calendar is built in every call, as an R function would build it from its arguments.
template <typename Vector, typename Rule>
Vector overDates(Rcpp::NumericVector dates, Rule rule) {
    const BusinessCalendar target("TARGET");
    const CDateVector in(dates);
    // Elements start uninitialised, so the loop below has to write each one before out is
    // returned.
    Vector out(Rcpp::no_init(in.size()));
    for (int i = 0; i < in.size(); ++i) out[i] = rule(target, in[i]);
    return out;
}

// Marks the vector as an R Date. The class is set on the R object the handle refers to, not on a
// copy, so pass a freshly built result, as the callers here do.
Rcpp::NumericVector asDates(Rcpp::NumericVector days) {
    days.attr("class") = "Date";
    return days;
}

// R counts a Date in days from 1970-01-01, so 1970-01-02 must come out as 1; subtracting R_Offset
// moves the day number to that origin.
double rdays(const FinDate& d) { return d.getJDN() - FinDate::R_Offset; }

}  // namespace

// [[Rcpp::export]]
Rcpp::LogicalVector target_is_bus_day(Rcpp::NumericVector dates) {
    return overDates<Rcpp::LogicalVector>(
        dates, [](const BusinessCalendar& c, const FinDate& d) { return c.isBusDay(d); });
}

// [[Rcpp::export]]
Rcpp::NumericVector target_following(Rcpp::NumericVector dates) {
    return asDates(overDates<Rcpp::NumericVector>(
        dates, [](const BusinessCalendar& c, const FinDate& d) { return rdays(c.following(d)); }));
}

// [[Rcpp::export]]
Rcpp::NumericVector target_add_bus_days(Rcpp::NumericVector dates, int n) {
    return asDates(overDates<Rcpp::NumericVector>(
        dates,
        [n](const BusinessCalendar& c, const FinDate& d) { return rdays(c.addBusDays(d, n)); }));
}

// [[Rcpp::export]]
Rcpp::IntegerVector target_business_days_between(Rcpp::NumericVector start,
                                                 Rcpp::NumericVector end) {
    const BusinessCalendar target("TARGET");
    const CDateVector from(start), to(end);
    // The loop runs to the length of start and recycles nothing: 3 starts with 1 end would read
    // past the end of to.
    if (from.size() != to.size()) Rcpp::stop("date vectors differ in length");
    Rcpp::IntegerVector out(Rcpp::no_init(from.size()));
    for (int i = 0; i < from.size(); ++i) out[i] = target.businessDaysBetween(from[i], to[i]);
    return out;
}
