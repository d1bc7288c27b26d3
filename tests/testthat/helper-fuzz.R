# Random R objects for the fuzz test and for `make fuzz`: every storage type, the attributes the
# library reads, lengths 0 to 5, extreme values, and valid values with one attribute broken.
# Object i of a run is drawn from its own seed, so any object can be rebuilt from its number.

fuzz_doubles <- c(
  NA, NaN, Inf, -Inf, 0, -0, 1, -1, 0.5, -2.5, 3, 12, 1e-300, 5e-324, 1e15, 2^31, -2^31 - 1,
  2^53, 1e300, -1e300, .Machine$double.xmax, 18262, 18262.75, -719529, 2932897, 1.6e9, -1.6e12,
  # day counts at the ends of the Julian day numbers an int holds
  2147483647 - 2440588, 2147483648 - 2440588, -2147483648, -2440588, -2440589, -2440588.5
)
fuzz_integers <- c(NA, 0L, 1L, -1L, 2L, 3L, 5L, 17L, 18262L, -719529L, .Machine$integer.max,
                   -.Machine$integer.max)
fuzz_strings <- c(NA, "", "a", "b", "NA", "2020-01-31", "zoo", "factor", "\u00e9t\u00e9",
                  "%s%n%d", strrep("x", 300), as_latin1("\u00e9t\u00e9"), as_bytes("caf\u00e9"))

fuzz_classes <- list(
  "Date", c("POSIXct", "POSIXt"), c("POSIXt", "POSIXct"), "POSIXct", "factor", "data.frame",
  "zoo", c("zooreg", "zoo"), "zooreg", c("zoo", "zooreg"), "ts", "row.names", "matrix",
  c("ordered", "factor"), c("tbl_df", "data.frame"), character(0), NA_character_, "other",
  c("tbl_df", "tbl", "data.frame"), c("data.table", "data.frame"), c("xts", "zoo"), "xts",
  c("AsIs", "factor"), "AsIs", "difftime", "integer64",
  c("haven_labelled", "vctrs_vctr", "double")
)

fuzz_pick <- function(pool, n = 1) pool[sample.int(length(pool), n, replace = TRUE)]

fuzz_atomic <- function(type, n) {
  switch(type,
    logical = fuzz_pick(c(TRUE, FALSE, NA), n),
    integer = fuzz_pick(fuzz_integers, n),
    double = if (runif(1) < 0.3) round(runif(n, -1e5, 1e5), 2) else fuzz_pick(fuzz_doubles, n),
    complex = complex(real = fuzz_pick(fuzz_doubles, n), imaginary = fuzz_pick(fuzz_doubles, n)),
    character = fuzz_pick(fuzz_strings, n),
    raw = as.raw(sample.int(256, n, replace = TRUE) - 1L),
    list = lapply(seq_len(n), function(i) fuzz_atomic(fuzz_pick(fuzz_atomic_types), rpois(1, 1)))
  )
}
fuzz_atomic_types <- c("logical", "integer", "double", "complex", "character", "raw")
fuzz_vector_types <- c(fuzz_atomic_types, "list")

# The storage types that are not vectors; they meet the library bare or with a class at most.
fuzz_other_object <- function() {
  switch(sample.int(8, 1),
    NULL,
    as.name("x"),
    quote(f(x, 1)),
    function(x) x,
    new.env(),
    expression(1 + 2),
    pairlist(a = 1, b = "c"),
    sum
  )
}

