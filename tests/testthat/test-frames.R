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
    expect_identical(out, r_factor(case$codes, case$levels))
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

test_that("an R factor comes back with its codes, unused levels and missing codes", {
  f <- factor(c("b", NA, "a", "b"), levels = c("c", "b", "a"))
  out <- native$factorRoundTrip(f)
  expect_identical(out, f)
  expect_identical(names(attributes(out)), c("class", "levels"))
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

  expect_error(native$factorRoundTrip(factor("a", ordered = TRUE)), class = "Rcpp::not_compatible")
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

row_names <- function(...) structure(c(...), class = "row.names")
datetime <- function(x) structure(x, class = c("POSIXt", "POSIXct"))

test_that("a data frame of every column kind goes through DataFrame and back", {
  expected <- list(
    d = c(1.5, NA, -Inf),
    i = c(1L, NA, -3L),
    s = c("x", "NA", ""),
    f = r_factor(c(2L, 1L, NA), c("a", "b")),
    l = c(TRUE, TRUE, FALSE),
    date = structure(c(0, 14673, -1), class = "Date"),
    t = datetime(c(0, 1.5, NA))
  )
  for (use_rcpp_date in c(FALSE, TRUE)) {
    parts <- native$dataFrameParts(mixed, use_rcpp_date)
    expect_identical(parts$kinds, c(0L, 1L, 2L, 3L, 4L, if (use_rcpp_date) 6L else 5L, 7L))
    expect_identical(parts$colNames, names(mixed))
    expect_identical(parts$rowNames, c("1", "2", "3"))

    out <- native$dataFrameRoundTrip(mixed, use_rcpp_date)
    expect_identical(attributes(out), list(
      class = "data.frame", row.names = 1:3, names = names(mixed)
    ))
    expect_identical(as.list(out), expected)
    expect_identical(names(attributes(out$f)), c("levels", "class"))
  }
})

test_that("columns are kinded by storage first and by their first class", {
  kinds <- function(df) native$dataFrameParts(df)$kinds
  frame <- function(x) structure(list(x = x), class = "data.frame", row.names = seq_along(x))
  posixt_first <- datetime(c(0, 60))
  expect_identical(kinds(frame(posixt_first)), 7L)
  expect_identical(native$dataFrameRoundTrip(frame(posixt_first))$x, posixt_first)
  expect_identical(kinds(frame(structure(1L, class = "Date"))), 1L)
  expect_identical(kinds(frame(as.difftime(2, units = "days"))), 0L)
  expect_identical(kinds(frame(factor("a", ordered = TRUE))), 3L)
  expect_identical(native$dataFrameRoundTrip(frame(factor("a", ordered = TRUE)))$x,
                   r_factor(1L, "a"))
  # A one-dimensional array of the row count is a vector with a dim.
  expect_identical(kinds(frame(array(c(1.5, 2.5), 2L))), 0L)
  expect_identical(native$dataFrameRoundTrip(frame(array(c(1.5, 2.5), 2L)))$x, c(1.5, 2.5))
})

test_that("Date days are truncated toward zero", {
  days <- structure(c(-0.5, -1.5, 0.9, 14673.99), class = "Date")
  for (use_rcpp_date in c(FALSE, TRUE)) {
    out <- native$dataFrameRoundTrip(data.frame(d = days), use_rcpp_date)
    expect_identical(out$d, structure(c(0, -1, 0, 14673), class = "Date"))
  }
})

test_that("factor columns keep only the levels that occur, in byte order", {
  f <- factor(c("b", "B", "a", "b"), levels = c("b", "zz", "a", "B"))
  out <- native$dataFrameRoundTrip(data.frame(f = f))
  expect_identical(out$f, r_factor(c(3L, 1L, 2L, 3L), c("B", "a", "b")))
  # Two codes with the same label become one level.
  doubled <- r_factor(c(1L, 2L, 3L), c("x", "y", "x"))
  out <- native$dataFrameRoundTrip(structure(list(f = doubled), class = "data.frame",
                                             row.names = 1:3))
  expect_identical(out$f, r_factor(c(1L, 2L, 1L), c("x", "y")))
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
         stored = row_names("b", "a")),
    list(df = data.frame(x = 1:2, row.names = c(10L, 20L)), names = c("10", "20"),
         stored = row_names("10", "20")),
    # R keeps two integers as they are: they are names, not a count.
    list(df = frame(2, 1:2), names = c("1", "2"), stored = row_names("1", "2"))
  )
  for (case in cases) {
    expect_identical(native$dataFrameParts(case$df)$rowNames, case$names)
    out <- native$dataFrameRoundTrip(case$df)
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
    list(edit = "rename first row", stored = row_names("first", "2"))
  )
  for (case in cases) {
    out <- native$wrapAfterEdit(numbers, case$edit)
    expect_identical(.row_names_info(out, 0L), case$stored, info = case$edit)
  }
})

