// The native API, one entry a line: every function and member that the public headers declare
// and the library defines out of line, and every process-wide switch. The table, the library's
// implementation of it and the client's inline definitions are all produced from this list; it
// has no include guard because each of them includes it with its own definition of the kinds,
// which the end of this file undefines.
//
// The kinds, with names as seen from namespace tandrel (classes to define members of, and the
// names of free functions, qualified from the global namespace):
//   TANDREL_API_FUNCTION(slot, Return, qualified name, (parameters), (arguments))
//       a free function or a static member function
//   TANDREL_API_METHOD(slot, Return, Class, name, (parameters), (arguments), const or nothing)
//   TANDREL_API_CONSTRUCTOR(slot, Class, class name, (parameters), (arguments))
//       the class must be move constructible, or take a detail::Built<Class>&& in a
//       constructor of its own (see FrameColumn)
//   TANDREL_API_MEMBER_CONSTRUCTOR(slot, Class, class name, (parameters), (arguments))
//       the same for a constructor that the library defines for one instance of a class
//       template (Class is that instance)
//   TANDREL_API_CONVERSION(slot, Class)  an `operator SEXP() const`
//   TANDREL_API_SWITCH(slot, Type, variable)  a process-wide switch: the table holds its address
//   TANDREL_API_HOOK(slot, Signature, library function)  anything else (noexcept or
//       [[noreturn]] functions, templates, callbacks): the client's definition is written by
//       hand in tandrel/api/client.h, and calls the entry as the other definitions there do
//   TANDREL_API_REQUEST(slot, Signature, library function)  the entry through which a client
//       asks for the table itself; served even to clients whose layouts are refused
// (arguments) names the parameters in order; `this` is passed for members without naming it.
//
// The rule of the table:
// - Adding a function: declare it in its family header, define it in src/, append its line at
//   the END of this list and raise TANDREL_API_VERSION in tandrel/api/table.h. A client built
//   against version N works with every library of version N or later.
// - Every line below is frozen: never reorder, remove or change one. Clients find each function
//   by its position. A function whose signature must change gets a new line; the old one stays
//   and keeps its meaning. So are the protocol's own types: ApiTable's first two members,
//   ApiFault and the fault kinds (fault.h), ApiClassLayout and ApiRequest (layout.h).
// - Class layouts are part of the contract, since clients allocate the objects they use. Any
//   change of a data member of a class listed in tandrel/api/layout.h, or of a base class, is
//   a layout change: raise TANDREL_LAYOUT_REVISION there (sizes alone do not show a reorder),
//   and list a new client-allocated class at the end of TANDREL_API_LAYOUTS. A client sends its
//   revision and the sizes and alignments its headers give each listed class with its request
//   (requestTable); the library refuses a client whose view differs, with an error that says to
//   reinstall it against the installed tandrel, before any call runs. Clients of versions 4 and
//   5, which predate the request, are served while the revision is still 1 and otherwise get
//   the same error from every function. Member functions, statics and enumerators may be added
//   freely: they are not layout.

// ---- Shape and conversion helpers ---------------------------------------------------------
TANDREL_API_FUNCTION(getRDims, std::vector<int>, tandrel::getRDims, (SEXP x), (x))
TANDREL_API_FUNCTION(setRDims, void, tandrel::setRDims, (SEXP x, const std::vector<int>& dims),
                     (x, dims))

// ---- The classic value types --------------------------------------------------------------
TANDREL_API_CONSTRUCTOR(rcppDateFromDays, RcppDate, RcppDate, (int rdays), (rdays))
TANDREL_API_CONSTRUCTOR(rcppDateFromFields, RcppDate, RcppDate, (int month, int day, int year),
                        (month, day, year))
TANDREL_API_METHOD(rcppDateGetMonth, int, RcppDate, getMonth, (), (), const)
TANDREL_API_METHOD(rcppDateGetDay, int, RcppDate, getDay, (), (), const)
TANDREL_API_METHOD(rcppDateGetYear, int, RcppDate, getYear, (), (), const)
TANDREL_API_HOOK(rcppDateText, std::string(const RcppDate& date), &tandrel::to_string<RcppDate>)
TANDREL_API_HOOK(rcppDatetimeText, std::string(const RcppDatetime& datetime),
                 &tandrel::to_string<RcppDatetime>)

// ---- Numerical routines -------------------------------------------------------------------
TANDREL_API_FUNCTION(cgamma, std::complex<double>, tandrel::cgamma, (std::complex<double> z),
                     (z))
TANDREL_API_FUNCTION(pown, double, tandrel::pown, (double x, int n), (x, n))
TANDREL_API_FUNCTION(fft1dRcpp, Rcpp::ComplexVector, tandrel::fft1d,
                     (Rcpp::ComplexVector z, bool inverse), (z, inverse))
TANDREL_API_FUNCTION(fft1dStd, std::vector<std::complex<double> >, tandrel::fft1d,
                     (std::vector<std::complex<double> > z, bool inverse), (z, inverse))
