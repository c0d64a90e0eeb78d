#pragma once

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();
#endif

// Encloses the platform's calls into Pango, all made on main. Pango matches fonts on threads
// of its own (fontconfig's set-up, match and sort) and waits for them on GLib's futex locks,
// which ThreadSanitizer cannot see: it would report fontconfig's and GLib's own memory as
// raced between those threads and main. Within the scope ThreadSanitizer leaves main's
// accesses unchecked; those are Pango's, and the platform's own code stays checked around it.
// Nothing in any other build.
class PangoCallScope {
public:
    PangoCallScope()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_ignore_thread_begin();
#endif
    }
    ~PangoCallScope()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_ignore_thread_end();
#endif
    }
    PangoCallScope(const PangoCallScope&) = delete;
    PangoCallScope& operator=(const PangoCallScope&) = delete;
};
