native <- compile_fixture("frames")

text_lines <- function(...) paste0(c(...), "\n", collapse = "")

# Exactly what code writes to the console, final newline included.
printed <- function(code) {
  file <- tempfile()
  on.exit(unlink(file))
  sink(file)
  tryCatch(force(code), finally = sink())
  if (file.size(file) == 0) "" else readChar(file, file.size(file), useBytes = TRUE)
}

r_factor <- function(codes, levels) structure(codes, class = "factor", levels = levels)

expect_range_error <- function(object, message) {
  expect_error(object, message, fixed = TRUE, class = "std::range_error")
}

# ---- Factor -------------------------------------------------------------------------------------

test_that("a factor from strings takes the distinct values in byte order as its levels", {
  cases <- list(
    list(values = c("b", "a", "b"), codes = c(2L, 1L, 2L), levels = c("a", "b")),
    list(values = c("A", "a", "B"), codes = c(1L, 3L, 2L), levels = c("A", "B", "a")),
    list(values = c("ab", "", "a", ""), codes = c(3L, 1L, 2L, 1L), levels = c("", "a", "ab")),
    list(values = character(), codes = integer(), levels = character())
  )
  for (case in cases) {
    out <- native$factorFromStrings(case$values)
    expect_same_object(out, r_factor(case$codes, case$levels))
    expect_identical(names(attributes(out)), c("class", "levels"))
  }
})

test_that("the level lookup agrees with R on many labels", {
  set.seed(1)
  labels <- paste0(sample(c(letters, LETTERS, "_", "0"), 3000, replace = TRUE),
                   sample(c("", letters), 3000, replace = TRUE))
  values <- sample(labels, 20000, replace = TRUE)
  byte_order <- sort(unique(values), method = "radix")
  expect_identical(native$factorFromStrings(values),
                   r_factor(match(values, byte_order), byte_order))
})

test_that("a factor from strings keeps missing, repeated, distinct and non-ASCII labels apart", {
  long <- paste0("shared-prefix-", c("aaaaaaaaaa1", "aaaaaaaaaa0", "b", "aaaaaaaaaa", "aaaaaaaaaa1"))
  distinct <- sprintf("label%05d", sample.int(99999, 5000))
  non_ascii <- c("\u00e9t\u00e9", "ete", "z", "\u00e9t\u00e9", "\u00e9")
  cases <- list(
    missing = c("b", NA, "b", "NA"),
    one_level = rep("x", 5),
    all_distinct = distinct,
    shared_prefix = long,
    non_ascii = non_ascii
  )
  for (name in names(cases)) {
    values <- cases[[name]]
    # Rcpp reads a missing string as the two letters NA.
    labels <- ifelse(is.na(values), "NA", values)
    byte_order <- sort(unique(enc2utf8(labels)), method = "radix")
    expect_identical(native$factorFromStrings(values),
                     r_factor(match(labels, byte_order), byte_order), info = name)
  }
  expect_identical(levels(native$factorFromStrings(non_ascii)),
                   c("ete", "z", "\u00e9", "\u00e9t\u00e9"))
})

test_that("a factor prints its levels from 1 and its observations from 0", {
  expect_identical(printed(native$printFactorFromStrings(c("b", "a", "b"))), text_lines(
    "Factor levels:", "  a(1)", "  b(2)",
    "Factor Observations:", "  0  b(2)", "  1  a(1)", "  2  b(2)"
  ))
  expect_identical(printed(native$printFactorFromStrings(character())),
                   text_lines("Factor levels:", "Factor Observations:"))
  expect_identical(printed(native$printFactor(factor(c("x", NA)))), text_lines(
    "Factor levels:", "  x(1)", "Factor Observations:", "  0  x(1)", "  1  NA"
  ))
})

