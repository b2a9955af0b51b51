/*
 * Checks the XML property list reader, both on text in memory and on files on disk. Accepted input
 * is turned into one line of text by show() and compared with a table, while refused input must
 * give no root and, in the table of malformed texts, the exact message with its place. Further
 * tests sit right at the limits for depth, element count and size, and work out the column or byte
 * count that the message must name. The last test covers how a parsed value converts when it is
 * asked for as another type.
 */
#include "engine/platform/plist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace eng {
namespace {

// A compact rendering of a value tree, so that each table row states its whole expected result.
std::string show(const PlistValue& v) {
    switch (v.kind()) {
    case PlistValue::Kind::Dict: {
        std::string out = "{";
        // A length above 1 means that something already follows the opening bracket, so a comma is
        // due.
        for (const auto& [k, child] : *v.dict()) out += (out.size() > 1 ? "," : "") + k + "=" + show(child);
        return out + "}";
    }
    case PlistValue::Kind::Array: {
        std::string out = "[";
        for (const auto& child : *v.array()) out += (out.size() > 1 ? "," : "") + show(child);
        return out + "]";
    }
    case PlistValue::Kind::String:
        return "s:\"" + *v.string() + "\"";
    case PlistValue::Kind::Integer:
        return "i:" + std::to_string(v.integer());
    case PlistValue::Kind::Real: {
        char buf[40];
        // 17 significant digits tell any two doubles apart, so a slightly wrong conversion cannot
        // hide. It also makes 0.600000023841858 print as 0.60000002384185802. The longest such
        // number has 24 characters and fits the buffer along with its prefix.
        std::snprintf(buf, sizeof buf, "r:%.17g", v.number());
        return buf;
    }
    case PlistValue::Kind::Bool:
        return v.boolean() ? "true" : "false";
    case PlistValue::Kind::Data: {
        std::string out = "d:";
        char buf[4];
        for (uint8_t b : *v.data()) {
            // Two hex digits and the closing NUL take 3 of the 4 bytes.
            std::snprintf(buf, sizeof buf, "%02x", b);
            out += buf;
        }
        return out;
    }
    case PlistValue::Kind::Date:
        // Dates are compared as seconds since the start of 1970 in UTC.
        return "t:" + std::to_string(*v.utcSeconds());
    }
    // Reached only for a kind that the switch does not list.
    return "?";
}

constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" "
                                "\"http://www.example.com/DTDs/PropertyList-1.0.dtd\">\n";

std::string wrap(const std::string& body) {
    return std::string(kHeader) + "<plist version=\"1.0\">" + body + "</plist>";
}

struct GoodCase {
    const char* name;
    std::string xml;
    const char* expected;
    // A case with the empty default must parse without any warning at all.
    const char* warning = ""; // a part of the single expected warning, or "" for none
};

TEST(Plist, ReadsGoodInputs) {
    // Some rows settle a choice that is easy to break. A date that stops at the month means its
    // first day at midnight, so 2020-03 is 1583020800. The two integer limits are the smallest and
    // largest 64-bit values. Comments inside a string vanish and the text on both sides joins up.
    // The last four rows are accepted with a warning: empty numbers become 0, a repeated key keeps
    // its later value, and 0.5 in an integer element becomes a real.
    const GoodCase cases[] = {
        {"every kind in a dict",
         wrap("<dict>\n  <key>s</key><string>Spray</string>\n  <key>i</key><integer>90</integer>\n"
              "  <key>r</key><real>0.600000023841858</real>\n  <key>t</key><true/>\n  <key>f</key><false/>\n"
              "  <key>a</key><array><integer>1</integer><string>x</string></array>\n</dict>"),
         "{a=[i:1,s:\"x\"],f=false,i=i:90,r=r:0.60000002384185802,s=s:\"Spray\",t=true}"},
        {"empty string forms", wrap("<array><string/><string></string></array>"), "[s:\"\",s:\"\"]"},
        {"whitespace in strings is kept", wrap("<string>  a\n\tb  </string>"), "s:\"  a\n\tb  \""},
        {"entities and character references",
         wrap("<string>&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#x20AC;</string>"), "s:\"<>&\"'AB\xE2\x82\xAC\""},
        {"CDATA is text", wrap("<string>a<![CDATA[<b>&amp;]]>c</string>"), "s:\"a<b>&amp;c\""},
        {"comments and processing instructions are skipped",
         wrap("<!-- c --><dict><!-- c --><key>k</key><?pi x?><string>a<!-- c -->b</string></dict>"),
         "{k=s:\"ab\"}"},
        {"integers with sign and at the limits",
         wrap("<array><integer>-42</integer><integer>+7</integer><integer> 9223372036854775807 </integer>"
              "<integer>-9223372036854775808</integer></array>"),
         "[i:-42,i:7,i:9223372036854775807,i:-9223372036854775808]"},
        {"reals as writers produce them",
         wrap("<array><real>-1</real><real>-1.0</real><real>1.5E3</real><real>2e-2</real><real>5.</real></"
              "array>"),
         "[r:-1,r:-1,r:1500,r:0.02,r:5]"},
        {"booleans in both forms", wrap("<array><true></true><false> </false></array>"), "[true,false]"},
        {"data over indented lines", wrap("<data>\n\t\tAAEC\n\t\tA/8=\n\t</data>"), "d:00010203ff"},
        {"data without padding", wrap("<data>AAE</data>"), "d:0001"},
        {"full date", wrap("<date>2020-01-02T03:04:05Z</date>"), "t:1577934245"},
        {"date with the small units missing", wrap("<date>2020-03</date>"), "t:1583020800"},
        {"bare dict root", "<dict><key>a</key><integer>1</integer></dict>", "{a=i:1}"},
        {"bare array root after a BOM", "\xEF\xBB\xBF<array><true/></array>\n", "[true]"},
        {"deep but within the limit", wrap("<array><array><dict><key>k</key><array/></dict></array></array>"),
         "[[{k=[]}]]"},
        {"empty integer reads as 0", wrap("<integer></integer>"), "i:0", "empty <integer> read as 0"},
        {"empty real reads as 0", wrap("<real/>"), "r:0", "empty <real> read as 0"},
        {"repeated key keeps the last",
         wrap("<dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer></dict>"), "{a=i:2}",
         "key \"a\" appears twice"},
        {"integer holding a real is a real", wrap("<integer>0.5</integer>"), "r:0.5", "holds a real number"},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlistResult r = parsePlist(c.xml, "t.plist");
        ASSERT_TRUE(r.root) << r.error;
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(show(*r.root), c.expected);
        if (*c.warning) {
            // Must be an ASSERT, because the next two lines read warnings[0].
            ASSERT_EQ(r.warnings.size(), 1u);
            EXPECT_NE(r.warnings[0].find(c.warning), std::string::npos) << r.warnings[0];
            // rfind with start position 0 can match only at the very beginning, so this tests that
            // the warning starts with the name and line.
            EXPECT_EQ(r.warnings[0].rfind("t.plist: line 3, column ", 0), 0u) << r.warnings[0];
        } else {
            // The streamed warnings[0] is evaluated only when the check fails, and then the list
            // has at least one entry.
            EXPECT_TRUE(r.warnings.empty()) << r.warnings[0];
        }
    }
}

struct BadCase {
    const char* name;
    std::string input;
    // The complete message, compared for equality, so a change of wording in the parser has to be
    // repeated here.
    const char* error;
};

TEST(Plist, RefusesMalformedInputsWithThePlace) {
    // Lines and columns count from 1. The place depends on the kind of error: a wrong tag is
    // reported where it stands, so in "mismatched tags" the 16 characters before the end tag give
    // column 17. A bad number, date or data text is reported at the start of its element, column 8
    // after a 7-character array tag. Stray text is reported where it begins, right after the
    // previous tag, even if its first visible word is on the next line, and its line break is
    // shown as a space. Input that is recognised as no XML at all gets a message without a place.
    const BadCase cases[] = {
        {"binary", "bplist00\x01\x02", "t.plist: binary property list is not supported; convert it to XML"},
        {"JSON", "  {\"a\": 1}", "t.plist: not an XML property list"},
        {"old text form", "( a, b )", "t.plist: not an XML property list"},
        {"empty file", " \n", "t.plist: the file is empty; expected an XML property list"},
        {"UTF-16", "\xFF\xFE<\0p\0", "t.plist: UTF-16 is not supported; the file must be UTF-8"},
        {"invalid UTF-8", "<array>\n<string>\xC3\x28</string></array>",
         "t.plist: line 2, column 9: invalid UTF-8 byte 0xC3; the file must be UTF-8"},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><array/>",
         "t.plist: line 1, column 1: encoding \"ISO-8859-1\" is not supported; the file must be UTF-8"},
        {"DOCTYPE with an internal subset",
         "<!DOCTYPE plist [<!ENTITY x \"y\">]><plist><string>&x;</string></plist>",
         "t.plist: line 1, column 17: a DOCTYPE with an internal subset is not allowed; expected '>'"},
        {"entity from a DTD", "<plist><string>&x;</string></plist>",
         "t.plist: line 1, column 16: unknown entity \"&x;\"; only &lt; &gt; &amp; &quot; &apos; and numeric "
         "references are allowed"},
        {"bare ampersand", "<plist><string>a & b</string></plist>",
         "t.plist: line 1, column 18: '&' must start an entity such as &amp; (expected ';' soon after it)"},
        {"reference to NUL", "<plist><string>&#0;</string></plist>",
         "t.plist: line 1, column 16: bad character reference \"&#0;\""},
        {"dangling key", "<plist><dict>\n  <key>angle</key>\n</dict></plist>",
         "t.plist: line 3, column 1: <key> \"angle\" has no value; expected a value, found </dict>"},
        {"key after key", "<dict><key>a</key><key>b</key><true/></dict>",
         "t.plist: line 1, column 19: <key> \"a\" has no value; expected a value, found <key>"},
        {"value without its key", "<dict><string>x</string></dict>",
         "t.plist: line 1, column 7: expected <key> or </dict>, found <string> (a value without its <key>)"},
        {"mismatched tags", "<array><string>x</array>",
         "t.plist: line 1, column 17: expected </string>, found </array>"},
        {"mismatched container", "<plist><array></dict></plist>",
         "t.plist: line 1, column 15: expected a value or </array>, found </dict>"},
        {"unknown element", "<dict><key>a</key><color/></dict>",
         "t.plist: line 1, column 19: unknown element <color>; expected dict, array, string, integer, real, "
         "true, false, data or date"},
        {"key outside a dict", "<array><key>a</key></array>",
         "t.plist: line 1, column 8: <key> outside a <dict>; expected a value"},
        {"truncated in a string", "<plist><dict><key>a</key><string>xy",
         "t.plist: line 1, column 36: expected </string>, found end of file"},
        {"truncated in a tag", "<plist><dict",
         "t.plist: line 1, column 8: tag <dict> is not closed; expected '>'"},
        {"truncated after a value", "<plist><array><true/>",
         "t.plist: line 1, column 22: expected a value or </array>, found end of file"},
        {"unclosed comment", "<array><!-- x </array>",
         "t.plist: line 1, column 8: comment is not closed; expected \"-->\""},
        {"unclosed CDATA", "<array><string><![CDATA[x</string></array>",
         "t.plist: line 1, column 16: CDATA section is not closed; expected \"]]>\""},
        {"text between children", "<array>\n  hello <true/></array>",
         "t.plist: line 1, column 8: expected a value or </array>, found text \"   hello \""},
        {"integer overflow", "<array><integer>9223372036854775808</integer></array>",
         "t.plist: line 1, column 8: <integer> \"9223372036854775808\" is out of range"},
        {"bad integer", "<array><integer>12abc</integer></array>",
         "t.plist: line 1, column 8: bad <integer> text \"12abc\"; expected digits with an optional sign"},
        {"bad real", "<array><real>1.2.3</real></array>",
         "t.plist: line 1, column 8: bad <real> text \"1.2.3\"; expected a number such as -1.5E3"},
        {"real out of range", "<array><real>1e999</real></array>",
         "t.plist: line 1, column 8: <real> \"1e999\" is out of range"},
        {"true with content", "<array><true>yes</true></array>",
         "t.plist: line 1, column 8: <true> must be empty; expected <true/>"},
        {"bad base64", "<array><data>AB*C</data></array>",
         "t.plist: line 1, column 8: <data> is not valid base64"},
        {"bad date", "<array><date>2020-02-30T00:00:00Z</date></array>",
         "t.plist: line 1, column 8: bad <date> text \"2020-02-30T00:00:00Z\"; expected "
         "YYYY-MM-DDTHH:MM:SSZ"},
        {"two objects in plist", "<plist><true/><false/></plist>",
         "t.plist: line 1, column 15: expected </plist>, found <false/> (a <plist> holds exactly one "
         "object)"},
        {"empty plist", "<plist></plist>",
         "t.plist: line 1, column 8: <plist> is empty; expected one object inside it"},
        {"bare string root", "<string>x</string>",
         "t.plist: line 1, column 1: expected <plist>, <dict> or <array>, found <string>"},
        {"content after the root", "<array/>\n<array/>",
         "t.plist: line 2, column 1: expected the end of the file after the property list, found <array/>"},
        {"DOCTYPE inside the document", "<plist><!DOCTYPE x><true/></plist>",
         "t.plist: line 1, column 8: a DOCTYPE is only allowed before the root element"},
        {"second DOCTYPE", "<!DOCTYPE a>\n<!DOCTYPE b><array/>",
         "t.plist: line 2, column 1: a second DOCTYPE; expected the root element"},
        {"text after the root", "<array/>trailing",
         "t.plist: line 1, column 9: expected the end of the file after the property list, found text "
         "\"trailing\""},
        {"end tag of an outer element after a closed child", "<plist><array><string>x</string></dict>",
         "t.plist: line 1, column 33: expected a value or </array>, found </dict>"},
        {"NUL byte", std::string("<array>\0</array>", 16),
         "t.plist: line 1, column 8: a NUL byte; a property list is text"},
        {"'<' in an attribute", "<plist version=\"<\"><true/></plist>",
         "t.plist: line 1, column 17: '<' inside an attribute value; expected the closing quote"},
        {"entity in an attribute", "<plist version=\"&x;\"><true/></plist>",
         "t.plist: line 1, column 17: unknown entity \"&x;\"; only &lt; &gt; &amp; &quot; &apos; and numeric "
         "references are allowed"},
    };
    // A refused text yields no partial tree: root stays empty whichever point the parser had
    // reached.
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlistResult r = parsePlist(c.input, "t.plist");
        EXPECT_FALSE(r.root);
        EXPECT_EQ(r.error, c.error);
    }
}