TANDREL_API_FUNCTION(fft2dRcpp, Rcpp::ComplexMatrix, tandrel::fft2d,
                     (Rcpp::ComplexMatrix z, bool inverse), (z, inverse))
TANDREL_API_FUNCTION(fft2dStd, std::vector<std::vector<std::complex<double> > >, tandrel::fft2d,
                     (std::vector<std::vector<std::complex<double> > > z, bool inverse),
                     (z, inverse))
TANDREL_API_FUNCTION(setulb, void, tandrel::setulb,
                     (int n, int m, double* x, const double* l, const double* u, const int* nbd,
                      double* f, double* g, double factr, const double* pgtol, double* wa,
                      int* iwa, char* task, int iprint, int* lsave, int* isave, double* dsave),
                     (n, m, x, l, u, nbd, f, g, factr, pgtol, wa, iwa, task, iprint, lsave, isave,
                      dsave))
TANDREL_API_CONSTRUCTOR(constrainedMinimizer, tandrel::ConstrainedMinimizer, ConstrainedMinimizer,
                        (int n, double* lower, double* upper), (n, lower, upper))
TANDREL_API_HOOK(constrainedMinimizerMinimize,
                 double(ConstrainedMinimizer* self, ObjectiveCallback objective, void* context),
                 &tandrel::detail::minimizeThroughCallback)
TANDREL_API_HOOK(rootFinderZeroin,
                 double(RootFinder1D* self, Function1DCallback f, void* context, double lower,
                        double upper, double tol, int maxit),
                 &tandrel::detail::zeroinThroughCallback)

// ---- Financial enumerations ---------------------------------------------------------------
TANDREL_API_FUNCTION(bondFeatureStr, std::string, tandrel::FinEnum::BondFeature_str,
                     (FinEnum::BondFeature value), (value))
TANDREL_API_FUNCTION(bondFeatureFor, FinEnum::BondFeature, tandrel::FinEnum::BondFeature_for,
                     (std::string text), (text))
TANDREL_API_FUNCTION(dayCountConventionStr, std::string,
                     tandrel::FinEnum::DayCountConvention_str,
                     (FinEnum::DayCountConvention value), (value))
TANDREL_API_FUNCTION(dayCountConventionFor, FinEnum::DayCountConvention,
                     tandrel::FinEnum::DayCountConvention_for, (std::string text), (text))
TANDREL_API_FUNCTION(monthEndAdjustmentStr, std::string,
                     tandrel::FinEnum::MonthEndAdjustment_str,
                     (FinEnum::MonthEndAdjustment value), (value))
TANDREL_API_FUNCTION(monthEndAdjustmentFor, FinEnum::MonthEndAdjustment,
                     tandrel::FinEnum::MonthEndAdjustment_for, (std::string text), (text))
TANDREL_API_FUNCTION(accrualConventionStr, std::string, tandrel::FinEnum::AccrualConvention_str,
                     (FinEnum::AccrualConvention value), (value))
TANDREL_API_FUNCTION(accrualConventionFor, FinEnum::AccrualConvention,
                     tandrel::FinEnum::AccrualConvention_for, (std::string text), (text))
TANDREL_API_FUNCTION(cashFlowTypeStr, std::string, tandrel::FinEnum::CashFlowType_str,
                     (FinEnum::CashFlowType value), (value))
TANDREL_API_FUNCTION(cashFlowTypeFor, FinEnum::CashFlowType, tandrel::FinEnum::CashFlowType_for,
                     (std::string text), (text))
TANDREL_API_FUNCTION(calcModeStr, std::string, tandrel::FinEnum::CalcMode_str,
                     (FinEnum::CalcMode value), (value))
TANDREL_API_FUNCTION(calcModeFor, FinEnum::CalcMode, tandrel::FinEnum::CalcMode_for,
                     (std::string text), (text))
TANDREL_API_SWITCH(numBondFeature, int, tandrel::FinEnum::numBondFeature)
TANDREL_API_SWITCH(numDayCountConvention, int, tandrel::FinEnum::numDayCountConvention)
TANDREL_API_SWITCH(numMonthEndAdjustment, int, tandrel::FinEnum::numMonthEndAdjustment)
TANDREL_API_SWITCH(numAccrualConvention, int, tandrel::FinEnum::numAccrualConvention)
TANDREL_API_SWITCH(numCashFlowType, int, tandrel::FinEnum::numCashFlowType)
TANDREL_API_SWITCH(numCalcMode, int, tandrel::FinEnum::numCalcMode)
TANDREL_API_SWITCH(defaultAdjustment, int, tandrel::defaultAdjustment)

// ---- FinDate ------------------------------------------------------------------------------
TANDREL_API_SWITCH(adjustFebruary, bool, tandrel::FinDate::adjustFebruary)
TANDREL_API_CONSTRUCTOR(finDateFromFields, tandrel::FinDate, FinDate,
                        (int month, int day, int year), (month, day, year))
