// The native API table: every function of the public headers that the library defines out of
// line, and the address of every process-wide switch, in one struct that the library registers
// with R_RegisterCCallable when it is loaded. Client packages reach the library only through it:
// no link against tandrel's shared object, whichever library directory it was loaded from.
#ifndef TANDREL_API_TABLE_H
#define TANDREL_API_TABLE_H

#include <tandrel/api/fault.h>

#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Raised by one whenever entries are appended to tandrel/api/entries.h. A client built against
// version N works with any library whose table has version N or later.
#define TANDREL_API_VERSION 6

// The name under which the library registers the getter of its table.
#define TANDREL_API_GETTER "native_api"

namespace tandrel {
namespace detail {

// How a parameter crosses the table: an object the function takes by value is passed by
// rvalue reference and moved (or copied) once, into the function itself; everything else as
// declared.
template <typename P>
using ApiParam = typename std::conditional<std::is_class<P>::value, P&&, P>::type;

// One entry of the table: a library function that never throws. It returns 0 after writing its
// result (if any) to `result`, or describes what went wrong in *fault and returns nonzero.
// Member functions take the object first.
template <typename Signature>
struct ApiEntry;

template <typename R, typename... P>
struct ApiEntry<R(P...)> {
    int (*call)(ApiFault* fault, void* result, ApiParam<P>... params);
};

template <typename R, typename C, typename... P>
struct ApiEntry<R (C::*)(P...)> {
    int (*call)(ApiFault* fault, void* result, C* self, ApiParam<P>... params);
};

template <typename R, typename C, typename... P>
struct ApiEntry<R (C::*)(P...) const> {
    int (*call)(ApiFault* fault, void* result, const C* self, ApiParam<P>... params);
};

// A caller's function that the library calls back, as a plain function of the caller's own
// DLL that catches everything and reports failure by a nonzero result.
using ObjectiveCallback = int (*)(void* context, int n, double* x, double* f, double* g);
using Function1DCallback = int (*)(void* context, double x, double* value);
// The root finder's callback since version 4: the value comes back in a register, and a failure
// as NaN with *failed set, which costs the library nothing beyond its own check for NaN.
using Function1DValueCallback = double (*)(void* context, double x);

// An object that a constructor entry built in the caller's storage (tandrel/api/client.h).
template <typename T>
class Built;

struct ApiTable {
    std::uint32_t version;
    std::uint32_t size;  // sizeof(ApiTable) as the library was built

#define TANDREL_API_FUNCTION(slot, R, name, params, args) ApiEntry<R params> slot;
#define TANDREL_API_METHOD(slot, R, Class, name, params, args, qualifiers) \
    ApiEntry<R(Class::*) params qualifiers> slot;
#define TANDREL_API_CONSTRUCTOR(slot, Class, Name, params, args) ApiEntry<Class params> slot;
#define TANDREL_API_MEMBER_CONSTRUCTOR(slot, Class, Name, params, args) \
    ApiEntry<Class params> slot;
#define TANDREL_API_CONVERSION(slot, Class) ApiEntry<SEXP (Class::*)() const> slot;
#define TANDREL_API_SWITCH(slot, Type, variable) Type* slot;
#define TANDREL_API_HOOK(slot, Signature, target) ApiEntry<Signature> slot;
#include <tandrel/api/entries.h>
};

#ifndef TANDREL_BUILDING_LIBRARY

// The loaded library's table, fetched once per client; defined in tandrel/api/client.h.
inline const ApiTable& api();

// Stands for a process-wide switch of the library in client code: it reads and writes the one
// variable of the loaded tandrel, and binds to a reference or pointer of the switch's type.
template <typename T, T* ApiTable::*Slot>
class Switch {
  public:
    constexpr Switch() {}
    Switch(const Switch&) = delete;
    Switch& operator=(const Switch&) = delete;

    operator T&() const { return *(api().*Slot); }
    T* operator&() const { return api().*Slot; }
    const Switch& operator=(T value) const {
        *(api().*Slot) = value;
        return *this;
    }
};

#endif  // TANDREL_BUILDING_LIBRARY

// The base through which DataFrame and ZooSeries have their useRcppDate_ switch in client code:
// a static member of a class template, so that the header can define it. The library declares
// the real variable in the class itself; the base is there too, and empty, so that both see
// the same class.
template <bool* ApiTable::*Slot>
struct UseRcppDateSwitch {
#ifndef TANDREL_BUILDING_LIBRARY
    static const Switch<bool, Slot> useRcppDate_;
#endif
};

#ifndef TANDREL_BUILDING_LIBRARY
template <bool* ApiTable::*Slot>
const Switch<bool, Slot> UseRcppDateSwitch<Slot>::useRcppDate_{};
#endif

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_API_TABLE_H
