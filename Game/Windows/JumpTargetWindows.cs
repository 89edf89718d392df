// Windows that function jumps open: what each was set up with.
using NuvraEngine;

