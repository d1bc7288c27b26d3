# Runs every section of the tour installed with the package, in order.
library(tandrel)
sections <- sort(list.files(system.file("tour", package = "tandrel"), "\\.R$", full.names = TRUE))
for (section in sections) {
  source(section, local = new.env(), echo = FALSE)
  cat("\n")
}
