// The four transfer kinds together, for the .cpp files that instantiate a
// class's transfer routine for all of them (NUVRA_IMPLEMENT_OBJECT_SERIALIZE).
#pragma once

#include "Runtime/Loading/Transfer/BinaryReadTransfer.h"
#include "Runtime/Loading/Transfer/BinaryWriteTransfer.h"
#include "Runtime/Loading/Transfer/PPtrRemapTransfer.h"
#include "Runtime/Loading/Transfer/TypeTreeTransfer.h"