# A value for one of the attributes the library reads, fitting an object of length n or not.
fuzz_attribute_value <- function(name, n) {
  lengths <- unique(pmax(0L, c(n, n, n, n - 1L, n + 1L, 0L, 1L)))
  len <- fuzz_pick(lengths)
  switch(name,
    class = fuzz_pick(fuzz_classes)[[1]],
    dim = switch(sample.int(6, 1),
      c(n, 1L), c(1L, n), c(n), c(n, 1L, 1L),
      if (n == 4L) c(2L, 2L) else if (n == 0L) c(0L, 3L) else c(n, 1L),
      fuzz_pick(c(-1L, NA, 0L, 2L, 3L), 2)
    ),
    levels = switch(sample.int(4, 1),
      letters[seq_len(len)], fuzz_pick(fuzz_strings, len), c("a", "a", "b")[seq_len(len)],
      fuzz_atomic(fuzz_pick(fuzz_vector_types), len)
    ),
    index = fuzz_index(len),
    frequency = fuzz_pick(list(1, 12, 0.5, 4L, NA, NaN, 0, -1, Inf, 1e-300, "a", c(1, 2),
                               numeric(0), TRUE))[[1]],
    row.names = switch(sample.int(5, 1),
      seq_len(len), c(NA_integer_, -len), c(NA_integer_, len), fuzz_pick(fuzz_strings, len),
      # integers led by NA read as R's compact form, whose NA count R would expand to 2^31 rows
      fuzz_atomic(fuzz_pick(setdiff(fuzz_vector_types, "integer")), len)
    ),
    names = fuzz_pick(fuzz_strings, len),
    tzone = fuzz_pick(list("UTC", "", "America/New_York", "Not/AZone", NA_character_, 1))[[1]],
    tclass = fuzz_pick(list("Date", c("POSIXct", "POSIXt"), "yearmon", NA_character_, 1L))[[1]],
    dimnames = switch(sample.int(4, 1),
      list(NULL, letters[seq_len(len)]), list(fuzz_pick(fuzz_strings, len), NULL),
      list(letters[seq_len(len)]), fuzz_pick(fuzz_strings, len)
    ),
    label = fuzz_pick(list("Label", NA_character_, 1:2, list(a = 1), NULL))[[1]],
    .internal.selfref = fuzz_pick(list(new("externalptr"), "ptr", NULL))[[1]]
  )
}
fuzz_attribute_names <- c("class", "dim", "levels", "index", "frequency", "row.names", "names",
                          "tzone", "tclass", "dimnames", "label", ".internal.selfref")

# A time index: Date, POSIXct, integer, double or something no series should accept.
fuzz_index <- function(n) {
  values <- fuzz_atomic(fuzz_pick(c("integer", "double", "double")), n)
  if (runif(1) < 0.4) values <- sort(values, na.last = TRUE)
  switch(sample.int(6, 1),
    structure(as.double(values), class = "Date"),
    structure(as.double(values), class = c("POSIXct", "POSIXt")),
    as.integer(pmin(pmax(values, -1e9), 1e9)),
    values,
    fuzz_atomic(fuzz_pick(fuzz_vector_types), n),
    structure(values, class = fuzz_pick(fuzz_classes)[[1]])
  )
}

# Sets an attribute the way R code can; what R itself refuses is left out.
fuzz_set_attribute <- function(x, name, value) {
  tryCatch(
    {
      attr(x, name) <- value
      x
    },
    error = function(e) x
  )
}

fuzz_random_object <- function() {
  if (runif(1) < 0.05) return(fuzz_other_object())
  n <- sample.int(6, 1) - 1L
  x <- fuzz_atomic(fuzz_pick(fuzz_vector_types), n)
  for (name in fuzz_pick(fuzz_attribute_names, rpois(1, 1.2))) {
    x <- fuzz_set_attribute(x, name, fuzz_attribute_value(name, n))
  }
  x
}

# A survival::Surv object as that package builds it: a two-column matrix.
fuzz_surv <- function(n) {
  structure(cbind(time = round(runif(n, 0, 10), 1), status = sample(0:1, n, replace = TRUE)),
            type = "right", class = "Surv")
}

