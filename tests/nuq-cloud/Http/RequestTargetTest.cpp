#include "Http/RequestTarget.h"

#include <gtest/gtest.h>

namespace nuqcloud {
namespace {

constexpr std::size_t kLongest = 20;

TEST(ParseTarget, DecodesEachPartOfThePathByItself)
{
    const RequestTarget target = ParseTarget("/api/1%2F2%22/%E6%B3%B5+?a=%2F&b=?", kLongest);
    EXPECT_TRUE(target.valid);
    EXPECT_EQ(target.segments, (std::vector<std::string>{"api", "1/2\"", "泵+"}));
    EXPECT_EQ(target.query, "a=%2F&b=?");
}

TEST(ParseTarget, KeepsEmptyPartsSoThatTheyMatchNothing)
{
    EXPECT_EQ(ParseTarget("/api//x/", kLongest).segments, (std::vector<std::string>{"api", "", "x", ""}));
}

TEST(ParseTarget, TakesThePathOfAFullAddress)
{
    EXPECT_EQ(ParseTarget("http://user@host:80/a/b?c=d#e", kLongest).segments, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ParseTarget("http://host?c=d", kLongest).valid, false);
    EXPECT_EQ(ParseTarget("http://host", kLongest).segments, (std::vector<std::string>{""}));
}

TEST(ParseTarget, RefusesWhatIsNoPath)
{
    for (const char* target : {"", "*", "api", "/%", "/%00", "/%FF", "/123456789012345678901"}) {
        EXPECT_FALSE(ParseTarget(target, kLongest).valid) << target;
    }
}

TEST(RedactTarget, MasksValuesOfSecretParameters)
{
    EXPECT_EQ(RedactTarget("/api?access_token=abc&page=2&AUTH=x&password=&q"),
        "/api?access_token=***&page=2&AUTH=***&password=***&q");
}

TEST(RedactTarget, DropsUserAndHostOfAFullAddress)
{
    EXPECT_EQ(RedactTarget("http://user:secret@host/api?x=1"), "/api?x=1");
}

TEST(RedactTarget, EncodesBytesThatCouldBreakALine)
{
    EXPECT_EQ(RedactTarget("/a\x1b[31m\nb\xFF?c=%0A"), "/a%1B%5B31m%0Ab%FF?c=%0A");
}

} // namespace
} // namespace nuqcloud
