// The one rule by which loads of assets by managed type (resources and asset
// bundles) pick what they hand out: the asset itself when its managed twin
// is of the type, and a game object asset's component of the type. Main
// thread only.
#pragma once

#include <mono/metadata/class.h>

class Component;
class Object;

struct AssetTypeMatch
{
    // The asset, when its twin is an instance of the class (subclasses and
    // interfaces count); null otherwise.
    Object* asset = nullptr;
    // For a game object asset, its first component of the class (as
    // GameObject.GetComponent finds it); null otherwise.
    Component* component = nullptr;
};

// Both halves are looked at independently: a caller that wants one result
// takes the asset before the component. A null class matches nothing.
AssetTypeMatch MatchAssetOfType(Object& asset, MonoClass* klass);
