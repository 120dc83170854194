/*
 * Reads one number through fscanf and returns its result: 1, 0 or EOF.
 */
#include "scanf_c17.h"

#if !defined(__STDC_VERSION__) || __STDC_VERSION__ != 201710L
#error "built as C17, so that fscanf has C17's reading"
#endif

int scan_day_c17(FILE *in, int *m) { return fscanf(in, "%i", m); }

int scan_real_c17(FILE *in, float *b) { return fscanf(in, "%f", b); }
