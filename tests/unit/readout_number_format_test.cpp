#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "surface/core/format.h"

namespace {

TEST(ReadoutNumbers, WritesTenthsRoundedHalfAwayFromZero)
{
    struct Row {
        double value;
        const char* pattern;
        const char* text;
    };
    const std::vector<Row> rows = {
        {1.25, "#.0", "1.3"},      {845.1666, "#.0", "845.2"}, {59.98333, "#.0", "60.0"}, {0.5, "#.0", ".5"},
        {1440.0, "#.0", "1440.0"}, {14.0866, "#.#", "14.1"},   {1.0, "#.#", "1."},        {24.0, "#.#", "24."},
        {2.04, "#.#", "2."},       {2.05, "#.#", "2.1"},
    };
    for (const Row& row : rows) EXPECT_EQ(surface::formatNumber(row.value, row.pattern), row.text) << row.value;
}

TEST(ReadoutNumbers, ReadsAMinusSignAndTheLongestRunOfDigitsWithOnePoint)
{
    struct Row {
        const char* text;
        double value;
    };
    const std::vector<Row> rows = {
        {"", 0}, {"75.0", 75}, {"845.2", 845.2}, {"1.", 1}, {"-20", -20}, {"1.2.3", 1.2}, {"12abc", 12}, {"abc", 0},
    };
    for (const Row& row : rows) EXPECT_DOUBLE_EQ(surface::readNumber(row.text), row.value) << row.text;
}

// The toolkit sets the process locale from the desktop; a comma locale must
// not turn "845.2" into 845.
TEST(ReadoutNumbers, ReadingIgnoresTheProcessLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool commaLocale = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = true;
            break;
        }
    if (!commaLocale) GTEST_SKIP() << "no locale with a decimal comma installed";
    const double read = surface::readNumber("845.2");
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_DOUBLE_EQ(read, 845.2);
}

}  // namespace
