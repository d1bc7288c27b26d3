// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <memory>
#include <string>
#include <vector>

using tandrel::DataFrame;
using tandrel::Factor;
using tandrel::FinDate;
using tandrel::FrameColumn;

namespace {

// Sets DataFrame::useRcppDate_ for one call and puts it back, also when the call throws.
class RcppDateSwitch {
  public:
    // The old value is saved in the initialiser, before the body overwrites the switch.
    explicit RcppDateSwitch(bool on) : saved_(DataFrame::useRcppDate_) {
        DataFrame::useRcppDate_ = on;
    }
    // Restores the value found on entry, not false, so an enclosing switch keeps its setting.
    ~RcppDateSwitch() { DataFrame::useRcppDate_ = saved_; }

  private:
    bool saved_;
};

// A column of the named kind holding the values of an R vector.
FrameColumn columnOf(SEXP x, const std::string& kind) {
    // Each matching branch returns at once. Rcpp::as converts between numeric types, so an integer
    // vector can also fill a DOUBLE column.
    if (kind == "DOUBLE") return FrameColumn(Rcpp::as<std::vector<double>>(x));
    if (kind == "INT") return FrameColumn(Rcpp::as<std::vector<int>>(x));
    if (kind == "STRING") return FrameColumn(Rcpp::as<std::vector<std::string>>(x));
    if (kind == "FACTOR") return FrameColumn(Factor(x));
    if (kind == "LOGICAL") {
        Rcpp::LogicalVector v(x);
        // R stores logicals as ints and NA is a non-zero one, so NA becomes true here.
        return FrameColumn(std::vector<bool>(v.begin(), v.end()));
    }
    // The remaining kinds all start from numbers, so the conversion comes before their names are
    // tested. With a character vector, an unknown kind therefore fails here and not at the stop
    // below.
    std::vector<double> values = Rcpp::as<std::vector<double>>(x);
    if (kind == "FINDATE") {
        std::vector<FinDate> dates;
        // Truncates to whole days, so 19000.9 gives day 19000.
        for (double v : values) dates.emplace_back(static_cast<int>(v));
        return FrameColumn(dates);
    }
    if (kind == "RCPPDATE") {
        std::vector<RcppDate> dates;
        for (double v : values) dates.emplace_back(static_cast<int>(v));
        return FrameColumn(dates);
    }
    if (kind == "RCPPDATETIME") {
        std::vector<RcppDatetime> times;
        // No cast here: fractional seconds are kept.
        for (double v : values) times.emplace_back(v);
        return FrameColumn(times);
    }
    Rcpp::stop("unknown kind " + kind);
}

// Returns a column to R through a one-column DataFrame.
SEXP columnToR(const FrameColumn& column) {
    std::vector<std::string> rows;
    // One row name per element, counted from 1, so the number of row names agrees with the
    // column's length.
    for (int i = 0; i < column.size(); ++i) rows.push_back(tandrel::to_string(i + 1));
    return Rcpp::wrap(DataFrame(rows, {"x"}, {column}));
}

}  // namespace

// [[Rcpp::export]]
SEXP factorFromStrings(std::vector<std::string> values) { return Rcpp::wrap(Factor(values)); }

// [[Rcpp::export]]
void printFactorFromStrings(std::vector<std::string> values) { Factor(values).print(); }

// [[Rcpp::export]]
SEXP factorRoundTrip(SEXP x) { return Rcpp::wrap(Factor(x)); }

// [[Rcpp::export]]
void printFactor(SEXP x) { Factor(x).print(); }

// [[Rcpp::export]]
Rcpp::List factorCounts(SEXP x) {
    Factor f(x);
    // The list is unnamed: observations come first, levels second.
    return Rcpp::List::create(f.getNumObservations(), f.getNumLevels());
}

// [[Rcpp::export]]
int factorLevelIndex(SEXP x, int i) { return Factor(x).getLevelIndex(i); }

// [[Rcpp::export]]
std::string factorLevelName(SEXP x, int k) { return Factor(x).getLevelName(k); }

// [[Rcpp::export]]
SEXP factorFromPositions(std::vector<int> positions, std::vector<std::string> labels,
                         Rcpp::Nullable<bool> ordered = R_NilValue) {
    // With NULL the two-argument constructor call is used, so the library's own default for
    // ordered takes effect instead of a value chosen here.
    if (ordered.isNull()) return Rcpp::wrap(Factor(positions, labels));
    return Rcpp::wrap(Factor(positions, labels, Rcpp::as<bool>(ordered)));
}

// [[Rcpp::export]]
bool factorIsOrdered(SEXP x) { return Factor(x).isOrdered(); }

