// The client's side of the native API: fetching the loaded library's table, and the inline
// definition of every out-of-line function of the public headers as a call through it. The
// umbrella header includes this after the family headers; a client never includes it itself.
#ifndef TANDREL_API_CLIENT_H
#define TANDREL_API_CLIENT_H

#ifdef TANDREL_BUILDING_LIBRARY
#error "tandrel/api/client.h is for client code; the library defines these functions itself"
#endif

#include <exception>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tandrel {
namespace detail {

// ---- Finding the table --------------------------------------------------------------------

[[noreturn]] inline void refuseApiVersion(std::uint32_t loaded) {
    throw std::runtime_error(
        "tandrel: this code was built against version " + std::to_string(TANDREL_API_VERSION) +
        " of tandrel's native API, but the loaded tandrel provides version " +
        std::to_string(loaded) +
        ": install a newer tandrel, or reinstall this package against the tandrel in use");
}

// Loads tandrel's namespace first, since a client may run before anything has (a sourceCpp
// build taken from its cache, a package that does not import tandrel). R's errors on the way
// arrive as an exception rather than jumping over C++ frames; no frame they leave has a
// destructor to run.
inline const ApiTable* fetchApiTable() {
    struct Lookup {
        DL_FUNC getter;
        static SEXP run(void* data) {
            SEXP name = PROTECT(Rf_mkString("tandrel"));
            R_FindNamespace(name);
            UNPROTECT(1);
            static_cast<Lookup*>(data)->getter = R_GetCCallable("tandrel", TANDREL_API_GETTER);
            return R_NilValue;
        }
    } lookup{nullptr};
    Rcpp::unwindProtect(&Lookup::run, &lookup);
    // The getter's table is only trusted for its version and for the request: the library
    // serves the table itself once it has seen that this code's class layouts are its own.
    const ApiTable* offered = static_cast<const ApiTable*>(lookup.getter());
    if (offered->version < TANDREL_API_VERSION) refuseApiVersion(offered->version);
    const ApiRequest request = {static_cast<std::uint32_t>(sizeof(ApiRequest)),
                                TANDREL_API_VERSION,
                                TANDREL_LAYOUT_REVISION,
                                CompiledLayouts<>::count,
                                CompiledLayouts<>::list,
                                TANDREL_PACKAGE_VERSION};
    ApiFault refusal;
    const ApiTable* table = nullptr;
    if (offered->requestTable.call(&refusal, &table, &request) != 0) rethrowFault(refusal);
    if (table->size < sizeof(ApiTable)) refuseApiVersion(table->version);
    return table;
}

// Where a client keeps the table once fetched: constant-initialised, so reading it needs no
// guard, and the first call's fetch stays out of every caller's code.
inline const ApiTable*& apiTableCache() {
    static const ApiTable* table = nullptr;
    return table;
}

#if defined(__GNUC__)
__attribute__((noinline, cold))
#endif
inline const ApiTable&
fetchApiTableOnce() {
    const ApiTable* table = fetchApiTable();
    apiTableCache() = table;
    return *table;
}

inline const ApiTable& api() {
    const ApiTable* table = apiTableCache();
    return table != nullptr ? *table : fetchApiTableOnce();
}

// ---- Calling an entry ---------------------------------------------------------------------

// Where the library leaves what a function returns.
template <typename T>
class ResultSlot {
  public:
    void* where() { return &storage_; }
    T take() {
        T* value = static_cast<T*>(where());
        T result(std::move(*value));
        value->~T();
        return result;
    }

  private:
    typename std::aligned_storage<sizeof(T), alignof(T)>::type storage_;
};

template <typename T>
class ResultSlot<T&> {
  public:
    void* where() { return &pointer_; }
    T& take() { return *pointer_; }

