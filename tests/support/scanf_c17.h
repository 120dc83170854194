#ifndef PIECEWISE_TESTS_SUPPORT_SCANF_C17_H
#define PIECEWISE_TESTS_SUPPORT_SCANF_C17_H

#include <stdio.h>

// The C library's fscanf "%i" and "%f" as C17 has them, the readings the
// readers follow. Called from C built as C17, so that no C23 binding of
// the C library applies: C23's "%i" reads a 0b prefix, C17's does not.

#ifdef __cplusplus
extern "C" {
#endif

int scan_day_c17(FILE *in, int *m);
int scan_real_c17(FILE *in, float *b);

#ifdef __cplusplus
}
#endif

#endif
