// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <string>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Arguments arrive through Rcpp::as and results leave through Rcpp::wrap, as in a client.
// [[Rcpp::export]]
tandrel::CNumericVector numericVectorRoundTrip(tandrel::CNumericVector v) { return v; }

// [[Rcpp::export]]
SEXP scaledVector(Rcpp::NumericVector x, double factor) {
    tandrel::CNumericVector v(x);
    for (int i = 0; i < v.size(); ++i) v[i] *= factor;
    return v;
}

// [[Rcpp::export]]
double vectorElement(Rcpp::NumericVector x, int i) { return tandrel::CNumericVector(x)[i]; }

// [[Rcpp::export]]
tandrel::CNumericMatrix numericMatrixRoundTrip(tandrel::CNumericMatrix m) { return m; }

// The stored rows, each as a numeric vector.
// [[Rcpp::export]]
Rcpp::List matrixRows(Rcpp::NumericMatrix x) {
    tandrel::CNumericMatrix m(x);
    Rcpp::List rows(m.nrow());
    for (int i = 0; i < m.nrow(); ++i) rows[i] = Rcpp::wrap(m.row(i));
    return rows;
}

// [[Rcpp::export]]
double matrixElement(Rcpp::NumericMatrix x, int i, int j) {
    return tandrel::CNumericMatrix(x)(i, j);
}

// The matrix after its rows were moved into another one, and that other one.
// [[Rcpp::export]]
Rcpp::List movedFromMatrix(Rcpp::NumericMatrix x) {
    tandrel::CNumericMatrix m(x);
    tandrel::CNumericMatrix taken(std::move(m));
    return Rcpp::List::create(m, taken);
}

// Gives row i `extra` more (or fewer) values, filled with -1, before converting back.
// [[Rcpp::export]]
SEXP raggedMatrix(Rcpp::NumericMatrix x, int i, int extra) {
    tandrel::CNumericMatrix m(x);
    std::vector<double>& row = m.row(i);
    row.resize(row.size() + extra, -1.0);
    return m;
}

// [[Rcpp::export]]
tandrel::CDateVector dateVectorRoundTrip(tandrel::CDateVector dates) { return dates; }

// Julian day number and printed form of every element.
// [[Rcpp::export]]
Rcpp::DataFrame dateVectorContents(Rcpp::NumericVector x) {
    tandrel::CDateVector dates(x);
    Rcpp::IntegerVector jdn(dates.size());
    Rcpp::CharacterVector text(dates.size());
    for (int i = 0; i < dates.size(); ++i) {
        jdn[i] = dates[i].getJDN();
        text[i] = tandrel::to_string(dates[i]);
    }
    return Rcpp::DataFrame::create(Rcpp::Named("jdn") = jdn, Rcpp::Named("text") = text);
}

// [[Rcpp::export]]
SEXP shiftedDates(Rcpp::NumericVector x, int days) {
    tandrel::CDateVector dates(x);
    for (int i = 0; i < dates.size(); ++i) dates[i] += days;
    return dates;
}

// [[Rcpp::export]]
tandrel::CDatetimeVector datetimeVectorRoundTrip(tandrel::CDatetimeVector instants) {
    return instants;
}

// [[Rcpp::export]]
std::vector<std::string> datetimeVectorText(Rcpp::NumericVector x) {
    tandrel::CDatetimeVector instants(x);
    std::vector<std::string> text;
    for (int i = 0; i < instants.size(); ++i) text.push_back(tandrel::to_string(instants[i]));
    return text;
}

// [[Rcpp::export]]
double datetimeElement(Rcpp::NumericVector x, int i) {
    return tandrel::CDatetimeVector(x)[i].getFractionalTimestamp();
}

// Bytes that the C library's allocator has handed out and not had back, or NA where it cannot
// tell.
// [[Rcpp::export]]
double nativeBytesInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
#else
    return NA_REAL;
#endif
}
