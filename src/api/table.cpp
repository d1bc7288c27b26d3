// The native API table, filled from the list of entries: the one served to clients, and the
// one offered to clients of versions before the layout check when the layouts have changed
// since. The getter that R_init_tandrel registers hands out one of them.
#include <tandrel.h>

#include "export.h"
#include "hooks.h"
#include "native_api.h"
#include "refusal.h"

namespace tandrel {
namespace detail {

namespace {

// The revision the clients of table versions 4 and 5 were built with.
constexpr unsigned kEarlierClientsLayoutRevision = 1;

template <template <typename> class Call, template <typename> class Construction>
struct TableOf {
    static const ApiTable table;
};

template <template <typename> class Call, template <typename> class Construction>
const ApiTable TableOf<Call, Construction>::table = {
    TANDREL_API_VERSION,
    sizeof(ApiTable),
#define TANDREL_API_FUNCTION(slot, R, name, params, args) {&Call<R params>::template call<&name>},
#define TANDREL_API_METHOD(slot, R, Class, name, params, args, qualifiers) \
    {&Call<R(Class::*) params qualifiers>::template call<&Class::name>},
#define TANDREL_API_CONSTRUCTOR(slot, Class, Name, params, args) \
    {&Construction<Class params>::call},
#define TANDREL_API_MEMBER_CONSTRUCTOR(slot, Class, Name, params, args) \
    {&Construction<Class params>::call},
#define TANDREL_API_CONVERSION(slot, Class) \
    {&Call<SEXP (Class::*)() const>::template call < &Class::operator SEXP> },
// Switches are plain values whose address is all a client holds: both tables share them.
#define TANDREL_API_SWITCH(slot, Type, variable) &variable,
#define TANDREL_API_HOOK(slot, Signature, target) {&Call<Signature>::template call<target>},
#define TANDREL_API_REQUEST(slot, Signature, target) {&Export<Signature>::call<target>},
#include <tandrel/api/entries.h>
};

using ServedTable = TableOf<Export, Construct>;
using RefusingTable = TableOf<Refuse, RefuseConstruction>;

}  // namespace

const ApiTable* servedTable() { return &ServedTable::table; }

// Clients from version 6 on ask for the served table through the request entry, which both
// tables carry; earlier clients use whichever table the getter gives them.
void* nativeApiTable() {
    const ApiTable* offered = TANDREL_LAYOUT_REVISION == kEarlierClientsLayoutRevision
                                  ? &ServedTable::table
                                  : &RefusingTable::table;
    return const_cast<ApiTable*>(offered);
}

}  // namespace detail
}  // namespace tandrel
