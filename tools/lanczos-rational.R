# Prints the coefficients of N(z) in src/numerics/gamma.cpp: Lanczos' sum
#   p0 + sum_{k = 1..8} pk / (z + k - 1)   (g = 7)
# over the common denominator D(z) = z (z + 1) ... (z + 7), that is
#   N(z) = p0 D(z) + sum_k pk D(z) / (z + k - 1),
# expanded exactly from the nine double coefficients (at 256 bits) and rounded once. Lowest degree
# first. Run from the package root: Rscript tools/lanczos-rational.R

suppressPackageStartupMessages(library(Rmpfr))

bits <- 256
p <- c(0.99999999999980993, 676.5203681218851, -1259.1392167224028, 771.32342877765313,
       -176.61502916214059, 12.507343278686905, -0.13857109526572012, 9.9843695780195716e-6,
       1.5056327351493116e-7)

# Polynomials are mpfr coefficient vectors, lowest degree first.
times_linear <- function(poly, shift) c(0 * poly[1], poly) + c(shift * poly, 0 * poly[1])  # poly (z + shift)
product_of_linears <- function(shifts) {
  poly <- mpfr(1, bits)
  for (shift in shifts) poly <- times_linear(poly, shift)
  poly
}

shifts <- 0:7
numerator <- mpfr(p[1], bits) * product_of_linears(shifts)
for (k in 1:8) {
  numerator <- numerator + c(mpfr(p[k + 1], bits) * product_of_linears(shifts[-k]), 0)
}

# Check: N / D equals the sum at a few points.
z <- c(0.5, 3.25, 170)
horner <- function(poly, x) Reduce(function(sum, c) sum * x + c, rev(poly), accumulate = FALSE)
sum_at <- function(x) mpfr(p[1], bits) + Reduce(`+`, lapply(1:8, function(k) p[k + 1] / (x + k - 1)))
for (x in z) {
  x <- mpfr(x, bits)
  error <- asNumeric(abs(horner(numerator, x) / horner(product_of_linears(shifts), x) / sum_at(x) - 1))
  if (error > 1e-70) stop("the expansion does not match the sum at ", format(x))
}

cat(sprintf("%.17g", asNumeric(numerator)), sep = ",\n")
cat("\n")