// The plist element around the containers does not count as a level.
std::string nested(int levels, const char* open, const char* close) {
    std::string s = "<plist>";
    for (int i = 0; i < levels; ++i) s += open;
    for (int i = 0; i < levels; ++i) s += close;
    return s + "</plist>";
}

TEST(Plist, DepthIsLimitedTo64Containers) {
    // Exactly 64 levels must still pass.
    EXPECT_TRUE(parsePlist(nested(kPlistMaxDepth, "<array>", "</array>"), "t").root);
    PlistResult deep = parsePlist(nested(kPlistMaxDepth + 1, "<array>", "</array>"), "t");
    EXPECT_FALSE(deep.root);
    // The plist tag and 64 array tags fill 7 + 64 * 7 = 455 characters, so the 65th array begins
    // at column 456.
    EXPECT_EQ(deep.error, "t: line 1, column 456: more than 64 nested dict/array levels; refused");
    // Dicts count towards the same limit. The innermost key has no value, but the refusal comes at
    // the opening tag of the 65th dict, before that could be noticed. For the same reason there is
    // no matching test of dicts at exactly the limit.
    PlistResult dicts = parsePlist(nested(kPlistMaxDepth + 1, "<dict><key>k</key>", "</dict>"), "t");
    EXPECT_NE(dicts.error.find("more than 64 nested"), std::string::npos) << dicts.error;
}

