#ifndef PIECEWISE_STREAM_LOCK_HPP
#define PIECEWISE_STREAM_LOCK_HPP

#include <cstdio>

// A stream's lock, and the one-byte read that the lock's holder may make
// without it. POSIX names them flockfile, funlockfile and getc_unlocked;
// the Windows C runtime _lock_file, _unlock_file and _getc_nolock. WASI's
// C library, single-threaded, has no lock, and needs none.

#ifdef _WIN32

inline void lock_stream(std::FILE *stream) { _lock_file(stream); }
inline void unlock_stream(std::FILE *stream) { _unlock_file(stream); }
inline int getc_under_lock(std::FILE *stream) { return _getc_nolock(stream); }

#elif defined(__wasi__)

inline void lock_stream(std::FILE * /*stream*/) {}
inline void unlock_stream(std::FILE * /*stream*/) {}
inline int getc_under_lock(std::FILE *stream) { return getc_unlocked(stream); }

#else

inline void lock_stream(std::FILE *stream) { flockfile(stream); }
inline void unlock_stream(std::FILE *stream) { funlockfile(stream); }
inline int getc_under_lock(std::FILE *stream) { return getc_unlocked(stream); }

#endif

#endif
