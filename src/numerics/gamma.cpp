// Complex gamma by Lanczos' approximation with the reflection formula, and the integer power.
#include <tandrel/numerics.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tandrel {

namespace {

using Complex = std::complex<double>;

constexpr double kPi = 3.141592653589793;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPiLo = 1.2246467991473532e-16;  // pi - kPi
constexpr double kSqrtTwoPi = 2.5066282746310002;
constexpr double kLanczosShift = 7.0;  // g
constexpr double kReflectionThreshold = 0.5;
constexpr double kLn2Hi = 6.93147180369123816490e-01;  // ln 2 in 32 bits: k * kLn2Hi is exact
constexpr double kLn2Lo = 1.90821492927058770002e-10;  // ln 2 - kLn2Hi

// Lanczos' sum for g = 7 and the nine coefficients p0 = 0.99999999999980993,
// p1 = 676.5203681218851, p2 = -1259.1392167224028, p3 = 771.32342877765313,
// p4 = -176.61502916214059, p5 = 12.507343278686905, p6 = -0.13857109526572012,
// p7 = 9.9843695780195716e-6, p8 = 1.5056327351493116e-7, that is p0 + sum pk / (z + k - 1),
// as one rational function N(z) / D(z) with D(z) = z (z + 1) ... (z + 7). N's coefficients are
// the exact expansion of the nine, rounded once (tools/lanczos-rational.R); all are positive,
// so the quotient is both cheaper and more accurate than the sum of nine terms. Lowest degree
// first.
constexpr int kDegree = 8;
constexpr double kNumerator[kDegree + 1] = {
    3409662.6553343008, 4162387.8912255666, 2222880.4194936417,
    678289.70150233409, 129347.25852873056, 15784.880456697452,
    1203.8342013886463, 52.458333333343553, 0.99999999999980993};
constexpr double kLanczosLimit = kNumerator[kDegree];  // N / D at infinity: p0

// From this size of either part on, the sum is p0 to within rounding, the exponent is formed in
// scaled terms, and below it the polynomials and their squared moduli stay inside the range.
constexpr double kFar = 0x1p56;
// Up to this size of the exponent's real part, neither exp nor its product with the factors
// met here (at most about 2^102 in modulus) can overflow or underflow.
constexpr double kDirectExponent = 600.0;

// The complex arithmetic is spelled out rather than left to std::complex's operators, which add
// C99 Annex G recovery of infinities and NaN at a cost on every call; no operand here is
// infinite.
inline Complex multiply(Complex x, Complex y) {
    return {x.real() * y.real() - x.imag() * y.imag(), x.real() * y.imag() + x.imag() * y.real()};
}

inline Complex scale(double factor, Complex x) { return {factor * x.real(), factor * x.imag()}; }

// x rounded to an integer, ties to even, for |x| < 2^51: past 1.5 * 2^52 no bits of a fraction
// are left. A few cycles, where nearbyint is a library call.
static_assert(FLT_EVAL_METHOD == 0, "roundToInteger needs double arithmetic in double");
inline double roundToInteger(double x) {
    constexpr double shifter = 0x1.8p52;
    return (x + shifter) - shifter;
}

// ---- Double-double: the value hi + lo, with |lo| at most half an ulp of hi -----------------

struct TwoDouble {
    double hi, lo;
};

// x and the halves it is split into: hi its leading 26 bits, lo the rest, both exact. A product
// of two halves has at most 54 bits, and only lo * lo can round.
struct Split {
    double whole, hi, lo;
};

inline Split split(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    bits &= ~((std::uint64_t{1} << 27) - 1);
    double hi;
    std::memcpy(&hi, &bits, sizeof bits);
    return {x, hi, x - hi};
}

// x y and its rounding error: exact with fma; else Dekker's sums of the halves' products, whose
// own rounding is some 2^-77 |x y| at most. A value split once serves several products.
inline TwoDouble twoProduct(const Split& x, const Split& y) {
    const double p = x.whole * y.whole;
#ifdef FP_FAST_FMA
    return {p, std::fma(x.whole, y.whole, -p)};
#else
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
#endif
}

inline TwoDouble twoSum(double x, double y) {
    const double s = x + y, v = s - x;
    return {s, (x - (s - v)) + (y - v)};
}

// The same when x is zero or of a binade at least y's: three operations instead of six.
inline TwoDouble fastTwoSum(double x, double y) {
    const double s = x + y;
    return {s, y - (s - x)};
}

// log x for a positive normal x. The power of two is taken from x's bits first, so that log's
// own rounding falls on the logarithm of a number in [1, 2) rather than on the whole.
inline TwoDouble logOfNormal(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int power2 = static_cast<int>(bits >> 52) - 1023;
    bits = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1023} << 52);
    double mantissa;
    std::memcpy(&mantissa, &bits, sizeof bits);
    // log(mantissa) is below ln 2, in a binade no higher than that of any nonzero power2 ln 2.
    const TwoDouble log = fastTwoSum(power2 * kLn2Hi, std::log(mantissa));
    return {log.hi, log.lo + power2 * kLn2Lo};
}

