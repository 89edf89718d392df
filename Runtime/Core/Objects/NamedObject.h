// NamedObject: the base of every asset that carries its own name (materials,
// textures, meshes, fonts, shaders, clips ...). The name is a ConstantString,
// so the common empty name costs nothing and an owned name is allocated under
// the object's own memory label. Its stored form is "m_Name" (int32 length,
// the bytes, padding to 4).
#pragma once

#include "Runtime/Core/Objects/ConstantString.h"
#include "Runtime/Core/Objects/EditorExtension.h"
#include "Runtime/Core/Utility/NameTransfer.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

class NamedObject : public EditorExtension
{
    NUVRA_OBJECT_CLASS(NamedObject, EditorExtension)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // The name starts as the shared empty string.
    NamedObject(MemoryLabel label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    ~NamedObject() override = default;

    const char* GetName() const override { return m_Name.c_str(); }
    // Nothing when the text equals the current name byte for byte; otherwise
    // the name takes the text (shared when it is a common string, else a
    // private copy under the object's memory label).
    void SetName(const char* name) override;
    // The read transfer's form: takes the text without the equality test.
    void SetNameFromStream(const char* name) { m_Name.assign(name, GetMemoryLabel()); }

    const ConstantString& GetNameString() const { return m_Name; }

    // The Object part, then "m_Name" (aligned). The name holds no
    // references, so the remap transfer visits nothing.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
            TransferConstantStringName(transfer, m_Name, "m_Name", GetMemoryLabel());
    }

private:
    ConstantString m_Name;
};
