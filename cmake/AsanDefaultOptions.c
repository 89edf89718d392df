/* Run-time options of the AddressSanitizer build, linked into every
 * executable of that build only (cmake/Sanitizers.cmake).
 *
 * - detect_leaks=0: the managed runtime, the GL driver and the engine's
 *   process-lifetime singletons keep memory until exit on purpose.
 * - detect_stack_use_after_return=0: the managed runtime's garbage collector
 *   scans native thread stacks for references; frames moved to the
 *   sanitizer's separate stack would hide live objects from it.
 * - allow_user_segv_handler=1: the managed runtime turns SIGSEGV in managed
 *   code into NullReferenceException with a handler of its own, installed
 *   over the sanitizer's. Memory errors are caught by the instrumentation,
 *   not by that signal.
 * A report ends the process with status 1 (the default), failing the test. */
const char* __asan_default_options(void);

__attribute__((used, visibility("default"))) const char* __asan_default_options(void)
{
    return "detect_leaks=0:detect_stack_use_after_return=0:allow_user_segv_handler=1:handle_segv=1";
}
