// The class attributes that the conversions to R set.
#ifndef TANDREL_SRC_INTERFACE_R_CLASSES_H
#define TANDREL_SRC_INTERFACE_R_CLASSES_H

#include "r_region.h"

namespace tandrel {
namespace detail {

// Sets the class of x to the one string className. Call it inside a region.
void setClass(SEXP x, const char* className);

// Sets the class of x to the two strings first, second. Call it inside a region.
void setClass(SEXP x, const char* first, const char* second, RegionProtect& protect);

// Sets the class of x to datetimeClass: "POSIXt", "POSIXct". Call it inside a region.
void setDatetimeClass(SEXP x, RegionProtect& protect);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_INTERFACE_R_CLASSES_H
