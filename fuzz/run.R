# Fuzzes every R-facing path of the installed tandrel: Rscript fuzz/run.R OBJECTS SEED REPORT.
# Objects SEED to SEED + OBJECTS - 1 are split over FUZZ_JOBS workers (all cores but one when it
# is unset), each share in a forked process, so that a crash shows up as a share that never
# reported. Problems and the figures go to the file REPORT; anything written to this process's
# own output is a finding as well.
args <- commandArgs(trailingOnly = TRUE)
objects <- as.integer(args[[1]])
first_seed <- as.integer(args[[2]])
report <- args[[3]]
jobs <- Sys.getenv("FUZZ_JOBS")
if (nzchar(jobs) && !grepl("^[1-9][0-9]*$", jobs)) {
  stop("FUZZ_JOBS must be a whole number of workers, 1 or more, not '", jobs, "'")
}
workers <- if (nzchar(jobs)) as.integer(jobs) else max(1L, parallel::detectCores() - 1L)

suppressPackageStartupMessages({
  library(testthat)
  library(tandrel)
  library(zoo)
})
source("tests/testthat/helper-native.R")
source("tests/testthat/helper-crafted.R")
source("tests/testthat/helper-fuzz.R")
native <- compile_fixture("fuzz")
targets <- fuzz_targets(native)

seeds <- seq.int(first_seed, length.out = objects)
shares <- split(seeds, cut(seq_along(seeds), min(workers * 8L, objects), labels = FALSE))
started <- Sys.time()
results <- if (workers > 1L) {
  parallel::mclapply(shares, fuzz_run, targets = targets, mc.cores = workers,
                     mc.preschedule = FALSE)
} else {
  # mclapply would run a single worker in this process, where a crash ends the whole run.
  lapply(shares, function(share) {
    parallel::mccollect(parallel::mcparallel(fuzz_run(share, targets)))[[1]]
  })
}
elapsed <- as.numeric(Sys.time() - started, units = "secs")

crashed <- !vapply(results, is.data.frame, logical(1))
problems <- do.call(rbind, results[!crashed])
lines <- c(
  sprintf("fuzz: %d objects (seeds %d to %d), %d targets each, %.0f s with %d %s",
          objects, first_seed, max(seeds), length(targets), elapsed, workers,
          ngettext(workers, "worker", "workers")),
  sprintf("fuzz: targets: %s", paste(names(targets), collapse = " ")),
  sprintf("fuzz: %d problems, %d shares crashed", nrow(problems), sum(crashed)),
  if (nrow(problems) > 0) {
    utils::capture.output(print(utils::head(problems[order(problems$seed), ], 50), row.names = FALSE))
  },
  vapply(which(crashed), function(i) {
    sprintf("fuzz: crash in seeds %d to %d: %s", min(shares[[i]]), max(shares[[i]]),
            paste(format(results[[i]]), collapse = " "))
  }, character(1))
)
writeLines(lines, report)
quit(status = if (nrow(problems) > 0 || any(crashed)) 1 else 0)
