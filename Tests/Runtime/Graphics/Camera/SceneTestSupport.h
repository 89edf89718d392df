// A fixture with the object registry, GameObjects, transforms, behaviours,
// renderers, meshes, cameras and lights registered, the scene render manager
// made with a 640 by 960 window, and helpers that build cameras and lights
// in code.
#pragma once

#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"

void RecordClassCallbacks_Behaviour();
void RecordClassCallbacks_Camera();
void RecordClassCallbacks_Light();
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_MeshRenderer();
void RecordClassCallbacks_MeshFilter();

class SceneTest : public RendererTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_Behaviour();
        RecordClassCallbacks_Camera();
        RecordClassCallbacks_Light();
        RecordClassCallbacks_Mesh();
        RecordClassCallbacks_MeshRenderer();
        RecordClassCallbacks_MeshFilter();
        ASSERT_NO_FATAL_FAILURE(RendererTest::SetUp());
        GetSceneRenderManager().SetWindowRect(Rectf{0, 0, 640, 960});
    }
    void TearDown() override
    {
        RendererTest::TearDown();
    }

    // Awoken as made from code, at `position`, turned by `rotation`.
    template<class T>
    T* NewComponent(const char* name, const Vector3f& position, const Quaternionf& rotation = Quaternionf::identity())
    {
        Transform* transform = SceneBuilding::NewTransform(name, false);
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        GameObject& go = SceneBuilding::GameObjectOf(transform);
        T* component = SceneBuilding::Attach<T>(go);
        go.Activate();
        component->AwakeFromLoad(kAwakeCreatedFromCode);
        return component;
    }

    Camera* NewCamera(const Vector3f& position, const Quaternionf& rotation = Quaternionf::identity())
    {
        return NewComponent<Camera>("camera", position, rotation);
    }

    Light* NewLight(int type, const Vector3f& position, const Quaternionf& rotation = Quaternionf::identity())
    {
        Light* light = NewComponent<Light>("light", position, rotation);
        light->SetType(type);
        return light;
    }
};