test_that("a data frame without rows keeps its columns and kinds", {
  empty <- mixed[0, ]
  out <- native$dataFrameRoundTrip(empty)
  expect_identical(.row_names_info(out, 0L), integer())
  expect_identical(out$f, r_factor(integer(), character()))
  expect_identical(out$t, datetime(numeric()))
  expect_identical(lengths(as.list(out), use.names = FALSE), rep(0L, ncol(mixed)))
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
    "FACTOR:", "  b(2)", "  a(1)",
    "LOGICAL:", "  T", "  T",
    "RCPPDATE:", "  1970-1-1", "  2010-3-5",
    "RCPPDATETIME:", "  1970-01-01 00:00:00.000000", "  1970-01-01 00:00:01.500000"
  ))
})

test_that("DataFrame refuses what it cannot read", {
  df <- function(..., row.names = 1L) {
    structure(list(...), class = "data.frame", row.names = row.names)
  }
  range_errors <- list(
    list(structure(list(a = 1), class = c("tbl", "data.frame"), row.names = 1L),
         "Invalid class in DataFrame constr"),
    list(data.frame(), "columnList has zero size in DataFrame constr"),
    list(data.frame(z = 1i), "DataFrame constr unsupported data frame column type."),
    list(df(a = 1, z = list(1)), "DataFrame constr unsupported data frame column type."),
    list(df(a = NULL, b = 1), "DataFrame constr unsupported data frame column type."),
    list(df(z = as.raw(1), a = 1:2), "DataFrame constr unsupported data frame column type."),
    list(structure(list(a = 1), class = "data.frame"), "No row.names attribute in DataFrame"),
    list(df(a = 1:3, row.names = 1:2),
         "row.names length differs from the columns in DataFrame constr"),
    list(df(f = r_factor(c(1L, 2L), "a"), row.names = 1:2),
         "Factor code out of range in DataFrame constr"),
    list(data.frame(d = as.Date(c("2010-01-01", NA))),
         "DataFrame constr: Date column 'd' row 2 is NA"),
    list(data.frame(d = structure(NaN, class = "Date")),
         "DataFrame constr: Date column 'd' row 1 is NA"),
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
  expect_identical(attr(out, "row.names"), row_names("r1", "r2"))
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
  expect_identical(attr(cleared, "row.names"), row_names(character()))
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
      levels = identical(levels(back[[2]]), sort(enc2utf8(text), method = "radix")),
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
  expect_identical(out$moved, out$copied)
  expect_identical(out$moved, frame)
  expect_identical(c(out$error, out$columnsLeft, out$rowsLeft), c("", 0L, 0L))
  broken <- native$dataFrameMoved(frame, TRUE)
  expect_null(broken$moved)
  expect_identical(broken$error, "Column shorter than row names in DataFrame wrap")
  expect_identical(c(broken$columnsLeft, broken$rowsLeft), c(0L, 0L))
})
