/* The program as plain C would have it, the yardstick of start-up cost: one
 * fgets, scanf's "%i" and "%f", one printf, no checks. */
#include <math.h>
#include <stdio.h>
#include <string.h>

static double evaluate_y(int m, float b) {
  if (m < 10 && 5.0F < b && b < 9.0F) {
    return cos(m) * (pow(b, 5) / 3 + m);
  }
  if (10.0F < b && b < 20.0F) {
    return pow((double)m / b, 0.2F);
  }
  if (25.0F < b && b < 35.0F) {
    return pow(m, 3) + pow(b, 2);
  }
  return 0;
}

int main(void) {
  char s[20] = "";
  int m = 0;
  float b = 0;
  if (fgets(s, sizeof s, stdin) != NULL) {
    s[strcspn(s, "\n")] = '\0';
  }
  (void)scanf("%i", &m);
  (void)scanf("%f", &b);
  printf("\aMonth(s) %s\nDay(m) %d\nReal number (b) %f\ny(m, b) = %f\n", s, m, b,
         evaluate_y(m, b));
  printf("Ok, lets Go!");
  printf("Quillborn played");
  return 0;
}
