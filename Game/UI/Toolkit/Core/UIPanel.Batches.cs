// The panel's widget order and draw batches: widgets are kept sorted by
// depth (then material); a full rebuild cuts a new batch wherever material,
// texture or shader change between consecutive drawable widgets, and a
// widget that changed in place only refills its own batch. Each frame the
// batches are placed with the panel and given their queues.
using NuvraEngine;

public partial class UIPanel
{
    public void RegisterWidget(UIWidget w)
    {
        if (widgetList.size == 0) widgetList.Add(w);
        else if (widgetsUnsorted)
        {
            widgetList.Add(w);
            SortWidgetList();
        }
        else if (UIWidget.PanelCompareFunc(w, widgetList.buffer[0]) == -1)
        {
            widgetList.Insert(0, w);
        }
        else
        {
            for (int i = widgetList.size; i > 0; --i)
            {
                if (UIWidget.PanelCompareFunc(w, widgetList.buffer[i - 1]) == -1) continue;
                widgetList.Insert(i, w);
                break;
            }
        }
        PlaceInBatch(w);
    }

    public void UnregisterWidget(UIWidget w)
    {
        if (!widgetList.Remove(w)) return;
        UIRenderBatch dc = w.drawCall;
        if (dc == null) return;
        int d = w.depth;
        if (d == dc.depthStart || d == dc.depthEnd) rebuildBatches = true;
        dc.isDirty = true;
        w.drawCall = null;
    }

    public void SortWidgetList()
    {
        widgetsUnsorted = false;
        ++workCounts.widgetSorts;
        widgetList.Sort(UIWidget.PanelCompareFunc);
    }

    // The batch whose depth slot holds the widget's depth takes it when its
    // material and texture match (the shader waits for the next rebuild);
    // otherwise everything is rebuilt.
    public UIRenderBatch PlaceInBatch(UIWidget w)
    {
        int d = w.depth;
        for (int i = 0; i < batchList.size; ++i)
        {
            UIRenderBatch dc = batchList.buffer[i];
            int start = i == 0 ? int.MinValue : batchList.buffer[i - 1].depthEnd + 1;
            int end = i + 1 == batchList.size ? int.MaxValue : batchList.buffer[i + 1].depthStart - 1;
            if (start > d || end < d) continue;

            if (dc.baseMaterial == w.material && dc.mainTexture == w.mainTexture)
            {
                if (!w.isVisible) return null;
                w.drawCall = dc;
                if (w.hasVertices) dc.isDirty = true;
                return dc;
            }
            rebuildBatches = true;
            return null;
        }
        rebuildBatches = true;
        return null;
    }

    private void AppendGeometry(UIWidget w, UIRenderBatch dc)
    {
        if (emitNormals) w.WriteToBuffers(dc.verts, dc.uvs, dc.cols, dc.norms, dc.tans);
        else w.WriteToBuffers(dc.verts, dc.uvs, dc.cols, null, null);
    }

    private static bool Overflows(UIRenderBatch dc, UIWidget w)
    {
        return dc.verts.size + w.geometry.transformedVerts.size >= UIRenderBatch.MaxVertices;
    }

    private void CloseBatch(UIRenderBatch dc)
    {
        batchList.Add(dc);
        ++workCounts.meshUploads;
        dc.UpdateGeometry();
    }