  private:
    T* pointer_ = nullptr;
};

template <>
class ResultSlot<void> {
  public:
    void* where() { return nullptr; }
    void take() {}
};

// Throws what a failed call describes; the exception a callback threw when the library reports
// that a callback failed.
[[noreturn]] inline void rethrowCallFault(const ApiFault& fault,
                                          const std::exception_ptr* callbackError) {
    if (fault.kind == kFaultCallback && callbackError != nullptr && *callbackError)
        std::rethrow_exception(*callbackError);
    rethrowFault(fault);
}

// An entry ready to be called with the caller's arguments, each passed on as the entry's
// parameter type says: by-value parameters are moved from, references passed along.
template <typename Signature>
class Bound;

template <typename R, typename... P>
class Bound<R(P...)> {
  public:
    Bound(const ApiEntry<R(P...)>& entry, const std::exception_ptr* callbackError)
        : entry_(entry), callbackError_(callbackError) {}

    template <typename... A>
    R operator()(A&&... args) const {
        ApiFault fault;
        ResultSlot<R> result;
        if (entry_.call(&fault, result.where(), std::forward<P>(args)...) != 0)
            rethrowCallFault(fault, callbackError_);
        return result.take();
    }

  private:
    const ApiEntry<R(P...)>& entry_;
    const std::exception_ptr* callbackError_;
};

template <typename R, typename C, typename Self, typename... P>
class BoundMember {
  public:
    template <typename Entry>
    BoundMember(const Entry& entry, Self* self) : call_(entry.call), self_(self) {}

    template <typename... A>
    R operator()(A&&... args) const {
        ApiFault fault;
        ResultSlot<R> result;
        if (call_(&fault, result.where(), self_, std::forward<P>(args)...) != 0)
            rethrowCallFault(fault, nullptr);
        return result.take();
    }

  private:
    int (*call_)(ApiFault*, void*, Self*, ApiParam<P>...);
    Self* self_;
};

template <typename R, typename C, typename... P>
class Bound<R (C::*)(P...)> : public BoundMember<R, C, C, P...> {
    using BoundMember<R, C, C, P...>::BoundMember;
};

template <typename R, typename C, typename... P>
class Bound<R (C::*)(P...) const> : public BoundMember<R, C, const C, P...> {
    using BoundMember<R, C, const C, P...>::BoundMember;
};

template <typename Signature>
Bound<Signature> bind(const ApiEntry<Signature>& entry,
                      const std::exception_ptr* callbackError = nullptr) {
    return Bound<Signature>(entry, callbackError);
}

template <typename R, typename C, typename... P>
Bound<R (C::*)(P...)> bind(const ApiEntry<R (C::*)(P...)>& entry, C* self) {
    return Bound<R (C::*)(P...)>(entry, self);
}

template <typename R, typename C, typename... P>
Bound<R (C::*)(P...) const> bind(const ApiEntry<R (C::*)(P...) const>& entry, const C* self) {
    return Bound<R (C::*)(P...) const>(entry, self);
}

// An object the library built in the caller's storage; a client-side constructor takes it over
// by delegating to the move constructor (or, where a class has none, a private one that takes
// a Built).
template <typename T>
class Built {
  public:
    // The arguments come as a tuple of references so that a constructor without parameters
    // takes the same path.
    template <typename... P, typename... A>
    Built(const ApiEntry<T(P...)>& entry, std::tuple<A...> args) {
        build(entry, args, std::index_sequence_for<A...>());
    }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;
    ~Built() { get().~T(); }

    T& get() { return *static_cast<T*>(static_cast<void*>(&storage_)); }
    operator T&&() { return std::move(get()); }

  private:
    template <typename... P, typename Arguments, std::size_t... I>
    void build(const ApiEntry<T(P...)>& entry, Arguments& args, std::index_sequence<I...>) {
        ApiFault fault;
        if (entry.call(&fault, &storage_, std::forward<P>(std::get<I>(args))...) != 0)
            rethrowFault(fault);
    }

