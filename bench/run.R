# Times tandrel against what an R user would pick instead, in one process on the same data, and
# prints one table. Usage: Rscript bench/run.R [--quick] [--markdown FILE] [CASE-PATTERN ...]
#   --quick      the smallest size of each case only, briefly: a smoke run
#   --markdown   also writes the table and the machine description to FILE
#   patterns     run only the cases whose name matches one of them (regular expressions)

args <- commandArgs(trailingOnly = TRUE)
quick <- "--quick" %in% args
markdown_file <- NULL
if ("--markdown" %in% args) {
  at <- match("--markdown", args)
  markdown_file <- args[at + 1]
  args <- args[-c(at, at + 1)]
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
timings <- lapply(selected, function(case) {
  if (quick) case$min_time <- 0.05
  message("running ", case$name)
  run_case(case, sizes_of(case))
})
# Memory is measured after every timing: measuring changes how the allocator serves large
# blocks for the rest of the process. Each case's memory rows follow its time rows.
with_memory <- which(vapply(selected, function(case) !is.null(case$memory), logical(1)))
memory <- vector("list", length(selected))
if (length(with_memory) > 0) {
  measurable <- memory_measurable()
  for (k in with_memory) {
    message("measuring the memory of ", selected[[k]]$name)
    memory[[k]] <- run_memory_case(selected[[k]], sizes_of(selected[[k]]), measurable)
  }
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
