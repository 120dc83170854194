// The handler that libstdc++'s checks call on a failed precondition when
// the build defines _GLIBCXX_ASSERTIONS, as Fedora's and Arch's default
// flags do. libstdc++ has its own in the C++ runtime library, which the
// program would then load; this one, in the program, is the one the
// linker takes instead, and it stops the program alike: the message on
// standard error, then abort. Built without exceptions, so that it needs
// no exception-handling personality from that library either.

#include <cstdio>
#include <cstdlib>

// libstdc++'s own declaration, which newer headers give always and older
// ones only where the checks are on; noreturn is said there, and it holds
// here through abort.
// The name and the namespace are the library's, which its checks call.
// NOLINTBEGIN(cert-dcl58-cpp,cert-dcl37-c,cert-dcl51-cpp,bugprone-reserved-identifier)
namespace std {
// NOLINTNEXTLINE(readability-redundant-declaration)
void __glibcxx_assert_fail(const char *file, int line, const char *function,
                           const char *condition) noexcept;

void __glibcxx_assert_fail(const char *file, int line, const char *function,
                           const char *condition) noexcept {
  (void)std::fprintf(stderr, "piecewise: %s:%d: %s: assertion '%s' failed\n", file, line, function,
                     condition);
  std::abort();
}
}  // namespace std
// NOLINTEND(cert-dcl58-cpp,cert-dcl37-c,cert-dcl51-cpp,bugprone-reserved-identifier)
