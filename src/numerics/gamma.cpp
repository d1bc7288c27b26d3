#include <tandrel/numerics.h>

#include <cmath>

namespace tandrel {

namespace {

using Complex = std::complex<double>;

constexpr double kPi = 3.141592653589793;
constexpr double kLanczosShift = 7.0;
constexpr double kReflectionThreshold = 0.5;
constexpr double kLanczos[9] = {0.99999999999980993,     676.5203681218851,
                                -1259.1392167224028,     771.32342877765313,
                                -176.61502916214059,     12.507343278686905,
                                -0.13857109526572012,    9.9843695780195716e-6,
                                1.5056327351493116e-7};

// The arithmetic is spelled out rather than left to std::complex's operators, which add C99
// Annex G recovery of infinities and NaN; the results at invalid points must stay the plain
// IEEE outcome of these formulas.
Complex multiply(Complex x, Complex y) {
    return {x.real() * y.real() - x.imag() * y.imag(), x.real() * y.imag() + x.imag() * y.real()};
}

// Smith's quotient: scale by the larger divisor component (the real one on a tie) to avoid
// needless overflow.
Complex divide(Complex numerator, Complex divisor) {
    const double a = numerator.real(), b = numerator.imag();
    const double c = divisor.real(), d = divisor.imag();
    if (std::fabs(c) >= std::fabs(d)) {
        const double ratio = d / c;
        const double scale = c + d * ratio;
        return {(a + b * ratio) / scale, (b - a * ratio) / scale};
    }
    const double ratio = c / d;
    const double scale = c * ratio + d;
    return {(a * ratio + b) / scale, (b * ratio - a) / scale};
}

Complex principalPower(Complex base, Complex exponent) {
    return std::exp(multiply(exponent, std::log(base)));
}

Complex lanczosGamma(double a, double b) {
    double seriesRe = kLanczos[0], seriesIm = 0.0;
    for (int k = 1; k <= 8; ++k) {
        const Complex term = divide(Complex(kLanczos[k], 0.0), Complex((a - 1.0) + k, b));
        seriesRe += term.real();
        seriesIm += term.imag();
    }
    const Complex w((a - 1.0) + 0.5, b);
    const Complex t(((a - 1.0) + 0.5) + kLanczosShift, b);
    const double sqrtTwoPi = std::sqrt(kPi + kPi);
    const Complex power = principalPower(t, w);
    const Complex scaled(sqrtTwoPi * power.real(), sqrtTwoPi * power.imag());
    return multiply(multiply(scaled, std::exp(Complex(-t.real(), -t.imag()))),
                    Complex(seriesRe, seriesIm));
}

}  // namespace

std::complex<double> cgamma(std::complex<double> z) {
    const double a = z.real(), b = z.imag();
    if (a < kReflectionThreshold) {
        // One level deep: the reflected argument has real part above one half.
        const Complex reflected = cgamma(Complex(1.0 - a, -b));
        const Complex sine = std::sin(Complex(kPi * a, kPi * b));
        return divide(Complex(kPi, 0.0), multiply(sine, reflected));
    }
    return lanczosGamma(a, b);
}

double pown(double x, int n) {
    // Widen before negating: -INT_MIN does not fit in an int.
    long long remaining = n < 0 ? -static_cast<long long>(n) : n;
    double result = 1.0, base = x;
    while (remaining > 1) {
        if (remaining % 2 == 1) result *= base;
        remaining /= 2;
        base *= base;
    }
    if (remaining == 1) result *= base;
    return n < 0 ? 1.0 / result : result;
}

}  // namespace tandrel