test_that("an R factor comes back with its codes, unused levels, order and missing codes", {
  f <- factor(c("b", NA, "a", "b"), levels = c("c", "b", "a"))
  o <- factor(c("lo", NA, "hi"), levels = c("lo", "mid", "hi"), ordered = TRUE)
  for (x in list(f, o)) {
    out <- native$factorRoundTrip(x)
    expect_same_object(out, x)
    expect_identical(native$factorIsOrdered(x), is.ordered(x))
  }
  expect_identical(names(attributes(native$factorRoundTrip(f))), c("class", "levels"))
  expect_identical(native$factorFromPositions(c(1L, -1L), c("p", "q"), TRUE),
                   factor(c("q", NA), levels = c("p", "q"), ordered = TRUE))
  expect_identical(native$factorCounts(f), list(4L, 3L))
  expect_identical(native$factorLevelIndex(f, 0L), 1L)
  expect_identical(native$factorLevelIndex(f, 1L), -1L)
  expect_identical(native$factorLevelName(f, 2L), "a")
  expect_identical(native$factorFromPositions(c(1L, -1L, 0L), c("p", "q")),
                   r_factor(c(2L, NA, 1L), c("p", "q")))
})

test_that("Factor rejects what is not a factor and positions outside the levels", {
  f <- factor(c("a", "b"))
  range_errors <- list(
    list(quote(native$factorRoundTrip(1:3)), "Invalid SEXP in Factor constructor"),
    list(quote(native$factorRoundTrip(structure(1L, class = "foo"))),
         "Invalid SEXP in Factor constructor"),
    list(quote(native$factorRoundTrip(structure(1L, class = c("factor", "ordered"), levels = "a"))),
         "Invalid SEXP in Factor constructor"),
    list(quote(native$factorRoundTrip(I(factor("a")))), "Invalid SEXP in Factor constructor"),
    list(quote(native$factorRoundTrip(r_factor(c(1L, 3L), c("a", "b")))),
         "Factor code out of range in Factor constructor"),
    list(quote(native$factorRoundTrip(r_factor(0L, "a"))),
         "Factor code out of range in Factor constructor"),
    list(quote(native$factorFromPositions(c(0L, 2L), c("a", "b"))),
         "Factor code out of range in Factor constructor"),
    list(quote(native$factorFromPositions(-2L, "a")),
         "Factor code out of range in Factor constructor"),
    list(quote(native$factorLevelIndex(f, -1L)), "Factor index out of range"),
    list(quote(native$factorLevelIndex(f, 2L)), "Factor index out of range"),
    list(quote(native$factorLevelName(f, -1L)), "Factor level number out of range"),
    list(quote(native$factorLevelName(f, 2L)), "Factor level number out of range"),
    list(quote(native$factorWithNul()), "String with embedded nul cannot be sent to R")
  )
  for (case in range_errors) expect_range_error(eval(case[[1]]), case[[2]])

  for (levels in list(NULL, 1L)) {
    expect_error(native$factorRoundTrip(structure(1L, class = "factor", levels = levels)),
                 class = "Rcpp::not_compatible")
  }
})

# ---- FrameColumn --------------------------------------------------------------------------------

column_cases <- list(
  list(kind = "DOUBLE", type = 0L, values = c(1.5, -2), empty = numeric(),
       lines = c("  1.500000", "  -2.000000")),
  list(kind = "INT", type = 1L, values = c(3L, NA), empty = integer(), lines = c("  3", "  NA")),
  list(kind = "STRING", type = 2L, values = c("x", ""), empty = character(),
       lines = c("  x", "  ")),
  list(kind = "FACTOR", type = 3L, values = factor(c("b", "a", NA)), empty = factor(),
       lines = c("  b(2)", "  a(1)", "  NA")),
  list(kind = "LOGICAL", type = 4L, values = c(TRUE, FALSE), empty = logical(),
       lines = c("  T", "  F")),
  list(kind = "FINDATE", type = 5L, values = c(0, 14673), empty = numeric(),
       lines = c("  Thu 1/1/1970", "  Fri 3/5/2010")),
  list(kind = "RCPPDATE", type = 6L, values = c(0, 14673), empty = numeric(),
       lines = c("  1970-1-1", "  2010-3-5")),
  list(kind = "RCPPDATETIME", type = 7L, values = c(0, 1.5, NA), empty = numeric(),
       lines = c("  1970-01-01 00:00:00.000000", "  1970-01-01 00:00:01.500000", "  NA"))
)

