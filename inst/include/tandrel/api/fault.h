// How an exception crosses the native API: never as an exception. A table function catches what
// the library threw and describes it in the caller's ApiFault (recordFault); the caller throws a
// new exception of the same type with the same text in its own frame (rethrowFault). Both halves
// live here, next to the one list of the exception types they agree on.
#ifndef TANDREL_API_FAULT_H
#define TANDREL_API_FAULT_H

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace tandrel {
namespace detail {

// Filled by the library when a table function fails, and read only then; owned by the caller.
// The library hands the text over through keepMessage, so the string is allocated (and freed)
// by the caller's own code. A call that succeeds costs the caller one store.
struct ApiFault {
    int kind;
    bool includeCall;  // Rcpp::exception's choice of showing the call
    SEXP token;        // an R unwind in progress, for Rcpp::LongjumpException
    std::string* message;
    void (*keepMessage)(ApiFault* fault, const char* text, std::size_t length) = &keep;

    static void keep(ApiFault* fault, const char* text, std::size_t length) noexcept {
        try {
            fault->message = new std::string(text, length);
        } catch (...) {  // out of memory: the exception still arrives, without its text
        }
    }
};

// Thrown inside the library when a caller's callback reported a failure; the caller holds the
// exception its callback threw and rethrows that one.
struct CallbackFailure {};

// Arrives in place of an exception that does not derive from std::exception.
struct NonStandardException {};

// Codes of the kinds that are not rebuilt from a message alone. The codes are part of the
// table's interface: never change or reuse one.
enum FaultKind : int {
    kFaultNone = 0,
    kFaultNonStandard = 1,
    kFaultOtherStandard = 2,  // a std::exception of a type not listed below
    kFaultCallback = 3,
    kFaultLongjump = 4,
    kFaultInterrupt = 5,
    kFaultRcppException = 6
};

// The exception types that arrive as themselves: code, type, and how the type is rebuilt from
// its what(). A type comes before its bases, since the first match names the kind. Append new
// types with new codes; a caller built before a type was added receives it as
// std::runtime_error with the same text.
#define TANDREL_API_EXCEPTION_TYPES(TYPE)                                  \
    TYPE(10, std::range_error, throwWithMessage)                           \
    TYPE(11, std::overflow_error, throwWithMessage)                        \
    TYPE(12, std::underflow_error, throwWithMessage)                       \
    TYPE(13, std::runtime_error, throwWithMessage)                         \
    TYPE(14, std::domain_error, throwWithMessage)                          \
    TYPE(15, std::invalid_argument, throwWithMessage)                      \
    TYPE(16, std::length_error, throwWithMessage)                          \
    TYPE(17, std::out_of_range, throwWithMessage)                          \
    TYPE(18, std::logic_error, throwWithMessage)                           \
    TYPE(19, std::bad_array_new_length, throwFixed)                        \
    TYPE(20, std::bad_alloc, throwFixed)                                   \
    TYPE(21, std::bad_cast, throwFixed)                                    \
    TYPE(22, std::bad_function_call, throwFixed)                           \
    TYPE(30, Rcpp::not_compatible, throwFormatted)                         \
    TYPE(31, Rcpp::index_out_of_bounds, throwFormatted)                    \
    TYPE(32, Rcpp::no_such_env, throwNoSuchEnv)                            \
    TYPE(33, Rcpp::eval_error, throwWrapped)                               \
    TYPE(34, Rcpp::not_a_matrix, throwFixed)                               \
    TYPE(35, Rcpp::parse_error, throwFixed)                                \
    TYPE(36, Rcpp::not_s4, throwFixed)                                     \
    TYPE(37, Rcpp::not_reference, throwFixed)                              \
    TYPE(38, Rcpp::not_initialized, throwFixed)                            \
    TYPE(39, Rcpp::no_such_field, throwFixed)                              \
    TYPE(40, Rcpp::no_such_function, throwFixed)                           \
    TYPE(41, Rcpp::unevaluated_promise, throwFixed)                        \
    TYPE(42, Rcpp::embedded_nul_in_string, throwFixed)                     \
    TYPE(43, Rcpp::no_such_slot, throwWrapped)                             \
    TYPE(44, Rcpp::not_a_closure, throwWrapped)                            \
    TYPE(45, Rcpp::S4_creation_error, throwWrapped)                        \
    TYPE(46, Rcpp::reference_creation_error, throwWrapped)                 \
    TYPE(47, Rcpp::no_such_binding, throwWrapped)                          \
    TYPE(48, Rcpp::binding_not_found, throwWrapped)                        \
    TYPE(49, Rcpp::binding_is_locked, throwWrapped)                        \
    TYPE(50, Rcpp::no_such_namespace, throwWrapped)                        \
    TYPE(51, Rcpp::function_not_exported, throwWrapped)

// ---- The library's half -------------------------------------------------------------------

inline int standardKind(const std::exception& ex) {
#define TANDREL_API_KIND_OF(code, Type, rebuild) \
    if (dynamic_cast<const Type*>(&ex) != nullptr) return code;
    TANDREL_API_EXCEPTION_TYPES(TANDREL_API_KIND_OF)
#undef TANDREL_API_KIND_OF
    return kFaultOtherStandard;
}

inline void keepWhat(ApiFault* fault, const char* text) {
    fault->keepMessage(fault, text, std::char_traits<char>::length(text));
}

// Describes the exception being handled in *fault. Call it only from inside a catch block.
inline void recordFault(ApiFault* fault) noexcept {
    fault->includeCall = false;
    fault->token = nullptr;
    fault->message = nullptr;
    try {
        throw;
    } catch (const CallbackFailure&) {
        fault->kind = kFaultCallback;
    } catch (const Rcpp::LongjumpException& jump) {
        fault->kind = kFaultLongjump;
        fault->token = jump.token;
    } catch (const Rcpp::internal::InterruptedException&) {
        fault->kind = kFaultInterrupt;
    } catch (const Rcpp::exception& ex) {
        fault->kind = kFaultRcppException;
        fault->includeCall = ex.include_call();
        keepWhat(fault, ex.what());
    } catch (const std::exception& ex) {
        fault->kind = standardKind(ex);
        keepWhat(fault, ex.what());
    } catch (...) {
        fault->kind = kFaultNonStandard;
    }
}

// ---- The caller's half --------------------------------------------------------------------

template <typename E>
[[noreturn]] void throwWithMessage(const std::string& message) {
    throw E(message);
}

template <typename E>
[[noreturn]] void throwFixed(const std::string&) {
    throw E();
}

// Rcpp's classes that format their message with tinyformat keep "%s" of it exactly.
template <typename E>
[[noreturn]] void throwFormatted(const std::string& message) {
    throw E("%s", message);
}

// Rcpp's classes whose what() is "<What>." or "<What>: <message>.".
template <typename E>
[[noreturn]] void throwWrapped(const std::string& message) {
    const std::string bare = E().what();
    const std::string head = bare.substr(0, bare.size() - 1) + ": ";
    if (message == bare) throw E();
    if (message.size() > head.size() && message.compare(0, head.size(), head) == 0 &&
        message[message.size() - 1] == '.') {
        throw E(message.substr(head.size(), message.size() - head.size() - 1));
    }
    throw E(message);
}

template <typename E>
[[noreturn]] void throwNoSuchEnv(const std::string& message) {
    const std::string named = "no such environment: '";
    const std::string positional = "no environment in given position '";
    const auto quoted = [&message](const std::string& head) {
        return message.size() > head.size() && message.compare(0, head.size(), head) == 0 &&
               message[message.size() - 1] == '\'';
    };
    if (quoted(positional)) {
        const std::string digits =
            message.substr(positional.size(), message.size() - positional.size() - 1);
        if (digits.find_first_not_of("-0123456789") == std::string::npos && !digits.empty())
            throw E(std::stoi(digits));
    }
    if (quoted(named)) throw E(message.substr(named.size(), message.size() - named.size() - 1));
    throw E(message);
}

// Throws, in the caller's frame, the exception that *fault describes.
[[noreturn]] inline void rethrowFault(const ApiFault& fault) {
    const std::unique_ptr<std::string> kept(fault.message);
    const std::string message = kept ? *kept : std::string();
    switch (fault.kind) {
#define TANDREL_API_REBUILD(code, Type, rebuild) \
    case code:                                   \
        rebuild<Type>(message);
        TANDREL_API_EXCEPTION_TYPES(TANDREL_API_REBUILD)
#undef TANDREL_API_REBUILD
        case kFaultNonStandard:
            throw NonStandardException();
        case kFaultLongjump:
            throw Rcpp::LongjumpException(fault.token);
        case kFaultInterrupt:
            throw Rcpp::internal::InterruptedException();
        case kFaultRcppException:
            throw Rcpp::exception(message.c_str(), fault.includeCall);
        case kFaultCallback:
            throw std::logic_error("tandrel: a callback failure reached a call without callback");
        default:  // kFaultOtherStandard, and kinds of a newer library
            throw std::runtime_error(message);
    }
}

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_API_FAULT_H
