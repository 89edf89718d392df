// The classes a canvas scene needs recorded before the class callbacks run:
// objects, game objects, transforms, the mesh, material, shader and texture
// classes, and the four canvas classes.
#pragma once

void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_GameObject();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Behaviour();
void RecordClassCallbacks_Transform();
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_Material();
void RecordClassCallbacks_Shader();
void RecordClassCallbacks_Texture();
void RecordClassCallbacks_Texture2D();
void RecordClassCallbacks_TextAsset();
void RecordClassCallbacks_CanvasRenderer();
void RecordClassCallbacks_CanvasGroup();
void RecordClassCallbacks_RectTransform();
void RecordClassCallbacks_Canvas();

namespace CanvasTest
{
inline void RecordCanvasSceneClasses()
{
    for (auto record : {&RecordClassCallbacks_EditorExtension, &RecordClassCallbacks_GameObject,
             &RecordClassCallbacks_Component, &RecordClassCallbacks_Behaviour, &RecordClassCallbacks_Transform,
             &RecordClassCallbacks_TextAsset, &RecordClassCallbacks_Texture, &RecordClassCallbacks_Texture2D,
             &RecordClassCallbacks_Shader, &RecordClassCallbacks_Material, &RecordClassCallbacks_Mesh,
             &RecordClassCallbacks_CanvasRenderer, &RecordClassCallbacks_CanvasGroup,
             &RecordClassCallbacks_RectTransform, &RecordClassCallbacks_Canvas})
        record();
}
}
