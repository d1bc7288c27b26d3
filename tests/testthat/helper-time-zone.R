# Evaluates code with the process time zone set to tz, restoring the previous setting after.
with_time_zone <- function(tz, code) {
  old <- Sys.getenv("TZ", unset = NA)
  Sys.setenv(TZ = tz)
  on.exit(if (is.na(old)) Sys.unsetenv("TZ") else Sys.setenv(TZ = old))
  code
}

# Sets the process time zone to tz until the calling function (a test) ends.
local_time_zone <- function(tz, env = parent.frame()) {
  old <- Sys.getenv("TZ", unset = NA)
  Sys.setenv(TZ = tz)
  restore <- function() if (is.na(old)) Sys.unsetenv("TZ") else Sys.setenv(TZ = old)
  do.call(on.exit, list(as.call(list(restore)), add = TRUE), envir = env)
}
