// The class vector of R datetime values, built when the library is loaded.
#include <tandrel/interface.h>

namespace Rcpp {

const std::string datetimeClass[2] = {"POSIXt", "POSIXct"};

}  // namespace Rcpp