TANDREL_API_CONSTRUCTOR(finDateFromR, tandrel::FinDate, FinDate, (SEXP x), (x))
TANDREL_API_CONVERSION(finDateToR, tandrel::FinDate)
TANDREL_API_FUNCTION(finDateMdy2jdn, int, tandrel::FinDate::mdy2jdn,
                     (int month, int day, int year), (month, day, year))
TANDREL_API_FUNCTION(finDateJdn2mdy, MonthDayYear, tandrel::FinDate::jdn2mdy, (int jdn), (jdn))
TANDREL_API_METHOD(finDateRefreshFields, void, tandrel::FinDate, jdn2mdy, (), (), const)
TANDREL_API_FUNCTION(finDateDaysInMonth, int, tandrel::FinDate::daysInMonth,
                     (int month, int year), (month, year))
TANDREL_API_METHOD(finDateGetMonthName, std::string, tandrel::FinDate, getMonthName, (), (),
                   const)
TANDREL_API_METHOD(finDateGetWeekdayName, std::string, tandrel::FinDate, getWeekdayName, (), (),
                   const)
TANDREL_API_METHOD(finDatePrevBusDay, FinDate, tandrel::FinDate, prevBusDay, (), (), const)
TANDREL_API_METHOD(finDateNextBusDay, FinDate, tandrel::FinDate, nextBusDay, (), (), const)
TANDREL_API_METHOD(finDateModNextBusDay, FinDate, tandrel::FinDate, modNextBusDay, (), (), const)
TANDREL_API_METHOD(finDateNextWeekday, FinDate, tandrel::FinDate, nextWeekday, (int weekday),
                   (weekday), const)
TANDREL_API_METHOD(finDateNthWeekday, FinDate, tandrel::FinDate, nthWeekday,
                   (int n, int weekday), (n, weekday), const)
TANDREL_API_METHOD(finDateAddMonths, FinDate, tandrel::FinDate, addMonths,
                   (int months, bool endOfMonth), (months, endOfMonth), const)
TANDREL_API_METHOD(finDateImmDate, FinDate, tandrel::FinDate, immDate, (), (), const)
TANDREL_API_METHOD(finDateSpxDate, FinDate, tandrel::FinDate, spxDate, (), (), const)
TANDREL_API_FUNCTION(finDateDiffDays, int, tandrel::FinDate::diffDays,
                     (FinDate date1, FinDate date2, FinEnum::DayCountConvention dc),
                     (date1, date2, dc))
TANDREL_API_FUNCTION(finDateYearFrac, double, tandrel::FinDate::yearFrac,
                     (FinDate date1, FinDate date2, FinEnum::DayCountConvention dc,
                      int extraDays),
                     (date1, date2, dc, extraDays))
TANDREL_API_HOOK(finDateText, std::string(const FinDate& date), &tandrel::to_string<FinDate>)
TANDREL_API_FUNCTION(serialNumberOfFinDate, double, tandrel::serialNumber,
                     (FinDate& date, SerialType type), (date, type))
TANDREL_API_FUNCTION(serialNumberOfRcppDate, double, tandrel::serialNumber,
                     (RcppDate& date, SerialType type), (date, type))
TANDREL_API_FUNCTION(serialNumberOfRcppDatetime, double, tandrel::serialNumber,
                     (RcppDatetime& datetime, SerialType type), (datetime, type))

// ---- Containers ---------------------------------------------------------------------------
TANDREL_API_HOOK(throwIndexOutOfRange, void(const char* container, int index, std::size_t size),
                 &tandrel::detail::throwIndexOutOfRange)
TANDREL_API_CONSTRUCTOR(cNumericVectorFromR, tandrel::CNumericVector, CNumericVector,
                        (Rcpp::NumericVector v), (v))
TANDREL_API_CONVERSION(cNumericVectorToR, tandrel::CNumericVector)
TANDREL_API_CONSTRUCTOR(cNumericMatrixFromR, tandrel::CNumericMatrix, CNumericMatrix,
                        (Rcpp::NumericMatrix m), (m))
TANDREL_API_CONVERSION(cNumericMatrixToR, tandrel::CNumericMatrix)
TANDREL_API_CONSTRUCTOR(cDateVectorFromR, tandrel::CDateVector, CDateVector,
                        (Rcpp::NumericVector v), (v))
TANDREL_API_CONVERSION(cDateVectorToR, tandrel::CDateVector)
TANDREL_API_CONSTRUCTOR(cDatetimeVectorFromR, tandrel::CDatetimeVector, CDatetimeVector,
                        (Rcpp::NumericVector v), (v))
TANDREL_API_CONVERSION(cDatetimeVectorToR, tandrel::CDatetimeVector)

// ---- Factor -------------------------------------------------------------------------------
TANDREL_API_CONSTRUCTOR(factorFromValues, tandrel::Factor, Factor,
                        (std::vector<std::string> values), (values))
TANDREL_API_CONSTRUCTOR(factorFromR, tandrel::Factor, Factor, (SEXP x), (x))
TANDREL_API_CONSTRUCTOR(factorFromPositions, tandrel::Factor, Factor,
                        (std::vector<int> positions, std::vector<std::string> labels),
                        (positions, labels))
