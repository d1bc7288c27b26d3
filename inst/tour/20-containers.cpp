// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <string>
#include <vector>

// Each date as FinDate prints it.
// [[Rcpp::export]]
std::vector<std::string> describeDates(tandrel::CDateVector dates) {
    std::vector<std::string> text;
    for (int i = 0; i < dates.size(); ++i) text.push_back(tandrel::to_string(dates[i]));
    return text;
}

// The same day one month on, month ends kept at month end.
// [[Rcpp::export]]
tandrel::CDateVector oneMonthLater(tandrel::CDateVector dates) {
    for (int i = 0; i < dates.size(); ++i) dates[i] = dates[i].addMonths(1, true);
    return dates;
}

// Each instant as local time with microseconds.
// [[Rcpp::export]]
std::vector<std::string> describeDatetimes(tandrel::CDatetimeVector instants) {
    std::vector<std::string> text;
    for (int i = 0; i < instants.size(); ++i) text.push_back(tandrel::to_string(instants[i]));
    return text;
}

// Every instant moved by the same number of seconds.
// [[Rcpp::export]]
tandrel::CDatetimeVector movedBy(tandrel::CDatetimeVector instants, double seconds) {
    for (int i = 0; i < instants.size(); ++i)
        instants[i] = RcppDatetime(instants[i].getFractionalTimestamp() + seconds);
    return instants;
}

// Each row of the matrix divided by its first value.
// [[Rcpp::export]]
tandrel::CNumericMatrix relativeToFirstColumn(tandrel::CNumericMatrix m) {
    for (int i = 0; i < m.nrow(); ++i) {
        const double first = m(i, 0);
        for (int j = 0; j < m.ncol(); ++j) m(i, j) /= first;
    }
    return m;
}

// The running sum of a numeric vector.
// [[Rcpp::export]]
tandrel::CNumericVector runningSum(tandrel::CNumericVector v) {
    for (int i = 1; i < v.size(); ++i) v[i] += v[i - 1];
    return v;
}