    typename std::aligned_storage<sizeof(T), alignof(T)>::type storage_;
};

// For the functions that only ever leave by an exception.
[[noreturn]] inline void returnedFromThrowingEntry() {
    throw std::logic_error("tandrel: a function that always throws returned");
}

// Out of line, so that the exception_ptr temporary does not give every call of a trampoline
// below a stack frame and a stack-protector check.
#if defined(__GNUC__)
__attribute__((noinline, cold))
#endif
inline void
keepCurrentException(std::exception_ptr& error) noexcept {
    error = std::current_exception();
}

// Calls the caller's objects back from the library: nothing the object throws enters the
// library's frames. The exception waits here and is rethrown once the library has returned.
struct ObjectiveTrampoline {
    DifferentiableFunction& objective;
    std::exception_ptr error;

    static int call(void* context, int n, double* x, double* f, double* g) noexcept {
        ObjectiveTrampoline& self = *static_cast<ObjectiveTrampoline*>(context);
        try {
            self.objective.valueAndGradient(n, x, f, g);
            return 0;
        } catch (...) {
            keepCurrentException(self.error);
            return 1;
        }
    }
};

struct Function1DTrampoline {
    Function1D& function;
    std::exception_ptr error;
    bool failed;

    static double call(void* context, double x) noexcept {
        Function1DTrampoline& self = *static_cast<Function1DTrampoline*>(context);
        try {
            return self.function.value(x);
        } catch (...) {
            keepCurrentException(self.error);
            self.failed = true;
            return std::numeric_limits<double>::quiet_NaN();
        }
    }
};

// How the validator entries name an index type and a kind of data.
template <typename Index>
constexpr int indexTypeOf();
template <>
constexpr int indexTypeOf<int>() {
    return INDEX_INT;
}
template <>
constexpr int indexTypeOf<double>() {
    return INDEX_DOUBLE;
}
template <>
constexpr int indexTypeOf<FinDate>() {
    return INDEX_FINDATE;
}
template <>
constexpr int indexTypeOf<RcppDate>() {
    return INDEX_RCPPDATE;
}
template <>
constexpr int indexTypeOf<RcppDatetime>() {
    return INDEX_RCPPDATETIME;
}

template <typename Data>
constexpr bool isMatrixData() {
    return std::is_same<Data, std::vector<double> >::value;
}

}  // namespace detail
}  // namespace tandrel

// ---- Every entry of the list, defined as a call through the table --------------------------

#define TANDREL_API_FUNCTION(slot, R, name, params, args)                    \
    inline auto name params -> R {                                             \
        return ::tandrel::detail::bind(::tandrel::detail::api().slot) args; \
    }
#define TANDREL_API_METHOD(slot, R, Class, name, params, args, qualifiers)         \
    inline auto Class::name params qualifiers -> R {                                 \
        return ::tandrel::detail::bind(::tandrel::detail::api().slot, this) args; \
    }
#define TANDREL_API_CONSTRUCTOR(slot, Class, Name, params, args)               \
    inline Class::Name params                                                  \
        : Name(::tandrel::detail::Built<Class>(::tandrel::detail::api().slot, \
                                               std::forward_as_tuple args)) {}
#define TANDREL_API_MEMBER_CONSTRUCTOR(slot, Class, Name, params, args) \
    template <>                                                         \
    TANDREL_API_CONSTRUCTOR(slot, Class, Name, params, args)
#define TANDREL_API_CONVERSION(slot, Class)                                      \
    inline Class::operator SEXP() const {                                        \
        return ::tandrel::detail::bind(::tandrel::detail::api().slot, this)(); \
    }
#define TANDREL_API_SWITCH(slot, Type, variable)
#define TANDREL_API_HOOK(slot, Signature, target)
#define TANDREL_API_REQUEST(slot, Signature, target)
#include <tandrel/api/entries.h>

// ---- The entries whose client side is more than a call (TANDREL_API_HOOK) ------------------

inline std::ostream& operator<<(std::ostream& os, const RcppDate& date) {
    return os << ::tandrel::detail::bind(::tandrel::detail::api().rcppDateText)(date);
}

