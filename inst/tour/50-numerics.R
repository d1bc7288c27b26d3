cat("== Native numerics: a root and a Fourier transform ==\n")
Rcpp::sourceCpp(system.file("tour", "50-numerics.cpp", package = "tandrel"))

cat("Yield of a 10-year 5% bond priced at 92 (Brent's method on the price gap):\n")
cat(sprintf("  %.8f\n", tour_yield(5, 10, 92)))
cat("A bracket without a sign change is refused with both end values:\n")
invisible(tour_root_unbracketed())

cat("\nfft2d of the native rows {1, 2, 3} and {4, 5, 6}:\n")
print(tour_fft2d_rows(FALSE))
cat("the same as stats::fft of the matrix:", isTRUE(all.equal(
  tour_fft2d_rows(FALSE), fft(matrix(as.complex(1:6), 2, byrow = TRUE))
)), "\n")