TANDREL_API_CONVERSION(factorToR, tandrel::Factor)
TANDREL_API_METHOD(factorPrint, void, tandrel::Factor, print, (), (), const)
TANDREL_API_METHOD(factorGetLevelIndex, int, tandrel::Factor, getLevelIndex, (int i), (i), const)
TANDREL_API_METHOD(factorGetLevelName, std::string, tandrel::Factor, getLevelName, (int k), (k),
                   const)

// ---- FrameColumn --------------------------------------------------------------------------
TANDREL_API_CONSTRUCTOR(frameColumnOfDoubles, tandrel::FrameColumn, FrameColumn,
                        (std::vector<double> values), (values))
TANDREL_API_CONSTRUCTOR(frameColumnOfInts, tandrel::FrameColumn, FrameColumn,
                        (std::vector<int> values), (values))
TANDREL_API_CONSTRUCTOR(frameColumnOfStrings, tandrel::FrameColumn, FrameColumn,
                        (std::vector<std::string> values), (values))
TANDREL_API_CONSTRUCTOR(frameColumnOfFactor, tandrel::FrameColumn, FrameColumn,
                        (Factor factor), (factor))
TANDREL_API_CONSTRUCTOR(frameColumnOfBools, tandrel::FrameColumn, FrameColumn,
                        (std::vector<bool> values), (values))
TANDREL_API_CONSTRUCTOR(frameColumnOfFinDates, tandrel::FrameColumn, FrameColumn,
                        (std::vector<FinDate> values), (values))
TANDREL_API_CONSTRUCTOR(frameColumnOfRcppDates, tandrel::FrameColumn, FrameColumn,
                        (std::vector<RcppDate> values), (values))
TANDREL_API_CONSTRUCTOR(frameColumnOfRcppDatetimes, tandrel::FrameColumn, FrameColumn,
                        (std::vector<RcppDatetime> values), (values))
TANDREL_API_CONSTRUCTOR(frameColumnCopy, tandrel::FrameColumn, FrameColumn,
                        (const FrameColumn& other), (other))
TANDREL_API_METHOD(frameColumnAssign, FrameColumn&, tandrel::FrameColumn, operator=,
                   (const FrameColumn& other), (other), )
TANDREL_API_HOOK(frameColumnSwap, void (FrameColumn::*)(FrameColumn& other),
                 &tandrel::FrameColumn::swap)
TANDREL_API_METHOD(frameColumnSize, int, tandrel::FrameColumn, size, (), (), const)
TANDREL_API_METHOD(frameColumnPrint, void, tandrel::FrameColumn, print, (), (), const)
TANDREL_API_METHOD(frameColumnDoubles, const std::vector<double>&, tandrel::FrameColumn,
                   getDoubleVec, (), (), const)
TANDREL_API_METHOD(frameColumnDoublesMutable, std::vector<double>&, tandrel::FrameColumn,
                   getDoubleVec, (), (), )
TANDREL_API_METHOD(frameColumnInts, const std::vector<int>&, tandrel::FrameColumn, getIntVec, (),
                   (), const)
TANDREL_API_METHOD(frameColumnIntsMutable, std::vector<int>&, tandrel::FrameColumn, getIntVec,
                   (), (), )
TANDREL_API_METHOD(frameColumnStrings, const std::vector<std::string>&, tandrel::FrameColumn,
                   getStringVec, (), (), const)
TANDREL_API_METHOD(frameColumnStringsMutable, std::vector<std::string>&, tandrel::FrameColumn,
                   getStringVec, (), (), )
TANDREL_API_METHOD(frameColumnBools, const std::vector<bool>&, tandrel::FrameColumn, getBoolVec,
                   (), (), const)
TANDREL_API_METHOD(frameColumnBoolsMutable, std::vector<bool>&, tandrel::FrameColumn, getBoolVec,
                   (), (), )
TANDREL_API_METHOD(frameColumnFinDates, const std::vector<FinDate>&, tandrel::FrameColumn,
                   getFinDateVec, (), (), const)
TANDREL_API_METHOD(frameColumnFinDatesMutable, std::vector<FinDate>&, tandrel::FrameColumn,
                   getFinDateVec, (), (), )
TANDREL_API_METHOD(frameColumnRcppDates, const std::vector<RcppDate>&, tandrel::FrameColumn,
                   getRcppDateVec, (), (), const)
TANDREL_API_METHOD(frameColumnRcppDatesMutable, std::vector<RcppDate>&, tandrel::FrameColumn,
                   getRcppDateVec, (), (), )
TANDREL_API_METHOD(frameColumnRcppDatetimes, const std::vector<RcppDatetime>&,
                   tandrel::FrameColumn, getRcppDatetimeVec, (), (), const)
TANDREL_API_METHOD(frameColumnRcppDatetimesMutable, std::vector<RcppDatetime>&,
                   tandrel::FrameColumn, getRcppDatetimeVec, (), (), )
