#pragma once

// The renderers' vectorised loops (kernels) are plain C++ that the
// compiler vectorises. RELCAM_VECTOR_KERNEL in front of such a function
// compiles it for several instruction sets, chosen at load time: with GCC
// on x86-64 for x86-64-v4 (AVX-512), -v3 (AVX2), -v2 (SSE4.2) and the
// baseline, so the binary runs on any x86-64 and uses the widest vectors
// present; elsewhere (Clang, MSVC, other processors, WebAssembly) once for
// the compiler's target.
//
// A kernel's file is compiled with relcam_exact_floating_point (CMake):
// no fused multiply-adds, so that every version computes bit for bit the
// same results, and no errno from sqrt, so that the packed square root may
// be used. Kernels are not inlined into their callers; give each one a
// whole loop.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define RELCAM_VECTOR_KERNEL \
    __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "arch=x86-64-v2", "default")))
#else
#define RELCAM_VECTOR_KERNEL
#endif
