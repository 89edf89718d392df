// PPtrRemapTransfer: the transfer kind that visits every persistent reference
// of an object, hands it to a GenerateIDFunctor and, when constructed with
// readPPtrs, stores the functor's answer back. Meta flags accumulate from the
// outer fields inwards on a stack, so a reference inside a vector flagged
// kMetaStrongReference reaches the functor with that flag. Non-reference
// data is not touched.
#pragma once

#include "Runtime/Core/Transfer/GenerateIDFunctor.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TransferBase.h"

#include <cstdint>
#include <utility>
#include <vector>

class PPtrRemapTransfer : public TransferBase
{
public:
    // The functor is set with SetGenerateIDFunctor before use.
    PPtrRemapTransfer(TransferFlags flags, bool readPPtrs);

    static constexpr bool IsRemapPPtrTransfer() { return true; }
    // Answers are stored back into the references.
    bool IsReadingPPtr() const { return m_ReadPPtrs; }

    void SetGenerateIDFunctor(GenerateIDFunctor* functor) { m_GenerateIDFunctor = functor; }
    GenerateIDFunctor* GetGenerateIDFunctor() const { return m_GenerateIDFunctor; }

    // Pushes (flags | current top); current becomes the new top.
    void PushMetaFlag(MetaFlags flags)
    {
        m_MetaFlags.push_back(flags | m_CachedMetaMask);
        m_CachedMetaMask = m_MetaFlags.back();
    }
    // Pops the top; the bottom entry (0) is never popped.
    void PopMetaFlag()
    {
        if (m_MetaFlags.size() > 1)
            m_MetaFlags.pop_back();
        m_CachedMetaMask = m_MetaFlags.back();
    }
    MetaFlags GetMetaFlags() const { return m_CachedMetaMask; }

    // A field: its flags pushed around the visit of its references.
    template<class T>
    void Transfer(T& data, const char*, MetaFlags metaFlags = kNoMetaFlags)
    {
        if (metaFlags != 0)
            PushMetaFlag(metaFlags);
        SerializeTraits<T>::Transfer(data, *this);
        if (metaFlags != 0)
            PopMetaFlag();
    }
    template<class T>
    void TransferWithTypeString(T& data, const char* name, const char*, MetaFlags metaFlags = kNoMetaFlags) { Transfer(data, name, metaFlags); }

    template<class T>
    void TransferBasicData(T&) {}
    void Align() {}
    template<class S>
    void TransferString(S&) {}
    template<class Container>
    void TransferSTLStyleArray(Container& data, MetaFlags metaFlags = kNoMetaFlags)
    {
        typedef typename Container::value_type Element;
        if constexpr (!SerializeTraits<Element>::kIsPlainData && !std::is_same_v<Element, bool>)
        {
            if (metaFlags != 0)
                PushMetaFlag(metaFlags);
            for (Element& element : data)
                SerializeTraits<Element>::Transfer(element, *this);
            if (metaFlags != 0)
                PopMetaFlag();
        }
    }
    // Each pair is visited; when answers are stored, the pairs are taken
    // out and re-inserted so that a remapped key keeps the map ordered.
    template<class Map>
    void TransferSTLStyleMap(Map& data, MetaFlags metaFlags = kNoMetaFlags)
    {
        typedef std::pair<typename Map::key_type, typename Map::mapped_type> Pair;
        if (metaFlags != 0)
            PushMetaFlag(metaFlags);
        if (m_ReadPPtrs)
        {
            std::vector<Pair> pairs;
            pairs.reserve(data.size());
            for (auto& element : data)
                pairs.emplace_back(element.first, std::move(element.second));
            data.clear();
            for (Pair& element : pairs)
            {
                SerializeTraits<Pair>::Transfer(element, *this);
                data.insert(std::move(element));
            }
        }
        else
        {
            for (auto& element : data)
            {
                Transfer(const_cast<typename Map::key_type&>(element.first), "first");
                Transfer(element.second, "second");
            }
        }
        if (metaFlags != 0)
            PopMetaFlag();
    }
    template<class Container>
    void TransferStringVector(Container&) {}
    template<class Container>
    void TransferByteArray(Container&) {}
    void TransferTypelessDataSize(int&, const char* = nullptr, MetaFlags = kNoMetaFlags) {}
    void TransferTypelessDataBytes(int, void*) {}

    // One reference: metaFlags pushed when non-zero, the functor asked with
    // the id and the current flags, the answer stored when readPPtrs. Without
    // a functor the reference is left as it is (and an error reported).
    void TransferPPtr(int& instanceID, MetaFlags metaFlags);
    // One owner-link word (pointer, (id | 1) or 0): the functor is asked
    // with its id; the answer is stored as (answer | 1), or 0 for 0.
    void TransferImmediatePtr(uintptr_t& word, MetaFlags metaFlags);

    bool HasError() const { return false; }

private:
    GenerateIDFunctor* m_GenerateIDFunctor;
    std::vector<MetaFlags> m_MetaFlags;
    MetaFlags m_CachedMetaMask;
    bool m_ReadPPtrs;
};
