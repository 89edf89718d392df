// A renderer that logs its refreshes and draws instead of drawing, over a
// fixture with the object registry, GameObjects, transforms and the renderer
// class registered and the hidden identity transform made.
#pragma once

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Brings up just enough of the engine to run renderers without a graphics device: registry,
// events, class callbacks and a log callback. RendererTest does this for each test, and
// NewRenderer then gives it LoggingRenderers on their own GameObjects. Refreshes and draws end up
// in RendererLog and error messages in LoggedErrors, which the tests compare as text.
void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_GameObject();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Transform();
void RecordClassCallbacks_Renderer();

// The static of an inline function is one object for the whole program, so test files that include
// this header share the same log.
inline std::string& RendererLog()
{
    static std::string log;
    return log;
}

inline std::vector<std::string>& LoggedErrors()
{
    static std::vector<std::string> errors;
    return errors;
}

class LoggingRenderer : public Renderer
{
public:
    LoggingRenderer(MemoryLabel label, ObjectCreationMode mode) : Renderer(kRendererMesh, label, mode) {}

    void Render(int subsetIndex, const VertexChannelMap&) override
    {
        RendererLog() += "Render " + tag + ":" + std::to_string(subsetIndex) + ";";
    }
    // The box comes from the field below and no mesh is needed; the default is a cube of side 1
    // around the origin.
    void UpdateLocalAABB() override { m_LocalAABB = localBounds; }
    void RefreshSceneRegistration() override
    {
        RendererLog() += "Refresh " + tag + ";";
        Renderer::RefreshSceneRegistration();
        // Asks again from inside the running pass, after the base class has done its refresh, to
        // show that a pass does not take up the same renderer twice.
        if (requeueInRefresh)
            SetPendingSceneRefresh(true);
    }

    std::string tag;
    AABB localBounds{Vector3f(0, 0, 0), Vector3f(0.5f, 0.5f, 0.5f)};
    bool requeueInRefresh = false;
};

class RendererTest : public ::testing::Test
{
protected:
    // Classes are recorded first, then registered, initialized and post-initialized, each step
    // over all recorded ones. Both logs outlive a test, so they are emptied here.
    void SetUp() override
    {
        RendererLog().clear();
        LoggedErrors().clear();
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_GameObject();
        RecordClassCallbacks_Component();
        RecordClassCallbacks_Transform();
        RecordClassCallbacks_Renderer();
        RecordMoreClasses();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        GameObject::InitializeMessageHandlers();
        CallPostInitializeClassCallbacks();
        SetLogCallback(
            [](const char* message, const char*, int type) {
                if (type == kLogTypeError)
                    LoggedErrors().push_back(message);
            },
            true);
    }

    // A fixture's own classes, registered with the others.
    virtual void RecordMoreClasses() {}

    // Goes roughly backwards through SetUp: objects are destroyed while their classes and the
    // registry still exist. The log callback goes first, so messages from the teardown are not
    // collected.
    void TearDown() override
    {
        SetLogCallback(nullptr, false);
        DestroyAllGameObjects();
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    // A renderer on a new GameObject with a Transform, awoken as loaded.
    LoggingRenderer* NewRenderer(const char* tag, bool active = true)
    {
        Transform* transform = SceneBuilding::NewTransform(tag, false);
        LoggingRenderer* renderer =
            static_cast<LoggingRenderer*>(ClassRegistryDetail::ProduceInstance<LoggingRenderer>(kMemBaseObject, kCreateObjectDefault));
        // The instance ID is assigned before the renderer is named, reset and attached to its
        // GameObject.
        Object::AllocateAndAssignInstanceID(renderer);
        renderer->tag = tag;
        renderer->Reset();
        SceneBuilding::GameObjectOf(transform).AddComponentInternal(renderer);
        // Activation comes before the awake call, so the renderer wakes on an active object and is
        // queued for the scene. It enters only with the next ProcessPendingSceneRefreshes.
        if (active)
            SceneBuilding::GameObjectOf(transform).Activate();
        renderer->AwakeFromLoad(kAwakeCreatedFromCode);
        return renderer;
    }

    static Transform& TransformOf(Renderer* renderer) { return *renderer->GetGameObject().GetTransformComponent(); }
};
