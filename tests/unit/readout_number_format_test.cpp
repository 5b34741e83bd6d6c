#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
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

// Puts the process in a locale whose decimal separator is a comma: one the
// machine has, or else German compiled from the C library's locale sources
// into `folder`. False when neither can be had.
bool useCommaLocale(const std::filesystem::path& folder)
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) return true;
    const std::string compile =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0) return false;
    setenv("LOCPATH", folder.c_str(), 1);
    const bool set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return set;
}

// The toolkit sets the process locale from the desktop; a comma locale must
// not turn "845.2" into 845.
TEST(ReadoutNumbers, ReadingIgnoresTheProcessLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("marlix-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const bool commaLocale = useCommaLocale(folder);
    const double read = surface::readNumber("845.2");
    const char separator = *std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, previous.c_str());
    std::filesystem::remove_all(folder);
    if (!commaLocale) GTEST_SKIP() << "no locale with a decimal comma, and localedef could not make one";
    ASSERT_EQ(separator, ',');
    EXPECT_DOUBLE_EQ(read, 845.2);
}

}  // namespace
