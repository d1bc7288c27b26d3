// Time series: ZooSeries, the native mirror of R's zoo and zooreg objects, and the validator
// that orders its rows and decides whether it goes back to R as a regular series.
#if !defined(TANDREL_H) && !defined(TANDREL_BUILDING_LIBRARY)
#include <tandrel.h>  // client code takes every family with the definitions that reach the library
#elif !defined(TANDREL_SERIES_H)
#define TANDREL_SERIES_H

#include <tandrel/calendar.h>
#include <tandrel/classic.h>
#include <tandrel/forward.h>
#include <tandrel/interface.h>

#include <memory>
#include <string>
#include <vector>

namespace tandrel {

// The kind of time stamps a series carries; stored in the series as an int.
enum IndexType {
    INDEX_INT = 0,
    INDEX_DOUBLE = 1,
    INDEX_FINDATE = 2,
    INDEX_RCPPDATE = 3,
    INDEX_RCPPDATETIME = 4
};

// A time index with numeric observations: one value per time stamp (vector series) or one row
// of values per time stamp (matrix series), and the frequency asked of the R result. Rows are
// kept in the order they were given; the conversion to R lists them by index.
class ZooSeries : public detail::UseRcppDateSwitch<&detail::ApiTable::zooSeriesUseRcppDate> {
  public:
    // Vector data: one value per index entry; the row count is the number of values.
    ZooSeries(std::vector<double>& data, std::vector<int>& index, double frequency);
    ZooSeries(std::vector<double>& data, std::vector<double>& index, double frequency);
    ZooSeries(std::vector<double>& data, std::vector<FinDate>& index, double frequency);
    ZooSeries(std::vector<double>& data, std::vector<RcppDate>& index, double frequency);
    ZooSeries(std::vector<double>& data, std::vector<RcppDatetime>& index, double frequency);

    // Matrix data, one inner vector per row: the row count is the index length and the column
    // count the length of the first row. Sizes are checked when the series goes back to R.
    ZooSeries(std::vector<std::vector<double> >& data, std::vector<int>& index, double frequency);
    ZooSeries(std::vector<std::vector<double> >& data, std::vector<double>& index,
              double frequency);
    ZooSeries(std::vector<std::vector<double> >& data, std::vector<FinDate>& index,
              double frequency);
    ZooSeries(std::vector<std::vector<double> >& data, std::vector<RcppDate>& index,
              double frequency);
    ZooSeries(std::vector<std::vector<double> >& data, std::vector<RcppDatetime>& index,
              double frequency);

    // Reads an R zoo, zooreg or xts object; the object is left untouched. Its class, column
    // names and other attributes, its index's class and attributes (a time zone, yearmon,
    // xts's tclass) and integer or logical storage of its values go back with it.
    explicit ZooSeries(SEXP x);

    // Each accessor hands out its vector only when the series keeps its data there.
    std::vector<int>& indexInt();
    std::vector<double>& indexDouble();
    std::vector<FinDate>& indexFinDate();
    std::vector<RcppDate>& indexRcppDate();
    std::vector<RcppDatetime>& indexRcppDatetime();
    std::vector<double>& vectorDouble();
    std::vector<std::vector<double> >& matrixDouble();

    const std::vector<int>& indexInt() const;
    const std::vector<double>& indexDouble() const;
    const std::vector<FinDate>& indexFinDate() const;
    const std::vector<RcppDate>& indexRcppDate() const;
    const std::vector<RcppDatetime>& indexRcppDatetime() const;
    const std::vector<double>& vectorDouble() const;
    const std::vector<std::vector<double> >& matrixDouble() const;

    IndexType getIndexType() const { return static_cast<IndexType>(indexType_); }
    double getFrequency() const { return frequency_; }
    bool isMatrix() const { return isMatrix_; }
    bool isZooreg() const { return isZooreg_; }
    int getNrow() const { return nrow_; }
    int getNcol() const { return ncol_; }

    // Raises std::range_error "Invalid call to " + name.
    [[noreturn]] void lookupError(std::string name) const;

    // A new zoo object (zooreg when the frequency passes the regularity test) with the rows in
    // index order. The series itself keeps its stored order.
    operator SEXP() const;