inline std::ostream& operator<<(std::ostream& os, const RcppDatetime& datetime) {
    return os << ::tandrel::detail::bind(::tandrel::detail::api().rcppDatetimeText)(datetime);
}

namespace tandrel {

inline std::ostream& operator<<(std::ostream& os, const FinDate& date) {
    return os << detail::bind(detail::api().finDateText)(date);
}

inline void detail::throwIndexOutOfRange(const char* container, int index, std::size_t size) {
    bind(api().throwIndexOutOfRange)(container, index, size);
    returnedFromThrowingEntry();
}

inline void ZooSeries::lookupError(std::string name) const {
    detail::bind(detail::api().zooSeriesLookupError, this)(name);
    detail::returnedFromThrowingEntry();
}

inline void FrameColumn::swap(FrameColumn& other) noexcept {
    detail::bind(detail::api().frameColumnSwap, this)(other);
}

// The payloads are owned through unique_ptr: taking them over leaves the built column empty.
inline FrameColumn::FrameColumn(detail::Built<FrameColumn>&& built) noexcept
    : colType(std::move(built.get().colType)),
      intVec(std::move(built.get().intVec)),
      doubleVec(std::move(built.get().doubleVec)),
      stringVec(std::move(built.get().stringVec)),
      boolVec(std::move(built.get().boolVec)),
      finDateVec(std::move(built.get().finDateVec)),
      rcppDateVec(std::move(built.get().rcppDateVec)),
      rcppDatetimeVec(std::move(built.get().rcppDatetimeVec)),
      factorPtr(std::move(built.get().factorPtr)) {}

inline FrameColumn::~FrameColumn() = default;

inline ConstrainedMinimizer::~ConstrainedMinimizer() = default;

inline double ConstrainedMinimizer::minimize(DifferentiableFunction& objective) {
    detail::ObjectiveTrampoline callback{objective, nullptr};
    return detail::bind(detail::api().constrainedMinimizerMinimize, &callback.error)(
        this, &detail::ObjectiveTrampoline::call, &callback);
}

inline double RootFinder1D::zeroin(Function1D& f, double lower, double upper, double tol,
                                   int maxit) {
    detail::Function1DTrampoline callback{f, nullptr, false};
    const bool* failed = &callback.failed;
    return detail::bind(detail::api().rootFinderZeroinValue, &callback.error)(
        this, &detail::Function1DTrampoline::call, &callback, failed, lower, upper, tol, maxit);
}

template <typename Index, typename Data>
template <typename T>
bool ZooSeriesValidator<Index, Data>::Comparator<T>::operator()(int a, int b) const {
    static_assert(std::is_same<T, Index>::value, "the library compares a series' own index");
    return detail::bind(detail::api().validatorCompare)(detail::indexTypeOf<T>(),
                                                        static_cast<const void*>(&index_), a, b);
}

template <typename Index, typename Data>
void ZooSeriesValidator<Index, Data>::checkSizes(int nrow, int ncol) const {
    detail::bind(detail::api().validatorCheckSizes)(
        detail::indexTypeOf<Index>(), detail::isMatrixData<Data>(),
        static_cast<const void*>(&index_), static_cast<const void*>(&data_), nrow, ncol);
}

template <typename Index, typename Data>
std::vector<int> ZooSeriesValidator<Index, Data>::rowOrder() const {
    return detail::bind(detail::api().validatorRowOrder)(
        detail::indexTypeOf<Index>(), detail::isMatrixData<Data>(),
        static_cast<const void*>(&index_), static_cast<const void*>(&data_));
}

template <typename Index, typename Data>
bool ZooSeriesValidator<Index, Data>::isRegular(double frequency) const {
    return detail::bind(detail::api().validatorIsRegular)(
        detail::indexTypeOf<Index>(), detail::isMatrixData<Data>(),
        static_cast<const void*>(&index_), static_cast<const void*>(&data_), frequency);
}

}  // namespace tandrel

#endif  // TANDREL_API_CLIENT_H
