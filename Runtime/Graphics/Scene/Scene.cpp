#include "Runtime/Graphics/Scene/Scene.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Renderers/Renderer.h"

#include <algorithm>

Scene& GetScene()
{
    static Scene scene;
    return scene;
}

SceneHandle Scene::AddRenderer(Renderer* renderer)
{
    if (IsLocked())
        return kInvalidSceneHandle;
    SceneNode node;
    node.renderer = renderer;
    m_Nodes.push_back(node);
    return SceneHandle(m_Nodes.size() - 1);
}

void Scene::RemoveRenderer(SceneHandle handle)
{
    if (!IsValidHandle(handle))
    {
        ErrorString("Invalid SceneHandle");
        return;
    }
    if (IsLocked())
    {
        // The node stays, so handles seen by the running cull stay valid; it
        // goes when the lock is released.
        SceneNode& node = m_Nodes[size_t(handle)];
        if (!node.pendingRemoval)
        {
            node.pendingRemoval = 1;
            m_DeferredRemovals.push_back(node.renderer);
        }
        node.renderer = nullptr;
        return;
    }
    RemoveNow(handle);
}

void Scene::RemoveNow(SceneHandle handle)
{
    const size_t last = m_Nodes.size() - 1;
    m_DirtyBounds.erase(std::remove(m_DirtyBounds.begin(), m_DirtyBounds.end(), handle), m_DirtyBounds.end());
    if (size_t(handle) != last)
    {
        m_Nodes[size_t(handle)] = m_Nodes[last];
        std::replace(m_DirtyBounds.begin(), m_DirtyBounds.end(), SceneHandle(last), handle);
        if (m_Nodes[size_t(handle)].renderer != nullptr)
            m_Nodes[size_t(handle)].renderer->SetSceneHandle(handle);
    }
    m_Nodes.pop_back();
}

void Scene::EndCullingLock()
{
    if (m_LockDepth == 0 || --m_LockDepth > 0)
        return;
    // Walk from the back so each move only touches nodes not yet visited.
    for (SceneHandle h = SceneHandle(m_Nodes.size()) - 1; h >= 0; --h)
    {
        if (size_t(h) < m_Nodes.size() && m_Nodes[size_t(h)].pendingRemoval)
            RemoveNow(h);
    }
    m_DeferredRemovals.clear();
}

void Scene::SetDirtyBounds(SceneHandle handle)
{
    if (!IsValidHandle(handle))
    {
        ErrorString("Invalid SceneHandle");
        return;
    }
    SceneNode& node = m_Nodes[size_t(handle)];
    if (node.dirtyBounds)
        return;
    node.dirtyBounds = 1;
    m_DirtyBounds.push_back(handle);
}

void Scene::RecalculateDirtyBounds()
{
    for (SceneHandle handle : m_DirtyBounds)
    {
        SceneNode& node = m_Nodes[size_t(handle)];
        node.dirtyBounds = 0;
        if (node.renderer != nullptr)
            node.worldAABB = node.renderer->GetWorldAABB();
    }
    m_DirtyBounds.clear();
}

void Scene::CullFrustum(const Plane* planes, int planeCount, uint32_t layerMask, std::vector<SceneHandle>& visible)
{
    RecalculateDirtyBounds();
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        const SceneNode& node = m_Nodes[i];
        if (node.renderer == nullptr || node.pendingRemoval)
            continue;
        if ((layerMask & (1u << (node.layer & 31))) == 0)
            continue;
        if (IsAABBOutsidePlanes(node.worldAABB, planes, planeCount))
            continue;
        visible.push_back(SceneHandle(i));
    }
}