TANDREL_API_METHOD(frameColumnFactor, const Factor&, tandrel::FrameColumn, getFactor, (), (),
                   const)
TANDREL_API_METHOD(frameColumnFactorMutable, Factor&, tandrel::FrameColumn, getFactor, (), (), )

// ---- DataFrame ----------------------------------------------------------------------------
TANDREL_API_SWITCH(dataFrameUseRcppDate, bool, tandrel::DataFrame::useRcppDate_)
TANDREL_API_CONSTRUCTOR(dataFrameFromR, tandrel::DataFrame, DataFrame, (SEXP x), (x))
TANDREL_API_CONSTRUCTOR(dataFrameFromColumns, tandrel::DataFrame, DataFrame,
                        (std::vector<std::string> rowNames, std::vector<std::string> colNames,
                         std::vector<FrameColumn> columns),
                        (rowNames, colNames, columns))
TANDREL_API_CONVERSION(dataFrameToR, tandrel::DataFrame)

// ---- ZooSeries ----------------------------------------------------------------------------
TANDREL_API_SWITCH(zooSeriesUseRcppDate, bool, tandrel::ZooSeries::useRcppDate_)
TANDREL_API_CONSTRUCTOR(zooSeriesOfIntIndex, tandrel::ZooSeries, ZooSeries,
                        (std::vector<double>& data, std::vector<int>& index, double frequency),
                        (data, index, frequency))
TANDREL_API_CONSTRUCTOR(zooSeriesOfDoubleIndex, tandrel::ZooSeries, ZooSeries,
                        (std::vector<double>& data, std::vector<double>& index, double frequency),
                        (data, index, frequency))
TANDREL_API_CONSTRUCTOR(zooSeriesOfFinDateIndex, tandrel::ZooSeries, ZooSeries,
                        (std::vector<double>& data, std::vector<FinDate>& index,
                         double frequency),
                        (data, index, frequency))
TANDREL_API_CONSTRUCTOR(zooSeriesOfRcppDateIndex, tandrel::ZooSeries, ZooSeries,
                        (std::vector<double>& data, std::vector<RcppDate>& index,
                         double frequency),
                        (data, index, frequency))
TANDREL_API_CONSTRUCTOR(zooSeriesOfRcppDatetimeIndex, tandrel::ZooSeries, ZooSeries,
                        (std::vector<double>& data, std::vector<RcppDatetime>& index,
                         double frequency),
                        (data, index, frequency))
TANDREL_API_CONSTRUCTOR(zooMatrixOfIntIndex, tandrel::ZooSeries, ZooSeries,
                        (std::vector<std::vector<double> >& data, std::vector<int>& index,
                         double frequency),
                        (data, index, frequency))
TANDREL_API_CONSTRUCTOR(zooMatrixOfDoubleIndex, tandrel::ZooSeries, ZooSeries,
                        (std::vector<std::vector<double> >& data, std::vector<double>& index,
                         double frequency),
                        (data, index, frequency))
TANDREL_API_CONSTRUCTOR(zooMatrixOfFinDateIndex, tandrel::ZooSeries, ZooSeries,
                        (std::vector<std::vector<double> >& data, std::vector<FinDate>& index,
                         double frequency),
                        (data, index, frequency))
TANDREL_API_CONSTRUCTOR(zooMatrixOfRcppDateIndex, tandrel::ZooSeries, ZooSeries,
                        (std::vector<std::vector<double> >& data, std::vector<RcppDate>& index,
                         double frequency),
                        (data, index, frequency))
TANDREL_API_CONSTRUCTOR(zooMatrixOfRcppDatetimeIndex, tandrel::ZooSeries, ZooSeries,
                        (std::vector<std::vector<double> >& data,
                         std::vector<RcppDatetime>& index, double frequency),
                        (data, index, frequency))
TANDREL_API_CONSTRUCTOR(zooSeriesFromR, tandrel::ZooSeries, ZooSeries, (SEXP x), (x))
TANDREL_API_METHOD(zooSeriesIndexInt, std::vector<int>&, tandrel::ZooSeries, indexInt, (), (), )
TANDREL_API_METHOD(zooSeriesIndexDouble, std::vector<double>&, tandrel::ZooSeries, indexDouble,
                   (), (), )
TANDREL_API_METHOD(zooSeriesIndexFinDate, std::vector<FinDate>&, tandrel::ZooSeries,
                   indexFinDate, (), (), )
TANDREL_API_METHOD(zooSeriesIndexRcppDate, std::vector<RcppDate>&, tandrel::ZooSeries,
                   indexRcppDate, (), (), )
TANDREL_API_METHOD(zooSeriesIndexRcppDatetime, std::vector<RcppDatetime>&, tandrel::ZooSeries,
                   indexRcppDatetime, (), (), )
TANDREL_API_METHOD(zooSeriesVectorDouble, std::vector<double>&, tandrel::ZooSeries, vectorDouble,
                   (), (), )
TANDREL_API_METHOD(zooSeriesMatrixDouble, std::vector<std::vector<double> >&, tandrel::ZooSeries,
                   matrixDouble, (), (), )
