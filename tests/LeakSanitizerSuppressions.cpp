// Linked into every test program: what LeakSanitizer must not report there.
//
// Fontconfig, which the drawing library asks for the fonts that labels draw their text in,
// allocates its configuration and the font patterns that the drawing library caches for the
// life of the process, and the sanitizer reports some of them as leaks at exit. They belong
// to the font libraries, not to us.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// The suppressions are expected, so the summary of them is left out of the test output.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
