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
            return std::make_shared<const KeptAttributes>(protect(Rf_shallow_duplicate(ATTRIB(x))),
                                                          TYPEOF(x), Rf_xlength(x));
        });
    }

    KeptAttributes(SEXP attributes, int type, R_xlen_t length)
        : attributes_(attributes), type_(type), length_(length) {}

    // Sets the kept attributes on x, which has none yet, in the order they came; an attribute
    // the native copy owns takes native(tag, kept value) instead, unless that is nullptr. On an
    // object of another length than the original (a column cut to the row count), the
    // attributes that describe its elements one by one are left out; on one of another type (a
    // factor's codes read as numbers), its class and levels too. Call it inside a region.
    template <class Native>
    void restoreOn(SEXP x, Native native) const {
        const bool sameType = TYPEOF(x) == type_;
        const bool sameShape = sameType && Rf_xlength(x) == length_;
        for (SEXP a = attributes_; a != R_NilValue; a = CDR(a)) {
            SEXP tag = TAG(a);
            SEXP value = native(tag, CAR(a));
            if (value == nullptr) {
                if (!sameShape && describesElements(tag)) continue;
                if (!sameType && (tag == R_ClassSymbol || tag == R_LevelsSymbol)) continue;
                value = CAR(a);
            }
            Rf_setAttrib(x, tag, value);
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
    static bool describesElements(SEXP tag) {
        return tag == R_NamesSymbol || tag == R_DimSymbol || tag == R_DimNamesSymbol ||
               tag == R_TspSymbol;
    }

    Rcpp::RObject attributes_;
    int type_;  // TYPEOF's
    R_xlen_t length_;
};

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_INTERFACE_KEPT_ATTRIBUTES_H