TANDREL_API_METHOD(zooSeriesIndexIntConst, const std::vector<int>&, tandrel::ZooSeries, indexInt,
                   (), (), const)
TANDREL_API_METHOD(zooSeriesIndexDoubleConst, const std::vector<double>&, tandrel::ZooSeries,
                   indexDouble, (), (), const)
TANDREL_API_METHOD(zooSeriesIndexFinDateConst, const std::vector<FinDate>&, tandrel::ZooSeries,
                   indexFinDate, (), (), const)
TANDREL_API_METHOD(zooSeriesIndexRcppDateConst, const std::vector<RcppDate>&, tandrel::ZooSeries,
                   indexRcppDate, (), (), const)
TANDREL_API_METHOD(zooSeriesIndexRcppDatetimeConst, const std::vector<RcppDatetime>&,
                   tandrel::ZooSeries, indexRcppDatetime, (), (), const)
TANDREL_API_METHOD(zooSeriesVectorDoubleConst, const std::vector<double>&, tandrel::ZooSeries,
                   vectorDouble, (), (), const)
TANDREL_API_METHOD(zooSeriesMatrixDoubleConst, const std::vector<std::vector<double> >&,
                   tandrel::ZooSeries, matrixDouble, (), (), const)
TANDREL_API_HOOK(zooSeriesLookupError, void (ZooSeries::*)(std::string name) const,
                 &tandrel::ZooSeries::lookupError)
TANDREL_API_CONVERSION(zooSeriesToR, tandrel::ZooSeries)
TANDREL_API_METHOD(zooSeriesPrint, void, tandrel::ZooSeries, print, (), (), const)

// The validator's members, for every instantiation the library holds: the index as its
// IndexType, the data as a flag (true: one std::vector<double> per row).
TANDREL_API_HOOK(validatorCheckSizes,
                 void(int indexType, bool rowData, const void* index, const void* data, int nrow,
                      int ncol),
                 &tandrel::detail::validatorCheckSizes)
TANDREL_API_HOOK(validatorRowOrder,
                 std::vector<int>(int indexType, bool rowData, const void* index,
                                  const void* data),
                 &tandrel::detail::validatorRowOrder)
TANDREL_API_HOOK(validatorIsRegular,
                 bool(int indexType, bool rowData, const void* index, const void* data,
                      double frequency),
                 &tandrel::detail::validatorIsRegular)
TANDREL_API_HOOK(validatorCompare, bool(int indexType, const void* index, int a, int b),
                 &tandrel::detail::validatorCompare)


// ---- Since version 2 ----------------------------------------------------------------------
TANDREL_API_FUNCTION(classicDateToR, SEXP, tandrel::detail::classicToR, (const RcppDate& date),
                     (date))
TANDREL_API_FUNCTION(classicDatetimeToR, SEXP, tandrel::detail::classicToR,
                     (const RcppDatetime& datetime), (datetime))
TANDREL_API_FUNCTION(classicDoublesToR, SEXP, tandrel::detail::classicToR,
                     (const RcppVector<double>& vector), (vector))
TANDREL_API_FUNCTION(classicIntsToR, SEXP, tandrel::detail::classicToR,
                     (const RcppVector<int>& vector), (vector))
TANDREL_API_MEMBER_CONSTRUCTOR(rcppDoublesFromR, RcppVector<double>, RcppVector, (SEXP x), (x))
TANDREL_API_MEMBER_CONSTRUCTOR(rcppIntsFromR, RcppVector<int>, RcppVector, (SEXP x), (x))

TANDREL_API_FUNCTION(finDateJdnOfRDays, bool, tandrel::FinDate::jdnOfRDays,
                     (double rdays, int& jdn), (rdays, jdn))
TANDREL_API_METHOD(finDateModPrevBusDay, FinDate, tandrel::FinDate, modPrevBusDay, (), (), const)
TANDREL_API_FUNCTION(fromSerialNumber, FinDate, tandrel::fromSerialNumber,
                     (double serial, SerialType type), (serial, type))

TANDREL_API_METHOD(finDateIsBusDayIn, bool, tandrel::FinDate, isBusDay,
                   (const BusinessCalendar& calendar), (calendar), const)
TANDREL_API_METHOD(finDatePrevBusDayIn, FinDate, tandrel::FinDate, prevBusDay,
                   (const BusinessCalendar& calendar), (calendar), const)
TANDREL_API_METHOD(finDateNextBusDayIn, FinDate, tandrel::FinDate, nextBusDay,
                   (const BusinessCalendar& calendar), (calendar), const)
TANDREL_API_METHOD(finDateModNextBusDayIn, FinDate, tandrel::FinDate, modNextBusDay,
                   (const BusinessCalendar& calendar), (calendar), const)
TANDREL_API_METHOD(finDateModPrevBusDayIn, FinDate, tandrel::FinDate, modPrevBusDay,
                   (const BusinessCalendar& calendar), (calendar), const)

