// The stored size of an animation blob (a clip's muscle clip, an avatar's
// or a controller's constant), which the loader reserves in one block: the
// data build measures it from a contiguous copy of the described blob.
#pragma once

#include "Tools/DataBuild/DataDescription.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <string>
#include <vector>

// The data build's own statements for animation objects, taken out of the
// described fields before they are stored:
//   muscleclip = "generic"   an AnimationClip's keyframed curves compiled
//                            into its muscle clip and generic bindings
//   muscleclip = "humanoid"  the same, with the animator's float curves
//                            named after humanoid values ("RootT.y",
//                            "Left Arm Down-Up", ...) in their humanoid slots
struct AnimationBuildStatements
{
    bool compileGeneric = false;
    bool humanoid = false;
};
bool TakeAnimationBuildStatements(int classID, std::vector<const DescriptionAssignment*>& fields, AnimationBuildStatements& out,
                                  std::string& error, int& errorLine);

// Runs the statements on the described object, then sets the size field of
// a described AnimationClip, Avatar or AnimatorController that the
// description does not set itself; other classes are left alone. False
// with a message when the blob cannot be read or compiled.
bool FillAnimationBlobSize(int classID, const AnimationBuildStatements& statements, const std::vector<const DescriptionAssignment*>& fields,
                           DecodedObject& decoded, std::string& error);
