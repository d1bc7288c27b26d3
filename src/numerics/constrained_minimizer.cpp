// ConstrainedMinimizer: drives the L-BFGS-B engine for a DifferentiableFunction on a box.
#include <R_ext/Print.h>
#include <tandrel/numerics.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace tandrel {

namespace {

// Returns n unchanged so that the check can sit in the constructor's initializer list, where n
// sizes the stores.
int checkedSize(int n) {
    if (n < 1)
        throw std::range_error("ConstrainedMinimizer: the number of parameters must be positive");
    return n;
}

// i counts from 0 but the message from 1: i = 0 reads "parameter 1 needs finite bounds".
[[noreturn]] void badBound(int i, const char* fault) {
    throw std::range_error("ConstrainedMinimizer: parameter " + std::to_string(i + 1) + " " +
                           fault);
}

void checkBounds(int n, const double* lower, const double* upper) {
    if (lower == nullptr || upper == nullptr)
        throw std::range_error("ConstrainedMinimizer: missing bound array");
    for (int i = 0; i < n; ++i) {
        // Has to come before the comparison below, which is false for a NaN and would let it
        // through. Equal bounds are accepted and pin the parameter to one value.
        if (!std::isfinite(lower[i]) || !std::isfinite(upper[i]))
            badBound(i, "needs finite bounds");
        if (lower[i] > upper[i]) badBound(i, "has lower bound above upper bound");
    }
}

// The engine's print level for a trace level: 2 one final line, 3 every reportInterval
// iterations, 4 to 6 ever more detail, anything else silent.
int enginePrintLevel(int traceLevel, int reportInterval) {
    switch (traceLevel) {
        case 2:
            return 0;
        case 3:
            return reportInterval;
        case 4:
            return 99;
        case 5:
            return 100;
        case 6:
            return 101;
        // Trace level 1 lands here too: the engine stays silent and minimize() prints the progress
        // lines itself.
        default:
            return -1;
    }
}

// The engine's task text goes on after its keyword, so only the start is compared: "FG_START"
// matches "FG". A text shorter than the prefix does not match.
bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

// lower and upper are kept as pointers, not copied, so the caller's arrays must outlive this
// object. allocatedMemory_ starts at 0, which differs from the memorySize of 5 and so makes
// prepareWorkArrays() allocate the first work area.
ConstrainedMinimizer::ConstrainedMinimizer(int n, double* lower, double* upper)
    : paramsStore_(checkedSize(n)),
      gradientStore_(n, 0.0),
      paramScaleStore_(n),
      scaledParamsStore_(n),
      intWorkAreaStore_(lbfgsbIntWorkSize(n)),
      boundTypesStore_(n),
      allocatedParams_(n),
      allocatedMemory_(0),
      numParams(n),
      lowerBounds(lower),
      upperBounds(upper),
      params(paramsStore_.data()),
      currentValue(0.0),
      gradient(gradientStore_.data()),
      valueScale(1.0),
      convergenceFactor(1e7),
      gradientTolerance(0.0),
      traceLevel(3),
      maxIterations(100),
      reportInterval(10),
      paramScale(paramScaleStore_.data()),
      scaledParams(scaledParamsStore_.data()),
      workArea(nullptr),
      intWorkArea(intWorkAreaStore_.data()),
      boundTypes(boundTypesStore_.data()),
      memorySize(5),
      converged(false) {
    checkBounds(n, lower, upper);
    // The default starting point is the middle of the box: bounds 2 and 6 give 4.
    for (int i = 0; i < n; ++i) params[i] = (lower[i] + upper[i]) * 0.5;
    prepareWorkArrays();
}

ConstrainedMinimizer::~ConstrainedMinimizer() = default;

// The arrays were sized for the values at construction; follow a later change of memorySize
// rather than let the engine run past the work area.
void ConstrainedMinimizer::prepareWorkArrays() {
    // Only the work area can be resized later; the parameter, gradient and bound-type arrays keep
    // their construction length.
    if (numParams != allocatedParams_)
        throw std::range_error(
            "ConstrainedMinimizer: numParams differs from its construction value");
    if (memorySize < 1) throw std::range_error("ConstrainedMinimizer: memorySize must be positive");
    if (memorySize != allocatedMemory_) {
        const std::size_t size = lbfgsbWorkSize(numParams, memorySize);
        // Without throwing: the memory checkers abort on a failed throwing allocation.
        const std::size_t largest =
            static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(double);
        double* area = size <= largest ? new (std::nothrow) double[size]() : nullptr;
        if (area == nullptr)
            throw std::range_error("ConstrainedMinimizer: memorySize is too large");
        // The old area is released only once the new one exists, so a failed allocation leaves the
        // store, workArea and allocatedMemory_ in agreement.
        workAreaStore_.reset(area);
        workArea = area;
        allocatedMemory_ = memorySize;
    }
}

// Works by reverse communication: setulb returns whenever it needs something and says what in
// task, and the loop answers and calls it again. The start is read from params, which receives the
// final point after the loop.
double ConstrainedMinimizer::minimize(DifferentiableFunction& objective) {
    // Reset first, so that an exception below leaves no outcome of an earlier run behind.
    finalTask.clear();
    converged = false;
    prepareWorkArrays();
    const int n = numParams;
    for (int i = 0; i < n; ++i) {
        paramScale[i] = 1.0;
        // Type 2 tells the engine that the parameter has both a lower and an upper bound.
        boundTypes[i] = 2;
        scaledParams[i] = params[i] / paramScale[i];
    }
    const int printLevel = enginePrintLevel(traceLevel, reportInterval);

    std::array<char, lbfgsbTaskSize> task{};
    // "START" makes the first call initialise the engine. Its state between calls lives in task,
    // the save arrays and the work areas, so none of them may be reset inside the loop.
    std::strcpy(task.data(), "START");
    std::array<int, 4> lsave{};
    std::array<int, 44> isave{};
    std::array<double, 29> dsave{};
    const double pgtol = gradientTolerance;
    int iterations = 0;
    int status = 0;
    bool evaluated = false;
    for (;;) {
        setulb(n, memorySize, scaledParams, lowerBounds, upperBounds, boundTypes, &currentValue,
               gradient, convergenceFactor, &pgtol, workArea, intWorkArea, task.data(), printLevel,
               lsave.data(), isave.data(), dsave.data());
        const char* text = task.data();
        if (startsWith(text, "FG")) {
            evaluated = true;
            objective.valueAndGradient(n, scaledParams, &currentValue, gradient);
            // Throwing here skips the copy back, so params still holds the starting point.
            if (!std::isfinite(currentValue))
                throw std::range_error("Non-finite func. value in L-BFGS-B");
            continue;
        }
        if (startsWith(text, "NEW_X")) {
            // Tests the count before it is raised: an interval of 10 prints at 0, 10, 20. The
            // check for a positive interval also prevents a division by zero.
            if (traceLevel == 1 && reportInterval > 0 && iterations % reportInterval == 0)
                Rprintf("iter %4d value %f\n", iterations, currentValue);
            // With maxIterations at 100, the 101st finished iteration ends the loop. task still
            // reads "NEW_X" then, so converged comes out false.
            if (++iterations > maxIterations) {
                status = 1;
                break;
            }
            continue;
        }
        if (startsWith(text, "WARN")) {
            Rprintf("WARN: %s\n", text);
            status = 51;
        } else if (startsWith(text, "CONV")) {
            Rprintf("CONV: %s\n", text);
            status = 0;
        } else if (startsWith(text, "ERROR")) {
            Rprintf("ERROR: %s\n", text);
            status = 52;
        } else {
            Rprintf("UNKNOWN ERROR: %s\n", text);
            status = 52;
        }
        break;
    }
    // status only selects the closing message; callers learn the outcome from converged and
    // finalTask.
    if (traceLevel != 0) {
        if (iterations < maxIterations && status == 0)
            Rprintf("converged\n");
        else
            Rprintf("stopped after %i iterations\n", iterations);
    }
    for (int i = 0; i < n; ++i) params[i] = scaledParams[i] * paramScale[i];
    finalTask = task.data();
    converged = startsWith(task.data(), "CONV");
    // currentValue would be whatever the caller left there, not a value of the objective.
    if (!evaluated) throw std::range_error("ConstrainedMinimizer: " + finalTask);
    return currentValue * valueScale;
}

}  // namespace tandrel