TANDREL_API_FUNCTION(businessCalendarBuiltInNames, std::vector<std::string>,
                     tandrel::BusinessCalendar::builtInNames, (), ())
TANDREL_API_CONSTRUCTOR(businessCalendarWeekendsOnly, tandrel::BusinessCalendar,
                        BusinessCalendar, (), ())
TANDREL_API_CONSTRUCTOR(businessCalendarBuiltIn, tandrel::BusinessCalendar, BusinessCalendar,
                        (const std::string& name), (name))
TANDREL_API_CONSTRUCTOR(businessCalendarOf, tandrel::BusinessCalendar, BusinessCalendar,
                        (const std::vector<std::string>& names,
                         const std::vector<FinDate>& added, const std::vector<FinDate>& removed,
                         unsigned weekend),
                        (names, added, removed, weekend))
TANDREL_API_FUNCTION(businessCalendarFromR, BusinessCalendar, tandrel::BusinessCalendar::fromR,
                     (SEXP name, SEXP holidays, SEXP weekend, SEXP remove),
                     (name, holidays, weekend, remove))
TANDREL_API_FUNCTION(businessCalendarJoint, BusinessCalendar, tandrel::BusinessCalendar::joint,
                     (const BusinessCalendar& a, const BusinessCalendar& b), (a, b))
