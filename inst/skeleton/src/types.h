// Read by the generated RcppExports.cpp, so that tandrel types may appear in exported signatures.
#include <tandrel.h>
