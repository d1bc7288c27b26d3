# Factors, data frames and zoo series carried into native code and back, against the R functions
# that do the same work (or the least work a copy can do).

frames_feature <- list(header = "frames.h", pattern = "class DataFrame")

# R's result and the native copies held together: twice the object, and half as much again.
memory_of <- function(object) {
  list(target = memory_at_most(2.5, "2.5x the object's size"), object = object)
}

bench_case(
  name = "Factor from strings",
  per = "string",
  sizes = c(1e4, 1e5, 1e6),
  target = ratio_at_most(0.2, "a fifth of factor()"),
  fixture = "frames", feature = frames_feature,
  data = function(n) {
    labels <- sprintf("level-%07d", sample.int(1e7, n / 10))
    list(x = sample(labels, n, replace = TRUE))
  },
  tandrel = function(d, native) native$factor_from_strings(d$x),
  anchor = function(d, native) factor(d$x),
  check = function(a, b) {
    identical(as.character(a), as.character(b)) && setequal(levels(a), levels(b))
  }
)

one_column_of_each_kind <- function(n) {
  data.frame(
    double = stats::rnorm(n),
    integer = sample.int(1e6, n, replace = TRUE),
    string = sprintf("s%d", sample.int(1e4, n, replace = TRUE)),
    factor = factor(sample(letters, n, replace = TRUE)),
    logical = sample(c(TRUE, FALSE), n, replace = TRUE),
    date = as.Date("2000-01-01") + sample.int(1e4, n, replace = TRUE),
    datetime = as.POSIXct(1e9 + stats::runif(n, 0, 1e8), origin = "1970-01-01", tz = "UTC"),
    stringsAsFactors = FALSE
  )
}

# What must survive the trip: the values of every column, in order.
same_columns <- function(a, b) {
  identical(dim(a), dim(b)) && identical(names(a), names(b)) &&
    all(mapply(function(x, y) isTRUE(all.equal(unclass(x), unclass(y), check.attributes = FALSE)),
               a, b))
}

bench_case(
  name = "DataFrame, one column of each kind",
  per = "row",
  sizes = c(1e4, 1e5, 1e6),
  target = ratio_at_most(2, "2x a deep copy"),
  fixture = "frames", feature = frames_feature,
  data = function(n) list(frame = one_column_of_each_kind(n)),
  tandrel = function(d, native) native$frame_round_trip(d$frame),
  anchor = function(d, native) unserialize(serialize(d$frame, NULL)),
  check = same_columns,
  memory = memory_of(function(d) d$frame)
)

bench_case(
  name = "DataFrame, 10 double columns",
  per = "row",
  sizes = c(1e4, 1e5, 1e6),
  target = ratio_at_most(2, "2x memcpy"),
  fixture = "frames", feature = frames_feature,
  data = function(n) {
    list(frame = as.data.frame(stats::setNames(replicate(10, stats::rnorm(n), simplify = FALSE),
                                               paste0("x", 1:10))))
  },
  tandrel = function(d, native) native$frame_round_trip(d$frame),
  anchor = function(d, native) native$memcpy_round_trip(d$frame),
  check = same_columns,
  memory = memory_of(function(d) d$frame)
)

bench_case(
  name = "ZooSeries, shuffled Date index",
  per = "row",
  sizes = c(1e4, 1e5, 1e6),
  target = ratio_at_most(0.5, "half of zoo()"),
  anchor_package = "zoo", fixture = "series",
  feature = list(header = "series.h", pattern = "class ZooSeries"),
  data = function(n) {
    index <- sample(as.Date("1990-01-01") + seq_len(n))
    values <- stats::rnorm(n)
    list(values = values, index = index,
         unordered = structure(values, index = index, class = "zoo"))
  },
  tandrel = function(d, native) native$series_round_trip(d$unordered),
  anchor = function(d, native) zoo::zoo(d$values, order.by = d$index),
  check = function(a, b) {
    identical(as.numeric(a), as.numeric(b)) &&
      identical(as.numeric(attr(a, "index")), as.numeric(attr(b, "index")))
  },
  memory = memory_of(function(d) d$unordered)
)
