// Matching assets against the type a script loads them by: see AssetTypeMatch.h.
#include "Runtime/Mono/AssetTypeMatch.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Mono/ComponentQueries.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/object.h>

// Tests an asset against a managed class in two independent ways, through its managed twin and,
// for a game object, through its components, so a single call can fill both fields, one or
// neither.
AssetTypeMatch MatchAssetOfType(Object& asset, MonoClass* klass)
{
    AssetTypeMatch match;
    if (klass == nullptr)
        return match;
    MonoObject* twin = GetOrCreateManagedObject(&asset);
    if (twin != nullptr && mono_object_isinst(twin, klass) != nullptr)
        match.asset = &asset;
    if (asset.IsDerivedFrom(ClassID::GameObject))
        FindComponentOfType(static_cast<GameObject&>(asset), klass, match.component);
    return match;
}
