// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

// Reads an R data frame into native columns and hands a new R data frame back.
// [[Rcpp::export]]
SEXP frameRoundTrip(SEXP df) {
    tandrel::DataFrame frame(df);
    return Rcpp::wrap(frame);
}

// [[Rcpp::export]]
void printFactorOf(std::vector<std::string> labels) { tandrel::Factor(labels).print(); }

// Prints the named column of a data frame as its native kind.
// [[Rcpp::export]]
void printColumnOf(SEXP df, std::string name) {
    const tandrel::DataFrame frame(df);
    const std::vector<std::string>& names = frame.getColNames();
    for (std::size_t j = 0; j < names.size(); ++j) {
        if (names[j] == name) frame.getColumns()[j].print();
    }
}
