// Processor count from sysconf.
#include "Runtime/Core/Threads/ProcessorCount.h"

#include <unistd.h>

int GetProcessorCount()
{
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count < 1 ? 1 : int(count);
}
