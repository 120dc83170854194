// Checks the program's correctly rounded cosine and powers against MPFR
// on the whole of their inputs, on every core: cos(n) for every 32-bit n
// below 10, m^3 for every 32-bit m, b^5 for every finite float b and b^2
// for every float of the third range. Prints for each how many inputs it
// checked, how many differ from MPFR's correctly rounded value, and how
// long it took; for the cosine also the inputs whose cosine lies closest
// to a midpoint between two doubles (the hardest to round) and the
// largest error of the double-double sum that the program rounds.
// Usage: rounding_check [THREADS]

#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "exact_power.hpp"
#include "integer_cosine.hpp"

namespace {

constexpr std::int64_t block_size = std::int64_t{1} << 20;

// What a check found; merged over the threads.
struct findings {
  std::int64_t inputs = 0;
  std::int64_t differences = 0;
  std::vector<std::int64_t> first_differences;
  // For the cosine: the hardest inputs, closest first, with their
  // distance to the midpoint and the largest error, both in units in the
  // last place of the correctly rounded value.
  std::vector<std::pair<double, std::int64_t>> hardest;
  double largest_error = 0;
  std::int64_t largest_error_at = 0;

  void merge(const findings &other) {
    inputs += other.inputs;
    differences += other.differences;
    first_differences.insert(first_differences.end(), other.first_differences.begin(),
                             other.first_differences.end());
    hardest.insert(hardest.end(), other.hardest.begin(), other.hardest.end());
    std::sort(hardest.begin(), hardest.end());
    if (hardest.size() > 16) {
      hardest.resize(16);
    }
    if (other.largest_error > largest_error) {
      largest_error = other.largest_error;
      largest_error_at = other.largest_error_at;
    }
  }

  void differ(std::int64_t input) {
    ++differences;
    if (first_differences.size() < 10) {
      first_differences.push_back(input);
    }
  }

  void hard(double distance, std::int64_t input) {
    if (hardest.size() < 16 || distance < hardest.back().first) {
      hardest.emplace_back(distance, input);
      std::sort(hardest.begin(), hardest.end());
      if (hardest.size() > 16) {
        hardest.resize(16);
      }
    }
  }
};

// Runs check on each input from first to last, in blocks that the threads
// take in turn, and prints what they found.
using block_check = std::function<void(std::int64_t, std::int64_t, findings &)>;

findings run(const char *name, std::int64_t first, std::int64_t last, unsigned threads,
             const block_check &check) {
  const auto start = std::chrono::steady_clock::now();
  std::atomic<std::int64_t> next{first};
  std::mutex merging;
  findings all;
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      findings own;
      for (;;) {
        const std::int64_t begin = next.fetch_add(block_size);
        if (begin > last) {
          break;
        }
        const std::int64_t end = std::min(last, begin + block_size - 1);
        check(begin, end, own);
        own.inputs += end - begin + 1;
      }
      const std::lock_guard<std::mutex> lock(merging);
      all.merge(own);
    });
  }
  for (std::thread &worker : workers) {
    worker.join();
  }
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  std::printf("%-44s %11" PRId64 " inputs %6" PRId64 " differ %8.1f s\n", name, all.inputs,
              all.differences, time.count());
  for (const std::int64_t input : all.first_differences) {
    std::printf("  differs at %" PRId64 "\n", input);
  }
  (void)std::fflush(stdout);
  return all;
}

// cos(n) to 256 bits, where the rounding to double is tested: a value
// within 2^-256 of cos(n) rounds as cos(n) unless cos(n) lies within
// 2^-200 or so of a midpoint, which the distance printed shows it never
// does.
void check_cosine(std::int64_t begin, std::int64_t end, findings &found) {
  mpfr_t n;
  mpfr_t exact;
  mpfr_t rounded;
  mpfr_t difference;
  mpfr_inits2(256, n, exact, rounded, difference, static_cast<mpfr_ptr>(nullptr));
  for (std::int64_t i = begin; i <= end; ++i) {
    const auto day = static_cast<std::int32_t>(i);
    const cosine_parts parts = integer_cosine_parts(day);
    const double ours = parts.high + parts.low;
    mpfr_set_si(n, day, MPFR_RNDN);
    mpfr_cos(exact, n, MPFR_RNDN);
    const double theirs = mpfr_get_d(exact, MPFR_RNDN);
    if (std::bit_cast<std::uint64_t>(ours) != std::bit_cast<std::uint64_t>(theirs)) {
      found.differ(i);
    }
    // The unit in the last place of the rounded value, as a power of 2.
    const auto ulp_exponent = static_cast<long>(mpfr_get_exp(exact) - 53);
    // The distance from cos(n) to the nearer midpoint, in ulps.
    mpfr_set_d(rounded, theirs, MPFR_RNDN);
    mpfr_sub(difference, exact, rounded, MPFR_RNDN);
    mpfr_abs(difference, difference, MPFR_RNDN);
    mpfr_mul_2si(difference, difference, -ulp_exponent, MPFR_RNDN);
    mpfr_ui_sub(difference, 0, difference, MPFR_RNDN);
    mpfr_add_d(difference, difference, 0.5, MPFR_RNDN);
    found.hard(mpfr_get_d(difference, MPFR_RNDN), i);
    // The double-double sum's error, in ulps.
    mpfr_set_d(rounded, parts.high, MPFR_RNDN);
    mpfr_add_d(rounded, rounded, parts.low, MPFR_RNDN);
    mpfr_sub(difference, rounded, exact, MPFR_RNDN);
    mpfr_mul_2si(difference, difference, -ulp_exponent, MPFR_RNDN);
    const double error = std::abs(mpfr_get_d(difference, MPFR_RNDN));
    if (error > found.largest_error) {
      found.largest_error = error;
      found.largest_error_at = i;
    }
  }
  mpfr_clears(n, exact, rounded, difference, static_cast<mpfr_ptr>(nullptr));
}

