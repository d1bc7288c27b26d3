# Everything a fresh machine needs: `make demo` and `make check` install what is missing first.
R ?= R
RSCRIPT ?= Rscript
PKG := tandrel
VERSION := $(shell sed -n 's/^Version: *//p' DESCRIPTION)
TARBALL := $(PKG)_$(VERSION).tar.gz
CHECK_DIR := check

.PHONY: deps install demo build check clean bench sanitize valgrind fuzz

deps:
	@$(RSCRIPT) tools/install-deps.R Rcpp zoo testthat

install: deps
	$(R) CMD INSTALL --preclean .

demo: install
	@$(RSCRIPT) tools/tour.R

build: deps
	rm -rf $(CHECK_DIR) && mkdir -p $(CHECK_DIR)
	cd $(CHECK_DIR) && $(R) CMD build --no-manual ..

# Debug information alone would push the installed library past the size R CMD check accepts.
check: build
	cd $(CHECK_DIR) && R_STRIP_SHARED_LIB="strip --strip-debug" _R_CHECK_FORCE_SUGGESTS_=true $(R) CMD check --no-manual --install-args=--strip $(TARBALL)

# Anchors that cannot be installed are reported in the table rather than stopping the run.
bench: install
	@$(RSCRIPT) tools/install-deps.R bench
	-@$(RSCRIPT) tools/install-deps.R pracma RQuantLib lubridate bizdays
	$(RSCRIPT) bench/run.R $(BENCH_ARGS)

# Memory checks: each builds into a throwaway library and leaves the installed tandrel alone.
sanitize: deps
	R="$(R)" RSCRIPT="$(RSCRIPT)" ./tools/sanitize.sh

valgrind: deps
	R="$(R)" ./tools/valgrind.sh

FUZZ_OBJECTS ?= 100000
FUZZ_SEED ?= 1
fuzz: deps
	R="$(R)" RSCRIPT="$(RSCRIPT)" ./fuzz/fuzz.sh $(FUZZ_OBJECTS) $(FUZZ_SEED)

clean:
	rm -rf $(CHECK_DIR) src/*.o src/*/*.o src/*/*/*.o src/*.so
