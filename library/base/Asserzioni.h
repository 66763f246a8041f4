// Checks. `Assert` guards against programming errors and is compiled only in debug builds;
// `AssertThrow` is always on and ends the program through ErroreFatale (a structural fault
// found by the numerical library, such as a zero pivot). Bad data in the data file is not
// handled here: readers refuse it with DatiRifiutati.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "library/base/FineAnticipata.h"

#ifdef NDEBUG
#define Assert(cond, what) ((void)0)
#else
#define Assert(cond, what)                                                                         \
  do {                                                                                             \
    if (!(cond)) {                                                                                 \
      std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__, #cond, what); \
      std::abort();                                                                                \
    }                                                                                              \
  } while (0)
#endif

// Throws ErroreFatale(message) when cond is false.
#define AssertThrow(cond, message)                  \
  do {                                              \
    if (!(cond)) throw ::qx::ErroreFatale(message); \
  } while (0)