test_that("every column kind prints its heading and one line per row", {
  local_time_zone("UTC")
  for (case in column_cases) {
    heading <- paste0(case$kind, ":")
    expect_identical(native$columnKind(case$values, case$kind), case$type)
    expect_identical(printed(native$printColumn(case$values, case$kind)),
                     text_lines(heading, case$lines))
    expect_identical(printed(native$printColumn(case$empty, case$kind)), text_lines(heading))
  }
})

test_that("a column copy outlives its changed and destroyed source", {
  local_time_zone("UTC")
  for (case in column_cases) {
    expected <- printed(native$printColumn(case$values, case$kind))
    expect_identical(printed(native$printCopyAfterSourceGone(case$values, case$kind)),
                     strrep(expected, 2))
  }
  # A FACTOR column assigned a DOUBLE one, then itself, holds its own copy of the values.
  expect_identical(native$assignAcrossKinds(factor("a"), c(1.5, 2.5))$x, c(1.5, 2.5))
})

test_that("each typed accessor serves its own kind only", {
  accessors <- c(DOUBLE = "getDoubleVec", INT = "getIntVec", STRING = "getStringVec",
                 FACTOR = "getFactor", LOGICAL = "getBoolVec", FINDATE = "getFinDateVec",
                 RCPPDATE = "getRcppDateVec", RCPPDATETIME = "getRcppDatetimeVec")
  for (case in column_cases) {
    for (kind in names(accessors)) {
      call <- quote(native$callAccessor(case$values, case$kind, accessors[[kind]]))
      if (kind == case$kind) {
        expect_silent(eval(call))
      } else {
        expect_range_error(eval(call), paste("Invalid call to", accessors[[kind]]))
      }
    }
  }
})

# ---- DataFrame ----------------------------------------------------------------------------------

# A survival::Surv column: a two-column matrix of class "Surv".
surv <- function(time, status) {
  if (requireNamespace("survival", quietly = TRUE)) return(survival::Surv(time, status))
  structure(cbind(time = time, status = status), type = "right", class = "Surv")
}

mixed <- data.frame(
  d = c(1.5, NA, -Inf),
  i = c(1L, NA, -3L),
  s = c("x", NA, ""),
  f = factor(c("b", "a", NA), levels = c("c", "b", "a")),
  l = c(TRUE, NA, FALSE),
  date = as.Date(c("1970-01-01", "2010-03-05", "1969-12-31")),
  t = as.POSIXct(c(0, 1.5, NA), origin = "1970-01-01", tz = "UTC"),
  stringsAsFactors = FALSE
)

datetime <- function(x) structure(x, class = c("POSIXt", "POSIXct"))

test_that("a data frame of every column kind goes through DataFrame and back as it came", {
  for (use_rcpp_date in c(FALSE, TRUE)) {
    parts <- native$dataFrameParts(mixed, use_rcpp_date)
    expect_identical(parts$kinds, c(0L, 1L, 2L, 3L, 4L, if (use_rcpp_date) 6L else 5L, 7L))
    expect_identical(parts$colNames, names(mixed))
    expect_identical(parts$rowNames, c("1", "2", "3"))
    expect_identical(native$dataFrameRoundTrip(mixed, use_rcpp_date), mixed)
  }
})

test_that("missing values of every column kind stay missing, unless a native caller fills them", {
  with_na <- transform(mixed, date = as.Date(c(NA, "2010-03-05", NA)))
  expect_identical(native$dataFrameRoundTrip(with_na), with_na)
  expect_identical(native$dataFrameMissing(with_na), unname(lapply(with_na, is.na)))
  filled <- native$wrapAfterEdit(with_na, "fill every row")
  expect_identical(filled$s, rep("x", 3))
  expect_identical(filled$l, rep(FALSE, 3))
  expect_identical(filled$date, structure(rep(1, 3), class = "Date"))
  # Columns copied natively keep what they came with.
  expect_identical(native$wrapAfterEdit(with_na, "copy columns"), with_na)
})

