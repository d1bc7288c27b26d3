// The reverse-communication driver: one call advances the method to its next request (an
// evaluation, a finished iteration or the end of the run). Everything that must survive between
// calls lives in the caller's arrays: vectors and matrices in wa and iwa, scalars in isave,
// dsave and lsave.
#include <tandrel/numerics.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine.h"
#include "vector_kernels.h"

namespace tandrel {

namespace {

using namespace detail::lbfgsb;

enum Phase { AwaitFirstEvaluation = 1, AwaitLineSearchEvaluation = 2, AwaitNewX = 3, Finished = 4 };

constexpr int maxLineSearchEvaluations = 20;

struct State {
    int phase, iter, evaluations, memoryCount, memoryHead, lineSearchEvaluations, skipped;
    int segments, freeCount, entering, leaving;  // of the latest Cauchy point
    double theta, fold, pgNorm;
    double sy, yy;  // s'y and y'y of the step to the latest trial point
    bool constrained, boxed;
    LineSearch ls;
};

// Every field of State once, in a fixed order, for loading and storing.
template <typename Visitor>
void visitState(State& s, Visitor&& v) {
    v(s.phase), v(s.iter), v(s.evaluations), v(s.memoryCount), v(s.memoryHead);
    v(s.lineSearchEvaluations), v(s.skipped), v(s.ls.stage), v(s.segments), v(s.freeCount);
    v(s.entering), v(s.leaving);
    v(s.theta), v(s.fold), v(s.pgNorm), v(s.sy), v(s.yy);
    v(s.ls.finit), v(s.ls.ginit), v(s.ls.gtest);
    v(s.ls.best.step), v(s.ls.best.value), v(s.ls.best.slope);
    v(s.ls.other.step), v(s.ls.other.value), v(s.ls.other.slope);
    v(s.ls.stmin), v(s.ls.stmax), v(s.ls.width), v(s.ls.width1);
    v(s.ls.stp), v(s.ls.stpmin), v(s.ls.stpmax);
    v(s.constrained), v(s.boxed), v(s.ls.bracketed);
}

template <bool Store>
struct StateArrays {
    int* isave;
    double* dsave;
    int* lsave;
    int ni = 0, nd = 0, nl = 0;
    void operator()(int& v) { transfer(v, isave[next(ni, 44)]); }
    void operator()(double& v) { transfer(v, dsave[next(nd, 29)]); }
    void operator()(bool& v) {
        int& slot = lsave[next(nl, 4)];
        if constexpr (Store)
            slot = v;
        else
            v = slot != 0;
    }
    template <typename T>
    static void transfer(T& field, T& slot) {
        if constexpr (Store)
            slot = field;
        else
            field = slot;
    }
    static int next(int& count, int capacity) {
        if (count == capacity) throw std::logic_error("L-BFGS-B state does not fit its arrays");
        return count++;
    }
};

void writeTask(char* task, const char* text) { std::snprintf(task, lbfgsbTaskSize, "%s", text); }

bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

class Run {
  public:
    Run(int n, int m, double* x, const double* l, const double* u, const int* nbd, double* f,
        double* g, double factr, double pgtol, double* wa, int* iwa, char* task, int iprint)
        : box_{n, l, u, nbd},
          m_(m),
          x_(x),
          f_(*f),
          g_(g),
          factr_(factr),
          pgtol_(pgtol),
          task_(task),
          progress_{iprint, n},
          work_(n, m, wa, iwa),
          memory_(n, m, work_.pairs, state_.memoryCount, state_.memoryHead, state_.theta),
          products_(m, work_.freeSetProducts) {}

    State& state() { return state_; }

    void start() {
        state_ = State{};
        state_.theta = 1.0;
        state_.phase = Finished;
        if (const char* problem = invalidInput()) return setTask(problem);
        const int n = box_.n;
        for (int i = 0; i < n; ++i) {
            x_[i] = box_.project(i, x_[i]);
            work_.status[i] = Free;
            if (box_.codes[i] != Unbounded) state_.constrained = true;
        }
        state_.boxed =
            std::all_of(box_.codes, box_.codes + n, [](int code) { return code == BothBounds; });
        state_.phase = AwaitFirstEvaluation;
        setTask("FG_START");
    }

