// The entries of the table handed to clients that predate the layout check (versions 4 and 5)
// once the class layouts have changed since: each fails, before touching its arguments, with
// the error that says to reinstall the client. They mirror Export's shapes so that one list of
// entries fills both tables.
#ifndef TANDREL_SRC_API_REFUSAL_H
#define TANDREL_SRC_API_REFUSAL_H

#include <tandrel/api/table.h>

namespace tandrel {
namespace detail {

// Describes the refusal in *fault and returns nonzero, as a failed entry does.
int refuseEarlierLayout(ApiFault* fault) noexcept;

template <typename Signature>
struct Refuse;

template <typename R, typename... P>
struct Refuse<R(P...)> {
    template <R (*F)(P...)>
    static int call(ApiFault* fault, void*, ApiParam<P>...) noexcept {
        return refuseEarlierLayout(fault);
    }
};

template <typename R, typename C, typename... P>
struct Refuse<R (C::*)(P...)> {
    template <R (C::*F)(P...)>
    static int call(ApiFault* fault, void*, C*, ApiParam<P>...) noexcept {
        return refuseEarlierLayout(fault);
    }
};

template <typename R, typename C, typename... P>
struct Refuse<R (C::*)(P...) const> {
    template <R (C::*F)(P...) const>
    static int call(ApiFault* fault, void*, const C*, ApiParam<P>...) noexcept {
        return refuseEarlierLayout(fault);
    }
};

template <typename Signature>
struct RefuseConstruction;

template <typename C, typename... P>
struct RefuseConstruction<C(P...)> {
    static int call(ApiFault* fault, void*, ApiParam<P>...) noexcept {
        return refuseEarlierLayout(fault);
    }
};

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_API_REFUSAL_H
