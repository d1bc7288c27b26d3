testHello <- function() {
  .Call("testHello", PACKAGE = "tandrel")
}

cgamma <- function(x) {
  .Call("cgamma_", x, PACKAGE = "tandrel")
}

fft1d <- function(x, inverse = FALSE) {
  .Call("fft1d", x, inverse, PACKAGE = "tandrel")
}

fft2d <- function(x, inverse = FALSE) {
  .Call("fft2d", x, inverse, PACKAGE = "tandrel")
}
