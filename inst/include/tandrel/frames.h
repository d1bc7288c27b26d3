// Data frames for native code: Factor, the typed FrameColumn and DataFrame, each a plain native
// copy of its R counterpart that goes back to R through operator SEXP or Rcpp::wrap.
#if !defined(TANDREL_H) && !defined(TANDREL_BUILDING_LIBRARY)
#include <tandrel.h>  // client code takes every family with the definitions that reach the library
#elif !defined(TANDREL_FRAMES_H)
#define TANDREL_FRAMES_H

#include <tandrel/calendar.h>
#include <tandrel/classic.h>
#include <tandrel/forward.h>
#include <tandrel/interface.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tandrel {

namespace detail {

// Defined in the header, as a static member of a class template, so that clients may take its
// address without linking to the library.
template <typename Unused = void>
struct FactorStatics {
    static constexpr int missingLevel = -1;
};

template <typename Unused>
constexpr int FactorStatics<Unused>::missingLevel;

}  // namespace detail

// An R factor: one level position (counted from 0) per observation, and the distinct labels.
// An observation may be missing (R's NA code); its level position is then missingLevel.
class Factor : public detail::FactorStatics<> {
  public:
    Factor() = default;

    // Levels are the distinct values in byte order (not the locale's collation).
    explicit Factor(std::vector<std::string> values);

    // Takes the labels and codes of an R factor as they are, unused levels and their order
    // included. Rejects anything whose class is not exactly "factor" or "ordered", "factor",
    // and codes outside the levels.
    explicit Factor(SEXP x);

    // Level positions counted from 0, or missingLevel; every other position is rejected.
    Factor(std::vector<int> positions, std::vector<std::string> labels);
    Factor(std::vector<int> positions, std::vector<std::string> labels, bool ordered);

    operator SEXP() const;

    void print() const;

    int getNumObservations() const { return static_cast<int>(observations.size()); }
    int getNumLevels() const { return static_cast<int>(levels.size()); }
    bool isMissing(int i) const { return getLevelIndex(i) == missingLevel; }
    // An ordered factor goes back to R with the class "ordered", "factor".
    bool isOrdered() const { return ordered; }

    int getLevelIndex(int i) const;
    std::string getLevelName(int k) const;
    // Every level label, by position.
    const std::vector<std::string>& getLevels() const { return levels; }

  private:
    std::vector<std::int32_t> observations;
    std::vector<std::string> levels;
    bool ordered = false;
};

// The kinds of data-frame column; the values are fixed.
enum COLTYPE : std::int32_t {
    DOUBLE = 0,
    INT = 1,
    STRING = 2,
    FACTOR = 3,
    LOGICAL = 4,
    FINDATE = 5,
    RCPPDATE = 6,
    RCPPDATETIME = 7
};

namespace detail {

// The library's access to what a column keeps for the way back.
struct ColumnRoundTrip;

// A column's kind, with what its R original carried beyond the values: the attributes that go
// back with it, and the rows that were missing where the values cannot say so. One member, so
// that every copy and move of a column carries all of it.
struct ColumnKind {
    // Implicit, so that a column is still made of its COLTYPE.
    ColumnKind(COLTYPE kind) : type(kind) {}  // NOLINT(google-explicit-constructor)
    operator COLTYPE() const { return type; }

    COLTYPE type;
    std::shared_ptr<const KeptAttributes> kept;
    // Ascending rows that were NA in R: a string read as "NA", a logical as true, a date as
    // 1970-01-01.
    std::vector<std::int32_t> missingRows;
};

}  // namespace detail

// One typed column of a DataFrame. It owns exactly one payload, the slot of its kind, and every
// copy is deep.
class FrameColumn {
  public:
    explicit FrameColumn(std::vector<double> values);
    explicit FrameColumn(std::vector<int> values);
    explicit FrameColumn(std::vector<std::string> values);
    explicit FrameColumn(Factor factor);
    explicit FrameColumn(std::vector<bool> values);
    explicit FrameColumn(std::vector<FinDate> values);
    explicit FrameColumn(std::vector<RcppDate> values);
    explicit FrameColumn(std::vector<RcppDatetime> values);

    FrameColumn(const FrameColumn& other);
    // Strong guarantee: if the copy fails, this column is left as it was.
    FrameColumn& operator=(const FrameColumn& other);
    ~FrameColumn();

    void swap(FrameColumn& other) noexcept;

    COLTYPE getColType() const { return colType; }
    // Number of rows: values held, or observations of the factor.
    int size() const;
    // True when row i is missing, and goes back to R as NA: R's NA (or NaN) in a double, int
    // or datetime column, Factor::missingLevel in a factor, and in a string, logical or date
    // column a row that was NA in R and still holds what it was read as ("NA", true,
    // 1970-01-01).
    bool isMissing(int i) const;

    void print() const;

