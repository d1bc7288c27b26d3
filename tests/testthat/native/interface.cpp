// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <string>
#include <vector>

// [[Rcpp::export]]
std::vector<int> dimsOf(SEXP x) { return tandrel::getRDims(x); }

// Sets dims on a copy of x, so the caller's object stays as it was.
// [[Rcpp::export]]
SEXP withDims(SEXP x, std::vector<int> dims) {
    Rcpp::RObject copy = Rcpp::clone(Rcpp::RObject(x));
    tandrel::setRDims(copy, dims);
    return copy;
}

// Sets dims on x itself, to show that a refused dims vector leaves x as it was.
// [[Rcpp::export]]
void setDimsInPlace(SEXP x, std::vector<int> dims) { tandrel::setRDims(x, dims); }

// [[Rcpp::export]]
std::string intText(int x) { return tandrel::to_string(x); }

// [[Rcpp::export]]
std::string doubleText(double x) { return tandrel::to_string(x); }

// [[Rcpp::export]]
SEXP dateFromDays(int rdays) { return Rcpp::wrap(RcppDate(rdays)); }

// [[Rcpp::export]]
SEXP dateFromParts(int month, int day, int year) { return Rcpp::wrap(RcppDate(month, day, year)); }

// Month, day, year and Julian day number of the date rdays after 1970-01-01.
// [[Rcpp::export]]
Rcpp::IntegerVector dateParts(int rdays) {
    RcppDate date(rdays);
    return Rcpp::IntegerVector::create(date.getMonth(), date.getDay(), date.getYear(),
                                       date.getJDN());
}

// [[Rcpp::export]]
std::string dateText(int rdays) { return tandrel::to_string(RcppDate(rdays)); }

// The comparisons and the difference of two dates: a < b, a == b, a - b.
// [[Rcpp::export]]
Rcpp::List compareDates(int a, int b) {
    RcppDate x(a), y(b);
    return Rcpp::List::create(x < y, x == y, x - y);
}

// [[Rcpp::export]]
SEXP datetimeFromSeconds(double seconds) { return Rcpp::wrap(RcppDatetime(seconds)); }

// [[Rcpp::export]]
std::string datetimeText(double seconds) { return tandrel::to_string(RcppDatetime(seconds)); }

// [[Rcpp::export]]
Rcpp::List compareDatetimes(double a, double b) {
    RcppDatetime x(a), y(b);
    return Rcpp::List::create(x < y, x == y, x - y, x.getFractionalTimestamp());
}

// [[Rcpp::export]]
SEXP doublesThroughVector(SEXP x) { return Rcpp::wrap(RcppVector<double>(x)); }

// [[Rcpp::export]]
SEXP intsThroughVector(SEXP x) { return Rcpp::wrap(RcppVector<int>(x)); }

// [[Rcpp::export]]
double doubleElement(SEXP x, int i) { return RcppVector<double>(x)(i); }

// [[Rcpp::export]]
std::vector<std::string> datetimeClassVector() {
    return std::vector<std::string>(Rcpp::datetimeClass, Rcpp::datetimeClass + 2);
}