test_that("columns are kinded by storage first and by their first class, and kept whole", {
  kinds <- function(df) native$dataFrameParts(df)$kinds
  frame <- function(x) structure(list(x = x), class = "data.frame", row.names = seq_along(x))
  cases <- list(
    list(x = datetime(c(0, 60)), kind = 7L),
    list(x = as.POSIXct(c(0, NA), origin = "1970-01-01", tz = "Europe/Paris"), kind = 7L),
    list(x = structure(1L, class = "Date"), kind = 1L),
    list(x = as.difftime(c(2, NA), units = "days"), kind = 0L),
    list(x = factor("a", ordered = TRUE), kind = 3L),
    list(x = I(factor(c("a", NA))), kind = 3L),
    list(x = I(c("a", NA)), kind = 2L),
    list(x = structure(c(1.5, 2), label = "Weight", units = "kg"), kind = 0L),
    list(x = ts(c(1, 2, 3), start = 2000), kind = 0L),
    list(x = stats::setNames(c(TRUE, NA), c("p", "q")), kind = 4L),
    # A one-dimensional array of the row count is a vector with a dim.
    list(x = array(c(1.5, 2.5), 2L), kind = 0L)
  )
  for (case in cases) {
    expect_identical(kinds(frame(case$x)), case$kind)
    expect_identical(native$dataFrameRoundTrip(frame(case$x))$x, case$x)
  }
})

test_that("factor columns keep their levels as they are", {
  levels_named <- factor(c("b", "a"))
  names(attr(levels_named, "levels")) <- c("A", "B")
  cases <- list(
    unused_and_order = factor(c("b", "B", "a", "b"), levels = c("b", "zz", "a", "B")),
    ordered = factor(c("lo", "hi"), levels = c("lo", "mid", "hi"), ordered = TRUE),
    repeated_label = r_factor(c(1L, 2L, 3L), c("x", "y", "x")),
    contrasts = `contrasts<-`(factor(c("u", "v", "w")), value = contr.sum(3)),
    na_level = factor(c("a", NA, "b"), exclude = NULL),
    levels_named = levels_named
  )
  for (name in names(cases)) {
    f <- cases[[name]]
    df <- structure(list(f = f), class = "data.frame", row.names = seq_along(f))
    out <- native$dataFrameRoundTrip(df)
    expect_same_object(out, df, info = name)
    # waldo shows an NA level and the level "NA" alike.
    expect_identical(is.na(levels(out$f)), is.na(levels(f)), info = name)
  }
})

test_that("a subclass of data.frame comes back with its class and attributes", {
  labelled <- structure(data.frame(x = 1:2), label = "Study", na.action = c(`3` = 3L))
  grouped <- structure(data.frame(y = c(1.5, 2)), class = c("groupedData", "data.frame"),
                       formula = y ~ 1, labels = list(y = "Yield"))
  frames <- list(labelled = labelled, grouped = grouped)
  if (requireNamespace("tibble", quietly = TRUE)) {
    frames$tibble <- tibble::tibble(a = c(1, NA), s = c(NA, "b"))
  }
  if (requireNamespace("haven", quietly = TRUE)) {
    frames$haven <- data.frame(h = haven::labelled(c(1, 2, NA), c(a = 1, b = 2), label = "H"))
  }
  for (name in names(frames)) {
    x <- frames[[name]]
    expect_identical(native$dataFrameRoundTrip(x), x, info = name)
    expect_identical(native$dataFrameMoved(x, FALSE)$moved, x, info = name)
  }
})

