# Prints the sine and cosine kernel coefficients in src/numerics/gamma.cpp: near-minimax
# polynomials (Chebyshev interpolation at 200 bits, rounded once) in x = r^2 for
#   (sin r - r) / r^3   (7 coefficients)   and   (cos r - 1 + r^2 / 2) / r^4   (6 coefficients)
# on |r| <= pi / 4 and a little beyond, lowest degree first, and the largest relative error of
# the kernels evaluated in double as the C++ does, at random points. Needs mpmath.
# Run from the package root: python3 tools/sincos-kernel.py

import random

import mpmath

mpmath.mp.prec = 200
top = (mpmath.pi / 4) ** 2 * mpmath.mpf("1.0001")


def sin_tail(x):
    if x == 0:
        return mpmath.mpf(-1) / 6
    r = mpmath.sqrt(x)
    return (mpmath.sin(r) - r) / r**3


def cos_tail(x):
    if x == 0:
        return mpmath.mpf(1) / 24
    return (mpmath.cos(mpmath.sqrt(x)) - 1 + x / 2) / x**2


def fit(f, n):
    poly = mpmath.chebyfit(f, [0, top], n)
    return [float(c) for c in reversed(poly)]


def estrin(c, x):  # as sinCosKernel() evaluates them
    x2 = x * x
    x4 = x2 * x2
    pair = lambda k: c[k] + c[k + 1] * x
    if len(c) == 7:
        return pair(0) + x2 * pair(2) + x4 * (pair(4) + x2 * c[6])
    return pair(0) + x2 * pair(2) + x4 * pair(4)


sin_c, cos_c = fit(sin_tail, 7), fit(cos_tail, 6)
for name, c in (("kSinTail", sin_c), ("kCosTail", cos_c)):
    print("constexpr double %s[] = {%s};" % (name, ", ".join(v.hex() for v in c)))

random.seed(1)
worst_sin = worst_cos = 0
for _ in range(100000):
    r = random.uniform(-0.7854, 0.7854)
    x = r * r
    s = r + r * (x * estrin(sin_c, x))
    c = 1.0 - 0.5 * x + x * x * estrin(cos_c, x)
    worst_sin = max(worst_sin, abs(mpmath.mpf(s) / mpmath.sin(r) - 1))
    worst_cos = max(worst_cos, abs(mpmath.mpf(c) / mpmath.cos(r) - 1))
print("// largest relative error: sine %.3g, cosine %.3g" % (worst_sin, worst_cos))
