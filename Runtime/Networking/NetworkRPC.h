// Remote procedure calls into scripts. A call arrives through the kit's RPC
// facility under the method's name; its body names the view, the mode and,
// for targeted calls the server passes on, the final target, then carries
// the parameters in the declaration order of the receiving script method.
// The receiver finds the view, decodes the parameters against the method's
// declaration and invokes it on the first script of the view's game object
// that has it.
//
// Parameters come from peers: a count, length or type that does not fit is
// a mismatch, reported and not invoked; nothing is allocated for a count
// before the bytes it promises are known to be there.
//
// Main thread only.
#pragma once

#include "PlatformKit/Net/SystemAddress.h"
#include "Runtime/Networking/NetworkViewID.h"

#include <string>
#include <vector>

namespace plat
{
class NetBitStream;
class NetPeer;
struct NetRPCCall;
}
class GameObject;
class MonoBehaviour;
class ValuePacker;

enum RPCMode
{
    kRPCModeServer = 0,
    kRPCModeOthers = 1,
    kRPCModeAll = 2,
    kRPCModeTarget = 3,
    kRPCModeBuffered = 4,
};

// NetworkMessageInfo as scripts see it: time stamp in seconds, the sending
// player's index, the receiving view's ID.
struct NetworkMessageInfoRecord
{
    double timestamp;
    int32_t sender;
    NetworkViewID viewID;
};

// Makes the name known so calls of it reach ReceiveRPC. The script host
// calls it for every method carrying the RPC attribute.
void RegisterRPCName(const char* name);
// Every name registered so far, for a peer made later.
const std::vector<std::string>& GetRegisteredRPCNames();
void RegisterRPCNamesWithPeer(plat::NetPeer& peer);

// The kit's handler of every registered name.
void ReceiveRPC(plat::NetRPCCall& call);

// Invokes the method on the first script of the object that has it, with
// the parameters read from stream; false when none could take the call.
bool InvokeRPC(GameObject& object, const std::string& name, plat::NetBitStream& stream,
               const plat::SystemAddress& sender, const NetworkViewID& viewID, double timestamp);

// Hands the packer to the script's OnSerializeNetworkView as a BitStream
// (valid only during the call) with the message info; false when the script
// has no such method or its instance is missing.
bool SerializeScriptState(MonoBehaviour& script, ValuePacker& packer, const NetworkMessageInfoRecord& info);

// Calls the script's OnNetworkInstantiate(NetworkMessageInfo) when it has
// one; a missing script is reported against its game object.
void CallOnNetworkInstantiate(MonoBehaviour& script, const NetworkMessageInfoRecord& info);
