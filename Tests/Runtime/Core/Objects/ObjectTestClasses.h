// A small class tree for the object and class registry tests, registered under
// the engine's real class ids and names: EditorExtension <- GameObject,
// Component <- Transform, Behaviour (abstract) <- Camera, GUIElement
// (abstract) <- GUIText, and GameManager (abstract). They live in their own
// namespace so that the engine's own classes of those names never clash.
#pragma once

#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"

#include <string>
#include <vector>

namespace ObjectTestClasses
{
    // Every phase callback of the classes below appends "<phase>:<class id>".
    std::vector<std::string>& PhaseLog();

    // Errors reported while CaptureLog is the log callback.
    std::vector<std::string>& CapturedErrors();
    void CaptureLog(const char* message, const char* stack, int logType);

    // Each test object appends "destroyed:<instance id at destruction>" here.
    std::vector<std::string>& DestructionLog();

    class EditorExtension : public Object
    {
        NUVRA_OBJECT_CLASS(EditorExtension, Object)
    public:
        EditorExtension(MemoryLabel label, ObjectCreationMode mode) : Object(label, mode) {}
        ~EditorExtension() override;
    };

    class GameObject : public EditorExtension
    {
        NUVRA_OBJECT_CLASS(GameObject, EditorExtension)
    public:
        GameObject(MemoryLabel label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
        static void InitializeClass();
        static void CleanupClass();
    };

    class Component : public EditorExtension
    {
        NUVRA_OBJECT_CLASS(Component, EditorExtension)
    public:
        Component(MemoryLabel label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    };

    class Transform : public Component
    {
        NUVRA_OBJECT_CLASS(Transform, Component)
    public:
        Transform(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
    };

    class Behaviour : public Component
    {
        NUVRA_OBJECT_CLASS(Behaviour, Component)
    public:
        Behaviour(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
        static void InitializeClass();
        static void CleanupClass();
    };

    class Camera : public Behaviour
    {
        NUVRA_OBJECT_CLASS(Camera, Behaviour)
    public:
        Camera(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}
        static void InitializeClass();
        static void CleanupClass();
    };

    class GUIElement : public Behaviour
    {
        NUVRA_OBJECT_CLASS(GUIElement, Behaviour)
    public:
        GUIElement(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    };

    class GUIText : public GUIElement
    {
        NUVRA_OBJECT_CLASS(GUIText, GUIElement)
    public:
        GUIText(MemoryLabel label, ObjectCreationMode mode) : GUIElement(label, mode) {}
    };

    class GameManager : public Object
    {
        NUVRA_OBJECT_CLASS(GameManager, Object)
    public:
        GameManager(MemoryLabel label, ObjectCreationMode mode) : Object(label, mode) {}
    };

    void RecordClassCallbacks_EditorExtension();
    void RecordClassCallbacks_GameObject();
    void RecordClassCallbacks_Component();
    void RecordClassCallbacks_Transform();
    void RecordClassCallbacks_Behaviour();
    void RecordClassCallbacks_Camera();
    void RecordClassCallbacks_GUIElement();
    void RecordClassCallbacks_GUIText();
    void RecordClassCallbacks_GameManager();

    // Records every class above and runs the register phase.
    void RegisterTestClasses();

    // A fresh object registry for each test: initialised in SetUp; in
    // TearDown the class callbacks are cleaned up and the registry freed.
    class RegistryTest : public ::testing::Test
    {
    protected:
        void SetUp() override;
        void TearDown() override;
    };
}
