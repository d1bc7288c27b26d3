# R errors raised inside native code must not jump over its C++ frames: malformed objects that
# reached R's own type checks are refused by a C++ exception instead, and an allocation that R
# refuses ends the call as R's own error only after every C++ frame has been left.
native <- compile_fixture("fuzz")

test_that("a data frame whose storage is no list, or whose first column is no vector, is refused", {
  not_a_list <- "DataFrame constr: the columns are not a list"
  no_vector <- function(what) {
    paste0("DataFrame constr: column 'a' is ", what, "; a native column holds numbers, strings, ",
           "logicals, factors, dates or datetimes")
  }
  cases <- list(
    list(structure(c("a", "b"), class = "data.frame", names = c("x", "y")), not_a_list),
    list(structure(c(1.5, 2), class = "data.frame", names = c("x", "y"), row.names = 1:2),
         not_a_list),
    list(structure(TRUE, class = "data.frame", names = "x", row.names = 1L), not_a_list),
    list(structure(list(a = quote(f(x))), class = "data.frame", row.names = 1L),
         no_vector("of type language")),
    list(structure(list(a = as.name("s"), b = 1), class = "data.frame", row.names = 1L),
         no_vector("of type symbol")),
    list(structure(list(a = NULL), class = "data.frame", row.names = integer(0)),
         no_vector("NULL"))
  )
  for (case in cases) {
    for (f in list(native$roundtrip_DataFrame, native$roundtrip_DataFrameRcppDate)) {
      expect_error(f(case[[1]]), case[[2]], fixed = TRUE, class = "std::range_error")
    }
  }
})

# Each conversion meets an R object that fills most of what R may allocate, so that R refuses an
# allocation inside the conversion. Afterwards, with the object gone, R's memory and the C
# allocator's (where it tells) must be back where they were: nothing was left protected, and no
# native copy left undestroyed.
conversions_over_the_memory_cap <- function(native) {
  used <- function() sum(gc()[, 2])
  native_used <- function() native$containers$nativeBytesInUse() / 2^20
  # n doubles (or their equivalent) take about 0.6 of the room left: the object fits, and a
  # converted copy of it does not. Objects are shaped in place, since a copy would not fit.
  n <- 2 * floor(0.3 * (mem.maxVSize() - gc()[2, 2]) * 2^20 / 8)
  shaped <- function(x, ...) {
    attributes(x) <- list(...)
    x
  }
  cases <- list(
    CNumericVector = list(function() runif(n), function(x) native$containers$scaledVector(x, 2)),
    CNumericMatrix = list(function() shaped(runif(n), dim = c(2L, n / 2)),
                          function(x) native$containers$raggedMatrix(x, 0L, 0L)),
    CDateVector = list(function() rep(18000, n), function(x) native$containers$shiftedDates(x, 1L)),
    CDatetimeVector = list(function() runif(n), native$containers$datetimeVectorRoundTrip),
    RcppVector = list(function() rep(1:4, n / 2), native$fuzz$roundtrip_RcppVectorDouble),
    Factor = list(function() shaped(rep(1:3, length.out = 2 * n), levels = c("a", "b", "c"),
                                    class = "factor"), native$frames$factorRoundTrip),
    DataFrame = list(function() shaped(list(x = runif(n)), names = "x", class = "data.frame",
                                       row.names = c(NA, -n)), native$frames$dataFrameRoundTrip),
    ZooSeries = list(function() shaped(runif(n / 2), index = seq_len(n / 2), class = "zoo"),
                     native$fuzz$roundtrip_ZooSeries),
    cgamma_ = list(function() vector("complex", n / 2), cgamma)
  )
  outcome <- lapply(cases, function(case) {
    r_before <- used()
    native_before <- native_used()
    x <- tryCatch(case[[1]](), error = function(e) NULL)
    # What an earlier case left behind may leave no room for this one's object.
    if (is.null(x)) return(c(error = NA, cpp = NA, message = "no room left to make the object"))
    failure <- tryCatch({
      case[[2]](x)
      NULL
    }, error = function(e) e)
    rm(x)
    c(error = inherits(failure, "error"), cpp = inherits(failure, "C++Error"),
      message = if (is.null(failure)) "" else conditionMessage(failure),
      r_kept = used() - r_before, native_kept = native_used() - native_before, size = 8 * n / 2^20)
  })
  outcome
}

test_that("an allocation refused inside a conversion leaves nothing behind", {
  skip_on_os("windows")
  cases <- in_child_r(c("containers", "frames", "fuzz"), conversions_over_the_memory_cap,
                      env = c(R_MAX_VSIZE = "100Mb"))
  for (name in names(cases)) {
    case <- as.list(cases[[name]])
    expect_identical(c(case$error, case$cpp), c("TRUE", "FALSE"), info = name)
    expect_match(case$message, "vector memory exhausted", fixed = TRUE, info = name)
    if (is.null(case$size)) next
    size <- as.numeric(case$size)
    expect_lt(as.numeric(case$r_kept), size / 10, label = paste(name, "R memory kept (Mb)"))
    if (!is.na(case$native_kept)) {
      expect_lt(as.numeric(case$native_kept), size / 10,
                label = paste(name, "native memory kept (Mb)"))
    }
  }
})