    void resume() {
        switch (state_.phase) {
            case AwaitFirstEvaluation:
                if (!acceptEvaluation()) return;
                state_.pgNorm = projectedGradientNorm();
                progress_.start(m_);
                progress_.iterate(0, f_, state_.pgNorm, x_, g_);
                if (state_.pgNorm <= pgtol_)
                    return stop("CONVERGENCE: NORM OF PROJECTED GRADIENT <= PGTOL");
                return beginIteration();
            case AwaitLineSearchEvaluation:
                return continueLineSearch();
            case AwaitNewX:
                return endIteration();
            default:
                return;  // the run has ended; the task keeps its final text
        }
    }

    void stopOnRequest() {
        if (state_.phase == Finished) return;
        state_.phase = Finished;
        progress_.finish(state_.iter, state_.evaluations, state_.skipped, f_, state_.pgNorm, x_);
    }

  private:
    const char* invalidInput() const {
        const int n = box_.n;
        if (!(factr_ >= 0.0)) return "ERROR: FACTR .LT. 0";
        for (int i = 0; i < n; ++i) {
            if (box_.codes[i] < Unbounded || box_.codes[i] > UpperOnly) return "ERROR: INVALID NBD";
            if ((box_.hasLower(i) && std::isnan(box_.lower[i])) ||
                (box_.hasUpper(i) && std::isnan(box_.upper[i])))
                return "ERROR: BOUND IS NAN";
            if (box_.codes[i] == BothBounds && box_.lower[i] > box_.upper[i])
                return "ERROR: NO FEASIBLE SOLUTION";
            if (!std::isfinite(x_[i])) return "ERROR: X IS NOT FINITE";
        }
        return nullptr;
    }

    // Counts the evaluation and ends the run on a value that is not finite or (when
    // gradientFinite is false) a gradient that is not.
    bool acceptEvaluation(bool gradientFinite) {
        ++state_.evaluations;
        if (!std::isfinite(f_)) {
            stop("ERROR: FUNCTION VALUE IS NOT FINITE");
            return false;
        }
        if (!gradientFinite) {
            stop("ERROR: GRADIENT IS NOT FINITE");
            return false;
        }
        return true;
    }

    bool acceptEvaluation() {
        return acceptEvaluation(
            std::all_of(g_, g_ + box_.n, [](double v) { return std::isfinite(v); }));
    }

    // Calls f with the bounds as the loops over n should see them.
    template <class F>
    void withBounds(F&& f) const {
        if (state_.boxed)
            f(FullBox(box_));
        else
            f(box_);
    }

    // Component i of P(x - g) - x, in magnitude (x lies in the box).
    template <class Bounds>
    double projectedGradient(const Bounds& box, int i) const {
        return std::fabs(
            std::min(x_[i] - box.lowerBound(i), std::max(x_[i] - box.upperBound(i), g_[i])));
    }

    double projectedGradientNorm() const {
        double norm = 0.0;
        for (int i = 0; i < box_.n; ++i) norm = std::max(norm, projectedGradient(box_, i));
        return norm;
    }

    // The memory update with the step just taken (when addPair), the Cauchy point, the
    // subspace step and the first trial of the line search. A failure with a non-empty memory
    // restarts from steepest descent; without memory it ends the run.
    void beginIteration(bool addPair = false) {
        withBounds([&](const auto& box) { beginIteration(box, addPair); });
    }

