// Included by a library that must not see PROBE_HEADER: compiling this file
// has to fail with the header not found.
#include PROBE_HEADER
