// A fixture for the canvas module: the object registry, GameObjects,
// transforms, meshes, materials and shaders, and the four canvas classes
// registered and initialised (which makes the canvas manager and installs
// the frame hooks), a screen manager of a given size, logged errors
// collected, and helpers that build canvas scenes the way code does.
#pragma once

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasGroup.h"
#include "Runtime/UI/CanvasManager.h"
#include "Runtime/UI/CanvasRenderer.h"
#include "Runtime/UI/RectTransform.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/UI/Support/CanvasClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CanvasTest
{
inline std::vector<std::string>& Errors()
{
    static std::vector<std::string> errors;
    return errors;
}

// A quad in the element's own space, corners in the canvas order (min x,
// min y), (min x, max y), (max x, max y), (max x, min y), one colour, texture
// coordinates over the whole texture.
inline void Quad(std::vector<UIVertex>& out, float x0, float y0, float x1, float y1, ColorRGBA32 color = {255, 255, 255, 255})
{
    const float xs[4] = {x0, x0, x1, x1};
    const float ys[4] = {y0, y1, y1, y0};
    const float us[4] = {0, 0, 1, 1};
    const float vs[4] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i)
    {
        UIVertex v{};
        v.position = Vector3f(xs[i], ys[i], 0.0f);
        v.normal = Vector3f(0.0f, 0.0f, -1.0f);
        v.color[0] = color.r;
        v.color[1] = color.g;
        v.color[2] = color.b;
        v.color[3] = color.a;
        v.uv0 = Vector2f(us[i], vs[i]);
        v.uv1 = Vector2f(0.0f, 0.0f);
        v.tangent[0] = 1.0f;
        v.tangent[3] = -1.0f;
        out.push_back(v);
    }
}

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Errors().clear();
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordCanvasSceneClasses();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        RegisterProbe();
        GameObject::InitializeMessageHandlers();
        CallPostInitializeClassCallbacks();
        InitScreenManager();
        GetScreenManagerPtr()->SetScreenSize(float(ScreenWidth()), float(ScreenHeight()));
        SetLogCallback(
            [](const char* message, const char*, int type) {
                if (type == kLogTypeError)
                    Errors().push_back(message);
            },
            true);
    }

    void TearDown() override
    {
        SetLogCallback(nullptr, false);
        DestroyAllGameObjects();
        std::vector<Object*> objects;
        Object::FindAllDerivedObjectPointers(ClassID::Material, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::Mesh, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::Texture, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::Shader, &objects, false);
        for (Object* object : objects)
            DestroyObjectNow(object);
        Shader::Shutdown();
        CleanupScreenManager();
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    // Every "OnRectTransformDimensionsChange" that reaches a GameObject with
    // a CanvasGroup is logged by the GameObject's name.
    static std::vector<std::string>& DimensionMessages()
    {
        static std::vector<std::string> names;
        return names;
    }
    static void RegisterProbe()
    {
        DimensionMessages().clear();
        GameObject::RegisterMessageHandler(ClassID::CanvasGroup, kOnRectTransformDimensionsChange,
            [](void* receiver, int, MessageData&) {
                Component* component = static_cast<Component*>(static_cast<Object*>(receiver));
                DimensionMessages().push_back(component->GetGameObject().GetName());
            },
            kOnRectTransformDimensionsChange.parameterClassID);
    }

    virtual int ScreenWidth() const { return 1024; }
    virtual int ScreenHeight() const { return 768; }

public:
    // A GameObject with a RectTransform at entry 0 and the further classes,
    // below parent when given, awoken and activated.
    static RectTransform* NewRect(const char* name, RectTransform* parent = nullptr, std::initializer_list<int> classes = {})
    {
        GameObject* go = SceneBuilding::NewGameObject(name, false);
        RectTransform* rt = SceneBuilding::Attach<RectTransform>(*go);
        for (int classID : classes)
            SceneBuilding::Attach(*go, classID);
        if (parent != nullptr)
            rt->SetParent(parent, kLocalPositionStays);
        go->Activate();
        return rt;
    }

    template<class T>
    static T* Get(RectTransform* rt)
    {
        return static_cast<T*>(rt->GetGameObject().QueryComponentOfExactClass(T::kClassID));
    }

protected:
    static Material* NewUIMaterial()
    {
        Material* base = Canvas::GetDefaultCanvasMaterial();
        Material* material = Material::CreateFromShader(base->GetShader(), 0);
        return material;
    }
};
}
