// Script fields of GUIStyle and RectOffset: their stored form is the native
// record's own transfer; a style's references (the eight state backgrounds,
// then the font) are what the remap pass and the unused-asset pass see.
#include "Runtime/IMGUI/GUIStyleScriptFields.h"

#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/IMGUI/GUIStyle.h"
#include "Runtime/Mono/ScriptFieldValues.h"

namespace GUIStyleScriptFieldsDetail
{
    typedef ScriptFieldValueOpsOf<RectOffset> OffsetOps;
    typedef ScriptFieldValueOpsOf<GUIStyle> StyleOps;

    void OffsetTypeTree(TypeTreeTransfer& transfer, const char* name, MetaFlags metaFlags)
    {
        static RectOffset s_Default;
        transfer.Transfer(s_Default, name, metaFlags);
    }

    void StyleTypeTree(TypeTreeTransfer& transfer, const char* name, MetaFlags metaFlags)
    {
        static GUIStyle s_Default;
        transfer.Transfer(s_Default, name, metaFlags);
    }

    void RemapStyle(void* value, PPtrRemapTransfer& transfer) { MarkGUIStyleReferences(*static_cast<GUIStyle*>(value), transfer); }

    // Four ints.
    const ScriptFieldValueOps kOffsetOps = { &OffsetOps::Create, &OffsetOps::Destroy, &OffsetOps::Copy,
        &OffsetOps::Run<BinaryReadTransfer>, &OffsetOps::Run<BinaryWriteTransfer>, nullptr, &OffsetTypeTree, 16 };
    // The name's count, eight states, four offsets, the font and the
    // fixed-size settings after it.
    const ScriptFieldValueOps kStyleOps = { &StyleOps::Create, &StyleOps::Destroy, &StyleOps::Copy,
        &StyleOps::Run<BinaryReadTransfer>, &StyleOps::Run<BinaryWriteTransfer>, &RemapStyle, &StyleTypeTree,
        4 + 8 * 24 + 4 * 16 + 8 + 3 * 4 + 4 + 4 * 4 + 2 * 4 + 4 };
}

void MarkGUIStyleReferences(GUIStyle& style, PPtrRemapTransfer& transfer)
{
    for (GUIStyleState& state : style.states)
        transfer.Transfer(state.background, "m_Background");
    transfer.Transfer(style.font, "m_Font");
}

void InstallGUIStyleScriptFields()
{
    SetScriptFieldValueOps(kScriptFieldRectOffset, &GUIStyleScriptFieldsDetail::kOffsetOps);
    SetScriptFieldValueOps(kScriptFieldGUIStyle, &GUIStyleScriptFieldsDetail::kStyleOps);
}
