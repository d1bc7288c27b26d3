// Calling R from library code. R raises an error (an allocation that fails, a coercion it
// refuses) by a long jump, which leaves every C++ frame it crosses without running destructors:
// native copies and Rcpp's protection of the caller's objects would leak for the rest of the
// session. So every call into R that can raise runs inside a region, where such a jump is caught
// and carried across the C++ frames as an exception.
#ifndef TANDREL_SRC_INTERFACE_R_REGION_H
#define TANDREL_SRC_INTERFACE_R_REGION_H

#include <tandrel/forward.h>

#include <exception>
#include <type_traits>
#include <utility>

namespace tandrel {
namespace detail {

// Protects the R objects made inside one region; the region releases them all as it ends.
class RegionProtect {
  public:
    SEXP operator()(SEXP x) {
        Rf_protect(x);
        ++count_;
        return x;
    }
    int count() const { return count_; }
    // Unprotects what was protected since count() gave mark.
    void releaseTo(int mark) {
        Rf_unprotect(count_ - mark);
        count_ = mark;
    }

  private:
    int count_ = 0;
};

// Runs body(protect) under Rcpp's unwind protection and returns what body returns (an R object
// comes back unprotected).
// - An R error or other R jump out of body arrives as Rcpp::LongjumpException, thrown once
//   body's frames are gone: the caller's destructors run, and R resumes its own error at the R
//   boundary (Rcpp's END_RCPP, guardRCall).
// - A C++ exception thrown by body is carried past R's frames and rethrown here.
// Where body calls R, no object with a non-trivial destructor may be alive in the frames it has
// entered, since R leaves them by a long jump: what must outlive a call into R belongs to the
// caller (or to the object being built), and a nested region protects its own calls.
template <typename Body>
auto inRRegion(Body&& body) -> decltype(body(std::declval<RegionProtect&>())) {
    using Result = decltype(body(std::declval<RegionProtect&>()));
    struct Region {
        Body& body;
        RegionProtect protect;
        std::exception_ptr failure;
        std::conditional_t<std::is_void<Result>::value, bool, Result> result;
    } region{body, {}, nullptr, {}};

    Rcpp::unwindProtect(
        [](void* data) -> SEXP {
            Region& r = *static_cast<Region*>(data);
            try {
                if constexpr (std::is_void<Result>::value) {
                    r.body(r.protect);
                } else {
                    r.result = r.body(r.protect);
                }
            } catch (...) {
                r.failure = std::current_exception();
            }
            Rf_unprotect(r.protect.count());
            // Handed to R as well, which holds it until the region is left.
            if constexpr (std::is_same<Result, SEXP>::value) return r.result;
            return R_NilValue;
        },
        &region);
    if (region.failure) std::rethrow_exception(region.failure);
    if constexpr (!std::is_void<Result>::value) return region.result;
}

// read(x), the data pointer of an R vector (REAL, INTEGER, STRING_PTR_RO, ...). An ALTREP
// vector may have to allocate to give it, so it is read in a region.
template <typename Read>
auto dataOf(SEXP x, Read read) -> decltype(read(x)) {
    if (!ALTREP(x)) return read(x);
    return inRRegion([&](RegionProtect&) { return read(x); });
}

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_INTERFACE_R_REGION_H