// ---- The approximation ---------------------------------------------------------------------

// factor * x / y, by the conjugate, with one real division: every divisor here has a modulus
// between 2^-100 and 2^460 or so, so its square neither overflows nor underflows.
inline Complex divide(Complex x, Complex y, double factor) {
    const double inverse = factor / (y.real() * y.real() + y.imag() * y.imag());
    return {(x.real() * y.real() + x.imag() * y.imag()) * inverse,
            (x.imag() * y.real() - x.real() * y.imag()) * inverse};
}

// N(z) and D(z), whose quotient the caller forms.
struct LanczosSum {
    Complex numerator, denominator;
};

// N by Estrin's scheme, whose products are less deep than Horner's. Not for a far z.
inline LanczosSum lanczosSum(double a, double b) {
    const Complex z(a, b);
    const auto linear = [&](int k) {  // c[k] + c[k + 1] z
        return Complex(kNumerator[k] + kNumerator[k + 1] * a, kNumerator[k + 1] * b);
    };
    const auto add = [](Complex x, Complex y) {
        return Complex(x.real() + y.real(), x.imag() + y.imag());
    };
    const Complex z2 = multiply(z, z), z4 = multiply(z2, z2);
    const Complex low = add(linear(0), multiply(z2, linear(2)));
    const Complex high = add(linear(4), multiply(z2, linear(6)));
    const Complex numerator = add(low, multiply(z4, add(high, scale(kNumerator[8], z4))));
    // D(z) = u (u + 6) (u + 10) (u + 12) with u = z (z + 7): the factors paired from the ends.
    const Complex u(z2.real() + 7.0 * a, z2.imag() + 7.0 * b);
    const Complex denominator =
        multiply(multiply(u, {u.real() + 6.0, u.imag()}),
                 multiply({u.real() + 10.0, u.imag()}, {u.real() + 12.0, u.imag()}));
    return {numerator, denominator};
}

// The exponent w log t - t of the approximation, for w = z - 1/2 and t = z + g - 1/2, so that
// the power and the exponential factor come from one exponential and overflow only where Gamma
// does. Its parts reach about 1000 where Gamma is finite, and a rounding error there is a
// relative error of the result: they are carried in double-double.
struct Exponent {
    TwoDouble real, imag;
};

// For a near z with a >= 1/2.
inline Exponent lanczosExponent(double a, double b) {
    const double tr = a + (kLanczosShift - 0.5), wr = a - 0.5;
    const double arg = std::atan(b / tr);  // tr > 0
    const TwoDouble squared = logOfNormal(tr * tr + b * b);
    const double logHi = 0.5 * squared.hi, logLo = 0.5 * squared.lo;
    // The imaginary part's b log|t| - b as b (log|t| - 1), which saves a sum: |t| >= 7, so
    // log|t| - 1 is exact.
    const Split w = split(wr), y = split(b), log = split(logHi), logLessOne = split(logHi - 1.0);
    const TwoDouble wLog = twoProduct(w, log), bLog = twoProduct(y, logLessOne);
    // b arg and w arg stay below about 300 in the range where Gamma is finite: the rounding of
    // these products is a few parts in 1e14 at most, as is that of arg.
    const TwoDouble real1 = twoSum(wLog.hi, -tr);
    const TwoDouble real = twoSum(real1.hi, -b * arg);
    const TwoDouble imag = twoSum(bLog.hi, wr * arg);
    return {{real.hi, real.lo + real1.lo + wLog.lo + wr * logLo},
            {imag.hi, imag.lo + bLog.lo + b * logLo}};
}

