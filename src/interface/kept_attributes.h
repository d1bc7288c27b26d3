// The attributes an R object came with, held beside its native copy so that the copy goes back
// to R with the same attributes, in the same order.
#ifndef TANDREL_SRC_INTERFACE_KEPT_ATTRIBUTES_H
#define TANDREL_SRC_INTERFACE_KEPT_ATTRIBUTES_H

#include <tandrel/forward.h>

#include <memory>

#include "r_region.h"

namespace tandrel {
namespace detail {

class KeptAttributes {
  public:
    // The attributes of x as R stores them (compact row names stay compact), or nullptr when x
    // has only attributes for which owned(tag, value) is true: those the native copy writes
    // itself, in R's usual order.
    template <class Owned>
    static std::shared_ptr<const KeptAttributes> of(SEXP x, Owned owned) {
        bool ownedOnly = true;
        for (SEXP a = ATTRIB(x); a != R_NilValue; a = CDR(a)) {
            if (!owned(TAG(a), CAR(a))) {
                ownedOnly = false;
                break;
            }
        }
        if (ownedOnly) return nullptr;
        return inRRegion([x](RegionProtect& protect) {
            // Cells of our own: R changes an unshared object's attributes in place.
            return std::make_shared<const KeptAttributes>(protect(Rf_shallow_duplicate(ATTRIB(x))));
        });
    }

    explicit KeptAttributes(SEXP attributes) : attributes_(attributes) {}

    // Sets the kept attributes on x, which has none yet, in the order they came; an attribute
    // the native copy owns takes native(tag, kept value) instead, unless that is nullptr. Call
    // it inside a region.
    template <class Native>
    void restoreOn(SEXP x, Native native) const {
        for (SEXP a = attributes_; a != R_NilValue; a = CDR(a)) {
            SEXP value = native(TAG(a), CAR(a));
            Rf_setAttrib(x, TAG(a), value != nullptr ? value : CAR(a));
        }
    }

    // The kept value of the attribute, or R_NilValue.
    SEXP value(SEXP tag) const {
        for (SEXP a = attributes_; a != R_NilValue; a = CDR(a)) {
            if (TAG(a) == tag) return CAR(a);
        }
        return R_NilValue;
    }

  private:
    Rcpp::RObject attributes_;
};

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_INTERFACE_KEPT_ATTRIBUTES_H