    template <class Bounds>
    void beginIteration(const Bounds& box, bool addPair) {
        const int n = box.n;
        // The free variables work_.index lists: those of the last partition, while no
        // breakpoint heap has taken the array over since.
        int listedFree = state_.freeCount;
        for (;;) {
            std::copy(work_.status, work_.status + n, work_.previousStatus);
            const DescentPath path = descentPath(box, x_, g_, work_);
            if (addPair) {
                addPair = false;
                if (memory_.size() == m_) products_.dropOldest(m_);
                if (memory_.add(x_, work_.iterate, g_, work_.iterateGradient, state_.sy, state_.yy,
                                work_.direction, work_.wd))
                    products_.appendNewest(memory_, {work_.index, n, state_.freeCount});
                else
                    memory_.reset();
            } else {
                memory_.project(work_.direction, work_.wd);
            }
            const CauchyPoint cauchy = cauchyPoint(box, x_, g_, memory_, work_, path);
            // Every variable free at this Cauchy point and the last, the common case away from
            // the bounds, leaves the list as it was: no pass over the statuses.
            const bool allFreeAgain = listedFree == n && path.free == n && cauchy.segments <= 1 &&
                                      !cauchy.listedBreakpoints;
            const FreeSetChange change = allFreeAgain ? FreeSetChange{{work_.index, n, n}, 0, 0}
                                                      : partitionVariables(n, work_);
            listedFree = change.partition.freeCount;
            if (memory_.size() > 0)
                products_.follow(memory_, change.partition, work_.previousStatus, work_.status,
                                 change.entering + change.leaving);
            Direction direction;
            if (!subspaceStep(box, x_, g_, cauchy, change.partition, memory_, products_, work_,
                              direction)) {
                memory_.reset();
                continue;
            }
            if (!(direction.slope < 0.0)) {
                if (memory_.size() == 0) return stop("ABNORMAL_TERMINATION_IN_LNSRCH");
                memory_.reset();
                continue;
            }
            state_.segments = cauchy.segments;
            state_.freeCount = change.partition.freeCount;
            state_.entering = change.entering;
            state_.leaving = change.leaving;
            state_.fold = f_;
            // The step to xbar (1) is always feasible; the first step of a constrained problem
            // goes no further, later ones may extrapolate up to the nearest bound along d.
            const double stpmax = !state_.constrained ? unboundedStep
                                  : state_.iter == 0  ? 1.0
                                                      : std::max(direction.feasibleStep, 1.0);
            const double stp = state_.iter == 0 && !state_.boxed
                                   ? std::min(1.0 / std::sqrt(direction.squaredNorm), stpmax)
                                   : 1.0;
            startLineSearch(state_.ls, f_, direction.slope, stp, 0.0, stpmax);
            state_.lineSearchEvaluations = 0;
            return requestTrialPoint(true);
        }
    }

    // x = P(x_k + stp d), saving x_k and its gradient first at the start of a search.
    void requestTrialPoint(bool saveIterate) {
        withBounds([&](const auto& box) { moveToTrialPoint(box, saveIterate); });
        state_.phase = AwaitLineSearchEvaluation;
        setTask("FG_LNSRCH");
    }

    template <class Bounds>
    void moveToTrialPoint(const Bounds& box, bool saveIterate) {
        const double stp = state_.ls.stp;
        const double* d = work_.direction;
        const double* xk = work_.iterate;
        if (saveIterate) {
            std::copy(g_, g_ + box.n, work_.iterateGradient);
            std::copy(x_, x_ + box.n, work_.iterate);
        }
        writeEach(
            box.n, [&box, xk, d, stp](int i) { return box.project(i, xk[i] + stp * d[i]); }, x_);
    }

    // One pass over the trial point for all the line search and the end of the iteration
    // need of it: is g finite, g'd, the projected gradient and the products of the step.
    struct Trial {
        bool gradientFinite;
        double slope, pgNorm, sy, yy;
    };

    Trial measureTrial() const {
        Trial trial;
        withBounds([&](const auto& box) { trial = measureTrial(box); });
        return trial;
    }

    template <class Bounds>
    Trial measureTrial(const Bounds& box) const {
        const double* d = work_.direction;
        const double* xk = work_.iterate;
        const double* gk = work_.iterateGradient;
        const int n = box.n;
        double nonFinite = 0.0, slope = 0.0, pgNorm = 0.0, sy = 0.0, yy = 0.0;
        // The terms of each pair of elements first, which the compiler makes vector operations
        // of, then the sums over them in order.
        int i = 0;
        for (; i + lanes <= n; i += lanes) {
            double zeroed[lanes], gd[lanes], pg[lanes], syTerm[lanes], yyTerm[lanes];
            for (int l = 0; l < lanes; ++l) {
                const int e = i + l;
                zeroed[l] = g_[e] * 0.0;  // NaN once any g is infinite or NaN
                gd[l] = g_[e] * d[e];
                pg[l] = projectedGradient(box, e);
                const double s = x_[e] - xk[e], y = g_[e] - gk[e];
                syTerm[l] = s * y;
                yyTerm[l] = y * y;
            }
            for (int l = 0; l < lanes; ++l) {
                nonFinite += zeroed[l];
                slope += gd[l];
                pgNorm = std::max(pgNorm, pg[l]);
                sy += syTerm[l];
                yy += yyTerm[l];
            }
        }
        for (; i < n; ++i) {
            nonFinite += g_[i] * 0.0;
            slope += g_[i] * d[i];
            pgNorm = std::max(pgNorm, projectedGradient(box, i));
            const double s = x_[i] - xk[i], y = g_[i] - gk[i];
            sy += s * y;
            yy += y * y;
        }
        return {nonFinite == 0.0, slope, pgNorm, sy, yy};
    }

