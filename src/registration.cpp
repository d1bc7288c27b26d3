// What R sees when it loads the library: the .Call routines, registered with their argument
// counts (dynamic lookup stays on, so they can still be called by name), and the getter of the
// native API table, through which client packages reach everything else.
#include <R_ext/Rdynload.h>
#include <tandrel.h>

#include "api/native_api.h"
#include "call_routines.h"

namespace {

template <typename... Arguments>
constexpr int argumentCount(SEXP (*)(Arguments...)) {
    return sizeof...(Arguments);
}

const R_CallMethodDef callRoutines[] = {
#define TANDREL_REGISTER_ROUTINE(name, params) \
    {#name, reinterpret_cast<DL_FUNC>(&name), argumentCount(&name)},
    TANDREL_CALL_ROUTINES(TANDREL_REGISTER_ROUTINE)
#undef TANDREL_REGISTER_ROUTINE
    {nullptr, nullptr, 0}};

}  // namespace

extern "C" attribute_visible void R_init_tandrel(DllInfo* dll) {
    R_registerRoutines(dll, nullptr, callRoutines, nullptr, nullptr);
    R_useDynamicSymbols(dll, TRUE);
    R_RegisterCCallable("tandrel", TANDREL_API_GETTER, &tandrel::detail::nativeApiTable);
}
