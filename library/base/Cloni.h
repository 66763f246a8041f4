// The instruction sets of the numerical kernels. QX_CLONI before a kernel compiles it once per
// set, the clone chosen when the program is loaded (the widest the machine has); QX_AVX512,
// where defined, marks a kernel for 512-bit vectors alone, which its caller chooses at run
// time. A build with QX_CLONE_AVX2 or QX_CLONE_DEFAULT compiles each kernel for that one set
// (the portable default: the compiler's own target) and has no 512-bit kernel, so that the
// tests run a clone that the machine would not choose.
#pragma once

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#if defined(QX_CLONE_AVX2)
#define QX_CLONI __attribute__((target("avx2")))
#elif defined(QX_CLONE_DEFAULT)
#define QX_CLONI
#else
#define QX_CLONI __attribute__((target_clones("avx512f", "avx2", "default")))
#define QX_AVX512 __attribute__((target("avx512f")))
#endif
#else
#define QX_CLONI
#endif
