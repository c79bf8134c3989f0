// The real type of the analysis's extended-precision expressions: the native
// long double where it is the x87's 80-bit format, its exact emulation
// elsewhere (WebAssembly), so that every build stores the same floats. The
// tests run the analysis's templates on the emulation beside the native type.
#pragma once

#include <cfloat>
#include <cmath>

#include "analysis/extended_real.h"

namespace analysis {

#if LDBL_MANT_DIG == 64
using xreal = long double;
#else
using xreal = ExtendedReal;
#endif

// fabs, trunc and isnan of long double under the emulation's names, so that
// a call on an xreal reads the same whichever type it is.
inline long double fabs(long double x) { return std::fabs(x); }
inline long double trunc(long double x) { return std::trunc(x); }
inline bool isnan(long double x) { return std::isnan(x); }

}  // namespace analysis
