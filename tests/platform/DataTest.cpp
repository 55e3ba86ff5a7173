/*
 * Checks the hash, the encoders and the parsers against fixed texts: known results must match
 * exactly, and malformed input must be refused. Base64 refuses by returning nothing, while Json
 * and Xml throw DataError. Reading a parsed tree is lenient, since a missing member or element
 * yields an empty one that can be asked further.
 */
#include "platform/data/Base64.h"
#include "platform/data/Form.h"
#include "platform/data/Json.h"
#include "platform/data/Sha256.h"
#include "platform/data/Uuid.h"
#include "platform/data/Xml.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

// Builds nesting deep enough to exhaust the call stack of a parser that recurses without a limit.
std::string repeated(std::string_view text, int count)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

} // namespace

TEST(Sha256, MatchesThePublishedVectors)
{
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave no room in a 64-byte block for the padding and the length, so a second
    // block is needed.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes fill exactly 15625 blocks, which leaves the padding a block of its own.
    EXPECT_EQ(sha256Hex(std::string(1'000'000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Base64, MatchesThePublishedVectorsBothWays)
{
    // The rows cover two, one and no padding signs, and the last one yields the digits 62 and 63,
    // "+" and "/".
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}}) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // In turn: padding left out, a lone digit that holds only 6 bits, text after the padding, and
    // a space.
    for (const char* junk : {"Zg", "Z===", "Zg==Zg==", "Zm 8"})
        EXPECT_EQ(decodeBase64(junk), std::nullopt) << junk;
}

TEST(Form, EscapesWhatWouldChangeItsMeaning)
{
    // A space becomes %20, not "+", and letters outside ASCII are escaped byte by byte as UTF-8.
    EXPECT_EQ(encodeForm({{"Data", "a+b/c="}, {"n m", "é&~"}}), "Data=a%2Bb%2Fc%3D&n%20m=%C3%A9%26~");
}

TEST(Uuid, IsVersionFourAndFollowsTheSeed)
{
    Random random(7);
    Random twin(7);
    const std::string first = randomUuid(random);
    // The third group starts with the version, 4, and the fourth with the variant, one of 8, 9, a
    // and b.
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(randomUuid(twin), first);
    EXPECT_NE(randomUuid(random), first);
}

TEST(Json, SurvivesTheRoundTripAndReadsForgivingly)
{
    const std::string text = R"({"b":[1,2.5,true,null],"a":{"name":"Zoë \"Z\""}})";
    const Json json = Json::parse(text);

    // "b" stands before "a" to show that members keep their order and are not sorted.
    EXPECT_EQ(json.serialize(), text);
    EXPECT_EQ(json["a"]["name"].text(), "Zoë \"Z\"");
    // Asking an array for a name gives an empty value, which can be asked again and ends in the
    // fallback, 3.
    EXPECT_EQ(json["b"]["missing"]["deeper"].number(3), 3);
    EXPECT_TRUE(json["a"].items().empty());
    EXPECT_THROW(json.requireText("b"), DataError);
}

TEST(Json, RefusesWhatIsMalformedOrTooDeep)
{
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("[1] 2"), std::string("\"\xFF\""), std::string("1e999"),
          repeated("[", 100'000) + repeated("]", 100'000)})
        EXPECT_THROW(Json::parse(text), DataError) << text.substr(0, 20);
}

TEST(Xml, GivesAttributesTextAndPaths)
{
    // The comment before the root and the ">" inside an attribute must not be taken for markup.
    const Xml root =
        Xml::parse(R"(<?xml version="1.0"?><!-- <a> --><game><walls><wall x="1"/><door/><wall x='2 > &lt;'/></walls>
        <more><wall x="3"> plain <![CDATA[<&>]]> </wall></more></game>)");

    ASSERT_EQ(root.select("walls/wall").size(), 2U);
    EXPECT_EQ(root.select("walls/wall")[1]->attribute("x"), "2 > <");
    EXPECT_EQ(root.descendants("wall").size(), 3U);
    EXPECT_EQ(root.child("more").child("wall").text(), "plain <&>");
    EXPECT_EQ(root.child("none").child("deeper").attribute("x"), "");
    // Compares two serialized texts, because the first need not equal the source in quotes or
    // white space.
    EXPECT_EQ(Xml::parse(root.serialize()).serialize(), root.serialize());
}

TEST(Xml, RefusesWhatIsMalformedOrTooDeep)
{
    // Several of the deep texts hide "/>" or "</a>" in attributes or comments. A depth count that
    // took those for closing tags would stay low and let the nesting through.
    for (const std::string& text :
         {std::string(), std::string("junk"), std::string("<a><b></a>"), std::string("<a x=\"1"),
          std::string("<a/><b/>"), repeated("<a>", 100'000), repeated("<a x='/>'>", 100'000),
          repeated("<a><!--</a>-->", 100'000), repeated("<a='>", 100'000) + "'/>",
          "<a='>" + repeated("<b>", 100'000) + "'/>", repeated("<a><!--></a>-->", 100'000)})
        EXPECT_THROW(Xml::parse(text), DataError) << text.substr(0, 20);
}

} // namespace vt::test
