// Turns its bone about the view axis by 3 degrees a frame up to 45 and
// logs the skinned renderer's state once the bend is complete.
using NuvraEngine;

namespace NuvraSkinnedTests
{
    public class BendTurner : MonoBehaviour
    {
        int frame;

        void Update()
        {
            frame++;
            float angle = Mathf.Min(45f, frame * 3f);
            transform.localRotation = Quaternion.AngleAxis(angle, new Vector3(0, 0, 1));
            if (frame == 15)
            {
                SkinnedMeshRenderer skin = transform.parent.parent.GetComponent<SkinnedMeshRenderer>();
                Debug.Log("bend: angle " + angle + ", bones " + skin.bones.Length + ", quality " + skin.quality +
                    ", root " + skin.rootBone.name + ", mesh " + skin.sharedMesh.name + " " + skin.sharedMesh.vertexCount);
            }
        }
    }
}