test_that("a data.table comes back usable by reference", {
  skip_if_not_installed("data.table")
  made <- data.table::data.table(a = 1:3, s = c("x", NA, "z"))
  # As read from a file: data.table over-allocates it at the first `:=`, and refuses set().
  stored <- unserialize(serialize(made, NULL))
  for (dt in list(made, stored)) {
    for (out in list(native$dataFrameRoundTrip(dt), native$dataFrameMoved(dt, FALSE)$moved)) {
      expect_same_object(out, dt)
      # Where a user writes it: data.table's `[` takes `:=` only from code that knows it.
      by_user <- new.env(parent = globalenv())
      by_user$out <- out
      expect_no_warning(evalq(out[, z := 1L], by_user))
      expect_identical(names(by_user$out), c("a", "s", "z"))
      expect_identical(names(dt), c("a", "s"))
    }
  }
  out <- native$dataFrameRoundTrip(made)
  expect_no_warning(data.table::set(out, j = "z", value = 1L))
  expect_identical(out$z, rep(1L, 3))
  expect_identical(names(made), c("a", "s"))
})

test_that("row names R keeps compact stay compact, and the others come back as character", {
  frame <- function(n, row.names) {
    structure(list(x = seq_len(n)), class = "data.frame", row.names = row.names)
  }
  cases <- list(
    list(df = data.frame(x = 1:2), names = c("1", "2"), stored = c(NA, -2L)),
    list(df = frame(3, c(NA, 3L)), names = c("1", "2", "3"), stored = c(NA, 3L)),
    list(df = data.frame(x = integer()), names = character(), stored = integer()),
    list(df = data.frame(x = 1:2, row.names = c("b", "a")), names = c("b", "a"),
         stored = c("b", "a")),
    list(df = data.frame(x = 1:2, row.names = c(10L, 20L)), names = c("10", "20"),
         stored = c(10L, 20L)),
    # R keeps two integers as they are: they are names, not a count.
    list(df = frame(2, 1:2), names = c("1", "2"), stored = 1:2)
  )
  for (case in cases) {
    expect_identical(native$dataFrameParts(case$df)$rowNames, case$names)
    out <- native$dataFrameRoundTrip(case$df)
    expect_same_object(out, case$df)
    expect_identical(.row_names_info(out, 0L), case$stored)
    expect_identical(rownames(out), rownames(case$df))
    expect_identical(capture.output(print(out)), capture.output(print(case$df)))
  }
})

test_that("row names read or changed by a native caller go back as they then are", {
  numbers <- data.frame(x = c(1, 2), y = 3:4)
  cases <- list(
    list(edit = "read row names", stored = c(NA, -2L)),
    list(edit = "touch row names", stored = c(NA, -2L)),
    list(edit = "rename first row", stored = c("first", "2"))
  )
  for (case in cases) {
    out <- native$wrapAfterEdit(numbers, case$edit)
    expect_identical(.row_names_info(out, 0L), case$stored, info = case$edit)
  }
})

test_that("a data frame without rows keeps its columns and kinds", {
  empty <- mixed[0, ]
  out <- native$dataFrameRoundTrip(empty)
  expect_same_object(out, empty)
  expect_identical(.row_names_info(out, 0L), integer())
  expect_identical(printed(native$printDataFrameColumns(empty)),
                   text_lines("DOUBLE:", "INT:", "STRING:", "FACTOR:", "LOGICAL:", "FINDATE:",
                              "RCPPDATETIME:"))
})

test_that("the columns of a data frame print as their kinds", {
  local_time_zone("UTC")
  shown <- transform(mixed[1:2, ], d = c(1.5, 2))
  expect_identical(printed(native$printDataFrameColumns(shown, TRUE)), text_lines(
    "DOUBLE:", "  1.500000", "  2.000000",
    "INT:", "  1", "  NA",
    "STRING:", "  x", "  NA",
    "FACTOR:", "  b(2)", "  a(3)",
    "LOGICAL:", "  T", "  T",
    "RCPPDATE:", "  1970-1-1", "  2010-3-5",
    "RCPPDATETIME:", "  1970-01-01 00:00:00.000000", "  1970-01-01 00:00:01.500000"
  ))
})

