// Access to the library's native API table, for the registration at load.
#ifndef TANDREL_SRC_API_NATIVE_API_H
#define TANDREL_SRC_API_NATIVE_API_H

namespace tandrel {
namespace detail {

// The address of the table, the getter that clients fetch through R_GetCCallable.
void* nativeApiTable();

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_API_NATIVE_API_H