// The same from |a| or |b| = 2^56 on, where the sum is p0 to within rounding: in units of the
// larger part, so that a product too large overflows to an infinity of the right sign instead
// of meeting another infinity.
Exponent farExponent(double a, double b) {
    const double tr = a + (kLanczosShift - 0.5), wr = a - 0.5;
    const double arg = std::atan(b / tr);  // tr > 0
    const double unit = std::max(tr, std::fabs(b));
    const double ur = tr / unit, ui = b / unit, uw = wr / unit;
    const double log = std::log(unit) + 0.5 * std::log(ur * ur + ui * ui);
    return {{unit * (uw * log - ui * arg - ur), 0.0}, {unit * (uw * arg + ui * (log - 1.0)), 0.0}};
}

// Near-minimax polynomials in r^2 for (sin r - r) / r^3 and (cos r - 1 + r^2 / 2) / r^4 on
// |r| <= pi / 4, lowest degree first (tools/sincos-kernel.py): as accurate in double as the
// Taylor series of eight and seven terms, in two terms fewer.
constexpr double kSinTail[] = {
    -0x1.5555555555555p-3,  0x1.1111111111110p-7,  -0x1.a01a01a019937p-13, 0x1.71de3a54607a5p-19,
    -0x1.ae64541295cdfp-26, 0x1.61217ee5cca1bp-33, -0x1.ab17bdcbd3414p-41};
constexpr double kCosTail[] = {0x1.5555555555555p-5,  -0x1.6c16c16c16967p-10,
                               0x1.a01a019f4e9b4p-16, -0x1.27e4fa17bf139p-22,
                               0x1.1eeb68cd22f56p-29, -0x1.907d8f29fe831p-37};

struct SinCos {
    double sine, cosine;
};

// sin and cos of r + quadrant * pi / 2 for |r| <= pi / 4, the quadrant taken modulo 4.
inline SinCos sinCosReduced(double r, std::uint64_t quadrant) {
    // Estrin's scheme in x = r^2, whose products are less deep than Horner's.
    const double x = r * r, x2 = x * x, x4 = x2 * x2;
    const auto pair = [x](const double* c) { return c[0] + c[1] * x; };
    const double sinTail =
        pair(kSinTail) + x2 * pair(kSinTail + 2) + x4 * (pair(kSinTail + 4) + x2 * kSinTail[6]);
    const double cosTail = pair(kCosTail) + x2 * pair(kCosTail + 2) + x4 * pair(kCosTail + 4);
    const double s = r + r * (x * sinTail);
    const double c = 1.0 - 0.5 * x + x2 * cosTail;
    // An odd quadrant swaps the two, and the quadrant's sign goes on the sign bit, without a
    // branch: the quadrant of a phase is as good as random.
    std::uint64_t sBits, cBits;
    std::memcpy(&sBits, &s, sizeof s);
    std::memcpy(&cBits, &c, sizeof c);
    const std::uint64_t swap = (sBits ^ cBits) & (std::uint64_t{0} - (quadrant & 1));
    const std::uint64_t sineBits = sBits ^ swap ^ ((quadrant & 2) << 62);
    const std::uint64_t cosineBits = cBits ^ swap ^ (((quadrant + 1) & 2) << 62);
    SinCos result;
    std::memcpy(&result.sine, &sineBits, sizeof sineBits);
    std::memcpy(&result.cosine, &cosineBits, sizeof cosineBits);
    return result;
}

// sin and cos of x + lo, for a small lo. Up to 2^19 quarter turns, x - n pi / 2 takes one
// rounding, with pi / 2 in two parts (the first of 33 bits, so that n times it is exact), and lo
// joins the reduced argument; beyond, the library's, and lo is lost far below x's own digits.
inline SinCos sinCos(double x, double lo) {
    constexpr double twoOverPi = 6.36619772367581382433e-01;
    constexpr double halfPiHi = 1.57079632673412561417e+00;
    constexpr double halfPiLo = 6.07710050650619224932e-11;
    const double turns = x * twoOverPi;
    if (std::fabs(turns) > 0x1p19) return {std::sin(x), std::cos(x)};
    const double quarterTurns = roundToInteger(turns);
    const double r = ((x - quarterTurns * halfPiHi) - quarterTurns * halfPiLo) + lo;
    return sinCosReduced(r, static_cast<std::uint64_t>(static_cast<long long>(quarterTurns)));
}