# A frame as its makers' packages shape it: a tibble, a data.table (whose selfref a later
# conversion must rebuild), or a subclass with attributes of its own.
fuzz_subclassed_frame <- function(frame) {
  switch(sample.int(4, 1),
    structure(frame, class = c("tbl_df", "tbl", "data.frame")),
    structure(frame, class = c("data.table", "data.frame"),
              .internal.selfref = new("externalptr")),
    structure(frame, class = c("groupedData", "data.frame"), formula = y ~ x,
              labels = list(y = "Yield")),
    structure(frame, label = "Study", na.action = c(`9` = 9L))
  )
}

# Columns that carry attributes, order or missing values, each kept on the way back.
fuzz_kept_columns <- function(n, days) {
  with_na <- function(x) replace(x, sample.int(n, 1), NA)
  data.frame(
    ord = factor(sample(c("lo", "mid", "hi", NA), n, replace = TRUE), levels = c("lo", "mid", "hi"),
                 ordered = TRUE),
    unused = factor(sample(c("b", "a"), n, replace = TRUE), levels = c("c", "b", "a")),
    day = with_na(structure(as.double(days), class = "Date")),
    at = with_na(as.POSIXct(days * 86400, origin = "1970-01-01", tz = "America/New_York")),
    span = as.difftime(fuzz_atomic("double", n), units = "hours"),
    labelled = structure(fuzz_atomic("integer", n), label = "Count", units = "items"),
    asis = I(fuzz_atomic("character", n)),
    flag = with_na(fuzz_atomic("logical", n)),
    stringsAsFactors = FALSE
  )[, sample.int(8, sample.int(8, 1)), drop = FALSE]
}

# An xts object as xts builds one: a matrix whose index is seconds with tclass and tzone.
fuzz_xts <- function(n, days) {
  days <- sort(days %% 40000)
  dated <- runif(1) < 0.5
  seconds <- if (dated) days * 86400 else days * 86400 + 0.5
  structure(matrix(fuzz_atomic("double", n), n, dimnames = list(NULL, "p")),
            index = structure(as.double(seconds), tzone = if (dated) "UTC" else "Asia/Tokyo",
                              tclass = if (dated) "Date" else c("POSIXct", "POSIXt")),
            class = c("xts", "zoo"))
}

# Valid values of each kind the library converts, small enough to break one piece at a time.
fuzz_valid_object <- function() {
  n <- sample.int(5, 1)
  days <- sort(sample(c(-800000:-799990, -5:5, 18260:18270, 2900000:2900010), n))
  switch(sample.int(16, 1),
    structure(as.double(days), class = "Date"),
    structure(days * 86400 + 0.25, class = c("POSIXct", "POSIXt")),
    factor(sample(c("x", "y", "z", NA), n, replace = TRUE), levels = c("x", "y", "z")),
    data.frame(
      num = fuzz_atomic("double", n), int = fuzz_atomic("integer", n),
      chr = fuzz_atomic("character", n), lgl = fuzz_atomic("logical", n),
      fac = factor(sample(c("u", "v"), n, replace = TRUE)),
      day = structure(as.double(days), class = "Date"),
      at = structure(days * 86400, class = c("POSIXct", "POSIXt")),
      stringsAsFactors = FALSE
    )[, sample.int(7, sample.int(7, 1)), drop = FALSE],
    zoo::zoo(fuzz_atomic("double", n), structure(as.double(days), class = "Date")),
    zoo::zoo(matrix(fuzz_atomic("double", 2 * n), n), sort(runif(n, -10, 10))),
    zoo::zooreg(fuzz_atomic("double", n), start = 2000, frequency = fuzz_pick(c(1, 4, 12))),
    matrix(fuzz_atomic("double", 2 * n), 2),
    # a data frame with a matrix column, first or second
    {
      frame <- data.frame(num = fuzz_atomic("double", n))
      frame$m <- switch(sample.int(3, 1),
        matrix(fuzz_atomic("double", 2 * n), n), I(matrix(fuzz_atomic("integer", 3 * n), n)),
        fuzz_surv(n)
      )
      frame[, sample.int(2), drop = FALSE]
    },
    zoo::zoo(factor(sample(c("x", "y"), n, replace = TRUE), ordered = runif(1) < 0.3),
             sort(runif(n))),
    factor(sample(c("lo", "hi", NA), n, replace = TRUE), levels = c("lo", "mid", "hi"),
           ordered = TRUE),
    fuzz_subclassed_frame(data.frame(x = fuzz_atomic("double", n), y = fuzz_atomic("integer", n))),
    fuzz_kept_columns(n, days),
    fuzz_xts(n, days),
    zoo::zoo(cbind(a = fuzz_atomic("integer", n), b = fuzz_atomic("integer", n)),
             zoo::as.yearmon(2000 + sort(days %% 6000) / 12)),
    zoo::zoo(fuzz_atomic("logical", n), as.POSIXct(days * 86400, origin = "1970-01-01",
                                                     tz = "Europe/Paris"))
  )
}