test_that("DataFrame refuses what it cannot read", {
  df <- function(..., row.names = 1L) {
    structure(list(...), class = "data.frame", row.names = row.names)
  }
  holds <- "a native column holds numbers, strings, logicals, factors, dates or datetimes"
  range_errors <- list(
    list(structure(list(a = 1), class = c("tbl", "list"), row.names = 1L),
         "Invalid class in DataFrame constr"),
    list(data.frame(), "columnList has zero size in DataFrame constr"),
    list(data.frame(z = 1i), paste("DataFrame constr: column 'z' is complex;", holds)),
    list(df(a = 1, l = list(1)), paste("DataFrame constr: column 'l' is a list;", holds)),
    list(df(a = NULL, b = 1), paste("DataFrame constr: column 'a' is NULL;", holds)),
    list(df(z = as.raw(1), a = 1:2), paste("DataFrame constr: column 'z' is raw;", holds)),
    list(df(t = as.POSIXlt("2020-01-01", tz = "UTC")),
         paste("DataFrame constr: column 't' is a list;", holds)),
    # The bits of a double that hold a 64-bit integer.
    list(df(a = 1, i = structure(4.9e-324, class = "integer64")), paste(
      "DataFrame constr: column 'i' has class \"integer64\",",
      "whose values a native column cannot hold exactly"
    )),
    list(df(a = structure(1, class = c("myclass", "numeric"))), paste(
      "DataFrame constr: column 'a' has class \"myclass\",",
      "whose values a native column cannot hold exactly"
    )),
    list(structure(list(a = 1), class = "data.frame"), "No row.names attribute in DataFrame"),
    list(df(a = 1:3, row.names = 1:2),
         "row.names length differs from the columns in DataFrame constr"),
    list(df(f = r_factor(c(1L, 2L), "a"), row.names = 1:2),
         "Factor code out of range in DataFrame constr"),
    list(data.frame(d = structure(c(1, NaN), class = "Date")),
         "DataFrame constr: Date column 'd' row 2 is NaN"),
    list(data.frame(d = structure(c(1, -0.5), class = "Date")),
         "DataFrame constr: Date column 'd' row 2 is not a whole number of days"),
    list(data.frame(d = structure(Inf, class = "Date")),
         "DataFrame constr: Date column 'd' row 1 is outside the range of day numbers"),
    list(data.frame(d = structure(c(0, 2^31), class = "Date")),
         "DataFrame constr: Date column 'd' row 2 is outside the range of day numbers"),
    list(data.frame(d = structure(c(0, 0, -2440589), class = "Date")),
         "DataFrame constr: Date column 'd' row 3 is outside the range of day numbers"),
    # Matrix columns, wherever they stand, instead of being cut to their first column.
    list(within(data.frame(a = 1:3), m <- matrix(1:6, 3)),
         "DataFrame constr: column 'm' has dim 3 x 2; a column must be a vector"),
    list(data.frame(m = I(matrix(1:6, 3)), a = 1:3),
         "DataFrame constr: column 'm' has dim 3 x 2; a column must be a vector"),
    list(within(data.frame(a = 1:3), s <- surv(c(5, 8, 9), c(1, 0, 1))),
         "DataFrame constr: column 's' has dim 3 x 2; a column must be a vector"),
    list(df(a = array(1:24, c(3, 4, 2)), row.names = 1:3),
         "DataFrame constr: column 'a' has dim 3 x 4 x 2; a column must be a vector"),
    list(df(a = 1:3, b = with_dim(array(1:3, 3L), 5L), row.names = 1:3), paste(
      "DataFrame constr: column 'b': invalid dim attribute:",
      "dims [product 5] do not match the length of object [3]"
    ))
  )
  for (case in range_errors) {
    for (use_rcpp_date in c(FALSE, TRUE)) {
      expect_range_error(native$dataFrameRoundTrip(case[[1]], use_rcpp_date), case[[2]])
    }
  }
  expect_identical(
    native$dataFrameParts(structure(list(a = 1), class = c("data.frame", "x"),
                                    row.names = 1L))$kinds, 0L
  )
  expect_error(native$dataFrameRoundTrip(list(a = 1)), class = "Rcpp::not_compatible")
  expect_error(native$dataFrameRoundTrip(structure(list(1), class = "data.frame", row.names = 1L)),
               class = "Rcpp::not_compatible")
  expect_error(native$dataFrameRoundTrip(df(a = 1:3, b = 1:2, row.names = 1:3)),
               class = "Rcpp::index_out_of_bounds")
})

