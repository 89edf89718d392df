// The number of processors of this machine, used for the job scheduler's
// worker count.
#pragma once

// The online processor count, at least 1.
int GetProcessorCount();
