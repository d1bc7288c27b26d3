# The machinery behind bench/run.R: a case registry, client fixtures compiled on demand, paired
# timings of tandrel and its anchor, and the result table.

cases <- new.env(parent = emptyenv())
cases$list <- list()

# A time-ratio target: tandrel's median over the anchor's must not exceed `limit`.
ratio_at_most <- function(limit, label) {
  list(limit = limit, label = sprintf("<= %s (%s)", format(limit), label))
}

# A peak-memory target: what one call holds at its peak (R's result and the native copies) over
# the size of the object it converts must not exceed `limit`.
memory_at_most <- function(limit, label) {
  list(limit = limit, label = sprintf("<= %s (%s)", format(limit), label))
}

# Registers one benchmark. `data(size)` builds the inputs once per size; `tandrel(d, native)` and
# `anchor(d, native)` are what is timed, `native` being the compiled fixture (or NULL when the
# case needs none); `quiet` discards what they print to the console. `check(tandrel_result,
# anchor_result)` returns TRUE when both computed the same thing; it runs once per size, outside
# the timing. `feature` names the installed header and a pattern that shows the feature is
# built (or `export`, an R function the package exports); absent, the case reports "not built".
# `per` names the item that `size` counts. `work(result)`, when given, counts the units of work a
# result took (`per` names them): each side's time is divided by its own count before the two are
# compared.
# `memory`, a list of a `target` (memory_at_most) and `object(d)` (what the call converts), adds
# a row of tandrel's peak memory per size, measured after every timing (see peak_memory).
bench_case <- function(name, sizes, target, data, tandrel, anchor, check = NULL,
                       anchor_package = NULL, fixture = NULL, feature = NULL,
                       min_time = 0.6, per = "element", quiet = FALSE, work = NULL,
                       memory = NULL) {
  cases$list[[length(cases$list) + 1]] <- list(
    name = name, sizes = sizes, target = target, data = data, tandrel = tandrel,
    anchor = anchor, check = check, anchor_package = anchor_package, fixture = fixture,
    feature = feature, min_time = min_time, per = per, quiet = quiet, work = work,
    memory = memory
  )
  invisible(NULL)
}

# A feature is built when its installed header declares it (or the package exports it). A
# fixture of a built feature that then fails to compile is a fault of the benchmark, so that
# error is not masked.
feature_built <- function(feature) {
  if (is.null(feature)) {
    return(TRUE)
  }
  if (!is.null(feature$export)) {
    return(feature$export %in% getNamespaceExports("tandrel"))
  }
  header <- system.file("include", "tandrel", feature$header, package = "tandrel")
  nzchar(header) && any(grepl(feature$pattern, readLines(header, warn = FALSE)))
}

fixtures <- new.env(parent = emptyenv())

# Compiled once per run: a process that measures memory for the run reuses the parent's build.
native_fixture <- function(name) {
  if (is.null(fixtures[[name]])) {
    env <- new.env(parent = globalenv())
    message("compiling bench/native/", name, ".cpp")
    cache <- Sys.getenv("TANDREL_BENCH_FIXTURES", file.path(tempdir(), "fixtures"))
    Rcpp::sourceCpp(file.path(bench_dir, "native", paste0(name, ".cpp")), env = env,
                    cacheDir = cache, showOutput = FALSE)
    fixtures[[name]] <- env
  }
  fixtures[[name]]
}

anchor_available <- function(pkg) is.null(pkg) || requireNamespace(pkg, quietly = TRUE)

# Times both sides in several rounds that alternate which goes first, so that drift of the
# machine (frequency, other load) falls on both; the medians are over every iteration.
paired_medians <- function(run_tandrel, run_anchor, min_time, rounds = 4) {
  times <- list(tandrel = numeric(), anchor = numeric())
  for (round in seq_len(rounds)) {
    sides <- if (round %% 2 == 1) c("tandrel", "anchor") else c("anchor", "tandrel")
    for (side in sides) {
      fun <- if (side == "tandrel") run_tandrel else run_anchor
      if (is.null(fun)) next
      timing <- bench::mark(fun(), min_time = min_time / rounds, min_iterations = 1,
                            max_iterations = 5000, check = FALSE, memory = FALSE,
                            filter_gc = FALSE, time_unit = "s")
      times[[side]] <- c(times[[side]], as.numeric(timing$time[[1]]))
    }
  }
  vapply(times, function(t) if (length(t)) stats::median(t) else NA_real_, numeric(1))
}