test_that("a DataFrame a native caller built or changed converts only what it holds", {
  out <- native$nativeDataFrame(c("r1", "r2"), c("a", "b"), list(c(1, 2), c(3, 4)))
  expect_identical(as.list(out), list(a = c(1, 2), b = c(3, 4)))
  expect_identical(attr(out, "row.names"), c("r1", "r2"))
  expect_range_error(native$nativeDataFrame("r1", c("a", "b"), list(1)),
                     "DataFrame: number of column names differs from number of columns")
  expect_range_error(native$nativeDataFrame(c("r1", "r2"), "a", list(1)),
                     "DataFrame: column length differs from number of row names")

  numbers <- data.frame(x = c(1, 2), y = 3:4)
  edits <- list(
    list("drop last column", "Fewer columns than column names in DataFrame wrap"),
    list("extra row name", "Column shorter than row names in DataFrame wrap"),
    list("shorten first column", "Column shorter than row names in DataFrame wrap")
  )
  for (edit in edits) expect_range_error(native$wrapAfterEdit(numbers, edit[[1]]), edit[[2]])
  expect_range_error(native$wrapAfterEdit(data.frame(f = factor(c("a", "b"))), "shorten factor"),
                     "Factor index out of range")
  expect_identical(native$wrapAfterEdit(numbers, "lengthen first column")$x, c(1, 2))
  cleared <- native$wrapAfterEdit(numbers, "clear row names")
  expect_identical(as.list(cleared), list(x = numeric(), y = integer()))
  expect_identical(attr(cleared, "row.names"), character())
})

# ---- Text ---------------------------------------------------------------------------------------

# Text in every place a DataFrame or a Factor reads it, marked UTF-8, latin1 or "bytes": what
# comes back, and what is refused. Run here and in a C locale, where native text is ASCII.
text_round_trips <- function(native) {
  utf8 <- c("\u00e9t\u00e9", "na\u00efve", "x")
  latin1 <- iconv(utf8, "UTF-8", "latin1")
  bytes <- latin1
  Encoding(bytes) <- "bytes"
  frame <- function(columns, row.names = seq_along(columns[[1]])) {
    structure(columns, class = "data.frame", row.names = row.names)
  }
  codes <- function(levels) structure(seq_along(levels), levels = levels, class = "factor")

  texts <- list(utf8 = utf8, latin1 = latin1, mixed = c(utf8[1], latin1[2], "x"))
  kept <- lapply(texts, function(text) {
    x <- stats::setNames(frame(list(text, factor(text)), row.names = text), text[1:2])
    back <- native$frames$dataFrameRoundTrip(x)
    c(values = identical(back[[1]], text),
      observations = identical(as.character(back[[2]]), text),
      levels = identical(levels(back[[2]]), levels(factor(text))),
      row_names = identical(as.vector(attr(back, "row.names")), text),
      column_names = identical(names(back), text[1:2]),
      factor = identical(native$frames$factorRoundTrip(factor(text)), factor(text)))
  })

  refused <- list(
    value = frame(list(s = c("a", bytes[1]))),
    level = frame(list(f = codes(c("a", bytes[2])))),
    row_name = frame(list(s = 1:2), row.names = c("a", bytes[1])),
    column_name = frame(stats::setNames(list(1, 2), c("a", bytes[2])))
  )
  failure <- function(call) tryCatch({
    call
    ""
  }, error = conditionMessage)
  messages <- vapply(refused, function(x) failure(native$frames$dataFrameRoundTrip(x)), "")
  list(kept = kept, refused = c(messages, factor = failure(native$frames$factorRoundTrip(
    codes(c(bytes[3], bytes[1])))
  )))
}

