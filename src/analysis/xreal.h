// The real type of the analysis's extended-precision expressions: the native
// long double where it is the x87's 80-bit format, its exact emulation
// elsewhere (WebAssembly) or when VERGO_EMULATE_EXTENDED is defined, so that
// every build stores the same floats.
#pragma once

#include <cfloat>
#include <cmath>

#include "analysis/extended_real.h"

namespace analysis {

#if LDBL_MANT_DIG == 64 && !defined(VERGO_EMULATE_EXTENDED)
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