TEST(Plist, AMillionOpenArraysIsRefusedWithoutExhaustingTheStack) {
    std::string bomb = "<plist>";
    // About 7 million bytes, which stays under the 16 MiB limit, so the refusal comes from the
    // depth check and not from the size. The arrays are left open, since the parser has to give up
    // at the 65th and not go down to the end.
    for (int i = 0; i < 1'000'000; ++i) bomb += "<array>";
    PlistResult r = parsePlist(bomb, "t");
    EXPECT_FALSE(r.root);
    EXPECT_NE(r.error.find("more than 64 nested"), std::string::npos) << r.error;
}

TEST(Plist, ElementCountIsLimited) {
    // Builds an array of the given number of true elements. The array itself counts as one element
    // too, so the largest accepted number of children is the limit minus 1. At 7 characters each
    // the text stays below the size limit.
    auto flat = [](size_t trues) {
        std::string s = "<array>";
        s.reserve(trues * 7 + 16);
        for (size_t i = 0; i < trues; ++i) s += "<true/>";
        return s + "</array>";
    };
    PlistResult atLimit = parsePlist(flat(kPlistMaxElements - 1), "t");
    ASSERT_TRUE(atLimit.root) << atLimit.error;
    EXPECT_EQ(atLimit.root->array()->size(), kPlistMaxElements - 1);
    PlistResult over = parsePlist(flat(kPlistMaxElements), "t");
    EXPECT_FALSE(over.root);
    // The array is element 1, so the millionth child is one too many. It follows 7 + 999999 * 7 =
    // 7000000 characters and so starts at column 7000001.
    EXPECT_EQ(over.error, "t: line 1, column 7000001: more than 1000000 elements; refused");
}