// [[Rcpp::export]]
SEXP factorWithNul() { return Rcpp::wrap(Factor({std::string("a\0b", 3)})); }

// [[Rcpp::export]]
void printColumn(SEXP x, std::string kind) { columnOf(x, kind).print(); }

// [[Rcpp::export]]
int columnKind(SEXP x, std::string kind) { return columnOf(x, kind).getColType(); }

// A copy made before the source is changed and then destroyed, printed after both.
// [[Rcpp::export]]
void printCopyAfterSourceGone(SEXP x, std::string kind) {
    // Held on the heap so that it can be destroyed halfway through, while the copies live on.
    std::unique_ptr<FrameColumn> source(new FrameColumn(columnOf(x, kind)));
    FrameColumn copy(*source);
    // Starts as an INT column, so for any other kind the assignment also has to replace contents
    // of a different type.
    FrameColumn assigned(std::vector<int>{7});
    assigned = *source;
    if (kind == "FACTOR") {
        // Changes the source after copying. If a copy shared its storage, "changed" would show up
        // in the printout.
        source->getFactor() = Factor(std::vector<std::string>{"changed"});
    } else if (kind == "DOUBLE") {
        // Needs at least one element. Columns of the other kinds are not modified and are covered
        // only by the destruction below.
        source->getDoubleVec()[0] = -1.0;
    }
    // Destroyed before printing, so a copy that still pointed into the source would be reading
    // freed memory.
    source.reset();
    copy.print();
    assigned.print();
}

// Assigns a DOUBLE column over a FACTOR one, and a column to itself.
// [[Rcpp::export]]
SEXP assignAcrossKinds(SEXP f, Rcpp::NumericVector x) {
    FrameColumn target{Factor(f)};
    FrameColumn source(Rcpp::as<std::vector<double>>(x));
    target = source;
    const FrameColumn& alias = target;
    // alias refers to target itself, so this is a self-assignment, which has to leave the values
    // intact.
    target = alias;
    // Overwrites the source afterwards: a 99 in the returned frame would mean that target shares
    // its storage.
    source.getDoubleVec().assign(1, 99.0);
    try {
        target.getFactor();
        // Rcpp::stop throws a type that is not a std::range_error, so the handler below does not
        // swallow it and the failure reaches R.
        Rcpp::stop("getFactor succeeded on a DOUBLE column");
    } catch (std::range_error&) {
    }
    return columnToR(target);
}

// [[Rcpp::export]]
void callAccessor(SEXP x, std::string kind, std::string accessor) {
    // Being const, the column admits only accessors callable on a const object. The results are
    // dropped, as only a throw matters, and an accessor name not listed here returns quietly.
    const FrameColumn column = columnOf(x, kind);
    if (accessor == "getDoubleVec") column.getDoubleVec();
    if (accessor == "getIntVec") column.getIntVec();
    if (accessor == "getStringVec") column.getStringVec();
    if (accessor == "getBoolVec") column.getBoolVec();
    if (accessor == "getFinDateVec") column.getFinDateVec();
    if (accessor == "getRcppDateVec") column.getRcppDateVec();
    if (accessor == "getRcppDatetimeVec") column.getRcppDatetimeVec();
    if (accessor == "getFactor") column.getFactor();
}

// [[Rcpp::export]]
SEXP dataFrameRoundTrip(SEXP x, bool useRcppDate = false) {
    // Stays alive until the return expression is done, so both reading x and converting back run
    // under the same setting.
    RcppDateSwitch dates(useRcppDate);
    return Rcpp::wrap(DataFrame(x));
}

// [[Rcpp::export]]
Rcpp::List dataFrameParts(SEXP x, bool useRcppDate = false) {
    // Must come before the frame is built, since the setting has to be in force while x is read.
    RcppDateSwitch dates(useRcppDate);
    const DataFrame frame(x);
    Rcpp::IntegerVector kinds;
    for (const FrameColumn& column : frame.getColumns()) kinds.push_back(column.getColType());
    return Rcpp::List::create(Rcpp::Named("kinds") = kinds,
                              Rcpp::Named("colNames") = frame.getColNames(),
                              Rcpp::Named("rowNames") = frame.getRowNames());
}

// Which rows of each column a native caller sees as missing.
// [[Rcpp::export]]
Rcpp::List dataFrameMissing(SEXP x) {
    const DataFrame frame(x);
    Rcpp::List missing;
    for (const FrameColumn& column : frame.getColumns()) {
        Rcpp::LogicalVector rows(column.size());
        // isMissing takes a zero-based row, and the flags keep row order.
        for (int i = 0; i < column.size(); ++i) rows[i] = column.isMissing(i);
        missing.push_back(rows);
    }
    return missing;
}