    // The same zoo object, ordering the rows where they are and freeing the native values as
    // soon as they are written, so that a long series is not held twice. The series is left
    // empty, also when the conversion fails.
    // Rcpp::wrap of a temporary or moved-from series calls it.
    SEXP moveToR();

    // Writes the series, in stored order, to the R console.
    void print() const;

    // Read an R "Date" index as RcppDate rather than FinDate. One switch per process, in the
    // library.
#ifdef TANDREL_BUILDING_LIBRARY
    static bool useRcppDate_;
#endif

  private:
    void becomeEmpty() noexcept;

    template <typename T>
    void assignIndex(const std::vector<T>& index, double frequency);

    std::vector<int> indexInt_;
    std::vector<double> indexDouble_;
    std::vector<FinDate> indexFinDate_;
    std::vector<RcppDate> indexRcppDate_;
    std::vector<RcppDatetime> indexRcppDatetime_;
    std::vector<double> vectorDouble_;
    std::vector<std::vector<double> > matrixDouble_;
    int indexType_ = INDEX_INT;
    double frequency_ = 0.0;
    bool isMatrix_ = false;
    bool isZooreg_ = false;
    int nrow_ = 0;
    int ncol_ = 0;
    // What the R object came with beyond its values and index entries.
    std::shared_ptr<const detail::SeriesOrigin> origin_;
};

// Works out, for an index and the data it stamps, the row order (positions listed by ascending
// index value, equal values adjacent in no particular order) and the regularity test against a
// frequency. Index is int, double, FinDate, RcppDate or RcppDatetime; Data is double for a
// vector series and std::vector<double> for a matrix series (one row). Nothing is moved; the
// validator refers to both vectors, which must outlive it.
template <typename Index, typename Data>
class ZooSeriesValidator {
  public:
    // Strict weak order of row positions by their index value. Missing (NaN) values of a
    // numeric or datetime index sort after every other value.
    template <typename T>
    class Comparator {
      public:
        explicit Comparator(const std::vector<T>& index) : index_(index) {}
        bool operator()(int a, int b) const;

      private:
        const std::vector<T>& index_;
    };

    ZooSeriesValidator(const std::vector<Index>& index, const std::vector<Data>& data)
        : index_(index), data_(data) {}

    // Fails with std::range_error unless index and data both hold nrow rows and every matrix
    // row holds ncol values: the conversion and the printing read exactly that many.
    void checkSizes(int nrow, int ncol) const;

    // Positions 0..n-1 of the index, listed by ascending index value.
    std::vector<int> rowOrder() const;

    // True when frequency > 0 and every step between consecutive stored index entries, times
    // the frequency, is a whole number to within 1e-8 or negative; series of fewer than two
    // entries pass.
    bool isRegular(double frequency) const;

  private:
    const std::vector<Index>& index_;
    const std::vector<Data>& data_;
};

// The library holds these instantiations; client code reaches them through the table.
#ifdef TANDREL_BUILDING_LIBRARY
#define TANDREL_SERIES_VALIDATOR_EXTERN(Index)                                  \
    extern template class ZooSeriesValidator<Index, double>;                    \
    extern template class ZooSeriesValidator<Index, std::vector<double> >;      \
    extern template class ZooSeriesValidator<Index, double>::Comparator<Index>; \
    extern template class ZooSeriesValidator<Index, std::vector<double> >::Comparator<Index>;
TANDREL_SERIES_VALIDATOR_EXTERN(int)
TANDREL_SERIES_VALIDATOR_EXTERN(double)
TANDREL_SERIES_VALIDATOR_EXTERN(FinDate)
TANDREL_SERIES_VALIDATOR_EXTERN(RcppDate)
TANDREL_SERIES_VALIDATOR_EXTERN(RcppDatetime)
#undef TANDREL_SERIES_VALIDATOR_EXTERN
#endif

}  // namespace tandrel

namespace Rcpp {
TANDREL_WRAP_BY_CONVERSION(tandrel::ZooSeries)
inline SEXP wrap(tandrel::ZooSeries&& series) { return series.moveToR(); }
}  // namespace Rcpp

#endif  // TANDREL_SERIES_H