TEST(Plist, SizeIsLimitedBeforeParsing) {
    // The two tags add 15 bytes to the limit of 16777216, which gives the 16777231 in the message.
    // With spaces only between them this would otherwise be a plain empty array, so nothing but
    // the size can cause the refusal. The message has no line or column because parsing has not
    // begun.
    std::string big = "<array>" + std::string(kPlistMaxBytes, ' ') + "</array>";
    PlistResult r = parsePlist(big, "big.plist");
    EXPECT_FALSE(r.root);
    EXPECT_EQ(r.error, "big.plist: file is larger than 16 MiB (16777231 bytes); refused");
}

// Gives each test a folder of its own and deletes it with all its contents afterwards.
class PlistFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The name of the running test is part of the folder name, so tests that run at the same
        // time in separate processes do not delete each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("plist_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& text) {
        std::string path = (dir_ / name).string();
        // Binary mode keeps the line breaks as written. The unnamed stream closes at the end of
        // the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::filesystem::path dir_;
};

TEST_F(PlistFile, ReadsAFileAndNamesItInErrors) {
    PlistResult good = readPlistFile(write("Words.plist", wrap("<array><string>SOAP</string></array>")));
    ASSERT_TRUE(good.root) << good.error;
    EXPECT_EQ(show(*good.root), "[s:\"SOAP\"]");

    std::string badPath = write("Spray.plist", "<plist><dict>\n<key>angle</key></dict></plist>");
    PlistResult bad = readPlistFile(badPath);
    EXPECT_FALSE(bad.root);
    // A file that exists but is malformed must not count as missing, so a caller can tell the two
    // failures apart.
    EXPECT_FALSE(bad.missing);
    EXPECT_EQ(bad.error,
              badPath + ": line 2, column 17: <key> \"angle\" has no value; expected a value, found </dict>");
}

