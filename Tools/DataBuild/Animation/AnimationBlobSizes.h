// The stored size of an animation blob (a clip's muscle clip, an avatar's
// or a controller's constant), which the loader reserves in one block: the
// data build measures it from a contiguous copy of the described blob.
#pragma once

#include "Tools/DataBuild/DataDescription.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <string>
#include <vector>

// Sets the size field of a described AnimationClip, Avatar or
// AnimatorController that the description does not set itself; other
// classes are left alone. False with a message when the blob cannot be read.
bool FillAnimationBlobSize(int classID, const std::vector<const DescriptionAssignment*>& fields, DecodedObject& decoded, std::string& error);
