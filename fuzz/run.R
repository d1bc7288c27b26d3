# Fuzzes every R-facing path of the installed tandrel: Rscript fuzz/run.R OBJECTS SEED REPORT.
# Objects SEED to SEED + OBJECTS - 1 are split over the cores, each share in a forked process,
# so that a crash shows up as a share that never reported. Problems and the figures go to the
# file REPORT; anything written to this process's own output is a finding as well.
args <- commandArgs(trailingOnly = TRUE)
objects <- as.integer(args[[1]])
first_seed <- as.integer(args[[2]])
report <- args[[3]]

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
cores <- max(1L, parallel::detectCores() - 1L)
shares <- split(seeds, cut(seq_along(seeds), min(cores * 8L, objects), labels = FALSE))
started <- Sys.time()
results <- parallel::mclapply(shares, fuzz_run, targets = targets, mc.cores = cores,
                              mc.preschedule = FALSE)
elapsed <- as.numeric(Sys.time() - started, units = "secs")

crashed <- !vapply(results, is.data.frame, logical(1))
problems <- do.call(rbind, results[!crashed])
lines <- c(
  sprintf("fuzz: %d objects (seeds %d to %d), %d targets each, %.0f s on %d cores",
          objects, first_seed, max(seeds), length(targets), elapsed, cores),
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