    // Each fails with "Invalid call to <name>" on a column of another kind.
    const std::vector<double>& getDoubleVec() const;
    std::vector<double>& getDoubleVec();
    const std::vector<int>& getIntVec() const;
    std::vector<int>& getIntVec();
    const std::vector<std::string>& getStringVec() const;
    std::vector<std::string>& getStringVec();
    const std::vector<bool>& getBoolVec() const;
    std::vector<bool>& getBoolVec();
    const std::vector<FinDate>& getFinDateVec() const;
    std::vector<FinDate>& getFinDateVec();
    const std::vector<RcppDate>& getRcppDateVec() const;
    std::vector<RcppDate>& getRcppDateVec();
    const std::vector<RcppDatetime>& getRcppDatetimeVec() const;
    std::vector<RcppDatetime>& getRcppDatetimeVec();
    const Factor& getFactor() const;
    Factor& getFactor();

  private:
    // Takes over a column the library built for client code (tandrel/api/client.h).
    explicit FrameColumn(detail::Built<FrameColumn>&& built) noexcept;
    friend struct detail::ColumnRoundTrip;

    detail::ColumnKind colType;
    std::unique_ptr<std::vector<int> > intVec;
    std::unique_ptr<std::vector<double> > doubleVec;
    std::unique_ptr<std::vector<std::string> > stringVec;
    std::unique_ptr<std::vector<bool> > boolVec;
    std::unique_ptr<std::vector<FinDate> > finDateVec;
    std::unique_ptr<std::vector<RcppDate> > rcppDateVec;
    std::unique_ptr<std::vector<RcppDatetime> > rcppDatetimeVec;
    std::unique_ptr<Factor> factorPtr;
};

inline void swap(FrameColumn& a, FrameColumn& b) noexcept { a.swap(b); }

// An R data frame: named, typed columns of equal length and one name per row.
class DataFrame : public detail::UseRcppDateSwitch<&detail::ApiTable::dataFrameUseRcppDate> {
  public:
    // When false (the default) R Date columns become FINDATE columns, when true RCPPDATE. One
    // variable per process, in the library.
#ifdef TANDREL_BUILDING_LIBRARY
    static bool useRcppDate_;
#endif

    // Reads a data frame of any class that inherits from "data.frame" (a tibble, a data.table,
    // ...); the class, the row names as R stores them and every other attribute go back with
    // the frame. A column that no native kind holds exactly is refused by name.
    explicit DataFrame(SEXP x);

    // Rejects a column count that differs from the names, or a column whose length differs
    // from the row names.
    DataFrame(std::vector<std::string> rowNames, std::vector<std::string> colNames,
              std::vector<FrameColumn> columns);

    operator SEXP() const;

    // The same R data frame, freeing each native column as soon as its R column is written,
    // so that a large frame is not held twice. The frame is left empty, also when the
    // conversion fails. Rcpp::wrap of a temporary or moved-from frame calls it.
    SEXP moveToR();

    // R's automatic row names read as "1", "2" and so on; their strings are made on the first
    // call. They go back to R in R's compact form unless a caller changed them; other row
    // names as R stored them (integers stay integers) unless a caller was handed them to
    // change, and then as character.
    const std::vector<std::string>& getRowNames() const;
    std::vector<std::string>& getRowNames();
    const std::vector<std::string>& getColNames() const { return colNames; }
    std::vector<std::string>& getColNames() { return colNames; }
    const std::vector<FrameColumn>& getColumns() const { return columns; }
    std::vector<FrameColumn>& getColumns() { return columns; }

  private:
    // Row names R stores compactly (the numbers 1 to n) are kept as R's count until they are
    // asked for; a caller handed them to change may have changed them.
    enum RowNamesForm : std::int32_t { explicitNames = 0, compactNames = 1 };
    enum RowNamesUse : std::int32_t { namesUnread = 0, namesRead = 1, namesHandedOut = 2 };

    // The R data frame; written(j) is called once column j is in it.
    template <class ColumnWritten>
    SEXP toR(ColumnWritten written) const;
    void becomeEmpty() noexcept;

    std::size_t getNumRows() const;
    // True when the row names go back to R in the compact form they came in.
    bool rowNamesStayCompact() const;

    mutable std::vector<std::string> rowNames;
    std::vector<std::string> colNames;
    std::vector<FrameColumn> columns;
    RowNamesForm rowNamesForm = explicitNames;
    // R's count: negative for automatic row names, positive for 1 to n given as such.
    std::int32_t compactRowCount = 0;
    mutable RowNamesUse rowNamesUse = namesUnread;
    // The frame's attributes as R had them; row names handed out for changing go back as
    // character.
    std::shared_ptr<const detail::KeptAttributes> kept;
};

}  // namespace tandrel

namespace Rcpp {
TANDREL_WRAP_BY_CONVERSION(tandrel::Factor)
TANDREL_WRAP_BY_CONVERSION(tandrel::DataFrame)
inline SEXP wrap(tandrel::DataFrame&& frame) { return frame.moveToR(); }
}  // namespace Rcpp

#endif  // TANDREL_FRAMES_H