// base^exponent rounded once to double by MPFR, against ours bit for bit.
template <typename Input>
void check_power(std::int64_t begin, std::int64_t end, findings &found, int exponent,
                 Input (*input_of)(std::int64_t), double (*ours_of)(Input),
                 void (*set)(mpfr_ptr, Input)) {
  mpfr_t base;
  mpfr_t power;
  mpfr_init2(base, 64);
  mpfr_init2(power, 53);
  for (std::int64_t i = begin; i <= end; ++i) {
    const Input x = input_of(i);
    set(base, x);
    mpfr_pow_ui(power, base, static_cast<unsigned long>(exponent), MPFR_RNDN);
    const double theirs = mpfr_get_d(power, MPFR_RNDN);
    if (std::bit_cast<std::uint64_t>(ours_of(x)) != std::bit_cast<std::uint64_t>(theirs)) {
      found.differ(i);
    }
  }
  mpfr_clears(base, power, static_cast<mpfr_ptr>(nullptr));
}

std::int32_t day_of(std::int64_t i) { return static_cast<std::int32_t>(i); }
float float_of(std::int64_t i) { return std::bit_cast<float>(static_cast<std::uint32_t>(i)); }
void set_day(mpfr_ptr x, std::int32_t m) { mpfr_set_si(x, m, MPFR_RNDN); }
void set_float(mpfr_ptr x, float b) { mpfr_set_flt(x, b, MPFR_RNDN); }
double square(float b) { return static_cast<double>(b) * b; }

// Every float's bits in order, from the first to the last, of one sign.
std::int64_t bits_of(float b) { return std::bit_cast<std::uint32_t>(b); }

}  // namespace

int main(int argc, char **argv) {
  unsigned threads = std::thread::hardware_concurrency();
  if (argc > 1) {
    threads = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
  }
  std::printf("%u threads\n", threads);
  const auto total = std::chrono::steady_clock::now();

  const findings cosine =
      run("cos(n), every 32-bit n below 10", INT32_MIN, 9, threads, check_cosine);
  std::printf("  largest error of the double-double sum: %.3g ulp (n = %" PRId64 ")\n",
              cosine.largest_error, cosine.largest_error_at);
  std::printf("  closest to a midpoint (distance in ulps, n):\n");
  for (const auto &[distance, n] : cosine.hardest) {
    std::printf("    %.6g  %" PRId64 "\n", distance, n);
  }

  run("m^3, every 32-bit m", INT32_MIN, INT32_MAX, threads,
      [](std::int64_t begin, std::int64_t end, findings &found) {
        check_power<std::int32_t>(begin, end, found, 3, day_of, cube, set_day);
      });
  // The finite floats: both signs, zero to the largest.
  const std::int64_t largest = bits_of(std::numeric_limits<float>::max());
  for (const std::int64_t sign : {std::int64_t{0}, std::int64_t{1} << 31}) {
    run(sign == 0 ? "b^5, every finite float b >= +0" : "b^5, every finite float b <= -0", sign,
        sign + largest, threads, [](std::int64_t begin, std::int64_t end, findings &found) {
          check_power<float>(begin, end, found, 5, float_of, fifth_power, set_float);
        });
  }
  run("b^2, every float b in (25, 35)", bits_of(25.0F) + 1, bits_of(35.0F) - 1, threads,
      [](std::int64_t begin, std::int64_t end, findings &found) {
        check_power<float>(begin, end, found, 2, float_of, square, set_float);
      });
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - total;
  std::printf("all in %.1f s\n", time.count());
  return 0;
}