// sin(pi x) and cos(pi x) with x reduced exactly to [-1/4, 1/4] before it meets pi: the rounded
// product pi * x would lose the digits that decide the value next to an integer.
inline SinCos sinCosPi(double x) {
    if (std::fabs(x) >= 0x1p52) {  // an integer
        return {std::copysign(0.0, x), std::fmod(x, 2.0) == 0.0 ? 1.0 : -1.0};
    }
    const double twice = 2.0 * x;
    const double halves = std::fabs(twice) < 0x1p51 ? roundToInteger(twice) : std::nearbyint(twice);
    return sinCosReduced(kPi * (x - 0.5 * halves),
                         static_cast<std::uint64_t>(static_cast<long long>(halves)));
}

// exp(exponent) * factor * 2^power2. The low part of the exponent's real part enters as the
// factor 1 + lo: lo, mostly w times the tail of log, stays below about 3e-7 where Gamma is
// finite, and the lo^2 / 2 left out below 5e-14. That of the imaginary part joins the reduced
// phase, where nothing is left out. When the result may leave the range, exp's power of two is
// split off and put back by ldexp component by component, so that each overflows to an
// infinity or underflows to zero on its own, and no infinity meets a zero.
Complex expTimes(const Exponent& exponent, Complex factor, int power2) {
    double er = exponent.real.hi, ei = exponent.imag.hi;
    // Only a part beyond about 1e300 makes the phase overflow; its digits were gone long
    // before, and the modulus is then far outside the range.
    if (!std::isfinite(ei)) ei = 0.0;
    factor = scale(1.0 + exponent.real.lo, factor);
    if (power2 == 0 && std::fabs(er) <= kDirectExponent) {
        const double modulus = std::exp(er);
        const SinCos phase = sinCos(ei, exponent.imag.lo);
        return multiply({modulus * phase.cosine, modulus * phase.sine}, factor);
    }
    if (std::fabs(er) <= 3000.0) {
        const int split = static_cast<int>(roundToInteger(er / kLn2Hi));
        er = (er - split * kLn2Hi) - split * kLn2Lo;
        power2 += split;
    } else {  // far outside the range either way
        power2 += er > 0 ? 4000 : -4000;
        er = 0.0;
    }
    const double modulus = std::exp(er);
    const SinCos phase = sinCos(ei, exponent.imag.lo);
    const Complex product = multiply({modulus * phase.cosine, modulus * phase.sine}, factor);
    return {std::ldexp(product.real(), power2), std::ldexp(product.imag(), power2)};
}

// Gamma(z) = pi / (sin(pi z) Gamma(1 - z)), given the sum and the exponent at 1 - z. sin(pi z)
// is e^(pi |b|) / 2 times the bounded sine below, and e^(-pi |b|) joins the exponential of
// Gamma(1 - z), so that neither overflows.
Complex reflect(double a, double b, const LanczosSum& sum, const Exponent& reflected) {
    const SinCos piA = sinCosPi(a);
    // e^(-2 pi |b|) - 1: expm1 only where exp would lose digits to the subtraction; from 40 on,
    // e^-40 is below half an ulp of 1.
    const double twoPiB = 2.0 * kPi * std::fabs(b);
    const double decay = twoPiB < 1.0    ? std::expm1(-twoPiB)
                         : twoPiB < 40.0 ? std::exp(-twoPiB) - 1.0
                                         : -1.0;
    Complex sine(piA.sine * (2.0 + decay), std::copysign(1.0, b) * piA.cosine * -decay);
    // Next to a pole the sine is tiny: its power of two is put back at the end.
    int power2 = 0;
    const double largest = std::max(std::fabs(sine.real()), std::fabs(sine.imag()));
    if (largest < 0x1p-100) {
        std::frexp(largest, &power2);
        sine = {std::ldexp(sine.real(), -power2), std::ldexp(sine.imag(), -power2)};
        power2 = -power2;
    }
    // pi |b| below about 300 again; the tail of pi is not negligible.
    const TwoDouble real = twoSum(-reflected.real.hi, -kPi * std::fabs(b));
    const Exponent exponent{{real.hi, real.lo - kPiLo * std::fabs(b) - reflected.real.lo},
                            {-reflected.imag.hi, -reflected.imag.lo}};
    return expTimes(exponent, divide(sum.denominator, multiply(sine, sum.numerator), kSqrtTwoPi),
                    power2);
}

