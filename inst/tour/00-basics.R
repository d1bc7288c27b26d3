cat("== Loading and the .Call entry points ==\n")
cat("testHello():", testHello(), "\n\n")

z <- c(1, 5, 0.5, -0.5, 1 + 1i)
cat("Complex gamma of", format(z), "\n")
print(cgamma(z))
cat("gamma(5) = 4! =", Re(cgamma(5)), "\n\n")

x <- c(1, 2, 3, 4)
cat("fft1d(c(1, 2, 3, 4)):\n")
print(fft1d(x))
cat("and back with inverse = TRUE (unnormalised, so n times the input):\n")
print(fft1d(fft1d(x), inverse = TRUE))