    public void RebuildAllBatches()
    {
        ++workCounts.fullRebuilds;
        for (int i = 0; i < batchList.size; ++i) UIRenderBatch.Destroy(batchList.buffer[i]);
        batchList.Clear();
        if (widgetsUnsorted) SortWidgetList();

        Material mat = null;
        Texture tex = null;
        Shader sdr = null;
        UIRenderBatch dc = null;

        for (int i = 0; i < widgetList.size; ++i)
        {
            UIWidget w = widgetList.buffer[i];
            if (!w.isVisible || !w.hasVertices)
            {
                w.drawCall = null;
                continue;
            }
            Material m = w.material;
            Texture t = w.mainTexture;
            Shader s = w.shader;
            if (mat != m || tex != t || sdr != s)
            {
                mat = m;
                tex = t;
                sdr = s;
                if (dc != null && dc.verts.size != 0)
                {
                    CloseBatch(dc);
                    dc = null;
                }
            }
            if (mat == null && sdr == null && tex == null) continue;

            // A batch ends before it would pass the vertex limit; the next
            // one starts at the same depth.
            if (dc != null && dc.verts.size != 0 && Overflows(dc, w))
            {
                CloseBatch(dc);
                dc = null;
            }
            if (dc == null)
            {
                dc = UIRenderBatch.Create(this, mat, tex, sdr);
                dc.depthStart = w.depth;
                dc.depthEnd = dc.depthStart;
                dc.panel = this;
            }
            else
            {
                int d = w.depth;
                if (d < dc.depthStart) dc.depthStart = d;
                if (d > dc.depthEnd) dc.depthEnd = d;
            }
            w.drawCall = dc;
            AppendGeometry(w, dc);
        }
        if (dc != null && dc.verts.size != 0) CloseBatch(dc);
    }

    // False when the batch ends up empty. A refill that would pass the vertex
    // limit leaves the batch as it is and asks for a rebuild.
    public bool RefillBatch(UIRenderBatch dc)
    {
        dc.isDirty = false;
        ++workCounts.batchRefills;
        for (int i = 0; i < widgetList.size;)
        {
            UIWidget w = widgetList.buffer[i];
            if (w == null)
            {
                widgetList.RemoveAt(i);
                continue;
            }
            if (w.drawCall == dc)
            {
                if (w.isVisible && w.hasVertices)
                {
                    if (Overflows(dc, w))
                    {
                        dc.verts.Clear();
                        dc.uvs.Clear();
                        dc.cols.Clear();
                        dc.norms.Clear();
                        dc.tans.Clear();
                        rebuildBatches = true;
                        return true;
                    }
                    AppendGeometry(w, dc);
                }
                else w.drawCall = null;
            }
            ++i;
        }
        if (dc.verts.size == 0) return false;
        ++workCounts.meshUploads;
        dc.UpdateGeometry();
        return true;
    }

    public bool usesOrthoCamera
    {
        get { return layerCamera != null && layerCamera.orthographic; }
    }

    public Vector3 batchOffset
    {
        get
        {
            if (!mHalfPixelShift || layerCamera == null || !layerCamera.orthographic) return Vector3.zero;
            float k = (1f / ScreenSizeScaled.y) / layerCamera.orthographicSize;
            return new Vector3(-k, k, 0f);
        }
    }

    public void ApplyBatchSettings()
    {
        Vector4 cr;
        if (mClipMode == UIPanelClipMode.None) cr = Vector4.zero;
        else
        {
            cr = effectiveClipRegion;
            cr.z *= 0.5f;
            cr.w *= 0.5f;
        }
        if (cr.z == 0f) cr.z = Screen.width * 0.5f;
        if (cr.w == 0f) cr.w = Screen.height * 0.5f;
        if (mHalfPixelShift)
        {
            cr.x -= 0.5f;
            cr.y += 0.5f;
        }

        Transform t = cachedTransform;
        Vector3 pos;
        if (usesOrthoCamera)
        {
            pos = t.localPosition;
            Transform up = t.parent;
            if (up != null)
            {
                float x = Mathf.Round(pos.x);
                float y = Mathf.Round(pos.y);
                cr.x += pos.x - x;
                cr.y += pos.y - y;
                pos = up.TransformPoint(new Vector3(x, y, pos.z));
            }
            pos += batchOffset;
        }
        else pos = t.position;
        batchClipRange = cr;

        Quaternion rot = t.rotation;
        Vector3 scale = t.lossyScale;
        for (int i = 0; i < batchList.size; ++i)
        {
            UIRenderBatch dc = batchList.buffer[i];
            Transform dt = dc.cachedTransform;
            dt.position = pos;
            dt.rotation = rot;
            dt.localScale = scale;
            dc.renderQueue = queueMode == UIPanelQueueMode.SharedQueue ? queueStart : queueStart + i;
            dc.alwaysOnScreen = keepOnScreen &&
                                (mClipMode == UIPanelClipMode.None || mClipMode == UIPanelClipMode.RegionOnly);
            dc.sortingOrder = mSortingOrder;
        }
    }
}
