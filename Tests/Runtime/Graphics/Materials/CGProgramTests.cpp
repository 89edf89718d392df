// CGProgram: a text asset whose stored form is the text asset's.
#include "Runtime/Graphics/Materials/CGProgram.h"

#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <gtest/gtest.h>

TEST(CGProgram, StoresOnlyTheTextAssetFieldsUnderItsOwnName)
{
    CGProgram program(kMemBaseObject, kCreateObjectDefault);
    EXPECT_EQ(program.GetClassIDVirtual(), ClassID::CGProgram);
    EXPECT_EQ(program.GetScriptClassName(), "");
    // The second string is the one that comes back as the script class name, which is empty until
    // this call.
    program.SetProgramStrings("source", "name");
    EXPECT_EQ(program.GetScriptClassName(), "name");

    TypeTree tree;
    GenerateTypeTree(program, tree, kNoTransferFlags);
    const std::string text = TypeTreeToString(tree);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("Base (CGProgram)", 0), 0u) << text;
    EXPECT_NE(text.find("m_Script (string)"), std::string::npos) << text;
    EXPECT_NE(text.find("m_PathName (string)"), std::string::npos) << text;
    // A type tree lists field names and types, so the stored text "source" must not appear.
    EXPECT_EQ(text.find("source"), std::string::npos);
}
