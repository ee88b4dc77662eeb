// Linked into every program of the sanitize preset. ASAN_OPTIONS still has the last word.

// The leak check finds what libraries loaded later (the software renderer's shader compiler, say) keep in their
// thread-local variables by itself: each thread's block of them is a heap block that the thread's table of blocks
// points to. The runtime also intercepts __tls_get_addr to scan such blocks as ranges of their own, and guesses a
// block's extent from a header that an older C library put before it. Ours takes the blocks from malloc, so the guess
// finds nothing, except for a block that happens to begin 16 bytes past a page boundary: there it reads the
// allocator's own header as a size and a start, where the start is really the ids of the allocating thread and stack.
// The check then crashes at a small address after the program has done its work ("Tracer caught signal 11" at 0x3f10,
// for the main thread's block of the shader compiler), so the interception is off.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
