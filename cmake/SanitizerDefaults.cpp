// Linked into every program of the sanitize preset. ASAN_OPTIONS still has the last word.

// The leak check scans what each thread's dynamic TLS blocks (those of libraries loaded later, such as the software
// renderer's shader compiler) point to. It learns of them by intercepting __tls_get_addr, and guesses a block's
// extent from a header that an older C library put before it. Ours takes the blocks from malloc, so the guess is
// always a size of 0, except for a block that happens to begin 16 bytes past a page boundary: there the allocator's
// own header is read as a size and a start, and the scan begins at what is really the number of the allocating stack.
// The tracer then crashes at a small address ("Tracer caught signal 11" at 0x3f10) after the test itself has passed,
// most often for the main thread's block of the shader compiler. The blocks are heap blocks that the thread's table of
// blocks, itself reached from its static TLS, points to, so the check finds what they hold without the interception.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
