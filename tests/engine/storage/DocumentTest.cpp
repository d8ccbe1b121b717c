/*
 * Parses JSON text and XML property lists into documents and checks what their typed getters
 * answer. Values are looked up by name with a fallback, and input that can't be parsed gives no
 * document at all.
 */
#include "engine/storage/Document.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/engine/ScratchFolder.h"

using namespace engine;

TEST(DocumentTest, ReadsNamesInAnyCaseAndFallsBackOnTheWrongKind) {
    const auto document = Document::parseJson(
        R"({"_maxlevel": 12, "A": 1, "a": 2, "text": "7", "huge": 1e30, "low": -9999999999,
            "inner": {"Coins": 3.9}})");
    ASSERT_TRUE(document);
    // Of two names that differ in case the later wins, so "a" gives 2. Numbers beyond an int are
    // clamped, as 1e30 is to INT_MAX, and the text "7" is not converted.
    const std::pair<const char*, int> numbers[] = {
        {"_maxLevel", 12}, {"a", 2},         {"text", -1}, {"inner", -1},
        {"huge", INT_MAX}, {"low", INT_MIN}, {"none", -1}};
    for (const auto& [name, value] : numbers) EXPECT_EQ(document->getInt(name, -1), value) << name;
    EXPECT_EQ(document->getText("a", "none"), "none");
    EXPECT_EQ(document->getObject("INNER")->getInt("coins"), 3);
    EXPECT_FALSE(document->getObject("text"));
}

TEST(DocumentTest, SurvivesHostileText) {
    for (const char* text : {"", "[1]", "7", R"({"a": 1)", "{\"a\": \"\xff\"}", "{\"a\":1e999}"}) {
        EXPECT_FALSE(Document::parseJson(text)) << text;
    }
    // A parser that recursed for each bracket could run out of stack here. The depth alone is no
    // error: the same text is accepted once its brackets are closed.
    const std::string opened = R"({"n": 1, "in": {"deep": )" + std::string(200'000, '[');
    EXPECT_FALSE(Document::parseJson(opened));
    const auto deep = Document::parseJson(opened + std::string(200'000, ']') + "}}");
    ASSERT_TRUE(deep);
    EXPECT_TRUE(deep->getObject("in")->has("deep"));
}

TEST(DocumentTest, APropertyListsNumbersMayBeText) {
    const ScratchFolder assets;
    // Here, unlike in JSON, text that reads as a number counts as one: " 3 " gives 3, while "big"
    // gives the fallback.
    assets.write("list.xml", R"(<plist><dict><key>pack</key><dict>
        <key>coins</key><integer>500</integer> <key>lives</key><string> 3 </string>
        <key>name</key><string>big</string> <key>cut</key></dict></dict></plist>)");
    assets.write("cut.xml", "<plist><dict><key>pack</key>");
    const auto pack = Document::loadPropertyList("list.xml").value().getObject("pack").value();
    EXPECT_EQ(pack.getInt("coins"), 500);
    EXPECT_EQ(pack.getInt("lives"), 3);
    EXPECT_EQ(pack.getInt("name", -1), -1);
    EXPECT_EQ(pack.getInt("cut", -1), -1);
    EXPECT_FALSE(Document::loadPropertyList("cut.xml"));
}
