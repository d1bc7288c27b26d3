# Times tandrel against what an R user would pick instead, in one process on the same data, and
# prints one table. Usage: Rscript bench/run.R [--quick] [--markdown FILE] [CASE-PATTERN ...]
#   --quick      the smallest size of each case only, briefly: a smoke run
#   --markdown   also writes the table and the machine description to FILE
#   patterns     run only the cases whose name matches one of them (regular expressions)
# The peak memory rows are measured by this script itself, run in a process of its own with the
# heap counter preloaded: --memory-rows FILE COUNTER saves those rows to FILE and times nothing.

args <- commandArgs(trailingOnly = TRUE)
quick <- "--quick" %in% args
markdown_file <- NULL
if ("--markdown" %in% args) {
  at <- match("--markdown", args)
  markdown_file <- args[at + 1]
  args <- args[-c(at, at + 1)]
}
memory_rows_file <- NULL
if ("--memory-rows" %in% args) {
  at <- match("--memory-rows", args)
  memory_rows_file <- args[at + 1]
  heap_counter <- args[at + 2]
  args <- args[-(at + 0:2)]
}
patterns <- setdiff(args, "--quick")

script <- sub("^--file=", "", grep("^--file=", commandArgs(), value = TRUE)[1])
bench_dir <- normalizePath(dirname(script))

suppressPackageStartupMessages({
  library(tandrel)
  library(bench)
})
source(file.path(bench_dir, "harness.R"))
for (file in sort(list.files(file.path(bench_dir, "cases"), "\\.R$", full.names = TRUE))) {
  source(file)
}

selected <- Filter(function(case) {
  length(patterns) == 0 || any(vapply(patterns, grepl, logical(1), x = case$name))
}, cases$list)
if (length(selected) == 0) stop("no benchmark case matches: ", paste(patterns, collapse = ", "))

set.seed(20261222)
sizes_of <- function(case) if (quick) case$sizes[1] else case$sizes
with_memory <- which(vapply(selected, function(case) !is.null(case$memory), logical(1)))
memory_rows <- function(measurable) {
  lapply(selected[with_memory], function(case) {
    message("measuring the memory of ", case$name)
    run_memory_case(case, sizes_of(case), measurable)
  })
}
if (!is.null(memory_rows_file)) {
  saveRDS(memory_rows(heap_counter_ready(heap_counter)), memory_rows_file)
  quit(save = "no")
}

timings <- lapply(selected, function(case) {
  if (quick) case$min_time <- 0.05
  message("running ", case$name)
  run_case(case, sizes_of(case))
})
memory <- vector("list", length(selected))
if (length(with_memory) > 0) {
  counter <- build_heap_counter(tempdir())
  saved <- tempfile(fileext = ".rds")
  if (!is.null(counter)) {
    Sys.setenv(TANDREL_BENCH_FIXTURES = file.path(tempdir(), "fixtures"))
    system2(file.path(R.home("bin"), "Rscript"),
            c(shQuote(script), if (quick) "--quick", "--memory-rows", shQuote(saved),
              shQuote(counter), shQuote(patterns)),
            env = paste0("LD_PRELOAD=", shQuote(counter)))
  }
  memory[with_memory] <- if (file.exists(saved)) readRDS(saved) else memory_rows(FALSE)
}
results <- do.call(rbind, unlist(Map(list, timings, memory), recursive = FALSE))

table <- format_table(results)
machine <- machine_description()
cat("\n")
print_table(table)
cat("\n", paste(machine, collapse = "\n"), "\n", sep = "")

if (!is.null(markdown_file)) {
  writeLines(c(markdown_table(table), "", "Machine:", "", "```", machine, "```"), markdown_file)
}
