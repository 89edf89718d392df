// Unloads the material its renderer draws with, a file asset of the shared
// assets, in its second frame, then reads it through the same script
// reference: the engine loads it from its file again.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleReloadProbe : MonoBehaviour
    {
        private Material material;
        private string before;

        void Start()
        {
            material = GetComponent<Renderer>().sharedMaterial;
            before = material.name + " queue " + material.renderQueue;
        }

        // How many loaded materials have this instance ID.
        static int Loaded(int id)
        {
            int count = 0;
            foreach (Object found in Resources.FindObjectsOfTypeAll(typeof(Material)))
                if (found.GetInstanceID() == id)
                    ++count;
            return count;
        }

        void Update()
        {
            if (Time.frameCount != 2)
                return;
            int id = material.GetInstanceID();
            int loaded = Loaded(id);
            Resources.UnloadAsset(material);
            int unloaded = Loaded(id);
            string after = material.name + " queue " + material.renderQueue;
            Debug.Log("SampleReloadProbe before " + before + " (loaded " + loaded + "), unloaded (loaded " + unloaded
                + "), read again " + after + " (loaded " + Loaded(id) + "), same id " + (material.GetInstanceID() == id));
        }
    }
}
