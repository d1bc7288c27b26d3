// What R sees when it loads the library: the .Call routines, registered with their argument
// counts, and the getter of the native API table, through which client packages reach
// everything else. Dynamic lookup is off: `.Call("cgamma_", ...)` finds the registered name,
// and nothing else in the shared object can be called from R with the wrong arguments.
#include <R_ext/Rdynload.h>
#include <tandrel.h>

#include "api/native_api.h"
#include "call_routines.h"

namespace {

template <typename... Arguments>
constexpr int argumentCount(SEXP (*)(Arguments...)) {
    return sizeof...(Arguments);
}

// R's registration stores every routine as a DL_FUNC; the detour through void (*)() is the
// cast that compilers accept between function pointer types without a warning.
template <typename... Arguments>
DL_FUNC routineAddress(SEXP (*routine)(Arguments...)) {
    return reinterpret_cast<DL_FUNC>(reinterpret_cast<void (*)()>(routine));
}

const R_CallMethodDef callRoutines[] = {
#define TANDREL_REGISTER_ROUTINE(name, params) \
    {#name, routineAddress(&name), argumentCount(&name)},
    TANDREL_CALL_ROUTINES(TANDREL_REGISTER_ROUTINE)
#undef TANDREL_REGISTER_ROUTINE
    {nullptr, nullptr, 0}};

}  // namespace

extern "C" attribute_visible void R_init_tandrel(DllInfo* dll) {
    R_registerRoutines(dll, nullptr, callRoutines, nullptr, nullptr);
    R_useDynamicSymbols(dll, FALSE);
    R_RegisterCCallable("tandrel", TANDREL_API_GETTER, &tandrel::detail::nativeApiTable);
}
