// The display-format rule of the totalizer readings, row by row, with its reads,
// and the negative-flow mode table.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "rules/flow_rules.h"
#include "support/fixture_host.h"

namespace {

using Names = std::vector<std::string>;

// One row of the display-format table: the flow type and unit code the host holds, and the format
// text the rule must return for them.
struct FormatCase {
    long long flowType;
    long long unit;
    const char* format;
};
// Lets GoogleTest name a failing row by its two codes instead of printing the struct's raw bytes;
// the expected format is left out of the label.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << "FlowType " << c.flowType << ", unit " << c.unit; }

// The number of decimals by flow type and unit code, as the device shows totals.
const FormatCase kFormats[] = {
    // mass
    {0, 0, ".3f"}, {0, 1, ".0f"}, {0, 2, ".3f"}, {0, 3, ".6f"}, {0, 4, ".2f"}, {0, 5, ".3f"}, {0, 6, ".6f"},
    {0, 7, "%G"}, {0, -1, "%G"},
    // volume at operating conditions
    {1, 0, ".3f"}, {1, 1, ".0f"}, {1, 2, ".2f"}, {1, 3, ".0f"}, {1, 4, ".0f"}, {1, 5, ".3f"}, {1, 6, ".6f"},
    {1, 7, ".2f"}, {1, 8, ".5f"}, {1, 9, ".1f"}, {1, 10, ".1f"}, {1, 11, ".4f"}, {1, 12, ".3f"}, {1, 13, "%G"},
    // volume at norm conditions
    {2, 0, ".3f"}, {2, 1, ".0f"}, {2, 2, ".3f"}, {2, 3, "%G"},
    // volume at standard conditions
    {3, 0, ".3f"}, {3, 1, ".0f"}, {3, 2, ".3f"}, {3, 3, ".0f"}, {3, 4, ".2f"}, {3, 5, "%G"},
};

// Parameterised over the rows of kFormats, so each row runs as its own test.
class TotalizerDisplayFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TotalizerDisplayFormatTest, ChoosesTheDecimalsOfTheUnitAfterOneReadOfEach) {
    const FormatCase& c = GetParam();
    // Each row is checked once for each totalizer's unit variable, and each pass builds a fresh
    // host so no value or trace carries over.
    for (const char* unitVariable : {"Totalizer1Unit", "Totalizer2Unit"}) {
        SCOPED_TRACE(unitVariable);
        fx::FixtureHost h;
        h.set("FlowType", c.flowType);
        // The other totalizer's unit holds a code that would give another format.
        h.set("Totalizer1Unit", c.unit);
        // Both units start with the row's code before the one not asked for is overwritten below.
        h.set("Totalizer2Unit", c.unit);
        // Picks the variable other than the one under test, so for "Totalizer2Unit" it is
        // "Totalizer1Unit" that gets 99.
        h.set(std::string(unitVariable) == "Totalizer1Unit" ? "Totalizer2Unit" : "Totalizer1Unit", 99);
        // Drops the trace of the set calls above, so reads() lists only what the rule itself
        // reads.
        h.clearTrace();
        EXPECT_EQ(rules::TotalizerDisplayFormat(h.kernel(), unitVariable), c.format);
        // Exactly two reads in this order: the flow type, then only the named unit, each once.
        EXPECT_EQ(h.reads(), (Names{"FlowType", unitVariable}));
    }
}

// Creates one test instance per row of kFormats.
INSTANTIATE_TEST_SUITE_P(Rows, TotalizerDisplayFormatTest, ::testing::ValuesIn(kFormats));

// Flow types outside 0 to 3, including a negative one, give ".7f", and the rule stops after
// reading FlowType even though a unit is set.
TEST(TotalizerDisplayFormat, AnotherFlowTypeGivesSevenDecimalsWithoutReadingTheUnit) {
    for (long long flowType : {4LL, -1LL, 255LL}) {
        SCOPED_TRACE(flowType);
        fx::FixtureHost h;
        h.set("FlowType", flowType);
        h.set("Totalizer1Unit", 9);
        h.clearTrace();
        EXPECT_EQ(rules::TotalizerDisplayFormat(h.kernel(), "Totalizer1Unit"), ".7f");
        EXPECT_EQ(h.reads(), Names{"FlowType"});
    }
}

// No unit variable is set on this host, so reading it must throw plat::Error and the rule returns
// no format.
TEST(TotalizerDisplayFormat, AUnitTheHostCannotSupplyEndsTheRequest) {
    fx::FixtureHost h;
    h.set("FlowType", 1);
    EXPECT_THROW(rules::TotalizerDisplayFormat(h.kernel(), "Totalizer1Unit"), plat::Error);
}

TEST(NegativeFlowModeTable, CountsUpDownOrStopsWithTheDevicesTexts) {
    // ASSERT stops the test on a wrong size, so the loop below never indexes past the table.
    ASSERT_EQ(std::size(rules::NegativeFlowModeTable), 3u);
    // The literals are split after each hex escape because a following hex-digit letter such as
    // 'b' or 'c' would otherwise be taken into the escape.
    const char* const texts[] = {
        "|en|Inc. on neg. flow|de|Neg.flow: aufw.|fr|D\xC3\xA9"
        "b.n\xC3\xA9g.: inc|it|Port.neg.: anum.",
        "|en|Dec. on neg. flow|de|Neg.flow: abw.|fr|D\xC3\xA9"
        "b.n\xC3\xA9g.: d\xC3\xA9"
        "c|it|Port.neg.: dec.",
        "|en|Stop on neg. flow|de|Neg.flow: stop|fr|D\xC3\xA9"
        "b.n\xC3\xA9g.: stop|it|Port.neg.: stop",
    };
    // Each entry's value equals its index, and its help text is empty.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rules::NegativeFlowModeTable[i].value, i);
        EXPECT_EQ(rules::NegativeFlowModeTable[i].description, texts[i]);
        EXPECT_EQ(rules::NegativeFlowModeTable[i].help, "");
    }
}

}  // namespace