# A dim that does not describe x, as unserialize() can hand it over; x itself when it is no
# vector, or when its serialization holds its dim's bytes twice.
fuzz_corrupt_dim <- function(x) {
  if (!is.atomic(x) || is.null(x)) return(x)
  n <- length(x)
  dim <- attr(x, "dim")
  if (!is.integer(dim)) {
    x <- fuzz_set_attribute(x, "dim", n)
    dim <- n
  }
  bad <- switch(sample.int(6, 1),
    c(dim[1] + 1L, dim[-1]), c(10000L, 10000L), c(n, 2L, 3L), -dim, replace(dim, 1, NA),
    as.double(dim) + 0.5
  )
  tryCatch(with_dim(x, bad), error = function(e) x)
}

# Whether x carries a dim that R's own code would read past.
fuzz_dims_corrupt <- function(x) {
  dim <- attr(x, "dim")
  !is.null(dim) && (anyNA(dim) || any(dim < 0) || prod(as.integer(dim)) != length(x))
}

# One piece of a valid value broken: an attribute dropped or replaced, the storage changed, or
# one element of a list component swapped for something else.
fuzz_break <- function(x) {
  n <- length(x)
  present <- names(attributes(x))
  switch(sample.int(4, 1),
    if (length(present) > 0) fuzz_set_attribute(x, fuzz_pick(present), NULL) else x,
    {
      name <- fuzz_pick(c(present, fuzz_attribute_names))
      fuzz_set_attribute(x, name, fuzz_attribute_value(name, n))
    },
    {
      type <- fuzz_pick(fuzz_vector_types)
      replacement <- suppressWarnings(tryCatch(
        if (is.list(x)) unclass(x) else as.vector(unclass(x), type), error = function(e) NULL
      ))
      if (is.null(replacement)) return(x)
      attributes(replacement) <- NULL
      tryCatch(`attributes<-`(replacement, attributes(x)), error = function(e) x)
    },
    if (is.list(x) && n > 0) {
      broken <- unclass(x)
      broken[sample.int(n, 1)] <- list(fuzz_random_object())
      attributes(broken) <- attributes(x)
      broken
    } else {
      fuzz_set_attribute(x, "index", fuzz_index(sample.int(6, 1) - 1L))
    }
  )
}

fuzz_object <- function(seed) {
  set.seed(seed)
  suppressWarnings({
    x <- if (runif(1) < 0.5) fuzz_random_object() else fuzz_break(fuzz_valid_object())
    # Last, since R's own functions above would read past such a dim.
    if (runif(1) < 0.1) fuzz_corrupt_dim(x) else x
  })
}

