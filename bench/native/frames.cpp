// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <cstring>
#include <string>
#include <vector>

// [[Rcpp::export]]
SEXP factor_from_strings(Rcpp::CharacterVector x) {
    return tandrel::Factor(Rcpp::as<std::vector<std::string> >(x));
}

// [[Rcpp::export]]
SEXP frame_round_trip(SEXP frame) { return Rcpp::wrap(tandrel::DataFrame(frame)); }

// The least any round trip of double columns must do: copy every column into native memory and
// out into a new R vector, with memcpy.
// [[Rcpp::export]]
SEXP memcpy_round_trip(Rcpp::List frame) {
    const R_xlen_t ncol = frame.size();
    std::vector<std::vector<double> > native(ncol);
    for (R_xlen_t j = 0; j < ncol; ++j) {
        Rcpp::NumericVector column(frame[j]);
        native[j].resize(column.size());
        std::memcpy(native[j].data(), column.begin(), column.size() * sizeof(double));
    }
    Rcpp::List out(ncol);
    for (R_xlen_t j = 0; j < ncol; ++j) {
        Rcpp::NumericVector column(Rcpp::no_init(native[j].size()));
        std::memcpy(column.begin(), native[j].data(), native[j].size() * sizeof(double));
        out[j] = column;
    }
    out.attr("names") = frame.attr("names");
    out.attr("row.names") = frame.attr("row.names");
    out.attr("class") = "data.frame";
    return out;
}