test_that("text keeps its characters under any locale, and bytes-encoded text is refused", {
  untranslatable <- "is a \"bytes\"-encoded string, which cannot be translated to UTF-8"
  refused <- c(
    value = "DataFrame constr: column 's' row 2",
    level = "DataFrame constr: column 'f' level 2",
    row_name = "DataFrame constr: row name 2",
    column_name = "DataFrame constr: column name 2",
    factor = "Factor constructor: level 2"
  )
  runs <- list(
    here = text_round_trips(list(frames = native)),
    c_locale = in_child_r("frames", text_round_trips, env = c(LC_ALL = "C"))
  )
  for (run in names(runs)) {
    for (text in names(runs[[run]]$kept)) {
      kept <- runs[[run]]$kept[[text]]
      expect_true(all(kept), info = paste(run, text, toString(names(kept)[!kept])))
    }
    expect_identical(runs[[run]]$refused, setNames(paste(refused, untranslatable), names(refused)),
                     info = run)
  }
})

test_that("a frame given up by move converts as a copy does and is left empty, even on failure", {
  frame <- data.frame(x = c(1.5, NA), s = c("a", "b"), d = as.Date("2020-01-01") + 0:1,
                      f = factor(c("u", "v")), stringsAsFactors = FALSE)
  out <- native$dataFrameMoved(frame, FALSE)
  expect_same_object(out$moved, out$copied)
  expect_same_object(out$moved, frame)
  expect_identical(c(out$error, out$columnsLeft, out$rowsLeft), c("", 0L, 0L))
  broken <- native$dataFrameMoved(frame, TRUE)
  expect_null(broken$moved)
  expect_identical(broken$error, "Column shorter than row names in DataFrame wrap")
  expect_identical(c(broken$columnsLeft, broken$rowsLeft), c(0L, 0L))
})

# ---- The data frames people have ----------------------------------------------------------------

# Every data frame of the data sets these packages ship, those installed.
shipped_data_frames <- function() {
  packages <- c("datasets", "boot", "cluster", "foreign", "KernSmooth", "lattice", "MASS",
                "Matrix", "mgcv", "nlme", "nnet", "rpart", "spatial", "survival", "zoo",
                "data.table", "tibble", "haven", "forcats", "dplyr", "tidyr", "ggplot2",
                "lubridate", "pracma", "RQuantLib", "bizdays", "jrvFinance", "xtable", "xts")
  installed <- packages[lengths(lapply(packages, find.package, quiet = TRUE)) > 0]
  items <- data(package = installed)$results
  frames <- list()
  for (k in seq_len(nrow(items))) {
    env <- new.env()
    item <- sub(" .*", "", items[k, "Item"])
    loaded <- tryCatch({
      suppressWarnings(suppressMessages(
        data(list = item, package = items[k, "Package"], envir = env)
      ))
      TRUE
    }, error = function(e) FALSE)
    if (!loaded) next
    for (name in ls(env)) {
      x <- get(name, env)
      if (is.data.frame(x)) frames[[paste0(items[k, "Package"], "::", name)]] <- x
    }
  }
  frames
}

test_that("every shipped data frame comes back identical, or is refused naming the column", {
  frames <- shipped_data_frames()
  outcome <- vapply(names(frames), function(name) {
    x <- frames[[name]]
    tryCatch({
      copied <- native$dataFrameRoundTrip(x)
      moved <- native$dataFrameMoved(x, FALSE)$moved
      if (identical(copied, x) && identical(moved, x)) "identical" else "changed"
    }, error = function(e) {
      if (grepl("column '", conditionMessage(e), fixed = TRUE)) "refused" else conditionMessage(e)
    })
  }, "")
  counts <- table(factor(outcome, levels = unique(c("identical", "refused", outcome))))
  cat("\nShipped data frames:", paste(names(counts), counts, sep = " ", collapse = ", "), "\n")
  expect_identical(names(outcome)[!outcome %in% c("identical", "refused")], character())
})
