# Everything a fresh machine needs: `make demo` and `make check` install what is missing first.
R ?= R
RSCRIPT ?= Rscript
PKG := tandrel
VERSION := $(shell sed -n 's/^Version: *//p' DESCRIPTION)
TARBALL := $(PKG)_$(VERSION).tar.gz
CHECK_DIR := check

# The make that R runs for a package or a sourceCpp file takes this make's -j, but not its
# jobserver: the R processes in between do not keep the jobserver's descriptors open, so a
# child make that looked for them would fail ("read jobs pipe: Bad file descriptor").
R_MAKEFLAGS = $(filter-out --jobserver-auth=% --jobserver-fds=%,$(MAKEFLAGS))
R_ENV = MAKEFLAGS="$(R_MAKEFLAGS)"

.PHONY: deps install demo makevars build check clean bench sanitize valgrind fuzz warnings

# The test oracles may fail to install (RQuantLib needs QuantLib itself); R CMD check then says
# which suggested package is missing.
deps:
	@$(RSCRIPT) tools/install-deps.R Rcpp zoo testthat survival
	-@$(RSCRIPT) tools/install-deps.R RQuantLib bizdays jrvFinance data.table tibble haven xts

install: deps
	$(R_ENV) $(R) CMD INSTALL --preclean .

demo: install
	@$(RSCRIPT) tools/tour.R

# src/Makevars lists every source file; a file it misses would silently not be built.
makevars:
	@./tools/makevars.sh --check

build: deps makevars
	rm -rf $(CHECK_DIR) && mkdir -p $(CHECK_DIR)
	cd $(CHECK_DIR) && $(R_ENV) $(R) CMD build --no-manual ..

# Debug information alone would push the installed library past the size R CMD check accepts.
# NOT_CRAN: the whole suite, including the client builds that CRAN's checks leave out.
check: build
	cd $(CHECK_DIR) && $(R_ENV) NOT_CRAN=true R_STRIP_SHARED_LIB="strip --strip-debug" _R_CHECK_FORCE_SUGGESTS_=true $(R) CMD check --no-manual --install-args=--strip $(TARBALL)

# Anchors that cannot be installed are reported in the table rather than stopping the run.
bench: install
	@$(RSCRIPT) tools/install-deps.R bench
	-@$(RSCRIPT) tools/install-deps.R pracma RQuantLib lubridate bizdays jrvFinance
	$(R_ENV) $(RSCRIPT) bench/run.R $(BENCH_ARGS)

# Memory checks: each builds into a throwaway library and leaves the installed tandrel alone.
sanitize: deps
	$(R_ENV) R="$(R)" RSCRIPT="$(RSCRIPT)" ./tools/sanitize.sh

valgrind: deps
	$(R_ENV) R="$(R)" ./tools/valgrind.sh

warnings: deps
	$(R_ENV) R="$(R)" RSCRIPT="$(RSCRIPT)" ./tools/compiler-warnings.sh clang

FUZZ_OBJECTS ?= 100000
FUZZ_SEED ?= 1
FUZZ_JOBS ?=
fuzz: deps
	$(R_ENV) R="$(R)" RSCRIPT="$(RSCRIPT)" FUZZ_JOBS="$(FUZZ_JOBS)" ./fuzz/fuzz.sh $(FUZZ_OBJECTS) $(FUZZ_SEED)

clean:
	rm -rf $(CHECK_DIR) src/*.o src/*/*.o src/*/*/*.o src/*.so