result_row <- function(case, size, tandrel, anchor, met, items = size, ratio = tandrel / anchor,
                       unit = "seconds", target = case$target, name = case$name) {
  data.frame(case = name, size = size, tandrel = tandrel, anchor = anchor,
             ratio = ratio, target = target$label, met = met,
             per_item = tandrel / items, per = case$per, unit = unit, stringsAsFactors = FALSE)
}

run_case <- function(case, sizes) {
  row <- function(size, tandrel = NA_real_, anchor = NA_real_, met, items = size,
                  ratio = tandrel / anchor) {
    result_row(case, size, tandrel, anchor, met, items, ratio)
  }
  if (!feature_built(case$feature)) {
    return(do.call(rbind, lapply(sizes, row, met = "not built")))
  }
  native <- if (is.null(case$fixture)) NULL else native_fixture(case$fixture)
  has_anchor <- anchor_available(case$anchor_package)
  rows <- lapply(sizes, function(size) {
    d <- case$data(size)
    run_tandrel <- function() case$tandrel(d, native)
    run_anchor <- if (has_anchor) function() case$anchor(d, native) else NULL
    if (case$quiet) {
      sink(nullfile())
      on.exit(sink())
    }
    agrees <- TRUE
    work <- c(tandrel = 1, anchor = 1)
    if (has_anchor && !is.null(case$check)) {
      results <- list(tandrel = run_tandrel(), anchor = run_anchor())
      agrees <- isTRUE(case$check(results$tandrel, results$anchor))
      if (!is.null(case$work)) work <- vapply(results, case$work, numeric(1))
    }
    medians <- paired_medians(run_tandrel, run_anchor, case$min_time)
    ratio <- (medians[["tandrel"]] / work[["tandrel"]]) / (medians[["anchor"]] / work[["anchor"]])
    met <- if (!has_anchor) {
      paste("anchor missing:", case$anchor_package)
    } else if (!agrees) {
      "RESULTS DIFFER"
    } else if (ratio <= case$target$limit) {
      "yes"
    } else {
      "NO"
    }
    items <- if (is.null(case$work)) size else work[["tandrel"]]
    row(size, medians[["tandrel"]], medians[["anchor"]], met, items, ratio)
  })
  do.call(rbind, rows)
}

# ---- Peak memory -------------------------------------------------------------------------
# Measured in a process of its own (see run.R) into which native/heap_peak.c is preloaded: it
# counts the bytes held in malloc'd blocks, which R's vectors and the native copies both are,
# and the most held. The resident set is no measure of this: the kernel counts it in batches
# of pages (an error of a hundred kilobytes or more, the whole of a 10,000-row call), and keeps
# in it freed memory the allocator has not given back.

# Builds the counter; its path, or NULL where it cannot be built or used (glibc only).
build_heap_counter <- function(dir) {
  if (!identical(Sys.info()[["sysname"]], "Linux")) {
    return(NULL)
  }
  out <- file.path(dir, "heap_peak.so")
  compiler <- strsplit(trimws(system2(file.path(R.home("bin"), "R"), c("CMD", "config", "CC"),
                                      stdout = TRUE)), " +")[[1]]
  status <- suppressWarnings(system2(
    compiler[1], c(compiler[-1], "-O2", "-fPIC", "-shared", "-o", shQuote(out),
                   shQuote(file.path(bench_dir, "native", "heap_peak.c"))),
    stdout = FALSE, stderr = FALSE))
  if (identical(status, 0L) && file.exists(out)) out else NULL
}

# In the measuring process: whether the preloaded counter at `path` sees every allocation.
heap_counter_ready <- function(path) {
  isTRUE(tryCatch({
    dyn.load(path)
    .C("heap_peak_counting", counting = 0L)$counting == 1L
  }, error = function(e) FALSE))
}