// [[Rcpp::export]]
void printDataFrameColumns(SEXP x, bool useRcppDate = false) {
    RcppDateSwitch dates(useRcppDate);
    const DataFrame frame(x);
    for (const FrameColumn& column : frame.getColumns()) column.print();
}

// A DataFrame of DOUBLE columns built natively.
// [[Rcpp::export]]
SEXP nativeDataFrame(std::vector<std::string> rowNames, std::vector<std::string> colNames,
                     Rcpp::List values) {
    std::vector<FrameColumn> columns;
    for (R_xlen_t j = 0; j < values.size(); ++j) {
        // Builds each column in place from its vector. Lengths are not compared here, so vectors
        // that disagree with rowNames are handed to the DataFrame as they are.
        columns.emplace_back(Rcpp::as<std::vector<double>>(values[j]));
    }
    return Rcpp::wrap(DataFrame(rowNames, colNames, columns));
}

// Converts a DataFrame read from x back to R after a native caller broke its shape.
// [[Rcpp::export]]
SEXP wrapAfterEdit(SEXP x, std::string edit) {
    DataFrame frame(x);
    // A reference into the frame, so the edits below change the frame itself. An edit name that
    // matches nothing leaves it as read.
    std::vector<FrameColumn>& columns = frame.getColumns();
    if (edit == "drop last column") columns.pop_back();
    if (edit == "extra row name") frame.getRowNames().push_back("extra");
    if (edit == "clear row names") frame.getRowNames().clear();
    // The cast selects the const accessor, while the next edit calls the non-const one without
    // writing. Comparing both results shows whether mutable access alone makes a difference.
    if (edit == "read row names") static_cast<const DataFrame&>(frame).getRowNames();
    if (edit == "touch row names") frame.getRowNames();
    if (edit == "rename first row") frame.getRowNames().front() = "first";
    // Needs a non-empty DOUBLE column first. One column then has one value fewer than there are
    // row names.
    if (edit == "shorten first column") columns.front().getDoubleVec().pop_back();
    if (edit == "shorten factor") {
        // The new factor has a single observation, so the shape is broken unless the frame has
        // exactly one row.
        columns.front().getFactor() = Factor(std::vector<std::string>{"a"});
    }
    if (edit == "lengthen first column") columns.front().getDoubleVec().push_back(0.0);
    // Every row a native caller writes holds a value, even where R had NA.
    if (edit == "fill every row") {
        // Each assign reuses the column's current size, so the shape stays the same and only the
        // contents change. Kinds without a case keep their values.
        for (FrameColumn& column : columns) {
            switch (column.getColType()) {
                case tandrel::STRING:
                    column.getStringVec().assign(column.size(), "x");
                    break;
                case tandrel::LOGICAL:
                    column.getBoolVec().assign(column.size(), false);
                    break;
                case tandrel::FINDATE:
                    column.getFinDateVec().assign(column.size(), FinDate(1));
                    break;
                default:
                    break;
            }
        }
    }
    if (edit == "copy columns") {
        // The copies must be taken before clear(), which destroys the originals. The columns then
        // return in the same order, each having been copied twice.
        const std::vector<FrameColumn> copies = columns;
        columns.clear();
        for (const FrameColumn& column : copies) columns.push_back(column);
    }
    return Rcpp::wrap(frame);
}

// The same frame converted by copy and given up by move, and what the move leaves behind; a
// broken shape makes the move fail.
// [[Rcpp::export]]
Rcpp::List dataFrameMoved(SEXP x, bool breakShape) {
    // Read separately from x, so giving one up cannot disturb the other.
    DataFrame kept(x), given(x);
    // Only given is broken: a three-row frame now has four row names, while kept still converts
    // normally.
    if (breakShape) given.getRowNames().push_back("extra");
    // kept is converted before the move is tried. moved starts as NULL and stays so if the move
    // throws.
    Rcpp::RObject copied = Rcpp::wrap(kept), moved;
    std::string error;
    try {
        // std::move offers the frame as an rvalue, which allows the conversion to take its
        // contents instead of copying them.
        moved = Rcpp::wrap(std::move(given));
    } catch (const std::exception& e) {
        error = e.what();
    }
    // given is inspected after the move on purpose, so the two sizes report what is left in it
    // after success and after failure alike.
    return Rcpp::List::create(
        Rcpp::Named("copied") = copied, Rcpp::Named("moved") = moved, Rcpp::Named("error") = error,
        Rcpp::Named("columnsLeft") = static_cast<int>(given.getColumns().size()),
        Rcpp::Named("rowsLeft") = static_cast<int>(given.getRowNames().size()));
}
