// The one instance of the native API table, filled from the list of entries, and the getter
// that R_init_tandrel registers.
#include <tandrel.h>

#include "export.h"
#include "hooks.h"
#include "native_api.h"

namespace tandrel {
namespace detail {

namespace {

const ApiTable table = {
    TANDREL_API_VERSION,
    sizeof(ApiTable),
#define TANDREL_API_FUNCTION(slot, R, name, params, args) {&Export<R params>::call<&name>},
#define TANDREL_API_METHOD(slot, R, Class, name, params, args, qualifiers) \
    {&Export<R(Class::*) params qualifiers>::call<&Class::name>},
#define TANDREL_API_CONSTRUCTOR(slot, Class, Name, params, args) {&Construct<Class params>::call},
#define TANDREL_API_MEMBER_CONSTRUCTOR(slot, Class, Name, params, args) \
    {&Construct<Class params>::call},
#define TANDREL_API_CONVERSION(slot, Class) \
    {&Export<SEXP (Class::*)() const>::call<&Class::operator SEXP>},
#define TANDREL_API_SWITCH(slot, Type, variable) &variable,
#define TANDREL_API_HOOK(slot, Signature, target) {&Export<Signature>::call<target>},
#include <tandrel/api/entries.h>
};

}  // namespace

// Shaped as R's DL_FUNC, so that it is registered without a cast.
void* nativeApiTable() { return const_cast<ApiTable*>(&table); }

}  // namespace detail
}  // namespace tandrel
