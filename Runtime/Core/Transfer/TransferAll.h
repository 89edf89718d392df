// The four transfer kinds together, for the .cpp files that instantiate a
// class's transfer routine for all of them (NUVRA_IMPLEMENT_OBJECT_SERIALIZE).
#pragma once

#include "Runtime/Core/Transfer/BinaryReadTransfer.h"
#include "Runtime/Core/Transfer/BinaryWriteTransfer.h"
#include "Runtime/Core/Transfer/PPtrRemapTransfer.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
