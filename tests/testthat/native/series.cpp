// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <string>
#include <vector>

using tandrel::FinDate;
using tandrel::ZooSeries;

namespace {

// Sets the process-wide Date switch for one call and puts it back however the call ends.
class RcppDateSwitch {
  public:
    explicit RcppDateSwitch(bool on) : saved_(ZooSeries::useRcppDate_) {
        ZooSeries::useRcppDate_ = on;
    }
    ~RcppDateSwitch() { ZooSeries::useRcppDate_ = saved_; }

  private:
    bool saved_;
};

// Calls use(index) with index built from plain numbers as the named element type: dates from R
// day numbers, datetimes from POSIXct seconds.
template <typename Use>
auto withIndex(const std::string& kind, const Rcpp::NumericVector& values, Use use) {
    auto build = [&](auto make) {
        std::vector<decltype(make(0.0))> index;
        for (double v : values) index.push_back(make(v));
        return use(index);
    };
    if (kind == "int") return build([](double v) { return static_cast<int>(v); });
    if (kind == "double") return build([](double v) { return v; });
    if (kind == "FinDate") return build([](double v) { return FinDate(static_cast<int>(v)); });
    if (kind == "RcppDate") return build([](double v) { return RcppDate(static_cast<int>(v)); });
    if (kind == "RcppDatetime") return build([](double v) { return RcppDatetime(v); });
    Rcpp::stop("unknown index kind " + kind);
}

// The index as numbers: R day numbers for dates, seconds for datetimes.
Rcpp::NumericVector indexNumbers(const ZooSeries& s) {
    Rcpp::NumericVector out;
    switch (s.getIndexType()) {
        case tandrel::INDEX_INT:
            for (int v : s.indexInt()) out.push_back(v);
            break;
        case tandrel::INDEX_DOUBLE:
            for (double v : s.indexDouble()) out.push_back(v);
            break;
        case tandrel::INDEX_FINDATE:
            for (const FinDate& d : s.indexFinDate()) out.push_back(d.getJDN() - FinDate::R_Offset);
            break;
        case tandrel::INDEX_RCPPDATE:
            for (const RcppDate& d : s.indexRcppDate())
                out.push_back(d.getJDN() - FinDate::R_Offset);
            break;
        case tandrel::INDEX_RCPPDATETIME:
            for (const RcppDatetime& t : s.indexRcppDatetime())
                out.push_back(t.getFractionalTimestamp());
            break;
    }
    return out;
}

Rcpp::List describe(const ZooSeries& s) {
    SEXP data = s.isMatrix() ? Rcpp::wrap(s.matrixDouble()) : Rcpp::wrap(s.vectorDouble());
    return Rcpp::List::create(Rcpp::Named("indexType") = static_cast<int>(s.getIndexType()),
                              Rcpp::Named("isZooreg") = s.isZooreg(),
                              Rcpp::Named("frequency") = s.getFrequency(),
                              Rcpp::Named("isMatrix") = s.isMatrix(),
                              Rcpp::Named("nrow") = s.getNrow(), Rcpp::Named("ncol") = s.getNcol(),
                              Rcpp::Named("index") = indexNumbers(s), Rcpp::Named("data") = data);
}

template <typename V>
SEXP length(const V& v) {
    return Rcpp::wrap(static_cast<int>(v.size()));
}

// "describe", "wrap", "print", or the name of an accessor (whose vector length comes back).
SEXP act(ZooSeries& s, const std::string& action) {
    if (action == "describe") return describe(s);
    if (action == "wrap") return Rcpp::wrap(s);
    if (action == "print") {
        s.print();
        return R_NilValue;
    }
    if (action == "halve values") {
        for (double& v : s.vectorDouble()) v /= 2;
        return Rcpp::wrap(s);
    }
    if (action == "indexInt") return length(s.indexInt());
    if (action == "indexDouble") return length(s.indexDouble());
    if (action == "indexFinDate") return length(s.indexFinDate());
    if (action == "indexRcppDate") return length(s.indexRcppDate());
    if (action == "indexRcppDatetime") return length(s.indexRcppDatetime());
    if (action == "vectorDouble") return length(s.vectorDouble());
    if (action == "matrixDouble") return length(s.matrixDouble());
    Rcpp::stop("unknown action " + action);
}

}  // namespace

// Builds a series with a native constructor: data is a numeric vector, or a list of rows for a
// matrix series.
// [[Rcpp::export]]
SEXP nativeSeries(std::string kind, SEXP data, Rcpp::NumericVector index, double frequency,
                  std::string action) {
    ZooSeries s = withIndex(kind, index, [&](auto& idx) {
        if (TYPEOF(data) == VECSXP) {
            auto rows = Rcpp::as<std::vector<std::vector<double> > >(data);
            return ZooSeries(rows, idx, frequency);
        }
        auto values = Rcpp::as<std::vector<double> >(data);
        return ZooSeries(values, idx, frequency);
    });
    return act(s, action);
}

// [[Rcpp::export]]
SEXP fromR(SEXP x, std::string action, bool useRcppDate = false) {
    RcppDateSwitch dates(useRcppDate);
    ZooSeries s(x);
    return act(s, action);
}

// A conversion leaves the series as it was.
// [[Rcpp::export]]
Rcpp::List describeAfterWrap(SEXP x) {
    ZooSeries s(x);
    Rcpp::RObject back = Rcpp::wrap(s);
    return describe(s);
}

// The row order (0-based) and the regularity verdict for an index of the named kind.
// [[Rcpp::export]]
Rcpp::List validate(std::string kind, Rcpp::NumericVector index, double frequency) {
    return withIndex(kind, index, [&](auto& idx) {
        using Index = typename std::decay_t<decltype(idx)>::value_type;
        std::vector<double> data(idx.size());
        tandrel::ZooSeriesValidator<Index, double> validator(idx, data);
        return Rcpp::List::create(Rcpp::Named("order") = validator.rowOrder(),
                                  Rcpp::Named("regular") = validator.isRegular(frequency));
    });
}

// The same series converted by copy and given up by move, and the rows the move leaves.
// [[Rcpp::export]]
Rcpp::List seriesMoved(SEXP x, bool useRcppDate = false) {
    RcppDateSwitch dates(useRcppDate);
    ZooSeries kept(x), given(x);
    Rcpp::RObject copied = Rcpp::wrap(kept);
    Rcpp::RObject moved = Rcpp::wrap(std::move(given));
    return Rcpp::List::create(Rcpp::Named("copied") = copied, Rcpp::Named("moved") = moved,
                              Rcpp::Named("rowsLeft") = given.getNrow());
}
