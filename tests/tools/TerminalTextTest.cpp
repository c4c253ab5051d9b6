/*
 * Runs TerminalText::Quoted over a table of byte strings and compares the whole result: control
 * bytes, quotes and bytes that are not valid UTF-8 come back as escapes inside quotes, valid UTF-8
 * unchanged.
 */
#include "tools/render/TerminalText.h"

#include <gtest/gtest.h>

namespace relcam {
namespace {

struct EscapeCase {
    std::string name;
    std::string bytes;
    std::string shown;
};

class TerminalTextTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(TerminalTextTest, ShowsTheBytesOnOneLine) {
    EXPECT_EQ(TerminalText::Quoted(GetParam().bytes), GetParam().shown);
}

// Each name ends up in the test's name, so it must be unique and free of spaces and punctuation. A
// \x escape swallows all hex digits after it; here "[" or "." ends it.
INSTANTIATE_TEST_SUITE_P(
    Bytes, TerminalTextTest,
    testing::Values(EscapeCase{"Plain", "frame.png", "\"frame.png\""},
                    EscapeCase{"Newline", "a\nb", "\"a\\nb\""},
                    EscapeCase{"TabAndEscape", "\t\x1b[2J", "\"\\t\\x1B[2J\""},
                    EscapeCase{"Quote", "say \"hi\"", "\"say \\\"hi\\\"\""},
                    EscapeCase{"Utf8Kept", "Fahrrad-\xc3\xbc\xe2\x82\xac.png",
                               "\"Fahrrad-\xc3\xbc\xe2\x82\xac.png\""},
                    EscapeCase{"NotUtf8", "car\xff.png", "\"car\\xFF.png\""},
                    EscapeCase{"CutSequence", "\xe2\x82", "\"\\xE2\\x82\""},
                    EscapeCase{"Overlong", "\xc0\xaf", "\"\\xC0\\xAF\""},
                    EscapeCase{"Surrogate", "\xed\xa0\x80", "\"\\xED\\xA0\\x80\""}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace relcam
