// The functor a PPtrRemapTransfer hands every visited reference to: it sees
// the reference's instance id and the meta flags accumulated from the outer
// fields inwards, and answers the id to store back (when the transfer stores
// answers). Implementations collect or mark references, or remap clones.
#pragma once

#include "Runtime/Core/Transfer/TransferFlags.h"

#include <utility>
#include <vector>

class GenerateIDFunctor
{
public:
    virtual int GenerateInstanceID(int instanceID, MetaFlags metaFlags) = 0;
    virtual ~GenerateIDFunctor() = default;
};

// Maps old ids to new ids through a table of {old, new} pairs sorted by the
// old id (not owned); an id not in the table is answered unchanged.
class RemapFunctorTempRemapTable : public GenerateIDFunctor
{
public:
    typedef std::vector<std::pair<int, int>> RemapTable;

    explicit RemapFunctorTempRemapTable(const RemapTable& table) : m_Remap(&table) {}
    int GenerateInstanceID(int instanceID, MetaFlags metaFlags) override;

private:
    const RemapTable* m_Remap;
};