// The poles 0, -1, -2, ...
inline bool isPole(double a, double b) { return b == 0.0 && a <= 0.0 && a == std::nearbyint(a); }

// Gamma outside the square |a|, |b| < 2^56, where the sum is p0 to within rounding, and of a
// non-finite argument.
Complex gammaFar(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        const double invalid = (a - a) + (b - b);  // NaN, an NA kept as NA
        return {invalid, invalid};
    }
    if (a >= kReflectionThreshold) {
        return expTimes(farExponent(a, b), {kSqrtTwoPi * kLanczosLimit, 0.0}, 0);
    }
    if (isPole(a, b)) return {kNaN, kNaN};
    // Far out on this side Gamma underflows whatever sin(pi z) does: through e^(-pi |b| / 2)
    // for a large |b|, through |z|^(a - 1/2) for a large -a.
    return {0.0, 0.0};
}

}  // namespace

std::complex<double> cgamma(std::complex<double> z) {
    const double a = z.real(), b = z.imag();
    // One test sends the non-finite and the far alike off the common path.
    if (!(std::fabs(a) < kFar && std::fabs(b) < kFar)) return gammaFar(a, b);
    const bool reflecting = a < kReflectionThreshold;
    if (reflecting && isPole(a, b)) return {kNaN, kNaN};
    // Both sides evaluate the approximation once, at z or at 1 - z, whose real part is at least
    // 1/2 too, and not far: |1 - a| < 2^56 after rounding when |a| < 2^56.
    const double x = reflecting ? 1.0 - a : a, y = reflecting ? -b : b;
    const LanczosSum sum = lanczosSum(x, y);
    const Exponent exponent = lanczosExponent(x, y);
    if (reflecting) return reflect(a, b, sum, exponent);
    return expTimes(exponent, divide(sum.numerator, sum.denominator, kSqrtTwoPi), 0);
}

namespace {

// |x|^m as a mantissa times 2^exponent2, so that no product leaves the range: the products are
// those of plain repeated squaring, with the powers of two taken out after each.
double scaledPower(double x, long long m, long long* exponent2) {
    int e;
    double base = std::frexp(x, &e), result = 1.0;
    long long baseExponent = e, resultExponent = 0;
    for (;;) {
        if (m % 2 == 1) {
            result = std::frexp(result * base, &e);
            resultExponent += baseExponent + e;
        }
        m /= 2;
        if (m == 0) break;
        base = std::frexp(base * base, &e);
        baseExponent = 2 * baseExponent + e;
    }
    *exponent2 = resultExponent;
    return result;
}

}  // namespace

double pown(double x, int n) {
    // Widen before negating: -INT_MIN does not fit in an int.
    const long long magnitude = n < 0 ? -static_cast<long long>(n) : n;
    long long remaining = magnitude;
    double result = 1.0, base = x;
    while (remaining > 1) {
        if (remaining % 2 == 1) result *= base;
        remaining /= 2;
        base *= base;
    }
    if (remaining == 1) result *= base;
    if (n >= 0) return result;
    // A positive power outside the normal range can have a reciprocal inside it (2^1074 and
    // 2^-1074): take the reciprocal of the power computed without bounds instead.
    if (!std::isnormal(result) && std::isfinite(x) && x != 0.0) {
        long long exponent2;
        const double mantissa = scaledPower(x, magnitude, &exponent2);
        const long long clamped = std::max(-100000LL, std::min(100000LL, -exponent2));
        return std::ldexp(1.0 / mantissa, static_cast<int>(clamped));
    }
    return 1.0 / result;
}

}  // namespace tandrel
