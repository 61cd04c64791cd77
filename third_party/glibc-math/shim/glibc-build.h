/* What glibc's own build gives its mathematical functions, for the files of
   sysdeps/ieee754/dbl-64 copied beside (scripts/update-glibc-math). Included before each of them
   (-include), it replaces glibc's internal headers, which are empty files here that name it.

   Written for Vendrimar, under its MIT licence; the files it serves are glibc's, under the LGPL.

   The functions are compiled as glibc compiles its variant for processors without fused
   multiply-add: no fma, no contraction (-ffp-contract=off), round to nearest. What glibc does
   only for the floating-point status flags (forced underflow, barriers against constant folding)
   is left out: it changes no value. errno is set as glibc sets it. */
#ifndef VENDRIMAR_GLIBC_BUILD_H
#define VENDRIMAR_GLIBC_BUILD_H

/* glibc's variant without fma, whatever the target may have */
#undef __FP_FAST_FMA

/* Every symbol the files define, renamed: the C library of the build (glibc's or Emscripten's
   musl) has functions of the same names. */
#define __sin vendrimar_glibc_sin
#define __cos vendrimar_glibc_cos
#define __tan vendrimar_glibc_tan
#define __atan vendrimar_glibc_atan
#define __ieee754_atan2 vendrimar_glibc_atan2
#define __hypot vendrimar_glibc_hypot
#define __pow vendrimar_glibc_pow
#define __branred vendrimar_glibc_branred
#define __sincostab vendrimar_glibc_sincostab
#define __exp_data vendrimar_glibc_exp_data
#define __pow_log_data vendrimar_glibc_pow_log_data
#define __math_oflow vendrimar_glibc_math_oflow
#define __math_uflow vendrimar_glibc_math_uflow
#define __math_may_uflow vendrimar_glibc_math_may_uflow
#define __math_divzero vendrimar_glibc_math_divzero
#define __math_invalid vendrimar_glibc_math_invalid
#define __math_check_oflow vendrimar_glibc_math_check_oflow
#define __math_check_uflow vendrimar_glibc_math_check_uflow

#include <errno.h>
#include <stdint.h>

/* the words of a double, as glibc's include/endian.h names them for these files */
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define LITTLE_ENDI 1
#define HIGH_HALF 1
#define LOW_HALF 0
#else
#define BIG_ENDI 1
#define HIGH_HALF 0
#define LOW_HALF 1
#endif

#define attribute_hidden __attribute__((visibility("hidden")))
#ifndef __glibc_likely
#define __glibc_likely(cond) __builtin_expect((cond), 1)
#define __glibc_unlikely(cond) __builtin_expect((cond), 0)
#endif
#ifndef __always_inline
#define __always_inline __inline __attribute__((__always_inline__))
#endif
#define __set_errno(value) (errno = (value))

/* the rounding is to nearest throughout: nothing to set and restore */
#define SET_RESTORE_ROUND(mode)
#define SET_RESTORE_ROUND_53BIT(mode)

/* status flags only */
#define math_check_force_underflow(x) ((void)0)
#define math_check_force_underflow_nonneg(x) ((void)0)
#define math_force_eval(x) ((void)(x))
#define math_opt_barrier(x) (x)
/* no excess precision on SSE2 or WebAssembly */
#define math_narrow_eval(x) (x)

/* glibc's choices for x86-64 */
#define USE_FMA_BUILTIN 0
#define USE_FMAX_BUILTIN 0
#define USE_FMIN_BUILTIN 0
#define HIGH_ORDER_BIT_IS_SET_FOR_SNAN 0
#define LIBM_SVID_COMPAT 0

/* the library's symbol names and versions: none here */
#define libm_alias_double(from, to)
#define libm_alias_finite(from, to)
#define strong_alias(from, to)

#endif