# Peak memory, in bytes, of run(): the most held during the call above what was held before it.
peak_memory <- function(run) {
  gc(full = TRUE)
  .C("heap_peak_start")
  result <- run()
  peak <- .C("heap_peak_above_start", bytes = 0)$bytes
  force(result)
  peak
}

# The memory rows of a case: tandrel's peak over the size of the object, the median of three
# calls.
run_memory_case <- function(case, sizes, measurable) {
  name <- paste0(case$name, ": peak memory")
  row <- function(size, peak = NA_real_, object = NA_real_, met) {
    result_row(case, size, peak, object, met, unit = "bytes", target = case$memory$target,
               name = name)
  }
  if (!feature_built(case$feature)) {
    return(do.call(rbind, lapply(sizes, row, met = "not built")))
  }
  if (!measurable) {
    return(do.call(rbind, lapply(sizes, row, met = "not measured on this system")))
  }
  native <- if (is.null(case$fixture)) NULL else native_fixture(case$fixture)
  rows <- lapply(sizes, function(size) {
    d <- case$data(size)
    peak <- stats::median(vapply(1:3, function(i) peak_memory(function() case$tandrel(d, native)),
                                 numeric(1)))
    object <- as.numeric(utils::object.size(case$memory$object(d)))
    row(size, peak, object, if (peak / object <= case$memory$target$limit) "yes" else "NO")
  })
  do.call(rbind, rows)
}

format_measure <- function(x, as_measure) {
  out <- rep("-", length(x))
  known <- !is.na(x)
  if (any(known)) out[known] <- trimws(format(as_measure(x[known])))
  out
}
format_seconds <- function(x) format_measure(x, bench::as_bench_time)

# Times, or bytes where the unit says so.
format_amount <- function(x, unit) {
  bytes <- unit == "bytes"
  out <- format_seconds(ifelse(bytes, NA_real_, x))
  out[bytes] <- format_measure(x[bytes], bench::as_bench_bytes)
  out
}

# Powers of two (the transform sizes) read better as such.
format_size <- function(x) {
  power <- round(log2(x))
  ifelse(x >= 2^10 & x == 2^power,
         sprintf("2^%d", as.integer(power)),
         format(x, big.mark = ",", scientific = FALSE, trim = TRUE))
}

format_table <- function(results) {
  data.frame(
    case = results$case,
    size = format_size(results$size),
    tandrel = format_amount(results$tandrel, results$unit),
    anchor = format_amount(results$anchor, results$unit),
    ratio = ifelse(is.na(results$ratio), "-", sprintf("%.3f", results$ratio)),
    target = results$target,
    `met?` = results$met,
    `tandrel per item` = ifelse(is.na(results$per_item), "-",
                                ifelse(results$unit == "bytes",
                                       sprintf("%.1f B/%s", results$per_item, results$per),
                                       sprintf("%.1f ns/%s", 1e9 * results$per_item, results$per))),
    check.names = FALSE, stringsAsFactors = FALSE
  )
}

print_table <- function(table) {
  widths <- pmax(nchar(names(table)), vapply(table, function(col) max(nchar(col)), numeric(1)))
  line <- function(values) {
    padded <- mapply(function(value, width) formatC(value, width = -width), values, widths)
    cat(paste(padded, collapse = "  "), "\n", sep = "")
  }
  line(names(table))
  line(strrep("-", widths))
  for (i in seq_len(nrow(table))) line(unlist(table[i, ]))
}

markdown_table <- function(table) {
  c(paste0("| ", paste(names(table), collapse = " | "), " |"),
    paste0("|", paste(rep("---", ncol(table)), collapse = "|"), "|"),
    apply(table, 1, function(r) paste0("| ", paste(r, collapse = " | "), " |")))
}

machine_description <- function() {
  lscpu <- tryCatch(system2("lscpu", stdout = TRUE, stderr = FALSE), error = function(e) "")
  nproc <- tryCatch(system2("nproc", stdout = TRUE), error = function(e) "?")
  c(sprintf("nproc: %s", nproc),
    utils::head(lscpu, 10),
    sprintf("%s, Rcpp %s, bench %s", R.version.string, utils::packageVersion("Rcpp"),
            utils::packageVersion("bench")))
}
