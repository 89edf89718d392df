// Logs the trigger messages its object receives, with the other collider's name.
using NuvraEngine;

namespace NuvraPhysicsStepTests
{
    public class TriggerLogger : MonoBehaviour
    {
        void OnTriggerEnter(Collider other) { Debug.Log(name + " OnTriggerEnter " + other.name + " frame " + Time.frameCount); }
        void OnTriggerStay(Collider other) { Debug.Log(name + " OnTriggerStay " + other.name + " frame " + Time.frameCount); }
        void OnTriggerExit(Collider other) { Debug.Log(name + " OnTriggerExit " + other.name + " frame " + Time.frameCount); }
    }
}