TEST_F(PlistFile, MissingFileIsMarkedMissing) {
    PlistResult r = readPlistFile((dir_ / "Nothing.plist").string());
    EXPECT_FALSE(r.root);
    // Only the flag is checked here; the wording of the error is left open.
    EXPECT_TRUE(r.missing);
}

TEST_F(PlistFile, HugeFileIsRefusedBeforeReading) {
    // A sparse gigabyte: reading it whole would be slow and heavy, so a quick refusal shows the size check.
    std::string path = write("Huge.plist", "<array>");
    // The file has to exist before it can be resized, hence the short write first. 2 to the power
    // of 30 is the 1073741824 bytes named in the message.
    std::filesystem::resize_file(path, uintmax_t{1} << 30);
    PlistResult r = readPlistFile(path);
    EXPECT_FALSE(r.root);
    EXPECT_EQ(r.error, path + ": file is larger than 16 MiB (1073741824 bytes); refused");
}

TEST(PlistValue, TypedAccessConvertsOrFallsBack) {
    PlistResult r =
        parsePlist("<dict><key>i</key><integer>-3</integer><key>r</key><real>-2.7</real><key>t</key><true/>"
                   "<key>s</key><string>x</string></dict>",
                   "t");
    ASSERT_TRUE(r.root);
    // Refers into r, which owns the tree and must outlive every value read below.
    const PlistValue& d = *r.root;
    EXPECT_EQ(d.find("i")->number(), -3.0);
    // A real is cut towards zero: -2.7 gives -2, where rounding down would give -3.
    EXPECT_EQ(d.find("r")->integer(), -2);
    EXPECT_EQ(d.find("t")->number(), 1.0);
    // A number other than zero reads as true.
    EXPECT_TRUE(d.find("i")->boolean());
    // A string is not converted to a number, so the caller's fallback comes back, here 7.
    EXPECT_EQ(d.find("s")->number(7), 7.0);
    EXPECT_EQ(d.find("s")->integer(7), 7);
    EXPECT_FALSE(d.find("s")->boolean(false));
    EXPECT_EQ(d.find("missing"), nullptr);
    // Looking up a key in a value that is not a dict gives null, just like an absent key, so one
    // null check covers both.
    EXPECT_EQ(d.find("i")->find("i"), nullptr);
    EXPECT_EQ(d.find("s")->dict(), nullptr);
}

} // namespace
} // namespace eng