    void continueLineSearch() {
        const Trial trial = measureTrial();
        if (!acceptEvaluation(trial.gradientFinite)) return;
        ++state_.lineSearchEvaluations;
        const LineSearchStep step = advanceLineSearch(state_.ls, f_, trial.slope);
        if (step == LineSearchStep::Evaluate) {
            if (state_.lineSearchEvaluations < maxLineSearchEvaluations)
                return requestTrialPoint(false);
            restoreIterate();
            if (memory_.size() == 0) return stop("ABNORMAL_TERMINATION_IN_LNSRCH");
            memory_.reset();
            return beginIteration();
        }
        if (step == LineSearchStep::Stalled && !(f_ < state_.fold)) {
            restoreIterate();
            return stop("WARNING: ROUNDING ERRORS PREVENT PROGRESS");
        }
        ++state_.iter;
        state_.pgNorm = trial.pgNorm;
        state_.sy = trial.sy;
        state_.yy = trial.yy;
        progress_.iterate(state_.iter, f_, state_.pgNorm, x_, g_);
        progress_.details(state_.segments, state_.freeCount, state_.entering, state_.leaving,
                          state_.lineSearchEvaluations, state_.ls.stp);
        state_.phase = AwaitNewX;
        setTask("NEW_X");
    }

    // Convergence tests, then on to the next iteration.
    void endIteration() {
        if (state_.pgNorm <= pgtol_)
            return stop("CONVERGENCE: NORM OF PROJECTED GRADIENT <= PGTOL");
        const double scale = std::max({std::fabs(state_.fold), std::fabs(f_), 1.0});
        if (state_.fold - f_ <= factr_ * DBL_EPSILON * scale)
            return stop("CONVERGENCE: REL_REDUCTION_OF_F <= FACTR*EPSMCH");
        const bool update = state_.sy > DBL_EPSILON * state_.yy;
        if (!update) {
            ++state_.skipped;
            progress_.skippedUpdate();
        }
        beginIteration(update);
    }

    void restoreIterate() {
        std::copy(work_.iterate, work_.iterate + box_.n, x_);
        std::copy(work_.iterateGradient, work_.iterateGradient + box_.n, g_);
        f_ = state_.fold;
    }

    void stop(const char* text) {
        setTask(text);
        state_.phase = Finished;
        progress_.finish(state_.iter, state_.evaluations, state_.skipped, f_, state_.pgNorm, x_);
    }

    void setTask(const char* text) { writeTask(task_, text); }

    Box box_;
    int m_;
    double* x_;
    double& f_;
    double* g_;
    double factr_, pgtol_;
    char* task_;
    Progress progress_;
    State state_{};
    WorkArea work_;
    LimitedMemory memory_;
    FreeSetProducts products_;
};

}  // namespace

void setulb(int n, int m, double* x, const double* l, const double* u, const int* nbd, double* f,
            double* g, double factr, const double* pgtol, double* wa, int* iwa, char* task,
            int iprint, int* lsave, int* isave, double* dsave) {
    // The work-array layout depends on n and m, so they are checked before anything else.
    if (n <= 0) return writeTask(task, "ERROR: N .LE. 0");
    if (m <= 0) return writeTask(task, "ERROR: M .LE. 0");
    Run run(n, m, x, l, u, nbd, f, g, factr, *pgtol, wa, iwa, task, iprint);
    if (startsWith(task, "START")) {
        run.start();
    } else {
        visitState(run.state(), StateArrays<false>{isave, dsave, lsave});
        if (startsWith(task, "STOP"))
            run.stopOnRequest();
        else
            run.resume();
    }
    visitState(run.state(), StateArrays<true>{isave, dsave, lsave});
}

}  // namespace tandrel