TANDREL_API_METHOD(businessCalendarIsBusDay, bool, tandrel::BusinessCalendar, isBusDay,
                   (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarIsHoliday, bool, tandrel::BusinessCalendar, isHoliday,
                   (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarNextBusDay, FinDate, tandrel::BusinessCalendar, nextBusDay,
                   (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarPrevBusDay, FinDate, tandrel::BusinessCalendar, prevBusDay,
                   (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarFollowing, FinDate, tandrel::BusinessCalendar, following,
                   (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarPreceding, FinDate, tandrel::BusinessCalendar, preceding,
                   (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarModifiedFollowing, FinDate, tandrel::BusinessCalendar,
                   modifiedFollowing, (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarModifiedPreceding, FinDate, tandrel::BusinessCalendar,
                   modifiedPreceding, (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarAddBusDays, FinDate, tandrel::BusinessCalendar, addBusDays,
                   (const FinDate& date, int n), (date, n), const)
TANDREL_API_METHOD(businessCalendarBusinessDaysBetween, int, tandrel::BusinessCalendar,
                   businessDaysBetween, (const FinDate& from, const FinDate& to), (from, to),
                   const)
TANDREL_API_METHOD(businessCalendarHolidays, std::vector<FinDate>, tandrel::BusinessCalendar,
                   holidays, (const FinDate& from, const FinDate& to, bool weekends),
                   (from, to, weekends), const)

// ---- DataFrame's row names, made on first use ----------------------------------------------
TANDREL_API_METHOD(dataFrameRowNames, const std::vector<std::string>&, tandrel::DataFrame,
                   getRowNames, (), (), const)
TANDREL_API_METHOD(dataFrameRowNamesMutable, std::vector<std::string>&, tandrel::DataFrame,
                   getRowNames, (), (), )

// ---- RootFinder1D::zeroin with the function's value returned rather than stored ------------
TANDREL_API_HOOK(rootFinderZeroinValue,
                 double(RootFinder1D* self, Function1DValueCallback f, void* context,
                        const bool* failed, double lower, double upper, double tol, int maxit),
                 &tandrel::detail::zeroinThroughValueCallback)

// ---- Conversions that free the native copy as they write the R object -------------------
TANDREL_API_METHOD(dataFrameMoveToR, SEXP, tandrel::DataFrame, moveToR, (), (), )
TANDREL_API_METHOD(zooSeriesMoveToR, SEXP, tandrel::ZooSeries, moveToR, (), (), )

// ---- Version 6: the table is requested with the client's view of the class layouts ---------
TANDREL_API_REQUEST(requestTable, const ApiTable*(const ApiRequest* request),
                    &tandrel::detail::answerTableRequest)

// ---- Bonds --------------------------------------------------------------------------------
TANDREL_API_FUNCTION(bondDayCountNamed, BondDayCount, tandrel::BondDayCount::named,
                     (const std::string& name), (name))
TANDREL_API_METHOD(bondDayCountName, std::string, tandrel::BondDayCount, name, (), (), const)
TANDREL_API_METHOD(bondDayCountIsThirty360, bool, tandrel::BondDayCount, isThirty360, (), (),
                   const)
TANDREL_API_METHOD(bondDayCountDays, double, tandrel::BondDayCount, days,
                   (const FinDate& a, const FinDate& b), (a, b), const)
TANDREL_API_METHOD(bondDayCountPeriodDays, double, tandrel::BondDayCount, periodDays,
                   (const FinDate& start, const FinDate& end, int frequency),
                   (start, end, frequency), const)
TANDREL_API_METHOD(bondDayCountFraction, double, tandrel::BondDayCount, fraction,
                   (const FinDate& start, const FinDate& end, const FinDate& a, const FinDate& b,
                    int frequency),
                   (start, end, a, b, frequency), const)
TANDREL_API_CONSTRUCTOR(bondOfTerms, tandrel::Bond, Bond, (const BondTerms& terms), (terms))
TANDREL_API_CONSTRUCTOR(bondOfTermsOnCalendar, tandrel::Bond, Bond,
                        (const BondTerms& terms, const BusinessCalendar& calendar,
                         BusDayConvention roll),
                        (terms, calendar, roll))
TANDREL_API_METHOD(bondFeature, FinEnum::BondFeature, tandrel::Bond, feature, (), (), const)
TANDREL_API_METHOD(bondSchedule, std::vector<FinDate>, tandrel::Bond, schedule, (), (), const)
TANDREL_API_METHOD(bondScheduleAfter, std::vector<FinDate>, tandrel::Bond, schedule,
                   (const FinDate& after), (after), const)
TANDREL_API_METHOD(bondCashFlows, std::vector<BondCashFlow>, tandrel::Bond, cashFlows, (), (),
                   const)
TANDREL_API_METHOD(bondCashFlowsAfter, std::vector<BondCashFlow>, tandrel::Bond, cashFlows,
                   (const FinDate& settlement), (settlement), const)
TANDREL_API_METHOD(bondAccrued, double, tandrel::Bond, accrued, (const FinDate& settlement),
                   (settlement), const)
TANDREL_API_METHOD(bondDirtyPrice, double, tandrel::Bond, dirtyPrice,
                   (const FinDate& settlement, double yield), (settlement, yield), const)
TANDREL_API_METHOD(bondCleanPrice, double, tandrel::Bond, cleanPrice,
                   (const FinDate& settlement, double yield), (settlement, yield), const)
TANDREL_API_METHOD(bondYield, double, tandrel::Bond, yield,
                   (const FinDate& settlement, double price, bool clean),
                   (settlement, price, clean), const)
TANDREL_API_METHOD(bondQuote, BondQuote, tandrel::Bond, quote,
                   (const FinDate& settlement, FinEnum::CalcMode mode, double value),
                   (settlement, mode, value), const)
TANDREL_API_METHOD(bondMacaulayDuration, double, tandrel::Bond, macaulayDuration,
                   (const FinDate& settlement, double yield), (settlement, yield), const)
TANDREL_API_METHOD(bondModifiedDuration, double, tandrel::Bond, modifiedDuration,
                   (const FinDate& settlement, double yield), (settlement, yield), const)
TANDREL_API_METHOD(bondConvexity, double, tandrel::Bond, convexity,
                   (const FinDate& settlement, double yield), (settlement, yield), const)

// ---- Round trips: ordered factors and the missing rows of a column -----------------------
TANDREL_API_CONSTRUCTOR(factorFromPositionsOrdered, tandrel::Factor, Factor,
                        (std::vector<int> positions, std::vector<std::string> labels,
                         bool ordered),
                        (positions, labels, ordered))
TANDREL_API_METHOD(frameColumnIsMissing, bool, tandrel::FrameColumn, isMissing, (int i), (i),
                   const)

// ---- Named rolls, periods, month ends and Easter -------------------------------------------
TANDREL_API_METHOD(finDateEndOfMonth, FinDate, tandrel::FinDate, endOfMonth, (), (), const)
TANDREL_API_METHOD(finDateIsEndOfMonth, bool, tandrel::FinDate, isEndOfMonth, (), (), const)
TANDREL_API_FUNCTION(finDateEasterSunday, FinDate, tandrel::FinDate::easterSunday, (int year),
                     (year))
TANDREL_API_METHOD(businessCalendarIsWeekend, bool, tandrel::BusinessCalendar, isWeekend,
                   (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarAdjust, FinDate, tandrel::BusinessCalendar, adjust,
                   (const FinDate& date, BusDayConvention convention), (date, convention), const)
TANDREL_API_METHOD(businessCalendarAdvance, FinDate, tandrel::BusinessCalendar, advance,
                   (const FinDate& date, int n, PeriodUnit unit, BusDayConvention convention,
                    bool endOfMonth),
                   (date, n, unit, convention, endOfMonth), const)
TANDREL_API_METHOD(businessCalendarEndOfMonth, FinDate, tandrel::BusinessCalendar, endOfMonth,
                   (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarIsEndOfMonth, bool, tandrel::BusinessCalendar, isEndOfMonth,
                   (const FinDate& date), (date), const)
TANDREL_API_METHOD(businessCalendarBusinessDays, std::vector<FinDate>, tandrel::BusinessCalendar,
                   businessDays, (const FinDate& from, const FinDate& to), (from, to), const)

#undef TANDREL_API_FUNCTION
#undef TANDREL_API_METHOD
#undef TANDREL_API_CONSTRUCTOR
#undef TANDREL_API_MEMBER_CONSTRUCTOR
#undef TANDREL_API_CONVERSION
#undef TANDREL_API_SWITCH
#undef TANDREL_API_HOOK
#undef TANDREL_API_REQUEST