# identical() for the objects the fuzzer compares, reading row names as they are stored:
# identical() itself expands compact row names, c(NA, -n) into n integers, and
# c(NA, -.Machine$integer.max) into more than the machine's memory. Attribute order is ignored,
# as identical() ignores it.
fuzz_identical <- function(x, y) {
  if (!identical(typeof(x), typeof(y))) return(FALSE)
  if (!typeof(x) %in% c(fuzz_vector_types, "expression")) return(identical(x, y))
  if (!fuzz_same_row_names(.row_names_info(x, 0L), .row_names_info(y, 0L))) return(FALSE)
  # Removing the attribute reads nothing; attributes() would expand it.
  attr(x, "row.names") <- NULL
  attr(y, "row.names") <- NULL
  ax <- attributes(x)
  ay <- attributes(y)
  if (!setequal(names(ax), names(ay))) return(FALSE)
  for (name in names(ax)) if (!fuzz_identical(ax[[name]], ay[[name]])) return(FALSE)
  attributes(x) <- NULL
  attributes(y) <- NULL
  if (!is.list(x) && !is.expression(x)) return(identical(x, y))
  length(x) == length(y) && all(vapply(seq_along(x), function(i) {
    fuzz_identical(x[[i]], y[[i]])
  }, logical(1)))
}

# Whether two stored row names stand for the same names: the compact c(NA, n) for 1..abs(n) is
# matched against an explicit vector by that vector's own length, never by expanding it.
fuzz_same_row_names <- function(x, y) {
  compact_count <- function(names) {
    if (is.integer(names) && length(names) == 2L && is.na(names[1]) && !is.na(names[2])) {
      abs(names[2])
    }
  }
  nx <- compact_count(x)
  ny <- compact_count(y)
  if (!is.null(nx) && !is.null(ny)) return(nx == ny)
  if (!is.null(nx)) return(is.integer(y) && length(y) == nx && identical(y, seq_len(nx)))
  if (!is.null(ny)) return(is.integer(x) && length(x) == ny && identical(x, seq_len(ny)))
  fuzz_identical(x, y)
}

