// Access to the library's native API table, for the registration at load and the request entry.
#ifndef TANDREL_SRC_API_NATIVE_API_H
#define TANDREL_SRC_API_NATIVE_API_H

namespace tandrel {
namespace detail {

struct ApiTable;

// The table the getter offers: the served one, or the refusing one for clients that predate the
// layout check when the layouts have changed since. Shaped as R's DL_FUNC, so that it is
// registered without a cast.
void* nativeApiTable();

// The table of the library's functions, for clients whose layouts agree with the library's.
const ApiTable* servedTable();

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_API_NATIVE_API_H
