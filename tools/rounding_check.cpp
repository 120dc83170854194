// Checks the program's correctly rounded cosine and powers against MPFR
// on the whole of their inputs, on every core: cos(n) for every 32-bit n
// below 10, m^3 for every 32-bit m, b^5 for every finite float b and b^2
// for every float of the third range. Prints for each how many inputs it
// checked, how many differ from MPFR's correctly rounded value, and how
// long it took. For the cosine, integer_cosine itself is checked, and
// apart each sum it rounds: how many days the accurate sum rounds
// otherwise, the largest error of each, the fast one's against the bound
// its rounding test assumes, how many days the fast one hands on to the
// accurate one, and the days whose cosine lies closest to a midpoint
// between two doubles (the hardest to round), of all and of those the
// fast sum rounds. Fails if any input differs or the fast sum's error
// passes its bound.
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

// The inputs of least distance to a midpoint, closest first, with that
// distance in units in the last place of the correctly rounded value.
class closest {
 public:
  explicit closest(std::size_t kept) : kept_(kept) {}

  void add(double distance, std::int64_t input) {
    if (inputs_.size() < kept_ || distance < inputs_.back().first) {
      inputs_.emplace_back(distance, input);
      trim();
    }
  }

  void merge(const closest &other) {
    inputs_.insert(inputs_.end(), other.inputs_.begin(), other.inputs_.end());
    trim();
  }

  void print() const {
    for (const auto &[distance, n] : inputs_) {
      std::printf("    %.6g  %" PRId64 "\n", distance, n);
    }
  }

 private:
  void trim() {
    std::sort(inputs_.begin(), inputs_.end());
    if (inputs_.size() > kept_) {
      inputs_.resize(kept_);
    }
  }

  std::size_t kept_;
  std::vector<std::pair<double, std::int64_t>> inputs_;
};

// A largest error and the input where it lies.
struct largest {
  double error = 0;
  std::int64_t at = 0;

  void merge(const largest &other) {
    if (other.error > error) {
      *this = other;
    }
  }
};

// What a check found; merged over the threads.
struct findings {
  std::int64_t inputs = 0;
  std::int64_t differences = 0;
  std::vector<std::int64_t> first_differences;
  // For the cosine: the accurate sum's own differences and its largest
  // error in ulps, the fast sum's largest error relative to its high
  // word, the days the fast sum hands on, and the hardest days.
  std::int64_t accurate_differences = 0;
  largest accurate_error;
  largest fast_error;
  std::int64_t handed_on = 0;
  closest hardest{16};
  closest hardest_of_fast{4};

  void merge(const findings &other) {
    inputs += other.inputs;
    differences += other.differences;
    first_differences.insert(first_differences.end(), other.first_differences.begin(),
                             other.first_differences.end());
    accurate_differences += other.accurate_differences;
    accurate_error.merge(other.accurate_error);
    fast_error.merge(other.fast_error);
    handed_on += other.handed_on;
    hardest.merge(other.hardest);
    hardest_of_fast.merge(other.hardest_of_fast);
  }

  void differ(std::int64_t input) {
    ++differences;
    if (first_differences.size() < 10) {
      first_differences.push_back(input);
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

// |high + low - exact|, a double-double sum's error, in error.
void error_of(cosine_parts parts, mpfr_srcptr exact, mpfr_ptr error) {
  mpfr_set_d(error, parts.high, MPFR_RNDN);
  mpfr_add_d(error, error, parts.low, MPFR_RNDN);
  mpfr_sub(error, error, exact, MPFR_RNDN);
  mpfr_abs(error, error, MPFR_RNDN);
}

bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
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
    mpfr_set_si(n, day, MPFR_RNDN);
    mpfr_cos(exact, n, MPFR_RNDN);
    const double theirs = mpfr_get_d(exact, MPFR_RNDN);
    if (!same_bits(integer_cosine(day), theirs)) {
      found.differ(i);
    }
    const cosine_parts accurate = integer_cosine_parts(day, cosine_sum::accurate);
    if (!same_bits(accurate.high + accurate.low, theirs)) {
      ++found.accurate_differences;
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
    const double distance = mpfr_get_d(difference, MPFR_RNDN);
    found.hardest.add(distance, i);
    // The accurate sum's error in ulps, the fast one's relative to its
    // high word, as its bound is.
    error_of(accurate, exact, difference);
    mpfr_mul_2si(difference, difference, -ulp_exponent, MPFR_RNDN);
    found.accurate_error.merge({.error = mpfr_get_d(difference, MPFR_RNDN), .at = i});
    const cosine_parts fast = integer_cosine_parts(day, cosine_sum::fast);
    error_of(fast, exact, difference);
    mpfr_div_d(difference, difference, std::abs(fast.high), MPFR_RNDN);
    found.fast_error.merge({.error = mpfr_get_d(difference, MPFR_RNDN), .at = i});
    if (fast_sum_rounds(fast)) {
      found.hardest_of_fast.add(distance, i);
    } else {
      ++found.handed_on;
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
  std::printf("  the accurate sum: %" PRId64 " differ, largest error %.3g ulp (n = %" PRId64 ")\n",
              cosine.accurate_differences, cosine.accurate_error.error, cosine.accurate_error.at);
  std::printf("  the fast sum: largest error 2^%.2f (n = %" PRId64
              ") against its bound 2^%.0f;"
              " %" PRId64 " days handed on\n",
              std::log2(cosine.fast_error.error), cosine.fast_error.at,
              std::log2(fast_cosine_error), cosine.handed_on);
  std::printf("  closest to a midpoint (distance in ulps, n):\n");
  cosine.hardest.print();
  std::printf("  of the days the fast sum rounds:\n");
  cosine.hardest_of_fast.print();
  bool failed = cosine.differences != 0 || cosine.accurate_differences != 0 ||
                cosine.fast_error.error > fast_cosine_error;

  std::int64_t differences = 0;
  differences += run("m^3, every 32-bit m", INT32_MIN, INT32_MAX, threads,
                     [](std::int64_t begin, std::int64_t end, findings &found) {
                       check_power<std::int32_t>(begin, end, found, 3, day_of, cube, set_day);
                     })
                     .differences;
  // The finite floats: both signs, zero to the largest.
  const std::int64_t largest = bits_of(std::numeric_limits<float>::max());
  for (const std::int64_t sign : {std::int64_t{0}, std::int64_t{1} << 31}) {
    differences +=
        run(sign == 0 ? "b^5, every finite float b >= +0" : "b^5, every finite float b <= -0", sign,
            sign + largest, threads,
            [](std::int64_t begin, std::int64_t end, findings &found) {
              check_power<float>(begin, end, found, 5, float_of, fifth_power, set_float);
            })
            .differences;
  }
  differences +=
      run("b^2, every float b in (25, 35)", bits_of(25.0F) + 1, bits_of(35.0F) - 1, threads,
          [](std::int64_t begin, std::int64_t end, findings &found) {
            check_power<float>(begin, end, found, 2, float_of, square, set_float);
          })
          .differences;
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - total;
  std::printf("all in %.1f s\n", time.count());
  failed = failed || differences != 0;
  if (failed) {
    (void)std::fputs("rounding_check: a result or an error bound is wrong\n", stderr);
  }
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