# The calls each object goes through. fft1d and fft2d hand their argument to stats::fft, so
# their answer (result or error) must be fft's own; the object also stands in for the inverse
# flag, where an error or the result of either direction is fine. Every other target builds a
# value of its own, which must print. The fixture's functions each build a native value from the
# object and convert it back to R; only its print_ functions may write to the console, and only
# its unwinding_ functions may fail with an R error rather than a C++ exception.
fuzz_targets <- function(native) {
  # R's answer to the same call: the result, or an error when R fails as well.
  same_as_fft <- function(inverse) {
    function(x, value) {
      # R's fft would read past such data: refusing it is the only right answer.
      if (fuzz_dims_corrupt(x)) return(inherits(value, "error"))
      expected <- tryCatch(stats::fft(x, inverse = inverse), error = function(e) e)
      if (inherits(value, "error")) inherits(expected, "error") else fuzz_identical(value, expected)
    }
  }
  y <- c(1, 2, 3)
  targets <- list(
    testHello = list(f = function(x) testHello()),
    cgamma = list(f = cgamma),
    fft1d = list(f = function(x) fft1d(x, TRUE), accepts = same_as_fft(TRUE)),
    fft2d = list(f = function(x) fft2d(x, FALSE), accepts = same_as_fft(FALSE)),
    fft1d_inverse = list(
      f = function(x) fft1d(y, x),
      accepts = function(x, value) {
        inherits(value, "error") || fuzz_identical(value, stats::fft(y)) ||
          fuzz_identical(value, stats::fft(y, inverse = TRUE))
      }
    )
  )
  # The calendar functions from R check their arguments in R as well: an R error is a sound
  # refusal there, so only crashes, warnings and output count against them.
  calendar <- list(
    diffDays = function(x) diffDays(x, "2000-01-01"),
    yearFrac = function(x) yearFrac("1800-01-01", x, x),
    isBusDay = function(x) isBusDay(x, "TARGET"),
    nextBusDay = nextBusDay,
    modPrevBusDay = function(x) modPrevBusDay("2021-05-01", x),
    addMonths = function(x) addMonths("2000-01-31", x, x),
    nextWeekday = function(x) nextWeekday("2000-01-01", x),
    nthWeekday = function(x) nthWeekday(x, 2L, "Mon"),
    immDate = immDate,
    serialNumber = function(x) serialNumber(x, "Excel1900"),
    serialType = function(x) serialNumber(as.Date("2000-01-01"), x),
    fromSerialNumber = function(x) fromSerialNumber(x, "R"),
    addBusDays = function(x) addBusDays("2000-01-03", x, "UnitedStates"),
    businessDaysBetween = function(x) businessDaysBetween(x, "2001-01-01", "TARGET"),
    holidays = function(x) holidays(businessCalendar("UnitedKingdom"), x, "2010-01-01"),
    businessCalendar = function(x) businessCalendar("TARGET", holidays = x),
    calendarWeekend = function(x) businessCalendar(weekend = x),
    rollBusDay = function(x) rollBusDay(x, "nearest", "TARGET"),
    rollConvention = function(x) rollBusDay("2024-03-30", x),
    addPeriod = function(x) addPeriod("2024-01-31", x, "modified following", TRUE, "TARGET"),
    addPeriodEndOfMonth = function(x) addPeriod("2024-01-31", "1M", "following", x),
    businessDays = function(x) businessDays(x, "2000-03-01", "TARGET"),
    endOfMonth = function(x) endOfMonth(x, "TARGET"),
    isEndOfMonth = isEndOfMonth,
    isWeekend = function(x) isWeekend("2024-03-30", x),
    easterSunday = easterSunday,
    nthWeekdayFromEnd = function(x) nthWeekday("2024-05-01", x, "Mon")
  )
  for (name in names(calendar)) {
    targets[[paste0("calendar_", name)]] <- list(f = calendar[[name]], r_errors = TRUE)
  }
  # The spreadsheet functions warn, by design, of the elements they answer with NA and of
  # uneven recycling; any other warning still counts.
  own_warnings <- function(fn, call) {
    withCallingHandlers(call, warning = function(w) {
      own <- startsWith(conditionMessage(w), paste0(fn, ": ")) ||
        identical(conditionMessage(w),
                  "longer object length is not a multiple of shorter object length")
      if (own) invokeRestart("muffleWarning")
    })
  }
  fuzz_bond <- bond("2030-01-15", 0.05, 2, issue = "2010-01-15", firstCoupon = "2010-07-15")
  bonds <- list(
    PRICE = function(x) own_warnings("PRICE", PRICE(x, "2030-01-15", 0.05, 0.04, 100, 2)),
    PRICE_rate = function(x) own_warnings("PRICE", PRICE("2020-02-01", "2030-01-15", x, x, 100, 2, x)),
    YIELD = function(x) own_warnings("YIELD", YIELD("2020-02-01", "2030-01-15", 0.05, x, 100, 2)),
    ACCRINT = function(x) own_warnings("ACCRINT", ACCRINT("2019-01-01", x, "2020-02-01", 0.05, 1000, 2)),
    COUPNCD = function(x) own_warnings("COUPNCD", COUPNCD("2020-02-01", x, 2, 1)),
    ODDFPRICE = function(x) {
      own_warnings("ODDFPRICE", ODDFPRICE("2020-02-01", "2030-01-15", "2019-11-01", x, 0.05, 0.04,
                                          100, 2, 1))
    },
    ODDLYIELD = function(x) {
      own_warnings("ODDLYIELD", ODDLYIELD("2020-02-01", "2020-05-15", x, 0.05, 99, 100, 2, 0))
    },
    YEARFRAC = function(x) own_warnings("YEARFRAC", YEARFRAC(x, "2020-01-01", x)),
    TBILLEQ = function(x) own_warnings("TBILLEQ", TBILLEQ("2020-01-01", x, 0.03)),
    bond = function(x) bond(x, 0.05, issue = "2010-01-15"),
    bondFrequency = function(x) bond("2030-01-15", 0.05, x),
    bondPrice = function(x) bondPrice(fuzz_bond, "2020-02-01", x),
    bondYield = function(x) bondYield(fuzz_bond, x, 101),
    bondCashFlows = function(x) bondCashFlows(fuzz_bond, x)
  )
  for (name in names(bonds)) {
    targets[[paste0("bonds_", name)]] <- list(f = bonds[[name]], r_errors = TRUE)
  }
  for (name in sort(ls(native))) {
    targets[[name]] <- list(
      f = get(name, native), may_print = startsWith(name, "print_"),
      # R's own error, carried across the C++ frames by Rcpp's unwind protection
      r_errors = startsWith(name, "unwinding_")
    )
  }
  targets
}

