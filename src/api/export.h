// The library's side of a table entry: a noexcept function that runs the real one and turns
// whatever it throws into a fault record of the caller's (tandrel/api/fault.h).
#ifndef TANDREL_SRC_API_EXPORT_H
#define TANDREL_SRC_API_EXPORT_H

#include <tandrel/api/table.h>

#include <new>
#include <type_traits>
#include <utility>

// The wrappers below are a try block around one call: inlined, an entry costs its caller the
// one pointer call and nothing more, instead of a chain of calls that pass every argument on.
#if defined(__GNUC__)
#define TANDREL_INLINE_WRAPPER inline __attribute__((always_inline))
#else
#define TANDREL_INLINE_WRAPPER inline
#endif

namespace tandrel {
namespace detail {

// Leaves what compute() returns where the caller's ResultSlot expects it: a value built in
// place, the address for a reference, nothing for void.
template <typename R, typename Compute>
TANDREL_INLINE_WRAPPER void deliver(void* result, Compute&& compute) {
    if constexpr (std::is_void_v<R>) {
        compute();
    } else if constexpr (std::is_reference_v<R>) {
        *static_cast<std::remove_reference_t<R>**>(result) = &compute();
    } else {
        ::new (result) R(compute());
    }
}

template <typename Compute>
TANDREL_INLINE_WRAPPER int guarded(ApiFault* fault, Compute&& compute) noexcept {
    try {
        compute();
        return 0;
    } catch (...) {
        recordFault(fault);
        return 1;
    }
}

template <typename Signature>
struct Export;

template <typename R, typename... P>
struct Export<R(P...)> {
    template <R (*F)(P...)>
    static int call(ApiFault* fault, void* result, ApiParam<P>... params) noexcept {
        return guarded(fault, [&] {
            deliver<R>(result, [&]() -> R { return F(std::forward<P>(params)...); });
        });
    }
};

template <typename R, typename C, typename... P>
struct Export<R (C::*)(P...)> {
    template <R (C::*F)(P...)>
    static int call(ApiFault* fault, void* result, C* self, ApiParam<P>... params) noexcept {
        return guarded(fault, [&] {
            deliver<R>(result, [&]() -> R { return (self->*F)(std::forward<P>(params)...); });
        });
    }
};

template <typename R, typename C, typename... P>
struct Export<R (C::*)(P...) const> {
    template <R (C::*F)(P...) const>
    static int call(ApiFault* fault, void* result, const C* self, ApiParam<P>... params) noexcept {
        return guarded(fault, [&] {
            deliver<R>(result, [&]() -> R { return (self->*F)(std::forward<P>(params)...); });
        });
    }
};

// A constructor entry builds the object in the caller's storage.
template <typename Signature>
struct Construct;

template <typename C, typename... P>
struct Construct<C(P...)> {
    static int call(ApiFault* fault, void* where, ApiParam<P>... params) noexcept {
        return guarded(fault, [&] { ::new (where) C(std::forward<P>(params)...); });
    }
};

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_API_EXPORT_H
