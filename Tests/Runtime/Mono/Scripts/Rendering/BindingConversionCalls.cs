// How the rendering bindings turn script references into engine objects and
// back, one row a case: a destroyed object and a wrapper bound to no object
// where one is required and where one may be left out, a destroyed element of an array handed back, and
// arrays handed in that are null or hold null.
using System.Collections.Generic;
using NuvraEngine;

namespace NuvraTests
{
    public static class BindingConversionCalls
    {
        public static string Table()
        {
            List<string> rows = new List<string>();
            GameObject go = new GameObject("conversions");
            SpriteRenderer renderer = go.AddComponent<SpriteRenderer>();
            Material kept = new Material(MaterialCalls.Text);
            Material doomed = new Material(MaterialCalls.Text);
            Object.DestroyImmediate(doomed);

            rows.Add("required=" + ApiOutcome.Of(() => doomed.renderQueue));
            renderer.sharedMaterial = kept;
            rows.Add("optional=" + ApiOutcome.Of(() => { renderer.sharedMaterial = doomed; }) + ","
                + ((object)renderer.sharedMaterial == null));

            // A wrapper bound to no engine object (instance ID 0).
            Material unbound = (Material)System.Runtime.Serialization.FormatterServices.GetUninitializedObject(typeof(Material));
            rows.Add("id 0 required=" + ApiOutcome.Of(() => unbound.renderQueue));
            renderer.sharedMaterial = kept;
            rows.Add("id 0 optional=" + ApiOutcome.Of(() => { renderer.sharedMaterial = unbound; }) + ","
                + ((object)renderer.sharedMaterial == null));

            Material second = new Material(MaterialCalls.Text);
            renderer.sharedMaterials = new Material[] { kept, second };
            Object.DestroyImmediate(second);
            rows.Add("output=" + ApiOutcome.Of(() => {
                Material[] read = renderer.sharedMaterials;
                return read.Length + "," + (read[0] == kept) + "," + ((object)read[1] == null);
            }));

            Texture2D first = new Texture2D(2, 2);
            LightmapData a = new LightmapData();
            a.lightmap = first;
            LightmapData b = new LightmapData();
            LightmapSettings.lightmaps = new LightmapData[] { a };
            rows.Add("null element=" + ApiOutcome.Of(() => { LightmapSettings.lightmaps = new LightmapData[] { a, b, null }; })
                + "," + ApiOutcome.Of(() => LightmapSettings.lightmaps.Length));
            LightmapSettings.lightmaps = null;
            rows.Add("null array=" + ApiOutcome.Of(() => LightmapSettings.lightmaps.Length));

            Object.DestroyImmediate(go);
            Object.DestroyImmediate(kept);
            Object.DestroyImmediate(first);
            return string.Join("|", rows.ToArray());
        }
    }
}