# R's own coercion warns when Rcpp converts, say, a complex vector to a numeric one; that is
# Rcpp's documented conversion, not the library speaking.
fuzz_coercion_warnings <- c("imaginary parts discarded in coercion", "NAs introduced by coercion",
                            "NAs introduced by coercion to integer range")

fuzz_outcome <- function(f, x) {
  warned <- NULL
  output <- utils::capture.output(
    value <- tryCatch(
      withCallingHandlers(f(x), warning = function(w) {
        if (!conditionMessage(w) %in% fuzz_coercion_warnings) warned <<- conditionMessage(w)
        invokeRestart("muffleWarning")
      }),
      error = function(e) e
    )
  )
  list(value = value, warned = warned, output = output)
}

# What went wrong when a target met x: nothing, or one line per problem. A failure must be an R
# error with a message, raised from a C++ exception; nothing may warn, or write unless it is
# asked to print.
fuzz_problems <- function(target, x) {
  got <- fuzz_outcome(target$f, x)
  value <- got$value
  failed <- inherits(value, "error")
  problems <- character(0)
  if (failed && !nzchar(conditionMessage(value))) problems <- "an error without a message"
  # An R error raised straight from native code (R's own checks in VECTOR_ELT, say) jumps over
  # the C++ frames below it; a sound failure is an exception that Rcpp hands on to R.
  if (failed && !inherits(value, "C++Error") && !isTRUE(target$r_errors)) {
    problems <- c(problems, paste("an R error from inside native code:", conditionMessage(value)))
  }
  if (!is.null(target$accepts)) {
    if (!target$accepts(x, value)) problems <- c(problems, "the answer differs from stats::fft")
  } else if (!failed) {
    unprintable <- tryCatch(
      {
        utils::capture.output(suppressWarnings(print(value)))
        NULL
      },
      error = function(e) conditionMessage(e)
    )
    if (!is.null(unprintable)) {
      problems <- c(problems, paste("the result does not print:", unprintable))
    }
    # operator SEXP, wrap and, for frames and series, wrap of the object given up by move
    if (is.list(value) && identical(names(value)[1:2], c("operator", "wrap")) &&
      !all(vapply(value[-1], fuzz_identical, logical(1), value$operator))) {
      problems <- c(problems, "the conversions back to R disagree")
    }
  }
  if (!is.null(got$warned)) problems <- c(problems, paste("a warning:", got$warned))
  if (!isTRUE(target$may_print) && length(got$output) > 0) {
    problems <- c(problems, paste("unexpected output:", got$output[1]))
  }
  problems
}

# Runs the objects numbered `seeds` through every target; a data frame of the problems found,
# one row per object, target and problem (no rows when all is well).
fuzz_run <- function(seeds, targets) {
  found <- list(data.frame(seed = numeric(0), target = character(0), problem = character(0)))
  for (seed in seeds) {
    x <- fuzz_object(seed)
    for (name in names(targets)) {
      problems <- fuzz_problems(targets[[name]], x)
      if (length(problems) > 0) {
        found[[length(found) + 1]] <- data.frame(seed = seed, target = name, problem = problems)
      }
    }
  }
  do.call(rbind, found)
}
